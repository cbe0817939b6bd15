// SPDX-License-Identifier: MIT
#include "placement.h"

#include <algorithm>

QPoint CentredPosition(QSize outer, const QRect& screen, const QRect& desktop)
{
    // C++ division truncates, which drops the remainder on either side of 0.
    const int left = screen.left() + (screen.width() - outer.width()) / 2;
    const int top = screen.top() + (screen.height() - outer.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}
