// SPDX-License-Identifier: MIT
#include "word_lists.h"

#include <QStringList>

// Answers whether a string belongs to one of a few fixed lists of Russian words or prefixes. Each
// list is built on the first call and then reused. The whole string is compared, case included, so
// callers pass lower-case words without marks. IsClitic has no list of its own but combines the
// preposition and conjunction tests.
bool IsPreposition(const QString& word)
{
    static const QStringList list = {
        QStringLiteral("в"),     QStringLiteral("во"),    QStringLiteral("без"),   QStringLiteral("для"),
        QStringLiteral("до"),    QStringLiteral("за"),    QStringLiteral("из"),    QStringLiteral("изо"),
        QStringLiteral("к"),     QStringLiteral("ко"),    QStringLiteral("на"),    QStringLiteral("над"),
        QStringLiteral("о"),     QStringLiteral("об"),    QStringLiteral("обо"),   QStringLiteral("от"),
        QStringLiteral("по"),    QStringLiteral("под"),   QStringLiteral("при"),   QStringLiteral("про"),
        QStringLiteral("с"),     QStringLiteral("со"),    QStringLiteral("у"),     QStringLiteral("перед"),
        QStringLiteral("через"), QStringLiteral("около"), QStringLiteral("возле"), QStringLiteral("среди"),
        QStringLiteral("после"), QStringLiteral("вдоль"), QStringLiteral("мимо"),  QStringLiteral("между"),
    };
    return list.contains(word);
}

// Holds ни but not не, which IsClitic adds itself.
bool IsConjunctionOrParticle(const QString& word)
{
    static const QStringList list = {
        QStringLiteral("и"),   QStringLiteral("а"),    QStringLiteral("но"),    QStringLiteral("да"),
        QStringLiteral("или"), QStringLiteral("что"),  QStringLiteral("чтобы"), QStringLiteral("как"),
        QStringLiteral("ли"),  QStringLiteral("же"),   QStringLiteral("бы"),    QStringLiteral("уж"),
        QStringLiteral("ни"),  QStringLiteral("ведь"),
    };
    return list.contains(word);
}

// Spelling variants such as из and ис, or раз and рас, are separate entries. ConjugationOf relies
// on this list as well: adding an entry can move verbs ending in -пить or -бить to the first
// conjugation. An empty string is not a prefix, so that caller tests for it first.
bool IsPrefix(const QString& part)
{
    static const QStringList list = {
        QStringLiteral("в"),   QStringLiteral("во"),   QStringLiteral("вз"),   QStringLiteral("вс"),
        QStringLiteral("воз"), QStringLiteral("вос"),  QStringLiteral("вы"),   QStringLiteral("до"),
        QStringLiteral("за"),  QStringLiteral("из"),   QStringLiteral("ис"),   QStringLiteral("на"),
        QStringLiteral("над"), QStringLiteral("о"),    QStringLiteral("об"),   QStringLiteral("обо"),
        QStringLiteral("от"),  QStringLiteral("ото"),  QStringLiteral("пере"), QStringLiteral("по"),
        QStringLiteral("под"), QStringLiteral("подо"), QStringLiteral("пред"), QStringLiteral("при"),
        QStringLiteral("про"), QStringLiteral("раз"),  QStringLiteral("рас"),  QStringLiteral("с"),
        QStringLiteral("со"),  QStringLiteral("у"),    QStringLiteral("без"),  QStringLiteral("бес"),
    };
    return list.contains(part);
}

// Prefixes are not consulted: "вы" passes IsPrefix but is no clitic.
bool IsClitic(const QString& word)
{
    return IsPreposition(word) || IsConjunctionOrParticle(word) || word == QStringLiteral("не")
        || word == QStringLiteral("ни");
}
