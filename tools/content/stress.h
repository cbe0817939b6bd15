// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

// Which vowel of a Russian word carries the stress, as espeak-ng's Russian
// dictionary says it. It knows single words out of context only; where the
// sentence decides (из окна, окна домов), data/stress.txt gives the stress
// by hand and the content checks ask that list first.
//
// One instance per process: espeak-ng keeps its state in globals.
class TStress {
public:
    TStress();
    ~TStress();
    TStress(const TStress&) = delete;
    TStress& operator=(const TStress&) = delete;

    bool IsLoaded() const;
    QString Problem() const;

    // The stressed vowel of `word` (letters only) counted among its vowel
    // letters from 0; -1 when the word has no vowel or the dictionary's
    // reading cannot be laid onto its letters. ё is always stressed; a word
    // of one vowel is stressed on it.
    int StressedVowel(const QString& word) const;

    // espeak-ng's IPA reading of the word, for messages.
    QString Reading(const QString& word) const;

private:
    QString LoadProblem;
    mutable QHash<QString, int> Cache;
};

// The word with U+0301 after its stressed vowel ("ре́ки"), for the key.
QString WithStressMark(const QString& word, int vowel);
