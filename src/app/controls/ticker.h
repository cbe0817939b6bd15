// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include <functional>

// The window's ticker: a periodic timer of 1000 ms, off at first, whose
// ticks (timeout) arrive as events of the user-interface thread.
//
// SetEnabled(true) on a running ticker leaves it alone, so its running period
// goes on; QTimer::start() would begin a new one. SetEnabled(false) ends the
// ticks at once. A timer that the system cannot give (it gave no timer id)
// leaves the ticker off and raises std::runtime_error with a message for the
// error box. What the ticks mean is the window's business.
class TTicker : public QTimer {
    Q_OBJECT
public:
    static constexpr int Period = 1000;

    TTicker(const QString& objectName, QObject* parent);

    void SetEnabled(bool enabled);

    // Test seam: replaces the call that starts the timer, so a test of the
    // window can make the start fail (leave the timer without an id) where
    // the real failure cannot be had.
    using TStarter = std::function<void(QTimer&)>;
    void SetStarterForTesting(TStarter starter);

private:
    TStarter Starter;
};
