#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page renders without a warning from man or groff, with its name
# line readable by the whatis database.
#   manual_page_test.sh PAGE.1
set -uo pipefail

page=$1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
  echo "FAIL: $page: $warnings" >&2
  exit 1
fi
if command -v lexgrog >/dev/null && ! lexgrog "$page" >/dev/null; then
  echo "FAIL: $page has no NAME line for whatis" >&2
  exit 1
fi
