// SPDX-License-Identifier: MIT
#include "window_loss.h"

#include <QWindow>

// On Windows only the thread that made a window can destroy it: no other
// program can take the main window away, so there is nothing to watch.

TWindowLossWatch::TWindowLossWatch(QWindow& window)
    : Window(&window)
{ }

bool TWindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, TNativeEventResult* result)
{
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    Q_UNUSED(result);
    return false;
}
