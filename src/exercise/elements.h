// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The window's elements as the exercise logic sees them: exactly the
// operations it needs, nothing about how they are drawn. The main window
// implements both interfaces; tests use recording fakes.

// What the exercise flow drives: the number label, the counter label, the
// working pane and the answer pane. Pane texts are in the PaneText form.
class IExerciseElements {
public:
    virtual ~IExerciseElements() = default;

    // Gives back exactly the text last set, empty before the first set.
    virtual QString NumberText() const = 0;
    virtual void SetNumberText(const QString& text) = 0;

    virtual void SetCounterText(const QString& text) = 0;
    virtual void ShowCounter() = 0;
    virtual void HideCounter() = 0;

    // Replaces the whole text; an empty text empties the pane.
    virtual void SetWorkingText(const QString& text) = 0;
    virtual void SetWorkingReadOnly(bool readOnly) = 0;

    // The text may be replaced while the pane is hidden.
    virtual void SetAnswerText(const QString& text) = 0;
    virtual void ShowAnswer() = 0;
    virtual void HideAnswer() = 0;
};

// What the stopwatch drives: the stopwatch label and the ticker.
class IStopwatchElements {
public:
    virtual ~IStopwatchElements() = default;

    virtual void SetStopwatchText(const QString& text) = 0;
    // Switching on a running ticker leaves its period alone; switching it off
    // ends the ticks at once. Switching on throws when no timer can be had.
    virtual void SetTickerEnabled(bool enabled) = 0;
};
