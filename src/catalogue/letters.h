// SPDX-License-Identifier: MIT
#pragma once

// The letter classes of Russian, in either case: the one copy the reader,
// the content rules and the stress reading all go by.

#include <QChar>
#include <QStringView>

inline bool IsVowelLetter(QChar c) { return QStringView(u"аеёиоуыэюя").contains(c.toLower()); }

inline bool IsConsonantLetter(QChar c) { return QStringView(u"бвгджзйклмнпрстфхцчшщ").contains(c.toLower()); }

inline bool IsSibilantLetter(QChar c) { return QStringView(u"жшчщ").contains(c.toLower()); }
