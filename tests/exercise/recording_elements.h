/*
 * Both element interfaces are implemented by one object, so a stopwatch and an exercise that are
 * given the same instance write into a single log and their steps interleave in it as they really
 * ran. Each operation appends its line to the log first and stores the new value in a public field
 * afterwards. Tests read the fields for the end state and take the log for the order. Switching
 * the ticker on is the one step that can be told to fail.
 */
#pragma once

// A stand-in for the window: it keeps the state that the element operations
// leave behind and logs every operation in order, so tests can check both
// what the logic did and in which order.

#include "elements.h"

#include <QStringList>

#include <stdexcept>

class TRecordingElements : public IExerciseElements, public IStopwatchElements {
public:
    // Reading the number leaves no entry in the log, so expected logs list changes only.
    QString NumberText() const override { return Number; }
    void SetNumberText(const QString& text) override
    {
        Log << QStringLiteral("number=") + text;
        Number = text;
    }
    void SetCounterText(const QString& text) override
    {
        Log << QStringLiteral("counter=") + text;
        Counter = text;
    }
    void ShowCounter() override
    {
        Log << QStringLiteral("counter shown");
        CounterShown = true;
    }
    void HideCounter() override
    {
        Log << QStringLiteral("counter hidden");
        CounterShown = false;
    }
    void SetWorkingText(const QString& text) override
    {
        Log << QStringLiteral("working=") + text;
        Working = text;
    }
    void SetWorkingReadOnly(bool readOnly) override
    {
        Log << (readOnly ? QStringLiteral("working read-only") : QStringLiteral("working editable"));
        WorkingReadOnly = readOnly;
    }
    void SetAnswerText(const QString& text) override
    {
        Log << QStringLiteral("answer=") + text;
        Answer = text;
    }
    void ShowAnswer() override
    {
        Log << QStringLiteral("answer shown");
        AnswerShown = true;
    }
    void HideAnswer() override
    {
        Log << QStringLiteral("answer hidden");
        AnswerShown = false;
    }

    void SetStopwatchText(const QString& text) override
    {
        Log << QStringLiteral("stopwatch=") + text;
        Stopwatch = text;
    }
    void SetTickerEnabled(bool enabled) override
    {
        Log << (enabled ? QStringLiteral("ticker on") : QStringLiteral("ticker off"));
        // The throw sits between the log entry and the assignment: a failed start is still logged
        // as "ticker on", while TickerOn keeps its former value. Switching off is not affected.
        if (enabled && FailTicker)
            throw std::runtime_error("no timer left");
        TickerOn = enabled;
    }

    // Empties the log as it hands it over, so the next call returns only what happened in between.
    // The state fields stay as they are.
    QStringList TakeLog()
    {
        QStringList log = Log;
        Log.clear();
        return log;
    }

    QStringList Log;
    bool FailTicker = false;

    QString Number;
    QString Counter = QStringLiteral("0");
    bool CounterShown = false;
    QString Working;
    bool WorkingReadOnly = false;
    QString Answer;
    bool AnswerShown = false;
    QString Stopwatch;
    bool TickerOn = false;
};
