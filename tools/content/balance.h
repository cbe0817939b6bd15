// SPDX-License-Identifier: MIT
#pragma once

// The catalogue's balance of topics: how many planted mistakes each rule
// and each topic has, in which passages, and how the personal endings of
// verbs divide between the conjugations. A mistake's topic is its rule's in
// NN.mistakes.txt; the conjugation of a personal ending is its check word's,
// the verb's infinitive. Counted once per check (rules/registry.h); the
// bounds are standard.h's, held by rules/topics.cpp; the key and
// `orfelka-key --balance` show these figures.

#include "analysis.h"
#include "mistake_rules.h"
#include "verbs.h"

#include <QList>
#include <QMap>
#include <QString>

struct TTopicCount {
    int Mistakes = 0;
    QMap<int, int> PerPassage; // dictation -> mistakes

    void Add(int dictation);
    int Passages() const { return static_cast<int>(PerPassage.size()); }
};

// A personal ending whose conjugation its line does not give.
struct TUnknownConjugation {
    int Dictation = 0;
    int Line = 0; // in NN.mistakes.txt
    QString Written;
    QString Right;
    QString CheckWord;
};

struct TCatalogueBalance {
    int Edits = 0;                // every planted edit
    TTopicCount UnstressedVowels; // edits of the kind о -> а, е -> и
    QMap<QString, TTopicCount> ByRule;
    QMap<ETopic, TTopicCount> ByTopic;
    TTopicCount FirstConjugation;
    TTopicCount SecondConjugation;
    QList<TUnknownConjugation> UnknownConjugation;

    TTopicCount Topic(ETopic topic) const { return ByTopic.value(topic); }
};

TCatalogueBalance BalanceOf(const QList<TAnalysedEntry>& entries);

// The conjugation a personal ending's line gives by its check word.
EConjugation ConjugationOfNote(const TMistakeNote& note);

// n of total as a whole per cent, rounded down.
int Percent(int n, int total);

// "01, 04 (2), 07": the dictations of a count, with more than one mistake
// in brackets.
QString PassageList(const QMap<int, int>& perPassage);

// The figures as `orfelka-key --balance` prints them, one a line, each with
// the standard's bound.
QString BalanceReport(const TCatalogueBalance& balance);
