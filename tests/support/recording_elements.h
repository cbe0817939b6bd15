// SPDX-License-Identifier: MIT
#pragma once

// A stand-in for the window: it keeps what the element operations leave
// behind, as the window would show it, and logs every operation, so that a
// test can also tell that an operation touched nothing at all. A long run
// switches the log off (Logging) and costs no memory.

#include "elements.h"

#include <QStringList>

#include <stdexcept>

class TRecordingElements : public IExerciseElements, public IStopwatchElements {
public:
    QString NumberText() const override { return Number; }
    void SetNumberText(const QString& text) override
    {
        Record(QStringLiteral("number=") + text);
        Number = text;
    }
    void SetCounterText(const QString& text) override
    {
        Record(QStringLiteral("counter=") + text);
        Counter = text;
    }
    void ShowCounter() override
    {
        Record(QStringLiteral("counter shown"));
        CounterShown = true;
    }
    void HideCounter() override
    {
        Record(QStringLiteral("counter hidden"));
        CounterShown = false;
    }
    void SetWorkingText(const QString& text) override
    {
        Record(QStringLiteral("working=") + text);
        Working = text;
    }
    void SetWorkingReadOnly(bool readOnly) override
    {
        Record(readOnly ? QStringLiteral("working read-only") : QStringLiteral("working editable"));
        WorkingReadOnly = readOnly;
    }
    void SetAnswerText(const QString& text) override
    {
        Record(QStringLiteral("answer=") + text);
        Answer = text;
    }
    void ShowAnswer() override
    {
        Record(QStringLiteral("answer shown"));
        AnswerShown = true;
    }
    void HideAnswer() override
    {
        Record(QStringLiteral("answer hidden"));
        AnswerShown = false;
    }

    void SetStopwatchText(const QString& text) override
    {
        Record(QStringLiteral("stopwatch=") + text);
        Stopwatch = text;
    }
    void SetTickerEnabled(bool enabled) override
    {
        Record(enabled ? QStringLiteral("ticker on") : QStringLiteral("ticker off"));
        if (enabled && FailTicker)
            throw std::runtime_error("no timer left");
        TickerOn = enabled;
    }

    void Record(const QString& operation)
    {
        if (Logging)
            Log << operation;
    }

    QStringList TakeLog()
    {
        QStringList log = Log;
        Log.clear();
        return log;
    }

    QStringList Log;
    bool Logging = true;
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
