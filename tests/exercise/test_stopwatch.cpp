// The stopwatch's label text by ticks, and what it switches on the ticker.

#include "stopwatch.h"

#include "recording_elements.h"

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
        QCOMPARE(stopwatch.minutesPrefix(), QString::number(ticks / 60) + QStringLiteral(" : "));
    }

    void restartZeroesInOrder()
    {
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        QCOMPARE(elements.TakeLog(), QStringList({QStringLiteral("stopwatch="), QStringLiteral("ticker on")}));
        QCOMPARE(stopwatch.seconds(), 0);
        QCOMPARE(stopwatch.minutes(), 0);
        QCOMPARE(stopwatch.minutesPrefix(), QStringLiteral("0 : "));
        QVERIFY(stopwatch.secondsText().isEmpty());
    }

    void restartWhileRunningStartsFromZero()
    {
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        stopwatch.Restart();
        for (int i = 0; i < 125; ++i)
            stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("2 : 5"));
        elements.TakeLog();

        stopwatch.Restart();
        QCOMPARE(elements.TakeLog(), QStringList({QStringLiteral("stopwatch="), QStringLiteral("ticker on")}));
        // The previous count's seconds are still held but never shown.
        QCOMPARE(stopwatch.secondsText(), QStringLiteral("5"));
        stopwatch.Tick();
        QCOMPARE(elements.Stopwatch, QStringLiteral("0 : 1"));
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
        QCOMPARE(stopwatch.seconds(), 0);
        QCOMPARE(stopwatch.minutes(), 0);
        QVERIFY(elements.Stopwatch.isEmpty());
        QVERIFY(!elements.TickerOn);
    }
};

QTEST_GUILESS_MAIN(TestStopwatch)
#include "test_stopwatch.moc"
