// SPDX-License-Identifier: MIT
#pragma once

#include "comparison.h"
#include "data_folder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The closed list of rule names a planted mistake may carry in
// data/NN.mistakes.txt, as a Russian textbook names them, and what each may
// name: the kinds of edit it fits and, for some, where in the word the edit
// must stand (a prefix at the start, an ending at the end, ь after a
// sibilant). docs/writing.md gives the same table in words.
// The topics the catalogue's balance is counted by (docs/writing.md,
// "Balance"): every rule belongs to one.
enum class ETopic {
    RootVowel,  // безударная гласная в корне
    Prefix,     // приставка
    CaseEnding, // безударные окончания существительных и прилагательных, -ого/-его
    PersonalEnding, // безударные личные окончания глаголов
    Other,
};

struct TMistakeRule {
    QString Name;
    ETopic Topic = ETopic::Other;
    QList<EMistakeKind> Kinds;
    bool NeedsCheckWord = false;
    // A core topic of fourth-year spelling: the catalogue trains it in
    // several passages.
    bool Core = false;
};

const QList<TMistakeRule>& MistakeRules();
const TMistakeRule* FindMistakeRule(const QString& name);

// The rule names some rules of the checks single out.
QString RootVowelRule();
QString PairedConsonantRule();
QString PersonalEndingRule();
QString NounEndingRule();
QString AdjectiveEndingRule();
QString OgoEgoRule();

// The word of the folded correct text an edit lies in, lower case without
// the marks around it, and the place of the edit in it (for an insertion at
// the end of a word, the word's length).
struct TEditPlace {
    QString Word;
    qsizetype Index = -1;
    qsizetype TokenStart = -1; // index of the token in the folded text
};
TEditPlace PlaceOf(const TEdit& edit, const QString& folded);

// Empty when the rule may name the edit; otherwise why not, in a sentence
// for the fault message.
QString Misfit(const TMistakeRule& rule, const TEdit& edit, const TEditPlace& place);

// The lines of a mistakes file paired with the edits of the alignment, in
// text order, by their written and right words; among the lines of one word
// a line goes to an edit its rule fits where there is a choice.
struct TNoteMatch {
    QVector<int> NoteOfEdit;   // index into the notes, -1: no line for the edit
    QList<int> UnmatchedNotes; // lines that name no edit
};
TNoteMatch MatchNotes(const QList<TEdit>& edits, const QList<TMistakeNote>& notes, const QString& folded);
