// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One dictation: its number and its two sides, each an ordered list of lines
// without line-break characters. Lines may be empty and may begin or end with
// spaces; both are kept exactly.
struct TDictation {
    int Number = 0;
    QStringList ErrorText;
    QStringList CorrectText;
};

// The read-only list of dictations, entry n at number n with no gaps.
// BuiltIn() is the catalogue compiled into the program from data/; tests may
// build small catalogues of their own. The catalogue knows nothing of panes.
class TDictationCatalogue {
public:
    // Entries must be numbered 1, 2, ... in order; anything else throws
    // std::invalid_argument.
    explicit TDictationCatalogue(QList<TDictation> entries);

    static const TDictationCatalogue& BuiltIn();

    int EntryCount() const;
    // n from 1 to EntryCount(); any other n throws std::out_of_range.
    const TDictation& Entry(int n) const;

private:
    QList<TDictation> Entries;
};
