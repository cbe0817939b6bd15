// The logic over long runs: the stopwatch through a million ticks and the
// counter through a million clicks, each checked at every step against the
// text it must show.

#include "exercise.h"
#include "stopwatch.h"

#include <QTest>

namespace {

constexpr int Million = 1000000;

// Keeps only what the elements last showed, so a long run costs no memory.
class TLastShown : public IExerciseElements, public IStopwatchElements {
public:
    QString NumberText() const override { return Number; }
    void SetNumberText(const QString& text) override { Number = text; }
    void SetCounterText(const QString& text) override { Counter = text; }
    void ShowCounter() override { CounterShown = true; }
    void HideCounter() override { CounterShown = false; }
    void SetWorkingText(const QString&) override {}
    void SetWorkingReadOnly(bool) override {}
    void SetAnswerText(const QString&) override {}
    void ShowAnswer() override {}
    void HideAnswer() override {}
    void SetStopwatchText(const QString& text) override { Stopwatch = text; }
    void SetTickerEnabled(bool enabled) override { TickerOn = enabled; }

    QString Number;
    QString Counter;
    bool CounterShown = false;
    QString Stopwatch;
    bool TickerOn = false;
};

TDictationCatalogue TwoEntries()
{
    return TDictationCatalogue({TDictation{1, {QStringLiteral("а")}, {QStringLiteral("б")}},
        TDictation{2, {QStringLiteral("в")}, {QStringLiteral("г")}}});
}

} // namespace

class TestLongRuns : public QObject {
    Q_OBJECT

private slots:
    // Minutes go on past 59 and never turn into hours; seconds never carry a
    // leading zero.
    void stopwatchThroughAMillionTicks()
    {
        TLastShown shown;
        TStopwatch stopwatch(shown);
        stopwatch.Restart();
        for (qint64 tick = 1; tick <= Million; ++tick) {
            stopwatch.Tick();
            const QString expected = QString::number(tick / 60) + QStringLiteral(" : ") + QString::number(tick % 60);
            if (shown.Stopwatch != expected)
                QFAIL(qPrintable(QStringLiteral("tick %1 shows \"%2\", not \"%3\"").arg(tick).arg(shown.Stopwatch, expected)));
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
        TLastShown shown;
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
