// SPDX-License-Identifier: MIT
#pragma once

// Lets through only the ticks a test delivers: on a slow or loaded machine a
// second of real time can pass inside a test, and a tick of the ticker's own
// timer would then be an event the test never meant to send.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QTimerEvent>

class TTickGate : public QObject {
public:
    explicit TTickGate(QTimer& ticker)
        : Ticker(ticker)
    {
        Ticker.installEventFilter(this);
    }

    // One tick, as the event loop delivers it to the running timer.
    void Deliver()
    {
        QTimerEvent tick(Ticker.timerId());
        Open = true;
        QCoreApplication::sendEvent(&Ticker, &tick);
        Open = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == &Ticker && event->type() == QEvent::Timer && !Open;
    }

private:
    QTimer& Ticker;
    bool Open = false;
};
