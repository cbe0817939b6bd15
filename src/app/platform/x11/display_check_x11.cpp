// SPDX-License-Identifier: MIT
// What the free desktops are asked before the window opens: whether Qt's
// Wayland plugin is installed and a compositor answers, whether an X server
// answers. The choice between them is display_check.cpp's.

#include "display_check.h"

#include "platform_compat.h"

#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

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
    // The signal action belongs to the whole process, so the old one comes back only after the
    // disconnect, the last call here that deals with the socket.
    sigaction(SIGPIPE, &previous, nullptr);
    return answers;
#else
    Q_UNUSED(display);
    // Built without xcb there is no way to ask, so a display that is named counts as answering.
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
        // For example, "wayland-1" with XDG_RUNTIME_DIR=/run/user/1000 gives
        // /run/user/1000/wayland-1.
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path leaves no room for the closing zero, which comes from the zeroed
    // structure: with 108 bytes there, 107 pass and 108 are refused.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Connecting, not just finding the file, tells a live compositor from a socket file left
    // behind by one that has ended.
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

} // namespace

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
