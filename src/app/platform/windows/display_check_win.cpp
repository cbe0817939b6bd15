// SPDX-License-Identifier: MIT
#include "display_check.h"

// A program started on the Windows desktop always has one to open its window
// on: there is nothing to ask beforehand.
QByteArray MissingDisplayMessage() { return {}; }
