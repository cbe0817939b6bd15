// SPDX-License-Identifier: MIT
// Stress: a vowel mistake lies on an unstressed vowel, by the stress list
// of data/stress.txt where the sentence decides, else by espeak-ng; and
// every line of the stress list is used.

#include "registry.h"
#include "text.h"
#include "word_lists.h"

#include <QSet>

namespace {

// The stressed vowel data/stress.txt gives the word whose token starts at
// `start`, or -1; `line` is set to the list's line that gives it.
int ListedStress(const QList<TStressNote>& notes, const QList<TBareToken>& tokens, qsizetype start, int* line)
{
    for (const TStressNote& note : notes) {
        const qsizetype n = note.Words.size();
        for (qsizetype k = 0; k + n <= tokens.size(); ++k) {
            if (tokens[k + note.Marked].Start != start)
                continue;
            bool same = true;
            for (qsizetype w = 0; w < n && same; ++w)
                same = tokens[k + w].Word == note.Words[w];
            if (same) {
                *line = note.Line;
                return note.Vowel;
            }
        }
    }
    return -1;
}

// The stressed vowel of the word an edit lies in: the stress list's for
// this place, else the dictionary's; -2 for an unstressed clitic (на, не,
// но), -1 when unknown.
int StressedVowelAt(const TAnalysedEntry& entry, const TCheckContext& context, const TEditPlace& place, QString* source)
{
    int line = 0;
    const int listed = ListedStress(context.Folder.StressList, entry.Tokens, place.TokenStart, &line);
    if (listed >= 0) {
        *source = QStringLiteral("stress.txt, line %1").arg(line);
        return listed;
    }
    if (IsClitic(place.Word))
        return -2;
    *source = QStringLiteral("espeak-ng: %1").arg(context.Stress.Reading(place.Word));
    return context.Stress.StressedVowel(place.Word);
}

// A pupil hears a stressed vowel and does not miswrite it.
void CheckPlantedVowels(const TAnalysedEntry& entry, const TCheckContext& context, QList<TFault>& faults)
{
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (!edit.Kind
            || (*edit.Kind != EMistakeKind::UnstressedVowel && *edit.Kind != EMistakeKind::Vowel
                && *edit.Kind != EMistakeKind::YuEnding))
            continue;
        const TEditPlace place = PlaceOf(edit, entry.Comparison.Correct.Text);
        QString source;
        const int stressed = StressedVowelAt(entry, context, place, &source);
        if (stressed == -2)
            continue;
        if (stressed == -1)
            faults.append({entry.Number(), ESide::Error, edit.ErrorLine, QStringLiteral("stress"),
                           QStringLiteral("the stress of «%1» (in «%2») is not known (%3): give it in stress.txt")
                               .arg(place.Word, edit.Written, source)});
        else if (stressed == VowelOrdinal(place.Word, place.Index))
            faults.append({entry.Number(), ESide::Error, edit.ErrorLine, QStringLiteral("stressed vowel"),
                           QStringLiteral("«%1» is written for «%2», but «%3» is the stressed vowel of «%4» (%5): a "
                                          "pupil does not miswrite a stressed vowel; plant the mistake on an "
                                          "unstressed one, or give the stress in stress.txt if it differs here")
                               .arg(edit.Written, edit.Right, QString(edit.Correct),
                                    WithStressMark(place.Word, stressed), source)});
    }
}

// A line of the stress list that matches no correct text is left over.
void CheckStressListUsed(const TCheckContext& context, QList<TFault>& faults)
{
    QSet<int> used;
    for (const TAnalysedEntry& entry : context.Entries) {
        for (const TBareToken& token : entry.Tokens) {
            int line = 0;
            if (ListedStress(context.Folder.StressList, entry.Tokens, token.Start, &line) >= 0)
                used.insert(line);
        }
    }
    for (const TStressNote& note : context.Folder.StressList) {
        if (!used.contains(note.Line))
            faults.append(ListFault(EList::StressList, note.Line, QStringLiteral("stress list"),
                                    QStringLiteral("«%1» stands in no correct text; remove the line")
                                        .arg(note.Words.join(QLatin1Char(' ')))));
    }
}

} // namespace

TRuleFamily StressRules() { return {"stress", {CheckPlantedVowels}, {CheckStressListUsed}}; }
