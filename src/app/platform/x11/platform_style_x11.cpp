// SPDX-License-Identifier: MIT
#include "platform_style.h"

// Qt's own choice for the desktop: Fusion where no platform theme asks for
// another.
QString PlatformStyleName() { return {}; }
