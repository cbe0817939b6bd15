// SPDX-License-Identifier: MIT
#pragma once

// The check of a case-ending row of NN.mistakes.txt, cut into its parts.
// A noun's row checks by declension, case and a helper word stressed on the
// same ending («1-е скл., Д. п.: к куче — к земл+е»), an adjective's by the
// question from its noun («в густом (каком?) лесу»), -ого/-его by the sound
// written г. What each part must hold is rules/annotations.cpp's; the + of
// the helper word is read by data_folder.h.

#include "data_folder.h"

#include <QString>

#include <optional>

enum class ECaseRow { None, Noun, Adjective, OgoEgo };

// The kind of case-ending row a rule name makes; None for every other rule.
ECaseRow CaseRowOf(const QString& rule);

// «<declension>, <case>: <the word in its phrase> — <helper phrase>».
struct TNounCheck {
    QString Declension; // "1-е скл."
    QString Case;       // "Д. п."
    QString Phrase;     // "к куче"
    QString Helper;     // "к земл+е", as written
    // The helper phrase's last word with its marked stress; none where the
    // phrase holds no word.
    std::optional<TStressedWord> HelperWord;
};

// The parts of a noun row's check; none where the field is not of that form
// (no ", " before ": ", no " — " after it).
std::optional<TNounCheck> ReadNounCheck(const QString& field);

// The question of an adjective row's check, the word inside «(…?)» in lower
// case («каком»); empty where the field has none.
QString AdjectiveQuestion(const QString& field);

// The one check of an -ого/-его row.
QString OgoEgoCheck();
