// SPDX-License-Identifier: MIT
#pragma once

// The one reader of data/. The catalogue generator, the content checks, the
// teacher's key and the worksheets all read the folder through it, so they
// agree on every detail of the files: line breaks, empty lines, the closing
// note, what makes a file unreadable. It knows the formats only; what a
// passage must say is the content checks' business.
//
// Qt Core only: no spelling dictionary, no speech data, so that the program's
// generator can link it cheaply.

#include "letters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which file of a dictation a fault or a line belongs to; None for the
// catalogue as a whole and for the folder's lists.
enum class ESide { None, Correct, Error, Mistakes };

// The folder's two lists, which belong to no dictation.
enum class EList { None, WordList, StressList };

// One broken rule: where it is (dictation, file, line; 0 where the rule
// concerns a whole file or the whole catalogue) and what was found.
struct TFault {
    int Dictation = 0;
    ESide Side = ESide::None;
    int Line = 0;
    QString Rule;
    QString Detail;
    EList List = EList::None; // set for a fault of a list, whose Side is None

    // "dictation 07, error text (07.error.txt), line 3 [rule]: detail",
    // "stress.txt, line 2 [rule]: detail"
    QString ToString() const;
};

// A fault of one of the folder's lists.
TFault ListFault(EList list, int line, const QString& rule, const QString& detail);

// One side of a dictation as stored: the file's lines, exactly, without line
// breaks. A final line break ends the last line and adds none.
struct TSideFile {
    QString FileName;
    QStringList Lines;
};

// A word as data/ may mark its stress: + right before the stressed vowel
// (р+еки, зел+ёный). The stress mark is read here and nowhere else.
struct TStressedWord {
    QString Word;   // lower case, letters and inner hyphens only, without the mark
    int Vowel = -1; // the marked vowel among the word's vowel letters from 0; -1: none marked
};

// The words of a check word field («гриб — грибы», «р+еки», «что делать?»),
// each without its marks. `problem` is set, and the word left out, where a
// + stands before no vowel or twice in a word.
QList<TStressedWord> StressedWords(const QString& field, QString* problem = nullptr);

// The field as the key and the worksheets print it: every + gone, an acute
// accent (U+0301) after the vowel it marked, none after ё, which shows its
// stress itself (р+еки: ре́ки; зел+ёный: зелёный).
QString Accented(const QString& field);

// One line of NN.mistakes.txt: `written | right | rule | check word`, the
// check word optional. Fields are trimmed.
struct TMistakeNote {
    int Line = 0;
    QString Written;
    QString Right;
    QString Rule;
    QString CheckWord;               // as written; empty: none
    QList<TStressedWord> CheckWords; // its words and their marked stress
    QString ShownCheckWord;          // Accented(CheckWord)
};

struct TMistakesFile {
    QString FileName;
    QList<TMistakeNote> Notes; // the usable lines, in file order
};

struct TContentEntry {
    int Number = 0;
    std::optional<TSideFile> Correct;
    std::optional<TSideFile> Error;
    std::optional<TMistakesFile> Mistakes;
};

// One usable line of data/wordlist.txt: a word the spelling dictionary does
// not know and the reason it is right.
struct TListedWord {
    int Line = 0;
    QString Word;
    QString Reason;
};

// One usable line of data/stress.txt: a phrase as it stands in a correct
// text, one of its words marked with + before the stressed vowel, and the
// reason the stress is given by hand.
//   из окн+а — родительный падеж: ударение на окончании
struct TStressNote {
    int Line = 0;
    QStringList Words; // lower case, without the mark
    int Marked = 0;    // index into Words of the word the mark is in
    int Vowel = 0;     // the stressed vowel: 0 for the word's first vowel letter
    QString Reason;
};

// A data folder as read from disk. Reading never stops at a fault: what could
// not be read is reported in Faults and left out, so a caller can still
// report everything else in one run.
struct TContentFolder {
    QString Path;
    QList<TContentEntry> Entries; // in number order, only numbers with a text
    QList<TListedWord> WordList;
    QList<TStressNote> StressList;
    QList<TFault> Faults;
};

TContentFolder ReadContentFolder(const QString& path);

// The faults that keep the two texts from being used at all (the sides,
// their numbering, the folder); faults of the mistakes files and the lists
// are left out.
QList<TFault> TextFaults(const TContentFolder& folder);

// "07.error.txt", "07.mistakes.txt".
QString SideFileName(int dictation, ESide side);
// "wordlist.txt", "stress.txt".
QString ListFileName(EList list);

// One dictation split as the content rules and the key see it. The note is
// the last non-empty line of the correct side when it opens with a
// parenthesis; CorrectText is everything before it, ErrorText the error side
// without a trailing note. Both keep their empty lines, so line numbers stay
// the files'.
struct TEntryParts {
    QStringList CorrectText;
    QStringList ErrorText;
    int NoteLine = 0; // 0: no note
    QString Note;
};

TEntryParts SplitEntry(const TContentEntry& entry);
