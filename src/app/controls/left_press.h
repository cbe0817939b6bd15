// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QEvent;

// Makes only the left mouse button press `button`. Qt gives the focus to a
// widget pressed with any mouse button before the widget sees the press, so
// a right or middle press would take the focus (and scroll the dictation
// list) though the button ignores it. The button then takes the focus from
// the keyboard (Tab, arrows) and from a left press or double click only;
// other presses change nothing.
//
// With ELeftPressFilter::Caller the button gets no filter object of its own:
// a filter that already watches it calls FocusOnLeftPress with each of its
// events before handling them.
enum class ELeftPressFilter { Own, Caller };
void PressWithLeftButtonOnly(QAbstractButton& button, ELeftPressFilter filter = ELeftPressFilter::Own);

// A left press or double click on the enabled `button` gives it the focus,
// as Qt's click focus would, before the button handles the press.
void FocusOnLeftPress(QAbstractButton& button, const QEvent& event);
