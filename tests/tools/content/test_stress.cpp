// SPDX-License-Identifier: MIT
// The stressed vowel of a word as espeak-ng's Russian dictionary gives it.

#include "stress.h"

#include <QTest>

#include <memory>

class TestStress : public QObject {
    Q_OBJECT

    std::unique_ptr<TStress> Stress;

private slots:
    void initTestCase()
    {
        Stress = std::make_unique<TStress>();
        QVERIFY2(Stress->IsLoaded(), qPrintable(Stress->Problem()));
    }

    // The stressed vowel as espeak-ng's reading lays onto the letters,
    // counted among the word's vowels from 0.
    void stress_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("vowel");
        auto row = [](const char* name, const char16_t* word, int vowel) {
            QTest::newRow(name) << QString::fromUtf16(word) << vowel;
        };
        row("last vowel", u"молоко", 2);
        row("middle vowel", u"собака", 1);
        row("first vowel", u"пятнышко", 0);
        row("ё", u"берёзка", 1);
        row("ё opening the word", u"ёжик", 0);
        row("one vowel", u"стол", 0);
        row("capital letter", u"Дорогу", 1);
        row("soft sign is no vowel", u"зорьку", 0);
        row("clitic with only a secondary mark", u"буду", 0);
        row("no vowel", u"в", -1);
    }

    void stress()
    {
        QFETCH(QString, word);
        QFETCH(int, vowel);
        QCOMPARE(Stress->StressedVowel(word), vowel);
    }
};

QTEST_GUILESS_MAIN(TestStress)
#include "test_stress.moc"
