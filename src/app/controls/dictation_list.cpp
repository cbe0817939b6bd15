// SPDX-License-Identifier: MIT
#include "dictation_list.h"

#include "controls_compat.h"
#include "enter_click.h"
#include "focus_cue.h"
#include "left_press.h"
#include "palette.h"

#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

TDictationList::TDictationList(int count, QWidget* parent)
    : TDictationList(count, QFont(), QColor(), parent)
{ }

TDictationList::TDictationList(int count, const QFont& font, const QColor& captionColour, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);

    if (FontSetsAnything(font))
        setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour());
    if (captionColour.isValid())
        colours.setColor(QPalette::ButtonText, captionColour);
    setPalette(colours);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    viewport()->setFocusPolicy(Qt::NoFocus);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    content->setFocusPolicy(Qt::NoFocus);
    int bottom = 0;
    for (int n = 1; n <= count; ++n) {
        // The digits made once, for caption and name alike, and joined
        // without QString::arg, which costs measurably at start-up
        // (docs/performance.md).
        const QString digits = QString::number(n);
        auto* button = new QPushButton(QStringLiteral("Диктант") + digits, content);
        button->setObjectName(QStringLiteral("B") + digits);
        button->setGeometry(0, ButtonPitch * (n - 1), ButtonWidth, ButtonHeight);
        // The list's own filter gives its buttons Enter (see ClickOnEnter)
        // and the focus on a left press. One filter for all, not one object
        // per behaviour per button: two more filter objects on each button
        // and a search of the buttons for every event were measured as one
        // of the larger costs of start-up (docs/performance.md).
        button->installEventFilter(this);
        PressWithLeftButtonOnly(*button, ELeftPressFilter::Caller);
        ShowFocusCue(*button);
        connect(button, &QAbstractButton::clicked, this, [this, n] { emit Chosen(n); });
        Buttons.append(button);
        bottom = button->geometry().bottom() + 1;
    }
    content->resize(ButtonWidth, bottom);
    setWidget(content);

    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(SingleStep);
    }
    verticalScrollBar()->setTracking(false);
}

int TDictationList::Count() const { return static_cast<int>(Buttons.size()); }

void TDictationList::ScrollIntoView(const QWidget& child)
{
    if (!viewport()->isAncestorOf(&child))
        return;
    const int visible = viewport()->height();
    const int top = child.mapTo(viewport(), QPoint(0, 0)).y();
    const int bottom = top + child.height();
    QScrollBar& bar = *verticalScrollBar();
    if (top < 0 || child.height() > visible)
        bar.setValue(bar.value() + top);
    else if (bottom > visible)
        bar.setValue(bar.value() + bottom - visible);
}

bool TDictationList::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of every button passes here; only four kinds matter, and
    // only they look for the button among the 41 (the search for every
    // event was measurable in a window's start-up).
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::KeyPress)
        return QScrollArea::eventFilter(watched, event);
    const auto found = std::find(Buttons.cbegin(), Buttons.cend(), watched);
    if (found == Buttons.cend())
        return QScrollArea::eventFilter(watched, event);
    const auto index = static_cast<int>(found - Buttons.cbegin());
    // First, as the filter of PressWithLeftButtonOnly would.
    FocusOnLeftPress(*Buttons[index], *event);
    if (event->type() == QEvent::FocusIn) {
        // A closing popup, or the window getting the focus back, hands the
        // focus back to the button that had it; that is no new focus, and
        // the list stays where the user put it. (The first activation gives
        // B1 the focus with the list at its top, where B1 is in view.)
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            ScrollIntoView(*Buttons[index]);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A press on the button that already has the focus brings no FocusIn,
        // yet a partly hidden button still comes fully into view.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ScrollIntoView(*Buttons[index]);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsArrow(key->key())) {
            MoveFocus(index, key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
            return true;
        }
        if (ClickedByEnter(*Buttons[index], *key))
            return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

bool TDictationList::focusNextPrevChild(bool next)
{
    // QScrollArea would then scroll its own last focused button into view,
    // with a margin, even when Tab has just taken the focus out of the list;
    // the list would jump back to a button the user had scrolled away from.
    // The FocusIn filter already brings a newly focused button into view.
    return QWidget::focusNextPrevChild(next);
}

void TDictationList::keyPressEvent(QKeyEvent* event)
{
    // The list is moved by its scroll bar and by the focus only; keys that a
    // button leaves unhandled (Page Down, Home...) go on to the window.
    event->ignore();
}

void TDictationList::MoveFocus(int from, bool forward)
{
    const int count = Count();
    for (int step = 1; step < count; ++step) {
        const int i = ((forward ? from + step : from - step) % count + count) % count;
        QPushButton* button = Buttons[i];
        if (button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus)) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
