// SPDX-License-Identifier: MIT
// The ticker adapter: a 1000 ms periodic timer, off at first; switching on a
// running ticker keeps its period, switching off ends the ticks at once, and
// a timer that cannot start raises the error the window shows.

#include "design.h"
#include "ticker.h"
#include "ticker_starts.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <stdexcept>
#include <thread>

namespace {

// A tick as the event loop would deliver it to the timer with this id.
void DeliverTick(QTimer& ticker, int timerId)
{
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(&ticker, &event);
}

} // namespace

class TestTicker : public QObject {
    Q_OBJECT

private slots:
    // Qt 5 on Windows starts a timer only once the event dispatcher has run
    // (its window exists), as in the program, whose ticker starts from a
    // click; before that a timer's remaining time is its whole period.
    void initTestCase() { QCoreApplication::processEvents(); }

    void offWithAPeriodOfOneSecond()
    {
        TTicker ticker(QStringLiteral("Timer1"), nullptr);
        QCOMPARE(ticker.objectName(), QStringLiteral("Timer1"));
        QCOMPARE(ticker.interval(), Design::TickerPeriod);
        QVERIFY(!ticker.isSingleShot());
        QVERIFY(!ticker.isActive());
    }

    // Switched on again while running, the ticker stays the same running
    // timer with the same period, and its ticks keep coming.
    void switchingOnAgainKeepsTheRunningPeriod()
    {
        TTicker ticker(QStringLiteral("Timer1"), nullptr);
        ticker.SetEnabled(true);
        QVERIFY(ticker.isActive());
        const int id = ticker.timerId();

        ticker.SetEnabled(true);
        ticker.SetEnabled(true);
        QVERIFY(ticker.isActive());
        QCOMPARE(ticker.timerId(), id);
        QCOMPARE(ticker.interval(), Design::TickerPeriod);

        QSignalSpy ticks(&ticker, &QTimer::timeout);
        DeliverTick(ticker, id);
        QCOMPARE(ticks.count(), 1);
    }

    // The next tick stays where the first start put it: a running ticker
    // switched on again is not started again, which would begin a new
    // period and delay its tick.
    void switchingOnAgainKeepsThePhase()
    {
        TTicker ticker(QStringLiteral("Timer1"), nullptr);
        int starts = 0;
        CountStarts(ticker, starts);
        ticker.SetEnabled(true);
        QCOMPARE(starts, 1);

        ticker.SetEnabled(true);
        ticker.SetEnabled(true);
        QVERIFY(ticker.isActive());
        QCOMPARE(starts, 1);
    }

    void switchingOffEndsTheTicksAtOnce()
    {
        TTicker ticker(QStringLiteral("Timer1"), nullptr);
        ticker.SetEnabled(true);
        const int id = ticker.timerId();
        QSignalSpy ticks(&ticker, &QTimer::timeout);
        DeliverTick(ticker, id);
        QCOMPARE(ticks.count(), 1);

        ticker.SetEnabled(false);
        QVERIFY(!ticker.isActive());
        DeliverTick(ticker, id); // one that was already due
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), 1);

        ticker.SetEnabled(false); // off twice: nothing happens
        QVERIFY(!ticker.isActive());
    }

    // Switched off and on again, the ticker begins a whole new period: a
    // ticker that was only silenced while off, and so counted as still
    // running, would keep its old, shorter wait.
    void restartAfterStopBeginsANewPeriod()
    {
        TTicker ticker(QStringLiteral("Timer1"), nullptr);
        int starts = 0;
        CountStarts(ticker, starts);
        ticker.SetEnabled(true);
        ticker.SetEnabled(false);
        ticker.SetEnabled(true);
        QVERIFY(ticker.isActive());
        QCOMPARE(starts, 2);
        QCOMPARE(ticker.interval(), Design::TickerPeriod);
    }

    // The real failure: a thread without an event dispatcher gets no timer
    // (QObject::startTimer gives 0), though QTimer then calls itself active.
    void aTimerTheSystemDoesNotGiveRaisesTheError()
    {
        QString message;
        bool activeAfter = true;
        std::thread([&] {
            TTicker ticker(QStringLiteral("Timer1"), nullptr);
            try {
                ticker.SetEnabled(true);
            } catch (const std::runtime_error& error) {
                message = QString::fromUtf8(error.what());
            }
            activeAfter = ticker.isActive();
        }).join();
        QVERIFY2(message.contains(QStringLiteral("секундомер")), qPrintable(message));
        QVERIFY(!activeAfter);
    }

    void aTimerThatCannotStartRaisesTheError()
    {
        TTicker ticker(QStringLiteral("Timer1"), nullptr);
        ticker.SetStarterForTesting([](QTimer&) {});
        try {
            ticker.SetEnabled(true);
            QFAIL("no error raised");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QStringLiteral("секундомер")), qPrintable(message));
        }
        QVERIFY(!ticker.isActive());

        // Once timers can be had again, the ticker starts as usual.
        ticker.SetStarterForTesting([](QTimer& timer) { timer.start(); });
        ticker.SetEnabled(true);
        QVERIFY(ticker.isActive());
    }
};

QTEST_GUILESS_MAIN(TestTicker)
#include "test_ticker.moc"
