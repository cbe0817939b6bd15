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

// The connection to the X server of Qt's xcb platform; nullptr on any other
// platform, or in a build without XCB.
xcb_connection_t* QtXcbConnection();
