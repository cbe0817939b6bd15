// SPDX-License-Identifier: MIT
#include "enter_click.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Clicks its button on Enter or Return while the button has the focus.
class TEnterClick : public QObject {
public:
    explicit TEnterClick(QAbstractButton& button)
        : QObject(&button),
          Button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &Button || event->type() != QEvent::KeyPress)
            return false;
        return ClickedByEnter(Button, *static_cast<QKeyEvent*>(event));
    }

private:
    QAbstractButton& Button;
};

} // namespace

void ClickOnEnter(QAbstractButton& button)
{
    // TEnterClick has no meta-object of its own, so findChild<TEnterClick*>
    // would take any child for one; look at the children's real types.
    for (QObject* child : button.children())
        if (dynamic_cast<TEnterClick*>(child) != nullptr)
            return;
    new TEnterClick(button);
}

bool ClickedByEnter(QAbstractButton& button, const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Auto-repeat is ignored, as Qt ignores it for the space bar.
    if (!key.isAutoRepeat())
        button.click();
    return true;
}
