// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size `outer` goes at its first showing: centred on
// `screen` (the primary display's full area), both divisions dropping any
// remainder, and never left of or above the top-left corner of `desktop`
// (all screens together).
QPoint CentredPosition(QSize outer, const QRect& screen, const QRect& desktop);
