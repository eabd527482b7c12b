# Installs the build into a staging folder with `cmake --install`, makes the
# Debian package with CPack, and checks that both hold exactly the expected
# files: the two programs, the desktop entry, the file types, the icons, the
# compressed man pages, the licence, the changelog and the shell completions;
# the desktop entry and the file types are checked with the tools that desktops
# read them with (desktop-file-validate, update-mime-database), and the package
# with lintian, where those are installed.
#   cmake -DBUILD_DIR=<build folder> -DSTAGE=<scratch folder> -P CheckInstall.cmake

set(expected
    bin/tintory
    bin/tintory-cli
    share/applications/tintory.desktop
    share/bash-completion/completions/tintory
    share/bash-completion/completions/tintory-cli
    share/doc/tintory/README.md
    share/doc/tintory/changelog.Debian.gz
    share/doc/tintory/copyright
    share/icons/hicolor/256x256/apps/tintory.png
    share/icons/hicolor/48x48/apps/tintory.png
    share/icons/hicolor/scalable/apps/tintory.svg
    share/lintian/overrides/tintory
    share/man/man1/tintory-cli.1.gz
    share/man/man1/tintory.1.gz
    share/mime/packages/tintory.xml)

function(expect_same_files what actual)
  list(SORT actual)
  if(NOT actual STREQUAL expected)
    string(REPLACE ";" "\n  " shown "${actual}")
    string(REPLACE ";" "\n  " wanted "${expected}")
    message(FATAL_ERROR "${what} holds\n  ${shown}\ninstead of\n  ${wanted}")
  endif()
endfunction()

function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "'${ARGN}' failed (${status}):\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${STAGE}")

# cmake --install into a staging prefix.
run_or_fail(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE}/prefix")
file(GLOB_RECURSE installed RELATIVE "${STAGE}/prefix" "${STAGE}/prefix/*")
expect_same_files("The staging folder" "${installed}")

# Both programs answer --version; the editor without any display.
foreach(program tintory tintory-cli)
  run_or_fail(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
              --unset=QT_QPA_PLATFORM "${STAGE}/prefix/bin/${program}" --version)
  if(NOT output MATCHES "^Tintory Version")
    message(FATAL_ERROR "The installed ${program} answers --version with '${output}'")
  endif()
endforeach()

set(entry_file "${STAGE}/prefix/share/applications/tintory.desktop")
file(READ "${entry_file}" entry)
foreach(line "Type=Application" "Exec=tintory %F" "Icon=tintory" "Categories=Graphics;"
             "MimeType=")
  string(FIND "${entry}" "\n${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "The desktop entry has no line starting '${line}':\n${entry}")
  endif()
endforeach()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  run_or_fail(${DESKTOP_FILE_VALIDATE} "${entry_file}")
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate warns about the desktop entry:\n${output}")
  endif()
endif()

# The file types the desktop entry opens are the ones the package defines.
set(types_file "${STAGE}/prefix/share/mime/packages/tintory.xml")
file(READ "${types_file}" types_xml)
string(REGEX MATCHALL "<mime-type type=\"[^\"]+\"" defined "${types_xml}")
list(TRANSFORM defined REPLACE "<mime-type type=\"([^\"]+)\"" "\\1")
string(REGEX MATCH "\nMimeType=([^\n]*)" line "${entry}")
string(REGEX REPLACE ";$" "" opened "${CMAKE_MATCH_1}")
list(SORT defined)
list(SORT opened)
if(NOT defined STREQUAL opened)
  message(FATAL_ERROR "The desktop entry opens '${opened}', the package defines '${defined}'")
endif()

# The file types, well-formed and compiled as the desktop compiles them: the
# names of the game's files, and the archive's signature "GOB" and a line feed.
find_program(XMLLINT xmllint)
if(XMLLINT)
  run_or_fail(${XMLLINT} --noout "${types_file}")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  set(database "${STAGE}/mime-check/mime")
  file(COPY "${types_file}" DESTINATION "${database}/packages")
  run_or_fail(${UPDATE_MIME_DATABASE} "${database}")
  file(READ "${database}/globs2" globs)
  foreach(glob "application/x-dark-forces-palette:*.pal"
               "application/x-dark-forces-colormap:*.cmp" "application/x-dark-forces-gob:*.gob")
    string(FIND "${globs}" ":${glob}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "The compiled file types have no glob '${glob}':\n${globs}")
    endif()
  endforeach()
  # A string match at offset 0: ">0=", the length in two bytes, the bytes.
  string(HEX "application/x-dark-forces-gob]\n>0=" gob_section)
  file(READ "${database}/magic" magic HEX)
  string(FIND "${magic}" "${gob_section}0004474f420a" at)
  if(at LESS 0)
    message(FATAL_ERROR "The compiled file types do not know a GOB archive by 'GOB\\n'")
  endif()
endif()

# The Debian package, made apart from the build's own package folder.
run_or_fail(cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${STAGE}/package")
file(GLOB packages "${STAGE}/package/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "CPack made ${count} .deb files: ${packages}")
endif()
run_or_fail(dpkg-deb --contents ${packages})
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" lines "${output}")
set(packaged)
foreach(line ${lines})
  string(REGEX REPLACE "^\\./usr/|\n$" "" path "${line}")
  list(APPEND packaged "${path}")
endforeach()
expect_same_files("The Debian package" "${packaged}")

# The package's own name and version head its changelog, and lintian, Debian's
# package checker, finds no error or warning in it.
# bash's completion framework, which the completion files need, is recommended.
run_or_fail(dpkg-deb --field ${packages} Recommends)
if(NOT output MATCHES "bash-completion")
  message(FATAL_ERROR "The package does not recommend bash-completion: ${output}")
endif()
run_or_fail(dpkg-deb --field ${packages} Package Version)
string(REGEX REPLACE "Package: ([^\n]+)\nVersion: ([^\n]+)\n" "\\1 (\\2)" heading "${output}")
file(ARCHIVE_EXTRACT INPUT ${packages} DESTINATION "${STAGE}/unpacked" PATTERNS data.tar*)
file(GLOB data_archive "${STAGE}/unpacked/data.tar*")
file(ARCHIVE_EXTRACT INPUT ${data_archive} DESTINATION "${STAGE}/unpacked/data")
run_or_fail(gzip -dc "${STAGE}/unpacked/data/usr/share/doc/tintory/changelog.Debian.gz")
string(FIND "${output}" "${heading} " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "The changelog does not start with '${heading}':\n${output}")
endif()
find_program(LINTIAN lintian)
if(LINTIAN)
  run_or_fail(${LINTIAN} --pedantic --fail-on error,warning ${packages})
  if(output MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds errors or warnings in the package:\n${output}")
  endif()
endif()
