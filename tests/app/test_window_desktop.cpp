// The window on a desktop: an X server with a window manager (openbox) that
// frames and activates windows. The outer frame stands centred from the
// window's first showing on; minimising and restoring leaves the list where
// it was.

#include "window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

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
    const auto atom = Reply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto property = Reply(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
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

QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace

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
        TForm1 form;
        form.winId();
        TExposures exposures(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(300); // a later move would arrive meanwhile

        const QRect outer = OuterRect(form);
        QVERIFY2(outer.height() > TForm1::ClientHeight, "no title bar");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(outer.topLeft(), QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
        QVERIFY(!exposures.Places.isEmpty());
        for (const QRect& place : exposures.Places)
            QCOMPARE(place, outer);
        QCOMPARE(form.size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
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
};

QTEST_MAIN(TestWindowDesktop)
#include "test_window_desktop.moc"
