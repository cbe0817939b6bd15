// SPDX-License-Identifier: MIT
// The window on a desktop: an X server with a window manager (openbox) that
// frames and activates windows, and an accessibility bus with a screen
// reader's listener on it. The outer frame stands centred from the window's
// first showing on; the focused push button shows a cue that can be seen;
// minimising and restoring leaves the list where it was; a screen reader
// hears the labels' new texts, and Qt's bridge has nothing to refuse.

#include "window_fixture.h"

#include "platform_compat.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* Connection() { return QtXcbConnection(); }

template <typename T>
std::unique_ptr<T, decltype(&std::free)> Reply(T* reply)
{
    return {reply, &std::free};
}

// The outer rectangle of a top-level window as the X server has it: the
// window manager's frame around it, border included, on the root window.
QRect OuterRect(const QWidget& form)
{
    xcb_connection_t* connection = Connection();
    auto window = static_cast<xcb_window_t>(form.winId());
    for (;;) {
        const auto tree = Reply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return {};
        if (tree->parent == tree->root)
            break;
        window = tree->parent;
    }
    const auto geometry = Reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

bool WindowManagerRuns()
{
    xcb_connection_t* connection = Connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const auto atom =
        Reply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto property = Reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return property && xcb_get_property_value_length(property.get()) == 4;
}

// Where the outer frame stood each time the window was exposed.
class TExposures : public QObject {
public:
    TExposures(QWidget& form)
        : Form(form)
    {
        form.windowHandle()->installEventFilter(this);
    }

    QList<QRect> Places;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && Form.windowHandle()->isExposed())
            Places << OuterRect(Form);
        return false;
    }

private:
    QWidget& Form;
};

// The button as drawn, in device pixels.
QImage Drawn(QWidget& button) { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where `focused` and `plain`, the same button with and without the focus,
// differ: empty when they do not, else the first broken rule of a cue. The
// cue is a closed frame at least 2 device pixels wide on every side, drawn
// in a colour of at least 3:1 against the face beneath it, and nothing else
// differs: the caption and the face inside the frame stay as they were.
QString CueBetween(const QImage& focused, const QImage& plain)
{
    if (focused.size() != plain.size())
        return QStringLiteral("sizes differ");
    const auto differs = [&](int x, int y) { return focused.pixel(x, y) != plain.pixel(x, y); };
    int count = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!differs(x, y))
                continue;
            ++count;
            const double contrast = Contrast(focused.pixelColor(x, y), plain.pixelColor(x, y));
            if (contrast < 3.0)
                return QStringLiteral("contrast %1 at %2,%3").arg(contrast).arg(x).arg(y);
        }
    }
    if (count == 0)
        return QStringLiteral("no cue");
    // Each side: from the edge inwards along the middle, one run of changed
    // pixels at least 2 wide, then unchanged pixels up to the middle.
    const int midX = focused.width() / 2;
    const int midY = focused.height() / 2;
    struct TSide {
        const char* Name;
        int X, Y, Dx, Dy, Steps;
    };
    const TSide sides[] = {
        {"left", 0, midY, 1, 0, midX},
        {"right", focused.width() - 1, midY, -1, 0, midX},
        {"top", midX, 0, 0, 1, midY},
        {"bottom", midX, focused.height() - 1, 0, -1, midY},
    };
    for (const TSide& side : sides) {
        int step = 0;
        const auto at = [&](int i) { return differs(side.X + i * side.Dx, side.Y + i * side.Dy); };
        while (step < side.Steps && !at(step))
            ++step;
        int width = 0;
        while (step < side.Steps && at(step)) {
            ++step;
            ++width;
        }
        if (width < 2)
            return QStringLiteral("%1 side %2 px wide").arg(QLatin1String(side.Name)).arg(width);
        while (step < side.Steps) {
            if (at(step))
                return QStringLiteral("%1 side: more than a frame changed").arg(QLatin1String(side.Name));
            ++step;
        }
    }
    return {};
}

// Messages of the program, as they would go to stderr.
QStringList* Messages = nullptr;
QtMessageHandler PreviousHandler = nullptr;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (Messages != nullptr)
        Messages->append(message);
    PreviousHandler(type, context, message);
}

} // namespace

// A screen reader's ear on the accessibility bus: registered with the
// registry for every object event, as a screen reader is, it keeps the
// texts that objects announce as inserted.
class TListener : public QObject {
    Q_OBJECT
public:
    bool Attach()
    {
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (!address.isValid())
            return false;
        Bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address.value(), QStringLiteral("listener")));
        if (!Bus->isConnected())
            return false;
        Bus->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("TextChanged"),
                     this, SLOT(TextChanged(QDBusMessage)));
        QDBusMessage registration = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registration << QStringLiteral("object:") << QStringList() << QString();
        return Bus->call(registration).type() == QDBusMessage::ReplyMessage;
    }

    ~TListener() override
    {
        Bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    }

    QStringList Inserted;

private slots:
    void TextChanged(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() >= 4 && arguments.at(0).toString() == QLatin1String("insert"))
            Inserted << arguments.at(3).value<QDBusVariant>().variant().toString();
    }

private:
    std::unique_ptr<QDBusConnection> Bus;
};

class TestWindowDesktop : public QObject {
    Q_OBJECT

private slots:
    void onADesktop()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(WindowManagerRuns());
    }

    // The window manager's frame, title bar included, is centred on the
    // screen, and stands there from the first time the window is drawn.
    void theFrameIsCentredFromTheFirstShowing()
    {
        // A window of its own, not yet shown: the places are watched from
        // before the first showing on.
        TForm1 form;
        form.winId();
        TExposures exposures(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(300); // a later move would arrive meanwhile

        const QRect outer = OuterRect(form);
        QVERIFY2(outer.height() > Design::ClientSize.height(), "no title bar");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(outer.topLeft(), QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
        QVERIFY(!exposures.Places.isEmpty());
        for (const QRect& place : exposures.Places)
            QCOMPARE(place, outer);
        QCOMPARE(form.size(), Design::ClientSize);
    }

    // The focused push button shows a cue from the first frame on, and the
    // cue follows the focus, by key and by mouse; the buttons keep their
    // designed rectangles.
    void theFocusCueIsSeen()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        auto* b1 = shown.Control<QPushButton>(QStringLiteral("B1"));
        auto* b2 = shown.Control<QPushButton>(QStringLiteral("B2"));
        auto* check = shown.Control<QPushButton>(QStringLiteral("Button1"));
        QCOMPARE(FocusName(), QStringLiteral("B1"));
        const QImage b1Focused = Drawn(*b1);
        const QImage b2Plain = Drawn(*b2);
        const QImage checkPlain = Drawn(*check);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("B2"));
        const QImage b1Plain = Drawn(*b1);
        const QImage b2Focused = Drawn(*b2);
        QString broken = CueBetween(b1Focused, b1Plain);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("B1: ") + broken));
        broken = CueBetween(b2Focused, b2Plain);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("B2: ") + broken));

        shown.Click(QStringLiteral("Button1"));
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        QTest::mouseMove(shown.Form->windowHandle(), QPoint(400, 610)); // no hover
        broken = CueBetween(Drawn(*check), checkPlain);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("Button1 after a click: ") + broken));
        QCOMPARE(Drawn(*b2), b2Plain);

        QCOMPARE(b1->geometry(), Design::ButtonRect(1));
        QCOMPARE(b2->geometry(), Design::ButtonRect(2));
        QCOMPARE(check->geometry(), Design::CheckButton);
    }

    // Restoring a minimised window gives the focus back to its button and
    // leaves the list where its scroll bar put it.
    void minimisingAndRestoringLeavesTheList()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        for (int i = 0; i < 19; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(FocusName(), QStringLiteral("B20"));
        QScrollBar& bar = *shown.Control<QScrollArea>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
        bar.setValue(900); // B20 now out of view above

        shown.Form->showMinimized();
        QTRY_VERIFY(!shown.Form->isActiveWindow());
        shown.Form->showNormal();
        shown.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.Form.get()));
        QCOMPARE(FocusName(), QStringLiteral("B20"));
        QCOMPARE(bar.value(), 900);
    }

    // A label announces a new text with a text event, never with a value
    // event: a label has no value interface.
    void labelsAnnounceTheirTextAsText()
    {
        TShownWindow shown;
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000); // the bridge finds its bus
        static QList<QPair<QString, QAccessible::Event>>* seen = nullptr;
        QList<QPair<QString, QAccessible::Event>> events;
        seen = &events;
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (seen != nullptr && event->object() != nullptr)
                seen->append({event->object()->objectName(), event->type()});
        });
        shown.Click(QStringLiteral("B7"));
        QVERIFY(shown.Tick());
        shown.Click(QStringLiteral("Button1"));
        shown.Click(QStringLiteral("Label5"));
        QAccessible::installUpdateHandler(nullptr);
        seen = nullptr;

        for (const QString& label : {QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label5")}) {
            QVERIFY2(events.contains(qMakePair(label, QAccessible::TextUpdated)), qPrintable(label));
            QVERIFY2(!events.contains(qMakePair(label, QAccessible::ValueChanged)), qPrintable(label));
        }
    }

    // With a screen reader listening, choosing and ticking are heard as
    // new texts, and Qt's bridge writes no refusal to stderr.
    void aScreenReaderHearsTheLabelsAndStderrStaysQuiet()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000); // the bridge finds its bus
        QStringList messages;
        Messages = &messages;
        PreviousHandler = qInstallMessageHandler(Record);
        {
            TShownWindow shown;
            QVERIFY(shown.Active);
            TListener listener;
            QVERIFY(listener.Attach());
            shown.Click(QStringLiteral("B7"));
            // The bridge learns of the listener through the registry.
            const auto heardTheStopwatch = [&listener] {
                return std::any_of(listener.Inserted.cbegin(), listener.Inserted.cend(),
                                   [](const QString& text) { return text.startsWith(QLatin1String("0 : ")); });
            };
            for (int i = 0; i < 100 && !heardTheStopwatch(); ++i) {
                QVERIFY(shown.Tick());
                QTest::qWait(50);
            }
            QVERIFY(heardTheStopwatch());
            shown.Click(QStringLiteral("B12"));
            QVERIFY(shown.Tick());
            QTRY_VERIFY2(listener.Inserted.contains(QStringLiteral("12")),
                         qPrintable(listener.Inserted.join(QLatin1Char('|'))));
            QTRY_VERIFY(listener.Inserted.contains(QStringLiteral("0 : 1")));
        }
        qInstallMessageHandler(PreviousHandler);
        Messages = nullptr;
        for (const QString& message : messages)
            QVERIFY2(!message.contains(QLatin1String("ValueChanged")), qPrintable(message));
    }
};

QTEST_MAIN(TestWindowDesktop)
#include "test_window_desktop.moc"
