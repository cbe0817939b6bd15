// SPDX-License-Identifier: MIT
// The real window against the reference model over long random sequences of
// user events: after every event the window must show what the model says.
// A failure prints its seed and a shortened sequence that still fails.
//
// Fixed seeds run by default. Any seed on demand:
//   ORFELKA_MODEL_SEED=<seed> [ORFELKA_MODEL_EVENTS=<count>] test_model
// ORFELKA_MODEL_EVENTS alone changes the length of the fixed runs.

#include "reference_model.h"
#include "window_driver.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <array>

namespace {

constexpr int DefaultEvents = 2000;
constexpr std::array<quint64, 10> FixedSeeds = {
    1, 2, 3, 20240901, 0x5eed5eedULL, 777777, 4102444800ULL, 0xfeedfacecafebeefULL, 41, 1000003};

int EventsPerRun()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("ORFELKA_MODEL_EVENTS", &ok);
    return ok && events > 0 ? events : DefaultEvents;
}

QString Numbered(const QList<TEvent>& events)
{
    QString text;
    for (qsizetype i = 0; i < events.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(events.at(i).Describe());
    return text;
}

// The report of a failed run: where it failed, and the shortened sequence.
QString Report(quint64 seed, const QList<TEvent>& events, const TRunOutcome& outcome)
{
    const QList<TEvent> shortest = Shrink(events, outcome);
    const TRunOutcome again = RunEvents(shortest);
    QString report = QStringLiteral("seed %1, %2 events: after event %3 (%4) the window differs from the model: %5\n")
                         .arg(seed)
                         .arg(events.size())
                         .arg(outcome.FailedAt + 1)
                         .arg(events.at(outcome.FailedAt).Describe(), outcome.Difference);
    report += again.Failed()
        ? QStringLiteral("shortened to %1 events, which still fail (%2):\n").arg(shortest.size()).arg(again.Difference)
        : QStringLiteral("shortened to %1 events, which did not fail when run once more:\n").arg(shortest.size());
    report += Numbered(shortest);
    report += QStringLiteral("again: ORFELKA_MODEL_SEED=%1 ORFELKA_MODEL_EVENTS=%2 test_model windowFollowsTheModel\n")
                  .arg(seed)
                  .arg(events.size());
    return report;
}

TEvent ScrollBar(TEvent::EScroll action, int position = 0) { return TEvent::Scrolling(action, position); }

} // namespace

class TestModel : public QObject {
    Q_OBJECT

    TModelCoverage Reached;
    int Runs = 0;

private slots:
    void windowFollowsTheModel_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("events");
        const int events = EventsPerRun();
        bool ok = false;
        const quint64 chosen = qEnvironmentVariable("ORFELKA_MODEL_SEED").toULongLong(&ok);
        if (ok) {
            QTest::addRow("seed %llu", static_cast<unsigned long long>(chosen)) << chosen << events;
            return;
        }
        for (const quint64 seed : FixedSeeds)
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed << events;
    }

    void windowFollowsTheModel()
    {
        QFETCH(quint64, seed);
        QFETCH(int, events);
        const QList<TEvent> sequence = GenerateEvents(seed, events);
        const TRunOutcome outcome = RunEvents(sequence);
        Reached.Add(outcome.Coverage);
        ++Runs;
        if (outcome.Failed()) {
            const QString report = Report(seed, sequence, outcome);
            qInfo().noquote() << report;
            QFAIL(qPrintable(outcome.Difference));
        }
    }

    // The fixed runs together go through every situation worth reaching.
    void fixedRunsReachEveryState()
    {
        if (Runs != static_cast<int>(FixedSeeds.size()) || EventsPerRun() != DefaultEvents)
            QSKIP("only the fixed runs at their full length are held to this");
        qInfo("choices %d (by key %d, repeated %d), checks %d, counted clicks %d (longest count %d), ticks %d "
              "(completed minutes %d), keys typed into the working pane %d, pastes %d, list scrolled by the focus %d",
              Reached.Choices, Reached.ChoicesByKey, Reached.RepeatedChoices, Reached.Checks, Reached.CountedClicks,
              Reached.LongestCount, Reached.Ticks, Reached.CompletedMinutes, Reached.TypedIntoWorkingPane,
              Reached.Pastes, Reached.ListScrolledByFocus);
        QCOMPARE(Reached.Missing(), QStringList());
    }

    // Short sequences that random runs once found failing, kept so that
    // they stay fixed.
    void knownSequences_data()
    {
        using K = TEvent::EKind;
        using S = TEvent::EScroll;
        QTest::addColumn<QList<TEvent>>("events");
        // Tab out of the list must not scroll it back to the button that
        // had the focus.
        QTest::newRow("Shift+Tab out of a scrolled list") << QList<TEvent>{ScrollBar(S::PageDown), Event(K::Backtab)};
        QTest::newRow("Tab out of a scrolled list")
            << QList<TEvent>{Event(K::ClickDictation, 41, 810, 983), ScrollBar(S::Drag, 527), Event(K::Tab)};
        // A press on the focused button, partly hidden, brings it into view.
        QTest::newRow("click on the focused button partly hidden") << QList<TEvent>{
            Event(K::ClickCheck), Event(K::Backtab), ScrollBar(S::StepUp), Event(K::ClickDictation, 41, 50, 360)};
    }

    void knownSequences()
    {
        QFETCH(QList<TEvent>, events);
        const TRunOutcome outcome = RunEvents(events);
        if (outcome.Failed())
            qInfo().noquote() << Numbered(events);
        QVERIFY2(!outcome.Failed(), qPrintable(outcome.Difference));
    }

    // A window that goes wrong is caught at once and the sequence shortened
    // to the few events that show it: here a counter that jumps from 3 to 4.
    void wrongWindowIsCaughtAndShortened()
    {
        const TTamper skipThree = [](TWindowDriver& driver) {
            if (driver.Window().Label(5)->text() == QStringLiteral("3"))
                driver.Window().Label(5)->setText(QStringLiteral("4"));
        };
        // Choose, check and three clicks amid random events.
        QList<TEvent> sequence = GenerateEvents(FixedSeeds.front(), 300);
        sequence << Event(TEvent::EKind::ClickDictation, 7) << Event(TEvent::EKind::ClickCheck);
        sequence << Event(TEvent::EKind::ClickCounter) << Event(TEvent::EKind::ClickCounter)
                 << Event(TEvent::EKind::ClickCounter);
        sequence << GenerateEvents(FixedSeeds.back(), 100);
        const TRunOutcome outcome = RunEvents(sequence, skipThree);
        QVERIFY(outcome.Failed());
        QVERIFY2(outcome.Difference.startsWith(QStringLiteral("counter:")), qPrintable(outcome.Difference));
        const QList<TEvent> shortest = Shrink(sequence, outcome, skipThree);
        // Choose, check, three clicks: nothing shorter shows it.
        QVERIFY2(shortest.size() <= 6, qPrintable(Numbered(shortest)));
        QVERIFY(RunEvents(shortest, skipThree).Failed());
        QVERIFY(!RunEvents(shortest).Failed());
    }

    // The same seed gives the same events, so a reported seed reproduces.
    void seedsReproduce()
    {
        const QList<TEvent> first = GenerateEvents(12345, 300);
        const QList<TEvent> second = GenerateEvents(12345, 300);
        QCOMPARE(first.size(), second.size());
        for (qsizetype i = 0; i < first.size(); ++i)
            QCOMPARE(first.at(i).Describe(), second.at(i).Describe());
        QVERIFY(GenerateEvents(12346, 300).at(0).Describe() != first.at(0).Describe()
                || GenerateEvents(12346, 300).at(1).Describe() != first.at(1).Describe());
    }

    // Every kind of event occurs in the fixed runs, so none of them is left
    // untried by accident.
    void runsUseEveryKindOfEvent()
    {
        QSet<int> kinds;
        for (const TEvent& event : GenerateEvents(FixedSeeds.front(), DefaultEvents))
            kinds.insert(static_cast<int>(event.Kind));
        QCOMPARE(kinds.size(), static_cast<qsizetype>(TEvent::EKind::Scroll) + 1);
    }
};

QTEST_MAIN(TestModel)
#include "test_model.moc"
