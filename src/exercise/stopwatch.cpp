// SPDX-License-Identifier: MIT
#include "stopwatch.h"

#include "counting.h"

namespace {

// Puts the label together from a minutes part, renewed only by a restart or a full minute, and a
// seconds part renewed by each tick. Restart must come before the first tick, or the minutes part
// is still empty.
const QString Separator = QStringLiteral(" : ");

} // namespace

TStopwatch::TStopwatch(IStopwatchElements& elements)
    : Elements(elements)
{ }

void TStopwatch::Restart()
{
    Seconds = 0;
    Minutes = 0;
    MinutesPrefix = QString::number(Minutes) + Separator;
    Elements.SetStopwatchText(QString());
    Elements.SetTickerEnabled(true);
}

void TStopwatch::Stop() { Elements.SetTickerEnabled(false); }

void TStopwatch::Tick()
{
    Seconds = WrappingIncrement(Seconds);
    if (Seconds >= 60) {
        // The tick after "0 : 59" brings Seconds to 60, which becomes 0 and gives "1 : 0"; the
        // seconds get no leading zero.
        Minutes = WrappingIncrement(Minutes);
        Seconds = 0;
        MinutesPrefix = QString::number(Minutes) + Separator;
        SecondsText = QStringLiteral("0");
    } else {
        SecondsText = QString::number(Seconds);
    }
    Elements.SetStopwatchText(MinutesPrefix + SecondsText);
}
