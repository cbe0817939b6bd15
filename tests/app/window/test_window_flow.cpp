// SPDX-License-Identifier: MIT
// A whole exercise through the real window: choosing a dictation, editing it
// while the stopwatch runs, checking, counting on the red counter, choosing
// again; the answer pane that never takes the focus; closing. A ticker that
// cannot start is test_faults' case.

#include "dictation_texts.h"
#include "window_fixture.h"

#include "text_pane.h"
#include "ticker.h"
#include "ticker_starts.h"

#include <QPushButton>
#include <QScrollBar>

// Drives the window by simulated mouse and keyboard input and reads the outcome back from its
// widgets. Two helpers describe whole states, nothing chosen and running, and the tests call them
// after the steps that should lead there. Time moves on through explicit ticks, so the stopwatch
// texts can be compared exactly. The order of steps matters within a test, since each expected
// time and count builds on the ones before, but each test starts from a new window.
class TestWindowFlow : public QObject {
    Q_OBJECT

private:
    // The nothing-chosen state of the window.
    static void VerifyNothingChosen(const TShownWindow& shown)
    {
        QCOMPARE(shown.Text(QStringLiteral("Label3")), QString());
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QString());
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("0"));
        // isHidden() asks whether the label itself was hidden, whereas !isVisible() would also be
        // true when only its parent is not shown.
        QVERIFY(shown.Control(QStringLiteral("Label5"))->isHidden());
        QCOMPARE(shown.Text(QStringLiteral("Memo2")), QString());
        QVERIFY(shown.Control(QStringLiteral("Memo2"))->isHidden());
        QVERIFY(!shown.Control<TTextPane>(QStringLiteral("Memo1"))->isReadOnly());
        QVERIFY(!shown.Ticker().isActive());
    }

    // The number n is both the text expected on Label3 and the key to the two dictation texts.
    // Memo2 must hold the correct text already while it is hidden, so that checking only has to
    // reveal it. Label4 is left to the caller, because its text depends on the ticks so far.
    static void VerifyRunning(const TShownWindow& shown, int n)
    {
        QCOMPARE(shown.Text(QStringLiteral("Label3")), QString::number(n));
        QCOMPARE(shown.Text(QStringLiteral("Memo1")), ErrorText(n));
        QVERIFY(!shown.Control<TTextPane>(QStringLiteral("Memo1"))->isReadOnly());
        QCOMPARE(shown.Text(QStringLiteral("Memo2")), CorrectText(n));
        QVERIFY(shown.Control(QStringLiteral("Memo2"))->isHidden());
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("0"));
        QVERIFY(shown.Control(QStringLiteral("Label5"))->isHidden());
        QVERIFY(shown.Ticker().isActive());
    }

private slots:
    void startsWithNothingChosen()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        VerifyNothingChosen(shown);
        QCOMPARE(shown.Text(QStringLiteral("Memo1")), QString());

        // "Проверить" with nothing chosen changes nothing.
        shown.Click(QStringLiteral("Button1"));
        VerifyNothingChosen(shown);
    }

    void aWholeExerciseByMouse()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);

        shown.Click(QStringLiteral("B7"));
        VerifyRunning(shown, 7);
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QString());

        for (const QString& expected : {QStringLiteral("0 : 1"), QStringLiteral("0 : 2"), QStringLiteral("0 : 3")}) {
            // Tick() must report success as well as change the label; the label was still empty
            // before the first one.
            QVERIFY(shown.Tick());
            QCOMPARE(shown.Text(QStringLiteral("Label4")), expected);
        }

        // The pupil corrects the text in place.
        auto* memo1 = shown.Control<TTextPane>(QStringLiteral("Memo1"));
        shown.ClickAt(*memo1, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), memo1);
        // The click left the caret wherever the point fell in the text; from the start, the typed
        // words come before the whole dictation and the expected text can be put together exactly.
        memo1->moveCursor(QTextCursor::Start);
        TypeText(QApplication::focusWidget(), QStringLiteral("Исправлено. "));
        QTest::keyClick(memo1, Qt::Key_Return);
        // Text() gives the Return key as "\r\n", so the expected text is the typed words, that
        // pair, then the untouched dictation.
        const QString edited = QStringLiteral("Исправлено. \r\n") + ErrorText(7);
        QCOMPARE(memo1->Text(), edited);
        // The fourth tick, after the three in the loop: editing must not hold up the stopwatch,
        // and "0 : 4" is expected below.
        QVERIFY(shown.Tick());

        shown.Click(QStringLiteral("Button1"));
        QVERIFY(memo1->isReadOnly());
        QCOMPARE(memo1->Text(), edited);
        QVERIFY(shown.Control(QStringLiteral("Memo2"))->isVisible());
        QCOMPARE(shown.Text(QStringLiteral("Memo2")), CorrectText(7));
        QVERIFY(shown.Control(QStringLiteral("Label5"))->isVisible());
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("0"));
        QVERIFY(!shown.Ticker().isActive());
        // With the ticker stopped Tick() returns false, and the time stays at the four ticks made
        // before checking.
        QVERIFY(!shown.Tick());
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QStringLiteral("0 : 4"));

        // Counting by hand on the red counter; a double click counts once.
        auto* counter = shown.Control(QStringLiteral("Label5"));
        for (const QString& expected : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            shown.ClickAt(*counter);
            QCOMPARE(shown.Text(QStringLiteral("Label5")), expected);
        }
        // The event goes to the window, not to the label, so the point inside the counter has to
        // be mapped to the form's coordinates. From 3 the count must reach 4, not 5.
        QTest::mouseDClick(shown.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           counter->mapTo(shown.Form.get(), QPoint(4, 12)));
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("4"));

        // Checking again, or choosing the same dictation, changes nothing.
        shown.Click(QStringLiteral("Button1"));
        QTest::mouseClick(shown.Control(QStringLiteral("B7")), Qt::LeftButton);
        // Loading the dictation afresh would show here: the counter would be back at 0, Memo1
        // would hold ErrorText(7) without the edit and be writable, and Label4 would be empty.
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("4"));
        QCOMPARE(memo1->Text(), edited);
        QVERIFY(memo1->isReadOnly());
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QStringLiteral("0 : 4"));

        // Another dictation starts afresh.
        shown.Click(QStringLiteral("B2"));
        // This choice is made from the checked state, so it has to undo all of it: Memo1 writable
        // again, the answer and the counter hidden, the count at 0 and the stopped ticker running.
        VerifyRunning(shown, 2);
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QString());
        QVERIFY(shown.Tick());
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QStringLiteral("0 : 1"));
    }

    // Choosing the current dictation again changes nothing, and choosing
    // another one while the stopwatch runs leaves the ticker in its phase:
    // the running timer is not started again, which would make the next
    // tick wait a whole period.
    void choosingTheCurrentDictationKeepsTheEditsAndTheTime()
    {
        TShownWindow shown;
        int starts = 0;
        // Counting begins before the first choice, so the start that B3 causes is included and the
        // total is 1 from then on.
        CountStarts(*shown.Control<TTicker>(QStringLiteral("Timer1")), starts);
        shown.Click(QStringLiteral("B3"));
        QCOMPARE(starts, 1);
        QVERIFY(shown.Tick());
        auto* memo1 = shown.Control<TTextPane>(QStringLiteral("Memo1"));
        memo1->setFocus();
        TypeText(QApplication::focusWidget(), QStringLiteral("правка"));
        // The edited text is read back, not put together, because the caret was not placed and the
        // typed word may stand anywhere.
        const QString edited = memo1->Text();

        shown.Click(QStringLiteral("B3"));
        QCOMPARE(memo1->Text(), edited);
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QStringLiteral("0 : 1"));
        QVERIFY(shown.Ticker().isActive());

        shown.Click(QStringLiteral("B4"));
        VerifyRunning(shown, 4);
        QCOMPARE(starts, 1);
    }

    void hiddenCounterTakesNoClicks()
    {
        TShownWindow shown;
        shown.Click(QStringLiteral("B1"));
        auto* counter = shown.Control(QStringLiteral("Label5"));
        shown.ClickAt(*counter);
        // QTest::mouseClick on a widget addresses that widget directly, without looking up what
        // lies at the position, so a hidden label is still given the event.
        QTest::mouseClick(counter, Qt::LeftButton);
        shown.Click(QStringLiteral("Button1"));
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("0"));
    }

    void answerPaneNeverTakesTheFocus()
    {
        TShownWindow shown;
        shown.Click(QStringLiteral("B1"));
        shown.Click(QStringLiteral("Button1"));
        auto* memo2 = shown.Control<TTextPane>(QStringLiteral("Memo2"));
        QVERIFY(memo2->isVisible());
        // The pane is tried in three ways, by click, by double click and by setFocus(), and the
        // focus must still be where it was after checking.
        const QWidget* before = QApplication::focusWidget();
        shown.ClickAt(*memo2, QPoint(40, 20));
        // A text pane gets its mouse events through its viewport; a double click there would
        // normally select a word, which the empty selection below rules out.
        QTest::mouseDClick(memo2->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
        memo2->setFocus();
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(!memo2->hasFocus());
        QVERIFY(memo2->textCursor().selectedText().isEmpty());
        // Qt gives no focus to a disabled widget, and disabling the pane disables its scroll bar
        // as well, being a child. Making the pane merely read-only would not be enough, as Memo1
        // shows next.
        QVERIFY(!memo2->isEnabled());
        QVERIFY(!memo2->verticalScrollBar()->isEnabled());

        // The read-only working pane still takes it.
        auto* memo1 = shown.Control<TTextPane>(QStringLiteral("Memo1"));
        shown.ClickAt(*memo1, QPoint(40, 20));
        QCOMPARE(QApplication::focusWidget(), memo1);
    }

    void closingIsNeverRefused()
    {
        TShownWindow shown;
        shown.Click(QStringLiteral("B1"));
        shown.Control(QStringLiteral("Memo1"))->setFocus();
        // Leaves an edit behind, so that a question about unsaved changes would have a reason to
        // appear.
        TypeText(QApplication::focusWidget(), QStringLiteral("несохранённая правка"));
        // close() returns false when the close event is ignored. The form is still read on the
        // next line, so closing must not delete it.
        QVERIFY(shown.Form->close());
        QVERIFY(!shown.Form->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestWindowFlow)
#include "test_window_flow.moc"
