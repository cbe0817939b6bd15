// SPDX-License-Identifier: MIT
// Sameness across the catalogue: the same misspelt word, the same first
// name, the same lemma misspelt or the same check word used, in more
// passages than a teacher accepts.

#include "case_check.h"
#include "registry.h"
#include "standard.h"
#include "text.h"
#include "word_lists.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// A key a passage holds (a word, a name, a lemma, a check word) and the
// line of its file where it stands.
struct TKey {
    QString Key;
    int Line = 0;
};
using TKeysOf = QList<TKey> (*)(const TAnalysedEntry& entry, const TCheckContext& context);

// The keys of every passage, each counted once in it at its first line,
// empty keys left out; a fault on every passage past the allowed number,
// naming the passages before it.
void CheckSameness(const TCheckContext& context, TKeysOf keysOf, int allowed, ESide side, const QString& rule,
                   const QString& what, QList<TFault>& faults)
{
    QHash<QString, QList<int>> seen;
    for (const TAnalysedEntry& entry : context.Entries) {
        QMap<QString, int> lines;
        for (const TKey& key : keysOf(entry, context)) {
            if (!key.Key.isEmpty() && !lines.contains(key.Key))
                lines.insert(key.Key, key.Line);
        }
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            QList<int>& where = seen[it.key()];
            if (where.size() >= allowed) {
                QStringList others;
                for (const int other : where)
                    others.append(QStringLiteral("%1").arg(other, 2, 10, QLatin1Char('0')));
                faults.append({entry.Number(), side, it.value(), rule,
                               QStringLiteral("%1 «%2» also stands in dictations %3; at most %4 passages may hold it")
                                   .arg(what, it.key(), others.join(QStringLiteral(", ")))
                                   .arg(allowed)});
            }
            where.append(entry.Number());
        }
    }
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

// The token of the folded text that starts at `start`.
QString TokenAt(const QString& folded, qsizetype start)
{
    const qsizetype end = folded.indexOf(QLatin1Char(' '), start);
    return folded.mid(start, end < 0 ? -1 : end - start);
}

// The misspelt words: the correct word without its marks, lower case.
QList<TKey> MisspeltWords(const TAnalysedEntry& entry, const TCheckContext&)
{
    QList<TKey> keys;
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (edit.Kind && !IsPunctuationKind(*edit.Kind))
            keys.append({WithoutMarks(edit.Right).toLower(), edit.ErrorLine});
    }
    return keys;
}

// The first names of the correct text, capitalised.
QList<TKey> FirstNames(const TAnalysedEntry& entry, const TCheckContext& context)
{
    QList<TKey> keys;
    const QString& text = entry.Comparison.Correct.Text;
    qsizetype start = 0;
    for (const QString& token : text.split(QLatin1Char(' '))) {
        const QString name = NameOf(token, OpensSentence(text, start), context.Spelling);
        if (!name.isEmpty())
            keys.append({name.left(1).toUpper() + name.mid(1), entry.Comparison.Correct.Line[start]});
        start += token.size() + 1;
    }
    return keys;
}

// The lemmas of the misspelt words: hunspell's first stem of the right word,
// or the word itself where hunspell has none, so that «возвращались» and
// «возвращаемся» are one word planted twice. Prepositions, не and the other
// joins, punctuation and names are left out.
QList<TKey> MisspeltLemmas(const TAnalysedEntry& entry, const TCheckContext& context)
{
    QList<TKey> keys;
    const QString& text = entry.Comparison.Correct.Text;
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (!edit.Kind || IsPunctuationKind(*edit.Kind) || IsJoinKind(*edit.Kind)
            || *edit.Kind == EMistakeKind::ProperNameSmall)
            continue;
        const TEditPlace place = PlaceOf(edit, text);
        if (place.Word.isEmpty() || IsClitic(place.Word)
            || !NameOf(TokenAt(text, place.TokenStart), OpensSentence(text, place.TokenStart), context.Spelling)
                    .isEmpty())
            continue;
        const QStringList stems = context.Spelling.Stems(place.Word);
        keys.append({stems.isEmpty() ? place.Word : stems.first().toLower(), edit.ErrorLine});
    }
    return keys;
}

// What a line's check word counts as: its words without +, joined; of a
// noun-ending row the helper word alone, since the declension, the case and
// the word itself change from row to row; of an adjective-ending or
// -ого/-его row nothing, since their checks are the same by design.
QString CheckWordKey(const TMistakeNote& note)
{
    switch (CaseRowOf(note.Rule)) {
    case ECaseRow::None:
        break;
    case ECaseRow::Noun: {
        const std::optional<TNounCheck> check = ReadNounCheck(note.CheckWord);
        return check && check->HelperWord ? check->HelperWord->Word : QString();
    }
    case ECaseRow::Adjective:
    case ECaseRow::OgoEgo:
        return QString();
    }
    QStringList words;
    for (const TStressedWord& word : note.CheckWords)
        words.append(word.Word);
    return words.join(QLatin1Char(' '));
}

QList<TKey> CheckWords(const TAnalysedEntry& entry, const TCheckContext&)
{
    QList<TKey> keys;
    if (entry.HasMistakes()) {
        for (const TMistakeNote& note : entry.Entry->Mistakes->Notes)
            keys.append({CheckWordKey(note), note.Line});
    }
    return keys;
}

// The same misspelt word in at most two passages.
void CheckSameMistake(const TCheckContext& context, QList<TFault>& faults)
{
    CheckSameness(context, MisspeltWords, MaxPassagesPerWord, ESide::Error, QStringLiteral("same mistake"),
                  QStringLiteral("the misspelt word"), faults);
}

// A first name in at most two passages.
void CheckSameName(const TCheckContext& context, QList<TFault>& faults)
{
    CheckSameness(context, FirstNames, MaxPassagesPerWord, ESide::Error, QStringLiteral("same name"),
                  QStringLiteral("the name"), faults);
}

// A lemma misspelt in at most two passages.
void CheckSameLemma(const TCheckContext& context, QList<TFault>& faults)
{
    CheckSameness(context, MisspeltLemmas, MaxPassagesPerLemma, ESide::Error, QStringLiteral("same lemma"),
                  QStringLiteral("the lemma"), faults);
}

// A check word used in at most three passages.
void CheckSameCheckWord(const TCheckContext& context, QList<TFault>& faults)
{
    CheckSameness(context, CheckWords, MaxPassagesPerCheckWord, ESide::Mistakes, QStringLiteral("same check word"),
                  QStringLiteral("the check word"), faults);
}

} // namespace

TRuleFamily SamenessRules()
{
    return {"sameness", {}, {CheckSameMistake, CheckSameName, CheckSameLemma, CheckSameCheckWord}};
}
