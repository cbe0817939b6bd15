#pragma once

#include <QColor>

// The window's background, also behind the dictation list's buttons.
inline QColor WindowColour() { return {95, 197, 176}; }
