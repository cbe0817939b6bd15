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
        : QObject(&button)
        , Button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &Button
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Button.isEnabled())
            Button.setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QAbstractButton& Button;
};

} // namespace

void PressWithLeftButtonOnly(QAbstractButton& button)
{
    button.setFocusPolicy(Qt::TabFocus);
    new TLeftPressFocus(button);
}
