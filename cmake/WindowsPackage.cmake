# SPDX-License-Identifier: MIT
# The program for Windows as it ships. Two builds make it:
# - against the shared Qt 6 (preset windows), for 64-bit Windows 10 and 11,
#   laid out flat: orfelka.exe with the Qt libraries and plugins it loads
#   (the windows platform, the windowsvista style), the compiler's runtime, a
#   qt.conf that makes the folder Qt's prefix, Qt's Russian catalogue and the
#   worksheets. CPack packs that tree as the portable
#   orfelka-VERSION-windows.zip, and as the one per-user installer
#   orfelka-VERSION-setup.exe (NSIS, with the template in cmake/windows/),
#   which carries the 32-bit program below too and installs the one that
#   fits the Windows it runs on;
# - against the static Qt 5.15 (preset windows7), for Windows 7 and later,
#   32-bit: one orfelka.exe that carries Qt, its plugins and Russian texts
#   and the compiler's runtime, packed with the worksheets as the portable
#   orfelka-VERSION-windows7.zip.
# Included by Packaging.cmake on Windows.

# orfelka_windows_runtime(FOLDER [BUILD_ONLY] FILES...): files that the
# program loads, into FOLDER beside it: in the build's bin/, where the program
# and the tests run, and, unless BUILD_ONLY, in the install.
function(orfelka_windows_runtime folder)
    cmake_parse_arguments(R "BUILD_ONLY" "" "" ${ARGN})
    if(NOT R_BUILD_ONLY)
        install(FILES ${R_UNPARSED_ARGUMENTS} DESTINATION ${folder})
    endif()
    get_property(count GLOBAL PROPERTY ORFELKA_WINDOWS_RUNTIME_COPIES)
    math(EXPR count "${count} + 1")
    set_property(GLOBAL PROPERTY ORFELKA_WINDOWS_RUNTIME_COPIES ${count})
    add_custom_target(orfelka_windows_runtime_${count} ALL
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/bin/${folder}"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${R_UNPARSED_ARGUMENTS} "${PROJECT_BINARY_DIR}/bin/${folder}"
        VERBATIM)
endfunction()

if(NOT ORFELKA_QT_STATIC)
    orfelka_windows_runtime(.
        $<TARGET_FILE:Qt6::Core>
        $<TARGET_FILE:Qt6::Gui>
        $<TARGET_FILE:Qt6::Widgets>)
    orfelka_windows_runtime(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
    orfelka_windows_runtime(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)

    # The compiler's runtime, where the compiler itself says it is.
    set(ORFELKA_MINGW_RUNTIME "")
    foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is "
                "(Debian package g++-mingw-w64-x86-64-posix)")
        endif()
        get_filename_component(path "${path}" REALPATH)
        list(APPEND ORFELKA_MINGW_RUNTIME "${path}")
    endforeach()
    orfelka_windows_runtime(. ${ORFELKA_MINGW_RUNTIME})

    # The program's folder is Qt's prefix: plugins beside the program, Qt's
    # catalogue in translations/.
    file(WRITE "${ORFELKA_GENERATED}/qt.conf" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
    orfelka_windows_runtime(. "${ORFELKA_GENERATED}/qt.conf")

    # Qt's catalogues are the same files on every system: the host's serve.
    find_file(ORFELKA_QTBASE_RU qtbase_ru.qm
        PATHS "${QT_HOST_PATH}/share/qt6/translations"
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ORFELKA_QTBASE_RU)
        message(FATAL_ERROR "Qt's Russian catalogue qtbase_ru.qm not found under ${QT_HOST_PATH}/share/qt6/translations "
            "(Debian package qt6-translations-l10n)")
    endif()
    orfelka_windows_runtime(translations "${ORFELKA_QTBASE_RU}")
endif()

if(ORFELKA_BUILD_WORKSHEETS)
    install(DIRECTORY "${ORFELKA_WORKSHEETS_DIR}/" DESTINATION worksheets FILES_MATCHING PATTERN "*.pdf")
endif()
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

# Every executable file of the tree without its symbols: Qt's libraries come
# from the Qt build as they are.
install(CODE "
    file(GLOB_RECURSE binaries \"\${CMAKE_INSTALL_PREFIX}/*.exe\" \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

set(CPACK_PACKAGE_INSTALL_DIRECTORY "Orfelka")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Orfelka")
set(CPACK_PROJECT_CONFIG_FILE "${ORFELKA_GENERATED}/cpack_windows.cmake")
if(ORFELKA_QT_STATIC)
    # The 32-bit program's zip; the installer is made by the 64-bit build.
    set(CPACK_GENERATOR "ZIP")
    file(WRITE "${CPACK_PROJECT_CONFIG_FILE}" "
set(CPACK_PACKAGE_FILE_NAME \"orfelka-${PROJECT_VERSION}-windows7\")
")
    return()
endif()

# The installer carries the 32-bit program for Windows 7 and 8.1 and for
# 32-bit Windows, from the windows7 build (make windows builds it first).
set(ORFELKA_WINDOWS7_PROGRAM "${PROJECT_SOURCE_DIR}/build-windows7/bin/orfelka.exe" CACHE FILEPATH
    "The 32-bit orfelka.exe (static Qt 5) that the installer puts on Windows older than 10 and on 32-bit Windows")
if(NOT EXISTS "${ORFELKA_WINDOWS7_PROGRAM}")
    message(FATAL_ERROR "No 32-bit program at ${ORFELKA_WINDOWS7_PROGRAM} for the installer: build the preset "
        "windows7 first (make windows does both), or set ORFELKA_WINDOWS7_PROGRAM")
endif()
set(CPACK_ORFELKA_WINDOWS7_PROGRAM "${ORFELKA_WINDOWS7_PROGRAM}")

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_NSIS_PACKAGE_NAME "Орфелька")
set(CPACK_NSIS_MUI_ICON "${ORFELKA_RESOURCES}/orfelka.ico")
set(CPACK_NSIS_MUI_UNIICON "${ORFELKA_RESOURCES}/orfelka.ico")
set(CPACK_ORFELKA_PROGRAM "orfelka.exe")
# The catalogue of worksheets, in the install's folder worksheets.
set(CPACK_ORFELKA_WORKSHEETS "diktanty.pdf")
set(CPACK_ORFELKA_WORKSHEETS_ENTRY "Листы для печати и ключ")
# The installer's template, found before CPack's own.
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/cmake/windows")
# One name per package: the installer and the zip.
file(WRITE "${CPACK_PROJECT_CONFIG_FILE}" "
if(CPACK_GENERATOR STREQUAL \"NSIS\")
    set(CPACK_PACKAGE_FILE_NAME \"orfelka-${PROJECT_VERSION}-setup\")
else()
    set(CPACK_PACKAGE_FILE_NAME \"orfelka-${PROJECT_VERSION}-windows\")
endif()
")
