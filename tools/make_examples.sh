#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the example files in examples/: the native series of each profile
# family, one series in each exchange format, and an MTP table taken from the
# catalogue columns. Run from the top of the source tree after a build.
set -euo pipefail
build=${1:-build}
csv=${2:-data/profiles.csv}
out=examples
mkdir -p "$out"
"$build/tools/zenquil-make-examples" "$csv" "$out"
"$build/zenquil-cli" convert "$out/IPE.zql" "$out/IPE.txt"
"$build/zenquil-cli" convert "$out/HEB.zql" "$out/HEB.prf"
# MTP: name, A, Iy, Wy, Iz, Wz (cm units), then b, h, h, tw, tf in millimetres
# (the reader takes the 6th as a, the 8th as b and the 9th as d).
awk -F, 'BEGIN { printf "\"Perfiles_IPE_(cat\xe1logo)\", IPE\r\n" }
  $1 == "IPE" { gsub(/ /, "", $2);
    printf "%s ,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s\r\n", $2, $8, $9, $11, $10, $12, $4, $3, $3, $5, $6 }' \
  "$csv" > "$out/IPE.mtp"
