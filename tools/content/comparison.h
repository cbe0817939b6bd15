#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The kinds of mistake that may be planted in an error text, named by what
// the correct text has and what the error text puts in its place.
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
    EndMark,           // ! or ? written as a full stop or left out
    FullStopMissing,
};

inline constexpr int kMistakeKindCount = static_cast<int>(EMistakeKind::FullStopMissing) + 1;

// The kind's name for the teacher's key, in Russian.
QString KindName(EMistakeKind kind);
// What the kind replaces with what, for messages: "о -> а, е -> и".
QString KindPattern(EMistakeKind kind);

// A text folded for comparison: runs of spaces and line breaks become one
// space, with no space at either end. Line and Column (1-based) say where each
// character stands in the stored lines.
struct TFoldedText {
    QString Text;
    QList<int> Line;
    QList<int> Column;
    // The spaces that stand for a line break, in order.
    QList<qsizetype> Breaks;
};

TFoldedText Fold(const QStringList& lines);

// Runs of non-space characters that hold a letter; punctuation stays with its
// word, a lone dash is no word.
QStringList Words(const QString& text);

// A word without the marks around it ("«Лес»," gives "Лес"); inner
// characters stay.
QString WithoutMarks(const QString& token);

// The number of words of `correct` not matched by an identical word of
// `error` in a longest common subsequence of the two.
int DifferingWords(const QStringList& correct, const QStringList& error);

// The sentences of a folded text, each with the index of its first character.
struct TSentence {
    QString Text;
    qsizetype Start = 0;
};
QList<TSentence> Sentences(const QString& folded);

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

// The two sides of a dictation (text lines only, no note) compared character
// by character.
struct TComparison {
    TFoldedText Correct;
    TFoldedText Error;
    QList<TEdit> Edits;
    // Stored lines k and k+1 of the correct text meet where lines k and k+1
    // of the error text meet; false where the break falls elsewhere.
    QList<bool> BreaksAligned;
    // Words of one side with nothing on the other side in their place.
    QStringList DroppedWords;
    QStringList AddedWords;
};

TComparison Compare(const QStringList& correctLines, const QStringList& errorLines);

// The short closed lists the join and split rules go by.
bool IsPreposition(const QString& word);
bool IsConjunctionOrParticle(const QString& word);
bool IsPrefix(const QString& part);
