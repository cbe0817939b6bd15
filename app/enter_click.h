#pragma once

class QAbstractButton;

// Makes Enter and Return on the focused `button` raise its click, as the
// space bar already does; holding the key clicks once. Qt gives Enter only to
// default buttons of dialogs; the window installs this on its own push
// buttons too. Installing it twice on one button changes nothing.
void ClickOnEnter(QAbstractButton& button);
