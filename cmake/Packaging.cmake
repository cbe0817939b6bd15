# SPDX-License-Identifier: MIT
# The packages of what the build installs: on Linux the Debian package
# (`make package`, cpack -G DEB), on Windows the installer and the portable
# zip (cmake/WindowsPackage.cmake, `make windows`). The install rules
# themselves are beside the files they install (src/app/startup,
# src/app/resources, tools/worksheets).

# What every package says of itself.
set(CPACK_PACKAGE_NAME "orfelka")
# All four parts; CPack would take only the first three by default.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Разработчики Орфельки")
set(CPACK_PACKAGE_CONTACT "Разработчики Орфельки <developers@orfelka.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian spelling dictations for the fourth school year")
set(CPACK_PACKAGE_DESCRIPTION
    "Orfelka (Орфелька) lets pupils practise Russian spelling and punctuation on
41 dictations with planted mistakes: correct the text while a stopwatch
runs, then compare it with the correct text. The program grades nothing
and keeps nothing.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

# Windows: the installer and the portable zip, with everything the program
# loads beside it.
if(WIN32)
    include(cmake/WindowsPackage.cmake)
    include(CPack)
    return()
endif()

# The Debian package. Library dependencies are worked out from the binary;
# the font, the Qt platform plugins and Qt's Russian texts are loaded at run
# time, where no scan can see them, so they are named here.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt 5's platform plugins come with libqt5gui5, which the scan finds.
if(QT_VERSION_MAJOR EQUAL 5)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qttranslations5-l10n")
    set(orfelka_qt_wayland qtwayland5)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, qt6-translations-l10n")
    set(orfelka_qt_wayland qt6-wayland)
endif()
# The desktop entry's action opens the worksheets with xdg-open; on a
# Wayland compositor without XWayland the window needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ${orfelka_qt_wayland}")
include(CPack)
