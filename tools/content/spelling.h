// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

struct Hunhandle;

// The Russian spelling dictionary (hunspell ru_RU): which words it accepts
// and the dictionary forms (stems) it gives them. Loading can fail, which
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
