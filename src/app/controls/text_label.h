// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A static text of the window: plain text drawn from its top-left corner on
// the window's own background, in the font and colour it is given.
//
// A self-sizing label takes the size of its text, measured as one line in
// its own font (an empty text as one blank), whenever it is created and
// whenever SetText changes the text; its left and top edges stay put. A fixed
// label keeps its box and cuts off what falls outside. A new font is
// measured anew. Change the text through SetText: QLabel::setText leaves the
// size alone.
class TTextLabel : public QLabel {
    Q_OBJECT
public:
    enum class ESizing { ToText, Fixed };

    TTextLabel(const QString& objectName, ESizing sizing, QWidget* parent);

    void SetText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    ESizing SizingMode = ESizing::ToText;
};

// The counter label: a fixed label that raises Clicked for a press and a
// release of the left mouse button inside it. The second press of a double
// click is no press, so a double click clicks once. While hidden it takes no
// clicks at all. The pointer over it is a hand.
class TClickLabel : public TTextLabel {
    Q_OBJECT
public:
    TClickLabel(const QString& objectName, QWidget* parent);

    // What a press and release inside the label does; used by assistive
    // technology. Does nothing while the label is hidden.
    void Click();

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool Pressed = false;
};
