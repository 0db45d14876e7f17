#!/usr/bin/env bash
# Sets everything up, builds the checked configuration and runs every test, the executable's
# smoke tests among them. The checked build (scripts/check-config.sh) is clang's, under
# AddressSanitizer and UBSan: any report fails the run. It holds the fuzz targets too, for
# fuzz/run.sh. ./run.sh builds the player's game without sanitizers, with gcc.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" --packages-only
source "$root/scripts/check-config.sh"
jh_check_configure
start=$SECONDS
cmake --build "$jh_check_dir" -j "$(nproc)"
echo "test.sh: built in $((SECONDS - start)) s"
source "$root/scripts/sanitizer-env.sh"
cd "$jh_check_dir"
ctest --output-on-failure -j "$(nproc)" "$@"
