#include "display_check.h"

#include "platform_compat.h"

#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#if ORFELKA_HAVE_XCB
#include <csignal>
#include <xcb/xcb.h>
#endif

namespace {

bool XServerAnswers(const QByteArray& display)
{
#if ORFELKA_HAVE_XCB
    // A server that drops the connection during the handshake must not end
    // the program with SIGPIPE.
    struct sigaction ignore { };
    struct sigaction previous { };
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    sigaction(SIGPIPE, &previous, nullptr);
    return answers;
#else
    Q_UNUSED(display);
    return true;
#endif
}

// The folders where Qt looks for its platform plugins, in its order.
bool WaylandPluginInstalled()
{
    QList<QByteArray> folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders.append(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QByteArray& path : qgetenv("QT_PLUGIN_PATH").split(':')) {
        if (!path.isEmpty())
            folders.append(path + "/platforms");
    }
    folders.append(QtFolder(QLibraryInfo::PluginsPath).toLocal8Bit() + "/platforms");
    for (const QByteArray& folder : folders) {
        for (const char* plugin : {"/libqwayland-generic.so", "/libqwayland-egl.so"}) {
            if (QFileInfo::exists(QString::fromLocal8Bit(folder + plugin)))
                return true;
        }
    }
    return false;
}

// Where the Wayland client library connects: a socket handed over in
// WAYLAND_SOCKET, or the display's socket, a name in XDG_RUNTIME_DIR or a
// full path.
bool CompositorAnswers(const QByteArray& waylandDisplay)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    const QByteArray name = waylandDisplay.isEmpty() ? QByteArray("wayland-0") : waylandDisplay;
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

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

namespace {

TDisplayEnvironment CurrentDisplayEnvironment()
{
    TDisplayEnvironment environment;
    environment.Platform = qgetenv("QT_QPA_PLATFORM");
    environment.WaylandDisplaySet = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    environment.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.SessionType = qgetenv("XDG_SESSION_TYPE");
    environment.Display = qgetenv("DISPLAY");
    return environment;
}

const TDisplayProbes RealProbes{WaylandPluginInstalled, CompositorAnswers, XServerAnswers};

} // namespace

QByteArray MissingDisplayMessage() { return MissingDisplayMessage(CurrentDisplayEnvironment(), RealProbes); }

void UseQt6PlatformChoice()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 tries Wayland only in a Wayland session other than GNOME's, and
    // then nothing else; Qt 6 tries it wherever Wayland is named, then X11.
    TDisplayEnvironment environment = CurrentDisplayEnvironment();
    if (!environment.Platform.isEmpty() || (!environment.WaylandDisplaySet && environment.SessionType != "wayland"))
        return;
    environment.Platform = "wayland";
    const bool waylandServes = MissingDisplayMessage(environment, RealProbes).isEmpty();
    qputenv("QT_QPA_PLATFORM", waylandServes ? "wayland" : "xcb");
#endif
}
