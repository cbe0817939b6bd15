// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

// The one face of every text the window shows, at a pixel size.
//
// The layout was drawn for "Microsoft Sans Serif", which is asked for first.
// Where it is missing the choice must not be left to whatever fontconfig
// ranks first: Liberation Sans (Debian fonts-liberation2, a dependency of
// ours) and then Arimo share Arial's metrics, the closest to the face the
// layout was drawn for. Sizes are em heights in pixels, so texts keep their
// size in logical pixels at every screen density.
QStringList ControlFontFamilies();
QFont ControlFont(int pixelSize);

// The window's own font, which no visible text uses: "MS Sans Serif" at 11
// pixels where installed, else the controls' face.
QFont WindowFont();

// The families of `wanted` that are installed, in their order; all of
// `wanted` when none is. Qt resolves such a list to the same face as the
// whole one, but without a fontconfig fallback search for every missing
// family before it.
QStringList InstalledFamilies(const QStringList& wanted);
