// SPDX-License-Identifier: MIT
// The one reader of data/: what it makes of well-formed files, and the fault
// it reports, with file and line, for each kind of broken input. The
// generator stops on any of these with the same message (its one test in
// CMakeLists.txt).

#include "data_folder.h"

#include "test_compat.h"

#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Fixture(const QString& name) { return QStringLiteral(ORFELKA_CATALOGUE_FIXTURES "/") + name; }

QStringList Messages(const QList<TFault>& faults)
{
    QStringList messages;
    for (const TFault& fault : faults)
        messages.append(fault.ToString());
    return messages;
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    // Each broken folder gives the fault that names its file and line, and
    // it is one that keeps the texts from being compiled in.
    void badInput_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing side")
            << u"missing-side"_s
            << u"dictation 02, correct text (02.correct.txt) [file]: missing (its error text exists)"_s;
        QTest::newRow("empty side") << u"empty-side"_s
                                    << u"dictation 01, correct text (01.correct.txt) [file]: the file is empty"_s;
        QTest::newRow("blank side") << u"blank-side"_s
                                    << u"dictation 01, correct text (01.correct.txt) [file]: the side holds no text"_s;
        QTest::newRow("bad UTF-8") << u"bad-utf8"_s
                                   << u"dictation 01, correct text (01.correct.txt), line 2 [file]: not valid UTF-8"_s;
        QTest::newRow("tab") << u"tab"_s
                             << u"dictation 01, error text (01.error.txt), line 1 [file]: a tab at column 6"_s;
        QTest::newRow("CR")
            << u"cr"_s
            << u"dictation 01, error text (01.error.txt), line 1 [file]: a carriage return (CR) at column 7; "_s
               u"save with LF line ends"_s;
        QTest::newRow("BOM")
            << u"bom"_s
            << u"dictation 01, correct text (01.correct.txt), line 1 [file]: starts with a byte-order "_s
               u"mark; save the file as UTF-8 without one"_s;
        QTest::newRow("gap") << u"gap"_s
                             << u"catalogue [numbering]: dictation 02 is missing: the numbering jumps to 03"_s;
        QTest::newRow("bad name")
            << u"bad-name"_s
            << u"catalogue [file name]: 1.wrong.txt is not a dictation file name (NN.correct.txt, "_s
               u"NN.error.txt or NN.mistakes.txt)"_s;
        QTest::newRow("no folder") << u"no-such-folder"_s
                                   << u"catalogue [folder]: "_s + Fixture(u"no-such-folder"_s) + u": no such folder"_s;
    }

    void badInput()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        const TContentFolder folder = ReadContentFolder(Fixture(fixture));
        const QStringList faults = Messages(TextFaults(folder));
        QVERIFY2(faults.contains(message), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A BOM is reported and dropped, so the line behind it still reads.
    void byteOrderMarkIsDropped()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(u"bom"_s));
        QCOMPARE(folder.Entries.size(), 1);
        QCOMPARE(folder.Entries[0].Correct->Lines, QStringList{u"Текст."_s});
    }

    // Lines come exactly as stored: spaces at their edges, empty lines, a
    // last line with or without its line break. The note is split off the
    // correct side past trailing empty lines; line numbers stay the files'.
    void linesAndNote()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(u"exact"_s));
        QVERIFY2(folder.Faults.isEmpty(), qPrintable(Messages(folder.Faults).join(QLatin1Char('\n'))));
        QCOMPARE(folder.Entries.size(), 1);
        const TContentEntry& entry = folder.Entries[0];
        QCOMPARE(entry.Number, 1);
        QCOMPARE(entry.Error->Lines,
                 (QStringList{u"  Строка с пробелами  "_s, QString(), u"Последняя без перевода строки"_s}));
        QCOMPARE(entry.Correct->Lines, (QStringList{u"Строка."_s, QString(), u"(1 слово)"_s, QString()}));
        QVERIFY(!entry.Mistakes);
        const TEntryParts parts = SplitEntry(entry);
        QCOMPARE(parts.NoteLine, 3);
        QCOMPARE(parts.Note, u"(1 слово)"_s);
        QCOMPARE(parts.CorrectText, (QStringList{u"Строка."_s, QString()}));
        QCOMPARE(parts.ErrorText, entry.Error->Lines);
    }

    // The mistakes file: usable lines with trimmed fields and their line
    // numbers; a fault for each line of another shape. A mistakes file
    // without texts is reported; neither stops the texts from compiling.
    void mistakesFile()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(u"support"_s));
        QCOMPARE(folder.Entries.size(), 1);
        const TContentEntry& entry = folder.Entries[0];
        QVERIFY(entry.Mistakes);
        QCOMPARE(entry.Mistakes->FileName, u"01.mistakes.txt"_s);
        const QList<TMistakeNote>& notes = entry.Mistakes->Notes;
        QCOMPARE(notes.size(), 3);
        QCOMPARE(notes[0].Line, 1);
        QCOMPARE(notes[0].Written, u"ашибкой"_s);
        QCOMPARE(notes[0].Right, u"ошибкой"_s);
        QCOMPARE(notes[0].Rule, u"безударная гласная в корне, проверяемая ударением"_s);
        QCOMPARE(notes[0].CheckWord, u"ошибка"_s);
        QCOMPARE(notes[1].Line, 6);
        QCOMPARE(notes[1].Right, u"вторая"_s);
        QCOMPARE(notes[1].CheckWord, QString());
        QCOMPARE(notes[0].CheckWords.size(), 1);
        QCOMPARE(notes[0].CheckWords[0].Word, u"ошибка"_s);
        QCOMPARE(notes[0].CheckWords[0].Vowel, -1);
        QVERIFY(notes[1].CheckWords.isEmpty());
        QCOMPARE(notes[2].Line, 7);
        QVERIFY(notes[2].CheckWords.isEmpty());

        const QStringList faults = Messages(folder.Faults);
        const QString at = u"dictation 01, mistakes (01.mistakes.txt), line %1 [mistakes file]: "_s;
        QVERIFY2(faults.contains(at.arg(2) + u"an empty line; one line per planted mistake, nothing between"_s),
                 qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(faults.contains(at.arg(7)
                                + u"the check word in «ош+бка» the + must stand right before the stressed "_s
                                  u"vowel"_s));
        for (const int line : {3, 4, 5}) {
            const bool found = std::any_of(faults.begin(), faults.end(), [&](const QString& f) {
                return f.startsWith(at.arg(line) + u"«"_s) && f.contains(u"is not of the form"_s);
            });
            QVERIFY2(found, qPrintable(QString::number(line)));
        }
        QVERIFY(faults.contains(u"dictation 02, mistakes (02.mistakes.txt) [file]: names the mistakes of a dictation "_s
                                u"that has no texts"_s));
        QVERIFY2(TextFaults(folder).isEmpty(), qPrintable(Messages(TextFaults(folder)).join(QLatin1Char('\n'))));
    }

    // A check word field as the reader reads it once for the rules, the key
    // and the worksheets: its words without marks, the vowel a + marks, and
    // the accented form they print (no accent on ё, which shows its stress).
    void checkWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("vowels");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("problem");

        QTest::newRow("plain") << u"лес"_s << QStringList{u"лес"_s} << QList<int>{-1} << u"лес"_s << QString();
        QTest::newRow("+ on a vowel") << u"р+еки"_s << QStringList{u"реки"_s} << QList<int>{0} << u"ре\u0301ки"_s
                                      << QString();
        QTest::newRow("+ on the first letter")
            << u"+окна"_s << QStringList{u"окна"_s} << QList<int>{0} << u"о\u0301кна"_s << QString();
        QTest::newRow("+ on ё") << u"зел+ёный"_s << QStringList{u"зелёный"_s} << QList<int>{1} << u"зелёный"_s
                                << QString();
        QTest::newRow("+ on a capital") << u"Р+ЕКИ"_s << QStringList{u"реки"_s} << QList<int>{0} << u"РЕ\u0301КИ"_s
                                        << QString();
        QTest::newRow("two words and a dash") << u"гриб — гр+ибы"_s << QStringList{u"гриб"_s, u"грибы"_s}
                                              << QList<int>{-1, 0} << u"гриб — гри\u0301бы"_s << QString();
        QTest::newRow("a question") << u"что делать?"_s << QStringList{u"что"_s, u"делать"_s} << QList<int>{-1, -1}
                                    << u"что делать?"_s << QString();
        QTest::newRow("+ before a consonant") << u"ош+бка"_s << QStringList{} << QList<int>{} << u"ошбка"_s
                                              << u"in «ош+бка» the + must stand right before the stressed vowel"_s;
        QTest::newRow("two marks") << u"м+ол+око"_s << QStringList{} << QList<int>{} << u"мо\u0301ло\u0301ко"_s
                                   << u"«м+ол+око» marks more than one stressed vowel with +"_s;
    }

    void checkWords()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, words);
        QFETCH(QList<int>, vowels);
        QFETCH(QString, shown);
        QFETCH(QString, problem);
        QString found;
        const QList<TStressedWord> read = StressedWords(field, &found);
        QStringList readWords;
        QList<int> readVowels;
        for (const TStressedWord& word : read) {
            readWords.append(word.Word);
            readVowels.append(word.Vowel);
        }
        QCOMPARE(readWords, words);
        QCOMPARE(readVowels, vowels);
        QCOMPARE(found, problem);
        QCOMPARE(Accented(field), shown);
    }

    // The stress list: the phrase's words without the mark, which word holds
    // it and which of its vowels; comments and empty lines pass; a fault for
    // each line that marks no vowel, two, a place that is no vowel, or holds
    // marks other than letters.
    void stressList()
    {
        const TContentFolder folder = ReadContentFolder(Fixture(u"support"_s));
        QCOMPARE(folder.StressList.size(), 2);
        const TStressNote& first = folder.StressList[0];
        QCOMPARE(first.Line, 2);
        QCOMPARE(first.Words, (QStringList{u"из"_s, u"окна"_s}));
        QCOMPARE(first.Marked, 1);
        QCOMPARE(first.Vowel, 1);
        QCOMPARE(first.Reason, u"родительный падеж"_s);
        const TStressNote& second = folder.StressList[1];
        QCOMPARE(second.Line, 8);
        QCOMPARE(second.Marked, 1);
        QCOMPARE(second.Vowel, 0);

        const QStringList faults = Messages(folder.Faults);
        const QString at = u"stress.txt, line %1 [stress list]: "_s;
        QVERIFY2(faults.contains(at.arg(4) + u"«окна» must mark exactly one stressed vowel with +"_s),
                 qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(faults.contains(at.arg(5) + u"«окн+а+» must mark exactly one stressed vowel with +"_s));
        QVERIFY(faults.contains(at.arg(6) + u"in «окн+» the + must stand right before the stressed vowel"_s));
        QVERIFY(faults.contains(at.arg(7) + u"«в+ода,» is not a bare word: letters only, no punctuation"_s));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
