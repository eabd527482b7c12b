#!/usr/bin/env bash
# Cross-builds Qt's base module for 64-bit Windows from Debian's own source package,
# once: the result lives in a cache outside the checkout and is reused while the
# configure line recorded beside it is the same. Prints the install folder.
#   scripts/build-qt-mingw.sh [JOBS]
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${1:-8}"
version=6.4.2
cache="${TINTORY_CACHE:-$HOME/.cache/tintory}"
prefix="$cache/qt-$version-mingw"
record="$prefix.configure"
toolchain="$cache/mingw-w64-x86_64.cmake"

# Debian's host Qt of the same version gives moc, rcc and uic.
host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
case "$host_version" in
  "$version"*) ;;
  *) echo "build-qt-mingw.sh: the host Qt is '$host_version', not $version" >&2; exit 1 ;;
esac

# Two features are set by hand: Debian's tarball has no wintab headers, so tablet
# events are off; direct2d stays on, without it the windows platform plugin fails to link.
configure=(-prefix "$prefix" -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
           -qt-host-path /usr -release -shared -nomake tests -nomake examples
           -no-opengl -no-dbus -no-icu -no-pkg-config -qt-zlib -qt-libpng -no-libjpeg -qt-pcre
           -qt-freetype -qt-harfbuzz -no-feature-tabletevent -feature-direct2d
           -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
           -no-feature-vulkan
           -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain"
           -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
line="$(printf '%s\n' "${configure[@]}"; sha256sum <"$here/cmake/mingw-w64-x86_64.cmake")"

if [ -f "$record" ] && [ "$(cat "$record")" = "$line" ] && [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $version for Windows into $prefix (a few minutes on many cores)" >&2
rm -rf "$prefix" "$record"
mkdir -p "$cache/src"
cp "$here/cmake/mingw-w64-x86_64.cmake" "$toolchain"

source_dir="$cache/src/qt6-base-$version+dfsg"
if [ ! -f "$source_dir/configure" ]; then
  (cd "$cache/src" && apt-get source qt6-base="$host_version" >&2)
fi

build="$cache/qt-$version-mingw-build"
rm -rf "$build"
mkdir -p "$build"
cd "$build"
"$source_dir/configure" "${configure[@]}" >&2
cmake --build . --parallel "$jobs" >&2
cmake --install . >&2
cd "$cache"
rm -rf "$build"
printf '%s\n' "$line" >"$record"
echo "$prefix"
