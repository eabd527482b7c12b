#!/usr/bin/env bash
# Installs the Debian packages that Tintory needs to build, test and run,
# asking apt only for what is not installed yet.
#   scripts/install-deps.sh            build and test packages
#   scripts/install-deps.sh fuzz       also clang for the libFuzzer targets
#   scripts/install-deps.sh run        also Qt's X11 and Wayland platform plugins for the editor
#   scripts/install-deps.sh bench      also ImageMagick, which the texture benchmark runs beside texture make
#   scripts/install-deps.sh windows    also the mingw-w64 cross compilers, Wine, NSIS, Xvfb and
#                                      xdotool, and a deb-src list so that Qt's source can be fetched
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
          fonts-dejavu-core dpkg-dev desktop-file-utils shared-mime-info clang-format lintian)
for extra in "$@"; do
  case "$extra" in
    fuzz) packages+=(clang) ;;
    run) packages+=(qt6-qpa-plugins) ;;
    bench) packages+=(imagemagick) ;;
    windows)
      packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                 mingw-w64-x86-64-dev ninja-build wine wine64 nsis xvfb xdotool zip python3)
      want_sources=1 ;;
    *) echo "install-deps.sh: unknown group '$extra' (known: fuzz, run, bench, windows)" >&2; exit 2 ;;
  esac
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
apt_get() { "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# Qt's source comes from Debian's own source package: it needs deb-src lines for the
# same archive and suites the machine installs from.
if [ "${want_sources:-0}" -eq 1 ] && ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
  list=/etc/apt/sources.list.d/tintory-deb-src.list
  "$(dirname "$0")/deb-src-lines.sh" | "${sudo[@]}" tee "$list" >/dev/null
  if [ ! -s "$list" ]; then
    echo "install-deps.sh: no Debian deb line found to derive a deb-src line from" >&2
    exit 1
  fi
  apt_get update
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
