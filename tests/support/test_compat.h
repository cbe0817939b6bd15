// SPDX-License-Identifier: MIT
#pragma once

// What the tests take from Qt 6 that Qt 5.15 lacks, written once: Qt Test's
// check for an exception of a type, the u"…"_s literal for a QString, the
// offscreen platform's screens of a given size, and the height of a line.

#include "design.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <cmath>
#include <cstddef>

#ifndef QVERIFY_THROWS_EXCEPTION
#define QVERIFY_THROWS_EXCEPTION(exceptiontype, ...) QVERIFY_EXCEPTION_THROWN((__VA_ARGS__), exceptiontype)
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0)
namespace Qt::Literals::StringLiterals {
inline QString operator""_s(const char16_t* text, std::size_t size)
{
    return QString(reinterpret_cast<const QChar*>(text), static_cast<int>(size));
}
} // namespace Qt::Literals::StringLiterals
#endif

// Whether the offscreen platform takes its screens from the configuration
// file that ORFELKA_TEST_SCREEN names (1280 x 1024); Qt 5's offscreen screen
// is always 800 x 600, smaller than the window, so a placement on the large
// screen is seen there only on a real X server (test_program_run).
constexpr bool OffscreenScreensConfigurable = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0);

// The lines of a pane that its font's line height hides beyond the design's:
// none under Qt 6, which lays Liberation Sans of 19 px out 22 px apart; one
// where Qt 5's FreeType engine rounds the font's ascent and descent up each
// (18 + 5 = 23 px), and a pane of the designed height holds eleven whole
// lines of twelve.
inline int LinesBeyondDesign(const QFont& font)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    Q_UNUSED(font);
    return 0;
#else
    return std::ceil(QFontMetricsF(font).height()) > Design::PaneLineHeight ? 1 : 0;
#endif
}
