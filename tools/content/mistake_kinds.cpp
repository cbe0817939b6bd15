// SPDX-License-Identifier: MIT
#include "mistake_kinds.h"

#include "data_folder.h"
#include "word_lists.h"

#include <iterator>

namespace {

using K = EMistakeKind;

bool In(QChar c, QStringView set) { return set.contains(c); }

// Gives a null QChar off either end, so callers look at neighbours without a bounds check: a null
// character is no letter and equals none of the letters they compare with.
QChar At(const QString& s, qsizetype i) { return i >= 0 && i < s.size() ? s.at(i) : QChar(); }

// The letters of a token, lower case, without the marks around it.
QString Bare(const QString& token) { return WithoutMarks(token).toLower(); }

bool VoicedPair(QChar a, QChar b)
{
    // Each pair is listed once; the test below tries it both ways round, so з -> с and с -> з both
    // count.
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
    // Matching is by position, not by mere presence of the letter: the character at i must be part
    // of a whole cluster found in the text around it.
    static const QStringView clusters[] = {u"стн", u"здн", u"дс", u"дч", u"вств", u"лнц", u"лнеч"};
    for (const QStringView cluster : clusters) {
        for (qsizetype k = 0; k < cluster.size(); ++k) {
            // Lays the cluster so that its k-th letter falls on i, and checks that it all matches
            // from i - k on. Every k is tried because a letter can occur twice: in «чувство» the в
            // at 2 matches «вств» with k = 0, the в at 5 with k = 3. The test i - k >= 0 comes
            // before mid() so that the start is never negative.
            if (cluster[k] == lower.at(i) && i - k >= 0 && QStringView(lower).mid(i - k).startsWith(cluster))
                return true;
        }
    }
    return false;
}

QString Quoted(QChar c)
{
    if (c == u' ')
        return QStringLiteral("a space");
    return QStringLiteral("«%1»").arg(c);
}

// Sets the kind alone; Rule and Reason stay as they were, which is empty for a fresh edit.
void Accept(TEdit& edit, EMistakeKind kind) { edit.Kind = kind; }

// The first test that holds decides. Case is settled first, then the allowed pairs of letters, and
// last the rejections, whose more exact messages are reached only when the matching pair above
// failed on its neighbours.
void ClassifySubstitution(TEdit& edit, const QString& correct, const QString& lower, qsizetype i)
{
    const QChar written = edit.Error;
    const QChar prev = At(lower, i - 1);
    const QChar next = At(lower, i + 1);
    const QString what = QStringLiteral("%1 written as %2").arg(Quoted(edit.Correct), Quoted(written));

    // A capital letter written small, or the reverse.
    if (edit.Correct.isUpper() && written == edit.Correct.toLower()) {
        // A letter before the capital means it stands inside a word, so it cannot be the first
        // letter of a name.
        if (At(correct, i - 1).isLetter())
            return RejectEdit(edit, QStringLiteral("kind"),
                              what + QStringLiteral(": only the first letter of a name may be written small"));
        if (OpensSentence(correct, i))
            return RejectEdit(edit, QStringLiteral("kind"),
                              what
                                  + QStringLiteral(": the first word of a sentence keeps its capital; "
                                                   "only a proper name inside a sentence may be written small"));
        // What is left is a capital that begins a word but not a sentence; that position alone is
        // taken as the sign of a proper name.
        return Accept(edit, K::ProperNameSmall);
    }
    if (written.isUpper() && !edit.Correct.isUpper())
        return RejectEdit(edit, QStringLiteral("capitalised"),
                          what + QStringLiteral(": the error text never capitalises a small letter"));
    // Only a capital replaced by something other than its own small letter gets this far, such as
    // О -> а: two changes in one edit, which no single kind describes.
    if (written.isUpper() != edit.Correct.isUpper())
        return RejectEdit(edit, QStringLiteral("kind"),
                          what + QStringLiteral(": a letter changed together with its case"));

    // The same case on both sides: the kinds go by the small letters.
    const QChar c = edit.Correct.toLower();
    // Both sides are lowered for the comparisons below, while the message in `what` keeps the
    // characters as they were written.
    const QChar e = written.toLower();

    if ((c == u'о' && e == u'а') || (c == u'е' && e == u'и'))
        return Accept(edit, K::UnstressedVowel);
    if ((c == u'и' && e == u'е') || (c == u'я' && (e == u'е' || e == u'и')) || (c == u'а' && e == u'о'))
        return Accept(edit, K::Vowel);
    if (c == u'ё' && e == u'е')
        return Accept(edit, K::YoAsYe);
    // The test on the letter before is what lets ё -> о through here; elsewhere the same pair
    // falls to the rejection further down.
    if (IsSibilantLetter(prev) && ((c == u'ё' && e == u'о') || (c == u'о' && e == u'ё') || (c == u'е' && e == u'о')))
        return Accept(edit, K::SibilantO);
    if (c == u'у' && e == u'ю' && prev == u'ч')
        return Accept(edit, K::ChuYu);
    if (c == u'и' && e == u'ы' && (prev == u'ж' || prev == u'ш'))
        return Accept(edit, K::ZhiShi);
    if (c == u'ю' && (e == u'е' || e == u'и'))
        return Accept(edit, K::YuEnding);
    // The о after г must end the word. In «белого» г is at 4, о at 5 and no letter at 6, so the
    // edit is accepted; in «дорогой» й follows at 6, so it is rejected below.
    if (c == u'г' && e == u'в' && (prev == u'о' || prev == u'е') && next == u'о' && !At(lower, i + 2).isLetter())
        return Accept(edit, K::OgoEgo);
    if (c == u'г' && e == u'х' && next == u'к')
        return Accept(edit, K::GBeforeK);
    if (VoicedPair(c, e))
        return Accept(edit, K::VoicedVoiceless);
    if (c == u'и' && e == u'ь')
        return Accept(edit, K::SoftSignForI);
    if ((c == u'!' || c == u'?') && e == u'.')
        return Accept(edit, K::EndMark);
    if (c == u'ё' && e == u'о')
        return RejectEdit(edit, QStringLiteral("kind"),
                          what + QStringLiteral(": ё -> о is allowed only after ж, ш, ч, щ"));
    if (c == u'г' && e == u'в')
        return RejectEdit(edit, QStringLiteral("kind"),
                          what + QStringLiteral(": г -> в is allowed only in the endings -ого, -его"));
    if (c == u'у' && e == u'ю')
        return RejectEdit(edit, QStringLiteral("kind"), what + QStringLiteral(": у -> ю is allowed only after ч"));
    if (c == u'и' && e == u'ы')
        return RejectEdit(edit, QStringLiteral("kind"), what + QStringLiteral(": и -> ы is allowed only after ж, ш"));
    // Only a mark in place of something that is no mark counts as added; one mark written for
    // another goes on to the general rejection.
    if (IsMark(e) && !IsMark(c))
        return RejectEdit(edit, QStringLiteral("mark added"),
                          what + QStringLiteral(": the error text never adds a mark"));
    return RejectEdit(edit, QStringLiteral("kind"), what + QStringLiteral(" is none of the allowed kinds of mistake"));
}

// Here i is the index of the dropped character itself, so its neighbours are i - 1 and i + 1. The
// tokens are needed only for a dropped space, to name the two words it parted.
void ClassifyDeletion(TEdit& edit, const QString& correct, const QString& lower, const TTokens& tokens, qsizetype i)
{
    const QChar c = edit.Correct.toLower();
    const QChar prev = At(lower, i - 1);
    const QChar next = At(lower, i + 1);
    const QString what = QStringLiteral("%1 left out").arg(Quoted(edit.Correct));

    if (c == u',')
        return Accept(edit, K::CommaMissing);
    if (c == u'!' || c == u'?')
        return Accept(edit, K::EndMark);
    if (c == u'.')
        return Accept(edit, K::FullStopMissing);
    if (c == u'ь')
        return Accept(edit, K::SoftSignDropped);
    if (c == u'ъ')
        return Accept(edit, K::HardSignDropped);
    if (c == u' ') {
        // Besides rejecting marks, this proves that both neighbours exist, which the lookups in
        // tokens.Of below depend on.
        if (!At(correct, i - 1).isLetter() || !At(correct, i + 1).isLetter())
            return RejectEdit(edit, QStringLiteral("join"),
                              QStringLiteral("a space dropped next to a mark: only words may be joined"));
        const QString left = Bare(tokens.Text[tokens.Of[i - 1]]);
        const QString right = Bare(tokens.Text[tokens.Of[i + 1]]);
        // A preposition and не are looked for on the left only, as they join the word after them.
        // The order settles a word found on more than one list: preposition first, then не, then
        // conjunction or particle.
        if (IsPreposition(left))
            return Accept(edit, K::PrepositionJoined);
        if (left == QStringLiteral("не"))
            return Accept(edit, K::NeJoined);
        // The right-hand word is tried as well, since a particle may be joined to the word before
        // it.
        if (IsConjunctionOrParticle(left) || IsConjunctionOrParticle(right))
            return Accept(edit, K::ConjunctionJoined);
        return RejectEdit(edit, QStringLiteral("join"),
                          QStringLiteral("the space between «%1» and «%2» dropped: only a preposition, не, a "
                                         "conjunction or a particle may be joined to its neighbour")
                              .arg(left, right));
    }
    // Stands before the cluster test because both can hold: the second с of «искусство» lies
    // between с and т, two consonants, yet it is a double written single.
    if (IsConsonantLetter(c) && (c == prev || c == next))
        return Accept(edit, K::DoubleSingle);
    // Two ways to qualify: standing between two consonants, or belonging to a listed cluster. The
    // second is needed where a vowel is next to the letter, as with л in «солнце» or the first в
    // in «чувство».
    if (In(c, u"тдвлс") && ((IsConsonantLetter(prev) && IsConsonantLetter(next)) || InCluster(lower, i)))
        return Accept(edit, K::ClusterDropped);
    if (IsVowelLetter(c))
        return RejectEdit(edit, QStringLiteral("kind"), what + QStringLiteral(": a vowel is never left out"));
    return RejectEdit(edit, QStringLiteral("kind"), what + QStringLiteral(" is none of the allowed kinds of mistake"));
}

// Here i is the character the insertion stands before, and it may equal the length of the text
// when something is added at the very end.
void ClassifyInsertion(TEdit& edit, const QString& correct, const QString& lower, const TTokens& tokens, qsizetype i)
{
    const QChar e = edit.Error;
    const QChar prev = At(lower, i - 1);
    // The right-hand neighbour is at i, not i + 1 as in the other two functions, because the
    // inserted character takes no place in the correct text.
    const QChar next = At(lower, i);
    const QString what = QStringLiteral("%1 added").arg(Quoted(e));

    if (e == u' ') {
        // A letter on both sides means the space falls inside a word; it also makes i - 1 a valid
        // index for tokens.Of.
        if (!At(correct, i - 1).isLetter() || !At(correct, i).isLetter())
            return RejectEdit(edit, QStringLiteral("split"), QStringLiteral("a space added next to a mark"));
        const int token = tokens.Of[i - 1];
        qsizetype start = i - 1;
        // Walks back to the first character of the same token, so that part is what the space cuts
        // off. For a space before е in «поехал», i is 2, start goes from 1 to 0 and part is «по».
        while (start > 0 && tokens.Of[start - 1] == token)
            --start;
        const QString part = Bare(correct.mid(start, i - start));
        if (IsPrefix(part))
            return Accept(edit, K::PrefixSplit);
        return RejectEdit(
            edit, QStringLiteral("split"),
            QStringLiteral("a space added after «%1» in «%2»: only a prefix may be set apart, and «%1» is none")
                .arg(part, Bare(tokens.Text[token])));
    }
    if (e == u'ь') {
        // A word end is any place where no letter follows, so a mark, a space and the end of the
        // text all count. ж is a sibilant letter too and has to be shut out by name.
        if (IsSibilantLetter(prev) && prev != u'ж' && !next.isLetter())
            return Accept(edit, K::SoftSignAdded);
        // For «учится» written «учиться» i is 4: т stands at 3 and the text from 4 on begins with
        // «ся».
        if (prev == u'т' && QStringView(lower).mid(i).startsWith(u"ся"))
            return Accept(edit, K::SoftSignAdded);
        return RejectEdit(
            edit, QStringLiteral("kind"),
            what + QStringLiteral(": ь may be added only after ч, ш, щ at the end of a word or in -тся -> -ться"));
    }
    // Both neighbours are tried, as an alignment may place the extra letter before or after its
    // twin. The letter is compared as written with lower-case neighbours, so an added capital does
    // not count as a doubling.
    if (IsConsonantLetter(e) && (e == prev || e == next))
        return Accept(edit, K::SingleDoubled);
    if (IsMark(e))
        return RejectEdit(edit, QStringLiteral("mark added"),
                          what + QStringLiteral(": the error text never adds a mark"));
    return RejectEdit(edit, QStringLiteral("kind"), what + QStringLiteral(" is none of the allowed kinds of mistake"));
}

// The texts are plain char16_t literals so that the table can be constexpr and its order checked
// while compiling; a QString is made only when one is asked for.
struct TKindText {
    EMistakeKind Kind;
    const char16_t* Name;
    const char16_t* Pattern;
};

// Looked up by the number of the kind, so a new kind needs its row at the same position as in
// EMistakeKind. MistakeKindCount is taken from FullStopMissing; a kind put after that one needs
// the count changed too.
constexpr TKindText KindTexts[] = {
    {K::UnstressedVowel, u"безударная гласная", u"unstressed vowel о -> а, е -> и"},
    {K::Vowel, u"гласная буква", u"vowel и -> е, я -> е or и, а -> о"},
    {K::YoAsYe, u"е вместо ё", u"ё -> е"},
    {K::SibilantO, u"о или ё после шипящих", u"ё -> о, о -> ё, е -> о after ж, ш, ч, щ"},
    {K::ChuYu, u"чу с буквой у", u"у -> ю after ч"},
    {K::ZhiShi, u"жи, ши с буквой и", u"и -> ы after ж, ш"},
    {K::YuEnding, u"ю в окончании", u"ю -> е or и"},
    {K::VoicedVoiceless, u"парная звонкая или глухая согласная", u"з/с, д/т, ж/ш, г/к, б/п, в/ф"},
    {K::OgoEgo, u"г в окончании -ого, -его", u"г -> в in -ого, -его"},
    {K::GBeforeK, u"г перед к", u"г -> х before к"},
    {K::ClusterDropped, u"непроизносимая согласная", u"a consonant of a cluster dropped (-стн-, -здн-, ...)"},
    {K::DoubleSingle, u"двойная согласная", u"double consonant written single"},
    {K::SingleDoubled, u"лишняя двойная согласная", u"single consonant doubled"},
    {K::SoftSignDropped, u"пропущен ь", u"ь dropped"},
    {K::SoftSignAdded, u"лишний ь", u"ь added after ч, ш, щ at a word end or -тся -> -ться"},
    {K::HardSignDropped, u"пропущен ъ", u"ъ dropped"},
    {K::SoftSignForI, u"ь вместо и", u"и -> ь"},
    {K::PrepositionJoined, u"предлог со словом слитно", u"preposition joined to the next word"},
    {K::NeJoined, u"не со словом слитно", u"не joined to the next word"},
    {K::ConjunctionJoined, u"союз или частица слитно", u"conjunction or particle joined to its neighbour"},
    {K::PrefixSplit, u"приставка отдельно", u"prefix set apart as a word"},
    {K::ProperNameSmall, u"имя собственное с маленькой буквы", u"proper name with a small letter"},
    {K::CommaMissing, u"пропущена запятая", u"comma missing"},
    {K::EndMark, u"нет ! или ? в конце предложения", u"! or ? written as . or left out"},
    {K::FullStopMissing, u"пропущена точка", u"full stop missing"},
};
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < std::size(KindTexts); ++i) {
        if (static_cast<std::size_t>(KindTexts[i].Kind) != i)
            return false;
    }
    // The loop alone would pass a table whose last rows are missing, so the length is compared as
    // well: the 25 rows must equal MistakeKindCount, which is 24 + 1.
    return std::size(KindTexts) == MistakeKindCount;
}
static_assert(InKindOrder(), "KindTexts lists every kind once, in the order of EMistakeKind");

// There is no range check: the static_assert guarantees a row for each named kind, and a number
// cast from elsewhere must not be passed.
const TKindText& TextOf(EMistakeKind kind) { return KindTexts[static_cast<std::size_t>(kind)]; }

} // namespace

QString KindName(EMistakeKind kind) { return QString::fromUtf16(TextOf(kind).Name); }

QString KindPattern(EMistakeKind kind) { return QString::fromUtf16(TextOf(kind).Pattern); }

bool IsPunctuationKind(EMistakeKind kind)
{
    return kind == K::CommaMissing || kind == K::EndMark || kind == K::FullStopMissing;
}

bool IsJoinKind(EMistakeKind kind)
{
    return kind == K::PrepositionJoined || kind == K::NeJoined || kind == K::ConjunctionJoined;
}

// Kind is not cleared, so this is meant for an edit that has none yet; an empty Kind is how Misfit
// recognises a rejected edit.
void RejectEdit(TEdit& edit, const QString& rule, const QString& reason)
{
    edit.Rule = rule;
    edit.Reason = reason;
}

// CorrectAt must be a valid index for a substitution or deletion; for an insertion it may also be
// the length of the text. `correct` and `lower` must match index for index, as one position is
// used in both.
void ClassifyEdit(TEdit& edit, const QString& correct, const QString& lower, const TTokens& tokens)
{
    switch (edit.Op) {
    case TEdit::EOp::Substitute:
        return ClassifySubstitution(edit, correct, lower, edit.CorrectAt);
    case TEdit::EOp::Delete:
        return ClassifyDeletion(edit, correct, lower, tokens, edit.CorrectAt);
    case TEdit::EOp::Insert:
        return ClassifyInsertion(edit, correct, lower, tokens, edit.CorrectAt);
    }
}
