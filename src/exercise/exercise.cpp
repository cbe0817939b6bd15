// SPDX-License-Identifier: MIT
#include "exercise.h"

#include "counting.h"
#include "pane_text.h"

// Runs the exercise: a choice loads the error text for editing and the correct text as the answer,
// and a check stops the time and uncovers the answer. The number label's text decides whether a
// choice or a check does anything at all. Only references are kept, so the elements, the stopwatch
// and the catalogue must outlive this object.
TExercise::TExercise(IExerciseElements& elements, TStopwatch& stopwatch, const TDictationCatalogue& catalogue)
    : Elements(elements),
      Stopwatch(stopwatch),
      Catalogue(catalogue)
{ }

void TExercise::Initialise()
{
    Elements.SetWorkingText(QString());
    ClickCount = 0;
}

void TExercise::SelectDictation(int n)
{
    // Looked up first: a number the catalogue refuses leaves everything as
    // it was.
    const TDictation& entry = Catalogue.Entry(n);
    const QString number = QString::number(n);
    if (Elements.NumberText() == number)
        return;
    ClickCount = 0;
    Elements.HideCounter();
    Elements.SetCounterText(QStringLiteral("0"));
    // Can throw when no timer is to be had. The number label is set only afterwards, so choosing
    // the same dictation again then runs the whole selection instead of returning early.
    Stopwatch.Restart();
    Elements.SetNumberText(number);
    Elements.SetWorkingText(PaneText(entry.ErrorText));
    Elements.SetAnswerText(PaneText(entry.CorrectText));
    Elements.SetWorkingReadOnly(false);
    Elements.HideAnswer();
}

void TExercise::CheckDictation()
{
    if (Elements.NumberText().isEmpty())
        return;
    Elements.SetWorkingReadOnly(true);
    Elements.ShowAnswer();
    Elements.ShowCounter();
    Stopwatch.Stop();
}

void TExercise::CountClick()
{
    ClickCount = WrappingIncrement(ClickCount);
    Elements.SetCounterText(QString::number(ClickCount));
}
