// SPDX-License-Identifier: MIT
#include "pane_text.h"

// Adds up the exact length first so that the text is allocated once: the lines "ab" and "" need 2
// + 2 + 0 + 2 = 6 characters, and an empty list gives an empty text.
QString PaneText(const QStringList& lines)
{
    static constexpr QStringView lineBreak = u"\r\n";
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + lineBreak.size();
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text += line;
        text += lineBreak;
    }
    return text;
}
