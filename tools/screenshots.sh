#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the README's screenshots in docs/screenshots/: the main window
# with a series open, the section sheet and its Propiedades page, the
# catalogue dialog, a report
# page and a section sheet page. Runs the built
# program under xvfb-run and drives it with xdotool; run it from the top of
# the source tree after a build.
set -euo pipefail
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"
for tool in xvfb-run xdotool import pdftoppm; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool (xvfb, xdotool, imagemagick, poppler-utils)" >&2; exit 1; }
done

# A folder with a plain name, since the window title shows the full path.
work=/tmp/Perfiles
rm -rf "$work" && mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
cp examples/IPE.zql "$work/"
top=$(pwd)

# The report page straight from the command-line tool.
"$build/zenquil-cli" report examples/IPE.zql -o "$work/report.pdf"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/report.pdf" "$out/report-page"
"$build/zenquil-cli" report examples/IPE.zql --ficha --from 6 --to 6 -o "$work/fichas.pdf"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/fichas.pdf" "$out/section-sheet-report"

# The program in a 1280x800 screen: the main window, then the section sheet.
cd "$work"
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -e
  "'"$top/$build"'/zenquil" "'"$work"'/IPE.zql" &
  app=$!
  for i in $(seq 50); do
    win=$(xdotool search --name "^Zenquil" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.2
  done
  sleep 1.5
  xdotool windowsize "$win" 1100 640 windowmove "$win" 0 0
  sleep 1
  xdotool windowfocus "$win"
  # Ventana > Mosaico vertical: the one series window fills the client area.
  xdotool key --window "$win" alt+n
  sleep 0.5
  xdotool key v
  sleep 1
  import -window root -crop 1100x640+0+0 "'"$top/$out"'/main-window.png"
  xdotool key --window "$win" ctrl+Insert
  sleep 2
  sheet=$(xdotool search --name "Nueva Secci" | head -1)
  # The catalogue dialog from the button beside the name, a search typed;
  # cancelled, back to the name.
  xdotool key Tab space
  sleep 2
  xdotool type --delay 80 "heb 3"
  sleep 1
  import -window root -crop 1100x640+0+0 "'"$top/$out"'/catalogue-dialog.png"
  xdotool key Escape
  sleep 1
  xdotool key shift+Tab ctrl+a
  xdotool type --delay 60 "IPE 220"
  # Past the "Catalogo..." button beside the name.
  xdotool key Tab Tab ctrl+a; xdotool type --delay 60 "11"
  xdotool key Tab ctrl+a; xdotool type --delay 60 "22"
  xdotool key Tab ctrl+a; xdotool type --delay 60 "0.92"
  xdotool key Tab ctrl+a; xdotool type --delay 60 "0.59"
  sleep 1
  import -window root -crop 1100x640+0+0 "'"$top/$out"'/section-sheet.png"
  # A click on the second tab: the Propiedades page of the same section.
  xdotool mousemove --window "$sheet" 118 27 click 1
  sleep 1
  import -window root -crop 1100x640+0+0 "'"$top/$out"'/section-properties.png"
  kill $app
'
echo "screenshots in $out"
