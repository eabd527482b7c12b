# Installs the build into a staging folder with `cmake --install`, makes the
# Debian package with CPack, and checks that both hold exactly the expected
# files: the two programs, the desktop entry, the icons and the man page.
#   cmake -DBUILD_DIR=<build folder> -DSTAGE=<scratch folder> -P CheckInstall.cmake

set(expected
    bin/tintory
    bin/tintory-cli
    share/applications/tintory.desktop
    share/icons/hicolor/256x256/apps/tintory.png
    share/icons/hicolor/48x48/apps/tintory.png
    share/icons/hicolor/scalable/apps/tintory.svg
    share/man/man1/tintory-cli.1)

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

run_or_fail("${STAGE}/prefix/bin/tintory-cli" --version)
if(NOT output MATCHES "Tintory Version")
  message(FATAL_ERROR "The installed tintory-cli answers --version with '${output}'")
endif()
file(READ "${STAGE}/prefix/share/applications/tintory.desktop" entry)
foreach(line "Type=Application" "Exec=tintory" "Icon=tintory" "Categories=Graphics;")
  string(FIND "${entry}" "\n${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "The desktop entry has no line starting '${line}':\n${entry}")
  endif()
endforeach()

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
