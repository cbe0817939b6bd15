// SPDX-License-Identifier: MIT
// Faults: a ticker that cannot start, injected through the ticker's seam,
// in the states where it can happen and by the ways a choice can be made.
// The error box shows with the application title, the steps before the
// stopwatch's start stay done and the later ones are lost, and the next
// choice works. And closing the window in every state ends the process with
// exit code 0 (the program run by a helper, closed as by its close box).

#include "dictation_texts.h"
#include "error_box_watcher.h"
#include "reference_model.h"
#include "window_driver.h"

#include "catalogue.h"
#include "pane_text.h"
#include "text_pane.h"
#include "ticker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using K = TEvent::EKind;

// The window with a model beside it for the events of the set-up, and the
// ticker's start that can be made to fail.
class TFaultyWindow {
public:
    TFaultyWindow()
        : Model(TDictationCatalogue::BuiltIn())
    { }

    // Performs `events`; false with a message if the window then differs
    // from the model.
    bool Perform(const QList<TEvent>& events, QString& difference)
    {
        for (const TEvent& event : events) {
            difference = Step(Driver, Model, event);
            if (!difference.isEmpty())
                return false;
        }
        return true;
    }

    TTicker& Ticker() { return *Driver.Form().findChild<TTicker*>(QStringLiteral("Timer1")); }
    void FailStarts()
    {
        Ticker().SetStarterForTesting([](QTimer&) {});
    }
    void RepairStarts()
    {
        Ticker().SetStarterForTesting([](QTimer& timer) { timer.start(); });
    }

    // The focus the window keeps for itself while another window is active.
    QString WindowFocus()
    {
        return Driver.Form().focusWidget() ? Driver.Form().focusWidget()->objectName() : QString();
    }

    // The window system gives the activation back once the box is gone.
    bool Reactivate()
    {
        QApplication::setActiveWindow(&Driver.Form());
        return QTest::qWaitForWindowActive(&Driver.Form());
    }

    TWindowDriver Driver;
    TReferenceModel Model;
};

// What a dictation that runs from its start shows.
void VerifyRunning(const TVisibleState& state, int n)
{
    QCOMPARE(state.Number, QString::number(n));
    QCOMPARE(state.Working, ErrorText(n));
    QVERIFY(!state.WorkingReadOnly);
    QCOMPARE(state.Answer, CorrectText(n));
    QVERIFY(!state.AnswerShown);
    QCOMPARE(state.Counter, QStringLiteral("0"));
    QVERIFY(!state.CounterShown);
    QCOMPARE(state.Stopwatch, QString());
    QVERIFY(state.TickerOn);
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void tickerThatCannotStart_data()
    {
        QTest::addColumn<QList<TEvent>>("setup");
        QTest::addColumn<QList<TEvent>>("choice");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("failed");

        QTest::newRow("nothing chosen, by a click")
            << QList<TEvent>{} << QList<TEvent>{Event(K::ClickDictation, 5)} << QStringLiteral("B5") << 5;
        QTest::newRow("nothing chosen, by the space bar on the first button")
            << QList<TEvent>{} << QList<TEvent>{Event(K::Space)} << QStringLiteral("B1") << 1;
        QTest::newRow("checked with edits and a count, by a click")
            << QList<TEvent>{Event(K::ClickDictation, 3),
                             Event(K::ClickWorkingPane),
                             TEvent::Typing(QStringLiteral("правка ")),
                             Event(K::ClickCheck),
                             Event(K::ClickCounter),
                             Event(K::ClickCounter),
                             Event(K::ClickCounter)}
            << QList<TEvent>{Event(K::ClickDictation, 5)} << QStringLiteral("B5") << 5;
        QTest::newRow("checked with a count, by a click")
            << QList<TEvent>{Event(K::ClickDictation, 1), Event(K::ClickCheck), Event(K::ClickCounter)}
            << QList<TEvent>{Event(K::ClickDictation, 5)} << QStringLiteral("B5") << 5;
        QTest::newRow("checked, by Enter on a button reached by Shift+Tab")
            << QList<TEvent>{Event(K::ClickDictation, 3), Event(K::ClickCheck), Event(K::Backtab)}
            << QList<TEvent>{Event(K::Return)} << QStringLiteral("B41") << 41;
    }

    // The counter's reset, the counter's hiding and the stopwatch's reset
    // are done; the number label and both panes keep what they had.
    void tickerThatCannotStart()
    {
        QFETCH(QList<TEvent>, setup);
        QFETCH(QList<TEvent>, choice);
        QFETCH(QString, focus);
        QFETCH(int, failed);
        TFaultyWindow window;
        QVERIFY(window.Driver.Active());
        QString difference;
        QVERIFY2(window.Perform(setup, difference), qPrintable(difference));
        const TVisibleState before = window.Driver.Read();

        window.FailStarts();
        TErrorBoxWatcher box;
        TReferenceModel ignored(TDictationCatalogue::BuiltIn());
        for (const TEvent& event : choice)
            window.Driver.Perform(event, ignored);

        QCOMPARE(box.Count, 1);
        QCOMPARE(box.Title, QStringLiteral("test_faults"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(box.Modal);
        QVERIFY2(box.Text.contains(QStringLiteral("секундомер")), qPrintable(box.Text));
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        TVisibleState expected = before;
        expected.Counter = QStringLiteral("0");
        expected.CounterShown = false;
        expected.Stopwatch = QString();
        expected.TickerOn = false;
        TVisibleState after = window.Driver.Read();
        expected.Focus = after.Focus; // compared below, as the window keeps it
        QCOMPARE(FirstDifference(expected, after), QString());
        QCOMPARE(window.WindowFocus(), focus);
        QVERIFY(!window.Driver.Tick()); // no ticks come

        // The next choice works, the failed one included, by the same way.
        QVERIFY(window.Reactivate());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        window.RepairStarts();
        for (const TEvent& event : choice)
            window.Driver.Perform(event, ignored);
        QCOMPARE(box.Count, 1);
        VerifyRunning(window.Driver.Read(), failed);
        QVERIFY(window.Driver.Tick());
        QCOMPARE(window.Driver.Window().Label(4)->text(), QStringLiteral("0 : 1"));
    }

    // A running ticker is not started again, so nothing can fail.
    void noFailureWhileTheTickerRuns()
    {
        TFaultyWindow window;
        QString difference;
        QVERIFY2(window.Perform({Event(K::ClickDictation, 3), Event(K::Ticks, 2)}, difference), qPrintable(difference));
        const int timerId = window.Ticker().timerId();
        window.FailStarts();
        TErrorBoxWatcher box;
        QVERIFY2(window.Perform({Event(K::ClickDictation, 5), Event(K::Ticks, 1)}, difference), qPrintable(difference));
        QCOMPARE(box.Count, 0);
        QCOMPARE(window.Ticker().timerId(), timerId);
        QCOMPARE(window.Driver.Window().Label(4)->text(), QStringLiteral("0 : 1"));
    }

    // Each failed start is its own error; the state stays what the first
    // failure left, and a later start works.
    void failuresInARow()
    {
        TFaultyWindow window;
        window.FailStarts();
        TErrorBoxWatcher box;
        TReferenceModel ignored(TDictationCatalogue::BuiltIn());
        window.Driver.Perform(Event(K::ClickDictation, 5), ignored);
        window.Driver.Perform(Event(K::ClickDictation, 6), ignored);
        window.Driver.Perform(Event(K::ClickDictation, 6), ignored);
        QCOMPARE(box.Count, 3);
        const TVisibleState state = window.Driver.Read();
        QCOMPARE(state.Number, QString());
        QCOMPARE(state.Working, QString());
        QVERIFY(!state.WorkingReadOnly);
        QVERIFY(!state.AnswerShown);
        QVERIFY(!state.CounterShown);
        QVERIFY(!state.TickerOn);

        // "Проверить" with nothing chosen still changes nothing.
        window.Driver.Perform(Event(K::ClickCheck), ignored);
        QVERIFY(!window.Driver.Window().Pane(1)->isReadOnly());
        QVERIFY(!window.Driver.Window().Pane(2)->isVisible());

        window.RepairStarts();
        QVERIFY(window.Reactivate());
        window.Driver.Perform(Event(K::ClickDictation, 6), ignored);
        QCOMPARE(box.Count, 3);
        VerifyRunning(window.Driver.Read(), 6);
    }

    // The number label kept the old dictation, so choosing it does nothing
    // until another one is chosen; checking shows the reset count.
    void afterAFailedStartTheOldDictationStaysCurrent()
    {
        TFaultyWindow window;
        QString difference;
        QVERIFY2(window.Perform({Event(K::ClickDictation, 3), Event(K::Ticks, 5), Event(K::ClickCheck),
                                 Event(K::ClickCounter), Event(K::ClickCounter)},
                                difference),
                 qPrintable(difference));
        window.FailStarts();
        TErrorBoxWatcher box;
        TReferenceModel ignored(TDictationCatalogue::BuiltIn());
        window.Driver.Perform(Event(K::ClickDictation, 5), ignored);
        QCOMPARE(box.Count, 1);
        window.RepairStarts();
        QVERIFY(window.Reactivate());

        window.Driver.Perform(Event(K::ClickDictation, 3), ignored);
        TVisibleState state = window.Driver.Read();
        QCOMPARE(state.Number, QStringLiteral("3"));
        QVERIFY(state.WorkingReadOnly);
        QVERIFY(state.AnswerShown);
        QCOMPARE(state.Answer, CorrectText(3));
        QVERIFY(!state.CounterShown);
        QCOMPARE(state.Stopwatch, QString());
        QVERIFY(!state.TickerOn);

        window.Driver.Perform(Event(K::ClickCheck), ignored);
        state = window.Driver.Read();
        QVERIFY(state.CounterShown);
        QCOMPARE(state.Counter, QStringLiteral("0"));
        QCOMPARE(state.Stopwatch, QString());
        window.Driver.Perform(Event(K::ClickCounter), ignored);
        QCOMPARE(window.Driver.Window().Label(5)->text(), QStringLiteral("1"));

        window.Driver.Perform(Event(K::ClickDictation, 5), ignored);
        VerifyRunning(window.Driver.Read(), 5);
        QCOMPARE(box.Count, 1);
    }

    void closingInEveryStateEndsWithExitCode0_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state :
             {"nothing-chosen", "typed-before-choosing", "running", "running-with-edits", "checked", "counted",
              "failed-start", "failed-start-after-check", "minimised", "working-pane-focused"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }

    void closingInEveryStateEndsWithExitCode0()
    {
        QFETCH(QString, state);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORFELKA_CLOSE_STATE"), state);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORFELKA_CLOSING_RUN), QStringList());
        QVERIFY2(program.waitForFinished(120000), "the program did not end");
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(output.contains(QStringLiteral("closing in state ") + state), qPrintable(output + errors));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0,
                 qPrintable(QStringLiteral("exit code %1\n").arg(program.exitCode()) + errors));
    }
};

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
