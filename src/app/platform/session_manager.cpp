// SPDX-License-Identifier: MIT
#include "session_manager.h"

#include <QGuiApplication>
#include <QSessionManager>

void NeverRestartWithTheSession()
{
    // The hint goes to the session manager with every save of the session,
    // after this signal.
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, qGuiApp,
                     [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
}
