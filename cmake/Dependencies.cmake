# SPDX-License-Identifier: MIT
# The optional parts of the build and the libraries each needs. The program
# itself needs only Qt, and on X11 libxcb for three behaviours of its own
# (ORFELKA_WITH_X11). The authoring tools (tools/) are switched on and off
# whole by ORFELKA_BUILD_AUTHORING_TOOLS: of them the content checks and the
# teacher's key need hunspell and espeak-ng with its Russian dictionary, the
# worksheets Qt alone. The tests need libxcb for their outside X client; the
# benchmarks need Google Benchmark and XCB's DAMAGE extension.
# A part whose library is missing is left out, and the summary at the end of
# configuring says which parts are off and why. With ORFELKA_REQUIRE_ALL (the
# presets that run the tests set it) a missing library stops the configuration
# instead, naming the Debian package that brings it.

include(FeatureSummary)

option(ORFELKA_BUILD_TESTS "Build the test suite" ON)
option(ORFELKA_BUILD_BENCHMARKS "Build the benchmarks" ON)
option(ORFELKA_BUILD_AUTHORING_TOOLS
    "Build the authoring tools over data/: the content checks, the teacher's key and the worksheets" ON)
if(UNIX AND NOT APPLE)
    set(orfelka_x11_default ON)
else()
    set(orfelka_x11_default OFF)
endif()
option(ORFELKA_WITH_X11 "Ask the X server through libxcb: the display check, the window's loss, its frame" ${orfelka_x11_default})
option(ORFELKA_REQUIRE_ALL "Fail to configure when a library of an enabled part is missing" OFF)
# The two parts of the authoring tools follow the one switch.
set(ORFELKA_BUILD_CONTENT_TOOLS ${ORFELKA_BUILD_AUTHORING_TOOLS})
set(ORFELKA_BUILD_WORKSHEETS ${ORFELKA_BUILD_AUTHORING_TOOLS})
# A cross build runs no authoring tool: it ships the worksheets that the build
# for the build machine made (cmake/HostTools.cmake).
if(CMAKE_CROSSCOMPILING)
    set(ORFELKA_BUILD_CONTENT_TOOLS OFF)
endif()

find_package(PkgConfig QUIET)

# orfelka_part_needs(<part> <what is missing> <Debian package> [<switch>]):
# the part cannot be built here; <switch> is the option that turns it off,
# <part> itself where it is an option.
macro(orfelka_part_needs option missing package)
    set(orfelka_switch ${option})
    if(${ARGC} GREATER 3)
        set(orfelka_switch ${ARGV3})
    endif()
    if(ORFELKA_REQUIRE_ALL)
        message(FATAL_ERROR "${missing} not found: install the Debian package ${package} "
            "(scripts/install-deps test), or turn ${orfelka_switch} off")
    endif()
    message(STATUS "${missing} not found (Debian package ${package}): ${option} is off")
    set(${option} OFF)
endmacro()

# libxcb, found once: PkgConfig::XCB serves the program's platform room and
# the tests' outside X client alike.
if(ORFELKA_WITH_X11 OR ORFELKA_BUILD_TESTS)
    if(PkgConfig_FOUND)
        pkg_check_modules(XCB QUIET IMPORTED_TARGET xcb)
    endif()
endif()
if(ORFELKA_WITH_X11 AND NOT XCB_FOUND)
    orfelka_part_needs(ORFELKA_WITH_X11 "libxcb" libxcb1-dev)
endif()

if(ORFELKA_BUILD_CONTENT_TOOLS)
    if(PkgConfig_FOUND)
        pkg_check_modules(HUNSPELL QUIET IMPORTED_TARGET hunspell)
    endif()
    if(PkgConfig_FOUND)
        pkg_check_modules(ESPEAK_NG QUIET IMPORTED_TARGET espeak-ng)
    endif()
    if(NOT HUNSPELL_FOUND)
        orfelka_part_needs(ORFELKA_BUILD_CONTENT_TOOLS "hunspell" libhunspell-dev ORFELKA_BUILD_AUTHORING_TOOLS)
    elseif(NOT ESPEAK_NG_FOUND)
        # The content checks take the stress of Russian words from it.
        orfelka_part_needs(ORFELKA_BUILD_CONTENT_TOOLS "espeak-ng" "libespeak-ng-dev and espeak-ng-data"
            ORFELKA_BUILD_AUTHORING_TOOLS)
    else()
        pkg_get_variable(ESPEAK_NG_LIBDIR espeak-ng libdir)
        find_file(ESPEAK_NG_RU_DICT ru_dict
            PATHS "${ESPEAK_NG_LIBDIR}/espeak-ng-data" /usr/share/espeak-ng-data
            NO_DEFAULT_PATH)
        if(NOT ESPEAK_NG_RU_DICT)
            orfelka_part_needs(ORFELKA_BUILD_CONTENT_TOOLS "espeak-ng's Russian dictionary (ru_dict)" espeak-ng-data
                ORFELKA_BUILD_AUTHORING_TOOLS)
        endif()
    endif()
endif()

# The tests' outside X client; a Windows build runs no X11 tests.
if(ORFELKA_BUILD_TESTS AND NOT WIN32)
    if(NOT XCB_FOUND)
        orfelka_part_needs(ORFELKA_BUILD_TESTS "libxcb" libxcb1-dev)
    endif()
endif()

if(ORFELKA_BUILD_BENCHMARKS)
    find_package(benchmark QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(XCB_DAMAGE QUIET IMPORTED_TARGET xcb xcb-damage)
    endif()
    if(NOT benchmark_FOUND)
        orfelka_part_needs(ORFELKA_BUILD_BENCHMARKS "Google Benchmark" libbenchmark-dev)
    elseif(NOT XCB_DAMAGE_FOUND)
        orfelka_part_needs(ORFELKA_BUILD_BENCHMARKS "xcb-damage" libxcb-damage0-dev)
    endif()
endif()

add_feature_info("X11" ORFELKA_WITH_X11
    "the display check, the main window's loss and its frame asked of the window manager (libxcb)")
add_feature_info("Authoring tools" ORFELKA_BUILD_AUTHORING_TOOLS "tools/: checks, key and worksheets over data/")
add_feature_info("Content checks and teacher's key" ORFELKA_BUILD_CONTENT_TOOLS
    "the rules of every dictation and docs/key.md (hunspell, espeak-ng)")
add_feature_info("Worksheets" ORFELKA_BUILD_WORKSHEETS "the printable sheets of every dictation as PDF")
add_feature_info("Tests" ORFELKA_BUILD_TESTS "the Qt Test suite run by ctest")
add_feature_info("Benchmarks" ORFELKA_BUILD_BENCHMARKS "make bench (Google Benchmark, xcb-damage)")
