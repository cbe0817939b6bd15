// SPDX-License-Identifier: MIT
// Writes the printable sheets of the dictations of a data folder as A4 PDF
// files: one for the whole catalogue and one per dictation, each dictation a
// pupil's page and a teacher's page. It writes nothing while a dictation
// cannot be read or does not fit its pages.
//
// Usage: orfelka-worksheets DATA_DIR OUTPUT_DIR   (exit code 2 on a wrong
// command line; --help prints the usage)

#include "worksheet_data.h"
#include "worksheets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <memory>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "orfelka-worksheets: %s\n", qUtf8Printable(message));
    return 1;
}

std::unique_ptr<QPdfWriter> NewPdf(const QString& path, const QString& title)
{
    auto pdf = std::make_unique<QPdfWriter>(path);
    pdf->setPageSize(QPageSize(QPageSize::A4));
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf->setResolution(1200);
    pdf->setTitle(title);
    pdf->setCreator(QStringLiteral("Орфелька"));
    return pdf;
}

} // namespace

int main(int argc, char** argv)
{
    // Only the font machinery of a GUI application is needed; nothing is shown.
    std::array<char*, 4> guiArgs{argv[0], const_cast<char*>("-platform"), const_cast<char*>("offscreen"), nullptr};
    int guiArgc = 3;
    QGuiApplication app(guiArgc, guiArgs.data());
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the printable sheets of the dictations of DATA_DIR as A4 PDF files into OUTPUT_DIR."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATA_DIR"), QStringLiteral("The folder of the dictations."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT_DIR"), QStringLiteral("The folder to write the sheets into."));
    const bool parsed = parser.parse(arguments);
    if (parsed && parser.isSet(help))
        parser.showHelp(0);
    if (!parsed || parser.positionalArguments().size() != 2) {
        std::fprintf(stderr, "orfelka-worksheets: %s\n%s",
                     qUtf8Printable(parsed ? QStringLiteral("DATA_DIR OUTPUT_DIR expected") : parser.errorText()),
                     qUtf8Printable(parser.helpText()));
        return 2;
    }
    const QString dataDir = parser.positionalArguments().at(0);
    const QString outDir = parser.positionalArguments().at(1);

    // The sheets are set in one face so that every build lays them out alike.
    if (QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() != QStringLiteral("Liberation Sans"))
        return Fail(QStringLiteral("the font Liberation Sans is not installed (Debian package fonts-liberation2)"));

    QString problem;
    const QList<TSheetDictation> dictations = ReadSheetDictations(dataDir, problem);
    if (!problem.isEmpty())
        return Fail(problem);

    if (!QDir().mkpath(outDir))
        return Fail(QStringLiteral("%1: cannot be made").arg(outDir));
    const QString catalogue = QDir(outDir).filePath(QStringLiteral("diktanty.pdf"));
    auto all = NewPdf(catalogue, QStringLiteral("Орфелька: диктанты для печати и ключ"));
    const TWorksheetPainter measure(*all);
    bool fits = true;
    for (const TSheetDictation& d : dictations) {
        const QString why = measure.Problem(d);
        if (!why.isEmpty()) {
            Fail(QStringLiteral("dictation %1: %2").arg(d.Number, 2, 10, QLatin1Char('0')).arg(why));
            fits = false;
        }
    }
    if (!fits) {
        all.reset();
        QFile::remove(catalogue);
        return 1;
    }

    QPainter allPainter(all.get());
    bool first = true;
    for (const TSheetDictation& d : dictations) {
        measure.Paint(allPainter, d, first);
        first = false;
        const QString single =
            QDir(outDir).filePath(QStringLiteral("diktant-%1.pdf").arg(d.Number, 2, 10, QLatin1Char('0')));
        auto one = NewPdf(single, QStringLiteral("Орфелька: диктант %1").arg(d.Number));
        QPainter onePainter(one.get());
        TWorksheetPainter(*one).Paint(onePainter, d, true);
        if (!onePainter.end())
            return Fail(QStringLiteral("%1: cannot be written").arg(single));
    }
    if (!allPainter.end())
        return Fail(QStringLiteral("%1: cannot be written").arg(catalogue));
    return 0;
}
