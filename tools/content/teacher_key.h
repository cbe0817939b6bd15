// SPDX-License-Identifier: MIT
#pragma once

#include "data_folder.h"

#include <QString>

// The teacher's key as a Markdown document in Russian. It opens with a table
// of the rules against the dictations that train them; then for each
// dictation its opening words, its word count and a table of every planted
// mistake: as written, as it should be, its rule and check word from
// NN.mistakes.txt (its kind where the dictation names no rules yet). It is
// made from the data alone, so the same data always gives the same text.
QString TeacherKey(const TContentFolder& folder);
