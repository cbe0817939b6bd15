// SPDX-License-Identifier: MIT
#include "mistake_rules.h"

#include "word_lists.h"

#include <algorithm>

namespace {

using K = EMistakeKind;

// Where in the word a rule's edit must stand.
enum class EPlace { Anywhere, Prefix, Ending, VerbEnding, AfterSibilant, TsyaTsya, SoftSign, Separating };

using T = ETopic;

// A row holds all that a public TMistakeRule does and also Place, which stays private to this
// file; Misfit finds it again through the name.
struct TRuleRow {
    const char16_t* Name;
    // The kinds the rule may explain. A kind may stand in several rows, so the kind of an edit
    // alone does not settle its rule.
    QList<EMistakeKind> Kinds;
    bool NeedsCheckWord;
    bool Core;
    // Where the edit must stand, tested by PlaceMisfit once the kind is found to fit.
    EPlace Place;
    // Rows that leave the topic out get T::Other.
    ETopic Topic = T::Other;
};

// The first row must stay the root vowel rule, as RootVowelRule takes the front one. The names are
// keys: RowOf and FindMistakeRule compare them exactly, and the functions further down repeat some
// of them as literals, so a renamed row must be renamed there too.
const QList<TRuleRow>& Rows()
{
    // Built at the first call and kept for the whole run, which keeps the pointers given out by
    // RowOf valid.
    static const QList<TRuleRow> rows = {
        {u"безударная гласная в корне, проверяемая ударением",
         {K::UnstressedVowel, K::Vowel},
         true,
         true,
         EPlace::Anywhere,
         T::RootVowel},
        {u"словарное слово",
         {K::UnstressedVowel, K::Vowel, K::SibilantO, K::VoicedVoiceless, K::GBeforeK, K::ClusterDropped,
          K::DoubleSingle, K::SingleDoubled, K::SoftSignDropped},
         false,
         true,
         EPlace::Anywhere},
        {u"приставка",
         {K::UnstressedVowel, K::Vowel, K::VoicedVoiceless, K::ClusterDropped, K::DoubleSingle, K::SingleDoubled,
          K::PrefixSplit},
         false,
         true,
         EPlace::Prefix,
         T::Prefix},
        {u"суффикс", {K::UnstressedVowel, K::Vowel}, false, false, EPlace::Anywhere},
        {u"безударное окончание имени существительного",
         {K::UnstressedVowel, K::Vowel, K::YuEnding},
         false,
         true,
         EPlace::Ending,
         T::CaseEnding},
        {u"безударное окончание имени прилагательного",
         {K::UnstressedVowel, K::Vowel, K::YuEnding},
         false,
         true,
         EPlace::Ending,
         T::CaseEnding},
        {u"окончания -ого, -его", {K::OgoEgo}, false, false, EPlace::Anywhere, T::CaseEnding},
        {u"безударное личное окончание глагола",
         {K::UnstressedVowel, K::Vowel, K::YuEnding},
         false,
         true,
         EPlace::VerbEnding,
         T::PersonalEnding},
        {u"-тся и -ться", {K::SoftSignDropped, K::SoftSignAdded}, false, true, EPlace::TsyaTsya},
        {u"ь после шипящих", {K::SoftSignDropped, K::SoftSignAdded}, false, true, EPlace::AfterSibilant},
        {u"ь — показатель мягкости", {K::SoftSignDropped}, false, false, EPlace::SoftSign},
        {u"разделительный ь", {K::SoftSignDropped, K::SoftSignForI}, false, true, EPlace::Separating},
        {u"разделительный ъ", {K::HardSignDropped}, false, true, EPlace::Anywhere},
        {u"сочетания жи, ши", {K::ZhiShi}, false, false, EPlace::Anywhere},
        {u"сочетания ча, ща, чу, щу", {K::ChuYu}, false, false, EPlace::Anywhere},
        {u"двойные согласные", {K::DoubleSingle, K::SingleDoubled}, false, false, EPlace::Anywhere},
        {u"парная согласная", {K::VoicedVoiceless, K::GBeforeK}, true, true, EPlace::Anywhere},
        {u"непроизносимая согласная", {K::ClusterDropped}, true, true, EPlace::Anywhere},
        {u"предлог со словом", {K::PrepositionJoined}, false, true, EPlace::Anywhere},
        {u"не с глаголом", {K::NeJoined}, false, true, EPlace::Anywhere},
        {u"раздельное написание слов", {K::ConjunctionJoined}, false, false, EPlace::Anywhere},
        {u"заглавная буква в именах собственных", {K::ProperNameSmall}, false, false, EPlace::Anywhere},
        {u"буква ё", {K::YoAsYe, K::SibilantO}, false, false, EPlace::Anywhere},
        {u"запятая при однородных членах", {K::CommaMissing}, false, true, EPlace::Anywhere},
        {u"запятая в сложном предложении", {K::CommaMissing}, false, true, EPlace::Anywhere},
        {u"запятая при обращении", {K::CommaMissing}, false, false, EPlace::Anywhere},
        {u"знак в конце предложения", {K::EndMark, K::FullStopMissing}, false, false, EPlace::Anywhere},
    };
    return rows;
}

const TRuleRow* RowOf(const QString& name)
{
    for (const TRuleRow& row : Rows()) {
        if (name == QString::fromUtf16(row.Name))
            return &row;
    }
    return nullptr;
}

QChar At(const QString& s, qsizetype i) { return i >= 0 && i < s.size() ? s.at(i) : QChar(); }

// The ь of the edit: the letter itself for a deletion, the place it was
// inserted before otherwise. Returns the letters before and after it.
void AroundSoftSign(const TEdit& edit, const TEditPlace& place, QChar& before, QString& after)
{
    // The letter before is at Index - 1 in both cases, but only a deletion has the ь itself to
    // step over. Dropping it from «учиться» (index 4) and adding it to «учится» (index 4) both
    // give т before and «ся» after, so the tests on -тся serve both.
    before = At(place.Word, place.Index - 1);
    after = place.Word.mid(edit.Op == TEdit::EOp::Delete ? place.Index + 1 : place.Index);
}

// An empty string means that the edit fits; anything else is the message to report.
QString PlaceMisfit(EPlace where, const TEdit& edit, const TEditPlace& place)
{
    const QString& word = place.Word;
    const qsizetype i = place.Index;
    switch (where) {
    case EPlace::Anywhere:
        return QString();
    case EPlace::Prefix: {
        // This kind is given only after the part before the space has been found to be a prefix,
        // so the place needs no second test.
        if (edit.Kind == K::PrefixSplit)
            return QString();
        // Tries the first one to four letters as a prefix; a word of three letters or fewer yields
        // no candidates and never fits.
        for (const QString& prefix :
             word.size() > 3 ? QStringList{word.left(1), word.left(2), word.left(3), word.left(4)} : QStringList{}) {
            // i may equal the prefix's length, so the letter right after it still counts: with
            // «рас» in «рассказ» both с, at 2 and 3, are accepted, whichever of them the alignment
            // dropped. At least two letters must remain after the prefix.
            if (IsPrefix(prefix) && i <= prefix.size() && word.size() > prefix.size() + 1)
                return QString();
        }
        return QStringLiteral("the edit is not in a prefix at the start of «%1»").arg(word);
    }
    case EPlace::Ending:
    case EPlace::VerbEnding: {
        // The ending is taken to be the last four letters, and for verbs two more when -ся or -сь
        // closes the word. In «надеешься» (9 letters) that admits indexes from 3, so the second е
        // at 4 fits; with four it would start at 5. In a word no longer than the ending each
        // letter fits.
        qsizetype ending = 4;
        if (where == EPlace::VerbEnding && (word.endsWith(QStringLiteral("ся")) || word.endsWith(QStringLiteral("сь"))))
            ending += 2;
        if (i >= word.size() - ending)
            return QString();
        return QStringLiteral("the edit is not in the ending of «%1»").arg(word);
    }
    case EPlace::AfterSibilant:
    case EPlace::TsyaTsya:
    case EPlace::SoftSign:
    case EPlace::Separating: {
        QChar before;
        QString after;
        AroundSoftSign(edit, place, before, after);
        const bool tsya = before == u'т' && after.startsWith(QStringLiteral("ся"));
        const bool sibilant = IsSibilantLetter(before);
        const bool separating = !after.isEmpty() && QStringView(u"еёюяи").contains(after.front());
        if (where == EPlace::TsyaTsya)
            return tsya ? QString() : QStringLiteral("the ь of «%1» is not in -ться/-тся").arg(word);
        if (where == EPlace::AfterSibilant)
            return sibilant ? QString() : QStringLiteral("the ь of «%1» does not follow ж, ш, ч, щ").arg(word);
        // With и written as ь the correct word has no ь whose neighbours could be tested, so the
        // kind alone is enough.
        if (where == EPlace::Separating)
            return edit.Kind == K::SoftSignForI || separating
                ? QString()
                : QStringLiteral("the ь of «%1» does not stand before е, ё, ю, я, и").arg(word);
        // The softness rule takes what the other three leave: an ь that any of them covers is
        // refused here, so that it is named by the more exact rule.
        if (tsya || sibilant || separating)
            return QStringLiteral("the ь of «%1» is not a mark of softness: name it by its own rule "
                                  "(-тся и -ться, ь после шипящих, разделительный ь)")
                .arg(word);
        return QString();
    }
    }
    return QString();
}

} // namespace

// Copies the rows in table order, once; the list then lives to the end of the run, so pointers
// into it may be kept.
const QList<TMistakeRule>& MistakeRules()
{
    static const QList<TMistakeRule> rules = [] {
        QList<TMistakeRule> list;
        for (const TRuleRow& row : Rows())
            list.append({QString::fromUtf16(row.Name), row.Topic, row.Kinds, row.NeedsCheckWord, row.Core});
        return list;
    }();
    return rules;
}

// Returns null for a name that is not spelt exactly as in the table; callers must test for it.
const TMistakeRule* FindMistakeRule(const QString& name)
{
    for (const TMistakeRule& rule : MistakeRules()) {
        if (rule.Name == name)
            return &rule;
    }
    return nullptr;
}

QString RootVowelRule() { return QString::fromUtf16(Rows().front().Name); }

// This literal and the four below must equal their rows in Rows() letter for letter, or a lookup
// by them finds nothing.
QString PairedConsonantRule() { return QStringLiteral("парная согласная"); }

QString PersonalEndingRule() { return QStringLiteral("безударное личное окончание глагола"); }

QString NounEndingRule() { return QStringLiteral("безударное окончание имени существительного"); }

QString AdjectiveEndingRule() { return QStringLiteral("безударное окончание имени прилагательного"); }

QString OgoEgoRule() { return QStringLiteral("окончания -ого, -его"); }

// Finds the word around an edit and the edit's index in it, lower case and without outer marks. An
// edit on a space, or outside the text, gives back the default place.
TEditPlace PlaceOf(const TEdit& edit, const QString& folded)
{
    TEditPlace place;
    qsizetype at = edit.CorrectAt;
    if (at < 0 || at > folded.size())
        return place;
    // An insertion after a word's last letter belongs to that word.
    bool after = false;
    // For an ь added to «врач» in «врач идёт» CorrectAt is 4, the space. Stepping back to ч at 3
    // finds the word, and `after` adds the one again, so Index is 4, just past the last letter.
    if ((at == folded.size() || !folded.at(at).isLetter()) && at > 0 && folded.at(at - 1).isLetter()
        && edit.Op == TEdit::EOp::Insert) {
        --at;
        after = true;
    }
    if (at >= folded.size() || folded.at(at) == u' ')
        return place;
    qsizetype start = at;
    while (start > 0 && folded.at(start - 1) != u' ')
        --start;
    qsizetype end = at;
    while (end < folded.size() && folded.at(end) != u' ')
        ++end;
    // Marks are cut from both ends of the token, while marks inside it stay. An edit on such a
    // mark therefore gets an Index outside the word: the comma of «дом,» has Index 3 in a word of
    // three letters, an opening mark has -1.
    qsizetype first = start;
    while (first < end && !folded.at(first).isLetter())
        ++first;
    qsizetype last = end;
    while (last > first && !folded.at(last - 1).isLetter())
        --last;
    // The start of the whole token, with any opening mark, not of the bare word.
    place.TokenStart = start;
    place.Word = folded.mid(first, last - first).toLower();
    place.Index = at - first + (after ? 1 : 0);
    return place;
}

// Empty when the rule may name this edit, otherwise the reason it may not. The kind is tested
// before the place, so a place is judged only for a kind the rule covers.
QString Misfit(const TMistakeRule& rule, const TEdit& edit, const TEditPlace& place)
{
    if (!edit.Kind)
        return QStringLiteral("the edit is of no allowed kind");
    if (!rule.Kinds.contains(*edit.Kind)) {
        QStringList kinds;
        for (const EMistakeKind kind : rule.Kinds)
            kinds.append(KindName(kind));
        return QStringLiteral("the mistake is «%1»; «%2» names only %3")
            .arg(KindName(*edit.Kind), rule.Name, kinds.join(QStringLiteral(", ")));
    }
    const TRuleRow* row = RowOf(rule.Name);
    // A rule that has no row makes no demand on the place.
    return row == nullptr ? QString() : PlaceMisfit(row->Place, edit, place);
}

// Pairs edits with notes in two steps: first by their words and order, then by exchanging notes
// among edits of one word until the rules fit better. An edit left without a note keeps -1.
TNoteMatch MatchNotes(const QList<TEdit>& edits, const QList<TMistakeNote>& notes, const QString& folded)
{
    const qsizetype n = edits.size();
    const qsizetype m = notes.size();
    // Only the two words are compared, not the rule, so a note with the wrong rule is still paired
    // and can be reported as such.
    auto same = [&](qsizetype e, qsizetype a) {
        return edits[e].Written == notes[a].Written && edits[e].Right == notes[a].Right;
    };
    // Longest common subsequence of the two lists.
    QVector<int> table((n + 1) * (m + 1), 0);
    // The table is flat, with one extra row and column of zeros that stand for an exhausted list,
    // so i + 1 and j + 1 need no bounds check.
    auto at = [m](qsizetype i, qsizetype j) { return i * (m + 1) + j; };
    // Filled from the end, so that cell (i, j) holds the best count for what remains from there
    // and the walk below can go forward.
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            table[at(i, j)] =
                same(i, j) ? table[at(i + 1, j + 1)] + 1 : std::max(table[at(i + 1, j)], table[at(i, j + 1)]);
    }
    TNoteMatch match;
    match.NoteOfEdit.fill(-1, n);
    QVector<bool> used(m, false);
    for (qsizetype i = 0, j = 0; i < n && j < m;) {
        if (same(i, j)) {
            match.NoteOfEdit[i] = static_cast<int>(j);
            used[j] = true;
            ++i;
            ++j;
        } else if (table[at(i + 1, j)] >= table[at(i, j + 1)]) {
            // On a tie the edit is passed over. With edits A, B and notes B, A both ways give 1,
            // so B takes note 0, while edit A and note 1 stay unmatched.
            ++i;
        } else {
            ++j;
        }
    }
    // Within a run of edits of one word, swap lines so that each rule goes
    // to an edit it fits (the comma and the vowel of «халодная»).
    for (qsizetype i = 0; i < n;) {
        // Edits of one word are neighbours in the list, so a run ends at the first one whose words
        // differ.
        qsizetype end = i + 1;
        while (end < n && edits[end].Written == edits[i].Written && edits[end].Right == edits[i].Right)
            ++end;
        for (qsizetype a = i; a < end; ++a) {
            const int noteA = match.NoteOfEdit[a];
            const TMistakeRule* ruleA = noteA >= 0 ? FindMistakeRule(notes[noteA].Rule) : nullptr;
            if (ruleA == nullptr || Misfit(*ruleA, edits[a], PlaceOf(edits[a], folded)).isEmpty())
                continue;
            // Searches the whole run, also before a. That cannot undo earlier work, because an
            // exchange is made only when both edits fit afterwards.
            for (qsizetype b = i; b < end; ++b) {
                const int noteB = match.NoteOfEdit[b];
                const TMistakeRule* ruleB = noteB >= 0 ? FindMistakeRule(notes[noteB].Rule) : nullptr;
                if (b == a || ruleB == nullptr)
                    continue;
                if (Misfit(*ruleB, edits[a], PlaceOf(edits[a], folded)).isEmpty()
                    && Misfit(*ruleA, edits[b], PlaceOf(edits[b], folded)).isEmpty()) {
                    std::swap(match.NoteOfEdit[a], match.NoteOfEdit[b]);
                    // noteA and ruleA are out of date after the exchange, so the search must stop
                    // here.
                    break;
                }
            }
        }
        i = end;
    }
    // `used` is still right after the exchanges, as they only move notes between edits that
    // already had one.
    for (qsizetype j = 0; j < m; ++j) {
        if (!used[j])
            match.UnmatchedNotes.append(static_cast<int>(j));
    }
    return match;
}
