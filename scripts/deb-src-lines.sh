#!/usr/bin/env bash
# Prints one-line "deb-src" entries for the Debian archives of the machine's enabled
# "deb" entries, in either form apt reads: sources.list lines and deb822 .sources files.
# Third-party archives are left out: they rarely publish sources, and apt-get update
# would fail on them.
set -euo pipefail
shopt -s nullglob

is_debian_archive() { [[ "$1" =~ ^https?://[^/]+/debian(-security)?/?$ ]]; }

for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  case "$f" in */tintory-deb-src.list) continue ;; esac
  while read -r type rest; do
    [ "$type" = deb ] || continue
    options=
    if [[ "$rest" == \[* ]]; then options="${rest%%]*}]"; rest="${rest#*] }"; fi
    read -r uri suite components <<<"$rest"
    is_debian_archive "$uri" && echo "deb-src $options $uri $suite $components"
  done <"$f"
done

for f in /etc/apt/sources.list.d/*.sources; do
  # One stanza per paragraph; Types, URIs, Suites and Components may each hold several words.
  awk -v RS= '
    {
      types = uris = suites = comps = signed = ""; enabled = 1
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^#/) continue
        key = tolower(substr(line, 1, index(line, ":") - 1)); value = substr(line, index(line, ":") + 1)
        gsub(/^[ \t]+|[ \t]+$/, "", value)
        if (key == "types") types = value
        else if (key == "uris") uris = value
        else if (key == "suites") suites = value
        else if (key == "components") comps = value
        else if (key == "signed-by") signed = value
        else if (key == "enabled" && tolower(value) == "no") enabled = 0
      }
      if (!enabled || (" " types " ") !~ / deb /) next
      nu = split(uris, u, " "); ns = split(suites, s, " ")
      for (i = 1; i <= nu; i++) {
        if (u[i] !~ /^https?:\/\/[^\/]+\/debian(-security)?\/?$/) continue
        for (j = 1; j <= ns; j++)
          printf "deb-src %s %s %s %s\n", (signed != "" && signed !~ / / ? "[signed-by=" signed "]" : ""), u[i], s[j], comps
      }
    }' "$f"
done
