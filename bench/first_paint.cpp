// SPDX-License-Identifier: MIT
#include "first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

// Waits for a window's first paint by filtering its events: the filter only sets a flag, and Wait
// pumps the event loop until it sees that flag or runs out of time, then removes the filter, so an
// object serves one wait.
TFirstPaint::TFirstPaint(QWidget& window)
    : Window(window)
{
    Window.installEventFilter(this);
}

bool TFirstPaint::Wait(int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!Painted && elapsed.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    Window.removeEventFilter(this);
    return Painted;
}

bool TFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Window && event->type() == QEvent::Paint)
        Painted = true;
    return false;
}

void DrainEvents()
{
    // Sent by name because processEvents called outside a running event loop may leave deferred
    // deletions queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
