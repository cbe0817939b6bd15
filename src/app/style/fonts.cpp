// SPDX-License-Identifier: MIT
#include "fonts.h"

#include "style_compat.h"

#include <QFontDatabase>

QStringList ControlFontFamilies()
{
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

QFont ControlFont(int pixelSize)
{
    QFont font;
    static const QStringList families = InstalledFamilies(ControlFontFamilies());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Hinting only in the vertical keeps the horizontal advances those of the
    // face's design, so the widths of texts do not depend on the hinting that
    // a desktop happens to configure.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont WindowFont()
{
    QFont font = ControlFont(11);
    static const QStringList families =
        InstalledFamilies(QStringList{QStringLiteral("MS Sans Serif")} + ControlFontFamilies());
    font.setFamilies(families);
    return font;
}

QStringList InstalledFamilies(const QStringList& wanted)
{
    // One look at the database's list: QFontDatabase::hasFamily would ask
    // fontconfig to resolve aliases for every name.
    const QStringList all = TFontDatabase::families();
    QStringList installed;
    for (const QString& family : wanted) {
        if (all.contains(family, Qt::CaseInsensitive))
            installed.append(family);
    }
    return installed.isEmpty() ? wanted : installed;
}
