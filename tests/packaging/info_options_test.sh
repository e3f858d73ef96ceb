#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version answer on standard output with status 0, with no
# display to connect to (a window or even a Qt application would fail here).
#   info_options_test.sh PROGRAM VERSION
set -uo pipefail

program=$1 version=$2
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failures=0
for option in --help --version; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$option" 2>"$errors")
  status=$?
  err=$(cat "$errors")
  if ((status != 0)) || [[ -z $out || -n $err ]]; then
    echo "FAIL: $program $option: status $status, output \"$out\", errors \"$err\"" >&2
    failures=$((failures + 1))
  fi
  case $option in
    --version) expected=" $version" ;;
    --help) expected="--version" ;;
  esac
  if [[ $out != *"$expected"* ]]; then
    echo "FAIL: $program $option does not say \"$expected\": $out" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0))
