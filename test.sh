#!/usr/bin/env bash
# Sets everything up, builds the checked configuration and runs every test, the executable's
# smoke tests among them. The checked build runs under AddressSanitizer and UBSan (Debug at -O1,
# line tables only, standard-library assertions on, no benchmarks): any report fails the run. ./run.sh builds the player's game
# without them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build/check" Debug -DJH_BUILD_TESTS=ON -DJH_BUILD_BENCH=OFF \
  -DJH_SANITIZE=address,undefined "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS" \
  "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" "-DCMAKE_C_FLAGS_DEBUG=-g1 -O1"
source "$root/scripts/sanitizer-env.sh"
cd "$root/build/check"
ctest --output-on-failure -j "$(nproc)" "$@"
