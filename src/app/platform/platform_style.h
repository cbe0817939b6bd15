// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The widget style that gives the program its platform's look: on Windows
// Qt's windowsvista style, drawn by the system's visual styles where they are
// on; elsewhere empty, which leaves the choice to Qt. Start-up applies it to
// the application before the window is made.
QString PlatformStyleName();
