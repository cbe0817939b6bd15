// SPDX-License-Identifier: MIT
#include "frame_extents.h"

#include <QMargins>
#include <QWindow>

// Windows draws the frame that the window's styles ask for, and Qt knows its
// size before the window is first shown.
QMargins FrameExtents(QWindow& window) { return window.frameMargins(); }
