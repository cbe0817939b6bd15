// SPDX-License-Identifier: MIT
#include "registry.h"

// The list is built on the first call and then kept, so the returned reference stays valid.
const QList<TRuleFamily>& RuleFamilies()
{
    static const QList<TRuleFamily> families = {
        EntryFormRules(),  PlantedEditRules(),    StressRules(), SchoolRules(),   AnnotationRules(),
        DictionaryRules(), CatalogueShapeRules(), TopicRules(),  SamenessRules(),
    };
    return families;
}

const QList<TRuleFamily>& BalanceFamilies()
{
    // Calls the same family functions again, so their changes reach both lists.
    static const QList<TRuleFamily> families = {TopicRules(), SamenessRules()};
    return families;
}
