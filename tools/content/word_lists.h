// SPDX-License-Identifier: MIT
#pragma once

// The short closed lists of Russian words the rules go by: the
// prepositions, conjunctions and particles a pupil may join to a
// neighbour, the prefixes a pupil may set apart. The letter classes are the
// reader's (letters.h).

#include <QString>

bool IsPreposition(const QString& word);
bool IsConjunctionOrParticle(const QString& word);
bool IsPrefix(const QString& part);
// A word read without stress of its own: a preposition, a conjunction, a
// particle, не, ни.
bool IsClitic(const QString& word);
