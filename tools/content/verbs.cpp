// SPDX-License-Identifier: MIT
#include "verbs.h"

#include "word_lists.h"

#include <QStringList>

namespace {

// Finds the conjugation of a verb from its spelling alone. ConjugationOf reads the infinitive and
// ConjugationOfEnding the vowel of a personal ending, so the two answers can be compared. Both
// ignore the case of what they classify, and ConjugationOf drops -ся or -сь before it looks at the
// ending.
QString WithoutReflexive(const QString& word)
{
    if (word.endsWith(QStringLiteral("ся")) || word.endsWith(QStringLiteral("сь")))
        return word.chopped(2);
    return word;
}

} // namespace

bool IsInfinitive(const QString& word)
{
    const QString verb = WithoutReflexive(word.toLower());
    // The length test keeps a bare ending such as "ть" from counting as a verb.
    return verb.size() > 2
        && (verb.endsWith(QStringLiteral("ть")) || verb.endsWith(QStringLiteral("ти"))
            || verb.endsWith(QStringLiteral("чь")));
}

EConjugation ConjugationOf(const QString& infinitive)
{
    if (!IsInfinitive(infinitive))
        return EConjugation::Unknown;
    const QString verb = WithoutReflexive(infinitive.toLower());
    static const QStringList exceptions = {
        QStringLiteral("гнать"),    QStringLiteral("держать"), QStringLiteral("дышать"),  QStringLiteral("слышать"),
        QStringLiteral("смотреть"), QStringLiteral("видеть"),  QStringLiteral("обидеть"), QStringLiteral("ненавидеть"),
        QStringLiteral("зависеть"), QStringLiteral("терпеть"), QStringLiteral("вертеть"),
    };
    for (const QString& exception : exceptions) {
        // Matching the end covers prefixed verbs, such as посмотреть. This has to come before the
        // -ить test, which would put all these verbs in the first conjugation.
        if (verb.endsWith(exception))
            return EConjugation::Second;
    }
    if (!verb.endsWith(QStringLiteral("ить")))
        return EConjugation::First;
    static const QStringList firstAnyway = {QStringLiteral("брить"), QStringLiteral("стелить")};
    for (const QString& first : firstAnyway) {
        if (verb.endsWith(first))
            return EConjugation::First;
    }
    // бить, пить, шить… keep the first conjugation under any prefix (выпьет),
    // but топить, купить are verbs of their own.
    static const QStringList shortVerbs = {
        QStringLiteral("бить"), QStringLiteral("вить"), QStringLiteral("лить"),  QStringLiteral("пить"),
        QStringLiteral("шить"), QStringLiteral("жить"), QStringLiteral("гнить"),
    };
    for (const QString& shortVerb : shortVerbs) {
        if (!verb.endsWith(shortVerb))
            continue;
        const QString prefix = verb.chopped(shortVerb.size());
        // выпить leaves "вы", a known prefix, so it is first conjugation. купить leaves "ку",
        // which is none, so the loop goes on and the verb ends up in the second.
        if (prefix.isEmpty() || IsPrefix(prefix) || IsPrefix(prefix.chopped(prefix.endsWith(u'ь') ? 1 : 0)))
            return EConjugation::First;
    }
    return EConjugation::Second;
}

EConjugation ConjugationOfEnding(QChar vowel, const QString& after)
{
    const QChar v = vowel.toLower();
    if (v == u'и' || v == u'а' || v == u'я')
        return EConjugation::Second;
    if (v == u'е' || v == u'ё')
        return EConjugation::First;
    // `after` is compared as it stands, so it must be lower case. When it is empty, as after the ю
    // of "пою", the test fails and the result is Unknown.
    if ((v == u'у' || v == u'ю') && after.startsWith(u'т'))
        return EConjugation::First;
    return EConjugation::Unknown;
}

QString ConjugationName(EConjugation conjugation)
{
    switch (conjugation) {
    // With no default label, a compiler can warn when a new conjugation is not handled; Unknown
    // falls through to "?".
    case EConjugation::First:
        return QStringLiteral("I");
    case EConjugation::Second:
        return QStringLiteral("II");
    case EConjugation::Unknown:
        break;
    }
    return QStringLiteral("?");
}
