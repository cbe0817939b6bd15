// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window's controls sit, in logical pixels of its client
// area: the one home of these figures, for the window itself (unit1.cpp)
// and for the benchmarks' copy of it in stock Qt classes
// (bench/same_tree_window.cpp). The tests' oracle, tests/support/design.h,
// writes them down again on purpose.
namespace Form1Geometry {

inline constexpr QSize Client{851, 613};

// Corners of the labels that size themselves to their texts.
inline constexpr QPoint Label1{184, 0};
inline constexpr QPoint Label2{264, 298};
inline constexpr QPoint Label3{448, 0};
inline constexpr QPoint Label4{714, 512};

// Controls of a fixed box.
inline constexpr QRect Label5{608, 0, 33, 25};
inline constexpr QRect ScrollBox1{696, 24, 145, 481};
inline constexpr QRect Button1{712, 552, 113, 30};
inline constexpr QRect Memo1{8, 27, 673, 270};
inline constexpr QRect Memo2{8, 330, 673, 270};

} // namespace Form1Geometry
