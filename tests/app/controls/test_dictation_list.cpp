// SPDX-License-Identifier: MIT
// The dictation list on its own, in a plain host window: its buttons, its
// frame and scroll bar, the focused button kept in view, arrow keys, keys and
// clicks that choose, and the scroll bar's steps. Keys and mouse go in as
// real events.

#include "controls_compat.h"
#include "dictation_list.h"
#include "enter_click.h"
#include "host_window.h"
#include "user_input.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Tests bring a fresh host window to a known scroll and focus, send input, and then compare the
// focused object's name, the bar's value and where the buttons really stand in the viewport. Slots
// ending in _data supply the rows for the slot of the same name. The literal scroll values fit a
// layout where button n has its top at 40 * (n - 1) and the view is 447 px higher than a button. A
// change to Design therefore means working out those literals again.
constexpr int Count = Design::ButtonCount;
constexpr int Visible = Design::VisibleHeight;
constexpr int ContentHeight = Design::ContentHeight;
constexpr int MaxScroll = Design::MaxScroll;

// The list where the window puts it, with the window's button font, and one
// push button outside it to take the focus away from the list.
class THost : public THostWindow {
public:
    // The list is created before the outside button, so the dictation buttons come first in the
    // tab order, which the focus tests count on. The window is shown last, with everything in
    // place, and Active keeps the result for tests that depend on the focus.
    THost()
    {
        List = new TDictationList(Count, &Window);
        List->setGeometry(Design::ListBox);
        // The font is set on the list alone; its buttons take it over as descendants, which
        // buttonsStandAtTheirPlaces checks.
        QFont font = List->font();
        font.setPixelSize(Design::ControlPixels);
        List->setFont(font);
        Outside = new QPushButton(QStringLiteral("Outside"), &Window);
        Outside->setObjectName(QStringLiteral("Outside"));
        Outside->setGeometry(8, 520, 100, 30);
        Active = Show();
    }

    // Finds the button by its object name and gives null where there is none; the check for a
    // button past the last one relies on that.
    QPushButton* Button(int n) const { return List->findChild<QPushButton*>(QStringLiteral("B%1").arg(n)); }

    QScrollBar& Bar() const { return *List->verticalScrollBar(); }
    int Scroll() const { return Bar().value(); }

    // Top of button n measured from the top of the visible area, where it
    // really is on screen (not what the scroll bar claims).
    int TopInView(int n) const { return Button(n)->mapTo(List->viewport(), QPoint(0, 0)).y(); }

    bool FullyInView(int n) const
    {
        // Both edges count as inside. At scroll 33 the top of B13 is at 480 - 33 = 447, so its
        // bottom falls exactly on the lower edge and it is still fully in view.
        const int top = TopInView(n);
        return top >= 0 && top + Design::ButtonHeight <= Visible;
    }

    // Gives button n the focus from outside the list, so that it receives
    // it anew, starting from scroll position `scroll`.
    void FocusFrom(int scroll, int n)
    {
        // setFocus on a widget that already has the focus sends no focus event, so the focus
        // leaves the list first. The bar is set between the two focus changes, so any scrolling
        // after that comes from the button receiving the focus.
        Outside->setFocus(Qt::OtherFocusReason);
        Bar().setValue(scroll);
        Button(n)->setFocus(Qt::OtherFocusReason);
    }

    QRect BarPart(QStyle::SubControl part) const
    {
        // QScrollBar's own initStyleOption is protected, so the option is filled in by hand. The
        // style places the thumb and the track around it from the range and the position given
        // here, so a rectangle holds only until the bar moves.
        QStyleOptionSlider option;
        option.initFrom(&Bar());
        option.orientation = Qt::Vertical;
        option.minimum = Bar().minimum();
        option.maximum = Bar().maximum();
        option.sliderPosition = Bar().sliderPosition();
        option.sliderValue = Bar().value();
        option.singleStep = Bar().singleStep();
        option.pageStep = Bar().pageStep();
        option.subControls = QStyle::SC_All;
        return Bar().style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &Bar());
    }

    // The list and the outside button are children of Window, which deletes them.
    TDictationList* List = nullptr;
    QPushButton* Outside = nullptr;
    bool Active = false;
};

} // namespace

class TestDictationList : public QObject {
    Q_OBJECT

private slots:
    void buttonsStandAtTheirPlaces()
    {
        THost host;
        QCOMPARE(host.List->objectName(), QStringLiteral("ScrollBox1"));
        QCOMPARE(host.List->Count(), Count);
        // Counts from 1, as the object names and captions do. The check after the loop asks for
        // one button more, so that a surplus one is noticed.
        for (int n = 1; n <= Count; ++n) {
            QPushButton* button = host.Button(n);
            QVERIFY2(button, qPrintable(QStringLiteral("B%1").arg(n)));
            QCOMPARE(button->text(), QStringLiteral("Диктант%1").arg(n));
            QCOMPARE(button->geometry(), Design::ButtonRect(n));
            QCOMPARE(button->font().pixelSize(), Design::ControlPixels);
            QVERIFY(host.List->widget()->isAncestorOf(button));
        }
        QVERIFY(!host.Button(Count + 1));
        QCOMPARE(host.List->widget()->height(), ContentHeight);
    }

    // The visible area is the box less its 2 px edge, with the vertical
    // scroll bar always there and no horizontal one; the bar's steps and
    // its thumb are tested by what they do (scrollBarClicks,
    // thumbDragMovesOnlyOnRelease).
    void frameAndScrollBars()
    {
        THost host;
        QVERIFY(host.Active);
        QCOMPARE(host.List->viewport()->mapTo(host.List, QPoint(0, 0)), QPoint(Design::ListEdge, Design::ListEdge));
        QCOMPARE(host.List->viewport()->height(), Visible);
        QScrollBar& bar = host.Bar();
        QVERIFY(bar.isVisible());
        // The scroll bar takes its width out of VisibleWidth; it does not lie over the viewport or
        // add to the box.
        QCOMPARE(host.List->viewport()->width() + bar.width(), Design::VisibleWidth);
        QVERIFY(!host.List->horizontalScrollBar()->isVisible());
        QCOMPARE(bar.minimum(), 0);
        // The largest value is the one that brings the bottom of B41 to the lower edge of the
        // view: 1600 - 447 = 1153.
        QCOMPARE(bar.maximum(), MaxScroll);
    }

    // Neither the list nor any part of it takes the focus: Tab and Shift+Tab
    // go from the button outside straight to a dictation button, and a
    // click on the list's edge, its background or its scroll bar leaves the
    // focus where it was.
    void listNeverTakesTheFocus()
    {
        THost host;
        QVERIFY(host.Active);
        // The outside button is last in the tab order, so Tab wraps round to B1 and Shift+Tab from
        // B1 wraps back. The second Shift+Tab then enters the list from its end, at B41.
        host.Outside->setFocus(Qt::OtherFocusReason);
        PressOnFocus(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        PressOnFocus(Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("Outside"));
        PressOnFocus(Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("B41"));

        // The focus is compared after each of the four clicks, so a failure shows which place took
        // it. QTest hands a click straight to the widget it is given, so the gap under B1 can be
        // clicked although the focus on B41 has scrolled it out of view.
        QTest::mouseClick(host.List->viewport(), Qt::LeftButton, {}, QPoint(Design::ButtonWidth + 5, 10));
        QCOMPARE(FocusName(), QStringLiteral("B41"));
        QTest::mouseClick(host.List->widget(), Qt::LeftButton, {}, QPoint(10, Design::ButtonHeight + 5));
        QCOMPARE(FocusName(), QStringLiteral("B41"));
        QTest::mouseClick(&host.Bar(), Qt::LeftButton, {}, host.BarPart(QStyle::SC_ScrollBarSubLine).center());
        QCOMPARE(FocusName(), QStringLiteral("B41"));
        QTest::mouseClick(host.List, Qt::LeftButton, {}, QPoint(1, 100)); // on its edge
        QCOMPARE(FocusName(), QStringLiteral("B41"));
    }

    void backgroundIsTheWindowColour()
    {
        THost host;
        // The image is taken at scroll 0, where its coordinates are also those of the content: y
        // 35 lies below B1 and above the top of B2 at 40. Both sample points must stay clear of
        // the buttons if the layout changes.
        const QImage image = host.List->viewport()->grab().toImage();
        const QColor colour = Design::WindowColour;
        // Right of the buttons, and in the gap between B1 and B2.
        QCOMPARE(image.pixelColor(image.width() - 3, 10), colour);
        QCOMPARE(image.pixelColor(55, 35), colour);
    }

    void opensAtTopWithFirstButtonFocused()
    {
        THost host;
        QVERIFY(host.Active);
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(host.Scroll(), 0);
        for (int n = 1; n <= Design::ButtonsInViewAtTop; ++n)
            QVERIFY2(host.FullyInView(n), qPrintable(QString::number(n)));
        // The next button must not fit, or the limit would be set too low. B12 has its top at 440,
        // within the 447 px available; B13 at 480 is past it.
        QVERIFY(!host.FullyInView(Design::ButtonsInViewAtTop + 1));
    }

    // A button fully in view leaves the scroll alone, one below is aligned with the lower edge and
    // one above with the upper edge, with no margin. From 0, B13 needs 480 - 447 = 33; from 450,
    // B12 needs its own top, 440. The rows exactly at an edge catch a comparison that is one pixel
    // out.
    void focusScrollsByTheRule_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("scroll");
        QTest::newRow("fully in view: stays") << 0 << 12 << 0;
        QTest::newRow("bottom exactly at the edge: stays") << 33 << 13 << 33;
        QTest::newRow("top exactly at the edge: stays") << 440 << 12 << 440;
        QTest::newRow("just below: bottom aligned") << 0 << 13 << 33;
        QTest::newRow("partly hidden below: bottom aligned") << 8 << 13 << 33;
        QTest::newRow("far below: bottom aligned") << 0 << 30 << Design::ButtonTop(30) + Design::ButtonHeight - Visible;
        QTest::newRow("last from the top: end") << 0 << 41 << MaxScroll;
        QTest::newRow("partly hidden above: top aligned") << 450 << 12 << 440;
        QTest::newRow("far above: top aligned") << MaxScroll << 5 << 160;
        QTest::newRow("first from the end: top") << MaxScroll << 1 << 0;
    }

    void focusScrollsByTheRule()
    {
        QFETCH(int, start);
        QFETCH(int, n);
        QFETCH(int, scroll);
        THost host;
        host.FocusFrom(start, n);
        QCOMPARE(FocusName(), QStringLiteral("B%1").arg(n));
        QCOMPARE(host.Scroll(), scroll);
        // The bar's value and the button's real place are checked separately, since the bar could
        // hold the right value while the content had not followed.
        QCOMPARE(host.TopInView(n), Design::ButtonTop(n) - scroll);
        QVERIFY(host.FullyInView(n));
    }

    // Qt's own scroll area adds a margin when Tab moves inside it.
    void tabScrollsWithoutMargin_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("scroll");
        QTest::newRow("B12 Tab") << 12 << true << 33;
        // Focusing B40 from the top scrolls to 1560 - 447 = 1113, which leaves B41 below the view;
        // Tab then goes on to the end, 1153.
        QTest::newRow("B40 Tab") << 40 << true << MaxScroll;
        // From the end, B13 is first aligned with the upper edge at 480. B12 is then hidden above,
        // and Shift+Tab scrolls just as far as its top at 440.
        QTest::newRow("B13 Shift+Tab from the end") << 13 << false << 440;
    }

    void tabScrollsWithoutMargin()
    {
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, scroll);
        THost host;
        // Tab starts from the top and Shift+Tab from the end, so that the neighbouring button is
        // out of view and has to be scrolled in.
        host.FocusFrom(forward ? 0 : MaxScroll, from);
        PressOnFocus(forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("B%1").arg(forward ? from + 1 : from - 1));
        QCOMPARE(host.Scroll(), scroll);
    }

    void closingPopupLeavesTheList()
    {
        THost host;
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        // At 1000 the focused B1 is far above the view. The closing menu gives the focus back to
        // it, and this return must not scroll the list as newly given focus does.
        host.Bar().setValue(1000);
        QMenu menu;
        menu.addAction(QStringLiteral("x"));
        menu.popup(host.Window.mapToGlobal(QPoint(50, 50)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.close();
        // Lets events still waiting after the close be handled before the focus and the scroll are
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        QCOMPARE(host.Scroll(), 1000);
    }

    void arrowsMoveWithWrapAround_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("scroll");
        QTest::newRow("B1 Down") << 1 << int(Qt::Key_Down) << 2 << 0;
        QTest::newRow("B1 Right") << 1 << int(Qt::Key_Right) << 2 << 0;
        QTest::newRow("B1 Up wraps") << 1 << int(Qt::Key_Up) << 41 << MaxScroll;
        QTest::newRow("B1 Left wraps") << 1 << int(Qt::Key_Left) << 41 << MaxScroll;
        QTest::newRow("B41 Down wraps") << 41 << int(Qt::Key_Down) << 1 << 0;
        QTest::newRow("B41 Right wraps") << 41 << int(Qt::Key_Right) << 1 << 0;
        // Focusing B41 scrolls to 1153, where B40 stands at 1560 - 1153 = 407 and is fully in
        // view, so moving up to it scrolls no further.
        QTest::newRow("B41 Up") << 41 << int(Qt::Key_Up) << 40 << MaxScroll;
        QTest::newRow("B41 Left") << 41 << int(Qt::Key_Left) << 40 << MaxScroll;
        QTest::newRow("B12 Down scrolls") << 12 << int(Qt::Key_Down) << 13 << 33;
        // B20 scrolls the list to 760 - 447 = 313. B19 then stands at 720 - 313 = 407, already in
        // view, so the value stays that of B20.
        QTest::newRow("B20 Up") << 20 << int(Qt::Key_Up) << 19
                                << Design::ButtonTop(20) + Design::ButtonHeight - Visible;
    }

    void arrowsMoveWithWrapAround()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(int, scroll);
        THost host;
        host.FocusFrom(0, from);
        PressOnFocus(key);
        QCOMPARE(FocusName(), QStringLiteral("B%1").arg(to));
        QCOMPARE(host.Scroll(), scroll);
        QVERIFY(host.FullyInView(to));
    }

    void arrowsRunThroughAllButtons()
    {
        THost host;
        for (int step = 1; step <= Count; ++step) {
            PressOnFocus(Qt::Key_Down);
            // Step 1 expects B2, step 40 expects B41, and step 41 gives 41 % 41 + 1 = 1. The run
            // ends on the button it began with, which is why the scroll must be 0 again.
            const int n = step % Count + 1;
            QCOMPARE(FocusName(), QStringLiteral("B%1").arg(n));
            QVERIFY2(host.FullyInView(n), qPrintable(QString::number(n)));
        }
        QCOMPARE(host.Scroll(), 0);
    }

    void hiddenAndDisabledButtonsAreSkipped_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down over hidden and disabled") << 1 << int(Qt::Key_Down) << 4;
        QTest::newRow("Up over disabled and hidden") << 4 << int(Qt::Key_Up) << 1;
        QTest::newRow("Tab over hidden and disabled") << 1 << int(Qt::Key_Tab) << 4;
        QTest::newRow("Shift+Tab over both") << 4 << int(Qt::Key_Backtab) << 1;
        QTest::newRow("Up wraps over hidden last") << 1 << int(Qt::Key_Up) << 40;
        QTest::newRow("Down wraps over hidden last") << 40 << int(Qt::Key_Down) << 1;
    }

    void hiddenAndDisabledButtonsAreSkipped()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        THost host;
        // A hidden and a disabled button side by side make the movement pass over more than one at
        // a time, and the hidden last button makes wrapping stop at B40. The rows start only from
        // buttons that stay usable.
        host.Button(2)->hide();
        host.Button(3)->setEnabled(false);
        host.Button(41)->hide();
        host.FocusFrom(0, from);
        PressOnFocus(key);
        QCOMPARE(FocusName(), QStringLiteral("B%1").arg(to));
    }

    void keysChooseTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void keysChooseTheFocusedButton()
    {
        QFETCH(int, key);
        THost host;
        QSignalSpy chosen(host.List, &TDictationList::Chosen);
        PressOnFocus(key);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);
        // The first press goes to B1, focused since the window opened. A second button shows that
        // the number sent follows the focus.
        host.FocusFrom(0, 17);
        PressOnFocus(key);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).toInt(), 17);
        QCOMPARE(FocusName(), QStringLiteral("B17"));
    }

    void heldEnterChoosesOnce()
    {
        THost host;
        QSignalSpy chosen(host.List, &TDictationList::Chosen);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyPress(focus, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the press as an automatic repeat, which is how a held key
            // arrives; QTest::keyPress sends only first presses. If each repeat chose as well, the
            // count would be 4 instead of 1.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(focus, &repeat);
        }
        QTest::keyRelease(focus, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
    }

    void enterClicksAnyButtonOnce()
    {
        THostWindow host;
        auto* button = new QPushButton(QStringLiteral("Проверить"), &host.Window);
        button->setGeometry(Design::CheckButton);
        // A button that already has a child of another kind still gets Enter.
        new QObject(button);
        ClickOnEnter(*button);
        ClickOnEnter(*button); // installing twice clicks once
        QVERIFY(host.Show());
        button->setFocus();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        // Qt gives the keypad's Enter a key code of its own, apart from Return, so both are tried.
        // Two presses must make two clicks; a handler working twice would make four.
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.count(), 2);
    }

    // The button is scrolled fully into view on the press and chosen on
    // the release, while the pointer is still over it.
    void clickScrollsThenChooses_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("scroll");
        // y counts from the button's top and has to hit a part that shows. At 450 the upper 10 px
        // of B12 are cut off, so its row presses at 28.
        QTest::newRow("partly hidden below") << 8 << 13 << 2 << 33;
        QTest::newRow("partly hidden above") << 450 << 12 << 28 << 440;
        QTest::newRow("fully in view") << 8 << 5 << 15 << 8;
    }

    void clickScrollsThenChooses()
    {
        QFETCH(int, start);
        QFETCH(int, n);
        QFETCH(int, y);
        QFETCH(int, scroll);
        THost host;
        host.Bar().setValue(start);
        QList<int> scrollWhenChosen;
        // Each choice appends the button's number and the scroll at that moment. The single
        // comparison at the end thus covers which button was chosen, that it was chosen once, and
        // that the scrolling came first.
        connect(host.List, &TDictationList::Chosen, host.List,
                [&](int chosen) { scrollWhenChosen << chosen << host.Scroll(); });
        QTest::mousePress(host.Button(n), Qt::LeftButton, {}, QPoint(55, y));
        QCOMPARE(FocusName(), QStringLiteral("B%1").arg(n));
        QCOMPARE(host.Scroll(), scroll);
        QVERIFY(scrollWhenChosen.isEmpty());
        // The release lands where the pointer is now over the moved button.
        const QPoint pointer = QPoint(55, y) - QPoint(0, start - scroll);
        // The pointer stays still while the button moves under it: for B13 the scroll goes from 8
        // to 33, so the pointer passes from y 2 to 2 + 25 = 27 within the button. A release
        // outside the button would not click it, so this is checked before releasing.
        QVERIFY(host.Button(n)->rect().contains(pointer));
        QTest::mouseRelease(host.Button(n), Qt::LeftButton, {}, pointer);
        QCOMPARE(scrollWhenChosen, (QList<int>{n, scroll}));
    }

    void pageKeysOnAButtonLeaveTheList_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("End") << int(Qt::Key_End);
    }

    void pageKeysOnAButtonLeaveTheList()
    {
        QFETCH(int, key);
        THost host;
        // Focusing B13 leaves the scroll at 33, away from both ends, so a key that scrolled in
        // either direction would be noticed.
        host.FocusFrom(0, 13);
        PressOnFocus(key);
        QCOMPARE(FocusName(), QStringLiteral("B13"));
        QCOMPARE(host.Scroll(), 33);
    }

    void scrollBarClicks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("scroll");
        // An arrow moves by 8 px and a click on the track by one visible height, and both stop at
        // the ends: MaxScroll - 3 + 8 is held at MaxScroll, and an upward step at 0 stays there.
        QTest::newRow("lower arrow") << 0 << int(QStyle::SC_ScrollBarAddLine) << 8;
        QTest::newRow("upper arrow") << 100 << int(QStyle::SC_ScrollBarSubLine) << 92;
        QTest::newRow("lower arrow near the end") << MaxScroll - 3 << int(QStyle::SC_ScrollBarAddLine) << MaxScroll;
        QTest::newRow("upper arrow at the top") << 0 << int(QStyle::SC_ScrollBarSubLine) << 0;
        QTest::newRow("track below the thumb") << 0 << int(QStyle::SC_ScrollBarAddPage) << Visible;
        QTest::newRow("track above the thumb") << 600 << int(QStyle::SC_ScrollBarSubPage) << 600 - Visible;
        QTest::newRow("track below, near the end") << 1000 << int(QStyle::SC_ScrollBarAddPage) << MaxScroll;
    }

    void scrollBarClicks()
    {
        QFETCH(int, start);
        QFETCH(int, part);
        QFETCH(int, scroll);
        THost host;
        host.Bar().setValue(start);
        // Asked for only after the start value is set, because the track above and below the thumb
        // changes with it. An empty part could not be aimed at, hence the check before the click.
        const QRect rect = host.BarPart(static_cast<QStyle::SubControl>(part));
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(&host.Bar(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(host.Scroll(), scroll);
        QCOMPARE(host.TopInView(1), -scroll);
        // B1 keeps the focus even in the rows that scroll it out of view; moving the bar must
        // neither shift the focus nor pull the list back.
        QCOMPARE(FocusName(), QStringLiteral("B1"));
    }

    void thumbDragMovesOnlyOnRelease()
    {
        THost host;
        QScrollBar& bar = host.Bar();
        const QPoint from = host.BarPart(QStyle::SC_ScrollBarSlider).center();
        const QPoint to = from + QPoint(0, 100);
        QTest::mousePress(&bar, Qt::LeftButton, {}, from);
        // Built by hand so that the left button counts as held during the move, without which the
        // bar would see no drag. The changed button is NoButton, as in Qt's own move events.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), MapToGlobal(bar, QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QVERIFY(bar.isSliderDown());
        // During the drag only sliderPosition follows the pointer; the value, and with it the
        // content, waits for the release.
        QVERIFY(bar.sliderPosition() > 0);
        QCOMPARE(bar.value(), 0);
        QCOMPARE(host.TopInView(1), 0);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
        // How far 100 px of dragging scrolls depends on the style's thumb and track, so no exact
        // number is expected, only that value, slider position and content agree.
        QVERIFY(bar.value() > 0);
        QCOMPARE(bar.value(), bar.sliderPosition());
        QCOMPARE(host.TopInView(1), -bar.value());
    }

    void topAndBottomCommands()
    {
        THost host;
        QScrollBar& bar = host.Bar();
        // Starts between the two ends so that both commands have to move the list. At the maximum,
        // B41 stands at 1600 - 1153 = 447 and its bottom meets the lower edge of the view.
        bar.setValue(300);
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(bar.value(), MaxScroll);
        QCOMPARE(host.TopInView(41) + Design::ButtonHeight, Visible);
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(bar.value(), 0);
        QCOMPARE(host.TopInView(1), 0);
    }
};

QTEST_MAIN(TestDictationList)
#include "test_dictation_list.moc"
