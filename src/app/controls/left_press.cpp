// SPDX-License-Identifier: MIT
#include "left_press.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>

namespace {

// Gives its button the focus on a left press, as Qt's click focus would,
// before the button handles the press.
class TLeftPressFocus : public QObject {
public:
    explicit TLeftPressFocus(QAbstractButton& button)
        : QObject(&button),
          Button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &Button)
            FocusOnLeftPress(Button, *event);
        return false;
    }

private:
    QAbstractButton& Button;
};

} // namespace

void PressWithLeftButtonOnly(QAbstractButton& button, ELeftPressFilter filter)
{
    button.setFocusPolicy(Qt::TabFocus);
    if (filter == ELeftPressFilter::Own)
        new TLeftPressFocus(button);
}

void FocusOnLeftPress(QAbstractButton& button, const QEvent& event)
{
    if ((event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
        && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton && button.isEnabled())
        button.setFocus(Qt::MouseFocusReason);
}
