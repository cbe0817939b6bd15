// SPDX-License-Identifier: MIT
#pragma once

// A dictation read once for all the rules and the key: its two texts split
// from the note, compared, their words, and every edit paired with its line
// in NN.mistakes.txt.

#include "comparison.h"
#include "data_folder.h"
#include "mistake_rules.h"
#include "text.h"

#include <QList>

struct TAnalysedEntry {
    const TContentEntry* Entry = nullptr;
    TEntryParts Parts;
    TComparison Comparison;
    QList<TBareToken> Tokens; // of the folded correct text
    // Empty NoteOfEdit: the dictation has no mistakes file.
    TNoteMatch Notes;

    int Number() const { return Entry->Number; }
    bool HasMistakes() const { return Entry->Mistakes.has_value(); }
    // The line of the mistakes file that names edit i, or null.
    const TMistakeNote* NoteOf(qsizetype i) const;
};

// Only a dictation with both sides can be compared.
TAnalysedEntry Analyse(const TContentEntry& entry);
QList<TAnalysedEntry> AnalyseFolder(const TContentFolder& folder);
