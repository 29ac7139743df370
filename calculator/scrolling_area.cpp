#include "scrolling_area.h"

namespace ovalto {

QScrollArea* ScrollingArea(QWidget* content, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(content);
  // What lies under the area shows through, as it did without it: a tab's
  // pane, the panel's plain face.
  area->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return area;
}

void KeepLaidOutSize(QWidget& content, const QSize& margin, const QWidget* background) {
  QRect placed;
  for (const QWidget* child : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != background) placed |= child->geometry();
  }
  content.setMinimumSize(placed.right() + 1 + margin.width(), placed.bottom() + 1 + margin.height());
}

}  // namespace ovalto
