// SPDX-License-Identifier: MIT
#include "text.h"

#include "data_folder.h"

#include <algorithm>
#include <vector>

namespace {

// Turns the text of a dictation into forms that can be compared, keeping track of positions. Fold
// joins the stored lines into one string with a line and a column for each character. Sentences,
// OpensSentence, Tokenise, BareTokens and LocatedWords then work with indexes into that string and
// look for the plain space alone, so they need text that has been folded first. Nothing is kept
// between calls.
bool In(QChar c, QStringView set) { return set.contains(c); }

// A null QChar stands for a position outside the string, so looking one past the last character
// needs no check by the caller and matches no mark.
QChar At(const QString& s, qsizetype i) { return i >= 0 && i < s.size() ? s.at(i) : QChar(); }

bool HasLetter(const QString& token)
{
    return std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

bool IsMark(QChar c) { return In(c, u".,!?\"«»-"); }

TFoldedText Fold(const QStringList& lines)
{
    TFoldedText folded;
    bool pendingSpace = false;
    bool pendingBreak = false;
    int spaceLine = 0;
    int spaceColumn = 0;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        const int lineNumber = static_cast<int>(l + 1);
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (line.at(c).isSpace()) {
                if (!pendingSpace) {
                    spaceLine = lineNumber;
                    spaceColumn = static_cast<int>(c + 1);
                }
                pendingSpace = true;
                continue;
            }
            // While the text is still empty the pending space is dropped, so leading blank lines
            // leave no trace in Text or Breaks.
            if (pendingSpace && !folded.Text.isEmpty()) {
                // Must run before the space is appended: the size is then the index the space will
                // get.
                if (pendingBreak)
                    folded.Breaks.append(folded.Text.size());
                folded.Text += QLatin1Char(' ');
                folded.Line.append(spaceLine);
                folded.Column.append(spaceColumn);
            }
            pendingSpace = false;
            pendingBreak = false;
            folded.Text += line.at(c);
            folded.Line.append(lineNumber);
            folded.Column.append(static_cast<int>(c + 1));
        }
        // A line without trailing spaces puts the break just past its last character. If a space
        // is already pending, its earlier position stays, so blank lines between two texts do not
        // move it.
        if (!pendingSpace) {
            spaceLine = lineNumber;
            spaceColumn = static_cast<int>(line.size() + 1);
        }
        pendingSpace = true;
        pendingBreak = true;
    }
    return folded;
}

// Digits are stripped at the ends as well, since anything but a letter counts as a mark here. A
// token without letters gives an empty string, because the first loop runs up to `last`.
QString WithoutMarks(const QString& token)
{
    qsizetype first = 0;
    qsizetype last = token.size();
    while (first < last && !token.at(first).isLetter())
        ++first;
    while (last > first && !token.at(last - 1).isLetter())
        --last;
    return token.mid(first, last - first);
}

QStringList Words(const QString& text)
{
    QStringList words;
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (HasLetter(token))
            words.append(token);
    }
    return words;
}

// Words that `error` has in excess do not count. For "он шёл домой" against "он шол домой" the
// common subsequence has 2 words, so the result is 3 - 2 = 1.
int DifferingWords(const QStringList& correct, const QStringList& error)
{
    const std::size_t n = static_cast<std::size_t>(correct.size());
    const std::size_t m = static_cast<std::size_t>(error.size());
    // Row i, column j holds the result for the first i and j words. Row 0 and column 0 stay zero,
    // so empty lists need no case of their own.
    std::vector<int> lcs((n + 1) * (m + 1), 0);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            lcs[i * (m + 1) + j] = correct[static_cast<qsizetype>(i - 1)] == error[static_cast<qsizetype>(j - 1)]
                ? lcs[(i - 1) * (m + 1) + j - 1] + 1
                : std::max(lcs[(i - 1) * (m + 1) + j], lcs[i * (m + 1) + j - 1]);
        }
    }
    return static_cast<int>(n) - lcs[n * (m + 1) + m];
}

QList<TSentence> Sentences(const QString& folded)
{
    QList<TSentence> sentences;
    qsizetype start = 0;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        // In a run such as "?!" or "..." only the last mark can end the sentence.
        if (!In(folded.at(i), u".!?") || In(At(folded, i + 1), u".!?"))
            continue;
        qsizetype end = i + 1;
        while (end < folded.size() && In(folded.at(end), u"\"»"))
            ++end;
        if (end < folded.size() && folded.at(end) != u' ')
            continue;
        qsizetype k = end;
        while (k < folded.size() && !folded.at(k).isLetter())
            ++k;
        // A lower-case letter next means the sentence goes on, as in "Кто там? - спросил он."
        if (k < folded.size() && !folded.at(k).isUpper())
            continue;
        sentences.append({folded.mid(start, end - start), start});
        // Steps over the space after the sentence. At the end of the text this passes the size, so
        // the tail below is not added twice.
        start = end + 1;
    }
    if (start < folded.size())
        sentences.append({folded.mid(start), start});
    return sentences;
}

// Letter case plays no part here, unlike in Sentences: the "с" of "Кто там? - спросил" opens a
// sentence by this test, though Sentences does not split there.
bool OpensSentence(const QString& folded, qsizetype i)
{
    for (qsizetype k = i - 1; k >= 0; --k) {
        const QChar c = folded.at(k);
        if (c == u' ' || In(c, u"\"«»-"))
            continue;
        return In(c, u".!?");
    }
    return true;
}

// For "Он - да" the tokens are "Он", "-" and "да", and Of is 0 0 -1 1 -1 2 2.
TTokens Tokenise(const QString& folded)
{
    TTokens tokens;
    tokens.Of.fill(-1, folded.size());
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (folded.at(i) == u' ')
            continue;
        if (i == 0 || folded.at(i - 1) == u' ')
            tokens.Text.append(QString());
        tokens.Of[i] = static_cast<int>(tokens.Text.size() - 1);
        tokens.Text.last() += folded.at(i);
    }
    return tokens;
}

QList<TBareToken> BareTokens(const QString& folded)
{
    QList<TBareToken> tokens;
    qsizetype start = 0;
    // Empty parts are kept in the split, so that adding size + 1 each time keeps `start` in step
    // with the folded text.
    for (const QString& token : folded.split(QLatin1Char(' '))) {
        const QString bare = WithoutMarks(token).toLower();
        if (!bare.isEmpty())
            tokens.append({bare, start});
        start += token.size() + 1;
    }
    return tokens;
}

QList<TLocatedWord> LocatedWords(const TFoldedText& folded)
{
    QList<TLocatedWord> words;
    qsizetype start = -1;
    // Runs one step past the end so that the last token is closed as if a space followed it.
    for (qsizetype i = 0; i <= folded.Text.size(); ++i) {
        const bool space = i == folded.Text.size() || folded.Text.at(i) == u' ';
        if (!space && start < 0)
            start = i;
        if (space && start >= 0) {
            const QString token = folded.Text.mid(start, i - start);
            if (HasLetter(token))
                words.append({token, folded.Line[start]});
            start = -1;
        }
    }
    return words;
}

// Pairs with NthVowel, which counts from 0 too: index 3 of "молоко" has one vowel before it, and
// NthVowel(word, 1) gives back that same letter.
int VowelOrdinal(const QString& word, qsizetype index)
{
    int vowels = 0;
    for (qsizetype i = 0; i < index && i < word.size(); ++i)
        vowels += IsVowelLetter(word.at(i)) ? 1 : 0;
    return vowels;
}

QChar NthVowel(const QString& word, int n)
{
    for (const QChar c : word) {
        // `n` goes down only on vowels, because && stops at other letters.
        if (IsVowelLetter(c) && n-- == 0)
            return c;
    }
    return QChar();
}

QList<int> TextLineNumbers(const QStringList& lines)
{
    QList<int> numbers;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            numbers.append(static_cast<int>(i + 1));
    }
    return numbers;
}
