// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QWidget>

// The second floor: the tree of widgets that the program's first frame
// shows, built from stock Qt classes alone. A window of the main window's
// client size, flags, title and colour with the five labels, the two panes
// and the scrolled list of 41 push buttons at their pitch with the check
// button after it, in the same places, faces, texts and colours, the answer
// pane hidden and disabled and the counter hidden as at start, the first
// button taking the focus when the window is activated. None of the
// program's adapters, catalogue, start-up or accessibility descriptions:
// what is left between the program and this window is the program's own
// cost. It models no behaviour of the program.
class TSameTreeWindow : public QWidget {
public:
    explicit TSameTreeWindow(QWidget* parent = nullptr);
};

// The face of the program's texts as it resolves on these machines, with
// the program's hinting, so that both draw the same glyphs.
QFont SameTreeFont(int pixelSize);
