// SPDX-License-Identifier: MIT
// The catalogue as a whole: its size, every kind of mistake somewhere,
// quotation marks and a dash somewhere, no sentence in two passages.

#include "registry.h"
#include "standard.h"
#include "text.h"

#include <QHash>

#include <array>

namespace {

void CheckEntryCount(const TCheckContext& context, QList<TFault>& faults)
{
    const qsizetype count = context.Folder.Entries.size();
    if (count != CatalogueSize)
        AddCatalogueFault(faults, QStringLiteral("entry count"),
                          QStringLiteral("%1 dictations in data/; the catalogue has %2").arg(count).arg(CatalogueSize));
}

void CheckEveryKind(const TCheckContext& context, QList<TFault>& faults)
{
    std::array<int, MistakeKindCount> kinds{};
    for (const TAnalysedEntry& entry : context.Entries) {
        for (const TEdit& edit : entry.Comparison.Edits) {
            if (edit.Kind)
                ++kinds[static_cast<std::size_t>(*edit.Kind)];
        }
    }
    for (int k = 0; k < MistakeKindCount; ++k) {
        const auto kind = static_cast<EMistakeKind>(k);
        // Allowed but not asked for. ь for и: no word of the primary years
        // lets a pupil find it by a rule («пьявки» for «пиявки» has none).
        // ё and о after a sibilant: in a root a rule of the fifth year.
        const bool exempt = kind == EMistakeKind::SoftSignForI || kind == EMistakeKind::SibilantO;
        if (exempt || kinds[static_cast<std::size_t>(k)] > 0)
            continue;
        AddCatalogueFault(faults, QStringLiteral("kinds in catalogue"),
                          QStringLiteral("no dictation plants «%1» (%2)").arg(KindName(kind), KindPattern(kind)));
    }
}

void CheckQuotesAndDash(const TCheckContext& context, QList<TFault>& faults)
{
    bool quotes = false;
    bool dash = false;
    for (const TAnalysedEntry& entry : context.Entries) {
        const QString& text = entry.Comparison.Correct.Text;
        quotes = quotes || text.contains(QLatin1Char('"')) || text.contains(QChar(u'«'));
        dash = dash || text.contains(QStringLiteral(" - ")) || text.startsWith(QStringLiteral("- "));
    }
    if (!quotes)
        AddCatalogueFault(faults, QStringLiteral("quotation marks"),
                          QStringLiteral("no passage uses quotation marks (\" \" or « »)"));
    if (!dash)
        AddCatalogueFault(faults, QStringLiteral("dash"), QStringLiteral("no passage uses a dash (\" - \")"));
}

void CheckSharedSentences(const TCheckContext& context, QList<TFault>& faults)
{
    QHash<QString, QPair<int, int>> firstSeen; // sentence -> dictation, line
    for (const TAnalysedEntry& entry : context.Entries) {
        for (const TSentence& sentence : Sentences(entry.Comparison.Correct.Text)) {
            const QString key = sentence.Text.toLower().simplified();
            const int line = entry.Comparison.Correct.Line[sentence.Start];
            const auto seen = firstSeen.constFind(key);
            if (seen == firstSeen.cend()) {
                firstSeen.insert(key, {entry.Number(), line});
                continue;
            }
            faults.append({entry.Number(), ESide::Correct, line, QStringLiteral("shared sentence"),
                           QStringLiteral("«%1» also stands in dictation %2, line %3; no sentence appears in two "
                                          "passages")
                               .arg(sentence.Text)
                               .arg(seen->first, 2, 10, QLatin1Char('0'))
                               .arg(seen->second)});
        }
    }
}

} // namespace

TRuleFamily CatalogueShapeRules()
{
    return {"the catalogue", {}, {CheckEntryCount, CheckEveryKind, CheckQuotesAndDash, CheckSharedSentences}};
}
