// SPDX-License-Identifier: MIT
// The stopwatch's label text by ticks, and what it switches on the ticker.

#include "stopwatch.h"

#include "recording_elements.h"
#include "test_compat.h"

#include <QTest>

#include <stdexcept>

class TestStopwatch : public QObject {
    Q_OBJECT

private slots:
    void labelAfterTicks_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << QStringLiteral("0 : 1");
        QTest::newRow("2") << 2 << QStringLiteral("0 : 2");
        QTest::newRow("59") << 59 << QStringLiteral("0 : 59");
        QTest::newRow("60") << 60 << QStringLiteral("1 : 0");
        QTest::newRow("61") << 61 << QStringLiteral("1 : 1");
        QTest::newRow("65") << 65 << QStringLiteral("1 : 5");
        QTest::newRow("599") << 599 << QStringLiteral("9 : 59");
        QTest::newRow("600") << 600 << QStringLiteral("10 : 0");
        QTest::newRow("3600") << 3600 << QStringLiteral("60 : 0");
    }

    void labelAfterTicks()
    {
        QFETCH(int, ticks);
        QFETCH(QString, label);
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        for (int i = 0; i < ticks; ++i)
            stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, label);
    }

    // Restart empties the label first, then switches the ticker on; the
    // first tick after it shows "0 : 1".
    void restartEmptiesTheLabelThenSwitchesTheTickerOn()
    {
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        QCOMPARE(elements.TakeLog(), QStringList({QStringLiteral("stopwatch="), QStringLiteral("ticker on")}));
        stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("0 : 1"));
    }

    // Restart zeroes the seconds, the minutes and the minutes shown alike:
    // a restart that forgot any of them would show the old count's seconds
    // at the next tick, or the old minutes at the next full minute. Until
    // that tick the label stays empty; the old seconds never show.
    void restartWhileRunningStartsFromZero_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("within the first minute") << 37;
        QTest::newRow("after two minutes and five seconds") << 125;
        QTest::newRow("on a full minute") << 180;
    }

    void restartWhileRunningStartsFromZero()
    {
        QFETCH(int, before);
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        for (int i = 0; i < before; ++i)
            stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("%1 : %2").arg(before / 60).arg(before % 60));
        elements.TakeLog();

        stopwatch.Restart();
        QCOMPARE(elements.TakeLog(), QStringList({QStringLiteral("stopwatch="), QStringLiteral("ticker on")}));
        QCOMPARE(elements.Stopwatch, QString());
        stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("0 : 1"));
        for (int i = 1; i < 60; ++i)
            stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("1 : 0"));
        stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("1 : 1"));
    }

    void stopKeepsTheLabel()
    {
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        for (int i = 0; i < 207; ++i)
            stopwatch.Tick();
        elements.TakeLog();

        stopwatch.Stop();
        stopwatch.Stop();
        QCOMPARE(elements.TakeLog(), QStringList({QStringLiteral("ticker off"), QStringLiteral("ticker off")}));
        QCOMPARE(elements.Stopwatch, QStringLiteral("3 : 27"));
        QVERIFY(!elements.TickerOn);
    }

    void stopBeforeAnyStartChangesNothingButTheTicker()
    {
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Stop();
        QCOMPARE(elements.TakeLog(), QStringList({QStringLiteral("ticker off")}));
        QVERIFY(elements.Stopwatch.isEmpty());
    }

    // A ticker that cannot start: the count is already zeroed and the label
    // emptied when the failure comes, so a count zeroed only after the
    // ticker's start would show here as the old "1 : 11" going on.
    void tickerFailureLeavesTheCountReset()
    {
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        for (int i = 0; i < 70; ++i)
            stopwatch.Tick();
        stopwatch.Stop();
        elements.FailTicker = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, stopwatch.Restart());
        QVERIFY(elements.Stopwatch.isEmpty());
        QVERIFY(!elements.TickerOn);
        stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("0 : 1"));
        for (int i = 1; i < 60; ++i)
            stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("1 : 0"));
    }
};

QTEST_GUILESS_MAIN(TestStopwatch)
#include "test_stopwatch.moc"
