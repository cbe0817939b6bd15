// SPDX-License-Identifier: MIT
#include "balance.h"

#include "standard.h"

#include <QStringList>

// Tallies planted edits by rule, topic, passage and verb conjugation, then turns the tallies into
// text. BalanceOf walks the edits of the analysed dictations, finds each edit's note and, through
// the note's rule, its topic, and calls Add on the counts that apply. BalanceReport only reads the
// finished balance, with Percent and PassageList formatting its figures.
void TTopicCount::Add(int dictation)
{
    ++Mistakes;
    ++PerPassage[dictation];
}

// A total of zero or less gives 0 instead of a division by zero. Multiplying before the integer
// division keeps the whole per cent: 2 of 3 is 200 / 3 = 66, while 2 / 3 first would give 0.
int Percent(int n, int total) { return total <= 0 ? 0 : n * 100 / total; }

QString PassageList(const QMap<int, int>& perPassage)
{
    QStringList parts;
    // QMap iterates in ascending key order, so passages come out sorted by number whatever order
    // they were added in.
    for (auto it = perPassage.cbegin(); it != perPassage.cend(); ++it) {
        QString part = QStringLiteral("%1").arg(it.key(), 2, 10, QLatin1Char('0'));
        if (it.value() > 1)
            part += QStringLiteral(" (%1)").arg(it.value());
        parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

EConjugation ConjugationOfNote(const TMistakeNote& note)
{
    // The first infinitive among the check words decides, whatever ConjugationOf returns for it;
    // later ones are not looked at.
    for (const TStressedWord& word : note.CheckWords) {
        if (IsInfinitive(word.Word))
            return ConjugationOf(word.Word);
    }
    return EConjugation::Unknown;
}

TCatalogueBalance BalanceOf(const QList<TAnalysedEntry>& entries)
{
    TCatalogueBalance balance;
    for (const TAnalysedEntry& entry : entries) {
        balance.Edits += static_cast<int>(entry.Comparison.Edits.size());
        for (qsizetype i = 0; i < entry.Comparison.Edits.size(); ++i) {
            const TEdit& edit = entry.Comparison.Edits[i];
            // Counted from the edit's own kind before the note is looked up, so an edit without a
            // note still counts here, though under no rule or topic.
            if (edit.Kind == EMistakeKind::UnstressedVowel)
                balance.UnstressedVowels.Add(entry.Number());
            const TMistakeNote* note = entry.NoteOf(i);
            if (note == nullptr)
                continue;
            // Counted before the rule is looked up, so a name that FindMistakeRule does not know
            // still enters ByRule but no topic.
            balance.ByRule[note->Rule].Add(entry.Number());
            const TMistakeRule* rule = FindMistakeRule(note->Rule);
            if (rule == nullptr)
                continue;
            balance.ByTopic[rule->Topic].Add(entry.Number());
            if (rule->Topic != ETopic::PersonalEnding)
                continue;
            // These cases divide the PersonalEnding count: each such edit goes to one conjugation
            // or, with its line and words, to the list of unknown ones.
            switch (ConjugationOfNote(*note)) {
            case EConjugation::First:
                balance.FirstConjugation.Add(entry.Number());
                break;
            case EConjugation::Second:
                balance.SecondConjugation.Add(entry.Number());
                break;
            case EConjugation::Unknown:
                balance.UnknownConjugation.append(
                    {entry.Number(), note->Line, note->Written, note->Right, note->CheckWord});
                break;
            }
        }
    }
    return balance;
}

QString BalanceReport(const TCatalogueBalance& balance)
{
    QStringList lines;
    const int total = balance.Edits;
    // The parameter of is the base of the per cent: all edits for a topic, but only the personal
    // endings for the two conjugation lines.
    auto line = [&](const QString& what, const TTopicCount& count, int of, const QString& bound) {
        // Each arg call replaces the lowest marker left in the string, so what must not contain
        // one such as %1. bound may hold per cent signs freely, as it goes in last.
        lines.append(QStringLiteral("%1: %2 of %3 (%4 %) in %5 passages; %6")
                         .arg(what)
                         .arg(count.Mistakes)
                         .arg(of)
                         .arg(Percent(count.Mistakes, of))
                         .arg(count.Passages())
                         .arg(bound));
    };
    const TTopicCount& unstressed = balance.UnstressedVowels;
    lines.append(QStringLiteral("planted edits: %1").arg(total));
    line(QStringLiteral("root vowels (безударная гласная в корне)"), balance.Topic(ETopic::RootVowel), total,
         QStringLiteral("the largest topic"));
    lines.append(QStringLiteral("unstressed vowels о -> а, е -> и: %1 of %2 (%3 %); at least %4 %")
                     .arg(unstressed.Mistakes)
                     .arg(total)
                     .arg(Percent(unstressed.Mistakes, total))
                     .arg(MinUnstressedPercent));
    const TTopicCount prefixes = balance.Topic(ETopic::Prefix);
    line(QStringLiteral("prefixes (приставка)"), prefixes, total,
         QStringLiteral("at most %1 %, at most %2 in a passage; %3")
             .arg(MaxPrefixPercent)
             .arg(MaxPrefixPerPassage)
             .arg(PassageList(prefixes.PerPassage)));
    const TTopicCount cases = balance.Topic(ETopic::CaseEnding);
    line(QStringLiteral("case endings of nouns and adjectives, -ого/-его"), cases, total,
         QStringLiteral("at least %1 %, in at least %2 passages; %3")
             .arg(MinCaseEndingPercent)
             .arg(MinCaseEndingPassages)
             .arg(PassageList(cases.PerPassage)));
    const TTopicCount personal = balance.Topic(ETopic::PersonalEnding);
    line(QStringLiteral("personal endings of verbs"), personal, total,
         QStringLiteral("at least %1 %, in at least %2 passages; %3")
             .arg(MinPersonalEndingPercent)
             .arg(MinPersonalEndingPassages)
             .arg(PassageList(personal.PerPassage)));
    line(QStringLiteral("  of them second conjugation"), balance.SecondConjugation, personal.Mistakes,
         QStringLiteral("at least %1/%2; %3")
             .arg(MinSecondConjugationNumerator)
             .arg(MinSecondConjugationDenominator)
             .arg(PassageList(balance.SecondConjugation.PerPassage)));
    line(QStringLiteral("  of them first conjugation"), balance.FirstConjugation, personal.Mistakes,
         PassageList(balance.FirstConjugation.PerPassage));
    lines.append(QStringLiteral("  of them conjugation unknown (no infinitive as check word): %1")
                     .arg(balance.UnknownConjugation.size()));
    lines.append(QStringLiteral("by rule:"));
    for (const TMistakeRule& rule : MistakeRules()) {
        // value() returns an empty count for a rule that no note uses, so the rule is listed with
        // 0 instead of being left out.
        const TTopicCount count = balance.ByRule.value(rule.Name);
        lines.append(QStringLiteral("  %1: %2 (%3 %) in %4 passages")
                         .arg(rule.Name)
                         .arg(count.Mistakes)
                         .arg(Percent(count.Mistakes, total))
                         .arg(count.Passages()));
    }
    return lines.join(QLatin1Char('\n'));
}
