// SPDX-License-Identifier: MIT
// The texts as the rules read them: folded, counted in words, compared word
// by word.

#include "text.h"

#include <QTest>

// Checks the text helpers that the other content code builds on: Fold joins stored lines into one
// text and remembers where each character came from, Words splits a text into words with their
// marks, and DifferingWords counts the words of the correct text that the other one changes. The
// counting rows pass through Fold first, then Words.
class TestText : public QObject {
    Q_OBJECT

private slots:
    void counting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");

        QTest::newRow("punctuation stays with its word") << QStringLiteral("Снег, лёд и вода!") << 4;
        QTest::newRow("a lone dash is no word") << QStringLiteral("Зима - это снег.") << 3;
        QTest::newRow("quotes stay with their word") << QStringLiteral("Книга «Лес» и \"Поле\".") << 4;
        QTest::newRow("runs of spaces") << QStringLiteral("  Два   слова  ") << 2;
    }

    void counting()
    {
        QFETCH(QString, text);
        QFETCH(int, words);
        QCOMPARE(Words(Fold({text}).Text).size(), words);
    }

    void differingWords()
    {
        const QStringList correct = Words(QStringLiteral("Снег лежит на горке, и мы рады."));
        QCOMPARE(DifferingWords(correct, correct), 0);
        // лежит, на and «горке,»: a word differs by its mark too
        QCOMPARE(DifferingWords(correct, Words(QStringLiteral("Снег лижит нагорке и мы рады."))), 3);
    }

    void folding()
    {
        const TFoldedText folded = Fold({QStringLiteral("Снег  идёт "), QString(), QStringLiteral(" и лёд.")});
        QCOMPARE(folded.Text, QStringLiteral("Снег идёт и лёд."));
        // The one break is the space at index 9, after «Снег идёт»; the empty second line adds
        // none. Index 10 is «и», from the third line, where a leading space takes column 1, so
        // lines and columns count from 1.
        QCOMPARE(folded.Breaks, QList<qsizetype>{9});
        QCOMPARE(folded.Line[10], 3);
        QCOMPARE(folded.Column[10], 2);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
