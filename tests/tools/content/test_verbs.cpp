// SPDX-License-Identifier: MIT
// The conjugation of a verb by its infinitive, and of a personal ending by
// its vowel.

#include "verbs.h"

#include <QTest>

// Checks how a verb's conjugation is found, from its infinitive in one table and from the vowel of
// a personal ending and the letters after it in the other. Both tables carry the expected
// EConjugation as a column, which is why the type is declared to Qt's meta-type system here.
// Unknown stands for input that does not settle the conjugation.
Q_DECLARE_METATYPE(EConjugation)

class TestVerbs : public QObject {
    Q_OBJECT

private slots:
    void infinitive_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<EConjugation>("conjugation");
        auto row = [](const char* name, const char16_t* word, EConjugation conjugation) {
            QTest::newRow(name) << QString::fromUtf16(word) << conjugation;
        };
        const auto first = EConjugation::First;
        const auto second = EConjugation::Second;
        row("-ить", u"ходить", second);
        row("-ить with -ся", u"встретиться", second);
        row("-ать", u"играть", first);
        row("-ять", u"гонять", first);
        row("-еть", u"синеть", first);
        // From here to «держаться» the verbs end in -еть, -ать or -аться, which would give the
        // first conjugation as in «синеть» and «играть», yet the second is expected, with a prefix
        // or -ся too.
        row("exception смотреть", u"смотреть", second);
        row("exception with a prefix", u"увидеть", second);
        row("exception обидеть", u"обидеть", second);
        row("exception гнать", u"догнать", second);
        row("exception слышать", u"услышать", second);
        row("exception держаться", u"держаться", second);
        row("брить", u"брить", first);
        row("стелить", u"постелить", first);
        // «выпить» and «топить» both end in -пить but differ in conjugation, so matching the last
        // letters alone is not enough to find a prefixed «пить».
        row("пить with a prefix", u"выпить", first);
        row("жить with a prefix", u"прожить", first);
        row("-пить of another verb", u"топить", second);
        row("-ти", u"нести", first);
        row("-чь", u"беречь", first);
        row("capital letter", u"Ходить", second);
        row("no infinitive", u"ходит", EConjugation::Unknown);
        row("a question", u"что делает", EConjugation::Unknown);
    }

    void infinitive()
    {
        QFETCH(QString, word);
        QFETCH(EConjugation, conjugation);
        QCOMPARE(ConjugationOf(word), conjugation);
        // Ties the two functions together: a word counts as an infinitive exactly when its
        // conjugation is known, so «ходит» and «что делает» must give false.
        QCOMPARE(IsInfinitive(word), conjugation != EConjugation::Unknown);
    }

    void ending_data()
    {
        QTest::addColumn<QString>("vowel");
        QTest::addColumn<QString>("after");
        QTest::addColumn<EConjugation>("conjugation");
        QTest::newRow("-ит") << QStringLiteral("и") << QStringLiteral("т") << EConjugation::Second;
        QTest::newRow("-ат") << QStringLiteral("а") << QStringLiteral("т") << EConjugation::Second;
        QTest::newRow("-ят") << QStringLiteral("я") << QStringLiteral("т") << EConjugation::Second;
        QTest::newRow("-ет") << QStringLiteral("е") << QStringLiteral("т") << EConjugation::First;
        QTest::newRow("-ёшь") << QStringLiteral("ё") << QStringLiteral("шь") << EConjugation::First;
        QTest::newRow("-ют") << QStringLiteral("ю") << QStringLiteral("т") << EConjugation::First;
        QTest::newRow("-ут") << QStringLiteral("у") << QStringLiteral("тся") << EConjugation::First;
        // With nothing after it, ю is left undecided, while ю before т two rows above means the
        // first conjugation.
        QTest::newRow("-ю of either") << QStringLiteral("ю") << QString() << EConjugation::Unknown;
    }

    void ending()
    {
        QFETCH(QString, vowel);
        QFETCH(QString, after);
        QFETCH(EConjugation, conjugation);
        // front() needs a non-empty string; each row gives one letter.
        QCOMPARE(ConjugationOfEnding(vowel.front(), after), conjugation);
    }
};

QTEST_GUILESS_MAIN(TestVerbs)
#include "test_verbs.moc"
