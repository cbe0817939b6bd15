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

// For each passage, in number order, the keys it holds and the line where
// each first stands.
struct TPassageKeys {
    int Dictation = 0;
    QMap<QString, int> Lines;
};

// A fault on every passage past the allowed number, naming the passages
// before it.
void ReportSameness(const QList<TPassageKeys>& passages, int allowed, ESide side, const QString& rule,
                    const QString& what, QList<TFault>& faults)
{
    QHash<QString, QList<int>> seen;
    for (const TPassageKeys& passage : passages) {
        for (auto it = passage.Lines.cbegin(); it != passage.Lines.cend(); ++it) {
            QList<int>& where = seen[it.key()];
            if (where.size() >= allowed) {
                QStringList others;
                for (const int other : where)
                    others.append(QStringLiteral("%1").arg(other, 2, 10, QLatin1Char('0')));
                faults.append({passage.Dictation, side, it.value(), rule,
                               QStringLiteral("%1 «%2» also stands in dictations %3; at most %4 passages may hold it")
                                   .arg(what, it.key(), others.join(QStringLiteral(", ")))
                                   .arg(allowed)});
            }
            where.append(passage.Dictation);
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

// The same misspelt word (the correct word without its marks, lower case)
// in at most two passages.
void CheckSameMistake(const TCheckContext& context, QList<TFault>& faults)
{
    QList<TPassageKeys> passages;
    for (const TAnalysedEntry& entry : context.Entries) {
        TPassageKeys keys{entry.Number(), {}};
        for (const TEdit& edit : entry.Cmp.Edits) {
            const QString word = WithoutMarks(edit.Right).toLower();
            if (edit.Kind && !IsPunctuationKind(*edit.Kind) && !keys.Lines.contains(word))
                keys.Lines.insert(word, edit.ErrorLine);
        }
        passages.append(keys);
    }
    ReportSameness(passages, MaxPassagesPerWord, ESide::Error, QStringLiteral("same mistake"),
                   QStringLiteral("the misspelt word"), faults);
}

// A first name in at most two passages.
void CheckSameName(const TCheckContext& context, QList<TFault>& faults)
{
    QList<TPassageKeys> passages;
    for (const TAnalysedEntry& entry : context.Entries) {
        TPassageKeys keys{entry.Number(), {}};
        const QString& text = entry.Cmp.Correct.Text;
        qsizetype start = 0;
        for (const QString& token : text.split(QLatin1Char(' '))) {
            const QString name = NameOf(token, OpensSentence(text, start), context.Spelling);
            const QString shown = name.left(1).toUpper() + name.mid(1);
            if (!name.isEmpty() && !keys.Lines.contains(shown))
                keys.Lines.insert(shown, entry.Cmp.Correct.Line[start]);
            start += token.size() + 1;
        }
        passages.append(keys);
    }
    ReportSameness(passages, MaxPassagesPerWord, ESide::Error, QStringLiteral("same name"), QStringLiteral("the name"),
                   faults);
}

// A word's lemma (hunspell's first stem of the right word, or the word
// itself where hunspell has none) misspelt in at most two passages:
// «возвращались» and «возвращаемся» are one word planted twice.
// Prepositions, не and the other joins, punctuation and names are left out.
void CheckSameLemma(const TCheckContext& context, QList<TFault>& faults)
{
    QList<TPassageKeys> passages;
    for (const TAnalysedEntry& entry : context.Entries) {
        TPassageKeys keys{entry.Number(), {}};
        const QString& text = entry.Cmp.Correct.Text;
        for (const TEdit& edit : entry.Cmp.Edits) {
            if (!edit.Kind || IsPunctuationKind(*edit.Kind) || IsJoinKind(*edit.Kind)
                || *edit.Kind == EMistakeKind::ProperNameSmall)
                continue;
            const TEditPlace place = PlaceOf(edit, text);
            if (place.Word.isEmpty() || IsClitic(place.Word)
                || !NameOf(TokenAt(text, place.TokenStart), OpensSentence(text, place.TokenStart), context.Spelling)
                        .isEmpty())
                continue;
            const QStringList stems = context.Spelling.Stems(place.Word);
            const QString lemma = stems.isEmpty() ? place.Word : stems.first().toLower();
            if (!keys.Lines.contains(lemma))
                keys.Lines.insert(lemma, edit.ErrorLine);
        }
        passages.append(keys);
    }
    ReportSameness(passages, MaxPassagesPerLemma, ESide::Error, QStringLiteral("same lemma"),
                   QStringLiteral("the lemma"), faults);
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

// A check word used in at most three passages.
void CheckSameCheckWord(const TCheckContext& context, QList<TFault>& faults)
{
    QList<TPassageKeys> passages;
    for (const TAnalysedEntry& entry : context.Entries) {
        TPassageKeys keys{entry.Number(), {}};
        if (entry.HasMistakes()) {
            for (const TMistakeNote& note : entry.Entry->Mistakes->Notes) {
                const QString key = CheckWordKey(note);
                if (!key.isEmpty() && !keys.Lines.contains(key))
                    keys.Lines.insert(key, note.Line);
            }
        }
        passages.append(keys);
    }
    ReportSameness(passages, MaxPassagesPerCheckWord, ESide::Mistakes, QStringLiteral("same check word"),
                   QStringLiteral("the check word"), faults);
}

} // namespace

TRuleFamily SamenessRules()
{
    return {"sameness", {}, {CheckSameMistake, CheckSameName, CheckSameLemma, CheckSameCheckWord}};
}
