// SPDX-License-Identifier: MIT
#include "quiet_start.h"

// Windows has no session bus that a library could start and no runtime
// folder that Qt would create: starting writes nothing without help.

void KeepSessionBusFromStarting() { }

TRuntimeFolderGuard::TRuntimeFolderGuard() = default;

TRuntimeFolderGuard::~TRuntimeFolderGuard() = default;
