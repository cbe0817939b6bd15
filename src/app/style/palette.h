// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The program's colours, each named for what it colours. Every control and
// the window take their colours from here; no other file defines one.

// The window's background, also behind the dictation list's buttons.
inline QColor WindowColour() { return {95, 197, 176}; }
// The texts: headings Label1 and Label3, the panes, the buttons' captions.
inline QColor TextColour() { return {0, 0, 0}; }
// The second heading (Label2) and the stopwatch (Label4).
inline QColor AccentColour() { return {0, 0, 128}; }
// The counter (Label5).
inline QColor CounterColour() { return {255, 0, 0}; }
// The focus cue of the push buttons: navy, over 10:1 against a button's face.
inline QColor FocusCueColour() { return {0, 0, 128}; }
// A disabled pane's text.
inline QColor DisabledTextColour() { return {109, 109, 109}; }
