/*
 * Runs the registered content rules over a folder already read and gathers their faults in one
 * list. CheckFolder starts from the folder's own reading faults, adds one if the stress data is
 * not loaded, then walks the rules; CheckBalance walks only the gated ones. Both go through Walk,
 * which analyses the folder anew at each call and runs the entry rules before the catalogue rules.
 */
#include "content_checks.h"

#include "analysis.h"
#include "rules/registry.h"

namespace {

enum class EWhich { All, UngatedOnly, GatedOnly };

QList<TFault> Walk(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress, EWhich which)
{
    const QList<TAnalysedEntry> entries = AnalyseFolder(folder);
    const TCheckContext context{folder, spelling, stress, entries};
    auto runs = [which](const TContentRule& rule) {
        const bool gated = rule.Gate != EGate::Always;
        // UngatedOnly makes the left comparison false, so a rule runs when its gate is Always;
        // GatedOnly makes it true and turns the choice round.
        return which == EWhich::All || (which == EWhich::GatedOnly) == gated;
    };
    QList<TFault> faults;
    for (const TAnalysedEntry& entry : entries) {
        for (const TRuleFamily& family : RuleFamilies()) {
            for (const TContentRule& rule : family.Rules) {
                if (rule.Entry != nullptr && runs(rule))
                    rule.Entry(entry, context, faults);
            }
        }
    }
    for (const TRuleFamily& family : RuleFamilies()) {
        for (const TContentRule& rule : family.Rules) {
            if (rule.Catalogue != nullptr && runs(rule))
                rule.Catalogue(context, faults);
        }
    }
    return faults;
}

} // namespace

QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress,
                          const TCheckOptions& options)
{
    QList<TFault> faults = folder.Faults;
    if (!stress.IsLoaded())
        faults.append({0, ESide::None, 0, QStringLiteral("stress"), stress.Problem()});
    faults += Walk(folder, spelling, stress, options.CatalogueBalance ? EWhich::All : EWhich::UngatedOnly);
    return faults;
}

QList<TFault> CheckBalance(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress)
{
    return Walk(folder, spelling, stress, EWhich::GatedOnly);
}
