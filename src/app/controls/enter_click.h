// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QKeyEvent;

// Makes Enter and Return on the focused `button` raise its click, as the
// space bar already does; holding the key clicks once. Qt gives Enter only to
// default buttons of dialogs; the window installs this on its own push
// buttons too. Installing it twice on one button changes nothing.
void ClickOnEnter(QAbstractButton& button);

// The same rule for a filter that already watches the button (the
// dictation list's, for its buttons): Enter or Return clicks it, auto-repeat
// excepted. True when the key was one of the two, so that the button does
// not see it.
bool ClickedByEnter(QAbstractButton& button, const QKeyEvent& key);
