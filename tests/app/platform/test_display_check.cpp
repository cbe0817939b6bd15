// SPDX-License-Identifier: MIT
// The display check against Qt's own choice of platform: which platform
// serves in which environment, which servers are asked, and the message
// when none serves, with the system's answers given by the test.

#include "display_check.h"
#include "platform_compat.h"

#include <QTest>

namespace {

QByteArray Message(const QByteArray& russian, const QByteArray& english)
{
    return "Не удалось открыть окно: нет графического экрана (" + russian + ").\n"
        + "Cannot open a window: no graphical display (" + english + ").\n";
}

} // namespace

class TDisplayCheckTest : public QObject {
    Q_OBJECT
private slots:
    void Choice_data();
    void Choice();
};

// Values in a row follow the column order below. Text is wrapped in QByteArray because a bare
// literal streamed into a row becomes a QString, which does not match these columns.
void TDisplayCheckTest::Choice_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("waylandSet");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<bool>("xServer");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("xAsked");

    const QByteArray none;
    QTest::newRow("Wayland from a console")
        << none << true << QByteArray("w-1") << QByteArray("tty") << none << true << true << false << none << false;
    QTest::newRow("Wayland session") << none << true << QByteArray("w-1") << QByteArray("wayland") << none << true
                                     << true << false << none << false;
    // WAYLAND_DISPLAY is unset but the session type is wayland, so the compositor is still asked,
    // with an empty socket name.
    QTest::newRow("Wayland session, the default socket")
        << none << false << none << QByteArray("wayland") << none << true << true << false << none << false;
    // Both servers would answer, so the message is empty either way; only the last column shows
    // that Wayland came first.
    QTest::newRow("Wayland before X, X not asked") << none << true << QByteArray("w-1") << QByteArray("x11")
                                                   << QByteArray(":0") << true << true << true << none << false;
    QTest::newRow("no compositor, X serves") << none << true << QByteArray("w-1") << QByteArray("tty")
                                             << QByteArray(":0") << true << false << true << none << true;
    // The compositor would answer, but without the plugin that does not help, and the choice falls
    // to X.
    QTest::newRow("no plugin, X serves") << none << true << QByteArray("w-1") << QByteArray("wayland")
                                         << QByteArray(":0") << false << true << true << none << true;
    QTest::newRow("X alone") << none << false << none << none << QByteArray(":0") << false << false << true << none
                             << true;
    // Every probe would say no, yet no message is expected: a platform other than Wayland or X11
    // is not judged here.
    QTest::newRow("another platform is left to Qt")
        << QByteArray("offscreen") << false << none << none << none << false << false << false << none << false;

    QTest::newRow("nothing set") << none << false << none << QByteArray("tty") << none << true << false << false
                                 << Message("переменные WAYLAND_DISPLAY и DISPLAY не заданы",
                                            "neither WAYLAND_DISPLAY nor DISPLAY is set")
                                 << false;
    // The compositor would answer if asked, so the expected message proves that an empty name
    // outside a Wayland session is not tried.
    QTest::newRow("an empty WAYLAND_DISPLAY names no socket")
        << none << true << none << QByteArray("tty") << none << true << true << false
        << Message("переменные WAYLAND_DISPLAY и DISPLAY не заданы", "neither WAYLAND_DISPLAY nor DISPLAY is set")
        << false;
    // When both fail, the Wayland reason comes first and the X reason follows after a semicolon.
    QTest::newRow("no compositor, no DISPLAY")
        << none << true << QByteArray("w-1") << QByteArray("tty") << none << true << false << false
        << Message("WAYLAND_DISPLAY=w-1: композитор Wayland не отвечает; переменная DISPLAY не задана",
                   "WAYLAND_DISPLAY=w-1: no Wayland compositor answers; DISPLAY is not set")
        << false;
    // The missing plugin is the reported reason even though the compositor would answer. The
    // package name is spliced in from QtWaylandPackage, so the row follows its value.
    QTest::newRow("no plugin, no X server")
        << none << true << QByteArray("w-1") << QByteArray("tty") << QByteArray(":5") << false << true << false
        << Message(QByteArray("WAYLAND_DISPLAY=w-1: модуль Qt для Wayland не установлен (пакет ") + QtWaylandPackage
                       + "); DISPLAY=:5: X-сервер не отвечает",
                   QByteArray("WAYLAND_DISPLAY=w-1: Qt's Wayland plugin is not installed (package ") + QtWaylandPackage
                       + "); DISPLAY=:5: no X server answers")
        << true;
    QTest::newRow("no WAYLAND_DISPLAY, no X server")
        << none << false << none << none << QByteArray(":987") << true << false << false
        << Message("переменная WAYLAND_DISPLAY не задана; DISPLAY=:987: X-сервер не отвечает",
                   "WAYLAND_DISPLAY is not set; DISPLAY=:987: no X server answers")
        << true;
    // Where X11 alone is asked for, the message speaks of X11 alone.
    QTest::newRow("xcb asked for, no DISPLAY")
        << QByteArray("xcb") << true << QByteArray("w-1") << QByteArray("wayland") << none << true << true << false
        << Message("переменная DISPLAY не задана", "DISPLAY is not set") << false;
    QTest::newRow("xcb asked for, no X server")
        << QByteArray("xcb") << false << none << none << QByteArray(":987") << true << true << false
        << Message("DISPLAY=:987: X-сервер не отвечает", "DISPLAY=:987: no X server answers") << true;
    // X would serve here, but a request for wayland alone neither asks it nor mentions DISPLAY.
    QTest::newRow("wayland asked for, X not tried")
        << QByteArray("wayland") << false << none << none << QByteArray(":0") << true << false << true
        << Message("переменная WAYLAND_DISPLAY не задана", "WAYLAND_DISPLAY is not set") << false;
    // Entries are split at the semicolon and arguments after the colon are ignored: wayland-egl
    // finds no compositor, then xcb on :0 serves.
    QTest::newRow("a list with arguments, the second serves")
        << QByteArray("wayland-egl:foo=1;xcb") << true << QByteArray("w-1") << none << QByteArray(":0") << true << false
        << true << none << true;
}

void TDisplayCheckTest::Choice()
{
    QFETCH(QByteArray, platform);
    QFETCH(bool, waylandSet);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(bool, plugin);
    QFETCH(bool, compositor);
    QFETCH(bool, xServer);
    QFETCH(QByteArray, message);
    QFETCH(bool, xAsked);

    TDisplayEnvironment environment;
    environment.Platform = platform;
    environment.WaylandDisplaySet = waylandSet;
    environment.WaylandDisplay = waylandDisplay;
    environment.SessionType = sessionType;
    environment.Display = display;
    bool asked = false;
    // A mark for "never asked", since an empty name is a real question in the default socket row.
    QByteArray socketAsked = "-";
    const TDisplayProbes probes{[&] { return plugin; },
                                [&](const QByteArray& name) {
                                    socketAsked = name;
                                    return compositor;
                                },
                                [&](const QByteArray& name) {
                                    // Noted before the name is compared, so a question about a
                                    // wrong display counts too; such a question gets no for an
                                    // answer.
                                    asked = true;
                                    return name == display && xServer;
                                }};
    // Must come before the checks below, as this call is what runs the probes.
    QCOMPARE(MissingDisplayMessage(environment, probes), message);
    QCOMPARE(asked, xAsked);
    if (socketAsked != "-")
        QCOMPARE(socketAsked, waylandDisplay);
}

// No application object is created, so the test itself needs no display.
QTEST_APPLESS_MAIN(TDisplayCheckTest)
#include "test_display_check.moc"
