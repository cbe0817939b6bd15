// SPDX-License-Identifier: MIT
#include "analysis.h"

// Splits, compares and annotates a dictation in one pass: Analyse fills the fields in the order
// they depend on each other, AnalyseFolder applies it to entries with both sides, and NoteOf reads
// the pairing back by edit index.
const TMistakeNote* TAnalysedEntry::NoteOf(qsizetype i) const
{
    if (!Entry->Mistakes || i < 0 || i >= Notes.NoteOfEdit.size() || Notes.NoteOfEdit[i] < 0)
        return nullptr;
    return &Entry->Mistakes->Notes[Notes.NoteOfEdit[i]];
}

TAnalysedEntry Analyse(const TContentEntry& entry)
{
    TAnalysedEntry analysed;
    // Only the address is kept, so the entry must stay in place and outlive the analysis.
    analysed.Entry = &entry;
    analysed.Parts = SplitEntry(entry);
    analysed.Comparison = Compare(analysed.Parts.CorrectText, analysed.Parts.ErrorText);
    analysed.Tokens = BareTokens(analysed.Comparison.Correct.Text);
    if (entry.Mistakes)
        analysed.Notes = MatchNotes(analysed.Comparison.Edits, entry.Mistakes->Notes, analysed.Comparison.Correct.Text);
    return analysed;
}

QList<TAnalysedEntry> AnalyseFolder(const TContentFolder& folder)
{
    QList<TAnalysedEntry> entries;
    for (const TContentEntry& entry : folder.Entries) {
        if (entry.Correct && entry.Error)
            entries.append(Analyse(entry));
    }
    return entries;
}
