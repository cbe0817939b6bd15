# Installation, desktop integration, Windows resources and the Debian package.
#
# The version is project(VERSION) and nothing else: every file below that
# carries it is generated from a template. ORFELKA_APP_ID is the one
# reverse-DNS id; it names the desktop entry, the metainfo and the installed
# icons. The domain is reserved (.invalid), so the id claims no one's site.

include(GNUInstallDirs)

set(ORFELKA_APP_ID "invalid.orfelka.orfelka")
set(ORFELKA_RESOURCES "${PROJECT_SOURCE_DIR}/src/app/resources")
set(ORFELKA_GENERATED "${PROJECT_BINARY_DIR}/generated")
# docs/screenshot.png (made by scripts/screenshot), under the homepage.
set(ORFELKA_SCREENSHOT_URL "${PROJECT_HOMEPAGE_URL}/docs/screenshot.png")
string(REPLACE "." "," ORFELKA_VERSION_COMMAS "${PROJECT_VERSION}")

configure_file("${ORFELKA_RESOURCES}/orfelka_version.h.in"
    "${ORFELKA_GENERATED}/orfelka_version.h" @ONLY)
# The desktop entry's action opens the installed catalogue of worksheets by
# its full path, which only the install itself knows (a package installs under
# /usr, `cmake --install --prefix` elsewhere): the path is filled in then.
set(ORFELKA_DESKTOP_ACTIONS "")
if(ORFELKA_BUILD_WORKSHEETS)
    set(ORFELKA_DESKTOP_ACTIONS "Actions=worksheets;

[Desktop Action worksheets]
Name=Листы для печати и ключ
Name[en]=Printable worksheets and the teacher's key
Exec=xdg-open @ORFELKA_WORKSHEETS_PDF@")
endif()
configure_file("${ORFELKA_RESOURCES}/orfelka.desktop.in"
    "${ORFELKA_GENERATED}/${ORFELKA_APP_ID}.desktop.in" @ONLY)
configure_file("${ORFELKA_RESOURCES}/orfelka.metainfo.xml.in"
    "${ORFELKA_GENERATED}/${ORFELKA_APP_ID}.metainfo.xml" @ONLY)
# The resource script and manifest are made on every system, so that the
# tests can compile and read them back on Linux too.
configure_file("${ORFELKA_RESOURCES}/orfelka.manifest.in"
    "${ORFELKA_GENERATED}/orfelka.manifest" @ONLY)
configure_file("${ORFELKA_RESOURCES}/orfelka.rc.in"
    "${ORFELKA_GENERATED}/orfelka.rc" @ONLY)

target_include_directories(orfelka_startup PRIVATE "${ORFELKA_GENERATED}")

if(WIN32)
    enable_language(RC)
    target_sources(orfelka PRIVATE "${ORFELKA_GENERATED}/orfelka.rc")
    set_property(SOURCE "${ORFELKA_GENERATED}/orfelka.rc" APPEND PROPERTY
        OBJECT_DEPENDS "${ORFELKA_RESOURCES}/orfelka.ico" "${ORFELKA_GENERATED}/orfelka.manifest")
    if(MSVC)
        # The manifest comes from the resource script; the linker's own
        # would clash with it.
        target_link_options(orfelka PRIVATE /MANIFEST:NO)
    endif()
endif()

# The program links no libraries of its own, so the installed binary needs no
# run path (a Debian package must not carry one).
set_target_properties(orfelka PROPERTIES INSTALL_RPATH "")
install(TARGETS orfelka RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(UNIX AND NOT APPLE)
    install(CODE "
        set(ORFELKA_WORKSHEETS_PDF \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}/worksheets/diktanty.pdf\")
        configure_file(\"${ORFELKA_GENERATED}/${ORFELKA_APP_ID}.desktop.in\"
            \"${ORFELKA_GENERATED}/install/${ORFELKA_APP_ID}.desktop\" @ONLY)
        file(INSTALL \"${ORFELKA_GENERATED}/install/${ORFELKA_APP_ID}.desktop\"
            DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")
    install(FILES "${ORFELKA_GENERATED}/${ORFELKA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    foreach(size IN ITEMS 16 32 48 64 128 256)
        install(FILES "${ORFELKA_RESOURCES}/icons/orfelka-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${ORFELKA_APP_ID}.png")
    endforeach()
    install(FILES "${ORFELKA_RESOURCES}/orfelka.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${ORFELKA_APP_ID}.svg")
    if(ORFELKA_BUILD_WORKSHEETS)
        install(DIRECTORY "${ORFELKA_WORKSHEETS_DIR}/"
            DESTINATION "${CMAKE_INSTALL_DOCDIR}/worksheets"
            FILES_MATCHING PATTERN "*.pdf")
    endif()
    # Debian's place and name for the licence.
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}"
        RENAME copyright)
endif()

# The Debian package: `make package` (cpack -G DEB). Library dependencies are
# worked out from the binary; the font, the Qt platform plugins and Qt's
# Russian texts are loaded at run time, where no scan can see them, so they
# are named here.
set(CPACK_GENERATOR "DEB")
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
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, qt6-translations-l10n")
# The desktop entry's action opens the worksheets with xdg-open; on a
# Wayland compositor without XWayland the window needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
include(CPack)
