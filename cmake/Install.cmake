# What `cmake --install` puts where, and the Debian package that `make package`
# (CPack's DEB generator) makes of the same files.
include(GNUInstallDirs)

install(TARGETS tintory tintory-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/tintory.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The game's file types, which the desktop entry names in its MimeType line.
install(FILES ${PROJECT_SOURCE_DIR}/data/tintory.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# Man pages and the changelog go out compressed, as Debian keeps them: gzip -n
# leaves out the name and time, so the same text gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(tintory_gzipped source target)
  add_custom_command(OUTPUT ${target} COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${target}
                     DEPENDS ${source} VERBATIM)
endfunction()
set(compressed_papers)
foreach(page tintory tintory-cli)
  configure_file(${PROJECT_SOURCE_DIR}/data/${page}.1.in ${PROJECT_BINARY_DIR}/${page}.1 @ONLY)
  tintory_gzipped(${PROJECT_BINARY_DIR}/${page}.1 ${PROJECT_BINARY_DIR}/${page}.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND compressed_papers ${PROJECT_BINARY_DIR}/${page}.1.gz)
endforeach()
tintory_gzipped(${PROJECT_SOURCE_DIR}/data/debian/changelog
                ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
list(APPEND compressed_papers ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_target(tintory_compressed_papers ALL DEPENDS ${compressed_papers})
# The licence in Debian's machine-readable form, the changelog, and the README
# that the editor's Help > Manual opens.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${PROJECT_BINARY_DIR}/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tintory)
# Bash completion, loaded by bash-completion under the name of the command
# being completed: one script for both programs, under each name.
foreach(program tintory tintory-cli)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tintory.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${program})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tintory)

set(TINTORY_PACKAGE_CONTACT "Tintory developers <tintory@users.noreply.github.com>"
    CACHE STRING "The maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintory)
set(CPACK_PACKAGE_CONTACT "${TINTORY_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "palette and colour map editor for Dark Forces")
# Lines of at most 80 characters, as the package's extended description wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tintory edits the palette (.PAL) and colour map (.CMP) files of the game\n"
    "Dark Forces: it shows both at once, edits single entries and cells, and\n"
    "computes colour maps, distance haze and zero-light filters from the palette.\n"
    "tintory-cli does the same for scripts and exchanges palettes with paint\n"
    "programs (JASC-PAL, GIMP, Adobe colour table, PNG).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The first packaging of each version, whose changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the programs link are found by dpkg-shlibdeps (package dpkg-dev);
# Qt's platform plugins, which the editor loads at run time, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The completion files do nothing without bash's completion framework.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
# The package needs no maintainer scripts: the desktop database, the MIME cache
# and the manual page index are brought up to date by the file triggers of
# desktop-file-utils, shared-mime-info and man-db ("interest-noawait" on
# /usr/share/applications, /usr/share/mime/packages and /usr/share/man), which
# dpkg activates when this package puts files there.
include(CPack)
