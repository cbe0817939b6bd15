#include "content_checks.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <hunspell.h>

#include <algorithm>
#include <array>

namespace {

bool IsBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

QString PluralOfWord(int n)
{
    const int tens = n % 100;
    const int units = n % 10;
    if (units == 1 && tens != 11)
        return QStringLiteral("слово");
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("слова");
    return QStringLiteral("слов");
}

bool IsTextCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'а' && u <= u'я') || (u >= u'А' && u <= u'Я') || u == u'ё' || u == u' '
           || QStringView(u".,!?\"«»-").contains(c);
}

QString CharacterName(QChar c)
{
    return QStringLiteral("«%1» (U+%2)").arg(c).arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// Tokens of a folded text with the stored line each begins on.
struct TLocatedWord {
    QString Token;
    int Line = 0;
};

QList<TLocatedWord> LocatedWords(const TFoldedText& folded)
{
    QList<TLocatedWord> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.Text.size(); ++i) {
        const bool space = i == folded.Text.size() || folded.Text[i] == u' ';
        if (!space && start < 0)
            start = i;
        if (space && start >= 0) {
            const QString token = folded.Text.mid(start, i - start);
            if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetter(); }))
                words.append({token, folded.Line[start]});
            start = -1;
        }
    }
    return words;
}

class TEntryChecker {
public:
    TEntryChecker(const TContentEntry& entry, const TContentFolder& folder, const TSpelling& spelling)
        : Entry(entry), Folder(folder), Spelling(spelling), Parts(SplitEntry(entry))
    {
    }

    QList<TFault> Run()
    {
        CheckLines(ESide::Correct, Entry.Correct->Lines);
        CheckLines(ESide::Error, Entry.Error->Lines);
        CheckNote();
        CheckCharacters(ESide::Correct, Parts.CorrectText);
        CheckCharacters(ESide::Error, Parts.ErrorText);
        CheckShape();
        CheckWords();
        CheckMistakes();
        CheckSpelling();
        return Faults;
    }

private:
    void Add(ESide side, int line, const QString& rule, const QString& detail)
    {
        Faults.append({Entry.Number, side, line, rule, detail});
    }

    void CheckLines(ESide side, const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int line = static_cast<int>(i + 1);
            const QString& text = lines[i];
            if (IsBlank(text)) {
                Add(side, line, QStringLiteral("empty line"),
                    QStringLiteral("no empty lines, not even at the end of the file"));
                continue;
            }
            if (text.endsWith(QLatin1Char(' ')))
                Add(side, line, QStringLiteral("spaces"), QStringLiteral("the line ends with a space"));
            if (text.startsWith(QLatin1Char(' ')))
                Add(side, line, QStringLiteral("spaces"), QStringLiteral("the line begins with a space"));
            if (text.trimmed().contains(QStringLiteral("  ")))
                Add(side, line, QStringLiteral("spaces"), QStringLiteral("two spaces in a row"));
        }
    }

    void CheckNote()
    {
        static const QRegularExpression shape(QStringLiteral("^\\((\\d+) (слов|слово|слова)\\)$"));
        const int count = static_cast<int>(Words(Fold(Parts.CorrectText).Text).size());
        const QString expected = QStringLiteral("(%1 %2)").arg(count).arg(PluralOfWord(count));
        if (Parts.NoteLine == 0) {
            const QStringList& lines = Entry.Correct->Lines;
            qsizetype last = lines.size() - 1;
            while (last >= 0 && IsBlank(lines[last]))
                --last;
            Add(ESide::Correct, static_cast<int>(last + 1), QStringLiteral("note"),
                QStringLiteral("the last line must be the note «%1»; found «%2»")
                    .arg(expected, last >= 0 ? lines[last] : QString()));
        } else {
            const QRegularExpressionMatch match = shape.match(Parts.Note);
            if (!match.hasMatch())
                Add(ESide::Correct, Parts.NoteLine, QStringLiteral("note"),
                    QStringLiteral("the note must read «%1» exactly (parentheses, the count, one space, the word); "
                                   "found «%2»")
                        .arg(expected, Parts.Note));
            else if (match.captured(1).toInt() != count)
                Add(ESide::Correct, Parts.NoteLine, QStringLiteral("note"),
                    QStringLiteral("the note says %1 words, the text has %2: write «%3»")
                        .arg(match.captured(1))
                        .arg(count)
                        .arg(expected));
            else if (match.captured(2) != PluralOfWord(count))
                Add(ESide::Correct, Parts.NoteLine, QStringLiteral("note"),
                    QStringLiteral("wrong plural «%1»: write «%2»").arg(Parts.Note, expected));
        }
        const QStringList& errorLines = Entry.Error->Lines;
        for (qsizetype i = 0; i < errorLines.size(); ++i) {
            if (errorLines[i].trimmed().startsWith(QLatin1Char('(')))
                Add(ESide::Error, static_cast<int>(i + 1), QStringLiteral("note"),
                    QStringLiteral("the error text carries no note"));
        }
    }

    void CheckCharacters(ESide side, const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QSet<QChar> reported;
            for (qsizetype c = 0; c < lines[i].size(); ++c) {
                const QChar ch = lines[i][c];
                // Control characters are the reader's to report.
                if (IsTextCharacter(ch) || reported.contains(ch) || ch.category() == QChar::Other_Control
                    || ch.category() == QChar::Other_Format)
                    continue;
                reported.insert(ch);
                QString why = QStringLiteral("not allowed in a text line");
                if (ch == QChar(u'Ё'))
                    why = QStringLiteral("never a capital Ё: write Е");
                else if (ch.isDigit() || ch == u'(' || ch == u')')
                    why = QStringLiteral("digits and parentheses belong only in the closing note");
                else if (ch == QChar(0x2014) || ch == QChar(0x2013))
                    why = QStringLiteral("write a dash as a hyphen-minus between spaces, \" - \"");
                Add(side, static_cast<int>(i + 1), QStringLiteral("characters"),
                    QStringLiteral("%1 at column %2: %3").arg(CharacterName(ch)).arg(c + 1).arg(why));
            }
        }
        const TFoldedText folded = Fold(lines);
        for (qsizetype i = 0; i < folded.Text.size(); ++i) {
            if (folded.Text[i] != u'-')
                continue;
            const bool spaced = (i == 0 || folded.Text[i - 1] == u' ')
                                && (i + 1 == folded.Text.size() || folded.Text[i + 1] == u' ');
            if (!spaced)
                Add(side, folded.Line[i], QStringLiteral("characters"),
                    QStringLiteral("«-» at column %1: a hyphen-minus stands only between spaces, as a dash")
                        .arg(folded.Column[i]));
        }
        if (Parts.NoteLine > 0 && side == ESide::Correct) {
            for (const QChar ch : Parts.Note) {
                if (!IsTextCharacter(ch) && !ch.isDigit() && ch != u'(' && ch != u')') {
                    Add(side, Parts.NoteLine, QStringLiteral("characters"),
                        QStringLiteral("%1 in the note").arg(CharacterName(ch)));
                    break;
                }
            }
        }
    }

    QList<int> TextLineNumbers(const QStringList& lines) const
    {
        QList<int> numbers;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!IsBlank(lines[i]))
                numbers.append(static_cast<int>(i + 1));
        }
        return numbers;
    }

    void CheckShape()
    {
        const QList<int> correctLines = TextLineNumbers(Parts.CorrectText);
        const QList<int> errorLines = TextLineNumbers(Parts.ErrorText);
        if (correctLines.size() < kMinTextLines || correctLines.size() > kMaxTextLines)
            Add(ESide::Correct, 0, QStringLiteral("shape"),
                QStringLiteral("%1 text lines before the note; %2 to %3 wanted")
                    .arg(correctLines.size())
                    .arg(kMinTextLines)
                    .arg(kMaxTextLines));
        if (errorLines.size() != correctLines.size())
            Add(ESide::Error, 0, QStringLiteral("shape"),
                QStringLiteral("%1 text lines; the correct text has %2 (the error text breaks its lines at the same "
                               "words)")
                    .arg(errorLines.size())
                    .arg(correctLines.size()));
        for (qsizetype k = 0; k < correctLines.size(); ++k) {
            const int line = correctLines[k];
            const qsizetype length = Parts.CorrectText[line - 1].size();
            const bool last = k + 1 == correctLines.size();
            const int minimum = last ? kMinLastLineLength : kMinLineLength;
            if (length < minimum || length > kMaxLineLength)
                Add(ESide::Correct, line, QStringLiteral("line length"),
                    QStringLiteral("%1 characters; a %2 line has %3 to %4")
                        .arg(length)
                        .arg(last ? QStringLiteral("last") : QStringLiteral("text"))
                        .arg(minimum)
                        .arg(kMaxLineLength));
        }
    }

    void CheckWords()
    {
        const qsizetype count = Words(Fold(Parts.CorrectText).Text).size();
        if (count < kMinWords || count > kMaxWords)
            Add(ESide::Correct, 0, QStringLiteral("word count"),
                QStringLiteral("%1 words; %2 to %3 wanted").arg(count).arg(kMinWords).arg(kMaxWords));
    }

    void CheckMistakes()
    {
        const TComparison cmp = Compare(Parts.CorrectText, Parts.ErrorText);
        const QList<int> errorLines = TextLineNumbers(Parts.ErrorText);
        if (errorLines.size() == TextLineNumbers(Parts.CorrectText).size()) {
            for (qsizetype k = 0; k < cmp.BreaksAligned.size(); ++k) {
                if (cmp.BreaksAligned[k])
                    continue;
                const qsizetype at = cmp.Correct.Breaks[k];
                const int correctLine = cmp.Correct.Line[at];
                const int errorLine = k < cmp.Error.Breaks.size() ? cmp.Error.Line[cmp.Error.Breaks[k]] : correctLine;
                Add(ESide::Error, errorLine, QStringLiteral("line breaks"),
                    QStringLiteral("the line must end where line %1 of the correct text ends, after «%2»")
                        .arg(correctLine)
                        .arg(Parts.CorrectText[correctLine - 1].trimmed().section(QLatin1Char(' '), -1)));
            }
        }

        QSet<QString> reported;
        std::array<bool, kMistakeKindCount> kinds{};
        QSet<int> linesWithEdits;
        for (const TEdit& edit : cmp.Edits) {
            linesWithEdits.insert(edit.ErrorLine);
            if (edit.Kind) {
                kinds[static_cast<std::size_t>(*edit.Kind)] = true;
                continue;
            }
            const QString detail = edit.Rule == QLatin1String("word added or dropped")
                                       ? edit.Reason
                                       : QStringLiteral("%1, in «%2» (correct text: «%3»)")
                                             .arg(edit.Reason, edit.Written, edit.Right);
            const QString key = QStringLiteral("%1|%2|%3").arg(edit.ErrorLine).arg(edit.Rule, detail);
            if (reported.contains(key))
                continue;
            reported.insert(key);
            Add(ESide::Error, edit.ErrorLine, edit.Rule, detail);
        }

        CheckWordBalance(cmp);

        const qsizetype edits = cmp.Edits.size();
        if (edits < kMinEdits)
            Add(ESide::Error, 0, QStringLiteral("edits"),
                QStringLiteral("%1 character edits; at least %2 wanted").arg(edits).arg(kMinEdits));
        const int differing = DifferingWords(Words(cmp.Correct.Text), Words(cmp.Error.Text));
        if (differing < kMinDifferingWords)
            Add(ESide::Error, 0, QStringLiteral("differing words"),
                QStringLiteral("%1 words of the correct text differ; at least %2 wanted")
                    .arg(differing)
                    .arg(kMinDifferingWords));
        const auto kindCount = std::count(kinds.begin(), kinds.end(), true);
        if (kindCount < kMinKinds)
            Add(ESide::Error, 0, QStringLiteral("kinds"),
                QStringLiteral("%1 kinds of mistake; at least %2 wanted").arg(kindCount).arg(kMinKinds));
        for (const int line : errorLines) {
            if (!linesWithEdits.contains(line))
                Add(ESide::Error, line, QStringLiteral("spread"),
                    QStringLiteral("the line carries no planted mistake; every line carries at least one"));
        }
    }

    // Line by line, the error text has the words of the correct text less
    // the planted joins and plus the planted splits; any other difference is
    // a word added or dropped.
    void CheckWordBalance(const TComparison& cmp)
    {
        const QList<int> correctLines = TextLineNumbers(Parts.CorrectText);
        const QList<int> errorLines = TextLineNumbers(Parts.ErrorText);
        if (correctLines.size() != errorLines.size())
            return;
        QHash<int, int> joins;
        QHash<int, int> splits;
        for (const TEdit& edit : cmp.Edits) {
            if (!edit.Kind)
                continue;
            if (*edit.Kind == EMistakeKind::PrepositionJoined || *edit.Kind == EMistakeKind::NeJoined
                || *edit.Kind == EMistakeKind::ConjunctionJoined)
                ++joins[edit.ErrorLine];
            else if (*edit.Kind == EMistakeKind::PrefixSplit)
                ++splits[edit.ErrorLine];
        }
        for (qsizetype k = 0; k < correctLines.size(); ++k) {
            const int line = errorLines[k];
            const qsizetype correct = Words(Parts.CorrectText[correctLines[k] - 1]).size();
            const qsizetype error = Words(Parts.ErrorText[line - 1]).size();
            const qsizetype expected = correct - joins.value(line) + splits.value(line);
            if (error != expected)
                Add(ESide::Error, line, QStringLiteral("word added or dropped"),
                    QStringLiteral("%1 words where %2 belong (the correct line has %3, less %4 planted joins, plus %5 "
                                   "planted splits): a word is %6")
                        .arg(error)
                        .arg(expected)
                        .arg(correct)
                        .arg(joins.value(line))
                        .arg(splits.value(line))
                        .arg(error < expected ? QStringLiteral("dropped or joined to another") : QStringLiteral("added")));
        }
    }

    void CheckSpelling()
    {
        if (!Spelling.IsLoaded())
            return;
        QSet<QString> listed;
        for (const TListedWord& word : Folder.WordList)
            listed.insert(word.Word.toLower());
        QSet<QString> reported;
        for (const TLocatedWord& word : LocatedWords(Fold(Parts.CorrectText))) {
            const QString bare = WithoutMarks(word.Token);
            if (bare.isEmpty() || reported.contains(bare) || listed.contains(bare.toLower()) || Spelling.Accepts(bare))
                continue;
            reported.insert(bare);
            Add(ESide::Correct, word.Line, QStringLiteral("spelling"),
                QStringLiteral("«%1» is not in the ru_RU dictionary: correct it, or list it in wordlist.txt as "
                               "«%1 — причина»")
                    .arg(bare));
        }
    }

    const TContentEntry& Entry;
    const TContentFolder& Folder;
    const TSpelling& Spelling;
    const TEntryParts Parts;
    QList<TFault> Faults;
};

QString Normalised(const QString& sentence)
{
    return sentence.toLower().simplified();
}

} // namespace

TSpelling::TSpelling(const QString& affPath, const QString& dicPath)
{
    for (const QString& path : {affPath, dicPath}) {
        if (!QFileInfo(path).isReadable()) {
            LoadProblem = QStringLiteral("%1 cannot be read (install hunspell-ru)").arg(path);
            return;
        }
    }
    Handle = Hunspell_create(QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    if (Handle == nullptr)
        LoadProblem = QStringLiteral("hunspell could not load %1").arg(dicPath);
    else if (qstrcmp(Hunspell_get_dic_encoding(Handle), "UTF-8") != 0)
        LoadProblem = QStringLiteral("%1 is not a UTF-8 dictionary").arg(affPath);
}

TSpelling::~TSpelling()
{
    if (Handle != nullptr)
        Hunspell_destroy(Handle);
}

bool TSpelling::IsLoaded() const
{
    return Handle != nullptr && LoadProblem.isEmpty();
}

QString TSpelling::Problem() const
{
    return LoadProblem;
}

bool TSpelling::Accepts(const QString& word) const
{
    return IsLoaded() && Hunspell_spell(Handle, word.toUtf8().constData()) != 0;
}

QList<TFault> CheckEntry(const TContentEntry& entry, const TContentFolder& folder, const TSpelling& spelling)
{
    if (!entry.Correct || !entry.Error)
        return {};
    return TEntryChecker(entry, folder, spelling).Run();
}

QList<TFault> CheckCatalogue(const TContentFolder& folder)
{
    QList<TFault> faults;
    auto add = [&faults](const QString& rule, const QString& detail) {
        faults.append({0, ESide::None, 0, rule, detail});
    };

    const qsizetype count = folder.Entries.size();
    if (count != kCatalogueSize)
        add(QStringLiteral("entry count"),
            QStringLiteral("%1 dictations in data/; the catalogue has %2").arg(count).arg(kCatalogueSize));

    std::array<int, kMistakeKindCount> kinds{};
    qsizetype edits = 0;
    bool quotes = false;
    bool dash = false;
    QHash<QString, QPair<int, int>> firstSeen; // sentence -> dictation, line
    QSet<QString> usedWords;
    for (const TContentEntry& entry : folder.Entries) {
        if (!entry.Correct || !entry.Error)
            continue;
        const TEntryParts parts = SplitEntry(entry);
        const TComparison cmp = Compare(parts.CorrectText, parts.ErrorText);
        edits += cmp.Edits.size();
        for (const TEdit& edit : cmp.Edits) {
            if (edit.Kind)
                ++kinds[static_cast<std::size_t>(*edit.Kind)];
        }
        const QString& text = cmp.Correct.Text;
        quotes = quotes || text.contains(QLatin1Char('"')) || text.contains(QChar(u'«'));
        dash = dash || text.contains(QStringLiteral(" - ")) || text.startsWith(QStringLiteral("- "));
        for (const QString& word : Words(text))
            usedWords.insert(WithoutMarks(word).toLower());
        for (const TSentence& sentence : Sentences(text)) {
            const QString key = Normalised(sentence.Text);
            const int line = cmp.Correct.Line[sentence.Start];
            const auto seen = firstSeen.constFind(key);
            if (seen == firstSeen.cend()) {
                firstSeen.insert(key, {entry.Number, line});
                continue;
            }
            faults.append({entry.Number, ESide::Correct, line, QStringLiteral("shared sentence"),
                           QStringLiteral("«%1» also stands in dictation %2, line %3; no sentence appears in two "
                                          "passages")
                               .arg(sentence.Text)
                               .arg(seen->first, 2, 10, QLatin1Char('0'))
                               .arg(seen->second)});
        }
    }

    for (int k = 0; k < kMistakeKindCount; ++k) {
        if (kinds[static_cast<std::size_t>(k)] == 0) {
            const auto kind = static_cast<EMistakeKind>(k);
            add(QStringLiteral("kinds in catalogue"),
                QStringLiteral("no dictation plants «%1» (%2)").arg(KindName(kind), KindPattern(kind)));
        }
    }
    const int unstressed = kinds[static_cast<std::size_t>(EMistakeKind::UnstressedVowel)];
    if (edits == 0 || unstressed * 100 < kMinUnstressedPercent * edits)
        add(QStringLiteral("unstressed vowels"),
            QStringLiteral("%1 of %2 edits (%3 %) are unstressed vowels о -> а, е -> и; at least %4 % wanted")
                .arg(unstressed)
                .arg(edits)
                .arg(edits == 0 ? 0 : unstressed * 100 / static_cast<int>(edits))
                .arg(kMinUnstressedPercent));
    if (!quotes)
        add(QStringLiteral("quotation marks"), QStringLiteral("no passage uses quotation marks (\" \" or « »)"));
    if (!dash)
        add(QStringLiteral("dash"), QStringLiteral("no passage uses a dash (\" - \")"));

    for (const TListedWord& word : folder.WordList) {
        if (!usedWords.contains(word.Word.toLower()))
            faults.append({0, ESide::WordList, word.Line, QStringLiteral("word list"),
                           QStringLiteral("«%1» is used by no correct text; remove the line").arg(word.Word)});
    }
    return faults;
}

QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling)
{
    QList<TFault> faults = folder.Faults;
    for (const TContentEntry& entry : folder.Entries)
        faults += CheckEntry(entry, folder, spelling);
    faults += CheckCatalogue(folder);
    return faults;
}
