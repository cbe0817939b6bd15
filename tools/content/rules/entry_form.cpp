// SPDX-License-Identifier: MIT
// The form of one entry: its lines and spaces, the closing note, the
// characters, the number and length of lines, the number of words.

#include "registry.h"
#include "standard.h"
#include "text.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool IsBlank(const QString& line) { return line.trimmed().isEmpty(); }

QString PluralOfWord(int n)
{
    // The last two digits decide before the last one does, because 11 to 14 break the pattern: 21
    // gives «слово» but 11 gives «слов», and 82 gives «слова» but 112, with tens of 12, gives
    // «слов».
    const int tens = n % 100;
    const int units = n % 10;
    if (units == 1 && tens != 11)
        return QStringLiteral("слово");
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("слова");
    return QStringLiteral("слов");
}

// ё lies outside the range а to я and needs its own test. Capital Ё is in neither range nor that
// test, which is how it reaches its own message in CheckCharactersOf.
bool IsTextCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'а' && u <= u'я') || (u >= u'А' && u <= u'Я') || u == u'ё' || u == u' ' || IsMark(c);
}

QString CharacterName(QChar c)
{
    // The code is padded to four hex digits, so «a» is shown as U+0061 and a long dash as U+2014.
    return QStringLiteral("«%1» (U+%2)")
        .arg(c)
        .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// Works on the raw lines of one side and numbers them from 1, as every fault with a line here
// does.
void CheckLinesOf(int dictation, ESide side, const QStringList& lines, QList<TFault>& faults)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const QString& text = lines[i];
        auto add = [&](const QString& rule, const QString& detail) {
            faults.append({dictation, side, line, rule, detail});
        };
        // A line of nothing but spaces counts as empty, and skipping the rest keeps it from also
        // being reported three times for its spaces.
        if (IsBlank(text)) {
            add(QStringLiteral("empty line"), QStringLiteral("no empty lines, not even at the end of the file"));
            continue;
        }
        if (text.endsWith(QLatin1Char(' ')))
            add(QStringLiteral("spaces"), QStringLiteral("the line ends with a space"));
        if (text.startsWith(QLatin1Char(' ')))
            add(QStringLiteral("spaces"), QStringLiteral("the line begins with a space"));
        // The ends are trimmed first, so two leading spaces are reported once as a line that
        // begins with a space, not again as a double space.
        if (text.trimmed().contains(QStringLiteral("  ")))
            add(QStringLiteral("spaces"), QStringLiteral("two spaces in a row"));
    }
}

// No empty line, no space at either end of a line or twice in a row.
void CheckLines(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    CheckLinesOf(entry.Number(), ESide::Correct, entry.Entry->Correct->Lines, faults);
    CheckLinesOf(entry.Number(), ESide::Error, entry.Entry->Error->Lines, faults);
}

// The correct text closes with the exact word count and its plural; the
// error text has no note.
void CheckNote(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    // The first group captures the count and the second the word form. «слов» comes first in the
    // alternation, yet «слово» still matches, since the closing parenthesis forces the engine on
    // to the next choice.
    static const QRegularExpression shape(QStringLiteral("^\\((\\d+) (слов|слово|слова)\\)$"));
    const TEntryParts& parts = entry.Parts;
    auto add = [&](ESide side, int line, const QString& detail) {
        faults.append({entry.Number(), side, line, QStringLiteral("note"), detail});
    };
    // CheckWordCount takes its number from the same expression, so the note and the word limit are
    // judged on one count.
    const int count = static_cast<int>(Words(entry.Comparison.Correct.Text).size());
    const QString expected = QStringLiteral("(%1 %2)").arg(count).arg(PluralOfWord(count));
    if (parts.NoteLine == 0) {
        const QStringList& lines = entry.Entry->Correct->Lines;
        qsizetype last = lines.size() - 1;
        while (last >= 0 && IsBlank(lines[last]))
            --last;
        add(ESide::Correct, static_cast<int>(last + 1),
            QStringLiteral("the last line must be the note «%1»; found «%2»")
                .arg(expected, last >= 0 ? lines[last] : QString()));
    } else {
        // Shape, number and plural are tested in that order and only the first failure is
        // reported. For a text of 82 words, «(81 слов)» is faulted for its number alone, while
        // «(82 слов)» gets as far as the plural and is told to read «(82 слова)». A number too
        // large for an int converts to 0, so it still differs from the count of any text with
        // words.
        const QRegularExpressionMatch match = shape.match(parts.Note);
        if (!match.hasMatch())
            add(ESide::Correct, parts.NoteLine,
                QStringLiteral("the note must read «%1» exactly (parentheses, the count, one space, the word); "
                               "found «%2»")
                    .arg(expected, parts.Note));
        else if (match.captured(1).toInt() != count)
            add(ESide::Correct, parts.NoteLine,
                QStringLiteral("the note says %1 words, the text has %2: write «%3»")
                    .arg(match.captured(1))
                    .arg(count)
                    .arg(expected));
        else if (match.captured(2) != PluralOfWord(count))
            add(ESide::Correct, parts.NoteLine,
                QStringLiteral("wrong plural «%1»: write «%2»").arg(parts.Note, expected));
    }
    const QStringList& errorLines = entry.Entry->Error->Lines;
    // Every line of the error file is searched, not just the last, and leading spaces do not hide
    // a parenthesis.
    for (qsizetype i = 0; i < errorLines.size(); ++i) {
        if (errorLines[i].trimmed().startsWith(QLatin1Char('(')))
            add(ESide::Error, static_cast<int>(i + 1), QStringLiteral("the error text carries no note"));
    }
}

void CheckCharactersOf(const TAnalysedEntry& entry, ESide side, const QStringList& lines, QList<TFault>& faults)
{
    auto add = [&](int line, const QString& detail) {
        faults.append({entry.Number(), side, line, QStringLiteral("characters"), detail});
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The set starts afresh on each line, so a repeated character is reported once a line, at
        // its first column.
        QSet<QChar> reported;
        for (qsizetype c = 0; c < lines[i].size(); ++c) {
            const QChar ch = lines[i].at(c);
            // Control characters are the reader's to report.
            if (IsTextCharacter(ch) || reported.contains(ch) || ch.category() == QChar::Other_Control
                || ch.category() == QChar::Other_Format)
                continue;
            reported.insert(ch);
            // The general reason stands unless a more helpful one fits. All of these characters
            // are faults already, and the branches below change only the wording.
            QString why = QStringLiteral("not allowed in a text line");
            if (ch == QChar(u'Ё'))
                why = QStringLiteral("never a capital Ё: write Е");
            else if (ch.isDigit() || ch == u'(' || ch == u')')
                why = QStringLiteral("digits and parentheses belong only in the closing note");
            else if (ch == QChar(0x2014) || ch == QChar(0x2013))
                why = QStringLiteral("write a dash as a hyphen-minus between spaces, \" - \"");
            add(static_cast<int>(i + 1),
                QStringLiteral("%1 at column %2: %3").arg(CharacterName(ch)).arg(c + 1).arg(why));
        }
    }
    // Hyphens are judged on the folded text rather than line by line, so a dash next to a line
    // break is seen with its neighbours. Line and Column lead from an index in that text back to
    // the place to report.
    const TFoldedText folded = Fold(lines);
    for (qsizetype i = 0; i < folded.Text.size(); ++i) {
        if (folded.Text.at(i) != u'-')
            continue;
        // Either end of the text serves as a space. «а - б» passes, while «а-б» and «а -б» are
        // both faults. The bounds are tested before each at(), which must not be given an index
        // outside the text.
        const bool spaced =
            (i == 0 || folded.Text.at(i - 1) == u' ') && (i + 1 == folded.Text.size() || folded.Text.at(i + 1) == u' ');
        if (!spaced)
            add(folded.Line[i],
                QStringLiteral("«-» at column %1: a hyphen-minus stands only between spaces, as a dash")
                    .arg(folded.Column[i]));
    }
    // This function runs once for each side, and the side test keeps the note from being checked
    // twice. Digits and parentheses are let through here, and one fault is enough for the whole
    // note.
    if (entry.Parts.NoteLine > 0 && side == ESide::Correct) {
        for (const QChar ch : entry.Parts.Note) {
            if (!IsTextCharacter(ch) && !ch.isDigit() && ch != u'(' && ch != u')') {
                add(entry.Parts.NoteLine, QStringLiteral("%1 in the note").arg(CharacterName(ch)));
                break;
            }
        }
    }
}

// Only Cyrillic letters, the space and the allowed marks; a hyphen-minus
// only as a dash; digits and parentheses only in the note.
void CheckCharacters(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    CheckCharactersOf(entry, ESide::Correct, entry.Parts.CorrectText, faults);
    CheckCharactersOf(entry, ESide::Error, entry.Parts.ErrorText, faults);
}

// 8 to 10 text lines of 32 to 62 characters (the last at least 6), the
// same number on both sides.
void CheckShape(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    const TEntryParts& parts = entry.Parts;
    // These are line numbers counted from 1, hence the -1 where they index CorrectText below.
    const QList<int> correctLines = TextLineNumbers(parts.CorrectText);
    const QList<int> errorLines = TextLineNumbers(parts.ErrorText);
    if (correctLines.size() < MinTextLines || correctLines.size() > MaxTextLines)
        faults.append({entry.Number(), ESide::Correct, 0, QStringLiteral("shape"),
                       QStringLiteral("%1 text lines before the note; %2 to %3 wanted")
                           .arg(correctLines.size())
                           .arg(MinTextLines)
                           .arg(MaxTextLines)});
    if (errorLines.size() != correctLines.size())
        faults.append({entry.Number(), ESide::Error, 0, QStringLiteral("shape"),
                       QStringLiteral("%1 text lines; the correct text has %2 (the error text breaks its lines at "
                                      "the same words)")
                           .arg(errorLines.size())
                           .arg(correctLines.size())});
    // Only the correct side is measured. The last text line has the lower minimum, so 20
    // characters pass there and fail on any line above it; the maximum is the same for all. A
    // passage of a single line is treated as last.
    for (qsizetype k = 0; k < correctLines.size(); ++k) {
        const int line = correctLines[k];
        const qsizetype length = parts.CorrectText[line - 1].size();
        const bool last = k + 1 == correctLines.size();
        const int minimum = last ? MinLastLineLength : MinLineLength;
        if (length < minimum || length > MaxLineLength)
            faults.append({entry.Number(), ESide::Correct, line, QStringLiteral("line length"),
                           QStringLiteral("%1 characters; a %2 line has %3 to %4")
                               .arg(length)
                               .arg(last ? QStringLiteral("last") : QStringLiteral("text"))
                               .arg(minimum)
                               .arg(MaxLineLength)});
    }
}

// 78 to 86 words.
void CheckWordCount(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    // Both limits are inclusive: 78 and 86 words pass, 77 and 87 do not.
    const qsizetype count = Words(entry.Comparison.Correct.Text).size();
    if (count < MinWords || count > MaxWords)
        faults.append({entry.Number(), ESide::Correct, 0, QStringLiteral("word count"),
                       QStringLiteral("%1 words; %2 to %3 wanted").arg(count).arg(MinWords).arg(MaxWords)});
}

} // namespace

TRuleFamily EntryFormRules()
{
    // The catalogue list is empty because each of these checks can be decided from one entry
    // alone.
    return {"the form of an entry", {CheckLines, CheckNote, CheckCharacters, CheckShape, CheckWordCount}, {}};
}
