// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"
#include "elements.h"
#include "stopwatch.h"

#include <QtGlobal>

// The flow of one exercise: choosing a dictation, checking it and the
// hand-kept mistake counter. It acts on the window only through
// IExerciseElements, reads texts only from the catalogue and times only
// through the stopwatch. The current dictation is the number label's text;
// nothing else records it. It never reads or grades the pupil's text.
class TExercise {
public:
    TExercise(IExerciseElements& elements, TStopwatch& stopwatch, const TDictationCatalogue& catalogue);

    // Run once when the window has been built: empties the working pane and
    // zeroes the counter.
    void Initialise();
    // n from 1 to the catalogue's EntryCount(); any other n throws
    // std::out_of_range and changes nothing. Choosing the current dictation
    // changes nothing.
    void SelectDictation(int n);
    // Freezes the working pane and reveals the answer and the counter. With
    // nothing chosen yet it changes nothing.
    void CheckDictation();
    void CountClick();

private:
    IExerciseElements& Elements;
    TStopwatch& Stopwatch;
    const TDictationCatalogue& Catalogue;
    qint32 ClickCount = 0;
};
