#!/usr/bin/env bash
# Builds Tintory for 64-bit Windows on Debian: Qt for mingw-w64 (once, cached),
# then the two programs, then build-windows/tintory-VERSION-win64.zip and
# build-windows/tintory-VERSION-setup.exe.
#   scripts/build-windows.sh [JOBS]
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${1:-8}"
out="$here/build-windows"
cross=x86_64-w64-mingw32

"$here/scripts/install-deps.sh" windows
qt="$("$here/scripts/build-qt-mingw.sh" "$jobs")"

# Qt's own toolchain file loads the compilers' one and lets CMake find Qt and
# the host's moc, rcc and uic.
cmake -S "$here" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DTINTORY_TESTS=OFF -DTINTORY_BENCH=OFF
cmake --build "$out/cmake" --parallel "$jobs" --target tintory tintory-cli

version="$(sed -n 's/^project(Tintory VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
name="tintory-$version-win64"
stage="$out/$name"
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles"

runtime_file() {
  local path
  path="$("$cross-g++-posix" -print-file-name="$1")"
  [ -f "$path" ] || path="/usr/$cross/lib/$1"
  [ -f "$path" ] || { echo "build-windows.sh: no $1 in the mingw-w64 packages" >&2; exit 1; }
  echo "$path"
}

cp "$out/cmake/src/app/tintory.exe" "$out/cmake/src/cli/tintory-cli.exe" "$stage/"
for module in Core Gui Widgets Concurrent; do cp "$qt/bin/Qt6$module.dll" "$stage/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do cp "$(runtime_file "$dll")" "$stage/"; done
find "$stage" -name '*.exe' -o -name '*.dll' | xargs "$cross-strip" --strip-unneeded
"$here/scripts/windows/check-imports.sh" "$stage"

rm -f "$out/$name.zip"
(cd "$out" && zip -q -r -9 "$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/tintory-$version-setup.exe" \
         "$here/scripts/windows/tintory.nsi"
ls -l "$out/$name.zip" "$out/tintory-$version-setup.exe"
