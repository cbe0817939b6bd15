// Turns the dictation files of data/ into a C++ source that holds every line
// as a UTF-16 literal, so the program reads nothing from disk at run time.
//
// Usage: orfelka-catalogue-gen DATA_DIR OUTPUT.cpp
//
// Every fault in the data fails the build with a message naming the file and
// the fault: a missing or empty side, bytes that are not UTF-8, a byte-order
// mark, a tab, CR or other control character, a gap in the numbering. Lines are
// carried over exactly, spaces and empty lines included.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <optional>

namespace {

struct TSide {
    QString FileName;
    QStringList Lines;
};

struct TEntryFiles {
    std::optional<TSide> Error;
    std::optional<TSide> Correct;
};

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "orfelka-catalogue-gen: %s\n", qUtf8Printable(message));
    std::exit(1);
}

QStringList ReadLines(const QString& path, const QString& shownName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("%1: cannot be read (%2)").arg(shownName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        Fail(QStringLiteral("%1: the file is empty").arg(shownName));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        Fail(QStringLiteral("%1: starts with a byte-order mark").arg(shownName));

    // Decode line by line so that a bad byte can be reported with its line.
    QStringList lines;
    const QList<QByteArray> rawLines = bytes.split('\n');
    const qsizetype count = bytes.endsWith('\n') ? rawLines.size() - 1 : rawLines.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype lineNumber = i + 1;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = decoder.decode(rawLines[i]);
        if (decoder.hasError())
            Fail(QStringLiteral("%1:%2: not valid UTF-8").arg(shownName).arg(lineNumber));
        for (qsizetype c = 0; c < line.size(); ++c) {
            const char16_t ch = line[c].unicode();
            const QString where = QStringLiteral("%1:%2:%3").arg(shownName).arg(lineNumber).arg(c + 1);
            if (ch == u'\t')
                Fail(QStringLiteral("%1: a tab").arg(where));
            if (ch == u'\r')
                Fail(QStringLiteral("%1: a carriage return (CR)").arg(where));
            if (line[c].category() == QChar::Other_Control || line[c].category() == QChar::Other_Format)
                Fail(QStringLiteral("%1: control character U+%2")
                         .arg(where)
                         .arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')));
        }
        lines.append(line);
    }
    bool hasText = false;
    for (const QString& line : lines)
        hasText = hasText || !line.trimmed().isEmpty();
    if (!hasText)
        Fail(QStringLiteral("%1: the side holds no text").arg(shownName));
    return lines;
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
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        Fail(QStringLiteral("usage: orfelka-catalogue-gen DATA_DIR OUTPUT.cpp"));
    const QDir dataDir(args[1]);
    if (!dataDir.exists())
        Fail(QStringLiteral("%1: no such folder").arg(args[1]));

    static const QRegularExpression sideName(QStringLiteral("^(\\d\\d)\\.(error|correct)\\.txt$"));
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\..*$"));
    static const QRegularExpression mistakesName(QStringLiteral("^\\d\\d\\.mistakes\\.txt$"));
    std::map<int, TEntryFiles> entries;
    const QStringList names = dataDir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = sideName.match(name);
        if (!match.hasMatch()) {
            if (numbered.match(name).hasMatch() && !mistakesName.match(name).hasMatch())
                Fail(QStringLiteral("data/%1: not a dictation file name (NN.error.txt or NN.correct.txt)").arg(name));
            continue; // word list and other support files
        }
        const int number = match.captured(1).toInt();
        if (number < 1)
            Fail(QStringLiteral("data/%1: dictations are numbered from 01").arg(name));
        TSide side{name, ReadLines(dataDir.filePath(name), QStringLiteral("data/") + name)};
        if (match.captured(2) == QLatin1String("error"))
            entries[number].Error = std::move(side);
        else
            entries[number].Correct = std::move(side);
    }
    if (entries.empty())
        Fail(QStringLiteral("data/: holds no dictation"));

    int expected = 1;
    for (const auto& [number, files] : entries) {
        if (number != expected)
            Fail(QStringLiteral("data/: dictation %1 is missing (numbering has a gap before %2)")
                     .arg(expected, 2, 10, QLatin1Char('0'))
                     .arg(number, 2, 10, QLatin1Char('0')));
        const QString stem = QStringLiteral("data/%1").arg(number, 2, 10, QLatin1Char('0'));
        if (!files.Error)
            Fail(QStringLiteral("%1.error.txt: missing (its correct text exists)").arg(stem));
        if (!files.Correct)
            Fail(QStringLiteral("%1.correct.txt: missing (its error text exists)").arg(stem));
        ++expected;
    }

    QString out;
    QTextStream s(&out);
    s << "// Generated from data/ by orfelka-catalogue-gen. Do not edit.\n"
         "#include \"catalogue_data.h\"\n\n"
         "namespace orfelka::data {\n\n"
         "const TRawLine kLines[] = {\n";
    qsizetype lineIndex = 0;
    QString table;
    QTextStream t(&table);
    for (const auto& [number, files] : entries) {
        const qsizetype errorFirst = lineIndex;
        for (const QString& line : files.Error->Lines) {
            s << "    {" << Literal(line) << ", " << line.size() << "},\n";
            ++lineIndex;
        }
        const qsizetype correctFirst = lineIndex;
        for (const QString& line : files.Correct->Lines) {
            s << "    {" << Literal(line) << ", " << line.size() << "},\n";
            ++lineIndex;
        }
        t << "    {" << number << ", " << errorFirst << ", " << files.Error->Lines.size() << ", "
          << correctFirst << ", " << files.Correct->Lines.size() << "},\n";
    }
    t.flush();
    s << "};\n\nconst TRawEntry kEntries[] = {\n" << table << "};\n\n"
      << "const int kEntryCount = " << entries.size() << ";\n\n"
      << "} // namespace orfelka::data\n";
    s.flush();

    QSaveFile output(args[2]);
    if (!output.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("%1: cannot be written (%2)").arg(args[2], output.errorString()));
    output.write(out.toUtf8());
    if (!output.commit())
        Fail(QStringLiteral("%1: cannot be written (%2)").arg(args[2], output.errorString()));
    return 0;
}
