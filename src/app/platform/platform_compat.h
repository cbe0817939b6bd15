// SPDX-License-Identifier: MIT
#pragma once

// What Qt 5.15 and Qt 6 spell differently for the platform room, written
// once.

#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

struct xcb_connection_t;

// The last argument of QAbstractNativeEventFilter::nativeEventFilter.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using TNativeEventResult = qintptr;
#else
using TNativeEventResult = long;
#endif

// One of the folders Qt was installed with (its translations, its plugins).
inline QString QtFolder(QLibraryInfo::LibraryLocation folder)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(folder);
#else
    return QLibraryInfo::location(folder);
#endif
}

// Before the application object: under Qt 5, the logical DPI that Qt 6 takes
// where the desktop names none (no Xft.dpi among the X resources, or no X
// server), 96, instead of the physical DPI by which Qt 5 would scale the
// window. Under Qt 6, and on Windows, where both take the monitor's logical
// DPI, nothing.
void UseQt6LogicalDpi();

// Before the application object, once the display check has passed: under
// Qt 5, the platform Qt 6 would choose (Wayland wherever WAYLAND_DISPLAY or
// the session type names it and a compositor answers, else X11), where
// QT_QPA_PLATFORM does not name one. Under Qt 6, and on Windows, nothing.
void UseQt6PlatformChoice();

// The Debian package of Qt's Wayland platform.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
inline constexpr char QtWaylandPackage[] = "qt6-wayland";
#else
inline constexpr char QtWaylandPackage[] = "qtwayland5";
#endif

// The connection to the X server of Qt's xcb platform; nullptr on any other
// platform, or in a build without XCB.
xcb_connection_t* QtXcbConnection();
