#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zenquil and starts it; any arguments are passed on (a series file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2
if [ -x build/zenquil ]; then
  exec build/zenquil "$@"
fi
exec build/zenquil-cli calc --type 5 --dims 10,20,1,0.6
