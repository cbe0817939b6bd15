// SPDX-License-Identifier: MIT
#pragma once

// A plain window of the main window's client size, for the tests of one
// control on its own (the dictation list, the labels, a pane): the test puts
// the control at its designed place, then shows the host, which waits until
// it is active (or only drawn, where no window manager activates it).

#include "design.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// What a test waits for when it shows a window: that it becomes the active
// window, which needs a platform that activates windows (offscreen does; a
// bare X server without a window manager does not), or only that it is
// drawn.
enum class EWait { Active, Exposed };

// Shows `window`; true once it is active, or drawn, as `wait` asks.
inline bool ShowAndWait(QWidget& window, EWait wait)
{
    window.show();
    if (wait == EWait::Exposed)
        return QTest::qWaitForWindowExposed(&window);
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

class THostWindow {
public:
    THostWindow() { Window.resize(Design::ClientSize); }

    // Shows the window; true once it is active (or drawn).
    bool Show(EWait wait = EWait::Active) { return ShowAndWait(Window, wait); }

    QWidget Window;
};
