// SPDX-License-Identifier: MIT
// Focus, keyboard and scrolling in the real window: where the focus starts,
// the Tab cycle, arrow keys in the dictation list, keys and clicks that
// choose and check, and that the exercise itself never moves the focus or the
// list. Keys go to the focused widget and mouse presses to the controls as
// real events; the ticker gets only the ticks a test delivers. The arrows'
// own moves, each wrap-around with its jump of the list included, are rows
// of test_dictation_list's table.

#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

constexpr int Count = Design::ButtonCount;
constexpr int Visible = Design::VisibleHeight;
constexpr int MaxScroll = Design::MaxScroll;

QStringList TabCycle() { return Design::TabCycle(); }

// Where the list stands after the focus came to button n moving down from
// the top, or moving up from the end.
int ScrollGoingDown(int n) { return std::max(0, Design::ButtonTop(n) + Design::ButtonHeight - Visible); }
int ScrollGoingUp(int n) { return std::min(MaxScroll, Design::ButtonTop(n)); }

} // namespace

class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void opensOnFirstButtonAtTop()
    {
        TShownWindow window;
        QVERIFY(window.Active);
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(window.List()->viewport()->height(), Visible);
        QCOMPARE(window.Bar().value(), 0);
        for (int n = 1; n <= Design::ButtonsInViewAtTop; ++n)
            QVERIFY2(window.FullyInView(n), qPrintable(QString::number(n)));
        QVERIFY(!window.FullyInView(Design::ButtonsInViewAtTop + 1));
    }

    void tabRunsTheWholeCycle_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("before checking") << false;
        QTest::newRow("after checking") << true; // counter and answer pane shown
    }

    void tabRunsTheWholeCycle()
    {
        QFETCH(bool, checked);
        TShownWindow window;
        if (checked) {
            PressOnFocus(Qt::Key_Space);
            window.CheckButton()->click();
            QVERIFY(window.Label(5)->isVisible());
            QVERIFY(window.Pane(2)->isVisible());
        }
        const QStringList cycle = TabCycle();
        for (qsizetype i = 1; i <= cycle.size(); ++i) {
            PressOnFocus(Qt::Key_Tab);
            QCOMPARE(FocusName(), cycle.at(i % cycle.size()));
            const int n = static_cast<int>(i % cycle.size()) + 1;
            if (n <= Count) {
                QVERIFY2(window.FullyInView(n), qPrintable(QString::number(n)));
                QCOMPARE(window.Bar().value(), ScrollGoingDown(n));
            }
        }
    }

    void shiftTabRunsTheCycleBackwards()
    {
        TShownWindow window;
        const QStringList cycle = TabCycle();
        for (qsizetype i = 1; i <= cycle.size(); ++i) {
            PressOnFocus(Qt::Key_Backtab);
            const qsizetype at = (cycle.size() - i) % cycle.size();
            QCOMPARE(FocusName(), cycle.at(at));
            const int n = static_cast<int>(at) + 1;
            if (n <= Count) {
                QVERIFY2(window.FullyInView(n), qPrintable(QString::number(n)));
                QCOMPARE(window.Bar().value(), ScrollGoingUp(n));
            }
        }
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(window.Bar().value(), 0);
    }

    // Every button, reached from B1 by each of the four ways, ends fully in
    // view with no margin. Reaching B1 itself goes once round the cycle.
    void everyButtonReachedIsInView_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("scroll");
        for (int n = 1; n <= Count; ++n) {
            const QByteArray name = "B" + QByteArray::number(n);
            QTest::newRow(name + " Tab") << n << int(Qt::Key_Tab) << (n == 1 ? Count + 2 : n - 1) << ScrollGoingDown(n);
            QTest::newRow(name + " Down") << n << int(Qt::Key_Down) << (n == 1 ? Count : n - 1) << ScrollGoingDown(n);
            QTest::newRow(name + " Shift+Tab") << n << int(Qt::Key_Backtab) << Count + 3 - n << ScrollGoingUp(n);
            QTest::newRow(name + " Up") << n << int(Qt::Key_Up) << Count + 1 - n << ScrollGoingUp(n);
        }
    }

    void everyButtonReachedIsInView()
    {
        QFETCH(int, n);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, scroll);
        TShownWindow window;
        PressOnFocus(key, presses);
        QCOMPARE(FocusName(), QStringLiteral("B%1").arg(n));
        QCOMPARE(window.Bar().value(), scroll);
        QVERIFY(window.FullyInView(n));
    }

    void keysChooseTheFocusedDictation_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void keysChooseTheFocusedDictation()
    {
        QFETCH(int, key);
        TShownWindow window;
        PressOnFocus(key);
        QCOMPARE(window.Label(3)->text(), QStringLiteral("1"));
        QVERIFY(!window.Pane(1)->toPlainText().isEmpty());
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(window.Bar().value(), 0);

        PressOnFocus(Qt::Key_Up, 8); // B34, the list at its end
        PressOnFocus(key);
        QCOMPARE(window.Label(3)->text(), QStringLiteral("34"));
        QCOMPARE(FocusName(), QStringLiteral("B34"));
        QCOMPARE(window.Bar().value(), MaxScroll);
    }

    void keysCheck_data() { keysChooseTheFocusedDictation_data(); }

    void keysCheck()
    {
        QFETCH(int, key);
        TShownWindow window;
        PressOnFocus(Qt::Key_Space);
        PressOnFocus(Qt::Key_Backtab, 2);
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        PressOnFocus(key);
        QVERIFY(window.Pane(2)->isVisible());
        QVERIFY(window.Pane(1)->isReadOnly());
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        QCOMPARE(window.Bar().value(), 0);
    }

    void workingPanePassesTabAndTakesEnter()
    {
        TShownWindow window;
        PressOnFocus(Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
        QWidget* memo = QApplication::focusWidget();
        QTest::keyClicks(memo, QStringLiteral("ab"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("c"));
        QCOMPARE(window.Pane(1)->toPlainText(), QStringLiteral("ab\nc"));
        PressOnFocus(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(window.Pane(1)->toPlainText(), QStringLiteral("ab\nc"));
    }

    void readOnlyWorkingPaneStillTakesTheFocus()
    {
        TShownWindow window;
        PressOnFocus(Qt::Key_Space);
        window.CheckButton()->click();
        QVERIFY(window.Pane(1)->isReadOnly());
        PressOnFocus(Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
    }

    void clickOnPartlyHiddenButtonScrollsThenChooses()
    {
        TShownWindow window;
        window.Bar().setValue(8); // B13 shows its top 5 px at the lower edge
        QVERIFY(!window.FullyInView(13));
        QTest::mousePress(window.DictationButton(13), Qt::LeftButton, {}, QPoint(55, 2));
        QCOMPARE(FocusName(), QStringLiteral("B13"));
        QCOMPARE(window.Bar().value(), 33);
        QVERIFY(window.FullyInView(13));
        QCOMPARE(window.Label(3)->text(), QString());
        // The pointer stayed put, so it is 25 px lower on the moved button.
        QTest::mouseRelease(window.DictationButton(13), Qt::LeftButton, {}, QPoint(55, 27));
        QCOMPARE(window.Label(3)->text(), QStringLiteral("13"));
        QCOMPARE(window.Bar().value(), 33);
    }

    // The window getting the focus back is no new focus for the button that
    // kept it: the list stays where its scroll bar put it.
    void reactivatingTheWindowLeavesTheList()
    {
        TShownWindow window;
        QVERIFY(window.Active);
        PressOnFocus(Qt::Key_Down, 19); // B20
        window.Bar().setValue(900);     // B20 now out of view above
        QWidget other;
        other.resize(200, 100);
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window.Form->isActiveWindow());
        QCOMPARE(window.Bar().value(), 900);

        QApplication::setActiveWindow(window.Form.get());
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
        QCOMPARE(FocusName(), QStringLiteral("B20"));
        QCOMPARE(window.Bar().value(), 900);

        // A new focus by key still brings its button into view.
        PressOnFocus(Qt::Key_Down);
        QCOMPARE(FocusName(), QStringLiteral("B21"));
        QCOMPARE(window.Bar().value(), 800);
    }

    // Only the left mouse button presses a push button: a right or middle
    // press and release takes no focus, moves no list and clicks nothing.
    void onlyTheLeftButtonPresses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("mouseButton");
        for (const char* name : {"B13", "Button1"}) {
            QTest::addRow("%s, right", name) << QString::fromLatin1(name) << int(Qt::RightButton);
            QTest::addRow("%s, middle", name) << QString::fromLatin1(name) << int(Qt::MiddleButton);
        }
    }

    void onlyTheLeftButtonPresses()
    {
        QFETCH(QString, control);
        QFETCH(int, mouseButton);
        TShownWindow window;
        PressOnFocus(Qt::Key_Space); // dictation 1 runs
        window.Bar().setValue(8);    // B13 shows its top 5 px at the lower edge
        auto* target = window.Control<QPushButton>(control);
        const QPoint at = control == QLatin1String("B13") ? QPoint(55, 2) : target->rect().center();
        const auto button = static_cast<Qt::MouseButton>(mouseButton);
        QTest::mousePress(target, button, {}, at);
        QTest::mouseRelease(target, button, {}, at);
        QTest::mouseDClick(target, button, {}, at);
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(window.Bar().value(), 8);
        QCOMPARE(window.Label(3)->text(), QStringLiteral("1"));
        QVERIFY(!window.Pane(2)->isVisible());
        QVERIFY(!window.Pane(1)->isReadOnly());

        // The left button still does all of it.
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(FocusName(), control);
    }

    void pressedButtonsTakeTheFocus()
    {
        TShownWindow window;
        QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        QTest::mouseClick(window.DictationButton(5), Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("B5"));
        QCOMPARE(window.Label(3)->text(), QStringLiteral("5"));
        QCOMPARE(window.Bar().value(), 0);
    }

    // Choosing, checking, counting and ticking leave the focus where it was
    // and the list where the user put it.
    void exerciseMovesNeitherFocusNorList()
    {
        TShownWindow window;
        PressOnFocus(Qt::Key_Down, 19); // B20
        QCOMPARE(window.Bar().value(), ScrollGoingDown(20));
        window.Bar().setValue(900); // B20 now out of view above
        PressOnFocus(Qt::Key_Space);
        QCOMPARE(window.Label(3)->text(), QStringLiteral("20"));
        QVERIFY(window.Tick());
        QVERIFY(window.Tick());
        QCOMPARE(FocusName(), QStringLiteral("B20"));
        QCOMPARE(window.Bar().value(), 900);

        window.CheckButton()->click();
        QTest::mouseClick(window.Label(5), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.Label(5)->text(), QStringLiteral("1"));
        QCOMPARE(FocusName(), QStringLiteral("B20"));
        QCOMPARE(window.Bar().value(), 900);

        PressOnFocus(Qt::Key_Backtab, 20); // B19 ... B1, then Memo1
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
        const int scroll = window.Bar().value();
        window.DictationButton(7)->click(); // as a screen reader would
        QCOMPARE(window.Label(3)->text(), QStringLiteral("7"));
        QVERIFY(window.Tick());
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
        QCOMPARE(window.Bar().value(), scroll);
    }
};

QTEST_MAIN(TestFocus)
#include "test_focus.moc"
