// SPDX-License-Identifier: MIT
// Turns the dictation files of data/ into a C++ source that holds every line
// as a UTF-16 literal, so the program reads nothing from disk at run time.
//
// Usage: orfelka-catalogue-gen DATA_DIR OUTPUT.cpp   (exit code 2 on a wrong
// command line; --help prints the usage)
//
// It reads the folder with the one reader of data/ (orfelka_data). Every fault
// that reader finds in the texts fails the build with its message, which names
// the file and the fault: a missing or empty side, bytes that are not UTF-8, a
// byte-order mark, a tab, CR or other control character, a gap in the
// numbering. Faults of the support files (mistakes, word and stress lists)
// are the content checks' business. Lines are carried over exactly, spaces
// and empty lines included.

#include "data_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "orfelka-catalogue-gen: %s\n", qUtf8Printable(message));
    std::exit(1);
}

// A C++ UTF-16 literal for one line: printable ASCII as is, all else escaped,
// so the output does not depend on the compiler's source character set.
QString Literal(const QString& line)
{
    QString out = QStringLiteral("u\"");
    for (const char32_t cp : line.toUcs4()) {
        if (cp == U'"' || cp == U'\\')
            out += QLatin1Char('\\') + QChar(cp);
        else if (cp >= 0x20 && cp < 0x7F && cp != U'?')
            out += QChar(cp);
        else if (cp <= 0xFFFF)
            out += QStringLiteral("\\u%1").arg(static_cast<uint>(cp), 4, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\U%1").arg(static_cast<uint>(cp), 8, 16, QLatin1Char('0'));
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Compiles the dictations of DATA_DIR into a C++ source for the program."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATA_DIR"), QStringLiteral("The folder of the dictations."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT.cpp"), QStringLiteral("The source to write."));
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.isSet(help))
        parser.showHelp(0);
    if (!parsed || parser.positionalArguments().size() != 2) {
        std::fprintf(stderr, "orfelka-catalogue-gen: %s\n%s",
                     qUtf8Printable(parsed ? QStringLiteral("DATA_DIR OUTPUT.cpp expected") : parser.errorText()),
                     qUtf8Printable(parser.helpText()));
        return 2;
    }
    const QString dataDir = parser.positionalArguments().at(0);
    const QString outputPath = parser.positionalArguments().at(1);
    const TContentFolder folder = ReadContentFolder(dataDir);
    const QList<TFault> faults = TextFaults(folder);
    if (!faults.isEmpty()) {
        for (const TFault& fault : faults)
            std::fprintf(stderr, "orfelka-catalogue-gen: %s: %s\n", qUtf8Printable(dataDir),
                         qUtf8Printable(fault.ToString()));
        std::exit(1);
    }

    QString out;
    QTextStream s(&out);
    s << "// Generated from data/ by orfelka-catalogue-gen. Do not edit.\n"
         "#include \"catalogue_data.h\"\n\n"
         "namespace orfelka::data {\n\n"
         "const TRawLine Lines[] = {\n";
    qsizetype lineIndex = 0;
    QString table;
    QTextStream t(&table);
    for (const TContentEntry& entry : folder.Entries) {
        const qsizetype errorFirst = lineIndex;
        for (const QString& line : entry.Error->Lines) {
            s << "    {" << Literal(line) << ", " << line.size() << "},\n";
            ++lineIndex;
        }
        const qsizetype correctFirst = lineIndex;
        for (const QString& line : entry.Correct->Lines) {
            s << "    {" << Literal(line) << ", " << line.size() << "},\n";
            ++lineIndex;
        }
        t << "    {" << entry.Number << ", " << errorFirst << ", " << entry.Error->Lines.size() << ", " << correctFirst
          << ", " << entry.Correct->Lines.size() << "},\n";
    }
    t.flush();
    s << "};\n\nconst TRawEntry Entries[] = {\n"
      << table << "};\n\n"
      << "const int EntryCount = " << folder.Entries.size() << ";\n\n"
      << "} // namespace orfelka::data\n";
    s.flush();

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("%1: cannot be written (%2)").arg(outputPath, output.errorString()));
    output.write(out.toUtf8());
    if (!output.commit())
        Fail(QStringLiteral("%1: cannot be written (%2)").arg(outputPath, output.errorString()));
    return 0;
}
