// SPDX-License-Identifier: MIT
#include "content_checks.h"

#include "analysis.h"
#include "balance.h"
#include "rules/registry.h"

namespace {

// Faults come back in a fixed order: dictation by dictation and, within one, family by family,
// then those of the whole catalogue.
QList<TFault> Walk(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress,
                   const QList<TRuleFamily>& families)
{
    // The balance is computed from the analysed entries, and both go into the context, so these
    // three steps cannot be reordered.
    const QList<TAnalysedEntry> entries = AnalyseFolder(folder);
    const TCatalogueBalance balance = BalanceOf(entries);
    const TCheckContext context{folder, spelling, stress, entries, balance};
    QList<TFault> faults;
    for (const TAnalysedEntry& entry : entries) {
        for (const TRuleFamily& family : families) {
            for (const TEntryCheck rule : family.EntryRules)
                rule(entry, context, faults);
        }
    }
    for (const TRuleFamily& family : families) {
        for (const TCatalogueCheck rule : family.CatalogueRules)
            rule(context, faults);
    }
    return faults;
}

} // namespace

QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress)
{
    QList<TFault> faults = folder.Faults;
    // Stress data that failed to load is one more fault, not a stop: the walk below still runs.
    if (!stress.IsLoaded())
        faults.append({0, ESide::None, 0, QStringLiteral("stress"), stress.Problem()});
    faults += Walk(folder, spelling, stress, RuleFamilies());
    return faults;
}

// Reading faults and the stress fault are left out here; CheckFolder is what reports them.
QList<TFault> CheckBalance(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress)
{
    return Walk(folder, spelling, stress, BalanceFamilies());
}
