#!/usr/bin/env bash
# Fails unless every DLL that a shipped program or library imports is shipped
# beside it or is part of Windows itself. A cross build has no windeployqt to
# gather them, and a missing one shows on the user's machine only.
#   scripts/windows/check-imports.sh FOLDER
set -euo pipefail

folder="$1"
# What every Windows from 10 on has; Qt's windows platform plugin, its style and
# the mingw-w64 runtime import no other system DLL.
system_dlls=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll
  d3d11.dll d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll
  msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll
  shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll "
system_dlls=" $(echo $system_dlls) " # one blank between names, for the match below

shipped=" "
while IFS= read -r file; do
  shipped+="$(basename "$file" | tr '[:upper:]' '[:lower:]') "
done < <(find "$folder" -maxdepth 1 -iname '*.dll')

missing=0
while IFS= read -r file; do
  while read -r dll; do
    lower="$(echo "$dll" | tr '[:upper:]' '[:lower:]')"
    case "$system_dlls$shipped" in *" $lower "*) continue ;; esac
    case "$lower" in api-ms-win-*) continue ;; esac
    echo "check-imports.sh: ${file#"$folder"/} imports $dll, which is neither shipped nor part of Windows" >&2
    missing=1
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')
exit "$missing"
