#pragma once

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The program's start and end, and the few rules of the toolkit's
// application object that Qt does not have by itself.

// The application's title: the module file name without its folder, cut at
// its first full stop, every character after the first in lower case
// ("EXAMPLE.EXE" gives "Example"). Shown only as the error box's caption.
QString ApplicationTitle(const QString& moduleFilePath);
// The title of the running program, from its own executable.
QString ApplicationTitle();

// Where a window of outer size `outer` goes at its first showing: centred on
// `screen` (the primary display's full area), both divisions dropping any
// remainder, and never left of or above the top-left corner of `desktop`
// (all screens together).
QPoint CentredPosition(QSize outer, const QRect& screen, const QRect& desktop);

// Reports an error that escaped an event handler: a modal box with an error
// icon, an OK button, the message and the application title as caption.
// Returns when the box is closed.
void ShowErrorBox(QWidget* parent, const QString& message);

// The program's icon, from the resources compiled into it.
QIcon ProgramIcon();

// The whole life of the program: the application object, which sees only the
// program's own name, the one window Form1, the event loop until that window
// is closed. Returns the process's exit code, 0; or 1 at once, with a message
// on stderr, when there is no display to open the window on.
int RunOrfelka(char* programName);
