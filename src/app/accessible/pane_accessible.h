// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;

// The panes' accessible interface (a text pane for assistive technology)
// that keeps to the pane's states as keys and mouse must: a hidden pane
// exposes no text, and a read-only or disabled pane refuses every edit, as
// it refuses keys. Qt's own interface for QPlainTextEdit gives the text of
// a hidden pane and edits any pane. A new interface for a TTextPane `object`,
// nullptr for anything else; the factory (accessible_factory.h) calls it.
QAccessibleInterface* NewPaneInterface(QObject* object);
