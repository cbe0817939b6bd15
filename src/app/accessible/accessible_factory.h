// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The one accessibility factory of the program, after Qt's own widget
// factory: it gives our own controls the interfaces Qt does not give them by
// itself, so that a screen reader can read and operate the whole window. The
// labels become static texts (the counter a button) with their shown text
// as value and text (label_accessible.h); the panes keep to their states
// (pane_accessible.h); a top-level window made straight from QWidget, which
// Qt would call a client area, becomes a window. Names and descriptions are
// the window's to set. Every other class is left to Qt.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

// Installs AccessibleFactory once per process; the first call counts. Call it
// before the first window is created (start-up does).
void InstallAccessibility();
