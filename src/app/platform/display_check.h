#pragma once

#include <QByteArray>

// Whether the program can open its window, asked before the application
// object exists: Qt's X11 platform aborts the process, after advice to
// reinstall it, when it finds no X server. Another platform named in
// QT_QPA_PLATFORM, or a Wayland session, is left to Qt.
//
// Returns the message for stderr, in Russian and in English, naming what is
// missing; empty when a window can be opened.
QByteArray MissingDisplayMessage();
