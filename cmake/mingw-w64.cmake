# SPDX-License-Identifier: MIT
# Cross-compiling for Windows with Debian's mingw-w64 (the posix thread
# model, which C++ threads and Qt need), for the target that the toolchain
# file including this one names in ORFELKA_MINGW_TRIPLET and
# CMAKE_SYSTEM_PROCESSOR (mingw-w64-x86_64.cmake, mingw-w64-i686.cmake).
# Libraries and headers come from the mingw sysroot and from the prefixes in
# CMAKE_PREFIX_PATH (the Qt for Windows), programs from the host.

set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${ORFELKA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORFELKA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORFELKA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORFELKA_MINGW_TRIPLET})
# The Qt for Windows lies outside the sysroot: its prefix is searched as a
# root too, so find_package(Qt…) finds the cross-built Qt and not the host's.
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH "${prefix}")
endforeach()
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
# pkg-config sees only the sysroot's modules, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${ORFELKA_MINGW_TRIPLET}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
