#include "fonts.h"

QStringList ControlFontFamilies()
{
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

QFont ControlFont(int pixelSize)
{
    QFont font;
    font.setFamilies(ControlFontFamilies());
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
