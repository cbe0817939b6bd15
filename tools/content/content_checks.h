#pragma once

#include "comparison.h"
#include "data_folder.h"
#include "stress.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Hunhandle;

inline constexpr int kCatalogueSize = 41;
inline constexpr int kMinWords = 78;
inline constexpr int kMaxWords = 86;
inline constexpr int kMinTextLines = 8;
inline constexpr int kMaxTextLines = 10;
inline constexpr int kMinLineLength = 32;
inline constexpr int kMaxLineLength = 62;
inline constexpr int kMinLastLineLength = 6;
inline constexpr int kMinEdits = 15;
inline constexpr int kMinDifferingWords = 17;
inline constexpr int kMinKinds = 4;
inline constexpr int kMinUnstressedPercent = 45;
// A core topic of the rule list stands in at least this many passages, a
// misspelt word and a name in at most kMaxPassagesPerWord.
inline constexpr int kMinPassagesPerCoreRule = 3;
inline constexpr int kMaxPassagesPerWord = 2;

// The Russian spelling dictionary (hunspell ru_RU). Loading can fail, which
// Problem() explains; an unloaded dictionary accepts nothing.
class TSpelling {
public:
    explicit TSpelling(const QString& affPath = QStringLiteral("/usr/share/hunspell/ru_RU.aff"),
                       const QString& dicPath = QStringLiteral("/usr/share/hunspell/ru_RU.dic"));
    ~TSpelling();
    TSpelling(const TSpelling&) = delete;
    TSpelling& operator=(const TSpelling&) = delete;

    bool IsLoaded() const;
    QString Problem() const;
    bool Accepts(const QString& word) const;
    // The dictionary forms hunspell gives for the word («Кати»: «катить»,
    // «Катя»); none for a word it does not know.
    QStringList Stems(const QString& word) const;

private:
    Hunhandle* Handle = nullptr;
    QString LoadProblem;
};

// The faults of one dictation, both sides present: the texts, the planted
// mistakes against their lines in NN.mistakes.txt, stress.
QList<TFault> CheckEntry(const TContentEntry& entry, const TContentFolder& folder, const TSpelling& spelling,
                         const TStress& stress);

// The rules that span the catalogue: the number of entries, every kind of
// mistake somewhere, the share of unstressed vowels, every core topic in
// several passages, no misspelt word and no name in more than two passages,
// quotation marks and a dash somewhere, no sentence in two passages, no
// unused line in the word list or the stress list.
QList<TFault> CheckCatalogue(const TContentFolder& folder, const TSpelling& spelling);

// Everything: reading faults, every entry, the catalogue.
QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress);
