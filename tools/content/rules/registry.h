// SPDX-License-Identifier: MIT
#pragma once

// The content rules, one family to a file, and the one registry the checker
// walks. A rule is a function over one analysed dictation or over the whole
// catalogue that appends its faults; a new rule goes into the file of its
// family and into that family's list, nowhere else.

#include "analysis.h"
#include "balance.h"
#include "data_folder.h"
#include "spelling.h"
#include "stress.h"

#include <QList>

// What every rule may read.
struct TCheckContext {
    const TContentFolder& Folder;
    const TSpelling& Spelling;
    const TStress& Stress;
    const QList<TAnalysedEntry>& Entries; // the dictations with both sides
    const TCatalogueBalance& Balance;     // of Entries, counted once
};

using TEntryCheck = void (*)(const TAnalysedEntry& entry, const TCheckContext& context, QList<TFault>& faults);
using TCatalogueCheck = void (*)(const TCheckContext& context, QList<TFault>& faults);

// A fault of the catalogue as a whole, in no dictation's file.
inline void AddCatalogueFault(QList<TFault>& faults, const QString& rule, const QString& detail)
{
    faults.append({0, ESide::None, 0, rule, detail});
}

// The rules of a family: those over each dictation run first, dictation by
// dictation, then those over the catalogue.
struct TRuleFamily {
    const char* Name;
    QList<TEntryCheck> EntryRules;
    QList<TCatalogueCheck> CatalogueRules;
};

// Every family, in the order their faults are reported.
const QList<TRuleFamily>& RuleFamilies();
// The families of the catalogue's balance and sameness, which
// `orfelka-key --balance` reports.
const QList<TRuleFamily>& BalanceFamilies();

// The families, each in its own file.
TRuleFamily EntryFormRules();      // entry_form.cpp: lines, note, characters, shape, words
TRuleFamily PlantedEditRules();    // planted_edits.cpp: the edits, their kinds, number and spread
TRuleFamily StressRules();         // vowel_stress.cpp: vowel mistakes on unstressed vowels, the stress list
TRuleFamily SchoolRules();         // primary_school.cpp: only what primary school teaches
TRuleFamily AnnotationRules();     // annotations.cpp: every edit's line, its rule and check
TRuleFamily DictionaryRules();     // dictionary.cpp: hunspell and the word list
TRuleFamily CatalogueShapeRules(); // catalogue_shape.cpp: size, every kind, quotes and dash, sentences
TRuleFamily TopicRules();          // topics.cpp: the balance of topics
TRuleFamily SamenessRules();       // sameness.cpp: the same word, name, lemma or check word again
