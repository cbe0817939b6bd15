// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The whole text of a list of lines, the form in which the panes hold a
// dictation's side: every line followed by CR LF, the last one included;
// characters are carried over exactly.
QString PaneText(const QStringList& lines);
