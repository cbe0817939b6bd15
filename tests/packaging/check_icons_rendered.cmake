# SPDX-License-Identifier: MIT
# The committed PNGs and .ico are exactly what scripts/render-icons makes of
# the SVG drawings, so nobody changes a drawing without its renderings.
#   -DSCRIPT= -DRESOURCES= -DWORK=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
file(REMOVE_RECURSE "${WORK}")
run_checked(output sh "${SCRIPT}" "${WORK}")
file(GLOB_RECURSE made LIST_DIRECTORIES false RELATIVE "${WORK}" "${WORK}/*")
file(GLOB_RECURSE committed LIST_DIRECTORIES false RELATIVE "${RESOURCES}"
    "${RESOURCES}/icons/*.png" "${RESOURCES}/*.ico")
expect_same_files("rendered icons" "${committed}" "${made}")
foreach(name IN LISTS made)
    file(SHA256 "${WORK}/${name}" fresh)
    file(SHA256 "${RESOURCES}/${name}" kept)
    if(NOT fresh STREQUAL kept)
        message(SEND_ERROR "src/app/resources/${name} is not what scripts/render-icons makes of "
            "the drawings: run it and commit the result")
    endif()
endforeach()
