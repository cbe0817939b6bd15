// SPDX-License-Identifier: MIT
#pragma once

// Counts the starts of a ticker's timer through its starter seam. Each start
// begins a new period, so the count tells whether a running period was
// kept, with no clock read and no time waited for.

#include "ticker.h"

#include <QTimer>

// From now on, each start of `ticker`'s timer adds one to `starts` and
// starts the timer as usual.
inline void CountStarts(TTicker& ticker, int& starts)
{
    ticker.SetStarterForTesting([&starts](QTimer& timer) {
        ++starts;
        timer.start();
    });
}
