// SPDX-License-Identifier: MIT
// The printable sheets as a teacher gets them: the PDF files that
// orfelka-worksheets writes from data/, read back with poppler's tools.

#include "comparison.h"
#include "content_checks.h"
#include "data_folder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the worksheet tool on the source data and reads its PDF files back through pdfinfo,
// pdffonts and pdftotext. initTestCase must succeed first: it fills the shared output folder, the
// content entries and the catalogue's page texts. The page tests then rely on two pages per entry,
// the pupil's at 2 * index and the teacher's right after it. The refusal test stands apart, with
// fixtures and an output folder of its own.
struct TRun {
    // Stays -1 when the program did not run to a normal end, so it matches neither the 0 of
    // success nor the 1 of a refusal.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Runs a program to its end, waiting up to two minutes, and collects its exit code and both output
// streams as UTF-8. Failures to start, timeouts and crashes come back as a message in Err.
TRun Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    TRun run;
    // waitForFinished is also false when the program could not start. A crash does finish, so it
    // needs the second test; its exit code would mean nothing.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.Err = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return run;
    }
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The text of every page, in order, as pdftotext lays it out.
QStringList Pages(const QString& pdf)
{
    // The final "-" sends the text to standard output. -layout keeps the cells of a table row on
    // one line, which the search for key rows in teacherPage depends on.
    const TRun run = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (run.ExitCode != 0)
        return {};
    QStringList pages = run.Out.split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one blank. Only that last piece goes; a blank page in the middle keeps its index.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Trims the text and turns each run of white space, line breaks included, into one space, so that
// layout spacing and wrapping do not affect a comparison.
QString Folded(const QString& text) { return text.simplified(); }

// Pads to two digits for file names and row names: 3 becomes "03", 12 stays "12".
QString Number2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

class TestWorksheets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageIsA4WithEmbeddedFonts();
    void pupilPage_data();
    void pupilPage();
    void pupilTextIsLarge();
    void teacherPage_data();
    void teacherPage();
    void eachDictationFileIsItsPagesOfTheCatalogue();
    void refusesWhatDoesNotFit_data();
    void refusesWhatDoesNotFit();

private:
    // Declared outside the slots section because Qt Test would run a private slot as a test of its
    // own.
    void AddDictationRows();

    // The folder is deleted with the test object, so the PDF files last for all tests.
    QTemporaryDir Out;
    TContentFolder Folder;
    QStringList Catalogue;
};

// Qt Test calls this once before the other tests and skips them if it fails, so they can index
// Folder and Catalogue without checking again.
void TestWorksheets::initTestCase()
{
    QVERIFY(Out.isValid());
    Folder = ReadContentFolder(QStringLiteral(ORFELKA_SOURCE_DATA_DIR));
    QVERIFY(Folder.Faults.isEmpty());
    const TRun run =
        Run(QStringLiteral(ORFELKA_WORKSHEETS_TOOL), {QStringLiteral(ORFELKA_SOURCE_DATA_DIR), Out.path()});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    Catalogue = Pages(Out.filePath(QStringLiteral("diktanty.pdf")));
    // This keeps 2 * index and 2 * index + 1 in range for each entry. It also catches a failed
    // pdftotext, for which Pages returns an empty list, as long as there are entries.
    QCOMPARE(Catalogue.size(), 2 * Folder.Entries.size());
}

void TestWorksheets::everyPageIsA4WithEmbeddedFonts()
{
    QStringList files{QStringLiteral("diktanty.pdf")};
    for (const TContentEntry& entry : std::as_const(Folder.Entries))
        files << QStringLiteral("diktant-%1.pdf").arg(Number2(entry.Number));
    for (const QString& file : files) {
        const QString path = Out.filePath(file);
        // Given a page range, pdfinfo prints a size line per page; the high last page covers the
        // whole document.
        const TRun info =
            Run(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), path});
        QVERIFY2(info.ExitCode == 0, qPrintable(info.Err));
        const QStringList sizes =
            info.Out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Page +\\d+ size:")));
        // Without this check a file with no size lines would pass, since the loop below would have
        // nothing to look at. The font list is guarded in the same way.
        QVERIFY2(!sizes.isEmpty(), qPrintable(file));
        for (const QString& size : sizes)
            QVERIFY2(size.contains(QStringLiteral("(A4)")), qPrintable(file + QStringLiteral(": ") + size));

        const TRun fonts = Run(QStringLiteral("pdffonts"), {path});
        QVERIFY2(fonts.ExitCode == 0, qPrintable(fonts.Err));
        // Two heading lines, then one line per font: name, type, encoding, emb, sub, uni...
        const QStringList lines = fonts.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!lines.isEmpty(), qPrintable(file));
        for (const QString& line : lines) {
            // The name must begin with the family, so a subset tag in front of it would fail,
            // while a style such as -Bold behind it passes.
            QVERIFY2(line.startsWith(QStringLiteral("LiberationSans")), qPrintable(file + QStringLiteral(": ") + line));
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Counted from the end, because a font type may contain spaces. "LiberationSans CID
            // TrueType Identity-H yes no yes 8 0" has 9 columns, and 9 - 5 = 4 is the first "yes",
            // the embedded flag; the object ID takes the last two columns.
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QStringLiteral("yes"),
                     qPrintable(file + QStringLiteral(" has a font that is not embedded: ") + line));
        }
    }
}

void TestWorksheets::AddDictationRows()
{
    QTest::addColumn<int>("index");
    // The row carries the position in Folder.Entries, which also locates the pages, while its
    // label shows the dictation's own number.
    for (qsizetype i = 0; i < Folder.Entries.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("dictation %1").arg(Number2(Folder.Entries[i].Number))))
            << static_cast<int>(i);
}

void TestWorksheets::pupilPage_data() { AddDictationRows(); }

// The pupil's page shows the error text line for line and gives nothing of
// the answer away.
void TestWorksheets::pupilPage()
{
    QFETCH(int, index);
    const TContentEntry& entry = Folder.Entries[index];
    const TEntryParts parts = SplitEntry(entry);
    const QString page = Catalogue[2 * index];
    const QString folded = Folded(page);

    QVERIFY(folded.contains(QStringLiteral("Диктант %1").arg(entry.Number)));
    for (const QString& label : {QStringLiteral("Имя и фамилия"), QStringLiteral("Дата"), QStringLiteral("Время"),
                                 QStringLiteral("Найдено ошибок")})
        QVERIFY2(folded.contains(label), qPrintable(label));

    // Each stored line stands whole on a line of its own.
    QStringList pageLines;
    // Folding line by line keeps the page's line breaks, unlike folded above, so a stored line
    // that wrapped onto a second printed line is reported as missing.
    for (const QString& line : page.split(QLatin1Char('\n')))
        pageLines << Folded(line);
    for (const QString& line : parts.ErrorText)
        QVERIFY2(pageLines.contains(Folded(line)), qPrintable(QStringLiteral("missing line: ") + line));

    const QStringList errorWords = Words(parts.ErrorText.join(QLatin1Char(' ')));
    // Only a correct word that the error text lacks can give an answer away. Words keep their
    // marks, so with «Снег лёд» written for «Снег, лёд», the word «Снег,» must not appear on the
    // page.
    const QSet<QString> written(errorWords.begin(), errorWords.end());
    // The page's own wording above the text ("Найди ошибки в диктанте…") is
    // no answer.
    const QStringList pageWords = Words(folded.mid(folded.indexOf(Folded(parts.ErrorText.first()))));
    const QSet<QString> onPage(pageWords.begin(), pageWords.end());
    for (const QString& word : Words(parts.CorrectText.join(QLatin1Char(' '))))
        if (!written.contains(word))
            QVERIFY2(!onPage.contains(word),
                     qPrintable(QStringLiteral("the answer \"%1\" is on the pupil's page").arg(word)));
    // The note must not be blank: every string contains the empty one, and the check would then
    // fail.
    QVERIFY2(!folded.contains(parts.Note.trimmed()), "the word count of the correct text is on the pupil's page");
}

// A pupil writes corrections above the words: the text is set at 14 pt or
// more. poppler's word boxes are the face's full height, 1.117 times the size
// for Liberation Sans.
void TestWorksheets::pupilTextIsLarge()
{
    // Only page 1 is measured, which is the pupil's page of the first entry.
    const TRun run = Run(QStringLiteral("pdftotext"),
                         {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                          QStringLiteral("1"), Out.filePath(QStringLiteral("diktanty.pdf")), QStringLiteral("-")});
    QCOMPARE(run.ExitCode, 0);
    // Captures the top edge, the bottom edge and the word itself, in that order.
    static const QRegularExpression box(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString first = Words(SplitEntry(Folder.Entries.first()).ErrorText.first()).first();
    bool inText = false;
    int words = 0;
    for (auto it = box.globalMatch(run.Out); it.hasNext();) {
        const QRegularExpressionMatch word = it.next();
        // Once the first word of the error text is met, this stays true, so the heading and labels
        // above are skipped and everything after is measured.
        inText = inText || word.captured(3) == first;
        if (!inText)
            continue;
        ++words;
        const double height = word.captured(2).toDouble() - word.captured(1).toDouble();
        // 14 * 1.117 is 15.638, and the 0.05 taken off leaves a limit of 15.588 that allows for
        // rounding in the printed coordinates.
        QVERIFY2(height >= 14 * 1.117 - 0.05,
                 qPrintable(QStringLiteral("\"%1\" is set smaller than 14 pt").arg(word.captured(3))));
    }
    // Makes sure the loop really measured a text; with no matching boxes it would otherwise pass.
    QVERIFY(words >= 78);
}

void TestWorksheets::teacherPage_data() { AddDictationRows(); }

// The teacher's page holds the correct text, one key row per planted mistake
// and the marks as a guide.
void TestWorksheets::teacherPage()
{
    QFETCH(int, index);
    const TContentEntry& entry = Folder.Entries[index];
    const TEntryParts parts = SplitEntry(entry);
    const QString page = Catalogue[2 * index + 1];
    const QString folded = Folded(page);

    QVERIFY(folded.contains(QStringLiteral("Диктант %1").arg(entry.Number)));
    // Searched in the folded page, so here, unlike on the pupil's page, a stored line may wrap.
    for (const QString& line : parts.CorrectText)
        QVERIFY2(folded.contains(Folded(line)), qPrintable(QStringLiteral("missing line: ") + line));
    QVERIFY(folded.contains(parts.Note.trimmed()));

    // The expected rows come from comparing the two texts afresh, not from the entry's mistake
    // notes.
    const QList<TEdit> edits = Compare(parts.CorrectText, parts.ErrorText).Edits;
    QVERIFY(!edits.isEmpty());
    const QStringList lines = page.split(QLatin1Char('\n'));
    // Looks for a line that starts with the number, the written form and the right form, such as
    // "2  дваре  дворе". The forms are escaped because they carry punctuation that a pattern would
    // read as syntax, and the closing group stops «дворе» from matching the start of a longer
    // word.
    auto rowOf = [&lines](int number, const TEdit& edit) {
        const QRegularExpression row(
            QStringLiteral("^\\s*%1\\s+%2\\s+%3(\\s|$)")
                .arg(number)
                .arg(QRegularExpression::escape(edit.Written), QRegularExpression::escape(edit.Right)));
        return std::any_of(lines.begin(), lines.end(),
                           [&row](const QString& line) { return row.match(line).hasMatch(); });
    };
    for (qsizetype i = 0; i < edits.size(); ++i)
        QVERIFY2(rowOf(static_cast<int>(i + 1), edits[i]),
                 qPrintable(QStringLiteral("no row %1: %2 -> %3").arg(i + 1).arg(edits[i].Written, edits[i].Right)));
    // Looks for the number after the last one: with 21 edits, no line may begin with 22 and more
    // text.
    const QRegularExpression extra(QStringLiteral("^\\s*%1\\s+\\S").arg(edits.size() + 1));
    QVERIFY2(std::none_of(lines.begin(), lines.end(),
                          [&extra](const QString& line) { return extra.match(line).hasMatch(); }),
             "a key row beyond the planted mistakes");
    QVERIFY(folded.contains(QStringLiteral("Ошибки в тексте: %1").arg(edits.size())));

    // Every check word or check as the key prints it, its stress marked
    // with an accent and never with +; a long check wraps at its spaces.
    const QStringList pageWords = folded.split(QLatin1Char(' '));
    // Entries without mistake notes fail here, before Mistakes is dereferenced. A note with no
    // check word yields no words below and asks nothing of the page.
    QVERIFY(entry.Mistakes);
    for (const TMistakeNote& note : entry.Mistakes->Notes) {
        for (const QString& word : note.ShownCheckWord.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(pageWords.contains(word),
                     qPrintable(QStringLiteral("«%1» of «%2» is not on the page").arg(word, note.ShownCheckWord)));
    }
    QVERIFY2(!page.contains(QLatin1Char('+')), "a + on the teacher's page");

    for (const QString& mark :
         {QStringLiteral("«5» — ошибок нет"), QStringLiteral("«4» — одна или две ошибки"),
          QStringLiteral("«3» — от трёх до пяти ошибок"), QStringLiteral("«2» — больше пяти ошибок")})
        QVERIFY2(folded.contains(mark), qPrintable(mark));
}

void TestWorksheets::eachDictationFileIsItsPagesOfTheCatalogue()
{
    for (qsizetype i = 0; i < Folder.Entries.size(); ++i) {
        const QString file = QStringLiteral("diktant-%1.pdf").arg(Number2(Folder.Entries[i].Number));
        const QStringList pages = Pages(Out.filePath(file));
        // The third file, at i = 2, must equal catalogue pages 4 and 5 by index. The extracted
        // text is compared, spacing included, so the layout has to agree too.
        QCOMPARE(pages, Catalogue.mid(2 * i, 2));
    }
}

void TestWorksheets::refusesWhatDoesNotFit_data()
{
    // Each fixture is a folder name under the tools' fixtures, and the message is a part of what
    // the tool prints to its error stream.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    QTest::newRow("30 lines") << QStringLiteral(
        "worksheet-long") << QStringLiteral("dictation 01: the error text (30 lines) is longer than the pupil's page");
    QTest::newRow("a line wider than the page")
        << QStringLiteral("worksheet-wide")
        << QStringLiteral("dictation 01: a line of the error text is wider than the pupil's page");
}

// A dictation that would not fit is refused by name, and nothing is written.
void TestWorksheets::refusesWhatDoesNotFit()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    // A fresh folder, separate from the member Out, so files written by initTestCase cannot be
    // taken for leftovers of a refused run.
    QTemporaryDir out;
    const TRun run = Run(QStringLiteral(ORFELKA_WORKSHEETS_TOOL),
                         {QStringLiteral(ORFELKA_TOOLS_FIXTURES "/") + fixture, out.path()});
    // Exactly 1 is asked for, not just any failure: a tool that crashed or never started leaves -1
    // and does not count as a refusal.
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    QVERIFY2(QDir(out.path()).entryList(QDir::Files).isEmpty(), "a refused catalogue still left files");
}

QTEST_GUILESS_MAIN(TestWorksheets)
#include "test_worksheets.moc"
