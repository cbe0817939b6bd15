# SPDX-License-Identifier: MIT
# CHANGELOG is the one record of the releases, in Debian's changelog format:
# the Debian package installs it as it stands (changelog.gz), and the
# metainfo's releases and the manual pages' date are made from it here. Its
# newest entry must be project(VERSION).
#
# Sets ORFELKA_RELEASES (the metainfo's <release> elements, newest first)
# and ORFELKA_RELEASE_DATE (the newest entry's day, YYYY-MM-DD).

set(ORFELKA_CHANGELOG "${PROJECT_SOURCE_DIR}/CHANGELOG")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORFELKA_CHANGELOG}")
file(READ "${ORFELKA_CHANGELOG}" changelog)
# XML's own characters as entities; the semicolons, which would split
# CMake's lists, held as a token until the end; then one list element a line.
string(REPLACE "&" "&amp;" changelog "${changelog}")
string(REPLACE "<" "&lt;" changelog "${changelog}")
string(REPLACE ">" "&gt;" changelog "${changelog}")
string(REPLACE ";" "{semicolon}" changelog "${changelog}")
string(REPLACE "\n" ";" lines "${changelog}")

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(ORFELKA_RELEASES "")
set(ORFELKA_RELEASE_DATE "")
set(version "")
set(items "")
set(item "")
foreach(line IN LISTS lines)
    if(line MATCHES "^orfelka \\(([^)]+)\\) ")
        set(version "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  \\* (.*)$")
        if(item)
            string(APPEND items "          <li>${item}</li>\n")
        endif()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$" AND item)
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(year "${CMAKE_MATCH_3}")
        list(FIND months "${CMAKE_MATCH_2}" month)
        math(EXPR month "${month} + 1")
        set(day "${CMAKE_MATCH_1}")
        foreach(part IN ITEMS month day)
            if(${part} LESS 10)
                set(${part} "0${${part}}")
            endif()
        endforeach()
        if(item)
            string(APPEND items "          <li>${item}</li>\n")
        endif()
        if(NOT version OR NOT items)
            message(FATAL_ERROR "${ORFELKA_CHANGELOG}: an entry without a version or a change before: ${line}")
        endif()
        if(NOT ORFELKA_RELEASE_DATE)
            if(NOT version STREQUAL PROJECT_VERSION)
                message(FATAL_ERROR "${ORFELKA_CHANGELOG}: the newest entry is ${version}, "
                    "the project's version ${PROJECT_VERSION}; add the entry of ${PROJECT_VERSION}")
            endif()
            set(ORFELKA_RELEASE_DATE "${year}-${month}-${day}")
        endif()
        string(APPEND ORFELKA_RELEASES
            "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
            "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
            "    </release>\n")
        set(version "")
        set(items "")
        set(item "")
    endif()
endforeach()
if(NOT ORFELKA_RELEASE_DATE)
    message(FATAL_ERROR "${ORFELKA_CHANGELOG}: no entry")
endif()
string(REPLACE "{semicolon}" ";" ORFELKA_RELEASES "${ORFELKA_RELEASES}")
