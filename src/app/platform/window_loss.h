// SPDX-License-Identifier: MIT
#pragma once

#include "platform_compat.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>

class QWindow;

// Ends the event loop, as closing the window does, when the window system
// destroys the main window without closing it (on X11 any client may
// destroy any window): a program without its window would run on unseen.
// Install it on the application for the main window's lifetime, once the
// window's native window exists. On Windows only the window's own thread
// can destroy it, so there the watch has nothing to see.
class TWindowLossWatch : public QAbstractNativeEventFilter {
public:
    explicit TWindowLossWatch(QWindow& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, TNativeEventResult* result) override;

private:
    QPointer<QWindow> Window;
};
