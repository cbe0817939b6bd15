// SPDX-License-Identifier: MIT
#include "quiet_start.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder Qt takes as the runtime folder without creating or changing
// anything: an absolute path to a directory, not a link, of this user, with
// access for the user alone (mode 0700).
bool UsableRuntimeFolder(const QByteArray& path)
{
    struct stat status { };
    if (!path.startsWith('/') || lstat(path.constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

bool SessionBusSocket(const QByteArray& runtime)
{
    struct stat status { };
    if (!UsableRuntimeFolder(runtime))
        return false;
    const QByteArray socket = runtime + "/bus";
    return lstat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == geteuid();
}

QtMessageHandler PreviousHandler = nullptr;

// Qt's warnings about the runtime folder that the guard makes it miss.
void DropRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (PreviousHandler != nullptr)
        PreviousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void KeepSessionBusFromStarting()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    if (SessionBusSocket(qgetenv("XDG_RUNTIME_DIR")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

TRuntimeFolderGuard::TRuntimeFolderGuard()
{
    HadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    Runtime = qgetenv("XDG_RUNTIME_DIR");
    if (UsableRuntimeFolder(Runtime))
        return;
    Active = true;
    HadTemp = qEnvironmentVariableIsSet("TMPDIR");
    Temp = qgetenv("TMPDIR");
    // Not a folder, so Qt gives up on it; its fallback in TMPDIR cannot be
    // made below a device either.
    qputenv("XDG_RUNTIME_DIR", "/dev/null");
    qputenv("TMPDIR", "/dev/null");
    PreviousHandler = qInstallMessageHandler(DropRuntimeFolderWarnings);
}

TRuntimeFolderGuard::~TRuntimeFolderGuard()
{
    if (!Active)
        return;
    qInstallMessageHandler(PreviousHandler);
    PreviousHandler = nullptr;
    if (HadRuntime)
        qputenv("XDG_RUNTIME_DIR", Runtime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    if (HadTemp)
        qputenv("TMPDIR", Temp);
    else
        qunsetenv("TMPDIR");
}
