// SPDX-License-Identifier: MIT
#pragma once

// The two texts of dictation n of the built-in catalogue, in the whole-text
// form its panes hold.

#include "catalogue.h"
#include "pane_text.h"

#include <QString>

inline QString ErrorText(int n) { return PaneText(TDictationCatalogue::BuiltIn().Entry(n).ErrorText); }

inline QString CorrectText(int n) { return PaneText(TDictationCatalogue::BuiltIn().Entry(n).CorrectText); }
