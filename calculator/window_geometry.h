// Where the main window stands on the desktop. The screens are laid out for a
// window of 1024 × 768 with its frame, which fits a 1024 × 768 screen exactly;
// a desktop with less room free of panels gets a window as large as that
// room, so that no part of the window lies beyond the screen's edge.
#pragma once

#include <QMargins>
#include <QRect>

namespace ovalto {

struct WindowGeometry {
  QRect Frame;   // the window with its frame, in desktop coordinates
  QRect Client;  // what the frame leaves to the screens
};

// available: the screen less its panels; frame: the window manager's frame
// around the client area.
WindowGeometry MainWindowGeometry(const QRect& available, const QMargins& frame);

}  // namespace ovalto
