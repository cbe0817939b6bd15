// SPDX-License-Identifier: MIT
#pragma once

// The figures of the writing standard (docs/writing.md), in one place. The
// rules that hold them live in rules/.

inline constexpr int CatalogueSize = 41;
inline constexpr int MinWords = 78;
inline constexpr int MaxWords = 86;
inline constexpr int MinTextLines = 8;
inline constexpr int MaxTextLines = 10;
inline constexpr int MinLineLength = 32;
inline constexpr int MaxLineLength = 62;
inline constexpr int MinLastLineLength = 6;
inline constexpr int MinEdits = 15;
inline constexpr int MinDifferingWords = 17;
inline constexpr int MinKinds = 4;
inline constexpr int MinUnstressedPercent = 45;
// A core topic of the rule list stands in at least this many passages, a
// misspelt word and a name in at most MaxPassagesPerWord.
inline constexpr int MinPassagesPerCoreRule = 3;
inline constexpr int MaxPassagesPerWord = 2;

// The balance of the catalogue's topics, in per cent of all planted
// mistakes, and the passages each topic is spread over.
inline constexpr int MaxPrefixPercent = 10;
inline constexpr int MaxPrefixPerPassage = 3;
inline constexpr int MinCaseEndingPercent = 12;
inline constexpr int MinCaseEndingPassages = 15;
inline constexpr int MinPersonalEndingPercent = 6;
inline constexpr int MinPersonalEndingPassages = 12;
// Of the personal endings, at least this share (1/3) second conjugation.
inline constexpr int MinSecondConjugationNumerator = 1;
inline constexpr int MinSecondConjugationDenominator = 3;
// Sameness by root: a lemma misspelt in at most this many passages, a check
// word used in at most MaxPassagesPerCheckWord.
inline constexpr int MaxPassagesPerLemma = 2;
inline constexpr int MaxPassagesPerCheckWord = 3;
