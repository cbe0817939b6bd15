// SPDX-License-Identifier: MIT
// Qt's choice of platform and the message, from the environment and the
// system's answers alone; what the system is asked is each platform's own
// (x11/, windows/).

#include "display_check.h"

#include "platform_compat.h"

#include <QList>

#include <optional>

namespace {

// One platform's reason, in both languages.
struct TReason {
    QByteArray Russian;
    QByteArray English;
    bool Unset = false;
};

TReason WaylandReason(const TDisplayEnvironment& environment, bool pluginInstalled)
{
    const QByteArray& name = environment.WaylandDisplay;
    if (!pluginInstalled) {
        const QByteArray display = name.isEmpty() ? QByteArray() : "WAYLAND_DISPLAY=" + name + ": ";
        return {display + "модуль Qt для Wayland не установлен (пакет " + QtWaylandPackage + ")",
                display + "Qt's Wayland plugin is not installed (package " + QtWaylandPackage + ")"};
    }
    if (name.isEmpty())
        return {"переменная WAYLAND_DISPLAY не задана", "WAYLAND_DISPLAY is not set", true};
    return {"WAYLAND_DISPLAY=" + name + ": композитор Wayland не отвечает",
            "WAYLAND_DISPLAY=" + name + ": no Wayland compositor answers"};
}

TReason X11Reason(const TDisplayEnvironment& environment)
{
    const QByteArray& display = environment.Display;
    if (display.isEmpty())
        return {"переменная DISPLAY не задана", "DISPLAY is not set", true};
    return {"DISPLAY=" + display + ": X-сервер не отвечает", "DISPLAY=" + display + ": no X server answers"};
}

} // namespace

QByteArray MissingDisplayMessage(const TDisplayEnvironment& environment, const TDisplayProbes& probes)
{
    // The platforms Qt tries, in its order (QGuiApplication picks the first
    // that starts).
    QList<QByteArray> platforms;
    if (!environment.Platform.isEmpty()) {
        for (const QByteArray& entry : environment.Platform.split(';')) {
            const QByteArray name = entry.split(':').first().trimmed();
            if (!name.isEmpty())
                platforms.append(name);
        }
    } else {
        if (environment.WaylandDisplaySet || environment.SessionType == "wayland")
            platforms.append("wayland");
        platforms.append("xcb");
    }
    std::optional<TReason> wayland;
    std::optional<TReason> x11;
    for (const QByteArray& platform : platforms) {
        if (platform == "xcb") {
            if (!environment.Display.isEmpty() && probes.XServerAnswers(environment.Display))
                return {};
            x11 = X11Reason(environment);
        } else if (platform.startsWith("wayland")) {
            const bool installed = probes.WaylandPluginInstalled();
            // An empty WAYLAND_DISPLAY names no socket; an unset one the
            // default.
            const bool named = !(environment.WaylandDisplaySet && environment.WaylandDisplay.isEmpty());
            if (installed && named && probes.CompositorAnswers(environment.WaylandDisplay))
                return {};
            wayland = WaylandReason(environment, installed);
        } else {
            return {};
        }
    }
    // Where Qt would have tried Wayland had its variable been set, the
    // message names that too.
    if (environment.Platform.isEmpty() && !wayland)
        wayland = WaylandReason(environment, true);

    QByteArray russian;
    QByteArray english;
    if (wayland && x11 && wayland->Unset && x11->Unset) {
        russian = "переменные WAYLAND_DISPLAY и DISPLAY не заданы";
        english = "neither WAYLAND_DISPLAY nor DISPLAY is set";
    } else {
        for (const std::optional<TReason>* reason : {&wayland, &x11}) {
            if (!*reason)
                continue;
            russian += (russian.isEmpty() ? "" : "; ") + (*reason)->Russian;
            english += (english.isEmpty() ? "" : "; ") + (*reason)->English;
        }
    }
    return "Не удалось открыть окно: нет графического экрана (" + russian + ").\n"
        + "Cannot open a window: no graphical display (" + english + ").\n";
}
