// SPDX-License-Identifier: MIT
#include "qt_translation.h"

#include "platform_compat.h"

#include <QCoreApplication>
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

bool InstallQtTranslation()
{
#ifdef ORFELKA_QT_TRANSLATIONS
    // A static Qt's catalogue is compiled in: nothing lies beside the program.
    return InstallQtTranslation(QStringLiteral(ORFELKA_QT_TRANSLATIONS));
#else
    return InstallQtTranslation(QtFolder(QLibraryInfo::TranslationsPath));
#endif
}
