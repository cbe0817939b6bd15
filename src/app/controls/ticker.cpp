// SPDX-License-Identifier: MIT
#include "ticker.h"

#include <stdexcept>
#include <utility>

TTicker::TTicker(const QString& objectName, QObject* parent)
    : QTimer(parent),
      Starter([](QTimer& timer) { timer.start(); })
{
    setObjectName(objectName);
    setInterval(Period);
    setSingleShot(false);
    setTimerType(Qt::PreciseTimer);
}

void TTicker::SetEnabled(bool enabled)
{
    if (!enabled) {
        stop();
        return;
    }
    if (isActive())
        return;
    Starter(*this);
    // A start that the system refused leaves timer id 0 (or none at all), yet
    // Qt 6 still calls such a timer active; the id alone tells.
    if (timerId() <= 0) {
        stop();
        throw std::runtime_error("Не удалось запустить секундомер: системе не хватает таймеров.");
    }
}

void TTicker::SetStarterForTesting(TStarter starter) { Starter = std::move(starter); }
