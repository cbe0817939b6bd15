// SPDX-License-Identifier: MIT
// The planted edits of one entry: each of an allowed kind, the lines broken
// at the same words, no word added or dropped, enough edits of enough kinds
// on every line.

#include "registry.h"
#include "standard.h"
#include "text.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

// The error text breaks its lines where the correct text does.
void CheckLineBreaks(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    const TComparison& comparison = entry.Comparison;
    if (TextLineNumbers(entry.Parts.ErrorText).size() != TextLineNumbers(entry.Parts.CorrectText).size())
        return;
    for (qsizetype k = 0; k < comparison.BreaksAligned.size(); ++k) {
        if (comparison.BreaksAligned[k])
            continue;
        const qsizetype at = comparison.Correct.Breaks[k];
        const int correctLine = comparison.Correct.Line[at];
        const int errorLine =
            k < comparison.Error.Breaks.size() ? comparison.Error.Line[comparison.Error.Breaks[k]] : correctLine;
        faults.append({entry.Number(), ESide::Error, errorLine, QStringLiteral("line breaks"),
                       QStringLiteral("the line must end where line %1 of the correct text ends, after «%2»")
                           .arg(correctLine)
                           .arg(entry.Parts.CorrectText[correctLine - 1].trimmed().section(QLatin1Char(' '), -1))});
    }
}

// Every edit is of an allowed kind; an edit that is not names the rule it
// breaks, once a line.
void CheckKinds(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    QSet<QString> reported;
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (edit.Kind)
            continue;
        const QString detail = edit.Rule == QLatin1String("word added or dropped")
            ? edit.Reason
            : QStringLiteral("%1, in «%2» (correct text: «%3»)").arg(edit.Reason, edit.Written, edit.Right);
        const QString key = QStringLiteral("%1|%2|%3").arg(edit.ErrorLine).arg(edit.Rule, detail);
        if (reported.contains(key))
            continue;
        reported.insert(key);
        faults.append({entry.Number(), ESide::Error, edit.ErrorLine, edit.Rule, detail});
    }
}

// Line by line, the error text has the words of the correct text less the
// planted joins and plus the planted splits; any other difference is a word
// added or dropped.
void CheckWordBalance(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    const TEntryParts& parts = entry.Parts;
    const QList<int> correctLines = TextLineNumbers(parts.CorrectText);
    const QList<int> errorLines = TextLineNumbers(parts.ErrorText);
    if (correctLines.size() != errorLines.size())
        return;
    QHash<int, int> joins;
    QHash<int, int> splits;
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (!edit.Kind)
            continue;
        if (IsJoinKind(*edit.Kind))
            ++joins[edit.ErrorLine];
        else if (*edit.Kind == EMistakeKind::PrefixSplit)
            ++splits[edit.ErrorLine];
    }
    for (qsizetype k = 0; k < correctLines.size(); ++k) {
        const int line = errorLines[k];
        const qsizetype correct = Words(parts.CorrectText[correctLines[k] - 1]).size();
        const qsizetype error = Words(parts.ErrorText[line - 1]).size();
        const qsizetype expected = correct - joins.value(line) + splits.value(line);
        if (error != expected)
            faults.append(
                {entry.Number(), ESide::Error, line, QStringLiteral("word added or dropped"),
                 QStringLiteral("%1 words where %2 belong (the correct line has %3, less %4 planted joins, plus %5 "
                                "planted splits): a word is %6")
                     .arg(error)
                     .arg(expected)
                     .arg(correct)
                     .arg(joins.value(line))
                     .arg(splits.value(line))
                     .arg(error < expected ? QStringLiteral("dropped or joined to another")
                                           : QStringLiteral("added"))});
    }
}

// At least 15 edits on 17 differing words, of 4 kinds, and one on every line.
void CheckAmount(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    const TComparison& comparison = entry.Comparison;
    auto add = [&](int line, const QString& rule, const QString& detail) {
        faults.append({entry.Number(), ESide::Error, line, rule, detail});
    };
    std::array<bool, MistakeKindCount> kinds{};
    QSet<int> linesWithEdits;
    for (const TEdit& edit : comparison.Edits) {
        linesWithEdits.insert(edit.ErrorLine);
        if (edit.Kind)
            kinds[static_cast<std::size_t>(*edit.Kind)] = true;
    }
    const qsizetype edits = comparison.Edits.size();
    if (edits < MinEdits)
        add(0, QStringLiteral("edits"),
            QStringLiteral("%1 character edits; at least %2 wanted").arg(edits).arg(MinEdits));
    const int differing = DifferingWords(Words(comparison.Correct.Text), Words(comparison.Error.Text));
    if (differing < MinDifferingWords)
        add(0, QStringLiteral("differing words"),
            QStringLiteral("%1 words of the correct text differ; at least %2 wanted")
                .arg(differing)
                .arg(MinDifferingWords));
    const auto kindCount = std::count(kinds.begin(), kinds.end(), true);
    if (kindCount < MinKinds)
        add(0, QStringLiteral("kinds"),
            QStringLiteral("%1 kinds of mistake; at least %2 wanted").arg(kindCount).arg(MinKinds));
    for (const int line : TextLineNumbers(entry.Parts.ErrorText)) {
        if (!linesWithEdits.contains(line))
            add(line, QStringLiteral("spread"),
                QStringLiteral("the line carries no planted mistake; every line carries at least one"));
    }
}

} // namespace

TRuleFamily PlantedEditRules()
{
    return {"the planted edits", {CheckLineBreaks, CheckKinds, CheckWordBalance, CheckAmount}, {}};
}
