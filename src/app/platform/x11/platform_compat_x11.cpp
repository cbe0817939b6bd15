#include "platform_compat.h"

#include <QGuiApplication>

#if ORFELKA_HAVE_XCB && QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) && QT_CONFIG(xcb)
xcb_connection_t* QtXcbConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
#elif ORFELKA_HAVE_XCB && QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QX11Info>

xcb_connection_t* QtXcbConnection() { return QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr; }
#else
xcb_connection_t* QtXcbConnection() { return nullptr; }
#endif
