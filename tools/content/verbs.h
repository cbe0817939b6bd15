// SPDX-License-Identifier: MIT
#pragma once

// The conjugation of a Russian verb by its infinitive, as primary school
// teaches it for a verb whose personal ending is unstressed: the verbs in
// -ить (but брить, стелить, and бить, вить, лить, пить, шить, жить, гнить
// with or without a prefix) and the eleven exceptions (гнать, держать,
// дышать, слышать, смотреть, видеть, обидеть, ненавидеть, зависеть, терпеть,
// вертеть) are of the second conjugation, all others of the first.

#include <QChar>
#include <QString>

enum class EConjugation { Unknown, First, Second };

// A word that reads as an infinitive: -ть, -ти, -чь, and these with -ся, -сь.
bool IsInfinitive(const QString& word);

// Unknown when the word is no infinitive.
EConjugation ConjugationOf(const QString& infinitive);

// The conjugation a personal ending's vowel belongs to: и, а, я (-ишь, -ит,
// -им, -ите, -ат, -ят) the second, е, ё and у, ю before т (-ешь, -ет, -ем,
// -ете, -ут, -ют) the first; Unknown for a vowel both share (-у, -ю of the
// first person). `after` is what follows the vowel in the word.
EConjugation ConjugationOfEnding(QChar vowel, const QString& after);

// "I" or "II".
QString ConjugationName(EConjugation conjugation);
