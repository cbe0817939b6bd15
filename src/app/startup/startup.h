// SPDX-License-Identifier: MIT
#pragma once

class QIcon;

// The program's start and end, and the few rules of the toolkit's
// application object that Qt does not have by itself.

// The program's icon, from the resources compiled into it.
QIcon ProgramIcon();

// Scaling for high-DPI screens as Qt 6 does by itself: by the screen's exact
// factor from its logical DPI, pixmaps included. Qt 5 needs it said before
// the application object exists; under Qt 6 it does nothing.
void ApplyHighDpiRules();

// The whole life of the program: the application object, which sees only the
// program's own name, the one window Form1, the event loop until that window
// is closed. Returns the process's exit code, 0; or 1 at once, with a message
// on stderr, when there is no display to open the window on.
int RunOrfelka(char* programName);
