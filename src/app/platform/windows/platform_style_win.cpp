// SPDX-License-Identifier: MIT
#include "platform_style.h"

// The system's themed controls, as the manifest's Common-Controls 6.0 gives
// them to native programs.
QString PlatformStyleName() { return QStringLiteral("windowsvista"); }
