// SPDX-License-Identifier: MIT
#pragma once

// What Qt 5.15 and Qt 6 spell differently for fonts, written once: Qt 6's
// font database is all static functions, Qt 5's is asked through an object.

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using TFontDatabase = QFontDatabase;
#else
// A Qt 5 font database whose functions are called as Qt 6's static ones.
class TFontDatabase {
public:
    static QStringList families() { return QFontDatabase().families(); }
    static bool hasFamily(const QString& family) { return QFontDatabase().hasFamily(family); }
    static QList<QFontDatabase::WritingSystem> writingSystems(const QString& family)
    {
        return QFontDatabase().writingSystems(family);
    }
};
#endif
