#pragma once

// A plain window of the main window's client size, for the tests of one
// control on its own (the dictation list, the labels, a pane): the test puts
// the control at its designed place, then shows the host, which waits until
// it is active (or only drawn, where no window manager activates it).

#include "design.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class THostWindow {
public:
    enum class EWait { Active, Exposed };

    THostWindow() { Window.resize(Design::ClientSize); }

    // Shows the window; true once it is active (or drawn).
    bool Show(EWait wait = EWait::Active)
    {
        Window.show();
        if (wait == EWait::Exposed)
            return QTest::qWaitForWindowExposed(&Window);
        QApplication::setActiveWindow(&Window);
        return QTest::qWaitForWindowActive(&Window);
    }

    QWidget Window;
};
