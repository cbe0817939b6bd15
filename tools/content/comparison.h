// SPDX-License-Identifier: MIT
#pragma once

// The alignment of a dictation's two sides: which characters of the error
// text stand for which of the correct text, the edits between them and the
// words each edit touches. What kind each edit is, is mistake_kinds.h's.

#include "mistake_kinds.h"
#include "text.h"

#include <QList>
#include <QStringList>

// The two sides of a dictation (text lines only, no note) compared character
// by character.
struct TComparison {
    TFoldedText Correct;
    TFoldedText Error;
    QList<TEdit> Edits;
    // Stored lines k and k+1 of the correct text meet where lines k and k+1
    // of the error text meet; false where the break falls elsewhere.
    QList<bool> BreaksAligned;
    // Words of one side with nothing on the other side in their place.
    QStringList DroppedWords;
    QStringList AddedWords;
};

TComparison Compare(const QStringList& correctLines, const QStringList& errorLines);
