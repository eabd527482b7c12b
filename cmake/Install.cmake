# What `cmake --install` puts where, and the Debian package that `make package`
# (CPack's DEB generator) makes of the same files.
include(GNUInstallDirs)

install(TARGETS tintory tintory-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/tintory.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The game's file types, which the desktop entry names in its MimeType line.
install(FILES ${PROJECT_SOURCE_DIR}/data/tintory.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
foreach(page tintory tintory-cli)
  configure_file(${PROJECT_SOURCE_DIR}/data/${page}.1.in ${PROJECT_BINARY_DIR}/${page}.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(TINTORY_PACKAGE_CONTACT
    "Seed 3575f7dd maintainers <maintainers@users.noreply.c-seed-3575f7dd.example>"
    CACHE STRING "The maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintory)
set(CPACK_PACKAGE_CONTACT "${TINTORY_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "palette and colour map editor for Dark Forces")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tintory edits the palette (.PAL) and colour map (.CMP) files of the game Dark Forces: "
    "it shows both at once, edits single entries and cells, and computes colour maps, "
    "distance haze and zero-light filters from the palette. tintory-cli does the same for "
    "scripts and exchanges palettes with paint programs (JASC-PAL, GIMP, Adobe colour "
    "table, PNG).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the programs link are found by dpkg-shlibdeps (package dpkg-dev);
# Qt's platform plugins, which the editor loads at run time, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The package needs no maintainer scripts: the desktop database, the MIME cache
# and the manual page index are brought up to date by the file triggers of
# desktop-file-utils, shared-mime-info and man-db ("interest-noawait" on
# /usr/share/applications, /usr/share/mime/packages and /usr/share/man), which
# dpkg activates when this package puts files there.
include(CPack)
