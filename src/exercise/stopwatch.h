// SPDX-License-Identifier: MIT
#pragma once

#include "elements.h"

#include <QString>
#include <QtGlobal>

// Counts the seconds of the current dictation from the ticks it receives and
// shows them as "minutes : seconds" in the stopwatch label. It never reads a
// clock; the ticker's timing is the window's business.
class TStopwatch {
public:
    explicit TStopwatch(IStopwatchElements& elements);

    // Zeroes the count, empties the label and switches the ticker on. A
    // ticker failure propagates with the count already zeroed.
    void Restart();
    // Switches the ticker off; the label keeps its text.
    void Stop();
    // One second more, shown in the label.
    void Tick();

private:
    IStopwatchElements& Elements;
    qint32 Seconds = 0;
    qint32 Minutes = 0;
    QString MinutesPrefix;
    QString SecondsText;
};
