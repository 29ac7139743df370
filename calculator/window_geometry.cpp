/*
 * Centres the main window in the free desktop area and derives its client area by removing the
 * frame.
 */
#include "window_geometry.h"

namespace ovalto {

namespace {

constexpr QSize kWindowSize(1024, 768);

}  // namespace

WindowGeometry MainWindowGeometry(const QRect& available, const QMargins& frame) {
  // A free area of 1280 × 720 gives 1024 × 720, placed at left 128.
  const QSize size = kWindowSize.boundedTo(available.size());
  const QRect outer(available.left() + (available.width() - size.width()) / 2,
                    available.top() + (available.height() - size.height()) / 2, size.width(), size.height());
  return {outer, outer.marginsRemoved(frame)};
}

}  // namespace ovalto
