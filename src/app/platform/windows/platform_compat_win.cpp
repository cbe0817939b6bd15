// SPDX-License-Identifier: MIT
#include "platform_compat.h"

// Windows tells Qt 5 and Qt 6 alike the monitor's logical DPI.
void UseQt6LogicalDpi() { }

void UseQt6PlatformChoice() { }

xcb_connection_t* QtXcbConnection() { return nullptr; }
