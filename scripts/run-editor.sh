#!/usr/bin/env bash
# Starts the editor in run/, a working folder copied from examples/ the first
# time, so that its palette, colour map and settings file are at hand.
set -euo pipefail
build_dir=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
editor="$top/$build_dir/src/app/tintory"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the editor needs a desktop session. Without one, run it under a virtual X server:" >&2
  echo "  sudo apt-get install xvfb && xvfb-run -a make run" >&2
  exit 1
fi
mkdir -p "$top/run"
# The document and the settings file; the generator and its notes stay behind.
for f in "$top"/examples/*.PAL "$top"/examples/*.CMP "$top"/examples/*.DAT; do
  [ -f "$f" ] || continue
  [ -e "$top/run/$(basename "$f")" ] || cp "$f" "$top/run/"
done
cd "$top/run"
exec "$editor"
