// SPDX-License-Identifier: MIT
#pragma once

// The texts of a dictation as the content rules read them: folded into one
// line, cut into words, tokens and sentences. Pure string work, no
// dictionaries; what a word is as Russian (a preposition, a prefix) is
// word_lists.h's, what an edit is comparison.h's.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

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

// The punctuation a text line may hold.
bool IsMark(QChar c);

// The number of words of `correct` not matched by an identical word of
// `error` in a longest common subsequence of the two.
int DifferingWords(const QStringList& correct, const QStringList& error);

// The sentences of a folded text, each with the index of its first character.
struct TSentence {
    QString Text;
    qsizetype Start = 0;
};
QList<TSentence> Sentences(const QString& folded);

// True when the character at i opens a sentence: nothing but spaces, quotes
// and dashes stand between it and the start of the text or a sentence's end
// mark.
bool OpensSentence(const QString& folded, qsizetype i);

// Token index of every character of a folded text, -1 for spaces; and the
// tokens themselves.
struct TTokens {
    QVector<int> Of;
    QStringList Text;
};
TTokens Tokenise(const QString& folded);

// The words of a folded text, lower case without their marks, each with the
// index of its token; tokens without a letter (a dash) are left out.
struct TBareToken {
    QString Word;
    qsizetype Start = 0;
};
QList<TBareToken> BareTokens(const QString& folded);

// Tokens of a folded text that hold a letter, with the stored line each
// begins on.
struct TLocatedWord {
    QString Token;
    int Line = 0;
};
QList<TLocatedWord> LocatedWords(const TFoldedText& folded);

// How many vowel letters stand before `index` in the word.
int VowelOrdinal(const QString& word, qsizetype index);
// The word's n-th vowel letter from 0; null when it has fewer.
QChar NthVowel(const QString& word, int n);

// The numbers (from 1) of the lines that hold more than spaces.
QList<int> TextLineNumbers(const QStringList& lines);
