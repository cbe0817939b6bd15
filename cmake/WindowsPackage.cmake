# The program for Windows as it ships, laid out flat: orfelka.exe with the Qt
# libraries and plugins it loads (the windows platform, the windowsvista
# style), the compiler's runtime, a qt.conf that makes the folder Qt's
# prefix, Qt's Russian catalogue and the worksheets. CPack packs the same tree
# twice: as the per-user installer orfelka-VERSION-setup.exe (NSIS, with the
# template in cmake/windows/) and as the portable orfelka-VERSION-windows.zip.
# Included by Packaging.cmake on Windows.

install(TARGETS orfelka RUNTIME DESTINATION .)
install(FILES
    $<TARGET_FILE:Qt6::Core>
    $<TARGET_FILE:Qt6::Gui>
    $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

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
install(FILES ${ORFELKA_MINGW_RUNTIME} DESTINATION .)

file(WRITE "${ORFELKA_GENERATED}/qt.conf" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES "${ORFELKA_GENERATED}/qt.conf" DESTINATION .)

# Qt's catalogues are the same files on every system: the host's serve.
find_file(ORFELKA_QTBASE_RU qtbase_ru.qm
    PATHS "${QT_HOST_PATH}/share/qt6/translations"
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORFELKA_QTBASE_RU)
    message(FATAL_ERROR "Qt's Russian catalogue qtbase_ru.qm not found under ${QT_HOST_PATH}/share/qt6/translations "
        "(Debian package qt6-translations-l10n)")
endif()
install(FILES "${ORFELKA_QTBASE_RU}" DESTINATION translations)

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

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Orfelka")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Orfelka")
set(CPACK_NSIS_PACKAGE_NAME "Орфелька")
set(CPACK_NSIS_MUI_ICON "${ORFELKA_RESOURCES}/orfelka.ico")
set(CPACK_NSIS_MUI_UNIICON "${ORFELKA_RESOURCES}/orfelka.ico")
set(CPACK_ORFELKA_PROGRAM "orfelka.exe")
set(CPACK_ORFELKA_WORKSHEETS "worksheets\\diktanty.pdf")
set(CPACK_ORFELKA_WORKSHEETS_ENTRY "Листы для печати и ключ")
# The installer's template, found before CPack's own.
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/cmake/windows")
# One name per package: the installer and the zip.
set(CPACK_PROJECT_CONFIG_FILE "${ORFELKA_GENERATED}/cpack_windows.cmake")
file(WRITE "${CPACK_PROJECT_CONFIG_FILE}" "
if(CPACK_GENERATOR STREQUAL \"NSIS\")
    set(CPACK_PACKAGE_FILE_NAME \"orfelka-${PROJECT_VERSION}-setup\")
else()
    set(CPACK_PACKAGE_FILE_NAME \"orfelka-${PROJECT_VERSION}-windows\")
endif()
")
