// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// What the environment of this process must say before the application
// object is made, so that starting the program writes no file and starts no
// other process. Both concern the free desktops' session bus and runtime
// folder; on Windows they do nothing.
//
// Without a session bus address, libdbus would start a bus of its own
// (dbus-launch, which writes ~/.dbus and leaves two processes running) when
// Qt's accessibility asks for the session bus. KeepSessionBusFromStarting
// names no bus instead ("disabled:") where no session bus is to be found; an
// address already given, a bus at $XDG_RUNTIME_DIR/bus and an accessibility
// bus named by AT_SPI_BUS_ADDRESS are left as they are.
void KeepSessionBusFromStarting();

// While the application object is made, Qt looks into the runtime folder
// (QStandardPaths::RuntimeLocation, for a sandbox's flatpak-info) and creates
// that folder when XDG_RUNTIME_DIR names none, or falls back to creating
// /tmp/runtime-USER. Where XDG_RUNTIME_DIR does not name a folder that Qt
// would use as it is, this guard points the lookup, for its own lifetime, at
// places where it fails without creating anything, and keeps Qt's warnings
// about it off stderr; then it puts XDG_RUNTIME_DIR and TMPDIR back.
class TRuntimeFolderGuard {
public:
    TRuntimeFolderGuard();
    ~TRuntimeFolderGuard();
    TRuntimeFolderGuard(const TRuntimeFolderGuard&) = delete;
    TRuntimeFolderGuard& operator=(const TRuntimeFolderGuard&) = delete;

private:
    bool Active = false;
    bool HadRuntime = false;
    bool HadTemp = false;
    QByteArray Runtime;
    QByteArray Temp;
};
