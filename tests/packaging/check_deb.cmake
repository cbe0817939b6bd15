# SPDX-License-Identifier: MIT
# Builds the Debian package with cpack and checks its control fields, its
# file list, and that Debian's own checker reports no error and no warning.
#   -DCPACK= -DDPKG_DEB= -DLINTIAN= -DBUILD_DIR= -DWORK= -DFILES=a|b|... -DVERSION= -DQT_MAJOR=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
require_tool("${DPKG_DEB}" dpkg)
require_tool("${LINTIAN}" lintian)
file(REMOVE_RECURSE "${WORK}")
run_checked(output "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}")
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK}, found ${count}:\n${output}")
endif()

function(field name out)
    run_checked(value "${DPKG_DEB}" --field "${debs}" "${name}")
    string(STRIP "${value}" value)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Package package)
field(Version version)
field(Section section)
field(Depends depends)
if(NOT package STREQUAL "orfelka" OR NOT version STREQUAL "${VERSION}" OR NOT section STREQUAL "education")
    message(SEND_ERROR "control: Package '${package}', Version '${version}', Section '${section}'")
endif()
# Named by hand: the font, the Qt platform plugins and Qt's Russian texts.
# Found by the scan of the binary: Qt Widgets and the C library.
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
if(QT_MAJOR EQUAL 5)
    set(qt_needed qttranslations5-l10n libqt5widgets5)
    set(qt_wayland qtwayland5)
else()
    set(qt_needed qt6-qpa-plugins qt6-translations-l10n libqt6widgets6)
    set(qt_wayland qt6-wayland)
endif()
foreach(needed IN ITEMS fonts-liberation2 ${qt_needed} libc6)
    if(NOT needed IN_LIST names)
        message(SEND_ERROR "Depends lacks ${needed}: ${depends}")
    endif()
endforeach()
# Recommended: xdg-open for the worksheets, Qt's Wayland plugin for a
# compositor without XWayland.
field(Recommends recommends)
string(REPLACE ", " ";" recommended "${recommends}")
foreach(needed IN ITEMS xdg-utils ${qt_wayland})
    if(NOT needed IN_LIST recommended)
        message(SEND_ERROR "Recommends lacks ${needed}: ${recommends}")
    endif()
endforeach()

run_checked(listing "${DPKG_DEB}" --contents "${debs}")
string(REGEX MATCHALL "(^|\n)-[^\n]* \\./[^\n]*" entries "${listing}")
set(found)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^.* \\./" "" path "${entry}")
    list(APPEND found "${path}")
endforeach()
string(REPLACE "|" ";" relative "${FILES}")
list(TRANSFORM relative PREPEND "usr/" OUTPUT_VARIABLE expected)
expect_same_files("files of ${debs}" "${expected}" "${found}")

# The package's desktop entry opens what the package installs, under /usr.
set(unpacked "${WORK}/unpacked")
run_checked(ignored "${DPKG_DEB}" --extract "${debs}" "${unpacked}")
file(STRINGS "${unpacked}/usr/share/applications/${APP_ID}.desktop" execs REGEX "^Exec=xdg-open ")
if(FILES MATCHES "worksheets/diktanty\\.pdf" AND NOT execs)
    message(SEND_ERROR "the package holds the worksheets, but its desktop entry has no action opening them")
endif()
foreach(exec IN LISTS execs)
    string(REGEX REPLACE "^Exec=xdg-open " "" opened "${exec}")
    if(NOT EXISTS "${unpacked}${opened}")
        message(SEND_ERROR "the desktop entry opens ${opened}, which the package does not hold")
    endif()
endforeach()

# lintian: its errors and warnings fail the package; its notes (I:) may stay.
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning "${debs}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE report
    ERROR_VARIABLE report)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" tags "${report}")
if(NOT result EQUAL 0 OR tags)
    message(SEND_ERROR "lintian reports (${result}):\n${report}")
endif()
