#!/usr/bin/env bash
# Installs the Debian packages that Tintory needs to build, test and run,
# asking apt only for what is not installed yet.
#   scripts/install-deps.sh            build and test packages
#   scripts/install-deps.sh fuzz       also clang for the libFuzzer targets
#   scripts/install-deps.sh run        also Qt's X11 and Wayland platform plugins for the editor
#   scripts/install-deps.sh bench      also ImageMagick, which the texture benchmark runs beside texture make
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
          fonts-dejavu-core dpkg-dev desktop-file-utils shared-mime-info)
for extra in "$@"; do
  case "$extra" in
    fuzz) packages+=(clang) ;;
    run) packages+=(qt6-qpa-plugins) ;;
    bench) packages+=(imagemagick) ;;
    *) echo "install-deps.sh: unknown group '$extra' (known: fuzz, run, bench)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
