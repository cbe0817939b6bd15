// SPDX-License-Identifier: MIT
// The compiled-in catalogue reproduces the files it was made from, line for
// line and character for character, and pairs the sides by number.

#include "catalogue.h"

#include "test_compat.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <stdexcept>

namespace {

// Reads the text files back from the data folder and holds the built-in catalogue to them. Files
// are cut at line feeds and decoded as UTF-8 without trimming, so blank lines and spaces at the
// edges must match too. A final line feed ends the last line instead of opening another: "a\n\n"
// gives "a" and "", while "a" alone still gives one line. A file that cannot be read ends the
// whole run through qFatal.
QStringList FileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    QList<QByteArray> raw = bytes.split('\n');
    if (bytes.endsWith('\n'))
        raw.removeLast();
    QStringList lines;
    for (const QByteArray& line : raw)
        lines.append(QString::fromUtf8(line));
    return lines;
}

// Pads the number to two digits: 7 and "error" give "07.error.txt".
QString SidePath(int n, const char* side)
{
    return QStringLiteral(ORFELKA_DATA_DIR "/%1.%2.txt").arg(n, 2, 10, QLatin1Char('0')).arg(QLatin1String(side));
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void entryCountMatchesTheFiles()
    {
        const QStringList errorFiles =
            QDir(QStringLiteral(ORFELKA_DATA_DIR)).entryList({QStringLiteral("*.error.txt")}, QDir::Files);
        // Without this, an empty folder and an empty catalogue would agree on 0 and pass.
        QVERIFY(!errorFiles.isEmpty());
        QCOMPARE(TDictationCatalogue::BuiltIn().EntryCount(), errorFiles.size());
    }

    void everyEntryReproducesItsFiles()
    {
        const TDictationCatalogue& catalogue = TDictationCatalogue::BuiltIn();
        for (int n = 1; n <= catalogue.EntryCount(); ++n) {
            const TDictation& entry = catalogue.Entry(n);
            QCOMPARE(entry.Number, n);
            QCOMPARE(entry.ErrorText, FileLines(SidePath(n, "error")));
            QCOMPARE(entry.CorrectText, FileLines(SidePath(n, "correct")));
        }
    }

    void numbersOutsideTheCatalogueThrow()
    {
        const TDictationCatalogue& catalogue = TDictationCatalogue::BuiltIn();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, catalogue.Entry(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, catalogue.Entry(catalogue.EntryCount() + 1));
    }

    void entriesMustBeNumberedInOrder()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 TDictationCatalogue({TDictation{1, {}, {}}, TDictation{3, {}, {}}}));
        // The same empty texts are accepted with numbers 1 and 2, so the exception above comes
        // from the gap between 1 and 3.
        QCOMPARE(TDictationCatalogue({TDictation{1, {}, {}}, TDictation{2, {}, {}}}).EntryCount(), 2);
    }

#ifdef ORFELKA_EXACT_FIXTURE
    // What the fixture holds on purpose survives the build.
    void edgesOfLinesSurvive()
    {
        const TDictation& first = TDictationCatalogue::BuiltIn().Entry(1);
        QCOMPARE(first.ErrorText.first(), QStringLiteral("  Первая строка с пробелами по краям  "));
        QCOMPARE(first.ErrorText.at(1), QStringLiteral("Двойной  пробел и ёж."));
        QCOMPARE(first.ErrorText.at(2), QString());
        // Latin e (U+0065) looks like Cyrillic е (U+0435) but is another character, and must come
        // through unchanged.
        QVERIFY(first.ErrorText.at(3).contains(QLatin1Char('e')));

        QCOMPARE(first.CorrectText.first(), QString());
        QCOMPARE(first.CorrectText.mid(first.CorrectText.size() - 3),
                 QStringList({QStringLiteral("(80 слов)"), QString(), QString()}));

        // A last line without a line feed is still a line.
        QCOMPARE(TDictationCatalogue::BuiltIn().Entry(2).ErrorText,
                 QStringList{QStringLiteral("Одна строка без перевода в конце")});
    }
#endif
};

// Needs only a QCoreApplication, so this test runs without a display.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
