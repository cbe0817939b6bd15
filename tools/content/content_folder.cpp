/*
 * Reads a data folder into numbered dictations and a word list, turning whatever is wrong into
 * faults instead of stopping. ReadContentFolder goes through the file names, sends the word list
 * to ReadWordList and both sides of a dictation to ReadLines, and pairs the sides by number. The
 * folder's Faults list is passed down through these calls, so the faults stand in the order in
 * which the files were met, with missing sides last. TFault::ToString turns one fault into a line
 * of text.
 */
#include "content_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <map>

namespace {

QString SideName(ESide side)
{
    switch (side) {
    case ESide::Correct:
        return QStringLiteral("correct text");
    case ESide::Error:
        return QStringLiteral("error text");
    case ESide::WordList:
        return QStringLiteral("word list");
    case ESide::None:
        break;
    }
    return QString();
}

// The file's lines; faults for what makes a line unusable. A final line
// break ends the last line and adds none.
QStringList ReadLines(const QString& path, int dictation, ESide side, QList<TFault>& faults)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        faults.append({dictation, side, 0, QStringLiteral("file"),
                       QStringLiteral("cannot be read (%1)").arg(file.errorString())});
        return {};
    }
    // Splitting the bytes before decoding keeps a broken sequence within its own line, so the
    // fault can name that line.
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        faults.append({dictation, side, 1, QStringLiteral("file"), QStringLiteral("starts with a byte-order mark")});
    QList<QByteArray> raw = bytes.split('\n');
    // "a\nb\n" splits into "a", "b" and an empty tail, which goes. An empty file also splits into
    // one empty piece; dropping it leaves no lines and leads to the "file is empty" fault below. A
    // file holding a lone line break keeps one empty line and is not reported as empty.
    if (bytes.endsWith('\n') || bytes.isEmpty())
        raw.removeLast();
    QStringList lines;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = decoder.decode(raw[i]);
        // Asked only after the assignment above, since decode() converts when its result becomes a
        // QString. The line is kept even when it is faulty, so that later lines keep their
        // numbers.
        if (decoder.hasError())
            faults.append({dictation, side, lineNumber, QStringLiteral("file"), QStringLiteral("not valid UTF-8")});
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        lines.append(line);
    }
    if (lines.isEmpty())
        faults.append({dictation, side, 0, QStringLiteral("file"), QStringLiteral("the file is empty")});
    return lines;
}

// A line that is neither blank nor a # comment ends either as one listed word or as one fault. The
// faults carry dictation 0, as the list belongs to no dictation.
void ReadWordList(const QString& path, TContentFolder& folder)
{
    // The reason may end in spaces here, so that the check further down can report them with a
    // message of its own.
    static const QRegularExpression shape(QStringLiteral("^(\\S+) \u2014 (\\S.*)$"));
    static const QRegularExpression cyrillic(QStringLiteral("[\u0430-\u044F\u0451]"), QRegularExpression::CaseInsensitiveOption);
    // ё and Ё lie outside the range А-я and have to be named. A hyphen must have letters on both
    // sides: «кто-то» passes, «-то» does not.
    static const QRegularExpression wordShape(QStringLiteral("^[\u0410-\u044F\u0451\u0401]+(-[\u0410-\u044F\u0451\u0401]+)*$"));
    const QStringList lines = ReadLines(path, 0, ESide::WordList, folder.Faults);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const QString& line = lines[i];
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = shape.match(line);
        if (!match.hasMatch()) {
            folder.Faults.append({0, ESide::WordList, lineNumber, QStringLiteral("word list"),
                                  QStringLiteral("«%1» is not of the form «слово — причина» (the word, a space, "
                                                 "an em dash U+2014, a space, the reason)")
                                      .arg(line)});
            continue;
        }
        const QString word = match.captured(1);
        const QString reason = match.captured(2);
        if (!wordShape.match(word).hasMatch())
            folder.Faults.append({0, ESide::WordList, lineNumber, QStringLiteral("word list"),
                                  QStringLiteral("«%1» is not a bare word: letters only, no punctuation").arg(word)});
        else if (!cyrillic.match(reason).hasMatch() || reason.trimmed() != reason)
            folder.Faults.append({0, ESide::WordList, lineNumber, QStringLiteral("word list"),
                                  QStringLiteral("the reason for «%1» must be Russian text without trailing spaces")
                                      .arg(word)});
        else
            folder.WordList.append({lineNumber, word, reason});
    }
}

} // namespace

// The number is padded to two digits, which is the form ReadContentFolder's own pattern accepts;
// change the two together.
QString SideFileName(int dictation, ESide side)
{
    switch (side) {
    case ESide::Correct:
        return QStringLiteral("%1.correct.txt").arg(dictation, 2, 10, QLatin1Char('0'));
    case ESide::Error:
        return QStringLiteral("%1.error.txt").arg(dictation, 2, 10, QLatin1Char('0'));
    case ESide::WordList:
        return QStringLiteral("wordlist.txt");
    case ESide::None:
        break;
    }
    return QString();
}

QString TFault::ToString() const
{
    QString where;
    if (Side == ESide::WordList)
        where = QStringLiteral("wordlist.txt");
    else if (Dictation > 0)
        where = QStringLiteral("dictation %1").arg(Dictation, 2, 10, QLatin1Char('0'));
    else
        where = QStringLiteral("catalogue");
    // The word list is left out here because its file name already stands in the text.
    if (Side != ESide::None && Side != ESide::WordList)
        where += QStringLiteral(", %1 (%2)").arg(SideName(Side), SideFileName(Dictation, Side));
    if (Line > 0)
        where += QStringLiteral(", line %1").arg(Line);
    // One arg() call fills all three places in a single pass, so a "%1" inside Detail, which may
    // quote a line of the data, stays as it is.
    return QStringLiteral("%1 [%2]: %3").arg(where, Rule, Detail);
}

TContentFolder ReadContentFolder(const QString& path)
{
    TContentFolder folder;
    folder.Path = path;
    const QDir dir(path);
    if (!dir.exists()) {
        folder.Faults.append({0, ESide::None, 0, QStringLiteral("folder"), QStringLiteral("%1: no such folder").arg(path)});
        return folder;
    }
    static const QRegularExpression sideName(QStringLiteral("^(\\d\\d)\\.(error|correct)\\.txt$"));
    // A name that begins with a digit is taken for an attempt at a dictation file: "7.error.txt"
    // is reported, "07.mistakes.txt" is passed over, and "notes.txt" is ignored without a fault.
    static const QRegularExpression numbered(QStringLiteral("^\\d"));
    static const QRegularExpression mistakesName(QStringLiteral("^\\d\\d\\.mistakes\\.txt$"));
    // The map sorts by number, which gives Entries its order, and lets either side of a dictation
    // come first.
    std::map<int, TContentEntry> entries;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (name == QLatin1String("wordlist.txt")) {
            ReadWordList(dir.filePath(name), folder);
            continue;
        }
        const QRegularExpressionMatch match = sideName.match(name);
        if (!match.hasMatch()) {
            if (numbered.match(name).hasMatch() && !mistakesName.match(name).hasMatch())
                folder.Faults.append({0, ESide::None, 0, QStringLiteral("file name"),
                                      QStringLiteral("%1 is not a dictation file name (NN.correct.txt or NN.error.txt)")
                                          .arg(name)});
            continue;
        }
        const int number = match.captured(1).toInt();
        const ESide side = match.captured(2) == QLatin1String("error") ? ESide::Error : ESide::Correct;
        // The first side met creates the entry, the second finds it. A file that cannot be read
        // still fills its side, with no lines, so it is not reported as missing as well.
        TContentEntry& entry = entries[number];
        entry.Number = number;
        TSideFile file{name, ReadLines(dir.filePath(name), number, side, folder.Faults)};
        if (side == ESide::Error)
            entry.Error = std::move(file);
        else
            entry.Correct = std::move(file);
    }
    for (auto& [number, entry] : entries) {
        if (!entry.Correct)
            folder.Faults.append({number, ESide::Correct, 0, QStringLiteral("file"), QStringLiteral("missing")});
        if (!entry.Error)
            folder.Faults.append({number, ESide::Error, 0, QStringLiteral("file"), QStringLiteral("missing")});
        folder.Entries.append(std::move(entry));
    }
    return folder;
}
