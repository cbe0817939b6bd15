#pragma once

class QAbstractButton;

// Makes only the left mouse button press `button`. Qt gives the focus to a
// widget pressed with any mouse button before the widget sees the press, so
// a right or middle press would take the focus (and scroll the dictation
// list) though the button ignores it. The button then takes the focus from
// the keyboard (Tab, arrows) and from a left press or double click only;
// other presses change nothing.
void PressWithLeftButtonOnly(QAbstractButton& button);
