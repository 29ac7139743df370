// The screens keep the size they are laid out for; a window lower than that
// scrolls them rather than cutting off what lies at the bottom.
#pragma once

#include <QScrollArea>

namespace ovalto {

// A frameless area around content that grows with the area but never below
// its minimum size. It takes no focus, so that Tab and the parameter grid's
// rule of a row left see only the controls inside it.
QScrollArea* ScrollingArea(QWidget* content, QWidget* parent);

// Gives content placed by hand the minimum size of its children's places and
// a margin (width: right of them, height: below them); a background that only
// fills the content takes no part.
void KeepLaidOutSize(QWidget& content, const QSize& margin, const QWidget* background = nullptr);

}  // namespace ovalto
