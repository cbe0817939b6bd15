#pragma once

// The panes' accessible interface (a text pane for assistive technology)
// that keeps to the pane's states as keys and mouse must: a hidden pane
// exposes no text, and a read-only or disabled pane refuses every edit, as
// it refuses keys. Qt's own interface for QPlainTextEdit gives the text of
// a hidden pane and edits any pane. Installed once per process with the
// other accessible interfaces (InstallAccessibility).
void InstallPaneAccessibility();
