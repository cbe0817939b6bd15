# SPDX-License-Identifier: MIT
# The tools that a build runs on the build machine: the catalogue generator
# (src/catalogue) and the worksheets (tools/worksheets). A cross build cannot
# run what it compiles, so it takes them from a build of this project for the
# build machine (preset windows-host, which make windows configures and
# builds first). That build describes them in orfelka-host-tools.cmake: the
# generator as an imported target of the same name, the folder of the
# worksheets and the dictations they are made from, which must be the cross
# build's too.
#
# ORFELKA_WORKSHEETS_DIR, set here alone, is the folder of the worksheets
# that the packages install: the one tools/worksheets writes, or for a cross
# build the build machine's.

set(ORFELKA_HOST_TOOLS_FILE "orfelka-host-tools.cmake")

if(CMAKE_CROSSCOMPILING)
    set(ORFELKA_HOST_BUILD "" CACHE PATH
        "A build of this project for the build machine whose tools the cross build runs (preset windows-host)")
    set(file "${ORFELKA_HOST_BUILD}/${ORFELKA_HOST_TOOLS_FILE}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "A cross build runs the catalogue generator of a build for this machine, "
            "but ORFELKA_HOST_BUILD (${ORFELKA_HOST_BUILD}) holds no ${ORFELKA_HOST_TOOLS_FILE}: "
            "configure and build it first (cmake --preset windows-host && cmake --build --preset windows-host; "
            "make windows does both)")
    endif()
    include("${file}")
    if(ORFELKA_BUILD_WORKSHEETS AND NOT ORFELKA_HOST_WORKSHEETS_DIR)
        message(FATAL_ERROR "The build in ${ORFELKA_HOST_BUILD} makes no worksheets: "
            "configure it with ORFELKA_BUILD_AUTHORING_TOOLS=ON, or turn ORFELKA_BUILD_AUTHORING_TOOLS off here")
    endif()
    if(ORFELKA_BUILD_WORKSHEETS)
        file(REAL_PATH "${ORFELKA_DATA_DIR}" data)
        if(NOT ORFELKA_HOST_DATA_DIR OR NOT data STREQUAL ORFELKA_HOST_DATA_DIR)
            message(FATAL_ERROR "The worksheets of ${ORFELKA_HOST_BUILD} are made from the dictations in "
                "'${ORFELKA_HOST_DATA_DIR}', but this build compiles '${data}' into the program: "
                "configure both builds with the same ORFELKA_DATA_DIR")
        endif()
    endif()
    set(ORFELKA_WORKSHEETS_DIR "${ORFELKA_HOST_WORKSHEETS_DIR}")
else()
    set(ORFELKA_WORKSHEETS_DIR "${PROJECT_BINARY_DIR}/worksheets")
endif()

# For the build machine: writes the description that cross builds read.
function(orfelka_describe_host_tools)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    export(TARGETS orfelka-catalogue-gen FILE "${PROJECT_BINARY_DIR}/orfelka-host-tools-targets.cmake")
    set(worksheets "")
    if(ORFELKA_BUILD_WORKSHEETS)
        set(worksheets "${ORFELKA_WORKSHEETS_DIR}")
    endif()
    file(REAL_PATH "${ORFELKA_DATA_DIR}" data)
    file(WRITE "${PROJECT_BINARY_DIR}/${ORFELKA_HOST_TOOLS_FILE}"
        "# Written by ${PROJECT_NAME}'s build for the build machine; read by its cross builds.\n"
        "include(\"\${CMAKE_CURRENT_LIST_DIR}/orfelka-host-tools-targets.cmake\")\n"
        "set_target_properties(orfelka-catalogue-gen PROPERTIES IMPORTED_GLOBAL TRUE)\n"
        "set(ORFELKA_HOST_WORKSHEETS_DIR \"${worksheets}\")\n"
        "set(ORFELKA_HOST_DATA_DIR \"${data}\")\n")
endfunction()
