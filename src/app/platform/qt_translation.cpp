/*
 * Loads Qt's Russian catalogue from a folder, by default Qt's own, and installs it in the
 * application.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslation(const QString& folder)
{
    // Installing takes no ownership, so the application object is the parent that keeps the
    // translator alive.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool InstallQtTranslation() { return InstallQtTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }
