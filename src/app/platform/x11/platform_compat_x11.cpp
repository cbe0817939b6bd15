// SPDX-License-Identifier: MIT
#include "platform_compat.h"

#include <QByteArray>
#include <QGuiApplication>

#if ORFELKA_HAVE_XCB
#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
namespace {

// Whether the X server's resources (xrdb) set Xft.dpi, which Qt takes as
// the logical DPI.
bool XResourcesSetDpi()
{
#if ORFELKA_HAVE_XCB
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return false;
    // A server that drops the connection must not end the program with
    // SIGPIPE.
    struct sigaction ignore { };
    struct sigaction previous { };
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    // Filled in by xcb_connect from the display's name: ":0.1" gives 1.
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    bool set = false;
    // xcb_connect returns an object even when it fails, so the error is asked for here and the
    // object is released below either way.
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Steps to the chosen screen's root; the test of rem stops the walk if the server has
        // fewer screens.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem > 0) {
            // The length is in four-byte units, so up to 4 MiB of resources are read.
            const xcb_get_property_cookie_t cookie = xcb_get_property(
                connection, 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
            if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
                const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply)),
                                           xcb_get_property_value_length(reply));
                // The name counts only at the start of a line, so "*Xft.dpi:" does not match. The
                // text was copied, which lets the reply be freed next.
                set = resources.startsWith("Xft.dpi:") || resources.contains("\nXft.dpi:");
                std::free(reply);
            }
        }
    }
    xcb_disconnect(connection);
    // Restored only after the disconnect, so the whole life of the connection is covered.
    sigaction(SIGPIPE, &previous, nullptr);
    return set;
#else
    // With no XCB to ask, the caller falls back to 96 unless QT_FONT_DPI is set.
    return false;
#endif
}

} // namespace

void UseQt6LogicalDpi()
{
    // Qt 5 reads QT_FONT_DPI as the logical DPI of every screen.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI") && !XResourcesSetDpi())
        qputenv("QT_FONT_DPI", "96");
}
#else
void UseQt6LogicalDpi() { }
#endif

#if ORFELKA_HAVE_XCB && QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) && QT_CONFIG(xcb)
// The connection belongs to Qt and must not be closed by the caller. The application object must
// exist already; on a platform other than X11 the result is null.
xcb_connection_t* QtXcbConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
#elif ORFELKA_HAVE_XCB && QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QX11Info>

xcb_connection_t* QtXcbConnection() { return QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr; }
#else
// Null sends FrameExtents to Qt's own margins.
xcb_connection_t* QtXcbConnection() { return nullptr; }
#endif
