// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Watches a top-level widget for its first paint. Install it before the
// widget is shown; Wait() then runs the event loop until the first paint
// pass of the window, its children included, has finished. The first paint
// event of the window itself starts that pass and the pass ends before the
// event dispatch that started it returns.
class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(QWidget& window);

    // False when no paint came within the time limit.
    bool Wait(int timeoutMs = 10000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    bool Painted = false;
};

// Delivers whatever is pending, deferred deletions included, so that one
// measurement does not leave work behind for the next.
void DrainEvents();
