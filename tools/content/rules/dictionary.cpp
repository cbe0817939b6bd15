// SPDX-License-Identifier: MIT
// The dictionary: every word of a correct text is known to hunspell ru_RU
// or listed with its reason in data/wordlist.txt, and every listed word is
// used.

#include "registry.h"
#include "text.h"

#include <QSet>

namespace {

// Each token is stripped of its marks before any lookup, so a word next to a comma or full stop is
// judged by its letters alone. The first failing occurrence gives the fault its line, and later
// ones in the same entry are passed over.
void CheckSpelling(const TAnalysedEntry& entry, const TCheckContext& context, QList<TFault>& faults)
{
    // With no dictionary loaded the rule adds nothing, so an empty result does not prove that the
    // words were looked up.
    if (!context.Spelling.IsLoaded())
        return;
    QSet<QString> listed;
    for (const TListedWord& word : context.Folder.WordList)
        listed.insert(word.Word.toLower());
    QSet<QString> reported;
    for (const TLocatedWord& word : LocatedWords(entry.Comparison.Correct)) {
        const QString bare = WithoutMarks(word.Token);
        // The word list is matched in lower case, but hunspell gets the word as written, so
        // capitals still count there.
        if (bare.isEmpty() || reported.contains(bare) || listed.contains(bare.toLower())
            || context.Spelling.Accepts(bare))
            continue;
        reported.insert(bare);
        faults.append({entry.Number(), ESide::Correct, word.Line, QStringLiteral("spelling"),
                       QStringLiteral("«%1» is not in the ru_RU dictionary: correct it, or list it in wordlist.txt "
                                      "as «%1 — причина»")
                           .arg(bare)});
    }
}

void CheckWordListUsed(const TCheckContext& context, QList<TFault>& faults)
{
    // Words of all entries are gathered before the list is judged, because one use in a single
    // correct text is enough to keep a line.
    QSet<QString> used;
    for (const TAnalysedEntry& entry : context.Entries) {
        for (const QString& word : Words(entry.Comparison.Correct.Text))
            used.insert(WithoutMarks(word).toLower());
    }
    for (const TListedWord& word : context.Folder.WordList) {
        if (!used.contains(word.Word.toLower()))
            faults.append(ListFault(EList::WordList, word.Line, QStringLiteral("word list"),
                                    QStringLiteral("«%1» is used by no correct text; remove the line").arg(word.Word)));
    }
}

} // namespace

TRuleFamily DictionaryRules() { return {"the dictionary", {CheckSpelling}, {CheckWordListUsed}}; }
