// SPDX-License-Identifier: MIT
// The logic over long runs: the stopwatch through a million ticks and the
// counter through a million clicks, each checked at every step against the
// text it must show; and the counting itself past the largest value, where
// no run of clicks or ticks reaches.

#include "counting.h"
#include "exercise.h"
#include "recording_elements.h"
#include "stopwatch.h"

#include <QTest>

#include <limits>

namespace {

constexpr int Million = 1000000;

TDictationCatalogue TwoEntries()
{
    return TDictationCatalogue({TDictation{1, {QStringLiteral("а")}, {QStringLiteral("б")}},
                                TDictation{2, {QStringLiteral("в")}, {QStringLiteral("г")}}});
}

} // namespace

class TestLongRuns : public QObject {
    Q_OBJECT

private slots:
    // Past the largest value a count wraps as a two's-complement integer
    // does, and goes on by one from there.
    void countingWrapsPastTheLargestValue_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<qint32>("next");
        constexpr qint32 largest = std::numeric_limits<qint32>::max();
        constexpr qint32 smallest = std::numeric_limits<qint32>::min();
        QTest::newRow("0") << qint32(0) << qint32(1);
        QTest::newRow("59") << qint32(59) << qint32(60);
        QTest::newRow("one below the largest") << qint32(largest - 1) << largest;
        QTest::newRow("the largest wraps") << largest << smallest;
        QTest::newRow("on from the smallest") << smallest << qint32(smallest + 1);
        QTest::newRow("-1") << qint32(-1) << qint32(0);
    }

    void countingWrapsPastTheLargestValue()
    {
        QFETCH(qint32, value);
        QFETCH(qint32, next);
        QCOMPARE(WrappingIncrement(value), next);
    }

    // Minutes go on past 59 and never turn into hours; seconds never carry a
    // leading zero.
    void stopwatchThroughAMillionTicks()
    {
        TRecordingElements shown;
        shown.Logging = false;
        TStopwatch stopwatch(shown);
        stopwatch.Restart();
        for (qint64 tick = 1; tick <= Million; ++tick) {
            stopwatch.Tick();
            const QString expected = QString::number(tick / 60) + QStringLiteral(" : ") + QString::number(tick % 60);
            if (shown.Stopwatch != expected)
                QFAIL(qPrintable(
                    QStringLiteral("tick %1 shows \"%2\", not \"%3\"").arg(tick).arg(shown.Stopwatch, expected)));
        }
        QCOMPARE(shown.Stopwatch, QStringLiteral("16666 : 40"));
        QVERIFY(shown.TickerOn);

        stopwatch.Stop();
        QCOMPARE(shown.Stopwatch, QStringLiteral("16666 : 40"));
        stopwatch.Restart();
        QCOMPARE(shown.Stopwatch, QString());
        stopwatch.Tick();
        QCOMPARE(shown.Stopwatch, QStringLiteral("0 : 1"));
    }

    void counterThroughAMillionClicks()
    {
        TRecordingElements shown;
        shown.Logging = false;
        TStopwatch stopwatch(shown);
        const TDictationCatalogue catalogue = TwoEntries();
        TExercise exercise(shown, stopwatch, catalogue);
        exercise.Initialise();
        exercise.SelectDictation(1);
        exercise.CheckDictation();
        QVERIFY(shown.CounterShown);
        for (int click = 1; click <= Million; ++click) {
            exercise.CountClick();
            if (shown.Counter != QString::number(click))
                QFAIL(qPrintable(QStringLiteral("click %1 shows \"%2\"").arg(click).arg(shown.Counter)));
        }

        // Checking again keeps the count; another dictation resets it.
        exercise.CheckDictation();
        QCOMPARE(shown.Counter, QStringLiteral("1000000"));
        exercise.SelectDictation(2);
        QCOMPARE(shown.Counter, QStringLiteral("0"));
        QVERIFY(!shown.CounterShown);
        exercise.CheckDictation();
        exercise.CountClick();
        QCOMPARE(shown.Counter, QStringLiteral("1"));
    }
};

QTEST_APPLESS_MAIN(TestLongRuns)
#include "test_long_runs.moc"
