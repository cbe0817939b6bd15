#include "content_checks.h"

#include "mistake_rules.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <hunspell.h>

#include <algorithm>
#include <array>

namespace {

bool IsBlank(const QString& line) { return line.trimmed().isEmpty(); }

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
    return QStringLiteral("«%1» (U+%2)")
        .arg(c)
        .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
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

// The words of a folded text, lower case without their marks, each with the
// index of its token; tokens without a letter (a dash) are left out.
struct TBareToken {
    QString Word;
    qsizetype Start = 0;
};

QList<TBareToken> BareTokens(const QString& folded)
{
    QList<TBareToken> tokens;
    qsizetype start = 0;
    for (const QString& token : folded.split(QLatin1Char(' '))) {
        const QString bare = WithoutMarks(token).toLower();
        if (!bare.isEmpty())
            tokens.append({bare, start});
        start += token.size() + 1;
    }
    return tokens;
}

// The stressed vowel data/stress.txt gives the word whose token starts at
// `start`, or -1; `line` is set to the list's line that gives it.
int ListedStress(const QList<TStressNote>& notes, const QList<TBareToken>& tokens, qsizetype start, int* line = nullptr)
{
    for (const TStressNote& note : notes) {
        const qsizetype n = note.Words.size();
        for (qsizetype k = 0; k + n <= tokens.size(); ++k) {
            if (tokens[k + note.Marked].Start != start)
                continue;
            bool same = true;
            for (qsizetype w = 0; w < n && same; ++w)
                same = tokens[k + w].Word == note.Words[w];
            if (same) {
                if (line != nullptr)
                    *line = note.Line;
                return note.Vowel;
            }
        }
    }
    return -1;
}

int VowelOrdinal(const QString& word, qsizetype index)
{
    int vowels = 0;
    for (qsizetype i = 0; i < index && i < word.size(); ++i)
        vowels += IsVowelLetter(word[i]) ? 1 : 0;
    return vowels;
}

QChar NthVowel(const QString& word, int n)
{
    for (const QChar c : word) {
        if (IsVowelLetter(c) && n-- == 0)
            return c;
    }
    return QChar();
}

QChar YoAsYe(QChar c) { return c == u'ё' ? QChar(u'е') : c; }

bool IsClitic(const QString& word)
{
    return IsPreposition(word) || IsConjunctionOrParticle(word) || word == QStringLiteral("не")
        || word == QStringLiteral("ни");
}

// Words by which a sentence exclaims or asks itself, so that a pupil can
// tell a ! or ? written as a full stop.
bool ExclaimsOrAsks(const QString& sentence)
{
    static const QSet<QString> words = {
        QStringLiteral("как"),    QStringLiteral("какой"),      QStringLiteral("какая"),
        QStringLiteral("какое"),  QStringLiteral("какие"),      QStringLiteral("какую"),
        QStringLiteral("каким"),  QStringLiteral("каких"),      QStringLiteral("каком"),
        QStringLiteral("какого"), QStringLiteral("какими"),     QStringLiteral("сколько"),
        QStringLiteral("ура"),    QStringLiteral("здравствуй"), QStringLiteral("здравствуйте"),
        QStringLiteral("что"),    QStringLiteral("кто"),        QStringLiteral("где"),
        QStringLiteral("куда"),   QStringLiteral("откуда"),     QStringLiteral("когда"),
        QStringLiteral("почему"), QStringLiteral("зачем"),      QStringLiteral("чей"),
        QStringLiteral("чья"),    QStringLiteral("чьё"),        QStringLiteral("чьи"),
        QStringLiteral("ли"),     QStringLiteral("неужели"),    QStringLiteral("разве"),
        QStringLiteral("ах"),     QStringLiteral("ох"),
    };
    for (const QString& word : Words(sentence)) {
        if (words.contains(WithoutMarks(word).toLower()))
            return true;
    }
    return false;
}

// An adjective or participle whose н or нн the edit at `index` touches:
// -ан-, -ян-, -ин-, -ен-, -он- and their double forms before an adjective's
// ending (деревянный, ледяной, журавлиный, соломенный).
bool InAdjectiveSuffix(const QString& word, qsizetype index)
{
    static const QRegularExpression shape(QStringLiteral(
        "^(.*[аяиеоё])(нн?)(ый|ий|ой|ая|яя|ое|ее|ые|ие|ого|его|ому|ему|ым|им|ом|ем|ую|юю|ых|их|ыми|ими)$"));
    const QRegularExpressionMatch match = shape.match(word);
    return match.hasMatch() && index >= match.capturedStart(2) && index <= match.capturedEnd(2);
}

class TEntryChecker {
public:
    TEntryChecker(const TContentEntry& entry, const TContentFolder& folder, const TSpelling& spelling,
                  const TStress& stress)
        : Entry(entry),
          Folder(folder),
          Spelling(spelling),
          Stress(stress),
          Parts(SplitEntry(entry)),
          Cmp(Compare(Parts.CorrectText, Parts.ErrorText)),
          Tokens(BareTokens(Cmp.Correct.Text))
    { }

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
        CheckPlantedVowels();
        CheckYo();
        CheckDoubleN();
        CheckEndMarks();
        CheckAnnotations();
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
            const bool spaced =
                (i == 0 || folded.Text[i - 1] == u' ') && (i + 1 == folded.Text.size() || folded.Text[i + 1] == u' ');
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
        const TComparison& cmp = Cmp;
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
                : QStringLiteral("%1, in «%2» (correct text: «%3»)").arg(edit.Reason, edit.Written, edit.Right);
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
                        .arg(error < expected ? QStringLiteral("dropped or joined to another")
                                              : QStringLiteral("added")));
        }
    }

    // The stressed vowel of the word an edit lies in: the stress list's for
    // this place, else the dictionary's; -2 for an unstressed clitic (на,
    // не, но), -1 when unknown.
    int StressedVowelAt(const TEditPlace& place, QString* source) const
    {
        int line = 0;
        const int listed = ListedStress(Folder.StressList, Tokens, place.TokenStart, &line);
        if (listed >= 0) {
            *source = QStringLiteral("stress.txt, line %1").arg(line);
            return listed;
        }
        if (IsClitic(place.Word))
            return -2;
        *source = QStringLiteral("espeak-ng: %1").arg(Stress.Reading(place.Word));
        return Stress.StressedVowel(place.Word);
    }

    // A vowel mistake lies on an unstressed vowel: a pupil hears a stressed
    // one and does not miswrite it.
    void CheckPlantedVowels()
    {
        for (const TEdit& edit : Cmp.Edits) {
            if (!edit.Kind
                || (*edit.Kind != EMistakeKind::UnstressedVowel && *edit.Kind != EMistakeKind::Vowel
                    && *edit.Kind != EMistakeKind::YuEnding))
                continue;
            const TEditPlace place = PlaceOf(edit, Cmp.Correct.Text);
            QString source;
            const int stressed = StressedVowelAt(place, &source);
            if (stressed == -2)
                continue;
            if (stressed == -1)
                Add(ESide::Error, edit.ErrorLine, QStringLiteral("stress"),
                    QStringLiteral("the stress of «%1» (in «%2») is not known (%3): give it in stress.txt")
                        .arg(place.Word, edit.Written, source));
            else if (stressed == VowelOrdinal(place.Word, place.Index))
                Add(ESide::Error, edit.ErrorLine, QStringLiteral("stressed vowel"),
                    QStringLiteral("«%1» is written for «%2», but «%3» is the stressed vowel of «%4» (%5): a pupil "
                                   "does not miswrite a stressed vowel; plant the mistake on an unstressed one, or "
                                   "give the stress in stress.txt if it differs here")
                        .arg(edit.Written, edit.Right, QString(edit.Correct), WithStressMark(place.Word, stressed),
                             source));
        }
    }

    // ё written as е at most once: many teachers do not count it.
    void CheckYo()
    {
        int firstLine = 0;
        for (const TEdit& edit : Cmp.Edits) {
            if (!edit.Kind || *edit.Kind != EMistakeKind::YoAsYe)
                continue;
            if (firstLine == 0) {
                firstLine = edit.ErrorLine;
                continue;
            }
            Add(ESide::Error, edit.ErrorLine, QStringLiteral("ё as е"),
                QStringLiteral("«%1» for «%2» writes ё as е a second time (the first on line %3); at most once in a "
                               "passage, since many teachers do not count it")
                    .arg(edit.Written, edit.Right)
                    .arg(firstLine));
        }
    }

    // No н/нн in an adjective or participle suffix: a rule of later years.
    void CheckDoubleN()
    {
        for (const TEdit& edit : Cmp.Edits) {
            if (!edit.Kind || (*edit.Kind != EMistakeKind::DoubleSingle && *edit.Kind != EMistakeKind::SingleDoubled))
                continue;
            const QChar letter = edit.Op == TEdit::EOp::Delete ? edit.Correct : edit.Error;
            const TEditPlace place = PlaceOf(edit, Cmp.Correct.Text);
            if (letter.toLower() == u'н' && InAdjectiveSuffix(place.Word, place.Index))
                Add(ESide::Error, edit.ErrorLine, QStringLiteral("н/нн"),
                    QStringLiteral("«%1» for «%2»: н or нн in an adjective or participle suffix is a rule of later "
                                   "years, not of primary school")
                        .arg(edit.Written, edit.Right));
        }
    }

    // ! or ? written as a full stop, or left out, only where the sentence's
    // own words exclaim or ask; otherwise the sentence reads right without.
    void CheckEndMarks()
    {
        const QList<TSentence> sentences = Sentences(Cmp.Correct.Text);
        for (const TEdit& edit : Cmp.Edits) {
            if (!edit.Kind || *edit.Kind != EMistakeKind::EndMark)
                continue;
            for (const TSentence& sentence : sentences) {
                if (edit.CorrectAt < sentence.Start || edit.CorrectAt >= sentence.Start + sentence.Text.size())
                    continue;
                if (!ExclaimsOrAsks(sentence.Text))
                    Add(ESide::Error, edit.ErrorLine, QStringLiteral("end mark"),
                        QStringLiteral("«%1» for «%2»: «%3» reads right as a statement, so the pupil cannot find the "
                                       "mistake; write ! or ? as a full stop only where the sentence's own words "
                                       "exclaim or ask (Как…, Какой…, Сколько…, Ура, Здравствуй…, a question word, ли)")
                            .arg(edit.Written, edit.Right, sentence.Text));
                break;
            }
        }
    }

    // Every edit has its line in NN.mistakes.txt and every line its edit,
    // in text order; each line's rule fits its edit, with the check word the
    // rule needs.
    void CheckAnnotations()
    {
        const QString file = SideFileName(Entry.Number, ESide::Mistakes);
        if (!Entry.Mistakes) {
            Add(ESide::Mistakes, 0, QStringLiteral("annotation"),
                QStringLiteral("%1 is missing: each of the %2 planted mistakes needs its line "
                               "«написано | правильно | правило | проверочное слово»")
                    .arg(file)
                    .arg(Cmp.Edits.size()));
            return;
        }
        const QList<TMistakeNote>& notes = Entry.Mistakes->Notes;
        const TNoteMatch match = MatchNotes(Cmp.Edits, notes, Cmp.Correct.Text);
        for (qsizetype i = 0; i < Cmp.Edits.size(); ++i) {
            const TEdit& edit = Cmp.Edits[i];
            const int k = match.NoteOfEdit[i];
            if (k >= 0) {
                CheckNote(notes[k], edit);
                continue;
            }
            Add(ESide::Error, edit.ErrorLine, QStringLiteral("annotation"),
                QStringLiteral("«%1» for «%2» (%3) has no line in %4; add «%1 | %2 | правило» in text order")
                    .arg(edit.Written, edit.Right, edit.Kind ? KindName(*edit.Kind) : edit.Rule, file));
        }
        for (const int k : match.UnmatchedNotes)
            Add(ESide::Mistakes, notes[k].Line, QStringLiteral("annotation"),
                QStringLiteral("«%1 | %2» names no planted mistake: no edit in this place of the text order writes "
                               "«%2» as «%1» (or the word has fewer edits than lines)")
                    .arg(notes[k].Written, notes[k].Right));
    }

    void CheckNote(const TMistakeNote& note, const TEdit& edit)
    {
        auto add = [&](const QString& rule, const QString& detail) {
            Add(ESide::Mistakes, note.Line, rule,
                QStringLiteral("«%1 | %2 | %3»: %4").arg(note.Written, note.Right, note.Rule, detail));
        };
        const TMistakeRule* rule = FindMistakeRule(note.Rule);
        if (rule == nullptr) {
            add(QStringLiteral("rule name"), QStringLiteral("no such rule; the rules are listed in docs/writing.md"));
            return;
        }
        const TEditPlace place = PlaceOf(edit, Cmp.Correct.Text);
        const QString misfit = Misfit(*rule, edit, place);
        if (!misfit.isEmpty()) {
            add(QStringLiteral("rule fit"), misfit);
            return;
        }
        if (note.CheckWord.isEmpty()) {
            if (rule->NeedsCheckWord)
                add(QStringLiteral("check word"), QStringLiteral("the rule needs a check word"));
            return;
        }
        const QList<TCheckWord> words = ::CheckWords(note.CheckWord);
        if (rule->Name == RootVowelRule()) {
            const QChar vowel = YoAsYe(edit.Correct.toLower());
            QStringList readings;
            for (const TCheckWord& word : words) {
                const int stressed = word.Vowel >= 0 ? word.Vowel : Stress.StressedVowel(word.Word);
                if (stressed >= 0 && YoAsYe(NthVowel(word.Word, stressed)) == vowel)
                    return;
                readings.append(stressed >= 0 ? WithStressMark(word.Word, stressed)
                                              : word.Word + QStringLiteral(" (stress unknown)"));
            }
            add(QStringLiteral("check word"),
                QStringLiteral("the check word must carry «%1» under stress, and «%2» does not (stress as "
                               "espeak-ng reads it, or as marked with + before the vowel: р+еки)")
                    .arg(QString(vowel), readings.join(QStringLiteral(", "))));
        } else if (rule->Name == PairedConsonantRule() && edit.Op == TEdit::EOp::Substitute) {
            const QChar consonant = edit.Correct.toLower();
            for (const TCheckWord& word : words) {
                for (qsizetype i = 0; i + 1 < word.Word.size(); ++i) {
                    if (word.Word[i] == consonant
                        && (IsVowelLetter(word.Word[i + 1]) || QStringView(u"лмнрв").contains(word.Word[i + 1])))
                        return;
                }
            }
            add(QStringLiteral("check word"),
                QStringLiteral("the check word must let «%1» be heard clearly, before a vowel (дуб — дубы)")
                    .arg(QString(consonant)));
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
    const TStress& Stress;
    const TEntryParts Parts;
    const TComparison Cmp;
    const QList<TBareToken> Tokens;
    QList<TFault> Faults;
};

QString Normalised(const QString& sentence) { return sentence.toLower().simplified(); }

// A token opens a sentence when nothing but spaces, quotes and dashes stand
// between it and the start of the text or a sentence's end mark.
bool OpensSentenceAt(const QString& folded, qsizetype start)
{
    for (qsizetype k = start - 1; k >= 0; --k) {
        const QChar c = folded[k];
        if (c == u' ' || QStringView(u"\"«»-").contains(c))
            continue;
        return QStringView(u".!?").contains(c);
    }
    return true;
}

// The name a token stands for, lower case, in one form for all its cases;
// empty when the token is no first name. A name is a capitalised word inside
// a sentence, or a word at its start that hunspell knows only with a
// capital (Катя). Its form is hunspell's stem, or for a word hunspell does
// not know the word less a case ending (Тузиком: тузик). Titles in quotes,
// adjectives of a compound name (Новый год, Чёрное море) and the few places
// and holidays of the catalogue are no first names.
QString NameOf(const QString& token, bool opensSentence, const TSpelling& spelling)
{
    static const QSet<QString> notNames = {
        QStringLiteral("россия"),    QStringLiteral("москва"), QStringLiteral("волга"),  QStringLiteral("нева"),
        QStringLiteral("ока"),       QStringLiteral("урал"),   QStringLiteral("сибирь"), QStringLiteral("крым"),
        QStringLiteral("байкал"),    QStringLiteral("кремль"), QStringLiteral("калуга"), QStringLiteral("рождество"),
        QStringLiteral("масленица"), QStringLiteral("пасха"),
    };
    if (token.startsWith(QChar(u'«')) || token.startsWith(QLatin1Char('"')))
        return QString();
    const QString bare = WithoutMarks(token);
    if (bare.size() < 2 || !bare.front().isUpper() || bare.contains(QLatin1Char('-')))
        return QString();
    const QStringList stems = spelling.Stems(bare);
    QString name;
    for (const QString& stem : stems) {
        if (!stem.isEmpty() && stem.front().isUpper()) {
            name = stem.toLower();
            break;
        }
    }
    if (name.isEmpty() && opensSentence)
        return QString();
    if (name.isEmpty() && !stems.isEmpty())
        name = stems.first().toLower();
    if (name.isEmpty()) {
        static const QStringList endings = {
            QStringLiteral("ами"), QStringLiteral("ями"), QStringLiteral("ой"), QStringLiteral("ей"),
            QStringLiteral("ом"),  QStringLiteral("ем"),  QStringLiteral("ам"), QStringLiteral("ям"),
            QStringLiteral("ах"),  QStringLiteral("ях"),  QStringLiteral("у"),  QStringLiteral("ю"),
            QStringLiteral("а"),   QStringLiteral("я"),   QStringLiteral("е"),  QStringLiteral("и"),
            QStringLiteral("ы"),
        };
        name = bare.toLower();
        for (const QString& ending : endings) {
            if (name.endsWith(ending) && name.size() - ending.size() >= 3) {
                name.chop(ending.size());
                break;
            }
        }
    }
    static const QRegularExpression adjective(QStringLiteral("(ый|ий|ой|ое|ее|ая|яя)$"));
    if (adjective.match(name).hasMatch() || notNames.contains(name))
        return QString();
    return name;
}

// For each passage, in number order, the keys it holds and the line where
// each first stands; a fault on every passage past the allowed number.
void ReportSameness(const QList<QPair<int, QMap<QString, int>>>& passages, int allowed, const QString& rule,
                    const QString& what, QList<TFault>& faults)
{
    QHash<QString, QList<int>> seen;
    for (const auto& [number, keys] : passages) {
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            QList<int>& where = seen[it.key()];
            if (where.size() >= allowed) {
                QStringList others;
                for (const int other : where)
                    others.append(QStringLiteral("%1").arg(other, 2, 10, QLatin1Char('0')));
                faults.append({number, ESide::Error, it.value(), rule,
                               QStringLiteral("%1 «%2» also stands in dictations %3; at most %4 passages may hold it")
                                   .arg(what, it.key(), others.join(QStringLiteral(", ")))
                                   .arg(allowed)});
            }
            where.append(number);
        }
    }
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

bool TSpelling::IsLoaded() const { return Handle != nullptr && LoadProblem.isEmpty(); }

QString TSpelling::Problem() const { return LoadProblem; }

bool TSpelling::Accepts(const QString& word) const
{
    return IsLoaded() && Hunspell_spell(Handle, word.toUtf8().constData()) != 0;
}

QStringList TSpelling::Stems(const QString& word) const
{
    QStringList stems;
    if (!IsLoaded())
        return stems;
    char** list = nullptr;
    const int count = Hunspell_stem(Handle, &list, word.toUtf8().constData());
    for (int i = 0; i < count; ++i)
        stems.append(QString::fromUtf8(list[i]));
    Hunspell_free_list(Handle, &list, count);
    return stems;
}

QList<TFault> CheckEntry(const TContentEntry& entry, const TContentFolder& folder, const TSpelling& spelling,
                         const TStress& stress)
{
    if (!entry.Correct || !entry.Error)
        return {};
    return TEntryChecker(entry, folder, spelling, stress).Run();
}

QList<TFault> CheckCatalogue(const TContentFolder& folder, const TSpelling& spelling)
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
    QList<QPair<int, QMap<QString, int>>> misspeltWords;
    QList<QPair<int, QMap<QString, int>>> namesOf;
    QHash<QString, QSet<int>> rulePassages;
    QSet<int> usedStressLines;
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

        QMap<QString, int> misspelt;
        for (const TEdit& edit : cmp.Edits) {
            if (edit.Kind && *edit.Kind != EMistakeKind::CommaMissing && *edit.Kind != EMistakeKind::EndMark
                && *edit.Kind != EMistakeKind::FullStopMissing
                && !misspelt.contains(WithoutMarks(edit.Right).toLower()))
                misspelt.insert(WithoutMarks(edit.Right).toLower(), edit.ErrorLine);
        }
        misspeltWords.append({entry.Number, misspelt});
        QMap<QString, int> names;
        qsizetype start = 0;
        for (const QString& token : text.split(QLatin1Char(' '))) {
            const QString name = NameOf(token, OpensSentenceAt(text, start), spelling);
            const QString shown = name.left(1).toUpper() + name.mid(1);
            if (!name.isEmpty() && !names.contains(shown))
                names.insert(shown, cmp.Correct.Line[start]);
            start += token.size() + 1;
        }
        namesOf.append({entry.Number, names});
        if (entry.Mistakes) {
            for (const TMistakeNote& note : entry.Mistakes->Notes)
                rulePassages[note.Rule].insert(entry.Number);
        }
        const QList<TBareToken> tokens = BareTokens(text);
        for (const TBareToken& token : tokens) {
            int line = 0;
            if (ListedStress(folder.StressList, tokens, token.Start, &line) >= 0)
                usedStressLines.insert(line);
        }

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
        const auto kind = static_cast<EMistakeKind>(k);
        // ь for и is allowed but not asked for: no word of the primary years
        // lets a pupil find it by a rule («пьявки» for «пиявки» has none).
        if (kind == EMistakeKind::SoftSignForI)
            continue;
        if (kinds[static_cast<std::size_t>(k)] == 0) {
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
    for (const TMistakeRule& rule : MistakeRules()) {
        const qsizetype passages = rulePassages.value(rule.Name).size();
        if (rule.Core && passages < kMinPassagesPerCoreRule)
            add(QStringLiteral("core topics"),
                QStringLiteral(
                    "«%1» is trained in %2 passages; every core topic of fourth-year spelling in at least %3")
                    .arg(rule.Name)
                    .arg(passages)
                    .arg(kMinPassagesPerCoreRule));
    }
    ReportSameness(misspeltWords, kMaxPassagesPerWord, QStringLiteral("same mistake"),
                   QStringLiteral("the misspelt word"), faults);
    ReportSameness(namesOf, kMaxPassagesPerWord, QStringLiteral("same name"), QStringLiteral("the name"), faults);
    for (const TStressNote& note : folder.StressList) {
        if (!usedStressLines.contains(note.Line))
            faults.append({0, ESide::StressList, note.Line, QStringLiteral("stress list"),
                           QStringLiteral("«%1» stands in no correct text; remove the line")
                               .arg(note.Words.join(QLatin1Char(' ')))});
    }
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

QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress)
{
    QList<TFault> faults = folder.Faults;
    if (!stress.IsLoaded())
        faults.append({0, ESide::None, 0, QStringLiteral("stress"), stress.Problem()});
    for (const TContentEntry& entry : folder.Entries)
        faults += CheckEntry(entry, folder, spelling, stress);
    faults += CheckCatalogue(folder, spelling);
    return faults;
}
