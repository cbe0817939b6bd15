// SPDX-License-Identifier: MIT
#pragma once

// The window as it was designed, written down once on the test side: places
// and sizes in logical pixels at 96 pixels per inch, font sizes in pixels,
// colours, the list's geometry and the ticker's period. Tests take their
// expectations from here and never from the program's own constants, so a
// wrong number in the program is a failing test, not a matching one.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Design {

// The window's client area.
inline constexpr QSize ClientSize{851, 613};

// Corners of the self-sizing labels; their sizes follow their texts.
inline constexpr QPoint HeadingCorner{184, 0};         // Label1
inline constexpr QPoint NumberCorner{448, 0};          // Label3
inline constexpr QPoint AnswerHeadingCorner{264, 298}; // Label2
inline constexpr QPoint StopwatchCorner{714, 512};     // Label4

// Controls of a fixed box.
inline constexpr QRect CounterBox{608, 0, 33, 25};     // Label5
inline constexpr QRect WorkingPane{8, 27, 673, 270};   // Memo1
inline constexpr QRect AnswerPane{8, 330, 673, 270};   // Memo2
inline constexpr QRect CheckButton{712, 552, 113, 30}; // Button1
inline constexpr QRect ListBox{696, 24, 145, 481};     // ScrollBox1

// The panes' lines, 22 px apart: twelve of them, the caret's line after the
// last CR LF included, between the panes' inner margins.
inline constexpr int PaneLineHeight = 22;

// Font sizes in pixels.
inline constexpr int HeadingPixels = 21; // Label1, Label2, Label3
inline constexpr int CounterPixels = 24; // Label5, Label4
inline constexpr int ControlPixels = 19; // panes and buttons

// Colours.
inline const QColor WindowColour(95, 197, 176);
inline const QColor Black(0, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Red(255, 0, 0);
// The answer pane's disabled text: a grey that stays readable.
inline const QColor DisabledText(109, 109, 109);

// The dictation list: one button per dictation at a pitch of 40 px, inside a
// box with a 2 px edge.
inline constexpr int ButtonCount = 41;
inline constexpr int ButtonWidth = 110;
inline constexpr int ButtonHeight = 30;
inline constexpr int ButtonPitch = 40;
inline constexpr int ListEdge = 2;
inline constexpr int VisibleHeight = ListBox.height() - 2 * ListEdge; // 477
inline constexpr int VisibleWidth = ListBox.width() - 2 * ListEdge;   // 141, the scroll bar included
inline constexpr int ContentHeight = ButtonPitch * (ButtonCount - 1) + ButtonHeight;
inline constexpr int MaxScroll = ContentHeight - VisibleHeight;
inline constexpr int ScrollStep = 8; // one arrow of the scroll bar
inline constexpr int ButtonsInViewAtTop = 12;

// Button n's top in the list's content, and its rectangle there.
constexpr int ButtonTop(int n) { return ButtonPitch * (n - 1); }

constexpr QRect ButtonRect(int n) { return {0, ButtonTop(n), ButtonWidth, ButtonHeight}; }

// The ticker's period in milliseconds.
inline constexpr int TickerPeriod = 1000;

inline QString ButtonName(int n) { return QStringLiteral("B%1").arg(n); }

// The Tab cycle: B1 ... B41, Button1, Memo1, then B1 again. The list itself,
// the labels and the disabled answer pane are never reached.
inline QStringList TabCycle()
{
    QStringList names;
    for (int n = 1; n <= ButtonCount; ++n)
        names << ButtonName(n);
    names << QStringLiteral("Button1") << QStringLiteral("Memo1");
    return names;
}

} // namespace Design
