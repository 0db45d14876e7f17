#!/usr/bin/env bash
# Sets everything up, builds the checked configuration and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build/check" RelWithDebInfo -DJH_BUILD_TESTS=ON -DJH_BUILD_BENCH=ON \
  "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS"
cd "$root/build/check"
ctest --output-on-failure -j "$(nproc)" "$@"
