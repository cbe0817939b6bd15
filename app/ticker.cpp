/*
 * Wraps a precise repeating timer in an on/off switch and turns a start that leaves it inactive
 * into an exception.
 */
#include "ticker.h"

#include <stdexcept>
#include <utility>

TTicker::TTicker(const QString& objectName, QObject* parent)
    : QTimer(parent)
    , Starter([](QTimer& timer) { timer.start(); })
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
    // QTimer::start() on an active timer would begin its period anew, so a repeated enable does
    // nothing.
    if (isActive())
        return;
    Starter(*this);
    if (!isActive())
        throw std::runtime_error("Не удалось запустить секундомер: системе не хватает таймеров.");
}

void TTicker::SetStarterForTesting(TStarter starter)
{
    Starter = std::move(starter);
}
