#pragma once

// The figures of the writing standard (docs/writing.md), in one place. The
// rules that hold them live in rules/.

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

// The balance of the catalogue's topics, in per cent of all planted
// mistakes, and the passages each topic is spread over.
inline constexpr int kMaxPrefixPercent = 10;
inline constexpr int kMaxPrefixPerPassage = 3;
inline constexpr int kMinCaseEndingPercent = 12;
inline constexpr int kMinCaseEndingPassages = 15;
inline constexpr int kMinPersonalEndingPercent = 6;
inline constexpr int kMinPersonalEndingPassages = 12;
// Of the personal endings, at least this share (1/3) second conjugation.
inline constexpr int kMinSecondConjugationNumerator = 1;
inline constexpr int kMinSecondConjugationDenominator = 3;
// Sameness by root: a lemma misspelt in at most this many passages, a check
// word used in at most kMaxPassagesPerCheckWord.
inline constexpr int kMaxPassagesPerLemma = 2;
inline constexpr int kMaxPassagesPerCheckWord = 3;
