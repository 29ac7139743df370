// The buttons of the screens' tool bars: text only, and framed, so that they
// read as buttons. Each is an action of its bar, and the bar's button shows
// it: a bar too narrow for all of its buttons offers the others in its »
// menu. What a button does is connected to its action and its action is
// enabled, so that the menu item does and offers the same.
#pragma once

#include <QAction>
#include <QString>
#include <QToolBar>
#include <QToolButton>

namespace ovalto {

QToolButton* AddToolButton(QToolBar* bar, const char* name, const QString& text, const QString& hint = {});

}  // namespace ovalto
