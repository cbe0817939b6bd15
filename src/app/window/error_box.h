// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The error box: how an error that escaped an event handler is reported,
// and the application title it carries as its caption. What counts as such an
// error is the window's business (it catches them where events are handled).

// The application's title: the module file name without its folder, cut at
// its first full stop, every character after the first in lower case
// ("EXAMPLE.EXE" gives "Example"). Shown only as the error box's caption.
QString ApplicationTitle(const QString& moduleFilePath);
// The title of the running program, from its own executable.
QString ApplicationTitle();

// A modal box with an error icon, an OK button, the message and the
// application title as caption. Returns when the box is closed.
void ShowErrorBox(QWidget* parent, const QString& message);
