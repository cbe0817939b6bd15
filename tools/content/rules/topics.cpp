// SPDX-License-Identifier: MIT
// The balance of topics over the catalogue (docs/writing.md, "Balance"):
// unstressed vowels at least 45 % of all edits, every core topic in several
// passages, prefixes few and spread, the case endings and personal endings
// of the fourth year in strength, both conjugations, the root vowel the
// largest topic.

#include "balance.h"
#include "registry.h"
#include "standard.h"

#include <QHash>
#include <QSet>

namespace {

// Judges the spread of topics over the whole catalogue and reports each shortfall as a fault with
// the figures behind it. Most of the checks read totals already gathered in context.Balance; the
// core topic check instead walks the notes of the entries itself. Shares are compared by integer
// cross-multiplication, so a threshold is met exactly and no rounding enters the verdict, while
// Percent, Share and Where only build message text. Checks append to one shared fault list and do
// not depend on each other's results, so a single imbalance may be reported by several of them.
QString Share(int n, int total) { return QStringLiteral("%1 of %2 (%3 %)").arg(n).arg(total).arg(Percent(n, total)); }

// The passages a topic stands in, for a message: "in 3 passages: 01, 04 (2), 07".
QString Where(const TTopicCount& count)
{
    // Without this case the message would end in "in 0 passages: " with nothing after the colon.
    if (count.PerPassage.isEmpty())
        return QStringLiteral("in no passage");
    return QStringLiteral("in %1 %2: %3")
        .arg(count.Passages())
        .arg(count.Passages() == 1 ? QStringLiteral("passage") : QStringLiteral("passages"))
        .arg(PassageList(count.PerPassage));
}

// An empty catalogue is a fault of its own here: with 0 edits the comparison would be 0 < 0 and
// pass. Otherwise, with 200 edits and a minimum of 45, 89 unstressed vowels give 8900 < 9000 and
// fail, while 90 give 9000 and pass.
void CheckUnstressedShare(const TCheckContext& context, QList<TFault>& faults)
{
    const TCatalogueBalance& balance = context.Balance;
    const int unstressed = balance.UnstressedVowels.Mistakes;
    const int edits = balance.Edits;
    if (edits == 0 || unstressed * 100 < MinUnstressedPercent * edits)
        AddCatalogueFault(faults, QStringLiteral("unstressed vowels"),
                          QStringLiteral("%1 of %2 edits (%3 %) are unstressed vowels о -> а, е -> и; at least %4 % "
                                         "wanted")
                              .arg(unstressed)
                              .arg(edits)
                              .arg(Percent(unstressed, edits))
                              .arg(MinUnstressedPercent));
}

void CheckCoreTopics(const TCheckContext& context, QList<TFault>& faults)
{
    // Maps a rule name to the numbers of the passages that train it. A set is used so that several
    // notes on one rule in the same passage count once.
    QHash<QString, QSet<int>> passages;
    for (const TAnalysedEntry& entry : context.Entries) {
        // Entries without a mistakes file are skipped before the pointer to their mistakes is
        // followed below.
        if (!entry.HasMistakes())
            continue;
        for (const TMistakeNote& note : entry.Entry->Mistakes->Notes)
            passages[note.Rule].insert(entry.Number());
    }
    for (const TMistakeRule& rule : MistakeRules()) {
        // A rule that no note names yields an empty set from value(), hence a count of 0, so a
        // wholly untrained core rule is reported too. Names found in the notes but not in
        // MistakeRules() are never looked up.
        const qsizetype count = passages.value(rule.Name).size();
        if (rule.Core && count < MinPassagesPerCoreRule)
            AddCatalogueFault(faults, QStringLiteral("core topics"),
                              QStringLiteral("«%1» is trained in %2 passages; every core topic of fourth-year "
                                             "spelling in at least %3")
                                  .arg(rule.Name)
                                  .arg(count)
                                  .arg(MinPassagesPerCoreRule));
    }
}

// Prefixes are few (a class learns "every па- is wrong") and spread out.
void CheckPrefixes(const TCheckContext& context, QList<TFault>& faults)
{
    const TCatalogueBalance& balance = context.Balance;
    const TTopicCount prefixes = balance.Topic(ETopic::Prefix);
    // The limit itself is allowed: with 200 edits and a maximum of 10, 20 prefixes give 2000 >
    // 2000, which is false, and 21 are a fault.
    if (prefixes.Mistakes * 100 > MaxPrefixPercent * balance.Edits)
        AddCatalogueFault(faults, QStringLiteral("prefix share"),
                          QStringLiteral("«приставка» names %1 edits; at most %2 % wanted, %3")
                              .arg(Share(prefixes.Mistakes, balance.Edits))
                              .arg(MaxPrefixPercent)
                              .arg(Where(prefixes)));
    // The overall share can be in order while one passage is crowded, so each passage is held to
    // its own limit: three prefix mistakes pass, a fourth is a fault. The fault goes to that
    // passage, with 0 for the line because the count belongs to no single line.
    for (auto it = prefixes.PerPassage.cbegin(); it != prefixes.PerPassage.cend(); ++it) {
        if (it.value() > MaxPrefixPerPassage)
            faults.append({it.key(), ESide::Mistakes, 0, QStringLiteral("prefixes in a passage"),
                           QStringLiteral("%1 prefix mistakes; at most %2 in one passage")
                               .arg(it.value())
                               .arg(MaxPrefixPerPassage)});
    }
}

// A topic of the fourth year in strength: at least `percent` of all edits,
// in at least `passages` passages.
void CheckStrength(const TCatalogueBalance& balance, ETopic topic, int percent, int passages, const QString& rule,
                   const QString& what, QList<TFault>& faults)
{
    const TTopicCount count = balance.Topic(topic);
    // With 200 edits and 12 per cent wanted, 23 mistakes give 2300 < 2400 and fail, while 24 pass.
    // With no edits at all this test cannot fail, and the passage count below is what reports the
    // missing topic.
    if (count.Mistakes * 100 < percent * balance.Edits)
        AddCatalogueFault(faults, rule,
                          QStringLiteral("%1 are %2 edits; at least %3 % wanted, %4")
                              .arg(what, Share(count.Mistakes, balance.Edits))
                              .arg(percent)
                              .arg(Where(count)));
    // Tested apart from the share, not as an alternative to it: a topic can have enough mistakes
    // packed into too few passages, and one that fails both ways gets two faults under the same
    // rule name.
    if (count.Passages() < passages)
        AddCatalogueFault(faults, rule,
                          QStringLiteral("%1 stand %2; in at least %3 wanted").arg(what, Where(count)).arg(passages));
}

// The unstressed case endings of nouns and adjectives, -ого/-его with them.
void CheckCaseEndings(const TCheckContext& context, QList<TFault>& faults)
{
    CheckStrength(context.Balance, ETopic::CaseEnding, MinCaseEndingPercent, MinCaseEndingPassages,
                  QStringLiteral("case endings"),
                  QStringLiteral("the case endings of nouns and adjectives (with -ого, -его)"), faults);
}

// The unstressed personal endings of verbs, of both conjugations.
void CheckPersonalEndings(const TCheckContext& context, QList<TFault>& faults)
{
    const TCatalogueBalance& balance = context.Balance;
    CheckStrength(balance, ETopic::PersonalEnding, MinPersonalEndingPercent, MinPersonalEndingPassages,
                  QStringLiteral("personal endings"), QStringLiteral("the personal endings of verbs"), faults);
    const TTopicCount endings = balance.Topic(ETopic::PersonalEnding);
    const int second = balance.SecondConjugation.Mistakes;
    // Cross-multiplied form of second / endings < 1/3. Of 20 personal endings, 6 of the second
    // conjugation give 18 < 20 and fail, while 7 give 21 and pass. The base is the topic's total,
    // not the sum of first and second. With no personal endings this stays silent, and
    // CheckStrength above has already reported the gap.
    if (second * MinSecondConjugationDenominator < MinSecondConjugationNumerator * endings.Mistakes)
        AddCatalogueFault(faults, QStringLiteral("second conjugation"),
                          QStringLiteral("%1 personal endings are of the second conjugation; at least %2/%3 wanted; "
                                         "second %4, first %5")
                              .arg(Share(second, endings.Mistakes))
                              .arg(MinSecondConjugationNumerator)
                              .arg(MinSecondConjugationDenominator)
                              .arg(Where(balance.SecondConjugation), Where(balance.FirstConjugation)));
    // Unlike the shares, these faults can be traced to a place, so each names its own passage and
    // line in the mistakes file.
    for (const TUnknownConjugation& unknown : balance.UnknownConjugation)
        faults.append({unknown.Dictation, ESide::Mistakes, unknown.Line, QStringLiteral("conjugation"),
                       QStringLiteral("«%1 | %2»: give the verb's infinitive as the check word (ходим — ходить), so "
                                      "that its conjugation is known")
                           .arg(unknown.Written, unknown.Right)});
}

// The root vowel checked by stress stays the largest topic.
void CheckLargestTopic(const TCheckContext& context, QList<TFault>& faults)
{
    const TCatalogueBalance& balance = context.Balance;
    const int root = balance.Topic(ETopic::RootVowel).Mistakes;
    QStringList larger;
    for (auto it = balance.ByRule.cbegin(); it != balance.ByRule.cend(); ++it) {
        // A tie counts against the root vowel: it must lead strictly. Its own rule is left out,
        // since it would always tie with itself.
        if (it.key() != RootVowelRule() && it.value().Mistakes >= root)
            larger.append(QStringLiteral("«%1» (%2)").arg(it.key()).arg(it.value().Mistakes));
    }
    // The topics are compared as wholes too. Where a topic's mistakes are split over several
    // rules, say 30 and 25 against a root of 50, neither rule would be caught above although
    // together they reach 55.
    const QList<QPair<ETopic, const char*>> groups = {
        {ETopic::CaseEnding, "the case endings"},
        {ETopic::PersonalEnding, "the personal endings"},
    };
    for (const auto& [topic, name] : groups) {
        // The first condition matters when the root count is 0: an absent topic would otherwise
        // tie with it and be listed as larger.
        if (balance.Topic(topic).Mistakes > 0 && balance.Topic(topic).Mistakes >= root)
            larger.append(QStringLiteral("%1 (%2)").arg(QLatin1String(name)).arg(balance.Topic(topic).Mistakes));
    }
    // All rivals are gathered into one fault, so the catalogue gets a single message for this rule
    // however many there are.
    if (!larger.isEmpty())
        AddCatalogueFault(
            faults, QStringLiteral("largest topic"),
            QStringLiteral("«%1» names %2 edits, and %3 as many or more; the root vowel stays the largest "
                           "topic")
                .arg(RootVowelRule())
                .arg(root)
                .arg(larger.join(QStringLiteral(", "))));
}

} // namespace

// The second member, for checks that take one entry at a time, is empty because balance can be
// judged only over the whole catalogue. The checks above are local to this file, so a new one
// takes effect only when it is added to this list.
TRuleFamily TopicRules()
{
    return {"the balance of topics",
            {},
            {CheckUnstressedShare, CheckCoreTopics, CheckPrefixes, CheckCaseEndings, CheckPersonalEndings,
             CheckLargestTopic}};
}
