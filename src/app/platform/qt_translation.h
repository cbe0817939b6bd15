// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Qt's own texts in Russian: the context menus of the panes, the buttons of
// standard boxes and the names of keys come from Qt, in English unless its
// Russian catalogue qtbase_ru is loaded (Debian qt6-translations-l10n).
//
// Loads that catalogue from `folder` into the running application, for its
// whole life; returns whether it was found. Without it the program goes on
// with Qt's English texts. Call once, after the application object exists
// and before the window is made.
bool InstallQtTranslation(const QString& folder);
// The same from the folder where Qt keeps its translations, or, with a
// static Qt, from the copy compiled into the program.
bool InstallQtTranslation();
