// SPDX-License-Identifier: MIT
#pragma once

// The kinds of mistake that may be planted in an error text, and the sorting
// of one character edit into them. Which edits there are is comparison.h's;
// which rule of the school may name a kind is mistake_rules.h's.

#include "text.h"

#include <QChar>
#include <QString>

#include <optional>

// Named by what the correct text has and what the error text puts in its
// place.
enum class EMistakeKind {
    UnstressedVowel,   // о -> а, е -> и
    Vowel,             // и -> е, я -> е or и, а -> о
    YoAsYe,            // ё -> е
    SibilantO,         // ё/о/е confused after ж, ш, ч, щ
    ChuYu,             // у -> ю after ч
    ZhiShi,            // и -> ы after ж, ш
    YuEnding,          // ю -> е or и
    VoicedVoiceless,   // з/с, д/т, ж/ш, г/к, б/п, в/ф either way
    OgoEgo,            // г -> в in -ого, -его
    GBeforeK,          // г -> х before к
    ClusterDropped,    // a consonant of a cluster left out
    DoubleSingle,      // a double consonant written single
    SingleDoubled,     // a single consonant doubled
    SoftSignDropped,   // ь left out
    SoftSignAdded,     // ь after ч, ш, щ at a word end, or -ться for -тся
    HardSignDropped,   // ъ left out
    SoftSignForI,      // и -> ь
    PrepositionJoined, // a preposition joined to the next word
    NeJoined,          // не joined to the next word
    ConjunctionJoined, // a conjunction or particle joined to its neighbour
    PrefixSplit,       // a prefix set apart as a word
    ProperNameSmall,   // a proper name with a small letter
    CommaMissing,
    EndMark, // ! or ? written as a full stop or left out
    FullStopMissing,
};

inline constexpr int MistakeKindCount = static_cast<int>(EMistakeKind::FullStopMissing) + 1;

// The kind's name for the teacher's key, in Russian.
QString KindName(EMistakeKind kind);
// What the kind replaces with what, for messages: "о -> а, е -> и".
QString KindPattern(EMistakeKind kind);
// A mistake of punctuation (a comma, an end mark), not of a word's letters.
bool IsPunctuationKind(EMistakeKind kind);
// A space dropped between a preposition, не, a conjunction or a particle
// and its neighbour.
bool IsJoinKind(EMistakeKind kind);

// One character edit of a least-cost alignment of the folded sides, with the
// words it touches and its kind; an edit no allowed kind explains has no
// Kind but a Rule and a Reason instead.
struct TEdit {
    enum class EOp { Substitute, Delete, Insert };
    EOp Op = EOp::Substitute;
    QChar Correct; // substituted or deleted; null for an insertion
    QChar Error;   // written or inserted; null for a deletion
    int ErrorLine = 0;
    // Where in the folded correct text: the character substituted or
    // deleted, or the one an insertion stands before.
    qsizetype CorrectAt = -1;
    QString Right;   // the correct-text word(s) involved, as written there
    QString Written; // the error-text word(s) in their place
    std::optional<EMistakeKind> Kind;
    QString Rule;
    QString Reason;
};

// Sorts the edit at CorrectAt of the folded correct text (`lower` is the
// same text in lower case) into its kind, or rejects it with a rule and a
// reason.
void ClassifyEdit(TEdit& edit, const QString& correct, const QString& lower, const TTokens& tokens);
void RejectEdit(TEdit& edit, const QString& rule, const QString& reason);
