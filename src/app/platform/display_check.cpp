/*
 * Decides whether a window can be opened, returning an empty array when it can and a bilingual
 * message when it cannot. Settings that lead elsewhere than to X11 end the check early; otherwise
 * DISPLAY must be set and, in a build with xcb, a trial connection to it must succeed.
 */
#include "display_check.h"

#include <QtGlobal>

#if ORFELKA_HAVE_XCB
#include <csignal>
#include <xcb/xcb.h>
#endif

namespace {

bool XServerAnswers(const QByteArray& display)
{
#if ORFELKA_HAVE_XCB
    // A server that drops the connection during the handshake must not end
    // the program with SIGPIPE.
    struct sigaction ignore { };
    struct sigaction previous { };
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect hands back a connection object even on failure, so the error code tells the
    // outcome and the disconnect below is due either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    sigaction(SIGPIPE, &previous, nullptr);
    return answers;
#else
    Q_UNUSED(display);
    return true;
#endif
}

} // namespace

QByteArray MissingDisplayMessage()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // "xcb" goes on to the DISPLAY test, while "offscreen" or "wayland;xcb" returns here.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland"
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return "Не удалось открыть окно: нет графического экрана (переменная DISPLAY не задана).\n"
               "Cannot open a window: no graphical display (DISPLAY is not set).\n";
    }
    if (XServerAnswers(display))
        return {};
    return "Не удалось открыть окно: нет графического экрана (DISPLAY=" + display
        + ": X-сервер не отвечает).\n"
          "Cannot open a window: no graphical display (DISPLAY="
        + display + ": no X server answers).\n";
}
