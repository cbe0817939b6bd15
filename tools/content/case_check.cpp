// SPDX-License-Identifier: MIT
#include "case_check.h"

#include "mistake_rules.h"

#include <QRegularExpression>

// Recognises the case-ending rules by name and cuts the check text of their rows into parts with
// regular expressions. Text that does not fit gives an empty result and no message, so callers
// must test for it.
ECaseRow CaseRowOf(const QString& rule)
{
    if (rule == NounEndingRule())
        return ECaseRow::Noun;
    if (rule == AdjectiveEndingRule())
        return ECaseRow::Adjective;
    if (rule == OgoEgoRule())
        return ECaseRow::OgoEgo;
    return ECaseRow::None;
}

std::optional<TNounCheck> ReadNounCheck(const QString& field)
{
    // The declension holds no comma, the case no colon; the phrase ends at
    // the first dash.
    static const QRegularExpression shape(QStringLiteral("^([^,:]+), ([^:]+): (\\S.*?) \u2014 (\\S.*)$"));
    const QRegularExpressionMatch match = shape.match(field);
    if (!match.hasMatch())
        return std::nullopt;
    TNounCheck check{match.captured(1), match.captured(2), match.captured(3), match.captured(4), std::nullopt};
    const QList<TStressedWord> words = StressedWords(check.Helper);
    // The last word is taken because a preposition may come first, as in «к земл+е».
    if (!words.isEmpty())
        check.HelperWord = words.last();
    return check;
}

QString AdjectiveQuestion(const QString& field)
{
    static const QRegularExpression question(QStringLiteral("\\(([^()?\\s]+)\\?\\)"));
    // Without a match, captured(1) is a null string, which gives the empty result.
    return question.match(field).captured(1).toLower();
}

QString OgoEgoCheck() { return QStringLiteral("слышится [в], пишется г"); }
