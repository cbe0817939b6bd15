// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The floor that the program's window is measured against: what any Qt
// Widgets window that shows text must pay. A plain top-level widget of the
// main window's size and title with one label and one text pane, placed and
// set in the same face and sizes as the main window's, and nothing else: no
// adapters, no dictation list, no exercise. It models no behaviour of the
// program; it is the cost below which no window of this kind can go.
class TFloorWindow : public QWidget {
public:
    explicit TFloorWindow(QWidget* parent = nullptr);
};

// The floor for choosing a dictation: a window of the same size with two
// panes where the working and answer panes stand, the second one hidden, as
// the answer pane is while a dictation is worked on. SetTexts is the one
// thing choosing a dictation cannot avoid: replacing the text of both panes.
class TFloorPanes : public QWidget {
public:
    explicit TFloorPanes(QWidget* parent = nullptr);

    // Texts in the panes' own form, lines separated by LF.
    void SetTexts(const QString& first, const QString& second);

private:
    QPlainTextEdit* First = nullptr;
    QPlainTextEdit* Second = nullptr;
};

// The face of the main window's texts, asked for by the name it resolves to
// on these machines, so that the floor pays for the same glyphs.
QFont FloorFont(int pixelSize);
