// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>

// Whether the program can open its window, asked before the application
// object exists: Qt aborts the process, after advice to reinstall it, when
// none of the platforms it tries can serve.
//
// The check follows Qt's own choice of platform, in Qt's order: the list in
// QT_QPA_PLATFORM when it is set; else Wayland when WAYLAND_DISPLAY is set
// or the session type is wayland, then X11. Wayland serves when Qt's
// Wayland plugin is installed and a compositor answers on the display's
// socket; X11 when an X server answers on DISPLAY. Any other platform named
// in QT_QPA_PLATFORM is left to Qt. The X server is asked only when no
// platform before it serves.
//
// Returns the message for stderr, in Russian and in English, naming what
// each platform tried is missing (both variables, where Qt would try both);
// empty when a window can be opened. On Windows always empty: a program
// started there has the desktop to open its window on.
QByteArray MissingDisplayMessage();

// The variables the check reads and the questions it asks of the system,
// given in place of the real ones by the tests.
struct TDisplayEnvironment {
    QByteArray Platform; // QT_QPA_PLATFORM
    bool WaylandDisplaySet = false;
    QByteArray WaylandDisplay;
    QByteArray SessionType; // XDG_SESSION_TYPE
    QByteArray Display;     // DISPLAY
};

struct TDisplayProbes {
    std::function<bool()> WaylandPluginInstalled;
    // With the value of WAYLAND_DISPLAY, empty for Wayland's default.
    std::function<bool(const QByteArray&)> CompositorAnswers;
    std::function<bool(const QByteArray&)> XServerAnswers;
};

QByteArray MissingDisplayMessage(const TDisplayEnvironment& environment, const TDisplayProbes& probes);
