// SPDX-License-Identifier: MIT
// Only what primary school teaches and a pupil can find: ё as е at most
// once, no н/нн of an adjective's suffix, ! or ? lost only where the
// sentence's own words exclaim or ask.

#include "registry.h"
#include "text.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// ё written as е at most once: many teachers do not count it.
void CheckYo(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    int firstLine = 0;
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (!edit.Kind || *edit.Kind != EMistakeKind::YoAsYe)
            continue;
        if (firstLine == 0) {
            firstLine = edit.ErrorLine;
            continue;
        }
        faults.append({entry.Number(), ESide::Error, edit.ErrorLine, QStringLiteral("ё as е"),
                       QStringLiteral("«%1» for «%2» writes ё as е a second time (the first on line %3); at most once "
                                      "in a passage, since many teachers do not count it")
                           .arg(edit.Written, edit.Right)
                           .arg(firstLine)});
    }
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

// No н/нн in an adjective or participle suffix: a rule of later years.
void CheckDoubleN(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (!edit.Kind || (*edit.Kind != EMistakeKind::DoubleSingle && *edit.Kind != EMistakeKind::SingleDoubled))
            continue;
        const QChar letter = edit.Op == TEdit::EOp::Delete ? edit.Correct : edit.Error;
        const TEditPlace place = PlaceOf(edit, entry.Comparison.Correct.Text);
        if (letter.toLower() == u'н' && InAdjectiveSuffix(place.Word, place.Index))
            faults.append({entry.Number(), ESide::Error, edit.ErrorLine, QStringLiteral("н/нн"),
                           QStringLiteral("«%1» for «%2»: н or нн in an adjective or participle suffix is a rule of "
                                          "later years, not of primary school")
                               .arg(edit.Written, edit.Right)});
    }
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

// ! or ? written as a full stop, or left out, only where the sentence's own
// words exclaim or ask; otherwise the sentence reads right without.
void CheckEndMarks(const TAnalysedEntry& entry, const TCheckContext&, QList<TFault>& faults)
{
    const QList<TSentence> sentences = Sentences(entry.Comparison.Correct.Text);
    for (const TEdit& edit : entry.Comparison.Edits) {
        if (!edit.Kind || *edit.Kind != EMistakeKind::EndMark)
            continue;
        for (const TSentence& sentence : sentences) {
            if (edit.CorrectAt < sentence.Start || edit.CorrectAt >= sentence.Start + sentence.Text.size())
                continue;
            if (!ExclaimsOrAsks(sentence.Text))
                faults.append(
                    {entry.Number(), ESide::Error, edit.ErrorLine, QStringLiteral("end mark"),
                     QStringLiteral("«%1» for «%2»: «%3» reads right as a statement, so the pupil cannot find the "
                                    "mistake; write ! or ? as a full stop only where the sentence's own words "
                                    "exclaim or ask (Как…, Какой…, Сколько…, Ура, Здравствуй…, a question word, ли)")
                         .arg(edit.Written, edit.Right, sentence.Text)});
            break;
        }
    }
}

} // namespace

TRuleFamily SchoolRules() { return {"rules of primary school", {CheckYo, CheckDoubleN, CheckEndMarks}, {}}; }
