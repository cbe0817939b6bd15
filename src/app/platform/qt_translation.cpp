#include "qt_translation.h"

#include "platform_compat.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtTranslation(const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool InstallQtTranslation() { return InstallQtTranslation(QtFolder(QLibraryInfo::TranslationsPath)); }
