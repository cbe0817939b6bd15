#pragma once

#include "data_folder.h"

#include <QString>

// The teacher's key as a Markdown document in Russian: for each dictation its
// opening words, its word count and a table of every planted mistake (as
// written, as it should be, its kind), with the number of mistakes. It is
// made from the data alone, so the same data always gives the same text.
QString TeacherKey(const TContentFolder& folder);
