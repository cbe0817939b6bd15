// SPDX-License-Identifier: MIT
// The exercise flow through a recording stand-in for the window: the states,
// the transitions between them, and what a choice that stops halfway leaves
// on the window.

#include "exercise.h"

#include "recording_elements.h"
#include "test_compat.h"

#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// Small entries whose texts show which entry reached which pane; twelve, so
// that "1" and "10" both exist.
TDictationCatalogue SmallCatalogue()
{
    QList<TDictation> entries;
    for (int n = 1; n <= 12; ++n) {
        const QString number = QString::number(n);
        entries.append(TDictation{n,
                                  {QStringLiteral("ошибки ") + number, QString()},
                                  {QStringLiteral("верно ") + number, QStringLiteral("(80 слов)")}});
    }
    return TDictationCatalogue(entries);
}

QString ErrorPane(int n) { return QStringLiteral("ошибки ") + QString::number(n) + QStringLiteral("\r\n\r\n"); }
QString CorrectPane(int n)
{
    return QStringLiteral("верно ") + QString::number(n) + QStringLiteral("\r\n(80 слов)\r\n");
}

// Members are built in the order of declaration, and each constructor here takes members above it,
// so Elements must stay first and Exercise last.
struct TSetup {
    TRecordingElements Elements;
    TStopwatch Stopwatch{Elements};
    TDictationCatalogue Catalogue = SmallCatalogue();
    TExercise Exercise{Elements, Stopwatch, Catalogue};
};

// The setup lives on the heap because the stopwatch and the exercise work on its Elements: handing
// over the pointer leaves that object at its address. The log entry of Initialise is dropped, so a
// test starts with an empty log.
std::unique_ptr<TSetup> Started()
{
    auto setup = std::make_unique<TSetup>();
    setup->Exercise.Initialise();
    setup->Elements.TakeLog();
    return setup;
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT

private slots:
    // Initialise empties the working pane and touches nothing else; the
    // first count after it shows 1.
    void initialiseEmptiesTheWorkingPane()
    {
        // Built directly, since Started() would already have run Initialise and thrown its log
        // entry away.
        TSetup setup;
        setup.Elements.Working = QStringLiteral("typed before");
        setup.Exercise.Initialise();
        QCOMPARE(setup.Elements.TakeLog(), QStringList({QStringLiteral("working=")}));
        QCOMPARE(setup.Elements.Working, QString());
        setup.Exercise.SelectDictation(1);
        setup.Exercise.CheckDictation();
        setup.Exercise.CountClick();
        QCOMPARE(setup.Elements.Counter, QStringLiteral("1"));
    }

    // A new choice, made over a checked and counted dictation, shows the new
    // one running from its start: everything the old one left is undone.
    void choosingShowsTheDictationFromItsStart()
    {
        auto s = Started();
        s->Exercise.SelectDictation(3);
        s->Stopwatch.Tick();
        s->Stopwatch.Tick();
        s->Elements.Working = QStringLiteral("the pupil's edits");
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        QCOMPARE(s->Elements.Stopwatch, QStringLiteral("0 : 2"));

        s->Exercise.SelectDictation(7);
        const TRecordingElements& shown = s->Elements;
        QCOMPARE(shown.Number, QStringLiteral("7"));
        QCOMPARE(shown.Working, ErrorPane(7));
        QVERIFY(!shown.WorkingReadOnly);
        QCOMPARE(shown.Answer, CorrectPane(7));
        QVERIFY(!shown.AnswerShown);
        QCOMPARE(shown.Counter, QStringLiteral("0"));
        QVERIFY(!shown.CounterShown);
        QCOMPARE(shown.Stopwatch, QString());
        QVERIFY(shown.TickerOn);
        s->Stopwatch.Tick();
        QCOMPARE(shown.Stopwatch, QStringLiteral("0 : 1"));
    }

    // Checking freezes the pupil's text, shows the answer and the counter,
    // and stops the stopwatch at the time it shows.
    void checkingShowsTheAnswerAndStopsTheTime()
    {
        auto s = Started();
        s->Exercise.SelectDictation(3);
        s->Stopwatch.Tick();
        s->Elements.Working = QStringLiteral("the pupil's edits");
        s->Exercise.CheckDictation();
        const TRecordingElements& shown = s->Elements;
        QCOMPARE(shown.Number, QStringLiteral("3"));
        QCOMPARE(shown.Working, QStringLiteral("the pupil's edits"));
        QVERIFY(shown.WorkingReadOnly);
        QCOMPARE(shown.Answer, CorrectPane(3));
        QVERIFY(shown.AnswerShown);
        QCOMPARE(shown.Counter, QStringLiteral("0"));
        QVERIFY(shown.CounterShown);
        QCOMPARE(shown.Stopwatch, QStringLiteral("0 : 1"));
        QVERIFY(!shown.TickerOn);
    }

    // Choosing the current dictation does nothing, running or checked: the
    // count goes on from where it was (a choice that reset it would show 1
    // at the next click instead of 2).
    void choosingTheCurrentDictationChangesNothing_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("running") << false;
        QTest::newRow("checked") << true;
    }

    void choosingTheCurrentDictationChangesNothing()
    {
        QFETCH(bool, checked);
        auto s = Started();
        s->Exercise.SelectDictation(10);
        s->Stopwatch.Tick();
        // Writing to the field goes past the setter, as typing in the pane would, and so adds
        // nothing to the log.
        s->Elements.Working = QStringLiteral("the pupil's edits");
        if (checked) {
            s->Exercise.CheckDictation();
            s->Exercise.CountClick();
        }
        // From here on the log can only hold what the repeated choice does.
        s->Elements.TakeLog();

        s->Exercise.SelectDictation(10);
        QVERIFY(s->Elements.TakeLog().isEmpty());
        QCOMPARE(s->Elements.Working, QStringLiteral("the pupil's edits"));
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        // The checked row has one click behind it, so this click makes 2; the running row has
        // none, so it makes 1.
        QCOMPARE(s->Elements.Counter, checked ? QStringLiteral("2") : QStringLiteral("1"));
    }

    // "1" is not the current dictation when "10" is: the label is compared
    // as text, whole.
    void numbersAreComparedAsWholeTexts()
    {
        auto s = Started();
        s->Exercise.SelectDictation(10);
        s->Elements.TakeLog();
        s->Exercise.SelectDictation(1);
        QVERIFY(s->Elements.TakeLog().contains(QStringLiteral("number=1")));
        QCOMPARE(s->Elements.Working, ErrorPane(1));
    }

    // No number has been set yet, so there is no dictation to check. The empty log rules out calls
    // that would merely set a value again, which the three fields could not show.
    void checkWithNothingChosenChangesNothing()
    {
        auto s = Started();
        s->Exercise.CheckDictation();
        QVERIFY(s->Elements.TakeLog().isEmpty());
        QVERIFY(!s->Elements.WorkingReadOnly);
        QVERIFY(!s->Elements.AnswerShown);
        QVERIFY(!s->Elements.CounterShown);
    }

    void countSurvivesChecksAndIsResetByAnotherChoice()
    {
        auto s = Started();
        s->Exercise.SelectDictation(2);
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        s->Exercise.CountClick();
        QCOMPARE(s->Elements.Counter, QStringLiteral("2"));
        // A second check of the same dictation must leave the count alone: two clicks before it
        // and one after give 3.
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        QCOMPARE(s->Elements.Counter, QStringLiteral("3"));
        QVERIFY(s->Elements.CounterShown);

        // Another choice resets the count itself, not only the label: the
        // next click after checking shows 1, not 4.
        s->Exercise.SelectDictation(5);
        QCOMPARE(s->Elements.Counter, QStringLiteral("0"));
        QVERIFY(!s->Elements.CounterShown);
        QVERIFY(!s->Elements.WorkingReadOnly);
        QVERIFY(!s->Elements.AnswerShown);
        // The new answer is already in its pane while the pane is hidden, ready for the next check
        // to show it.
        QCOMPARE(s->Elements.Answer, CorrectPane(5));
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        QCOMPARE(s->Elements.Counter, QStringLiteral("1"));
    }

    // The detour through 5 is needed, because choosing 4 while it is current would do nothing and
    // leave "edited" in place.
    void choosingAgainBringsBackTheStoredText()
    {
        auto s = Started();
        s->Exercise.SelectDictation(4);
        s->Elements.Working = QStringLiteral("edited");
        s->Exercise.SelectDictation(5);
        s->Exercise.SelectDictation(4);
        QCOMPARE(s->Elements.Working, ErrorPane(4));
    }

    // A ticker that cannot start: the counter's and the stopwatch's resets
    // before it stay done (the count included: checking the old dictation
    // again and clicking shows 1), the number and the panes after it keep
    // the old dictation, and the next choice works.
    void tickerFailureStopsTheChoiceHalfway()
    {
        auto s = Started();
        s->Exercise.SelectDictation(8);
        s->Stopwatch.Tick();
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        s->Elements.Working = QStringLiteral("edited 8");

        s->Elements.FailTicker = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, s->Exercise.SelectDictation(9));
        QCOMPARE(s->Elements.Counter, QStringLiteral("0"));
        QVERIFY(!s->Elements.CounterShown);
        QCOMPARE(s->Elements.Stopwatch, QString());
        QVERIFY(!s->Elements.TickerOn);
        QCOMPARE(s->Elements.Number, QStringLiteral("8"));
        QCOMPARE(s->Elements.Working, QStringLiteral("edited 8"));
        QCOMPARE(s->Elements.Answer, CorrectPane(8));
        QVERIFY(s->Elements.WorkingReadOnly);
        QVERIFY(s->Elements.AnswerShown);
        s->Exercise.CheckDictation();
        s->Exercise.CountClick();
        QCOMPARE(s->Elements.Counter, QStringLiteral("1"));

        s->Elements.FailTicker = false;
        s->Exercise.SelectDictation(9);
        QCOMPARE(s->Elements.Number, QStringLiteral("9"));
        QCOMPARE(s->Elements.Working, ErrorPane(9));
        QVERIFY(!s->Elements.WorkingReadOnly);
        QVERIFY(!s->Elements.AnswerShown);
        QVERIFY(s->Elements.TickerOn);
    }

    // A number the catalogue does not hold is refused before any step: no
    // element changes, and the count goes on from where it was.
    void refusedNumberChangesNothing_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("n");
        QTest::newRow("2 with nothing chosen") << false << false << 2;
        QTest::newRow("2 while 1 runs") << true << false << 2;
        QTest::newRow("2 after a check") << true << true << 2;
        QTest::newRow("0 after a check") << true << true << 0;
        QTest::newRow("-1 while 1 runs") << true << false << -1;
    }

    void refusedNumberChangesNothing()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, checked);
        QFETCH(int, n);
        TRecordingElements elements;
        TStopwatch stopwatch(elements);
        const TDictationCatalogue catalogue({TDictation{1, {QStringLiteral("ошибки")}, {QStringLiteral("верно")}}});
        TExercise exercise(elements, stopwatch, catalogue);
        exercise.Initialise();
        if (chosen)
            exercise.SelectDictation(1);
        if (checked) {
            exercise.CheckDictation();
            exercise.CountClick();
        }
        elements.TakeLog();

        QVERIFY_THROWS_EXCEPTION(std::out_of_range, exercise.SelectDictation(n));
        QCOMPARE(elements.TakeLog(), QStringList());
        QCOMPARE(elements.Number, chosen ? QStringLiteral("1") : QString());
        QCOMPARE(elements.TickerOn, chosen && !checked);
        if (checked) {
            exercise.CountClick();
            QCOMPARE(elements.Counter, QStringLiteral("2"));
        }
    }
};

// A QCoreApplication is enough, as no real window is involved. The include after it brings in the
// meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestExercise)
#include "test_exercise.moc"
