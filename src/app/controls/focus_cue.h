// SPDX-License-Identifier: MIT
#pragma once

class QPushButton;

// A focus cue that can be seen on the window's push buttons: while a button
// has the keyboard focus, a frame 2 pixels wide in navy is drawn inside its
// border, from the first frame on and whether the focus came by key or by
// mouse. Fusion's own cue shows only after a key has been pressed and is a
// faint outline; it is left out. The button keeps its size, face, caption
// and colours.
//
// The buttons share one style, which proxies the application's style and
// lives as long as the application object.
void ShowFocusCue(QPushButton& button);
