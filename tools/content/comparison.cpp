#include "comparison.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

bool In(QChar c, QStringView set)
{
    return set.contains(c);
}

bool IsVowel(QChar c)
{
    return In(c.toLower(), u"аеёиоуыэюя");
}

bool IsConsonant(QChar c)
{
    return In(c.toLower(), u"бвгджзйклмнпрстфхцчшщ");
}

bool IsSibilant(QChar c)
{
    return In(c.toLower(), u"жшчщ");
}

bool IsMark(QChar c)
{
    return In(c, u".,!?\"«»-");
}

QChar At(const QString& s, qsizetype i)
{
    return i >= 0 && i < s.size() ? s[i] : QChar();
}

// The letters of a token, lower case, without the marks around it.
QString Bare(const QString& token)
{
    return WithoutMarks(token).toLower();
}

bool VoicedPair(QChar a, QChar b)
{
    static const QStringView pairs[] = {u"зс", u"дт", u"жш", u"гк", u"бп", u"вф"};
    for (const QStringView pair : pairs) {
        if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0]))
            return true;
    }
    return false;
}

// A consonant at i that belongs to one of the clusters in which a pupil
// drops it.
bool InCluster(const QString& lower, qsizetype i)
{
    static const QStringView clusters[] = {u"стн", u"здн", u"дс", u"дч", u"вств", u"лнц", u"лнеч"};
    for (const QStringView cluster : clusters) {
        for (qsizetype k = 0; k < cluster.size(); ++k) {
            if (cluster[k] == lower[i] && i - k >= 0 && QStringView(lower).mid(i - k).startsWith(cluster))
                return true;
        }
    }
    return false;
}

// True when the letter at i opens a sentence: nothing but spaces, quotes and
// dashes stand between it and the start of the text or a sentence's end mark.
bool OpensSentence(const QString& text, qsizetype i)
{
    for (qsizetype k = i - 1; k >= 0; --k) {
        const QChar c = text[k];
        if (c == u' ' || In(c, u"\"«»-"))
            continue;
        return In(c, u".!?");
    }
    return true;
}

struct TStep {
    qsizetype C = -1; // index in the correct text, -1 for an insertion
    qsizetype E = -1; // index in the error text, -1 for a deletion
};

// A least-cost alignment (Levenshtein); among equal costs, matches and
// substitutions are taken first from the end.
std::vector<TStep> Align(const QString& a, const QString& b)
{
    const std::size_t n = static_cast<std::size_t>(a.size());
    const std::size_t m = static_cast<std::size_t>(b.size());
    std::vector<int> d((n + 1) * (m + 1));
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = 0; i <= n; ++i)
        d[at(i, 0)] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j)
        d[at(0, j)] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = a[static_cast<qsizetype>(i - 1)] == b[static_cast<qsizetype>(j - 1)] ? 0 : 1;
            d[at(i, j)] = std::min({d[at(i - 1, j - 1)] + cost, d[at(i - 1, j)] + 1, d[at(i, j - 1)] + 1});
        }
    }
    std::vector<TStep> steps;
    std::size_t i = n;
    std::size_t j = m;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const int cost = a[static_cast<qsizetype>(i - 1)] == b[static_cast<qsizetype>(j - 1)] ? 0 : 1;
            if (d[at(i, j)] == d[at(i - 1, j - 1)] + cost) {
                steps.push_back({static_cast<qsizetype>(i - 1), static_cast<qsizetype>(j - 1)});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && d[at(i, j)] == d[at(i - 1, j)] + 1) {
            steps.push_back({static_cast<qsizetype>(i - 1), -1});
            --i;
        } else {
            steps.push_back({-1, static_cast<qsizetype>(j - 1)});
            --j;
        }
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

// Token index of every character of a folded text, -1 for spaces; and the
// tokens themselves.
struct TTokens {
    QList<int> Of;
    QStringList Text;
};

TTokens Tokenise(const QString& text)
{
    TTokens tokens;
    tokens.Of.resize(text.size(), -1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ')
            continue;
        if (i == 0 || text[i - 1] == u' ')
            tokens.Text.append(QString());
        tokens.Of[i] = static_cast<int>(tokens.Text.size() - 1);
        tokens.Text.last() += text[i];
    }
    return tokens;
}

int Find(std::vector<int>& parent, int x)
{
    while (parent[static_cast<std::size_t>(x)] != x)
        x = parent[static_cast<std::size_t>(x)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
    return x;
}

QString Quoted(QChar c)
{
    if (c == u' ')
        return QStringLiteral("a space");
    return QStringLiteral("«%1»").arg(c);
}

void Accept(TEdit& edit, EMistakeKind kind)
{
    edit.Kind = kind;
}

void Reject(TEdit& edit, const QString& rule, const QString& reason)
{
    edit.Rule = rule;
    edit.Reason = reason;
}

void ClassifySubstitution(TEdit& edit, const QString& correct, const QString& lower, qsizetype i)
{
    const QChar written = edit.Error;
    const QChar prev = At(lower, i - 1);
    const QChar next = At(lower, i + 1);
    const QString what = QStringLiteral("%1 written as %2").arg(Quoted(edit.Correct), Quoted(written));

    // A capital letter written small, or the reverse.
    if (edit.Correct.isUpper() && written == edit.Correct.toLower()) {
        if (At(correct, i - 1).isLetter())
            return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(": only the first letter of a name may be written small"));
        if (OpensSentence(correct, i))
            return Reject(edit, QStringLiteral("kind"),
                          what + QStringLiteral(": the first word of a sentence keeps its capital; "
                                                "only a proper name inside a sentence may be written small"));
        return Accept(edit, EMistakeKind::ProperNameSmall);
    }
    if (written.isUpper() && !edit.Correct.isUpper())
        return Reject(edit, QStringLiteral("capitalised"), what + QStringLiteral(": the error text never capitalises a small letter"));
    if (written.isUpper() != edit.Correct.isUpper())
        return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(": a letter changed together with its case"));

    // The same case on both sides: the kinds go by the small letters.
    const QChar c = edit.Correct.toLower();
    const QChar e = written.toLower();

    if ((c == u'о' && e == u'а') || (c == u'е' && e == u'и'))
        return Accept(edit, EMistakeKind::UnstressedVowel);
    if ((c == u'и' && e == u'е') || (c == u'я' && (e == u'е' || e == u'и')) || (c == u'а' && e == u'о'))
        return Accept(edit, EMistakeKind::Vowel);
    if (c == u'ё' && e == u'е')
        return Accept(edit, EMistakeKind::YoAsYe);
    if (IsSibilant(prev) && ((c == u'ё' && e == u'о') || (c == u'о' && e == u'ё') || (c == u'е' && e == u'о')))
        return Accept(edit, EMistakeKind::SibilantO);
    if (c == u'у' && e == u'ю' && prev == u'ч')
        return Accept(edit, EMistakeKind::ChuYu);
    if (c == u'и' && e == u'ы' && (prev == u'ж' || prev == u'ш'))
        return Accept(edit, EMistakeKind::ZhiShi);
    if (c == u'ю' && (e == u'е' || e == u'и'))
        return Accept(edit, EMistakeKind::YuEnding);
    if (c == u'г' && e == u'в' && (prev == u'о' || prev == u'е') && next == u'о' && !At(lower, i + 2).isLetter())
        return Accept(edit, EMistakeKind::OgoEgo);
    if (c == u'г' && e == u'х' && next == u'к')
        return Accept(edit, EMistakeKind::GBeforeK);
    if (VoicedPair(c, e))
        return Accept(edit, EMistakeKind::VoicedVoiceless);
    if (c == u'и' && e == u'ь')
        return Accept(edit, EMistakeKind::SoftSignForI);
    if ((c == u'!' || c == u'?') && e == u'.')
        return Accept(edit, EMistakeKind::EndMark);
    if (c == u'ё' && e == u'о')
        return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(": ё -> о is allowed only after ж, ш, ч, щ"));
    if (c == u'г' && e == u'в')
        return Reject(edit, QStringLiteral("kind"),
                      what + QStringLiteral(": г -> в is allowed only in the endings -ого, -его"));
    if (c == u'у' && e == u'ю')
        return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(": у -> ю is allowed only after ч"));
    if (c == u'и' && e == u'ы')
        return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(": и -> ы is allowed only after ж, ш"));
    if (IsMark(e) && !IsMark(c))
        return Reject(edit, QStringLiteral("mark added"), what + QStringLiteral(": the error text never adds a mark"));
    return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(" is none of the allowed kinds of mistake"));
}

void ClassifyDeletion(TEdit& edit, const QString& correct, const QString& lower, const TTokens& tokens, qsizetype i)
{
    const QChar c = edit.Correct.toLower();
    const QChar prev = At(lower, i - 1);
    const QChar next = At(lower, i + 1);
    const QString what = QStringLiteral("%1 left out").arg(Quoted(edit.Correct));

    if (c == u',')
        return Accept(edit, EMistakeKind::CommaMissing);
    if (c == u'!' || c == u'?')
        return Accept(edit, EMistakeKind::EndMark);
    if (c == u'.')
        return Accept(edit, EMistakeKind::FullStopMissing);
    if (c == u'ь')
        return Accept(edit, EMistakeKind::SoftSignDropped);
    if (c == u'ъ')
        return Accept(edit, EMistakeKind::HardSignDropped);
    if (c == u' ') {
        if (!At(correct, i - 1).isLetter() || !At(correct, i + 1).isLetter())
            return Reject(edit, QStringLiteral("join"),
                          QStringLiteral("a space dropped next to a mark: only words may be joined"));
        const QString left = Bare(tokens.Text[tokens.Of[i - 1]]);
        const QString right = Bare(tokens.Text[tokens.Of[i + 1]]);
        if (IsPreposition(left))
            return Accept(edit, EMistakeKind::PrepositionJoined);
        if (left == QStringLiteral("не"))
            return Accept(edit, EMistakeKind::NeJoined);
        if (IsConjunctionOrParticle(left) || IsConjunctionOrParticle(right))
            return Accept(edit, EMistakeKind::ConjunctionJoined);
        return Reject(edit, QStringLiteral("join"),
                      QStringLiteral("the space between «%1» and «%2» dropped: only a preposition, не, a conjunction "
                                     "or a particle may be joined to its neighbour")
                          .arg(left, right));
    }
    if (IsConsonant(c) && (c == prev || c == next))
        return Accept(edit, EMistakeKind::DoubleSingle);
    if (In(c, u"тдвлс") && ((IsConsonant(prev) && IsConsonant(next)) || InCluster(lower, i)))
        return Accept(edit, EMistakeKind::ClusterDropped);
    if (IsVowel(c))
        return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(": a vowel is never left out"));
    return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(" is none of the allowed kinds of mistake"));
}

void ClassifyInsertion(TEdit& edit, const QString& correct, const QString& lower, const TTokens& tokens, qsizetype i)
{
    const QChar e = edit.Error;
    const QChar prev = At(lower, i - 1);
    const QChar next = At(lower, i);
    const QString what = QStringLiteral("%1 added").arg(Quoted(e));

    if (e == u' ') {
        if (!At(correct, i - 1).isLetter() || !At(correct, i).isLetter())
            return Reject(edit, QStringLiteral("split"), QStringLiteral("a space added next to a mark"));
        const int token = tokens.Of[i - 1];
        qsizetype start = i - 1;
        while (start > 0 && tokens.Of[start - 1] == token)
            --start;
        const QString part = Bare(correct.mid(start, i - start));
        if (IsPrefix(part))
            return Accept(edit, EMistakeKind::PrefixSplit);
        return Reject(edit, QStringLiteral("split"),
                      QStringLiteral("a space added after «%1» in «%2»: only a prefix may be set apart, and «%1» is none")
                          .arg(part, Bare(tokens.Text[token])));
    }
    if (e == u'ь') {
        if (IsSibilant(prev) && prev != u'ж' && !next.isLetter())
            return Accept(edit, EMistakeKind::SoftSignAdded);
        if (prev == u'т' && QStringView(lower).mid(i).startsWith(u"ся"))
            return Accept(edit, EMistakeKind::SoftSignAdded);
        return Reject(edit, QStringLiteral("kind"),
                      what + QStringLiteral(": ь may be added only after ч, ш, щ at the end of a word or in -тся -> -ться"));
    }
    if (IsConsonant(e) && (e == prev || e == next))
        return Accept(edit, EMistakeKind::SingleDoubled);
    if (IsMark(e))
        return Reject(edit, QStringLiteral("mark added"), what + QStringLiteral(": the error text never adds a mark"));
    return Reject(edit, QStringLiteral("kind"), what + QStringLiteral(" is none of the allowed kinds of mistake"));
}

} // namespace

namespace {

struct TKindText {
    EMistakeKind Kind;
    const char16_t* Name;
    const char16_t* Pattern;
};

constexpr TKindText kKindTexts[] = {
    {EMistakeKind::UnstressedVowel, u"безударная гласная", u"unstressed vowel о -> а, е -> и"},
    {EMistakeKind::Vowel, u"гласная буква", u"vowel и -> е, я -> е or и, а -> о"},
    {EMistakeKind::YoAsYe, u"е вместо ё", u"ё -> е"},
    {EMistakeKind::SibilantO, u"о или ё после шипящих", u"ё -> о, о -> ё, е -> о after ж, ш, ч, щ"},
    {EMistakeKind::ChuYu, u"чу с буквой у", u"у -> ю after ч"},
    {EMistakeKind::ZhiShi, u"жи, ши с буквой и", u"и -> ы after ж, ш"},
    {EMistakeKind::YuEnding, u"ю в окончании", u"ю -> е or и"},
    {EMistakeKind::VoicedVoiceless, u"парная звонкая или глухая согласная", u"з/с, д/т, ж/ш, г/к, б/п, в/ф"},
    {EMistakeKind::OgoEgo, u"г в окончании -ого, -его", u"г -> в in -ого, -его"},
    {EMistakeKind::GBeforeK, u"г перед к", u"г -> х before к"},
    {EMistakeKind::ClusterDropped, u"непроизносимая согласная", u"a consonant of a cluster dropped (-стн-, -здн-, ...)"},
    {EMistakeKind::DoubleSingle, u"двойная согласная", u"double consonant written single"},
    {EMistakeKind::SingleDoubled, u"лишняя двойная согласная", u"single consonant doubled"},
    {EMistakeKind::SoftSignDropped, u"пропущен ь", u"ь dropped"},
    {EMistakeKind::SoftSignAdded, u"лишний ь", u"ь added after ч, ш, щ at a word end or -тся -> -ться"},
    {EMistakeKind::HardSignDropped, u"пропущен ъ", u"ъ dropped"},
    {EMistakeKind::SoftSignForI, u"ь вместо и", u"и -> ь"},
    {EMistakeKind::PrepositionJoined, u"предлог со словом слитно", u"preposition joined to the next word"},
    {EMistakeKind::NeJoined, u"не со словом слитно", u"не joined to the next word"},
    {EMistakeKind::ConjunctionJoined, u"союз или частица слитно", u"conjunction or particle joined to its neighbour"},
    {EMistakeKind::PrefixSplit, u"приставка отдельно", u"prefix set apart as a word"},
    {EMistakeKind::ProperNameSmall, u"имя собственное с маленькой буквы", u"proper name with a small letter"},
    {EMistakeKind::CommaMissing, u"пропущена запятая", u"comma missing"},
    {EMistakeKind::EndMark, u"нет ! или ? в конце предложения", u"! or ? written as . or left out"},
    {EMistakeKind::FullStopMissing, u"пропущена точка", u"full stop missing"},
};
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < std::size(kKindTexts); ++i) {
        if (static_cast<std::size_t>(kKindTexts[i].Kind) != i)
            return false;
    }
    return std::size(kKindTexts) == kMistakeKindCount;
}
static_assert(InKindOrder(), "kKindTexts lists every kind once, in the order of EMistakeKind");

const TKindText& TextOf(EMistakeKind kind)
{
    return kKindTexts[static_cast<std::size_t>(kind)];
}

} // namespace

QString KindName(EMistakeKind kind)
{
    return QString::fromUtf16(TextOf(kind).Name);
}

QString KindPattern(EMistakeKind kind)
{
    return QString::fromUtf16(TextOf(kind).Pattern);
}

bool IsPreposition(const QString& word)
{
    static const QStringList list = {
        QStringLiteral("в"),     QStringLiteral("во"),    QStringLiteral("без"),   QStringLiteral("для"),
        QStringLiteral("до"),    QStringLiteral("за"),    QStringLiteral("из"),    QStringLiteral("изо"),
        QStringLiteral("к"),     QStringLiteral("ко"),    QStringLiteral("на"),    QStringLiteral("над"),
        QStringLiteral("о"),     QStringLiteral("об"),    QStringLiteral("обо"),   QStringLiteral("от"),
        QStringLiteral("по"),    QStringLiteral("под"),   QStringLiteral("при"),   QStringLiteral("про"),
        QStringLiteral("с"),     QStringLiteral("со"),    QStringLiteral("у"),     QStringLiteral("перед"),
        QStringLiteral("через"), QStringLiteral("около"), QStringLiteral("возле"), QStringLiteral("среди"),
        QStringLiteral("после"), QStringLiteral("вдоль"), QStringLiteral("мимо"),  QStringLiteral("между"),
    };
    return list.contains(word);
}

bool IsConjunctionOrParticle(const QString& word)
{
    static const QStringList list = {
        QStringLiteral("и"),   QStringLiteral("а"),   QStringLiteral("но"),   QStringLiteral("да"),
        QStringLiteral("или"), QStringLiteral("что"), QStringLiteral("чтобы"), QStringLiteral("как"),
        QStringLiteral("ли"),  QStringLiteral("же"),  QStringLiteral("бы"),   QStringLiteral("уж"),
        QStringLiteral("ни"),  QStringLiteral("ведь"),
    };
    return list.contains(word);
}

bool IsPrefix(const QString& part)
{
    static const QStringList list = {
        QStringLiteral("в"),   QStringLiteral("во"),   QStringLiteral("вз"),   QStringLiteral("вс"),
        QStringLiteral("воз"), QStringLiteral("вос"),  QStringLiteral("вы"),   QStringLiteral("до"),
        QStringLiteral("за"),  QStringLiteral("из"),   QStringLiteral("ис"),   QStringLiteral("на"),
        QStringLiteral("над"), QStringLiteral("о"),    QStringLiteral("об"),   QStringLiteral("обо"),
        QStringLiteral("от"),  QStringLiteral("ото"),  QStringLiteral("пере"), QStringLiteral("по"),
        QStringLiteral("под"), QStringLiteral("подо"), QStringLiteral("пред"), QStringLiteral("при"),
        QStringLiteral("про"), QStringLiteral("раз"),  QStringLiteral("рас"),  QStringLiteral("с"),
        QStringLiteral("со"),  QStringLiteral("у"),    QStringLiteral("без"),  QStringLiteral("бес"),
    };
    return list.contains(part);
}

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
            if (line[c].isSpace()) {
                if (!pendingSpace) {
                    spaceLine = lineNumber;
                    spaceColumn = static_cast<int>(c + 1);
                }
                pendingSpace = true;
                continue;
            }
            if (pendingSpace && !folded.Text.isEmpty()) {
                if (pendingBreak)
                    folded.Breaks.append(folded.Text.size());
                folded.Text += QLatin1Char(' ');
                folded.Line.append(spaceLine);
                folded.Column.append(spaceColumn);
            }
            pendingSpace = false;
            pendingBreak = false;
            folded.Text += line[c];
            folded.Line.append(lineNumber);
            folded.Column.append(static_cast<int>(c + 1));
        }
        if (!pendingSpace) {
            spaceLine = lineNumber;
            spaceColumn = static_cast<int>(line.size() + 1);
        }
        pendingSpace = true;
        pendingBreak = true;
    }
    return folded;
}

QString WithoutMarks(const QString& token)
{
    qsizetype first = 0;
    qsizetype last = token.size();
    while (first < last && !token[first].isLetter())
        ++first;
    while (last > first && !token[last - 1].isLetter())
        --last;
    return token.mid(first, last - first);
}

QStringList Words(const QString& text)
{
    QStringList words;
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetter(); }))
            words.append(token);
    }
    return words;
}

int DifferingWords(const QStringList& correct, const QStringList& error)
{
    const std::size_t n = static_cast<std::size_t>(correct.size());
    const std::size_t m = static_cast<std::size_t>(error.size());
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
        if (!In(folded[i], u".!?") || In(At(folded, i + 1), u".!?"))
            continue;
        qsizetype end = i + 1;
        while (end < folded.size() && In(folded[end], u"\"»"))
            ++end;
        if (end < folded.size() && folded[end] != u' ')
            continue;
        qsizetype k = end;
        while (k < folded.size() && !folded[k].isLetter())
            ++k;
        if (k < folded.size() && !folded[k].isUpper())
            continue;
        sentences.append({folded.mid(start, end - start), start});
        start = end + 1;
    }
    if (start < folded.size())
        sentences.append({folded.mid(start), start});
    return sentences;
}

TComparison Compare(const QStringList& correctLines, const QStringList& errorLines)
{
    TComparison result;
    result.Correct = Fold(correctLines);
    result.Error = Fold(errorLines);
    const QString& correct = result.Correct.Text;
    const QString& error = result.Error.Text;
    const QString lower = correct.toLower();
    const std::vector<TStep> steps = Align(correct, error);
    const TTokens correctTokens = Tokenise(correct);
    const TTokens errorTokens = Tokenise(error);

    // Words of the two sides that share an aligned character stand in each
    // other's place; the groups they form are what an edit is shown with.
    const int tc = static_cast<int>(correctTokens.Text.size());
    const int te = static_cast<int>(errorTokens.Text.size());
    std::vector<int> parent(static_cast<std::size_t>(tc + te));
    std::iota(parent.begin(), parent.end(), 0);
    QList<qsizetype> errorOf(correct.size(), -1);
    for (const TStep& step : steps) {
        if (step.C >= 0)
            errorOf[step.C] = step.E;
        if (step.C < 0 || step.E < 0)
            continue;
        const int a = correctTokens.Of[step.C];
        const int b = errorTokens.Of[step.E];
        if (a >= 0 && b >= 0)
            parent[static_cast<std::size_t>(Find(parent, a))] = Find(parent, tc + b);
    }
    std::vector<QStringList> rightOf(static_cast<std::size_t>(tc + te));
    std::vector<QStringList> writtenOf(static_cast<std::size_t>(tc + te));
    for (int t = 0; t < tc; ++t)
        rightOf[static_cast<std::size_t>(Find(parent, t))].append(correctTokens.Text[t]);
    for (int t = 0; t < te; ++t)
        writtenOf[static_cast<std::size_t>(Find(parent, tc + t))].append(errorTokens.Text[t]);
    for (int t = 0; t < tc; ++t) {
        if (Find(parent, t) == t && writtenOf[static_cast<std::size_t>(t)].isEmpty())
            result.DroppedWords.append(correctTokens.Text[t]);
    }
    for (int t = 0; t < te; ++t) {
        const int root = Find(parent, tc + t);
        if (root == tc + t && rightOf[static_cast<std::size_t>(root)].isEmpty())
            result.AddedWords.append(errorTokens.Text[t]);
    }

    for (qsizetype k = 0; k < result.Correct.Breaks.size(); ++k) {
        const qsizetype mapped = errorOf[result.Correct.Breaks[k]];
        result.BreaksAligned.append(k < result.Error.Breaks.size() && mapped == result.Error.Breaks[k]);
    }

    int lastErrorLine = result.Error.Line.isEmpty() ? 1 : result.Error.Line.first();
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const TStep& step = steps[s];
        if (step.E >= 0)
            lastErrorLine = result.Error.Line[step.E];
        if (step.C >= 0 && step.E >= 0 && correct[step.C] == error[step.E])
            continue;
        TEdit edit;
        edit.ErrorLine = lastErrorLine;
        edit.CorrectAt = step.C;
        if (step.C < 0) {
            // An insertion stands before the next correct-text character.
            edit.CorrectAt = correct.size();
            for (std::size_t later = s + 1; later < steps.size(); ++later) {
                if (steps[later].C >= 0) {
                    edit.CorrectAt = steps[later].C;
                    break;
                }
            }
        }
        int group = -1;
        if (step.C >= 0 && step.E >= 0) {
            edit.Op = TEdit::EOp::Substitute;
            edit.Correct = correct[step.C];
            edit.Error = error[step.E];
            group = correctTokens.Of[step.C] >= 0 ? correctTokens.Of[step.C] : tc + errorTokens.Of[step.E];
        } else if (step.C >= 0) {
            edit.Op = TEdit::EOp::Delete;
            edit.Correct = correct[step.C];
            group = correctTokens.Of[step.C] >= 0 ? correctTokens.Of[step.C] : correctTokens.Of[step.C - 1];
        } else {
            edit.Op = TEdit::EOp::Insert;
            edit.Error = error[step.E];
            group = errorTokens.Of[step.E] >= 0 ? tc + errorTokens.Of[step.E] : tc + errorTokens.Of[step.E - 1];
        }
        if (group >= 0) {
            const int root = Find(parent, group);
            edit.Right = rightOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
            edit.Written = writtenOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
        }
        // A space next to a word that has no counterpart goes with that word.
        if (edit.Op == TEdit::EOp::Delete && edit.Correct == u' ') {
            for (const qsizetype k : {step.C - 1, step.C + 1}) {
                const int root = Find(parent, correctTokens.Of[k]);
                if (writtenOf[static_cast<std::size_t>(root)].isEmpty()) {
                    edit.Right = rightOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
                    edit.Written.clear();
                }
            }
        }
        if (edit.Op == TEdit::EOp::Insert && edit.Error == u' ') {
            for (const qsizetype k : {step.E - 1, step.E + 1}) {
                const int root = Find(parent, tc + errorTokens.Of[k]);
                if (rightOf[static_cast<std::size_t>(root)].isEmpty()) {
                    edit.Written = writtenOf[static_cast<std::size_t>(root)].join(QLatin1Char(' '));
                    edit.Right.clear();
                }
            }
        }
        if (edit.Written.isEmpty() || edit.Right.isEmpty()) {
            Reject(edit, QStringLiteral("word added or dropped"),
                   edit.Written.isEmpty() ? QStringLiteral("«%1» is missing from the error text").arg(edit.Right)
                                          : QStringLiteral("«%1» is not in the correct text").arg(edit.Written));
        } else if (edit.Op == TEdit::EOp::Substitute) {
            ClassifySubstitution(edit, correct, lower, step.C);
        } else if (edit.Op == TEdit::EOp::Delete) {
            ClassifyDeletion(edit, correct, lower, correctTokens, step.C);
        } else {
            ClassifyInsertion(edit, correct, lower, correctTokens, edit.CorrectAt);
        }
        result.Edits.append(edit);
    }
    return result;
}
