// SPDX-License-Identifier: MIT
#include "focus_cue.h"

#include "controls_compat.h"
#include "palette.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Draws push buttons with a solid frame while they have the focus, through a proxy style that the
// buttons share. drawControl() paints the face first and the frame over it, while drawPrimitive()
// drops the style's own focus rectangle. ShowFocusCue() creates the style when there is none and
// puts it on the button; the application object must exist by then, since the constructor reads
// its style.
constexpr int CueInset = 2; // from the button's edge, inside its border
constexpr int CueWidth = 2;

class TFocusCueStyle : public QProxyStyle {
public:
    // A proxy style owns its base, so it gets a fresh instance made by name rather than the
    // application's own style object.
    TFocusCueStyle()
        : QProxyStyle(QStyleFactory::create(StyleName(*QApplication::style())))
    { }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr || qobject_cast<const QPushButton*>(widget) == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The face as without a key pressed, then the cue over it.
        QStyleOptionButton plain = *button;
        plain.state &= ~State_KeyboardFocusChange;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        if (plain.state & State_HasFocus)
            DrawCue(*painter, plain.rect);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && qobject_cast<const QPushButton*>(widget) != nullptr)
            return; // the cue of drawControl stands in for it
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static void DrawCue(QPainter& painter, const QRect& rect)
    {
        const QRect outer = rect.adjusted(CueInset, CueInset, -CueInset, -CueInset);
        painter.save();
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), CueWidth), FocusCueColour());
        // bottom() names the last row inside, hence the + 1: on a button 30 pixels high the frame
        // ends at row 27, and this bar fills rows 26 and 27.
        painter.fillRect(QRect(outer.left(), outer.bottom() - CueWidth + 1, outer.width(), CueWidth), FocusCueColour());
        painter.fillRect(QRect(outer.left(), outer.top(), CueWidth, outer.height()), FocusCueColour());
        painter.fillRect(QRect(outer.right() - CueWidth + 1, outer.top(), CueWidth, outer.height()), FocusCueColour());
        painter.restore();
    }
};

} // namespace

void ShowFocusCue(QPushButton& button)
{
    // setStyle() does not take ownership, so the application object does; the QPointer turns null
    // when the style is deleted, and a later call makes a new one.
    static QPointer<TFocusCueStyle> style;
    if (style.isNull()) {
        style = new TFocusCueStyle;
        style->setParent(QCoreApplication::instance());
    }
    button.setStyle(style);
}
