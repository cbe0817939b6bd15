#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which file of a dictation a fault or a line belongs to.
enum class ESide { None, Correct, Error, WordList };

// One broken rule: where it is (dictation, side, line; 0 where the rule
// concerns a whole file or the whole catalogue) and what was found.
struct TFault {
    int Dictation = 0;
    ESide Side = ESide::None;
    int Line = 0;
    QString Rule;
    QString Detail;

    // "dictation 07, error text, line 3 [rule]: detail"
    QString ToString() const;
};

// One side of a dictation as stored: the file's lines, without line breaks.
struct TSideFile {
    QString FileName;
    QStringList Lines;
};

struct TContentEntry {
    int Number = 0;
    std::optional<TSideFile> Correct;
    std::optional<TSideFile> Error;
};

// One usable line of data/wordlist.txt: a word the spelling dictionary does
// not know and the reason it is right.
struct TListedWord {
    int Line = 0;
    QString Word;
    QString Reason;
};

// A data folder as read from disk. Reading never stops at a fault: what could
// not be read is reported in Faults and left out, so the checks can still
// report everything else in one run.
struct TContentFolder {
    QString Path;
    QList<TContentEntry> Entries; // in number order
    QList<TListedWord> WordList;
    QList<TFault> Faults;
};

TContentFolder ReadContentFolder(const QString& path);

// "07.error.txt" and the like; "wordlist.txt" for the word list.
QString SideFileName(int dictation, ESide side);
