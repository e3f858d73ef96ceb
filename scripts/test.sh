#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zenquil and runs every test: the whole program in build/, then the
# standard C++ core alone (with zenquil-cli, text output only) with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
# The benchmarks and data generators stay in the first build although no test
# runs them: it is their only compile check, and they are a few files. Pass
# -DZENQUIL_BENCH=OFF -DZENQUIL_TOOLS=OFF for a quicker local build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
(cd build && ctest --output-on-failure -j2 --timeout 300)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DZENQUIL_CORE_ONLY=ON -DZENQUIL_SANITIZE=ON
cmake --build build-asan -j2
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2 --timeout 300)
