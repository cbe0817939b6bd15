// SPDX-License-Identifier: MIT
#include "data_folder.h"

#include "catalogue_compat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace {

// Wording for messages only. ESide::None gives an empty string, and ToString() asks only for the
// other three.
QString SideName(ESide side)
{
    switch (side) {
    case ESide::Correct:
        return QStringLiteral("correct text");
    case ESide::Error:
        return QStringLiteral("error text");
    case ESide::Mistakes:
        return QStringLiteral("mistakes");
    case ESide::None:
        break;
    }
    return QString();
}

// The file's lines, exactly; a final line break ends the last line and adds
// none. Faults for what makes the file or a line unusable: a byte-order mark
// (dropped so that the rest can be read), bytes that are not UTF-8, a tab, a
// carriage return or another control character.
QStringList ReadLines(const QString& path, int dictation, ESide side, EList list, QList<TFault>& faults)
{
    auto fault = [&](int line, const QString& detail) {
        TFault found{dictation, side, line, QStringLiteral("file"), detail};
        found.List = list;
        faults.append(found);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault(0, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
        return {};
    }
    QByteArray bytes = file.readAll();
    // Returning no lines here also keeps ReadContentFolder() from adding "the side holds no text"
    // to the same file.
    if (bytes.isEmpty()) {
        fault(0, QStringLiteral("the file is empty"));
        return {};
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        fault(1, QStringLiteral("starts with a byte-order mark; save the file as UTF-8 without one"));
        bytes.remove(0, 3);
    }
    QList<QByteArray> raw = bytes.split('\n');
    // split() leaves an empty piece after a final line break: "a\nb\n" gives "a", "b" and "", and
    // the last is dropped, while "a\n\n" keeps one empty line. The isEmpty() test covers a file
    // that held only the byte-order mark, which gives no lines.
    if (bytes.endsWith('\n') || bytes.isEmpty())
        raw.removeLast();
    QStringList lines;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        // Splitting the bytes before decoding cuts no character, since in UTF-8 the byte 0x0A
        // occurs only as a line break. Decoding line by line keeps a broken sequence from spoiling
        // the next line and ties the fault to its own number.
        const TUtf8Text decoded = DecodeUtf8(raw[i]);
        const QString& line = decoded.Text;
        if (!decoded.Valid)
            fault(lineNumber, QStringLiteral("not valid UTF-8"));
        for (qsizetype c = 0; c < line.size(); ++c) {
            const QChar ch = line.at(c);
            // Columns count UTF-16 units from 1, so a character beyond U+FFFF takes two.
            const QString column = QStringLiteral(" at column %1").arg(c + 1);
            // Tab and CR are control characters too, so they are tested first to get their own
            // messages. The last branch also catches invisible format characters such as the soft
            // hyphen U+00AD.
            if (ch == u'\t')
                fault(lineNumber, QStringLiteral("a tab") + column);
            else if (ch == u'\r')
                fault(lineNumber,
                      QStringLiteral("a carriage return (CR)") + column + QStringLiteral("; save with LF line ends"));
            else if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
                fault(lineNumber,
                      QStringLiteral("control character U+%1")
                              .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                          + column);
        }
        // A faulty line is kept as well, so index + 1 remains the line number in the file for
        // every caller.
        lines.append(line);
    }
    return lines;
}

// Lines made up only of whitespace do not count as text, and neither does an empty list.
bool HasText(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            return true;
    }
    return false;
}

// Parses one planted mistake per line into entry.Mistakes. A line of the wrong form is reported
// and skipped, and reading goes on, so one run shows the faults of the whole file.
void ReadMistakes(const QString& path, TContentEntry& entry, QList<TFault>& faults)
{
    TMistakesFile file{SideFileName(entry.Number, ESide::Mistakes), {}};
    const QStringList lines = ReadLines(path, entry.Number, ESide::Mistakes, EList::None, faults);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        auto fault = [&](const QString& detail) {
            faults.append({entry.Number, ESide::Mistakes, lineNumber, QStringLiteral("mistakes file"), detail});
        };
        const QString& line = lines[i];
        if (line.trimmed().isEmpty()) {
            fault(QStringLiteral("an empty line; one line per planted mistake, nothing between"));
            continue;
        }
        QStringList fields = line.split(QLatin1Char('|'));
        for (QString& field : fields)
            field = field.trimmed();
        // An empty QString in the list is a field left blank: "a | b |" splits into three fields,
        // the last one empty, and is refused despite the right count.
        if (fields.size() < 3 || fields.size() > 4 || fields.contains(QString())) {
            fault(QStringLiteral("«%1» is not of the form «написано | правильно | правило» or «написано | правильно | "
                                 "правило | проверочное слово» (fields between | , none empty)")
                      .arg(line));
            continue;
        }
        // value(3) gives an empty string when the optional check word is absent, where fields[3]
        // would be out of range. The empty field then yields no check words and no fault.
        TMistakeNote note{lineNumber, fields[0], fields[1], fields[2], fields.value(3), {}, {}};
        QString problem;
        // A misplaced + is reported, but the note is still kept, without the word concerned in
        // CheckWords. Accented() reports nothing itself, so the fault has to come from here.
        note.CheckWords = StressedWords(note.CheckWord, &problem);
        note.ShownCheckWord = Accented(note.CheckWord);
        if (!problem.isEmpty())
            fault(QStringLiteral("the check word %1").arg(problem));
        file.Notes.append(note);
    }
    entry.Mistakes = std::move(file);
}

// Adds the lines that pass each test to folder.WordList and reports the others under dictation 0,
// with the list named in the fault.
void ReadWordList(const QString& path, TContentFolder& folder)
{
    static const QRegularExpression shape(QStringLiteral("^(\\S+) \u2014 (\\S.*)$"));
    // Finds a single Russian letter in the reason. The letter U+0451 lies outside the range U+0430
    // to U+044F and has to be named separately, here and in the other patterns.
    static const QRegularExpression cyrillic(QStringLiteral("[\u0430-\u044F\u0451]"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Letter groups joined by single hyphens: «кое-где» passes, «где-» and «-где» do not.
    static const QRegularExpression wordShape(
        QStringLiteral("^[\u0410-\u044F\u0451\u0401]+(-[\u0410-\u044F\u0451\u0401]+)*$"));
    const QStringList lines = ReadLines(path, 0, ESide::None, EList::WordList, folder.Faults);
    auto fault = [&](int line, const QString& detail) {
        folder.Faults.append(ListFault(EList::WordList, line, QStringLiteral("word list"), detail));
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const QString& line = lines[i];
        // Blank lines and lines with # in the first column are skipped but still counted. A #
        // after a space is no comment and fails the shape test below.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = shape.match(line);
        if (!match.hasMatch()) {
            fault(lineNumber,
                  QStringLiteral("«%1» is not of the form «слово — причина» (the word, a space, an em "
                                 "dash U+2014, a space, the reason)")
                      .arg(line));
            continue;
        }
        const QString word = match.captured(1);
        const QString reason = match.captured(2);
        // The tests are chained, so a line gets at most one fault here. The shape pattern lets
        // trailing spaces into the reason, which is why it is compared with its trimmed form.
        if (!wordShape.match(word).hasMatch())
            fault(lineNumber, QStringLiteral("«%1» is not a bare word: letters only, no punctuation").arg(word));
        else if (!cyrillic.match(reason).hasMatch() || reason.trimmed() != reason)
            fault(lineNumber,
                  QStringLiteral("the reason for «%1» must be Russian text without trailing spaces").arg(word));
        else
            folder.WordList.append({lineNumber, word, reason});
    }
}

// Reads phrases in which one + marks the stressed vowel. «на вод+е» becomes the words «на» and
// «воде» with Marked 1, the index of the marked word, and Vowel 1, the index of «е» among the
// vowels of that word; both count from 0.
void ReadStressList(const QString& path, TContentFolder& folder)
{
    // The first group is greedy, so with two spaced dashes in a line the last one separates the
    // reason. The alternative \S admits a phrase of one character, which \S.*\S cannot match.
    static const QRegularExpression shape(QStringLiteral("^(\\S.*\\S|\\S) \u2014 (\\S.*)$"));
    // Holds lower-case letters only, because words are lowered before the test. A + may stand
    // anywhere here; its place is checked by StressedWords().
    static const QRegularExpression wordShape(QStringLiteral("^[\u0430-\u044F\u0451+]+(-[\u0430-\u044F\u0451+]+)*$"));
    const QStringList lines = ReadLines(path, 0, ESide::None, EList::StressList, folder.Faults);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const QString& line = lines[i];
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        auto fault = [&](const QString& detail) {
            folder.Faults.append(ListFault(EList::StressList, lineNumber, QStringLiteral("stress list"), detail));
        };
        const QRegularExpressionMatch match = shape.match(line);
        if (!match.hasMatch()) {
            fault(QStringLiteral("«%1» is not of the form «слов+о — причина» (the words as in the text with + before "
                                 "the stressed vowel, a space, an em dash U+2014, a space, the reason)")
                      .arg(line));
            continue;
        }
        TStressNote note;
        note.Line = lineNumber;
        // Trailing spaces are dropped silently here, whereas the word list reports them.
        note.Reason = match.captured(2).trimmed();
        const QStringList words = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int marks = 0;
        bool usable = true;
        // The loop ends at the first unusable word, so one line gives one fault. Each word that
        // passes adds exactly one item to note.Words, which keeps w equal to its index there.
        for (qsizetype w = 0; w < words.size() && usable; ++w) {
            if (!wordShape.match(words[w].toLower()).hasMatch()) {
                fault(QStringLiteral("«%1» is not a bare word: letters only, no punctuation").arg(words[w].toLower()));
                usable = false;
                break;
            }
            // A word with several marks must not reach StressedWords(), which would report it in
            // its own words and end the loop before the phrase is judged as a whole.
            const int plusses = static_cast<int>(words[w].count(QLatin1Char('+')));
            if (plusses > 1) {
                // Reported below, with the whole phrase.
                marks += plusses;
                note.Words.append(words[w].toLower().remove(QLatin1Char('+')));
                continue;
            }
            QString problem;
            // words[w] holds no space, so at most one word comes back and first() is the whole
            // result.
            const QList<TStressedWord> read = StressedWords(words[w], &problem);
            if (!problem.isEmpty() || read.isEmpty()) {
                fault(problem.isEmpty() ? QStringLiteral("«%1» holds no word").arg(words[w]) : problem);
                usable = false;
                break;
            }
            // Vowel stays negative for a word without a mark, so Marked and Vowel are taken from
            // the marked word alone.
            if (read.first().Vowel >= 0) {
                ++marks;
                note.Marked = static_cast<int>(w);
                note.Vowel = read.first().Vowel;
            }
            note.Words.append(read.first().Word);
        }
        // Catches a phrase with no mark as well as one with several, in one word or spread over
        // more. If two words were marked, Marked would hold the later one, but such a note is
        // never stored.
        if (usable && marks != 1) {
            fault(QStringLiteral("«%1» must mark exactly one stressed vowel with +").arg(match.captured(1)));
            usable = false;
        }
        if (usable)
            folder.StressList.append(note);
    }
}

} // namespace

// Takes the field apart at spaces and reduces each piece to lower-case letters and inner hyphens.
// Vowel counts the vowels before the +: «молок+о» gives «молоко» with Vowel 2. A piece with a
// wrong + is left out while the others are still read.
QList<TStressedWord> StressedWords(const QString& field, QString* problem)
{
    QList<TStressedWord> words;
    for (const QString& token : field.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString bare = token.toLower();
        TStressedWord word;
        int vowels = 0;
        QString broken;
        for (qsizetype i = 0; i < bare.size(); ++i) {
            const QChar c = bare.at(i);
            if (c == u'+') {
                // The bounds test comes first, because at() must not be called past the end; a +
                // at the very end is thus a fault.
                if (i + 1 >= bare.size() || !IsVowelLetter(bare.at(i + 1)))
                    broken = QStringLiteral("in «%1» the + must stand right before the stressed vowel").arg(bare);
                else if (word.Vowel >= 0)
                    broken = QStringLiteral("«%1» marks more than one stressed vowel with +").arg(bare);
                // The vowels counted so far equal the zero-based index of the vowel that follows.
                word.Vowel = vowels;
                continue;
            }
            // A hyphen is kept only after a kept character and right before a letter, so «кто-то»
            // stays whole while a leading or trailing hyphen falls away, as do digits and
            // punctuation.
            if (c.isLetter()
                || (c == u'-' && !word.Word.isEmpty() && i + 1 < bare.size() && bare.at(i + 1).isLetter())) {
                vowels += IsVowelLetter(c) ? 1 : 0;
                word.Word += c;
            }
        }
        // Only the first fault is passed on, so the caller must hand in an empty string; a null
        // pointer means the caller wants no message.
        if (!broken.isEmpty()) {
            if (problem != nullptr && problem->isEmpty())
                *problem = broken;
            continue;
        }
        // A piece of mere punctuation, such as a lone dash, leaves nothing and adds no word.
        if (!word.Word.isEmpty())
            words.append(word);
    }
    return words;
}

// Turns the + notation into text for display, leaving case, spaces and punctuation as they are:
// «молок+о» becomes «молоко» followed by U+0301.
QString Accented(const QString& field)
{
    QString shown;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) != u'+') {
            shown += field.at(i);
            continue;
        }
        // A + that stands before anything but a vowel is dropped without a report.
        if (i + 1 < field.size() && IsVowelLetter(field.at(i + 1))) {
            shown += field.at(i + 1);
            // The combining accent acts on the character before it, so it follows the vowel. The
            // letter «ё» goes without one, since it marks the stress by itself.
            if (field.at(i + 1).toLower() != u'ё')
                shown += QChar(0x0301);
            // Steps over the vowel, which is already in the output and would otherwise appear
            // twice.
            ++i;
        }
    }
    return shown;
}

// Pads to two digits, so 7 and ESide::Error give "07.error.txt", the form that the pattern in
// ReadContentFolder() accepts.
QString SideFileName(int dictation, ESide side)
{
    const QString number = QStringLiteral("%1").arg(dictation, 2, 10, QLatin1Char('0'));
    switch (side) {
    case ESide::Correct:
        return number + QStringLiteral(".correct.txt");
    case ESide::Error:
        return number + QStringLiteral(".error.txt");
    case ESide::Mistakes:
        return number + QStringLiteral(".mistakes.txt");
    case ESide::None:
        break;
    }
    return QString();
}

// ReadContentFolder() finds the lists by these names and ToString() prints them, so a change here
// alters both.
QString ListFileName(EList list)
{
    switch (list) {
    case EList::WordList:
        return QStringLiteral("wordlist.txt");
    case EList::StressList:
        return QStringLiteral("stress.txt");
    case EList::None:
        break;
    }
    return QString();
}

// Dictation 0 and ESide::None also mark faults of the folder as a whole; only List tells the two
// kinds apart.
TFault ListFault(EList list, int line, const QString& rule, const QString& detail)
{
    TFault fault{0, ESide::None, line, rule, detail};
    fault.List = list;
    return fault;
}

QString TFault::ToString() const
{
    QString where;
    // The list is tested first, because its faults carry dictation 0 and would otherwise be put
    // down to the catalogue.
    if (List != EList::None)
        where = ListFileName(List);
    else if (Dictation > 0)
        where = QStringLiteral("dictation %1").arg(Dictation, 2, 10, QLatin1Char('0'));
    else
        where = QStringLiteral("catalogue");
    if (Side == ESide::Correct || Side == ESide::Error || Side == ESide::Mistakes)
        where += QStringLiteral(", %1 (%2)").arg(SideName(Side), SideFileName(Dictation, Side));
    if (Line > 0)
        where += QStringLiteral(", line %1").arg(Line);
    // The three arguments go in with one call, so a "%1" inside Detail, which may quote a line of
    // data, is not taken for a placeholder.
    return QStringLiteral("%1 [%2]: %3").arg(where, Rule, Detail);
}

// Collects faults instead of stopping at the first. Both sides are gathered by number, then the
// mistakes files are matched to them, and last the entries move to folder.Entries in order. An
// entry lacking a side is included too, so callers must look at the faults or test Correct and
// Error before using them.
TContentFolder ReadContentFolder(const QString& path)
{
    TContentFolder folder;
    folder.Path = path;
    const QDir dir(path);
    if (!dir.exists()) {
        folder.Faults.append(
            {0, ESide::None, 0, QStringLiteral("folder"), QStringLiteral("%1: no such folder").arg(path)});
        return folder;
    }
    static const QRegularExpression fileName(QStringLiteral("^(\\d\\d)\\.(error|correct|mistakes)\\.txt$"));
    static const QRegularExpression numbered(QStringLiteral("^\\d"));
    // The map keeps the numbers in ascending order whatever order the files come in; the gap check
    // below depends on that.
    std::map<int, TContentEntry> entries;
    std::map<int, QString> mistakesFiles;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (name == ListFileName(EList::WordList)) {
            ReadWordList(dir.filePath(name), folder);
            continue;
        }
        if (name == ListFileName(EList::StressList)) {
            ReadStressList(dir.filePath(name), folder);
            continue;
        }
        const QRegularExpressionMatch match = fileName.match(name);
        if (!match.hasMatch()) {
            // A name that begins with a digit is taken for a misspelt dictation file:
            // "7.error.txt" is reported, "readme.txt" is passed over.
            if (numbered.match(name).hasMatch())
                folder.Faults.append({0, ESide::None, 0, QStringLiteral("file name"),
                                      QStringLiteral("%1 is not a dictation file name (NN.correct.txt, NN.error.txt "
                                                     "or NN.mistakes.txt)")
                                          .arg(name)});
            continue; // other support files
        }
        const int number = match.captured(1).toInt();
        const QString kind = match.captured(2);
        if (kind == QLatin1String("mistakes")) {
            // Only the path is noted, since whether this dictation has any text is not settled
            // until all names have been seen.
            mistakesFiles[number] = dir.filePath(name);
            continue;
        }
        const ESide side = kind == QLatin1String("error") ? ESide::Error : ESide::Correct;
        // The first side found creates the entry and the second finds it again, so their order
        // does not matter.
        TContentEntry& entry = entries[number];
        entry.Number = number;
        TSideFile file{name, ReadLines(dir.filePath(name), number, side, EList::None, folder.Faults)};
        // A list without lines already has its fault from ReadLines(). The file is stored even
        // then, so it is not also reported as missing.
        if (!file.Lines.isEmpty() && !HasText(file.Lines))
            folder.Faults.append({number, side, 0, QStringLiteral("file"), QStringLiteral("the side holds no text")});
        if (side == ESide::Error)
            entry.Error = std::move(file);
        else
            entry.Correct = std::move(file);
    }
    for (const auto& [number, filePath] : mistakesFiles) {
        // find() is used because entries[number] would create a dictation without texts.
        const auto found = entries.find(number);
        if (found == entries.end()) {
            folder.Faults.append({number, ESide::Mistakes, 0, QStringLiteral("file"),
                                  QStringLiteral("names the mistakes of a dictation that has no texts")});
            continue;
        }
        ReadMistakes(filePath, found->second, folder.Faults);
    }
    // With files for 01, 02 and 04, expected is 3 when 4 arrives, and the fault says that 03 is
    // missing and the numbering jumps to 04.
    int expected = 1;
    for (auto& [number, entry] : entries) {
        if (number != expected && expected > 0) {
            folder.Faults.append({0, ESide::None, 0, QStringLiteral("numbering"),
                                  QStringLiteral("dictation %1 is missing: the numbering jumps to %2")
                                      .arg(expected, 2, 10, QLatin1Char('0'))
                                      .arg(number, 2, 10, QLatin1Char('0'))});
            expected = 0; // one gap is reported
        }
        // Zero has to stay zero, as counting on from it would switch the check back on.
        if (expected > 0)
            ++expected;
        // An entry exists only because one of its sides was found, so at most one of these two
        // faults arises, and the other text named in the message does exist.
        if (!entry.Correct)
            folder.Faults.append(
                {number, ESide::Correct, 0, QStringLiteral("file"), QStringLiteral("missing (its error text exists)")});
        if (!entry.Error)
            folder.Faults.append(
                {number, ESide::Error, 0, QStringLiteral("file"), QStringLiteral("missing (its correct text exists)")});
        folder.Entries.append(std::move(entry));
    }
    // Moving the values out leaves the map's items in place, so empty() still tells whether a text
    // file was found. A folder with mistakes files alone ends here as well.
    if (entries.empty())
        folder.Faults.append(
            {0, ESide::None, 0, QStringLiteral("folder"), QStringLiteral("%1 holds no dictation").arg(path)});
    return folder;
}

// Selects what makes the texts themselves unusable, including folder, file name and numbering
// faults, which have no side. Faults of the lists have no side either, hence the test of List.
QList<TFault> TextFaults(const TContentFolder& folder)
{
    QList<TFault> faults;
    for (const TFault& fault : folder.Faults) {
        if (fault.List == EList::None
            && (fault.Side == ESide::None || fault.Side == ESide::Correct || fault.Side == ESide::Error))
            faults.append(fault);
    }
    return faults;
}

// Separates a closing remark in brackets from the text. It works on copies of the lines and leaves
// the entry as it is; a missing side leaves its part empty.
TEntryParts SplitEntry(const TContentEntry& entry)
{
    // Gives the index of the last line that is not blank, or -1 if there is none, which callers
    // must test before indexing.
    auto lastText = [](const QStringList& lines) {
        qsizetype last = lines.size() - 1;
        while (last >= 0 && lines[last].trimmed().isEmpty())
            --last;
        return last;
    };
    TEntryParts parts;
    if (entry.Correct) {
        parts.CorrectText = entry.Correct->Lines;
        const qsizetype last = lastText(parts.CorrectText);
        if (last >= 0 && parts.CorrectText[last].trimmed().startsWith(QLatin1Char('('))) {
            // For the lines "A", "", "(b)", "" last is 2: NoteLine becomes 3, counted from 1 as in
            // the file, and CorrectText keeps "A" and "". Blank lines after the note go with it;
            // without a note they stay.
            parts.NoteLine = static_cast<int>(last + 1);
            parts.Note = parts.CorrectText[last];
            parts.CorrectText = parts.CorrectText.mid(0, last);
        }
    }
    if (entry.Error) {
        parts.ErrorText = entry.Error->Lines;
        const qsizetype last = lastText(parts.ErrorText);
        // The bracketed line of the error side is cut off without being recorded, so Note and
        // NoteLine describe the correct side only.
        if (last >= 0 && parts.ErrorText[last].trimmed().startsWith(QLatin1Char('(')))
            parts.ErrorText = parts.ErrorText.mid(0, last);
    }
    return parts;
}
