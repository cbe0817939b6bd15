// SPDX-License-Identifier: MIT
// The main window as it first shows: every control's place, size, font,
// colour, text and state, the window's own settings and placement, the
// labels that size themselves to their text, and what a screen reader finds.

#include "label_ink.h"
#include "window_fixture.h"

#include "catalogue.h"
#include "fonts.h"
#include "startup.h"
#include "style_compat.h"
#include "test_compat.h"
#include "text_label.h"
#include "text_pane.h"
#include "ticker.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Compares the main window, as Qt reports it, with the figures in Design and with texts written
// out here. Two table-driven tests look up one control per row by its objectName; the others drive
// the window with clicks and ticks, then read labels, geometry or accessibility interfaces. A test
// that needs a window builds its own TShownWindow, so counts and clicks do not carry over, while
// the application object with its icon is shared. Steps within a test depend on their order: a
// dictation is chosen before ticks are delivered or the counter is clicked.
constexpr int Auto = -1; // sized to its text

// Empty when the self-sizing `label` takes the size of its text: one blank
// while it is empty, else what it shows, closely. Otherwise what is wrong.
QString SizedToText(QLabel& label)
{
    // The result keeps one form in both branches, empty for a good fit and a message otherwise, so
    // callers compare it with QString() and a failure prints the reason.
    if (!label.text().isEmpty())
        return FitsItsText(label);
    // Accepted widths run from 1 to BlankWidth(label). The height only has to be above zero.
    if (label.width() <= 0 || label.width() > BlankWidth(label) || label.height() <= 0)
        return QStringLiteral("empty, yet %1 x %2").arg(label.width()).arg(label.height());
    return {};
}

// One letter is enough, so text that mixes Cyrillic with digits or Latin passes; empty text fails.
// Basic Cyrillic letters take one UTF-16 unit each, so going unit by unit finds them.
bool HasCyrillic(const QString& text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void window()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        TForm1& form = *shown.Form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Орфелька"));
        QCOMPARE(form.size(), Design::ClientSize);
        // Fixed: asking for another size changes nothing.
        form.resize(Design::ClientSize + QSize(100, 80));
        QCOMPARE(form.size(), Design::ClientSize);
        // Shrinking is tried as well as growing: a window with only a maximum size would pass the
        // check above and fail the one below.
        form.resize(Design::ClientSize - QSize(100, 80));
        QCOMPARE(form.size(), Design::ClientSize);
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(form.palette().color(QPalette::Window), Design::WindowColour);
        // Drawn in that colour where no control stands.
        const QImage drawn = form.grab().toImage();
        // The points lie near the left, bottom and right edges of the 851 x 613 client area. A
        // control moved over one of them would fail this check even with the right background.
        for (const QPoint at : {QPoint(2, 2), QPoint(4, 310), QPoint(690, 600), QPoint(845, 10)})
            QCOMPARE(drawn.pixelColor(at), Design::WindowColour);
        // The window has no icon of its own: it shows the application's,
        // which start-up sets from the program's main icon.
        QApplication::setWindowIcon(ProgramIcon());
        // QWidget::windowIcon() falls back to the application's icon when the widget has none.
        // Equal cache keys mean both share the same icon data; an icon built separately for the
        // form would have another key.
        QCOMPARE(form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        for (const int side : {16, 32, 48})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        // The application object outlives this test, so the icon is emptied again before later
        // tests build their windows.
        QApplication::setWindowIcon(QIcon());
    }

    void controls_data()
    {
        // The column names must match the QFETCH variables in controls(), and each row must stream
        // its values in this order and with these types.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("colourRole");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");

        // Labels, panes and buttons draw their text with different palette roles, so each row says
        // which one to read. The roles are held as int to match the column; the bare enumerator
        // would stream as its own type.
        const int label = QPalette::WindowText;
        const int pane = QPalette::Text;
        const int button = QPalette::ButtonText;
        // QRect keeps the marker intact: a width of -1 sets right to left - 2, and width() gives
        // right - left + 1 = -1 again. No real control has a negative width.
        const auto selfSized = [](QPoint corner) { return QRect(corner, QSize(Auto, Auto)); };
        using namespace Design;
        QTest::newRow("Label1 heading") << "Label1" << selfSized(HeadingCorner) << HeadingPixels << label << Black
                                        << "Найди ошибки в диктанте" << true << true;
        QTest::newRow("Label3 number") << "Label3" << selfSized(NumberCorner) << HeadingPixels << label << Black << ""
                                       << true << true;
        // The counter already holds "0" while hidden. Its box is a full rectangle because it does
        // not follow its text.
        QTest::newRow("Label5 counter") << "Label5" << CounterBox << CounterPixels << label << Red << "0" << false
                                        << true;
        QTest::newRow("Label2 answer heading") << "Label2" << selfSized(AnswerHeadingCorner) << HeadingPixels << label
                                               << Navy << "Проверь диктант" << true << true;
        // Blank at first, like Label3, so both go through the empty branch of SizedToText.
        QTest::newRow("Label4 stopwatch")
            << "Label4" << selfSized(StopwatchCorner) << CounterPixels << label << Navy << "" << true << true;
        QTest::newRow("Memo1 working pane")
            << "Memo1" << WorkingPane << ControlPixels << pane << Black << "" << true << true;
        // Hidden and disabled at first. Black is the colour of the Active palette group, which
        // controls() reads; panesAndTicker checks the disabled colour.
        QTest::newRow("Memo2 answer pane")
            << "Memo2" << AnswerPane << ControlPixels << pane << Black << "" << false << false;
        QTest::newRow("Button1 check") << "Button1" << CheckButton << ControlPixels << button << Black << "Проверить"
                                       << true << true;
        QTest::newRow("ScrollBox1 list") << "ScrollBox1" << ListBox << ControlPixels << button << Black << "" << true
                                         << true;
        // Sample buttons only. The text and place of every button are checked in
        // theListHoldsOneButtonPerDictation, but font, colour and state just here.
        for (const int n : {1, 2, 12, 13, 41})
            QTest::addRow("B%d", n) << ButtonName(n) << ButtonRect(n) << ControlPixels << button << Black
                                    << QStringLiteral("Диктант%1").arg(n) << true << true;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, pixelSize);
        QFETCH(int, colourRole);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);

        // The underscore keeps the window apart from `shown`, the bool fetched above.
        TShownWindow shown_;
        QWidget* control = shown_.Control(name);
        QVERIFY(control != nullptr);

        // The place is relative to the control's parent. For the B buttons that lies inside
        // ScrollBox1, so their rectangles are not in window coordinates.
        QCOMPARE(control->pos(), geometry.topLeft());
        // The width alone marks a self-sizing row. Only rows for a QLabel may use selfSized, since
        // the cast result is used directly.
        if (geometry.width() == Auto)
            QCOMPARE(SizedToText(*qobject_cast<QLabel*>(control)), QString());
        else
            QCOMPARE(control->size(), geometry.size());

        // QFontInfo describes the font that was matched, not the one asked for, so a substituted
        // family shows up here.
        const QFontInfo font(control->font());
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
        QCOMPARE(control->palette().color(QPalette::Active, QPalette::ColorRole(colourRole)), colour);

        // TShownWindow::Text() knows panes and labels only, so a button is read directly. For the
        // scroll box it would return its "<no control ...>" text, hence the exception.
        if (const auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
        else if (name != QLatin1String("ScrollBox1"))
            QCOMPARE(shown_.Text(name), text);
        // isVisibleTo() asks whether the control shows when the form does. A button that is
        // reached only by scrolling the list still counts as shown.
        QCOMPARE(control->isVisibleTo(shown_.Form.get()), shown);
        QCOMPARE(control->isEnabled(), enabled);
    }

    void fontIsDeterministicAndCyrillic()
    {
        QCOMPARE(ControlFontFamilies().first(), QStringLiteral("Microsoft Sans Serif"));
        const QFont font = ControlFont(Design::ControlPixels);
        const QFontInfo info(font);
        // The expected match depends on the machine: the first choice if it is installed, else the
        // fallback.
        if (TFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif")))
            QCOMPARE(info.family(), QStringLiteral("Microsoft Sans Serif"));
        else
            QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QVERIFY(TFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic));
        const QFontMetrics metrics(font);
        // ё (U+0451) and the quotation marks « » (U+00AB, U+00BB) lie outside the run from а to я,
        // so a font can have the other letters and lack these. A failure prints the code point in
        // hex, 451 for ё.
        for (const char32_t c : {U'А', U'я', U'ё', U'Ж', U'щ', U'«', U'»'})
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(c, 16)));
    }

    void panesAndTicker()
    {
        TShownWindow shown;
        auto* memo1 = shown.Control<TTextPane>(QStringLiteral("Memo1"));
        auto* memo2 = shown.Control<TTextPane>(QStringLiteral("Memo2"));
        // Wrapping and Tab are tested by what they do in test_text_pane and
        // test_focus. The vertical scroll bar is there even with no text, the
        // horizontal one never, even for a line wider than the pane.
        memo2->SetText(QString(200, QChar(u'ж')) + QStringLiteral("\r\n"));
        // The scroll bars of a hidden pane are not visible whatever their policy, so Memo2 is
        // shown for the loop and hidden again after it.
        memo2->show();
        for (TTextPane* pane : {memo1, memo2}) {
            QVERIFY2(pane->verticalScrollBar()->isVisible(), qPrintable(pane->objectName()));
            QVERIFY2(!pane->horizontalScrollBar()->isVisible(), qPrintable(pane->objectName()));
            // Disabling a pane must leave its background as it was and change only the text
            // colour. The palette groups are read directly, so Memo1 is covered while it is
            // enabled.
            QCOMPARE(pane->palette().color(QPalette::Disabled, QPalette::Base),
                     pane->palette().color(QPalette::Active, QPalette::Base));
            QCOMPARE(pane->palette().color(QPalette::Disabled, QPalette::Text), Design::DisabledText);
        }
        memo2->hide();
        QVERIFY(!memo1->isReadOnly());
        QVERIFY(memo2->isReadOnly());
        QVERIFY(!memo2->isEnabled());

        auto* ticker = shown.Control<TTicker>(QStringLiteral("Timer1"));
        QVERIFY(ticker != nullptr);
        QCOMPARE(ticker->interval(), Design::TickerPeriod);
        QVERIFY(!ticker->isSingleShot());
        // In a fresh window the ticker stands still, so TShownWindow::Tick() would deliver nothing
        // here. Choosing a dictation starts it, as the stopwatch tests rely on.
        QVERIFY(!ticker->isActive());

        const auto* counter = shown.Control(QStringLiteral("Label5"));
        QCOMPARE(counter->cursor().shape(), Qt::PointingHandCursor);
    }

    void theListHoldsOneButtonPerDictation()
    {
        TShownWindow shown;
        const int count = TDictationCatalogue::BuiltIn().EntryCount();
        QCOMPARE(count, Design::ButtonCount);
        const auto* list = shown.Control<QScrollArea>(QStringLiteral("ScrollBox1"));
        // findChildren() searches every level below the list. With the total equal to count and
        // each name from B1 to the last found below, there is no room for a stray button.
        QCOMPARE(list->findChildren<QPushButton*>().size(), count);
        for (int n = 1; n <= count; ++n) {
            const auto* button = shown.Control<QPushButton>(QStringLiteral("B%1").arg(n));
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), QStringLiteral("Диктант%1").arg(n));
            QCOMPARE(button->geometry(), Design::ButtonRect(n));
        }
    }

    // The number label grows to the right from its left edge; the heading
    // before it neither moves nor meets it.
    void numberLabelGrowsToTheRight()
    {
        TShownWindow shown;
        auto* heading = shown.Control(QStringLiteral("Label1"));
        auto* number = shown.Label(3);
        // Copied before the first click, to be compared once both numbers have been shown.
        const QRect headingBefore = heading->geometry();

        QTest::mouseClick(shown.Control(QStringLiteral("B7")), Qt::LeftButton);
        QCOMPARE(shown.Text(QStringLiteral("Label3")), QStringLiteral("7"));
        const QRect seven = number->geometry();
        QCOMPARE(SizedToText(*number), QString());

        QTest::mouseClick(shown.Control(QStringLiteral("B41")), Qt::LeftButton);
        QCOMPARE(shown.Text(QStringLiteral("Label3")), QStringLiteral("41"));
        const QRect fortyOne = number->geometry();
        QCOMPARE(SizedToText(*number), QString());

        QCOMPARE(fortyOne.topLeft(), Design::NumberCorner);
        QCOMPARE(seven.topLeft(), Design::NumberCorner);
        QVERIFY(fortyOne.width() > seven.width());
        QCOMPARE(heading->geometry(), headingBefore);
        // QRect::right() is the last column covered, left + width - 1, so the strict comparison
        // lets the labels touch but not overlap.
        QVERIFY(heading->geometry().right() < number->geometry().left());
    }

    // The stopwatch label takes the width of its text and keeps its corner.
    void stopwatchLabelFollowsItsText()
    {
        TShownWindow shown;
        auto* stopwatch = shown.Label(4);
        QTest::mouseClick(shown.Control(QStringLiteral("B1")), Qt::LeftButton);
        // Choosing a dictation leaves the stopwatch blank; the text comes with the ticks.
        QCOMPARE(stopwatch->text(), QString());
        QCOMPARE(SizedToText(*stopwatch), QString());
        // Each tick counts one second: 61 ticks give 61 / 60 = 1 and 61 % 60 = 1, shown as "1 : 1"
        // without a leading zero. Delivering them directly saves waiting a minute.
        for (int i = 0; i < 61; ++i)
            QVERIFY(shown.Tick());
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QStringLiteral("1 : 1"));
        QCOMPARE(stopwatch->pos(), Design::StopwatchCorner);
        QCOMPARE(SizedToText(*stopwatch), QString());
    }

    // A count wider than the counter's box is cut off, not widened.
    void counterStaysFixed()
    {
        TShownWindow shown;
        auto* counter = shown.Label(5);
        QTest::mouseClick(shown.Control(QStringLiteral("B1")), Qt::LeftButton);
        // The counter is hidden until Button1 is clicked. The clicks below go through the window
        // at its place, so they need it to be there.
        QTest::mouseClick(shown.Control(QStringLiteral("Button1")), Qt::LeftButton);
        for (int i = 0; i < 1000; ++i)
            shown.ClickAt(*counter, QPoint(3, 12));
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("1000"));
        // This shows that four digits really are too wide for the box. Without it the geometry
        // check below could pass with a number that fits.
        QVERIFY(!ShowsWholeText(*counter));
        QCOMPARE(counter->geometry(), Design::CounterBox);
    }

    void centredAtFirstShowing()
    {
        if (!OffscreenScreensConfigurable)
            QSKIP("Qt 5's offscreen screen is 800 x 600 always; test_program_run holds the placement");
        TShownWindow shown;
        TForm1& form = *shown.Form;
        // On the test's screen of 1280 x 1024 (tests/support/offscreen-screen.json),
        // whose frame is 2 px on every side: the outer 855 x 617 goes at
        // (1280 - 855) / 2 and (1024 - 617) / 2, the halves dropped.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
        QCOMPARE(form.frameGeometry(), QRect(212, 203, 855, 617));
        // The client area is the frame less 2 px on each side: 212 + 2 = 214, 203 + 2 = 205, 855 -
        // 4 = 851 and 617 - 4 = 613.
        QCOMPARE(form.geometry(), QRect(214, 205, 851, 613));

        // Only the first showing places the window.
        form.move(40, 50);
        // If the second showing centred the window again, its frame would be back at 212, 203.
        form.hide();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // move() places the frame of a top-level window, not its client area, so the frame is what
        // must read 40, 50.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(40, 50));
    }

    void accessibility_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("accessibleName");

        QTest::newRow("Form1") << "Form1" << int(QAccessible::Window) << "Орфелька";
        QTest::newRow("Label1") << "Label1" << int(QAccessible::StaticText) << "Найди ошибки в диктанте";
        // The name says what the label is for, not what it shows. The number itself is read as the
        // Value in accessibleLabelsReadAndOperate.
        QTest::newRow("Label3") << "Label3" << int(QAccessible::StaticText) << "Номер диктанта";
        // The counter takes clicks, so it has to present itself as a button although it shows text
        // like a label.
        QTest::newRow("Label5") << "Label5" << int(QAccessible::Button) << "Счётчик ошибок";
        QTest::newRow("Label2") << "Label2" << int(QAccessible::StaticText) << "Проверь диктант";
        QTest::newRow("Label4") << "Label4" << int(QAccessible::StaticText) << "Секундомер";
        QTest::newRow("Memo1") << "Memo1" << int(QAccessible::EditableText) << "Рабочее поле";
        QTest::newRow("Memo2") << "Memo2" << int(QAccessible::EditableText) << "Правильный текст";
        QTest::newRow("Button1") << "Button1" << int(QAccessible::Button) << "Проверить";
        // A negative role means it is not compared; name and description still are.
        QTest::newRow("ScrollBox1") << "ScrollBox1" << -1 << "Список диктантов";
        QTest::newRow("B7") << "B7" << int(QAccessible::Button) << "Диктант7";
    }

    void accessibility()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, accessibleName);

        TShownWindow shown;
        // findChild() searches below the form and cannot return the form itself, so the window
        // needs its own case.
        QObject* control = name == QLatin1String("Form1") ? shown.Form.get() : shown.Control(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        if (role >= 0)
            QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
        const QString description = accessible->text(QAccessible::Description);
        // The wording is left open: the description only has to be there and contain Cyrillic.
        QVERIFY2(HasCyrillic(description), qPrintable(description));
    }

    // A screen reader reads what the labels show and can press the counter.
    void accessibleLabelsReadAndOperate()
    {
        TShownWindow shown;
        QTest::mouseClick(shown.Control(QStringLiteral("B7")), Qt::LeftButton);
        QVERIFY(shown.Tick());
        QVERIFY(shown.Tick());
        QAccessibleInterface* stopwatch =
            QAccessible::queryAccessibleInterface(shown.Control(QStringLiteral("Label4")));
        QVERIFY(stopwatch->textInterface() != nullptr);
        QCOMPARE(stopwatch->textInterface()->text(0, stopwatch->textInterface()->characterCount()),
                 QStringLiteral("0 : 2"));
        QCOMPARE(stopwatch->text(QAccessible::Value), QStringLiteral("0 : 2"));
        QAccessibleInterface* number = QAccessible::queryAccessibleInterface(shown.Control(QStringLiteral("Label3")));
        QCOMPARE(number->text(QAccessible::Value), QStringLiteral("7"));

        QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(shown.Control(QStringLiteral("Label5")));
        QVERIFY(counter->actionInterface() != nullptr);
        QVERIFY(counter->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The press comes while the counter is hidden and must not count. If it did, the two
        // presses made later would end at "3" rather than "2".
        QVERIFY(counter->state().invisible);
        counter->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("0")); // hidden: no press

        QTest::mouseClick(shown.Control(QStringLiteral("Button1")), Qt::LeftButton);
        // The interface fetched earlier stays in use: state() is worked out at each call, so it
        // now reports the counter as visible.
        QVERIFY(!counter->state().invisible);
        counter->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        counter->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("2"));
        QCOMPARE(counter->text(QAccessible::Value), QStringLiteral("2"));

        QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(shown.Control(QStringLiteral("Memo2")));
        QVERIFY(answer->textInterface() != nullptr);
        // Entry 7 belongs to the B7 clicked above. Comparing its first line alone leaves open how
        // the pane joins lines.
        QVERIFY(answer->textInterface()
                    ->text(0, answer->textInterface()->characterCount())
                    .startsWith(TDictationCatalogue::BuiltIn().Entry(7).CorrectText.first()));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
