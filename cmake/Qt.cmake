# SPDX-License-Identifier: MIT
# The Qt the build uses: Qt 6 (6.4 or later, the default) or Qt 5.15, the
# last Qt for Windows 7 and 8.1, chosen by ORFELKA_QT_MAJOR. The build names
# Qt's targets without their version (Qt::Widgets); what only one of the two
# Qts has is written here, once: the project's set-up, the executable and the
# resources compiled in. The C++ differences live in the *_compat.h of each
# room that has any (docs/architecture.md).

set(ORFELKA_QT_MAJOR 6 CACHE STRING "The Qt to build with: 6 (6.4 or later) or 5 (5.15)")
set_property(CACHE ORFELKA_QT_MAJOR PROPERTY STRINGS 6 5)
if(ORFELKA_QT_MAJOR STREQUAL "6")
    set(ORFELKA_QT_MINIMUM 6.4)
elseif(ORFELKA_QT_MAJOR STREQUAL "5")
    set(ORFELKA_QT_MINIMUM 5.15)
else()
    message(FATAL_ERROR "ORFELKA_QT_MAJOR is 6 or 5, not '${ORFELKA_QT_MAJOR}'")
endif()

find_package(QT ${ORFELKA_QT_MINIMUM} NAMES Qt${ORFELKA_QT_MAJOR} COMPONENTS Core)
if(NOT QT_FOUND)
    if(ORFELKA_QT_MAJOR STREQUAL "5")
        set(package "qtbase5-dev (scripts/install-deps qt5)")
    else()
        set(package "qt6-base-dev (scripts/install-deps run)")
    endif()
    message(FATAL_ERROR "Qt ${ORFELKA_QT_MINIMUM} or later of Qt ${ORFELKA_QT_MAJOR} not found: "
        "install the Debian package ${package}, or point CMAKE_PREFIX_PATH at it")
endif()
# Qt5 or Qt6, for the few places that need a versioned name (a plugin's
# target, a module's file).
set(ORFELKA_QT "Qt${QT_VERSION_MAJOR}")
find_package(${ORFELKA_QT} ${ORFELKA_QT_MINIMUM} REQUIRED COMPONENTS Core Gui Widgets)
# A static Qt (the 32-bit Windows build's Qt 5.15): its plugins and Qt's
# Russian texts go into the executable, nothing lies beside it.
get_target_property(orfelka_qt_core_type ${ORFELKA_QT}::Core TYPE)
if(orfelka_qt_core_type STREQUAL "STATIC_LIBRARY")
    set(ORFELKA_QT_STATIC ON)
else()
    set(ORFELKA_QT_STATIC OFF)
endif()

# moc and uic for every target unless it turns them off (src/ does, per room).
if(QT_VERSION_MAJOR EQUAL 6)
    qt_standard_project_setup()
else()
    set(CMAKE_AUTOMOC ON)
    set(CMAKE_AUTOUIC ON)
endif()

# A static Qt 5 would import its default plugins into every target that
# links Qt Gui, our static libraries too, whose objects then ask for plugins
# the executable does not link. Executables name theirs instead
# (orfelka_import_qt_plugins).
if(ORFELKA_QT_STATIC AND QT_VERSION_MAJOR EQUAL 5)
    foreach(plugin IN LISTS Qt5Gui_PLUGINS Qt5Widgets_PLUGINS)
        set_property(TARGET ${plugin} PROPERTY INTERFACE_SOURCES "")
    endforeach()
endif()

# orfelka_import_qt_plugins(<target> <plugin targets>...): with a static
# Qt 5, the plugins linked into the executable <target> and registered at
# its start; nothing otherwise (Qt loads them from its folders).
function(orfelka_import_qt_plugins target)
    if(NOT (ORFELKA_QT_STATIC AND QT_VERSION_MAJOR EQUAL 5))
        return()
    endif()
    set(content "#include <QtPlugin>\n")
    foreach(plugin IN LISTS ARGN)
        get_target_property(class ${plugin} QT_PLUGIN_CLASS_NAME)
        string(APPEND content "Q_IMPORT_PLUGIN(${class})\n")
    endforeach()
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_qt_plugins.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "${content}")
    target_sources(${target} PRIVATE "${source}")
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# orfelka_add_executable(<name> [WIN32] <sources>...): an executable that
# shows a window; Qt 6 finalizes it (its plugins, on a static Qt). A static
# Qt 5 links into it the plugins the program loads on Windows: the windows
# platform and the windowsvista style.
function(orfelka_add_executable name)
    if(QT_VERSION_MAJOR EQUAL 6)
        qt_add_executable(${name} ${ARGN})
    else()
        add_executable(${name} ${ARGN})
        if(WIN32)
            orfelka_import_qt_plugins(${name} Qt5::QWindowsIntegrationPlugin Qt5::QWindowsVistaStylePlugin)
        endif()
    endif()
endfunction()

# orfelka_add_resources(<target> <name> PREFIX <prefix> BASE <folder>
#                       FILES <files>...):
# the files compiled into every executable that links <target>, under
# :<prefix>/, named by their paths below BASE. Qt 5 has no such signature:
# the resource file is written here, and its objects linked as Qt 6 links
# them, so that a static library's resources reach the executable.
function(orfelka_add_resources target name)
    if(QT_VERSION_MAJOR EQUAL 6)
        qt_add_resources(${target} ${name} ${ARGN})
        return()
    endif()
    cmake_parse_arguments(R "" "PREFIX;BASE" "FILES" ${ARGN})
    set(entries "")
    foreach(file IN LISTS R_FILES)
        get_filename_component(path "${file}" ABSOLUTE)
        get_filename_component(base "${R_BASE}" ABSOLUTE)
        file(RELATIVE_PATH alias "${base}" "${path}")
        string(APPEND entries "    <file alias=\"${alias}\">${path}</file>\n")
    endforeach()
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.qrc")
    file(CONFIGURE OUTPUT "${qrc}" CONTENT
        "<RCC>\n  <qresource prefix=\"${R_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
    qt5_add_resources(sources "${qrc}" OPTIONS -name "${target}_${name}")
    add_library(${target}_${name}_resources OBJECT ${sources})
    target_link_libraries(${target}_${name}_resources PRIVATE Qt::Core)
    set_target_properties(${target}_${name}_resources PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        UNITY_BUILD OFF)
    target_link_libraries(${target} INTERFACE "$<TARGET_OBJECTS:${target}_${name}_resources>")
endfunction()
