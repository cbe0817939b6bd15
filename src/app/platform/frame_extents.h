// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWindow;

// The frame that the window manager puts around a top-level window (border
// and title bar), known before the window is first mapped, so that the
// window can place its outer frame at once, without a visible jump.
//
// Qt learns the frame only after the window manager has framed the mapped
// window. On X11 the program asks the window manager for the frame it will
// draw (_NET_REQUEST_FRAME_EXTENTS) and reads its answer from
// _NET_FRAME_EXTENTS, waiting a short while for it. Without a window
// manager that offers this, and on other platforms, the answer is what Qt
// knows, which before the first showing is no frame at all.
//
// `window` must have its native window created (QWidget::winId).
QMargins FrameExtents(QWindow& window);
