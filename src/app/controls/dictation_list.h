// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>

class QPushButton;

// The scrolling list of dictation buttons B1 ... B<count>.
//
// Responsible for the buttons themselves (names, captions, places at a pitch
// of 40 px, tab order), for bringing a button fully into view with no margin
// when the focus comes to it (not when the window gets the focus back), for
// arrow keys that move the focus between the buttons with wrap-around, for
// Enter clicking a focused button, and for the scroll bar's steps (8 px per
// arrow, the visible height per page, no tracking while the thumb is
// dragged). The list itself never takes the focus.
//
// It knows nothing of the exercise: a click on button n is announced by
// Chosen(n), and the window decides what that means. Font, caption colour and
// placement are the window's; the buttons take the font and colour of the
// list. Given to the constructor, they are the list's before its buttons
// join it, so the buttons take them once; set later, every button takes them
// again.
class TDictationList : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 110;
    static constexpr int ButtonHeight = 30;
    static constexpr int ButtonPitch = 40;
    static constexpr int SingleStep = 8;

    explicit TDictationList(int count, QWidget* parent = nullptr);
    TDictationList(int count, const QFont& font, const QColor& captionColour, QWidget* parent = nullptr);

    int Count() const;

    // Scrolls so that `child`, a widget inside the list, is fully in view:
    // a top above the visible area is aligned with its top edge, otherwise a
    // bottom below it with its bottom edge; else nothing moves.
    void ScrollIntoView(const QWidget& child);

signals:
    void Chosen(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MoveFocus(int from, bool forward);

    QList<QPushButton*> Buttons;
};
