// SPDX-License-Identifier: MIT
#include "window_loss.h"

#include <QCoreApplication>
#include <QWindow>

#if ORFELKA_HAVE_XCB
#include <xcb/xcb.h>
#endif

// Ends the event loop when the X server reports the watched window destroyed. As a native event
// filter it returns false throughout, so Qt still handles each event.
TWindowLossWatch::TWindowLossWatch(QWindow& window)
    : Window(&window)
{ }

bool TWindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, TNativeEventResult* result)
{
    Q_UNUSED(result);
#if ORFELKA_HAVE_XCB
    if (eventType != "xcb_generic_event_t" || Window.isNull())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Checking handle() first keeps winId() from creating a new native window.
    if (Window->handle() != nullptr && destroyed->window == static_cast<xcb_window_t>(Window->winId()))
        QCoreApplication::quit();
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}
