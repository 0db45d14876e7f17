#!/usr/bin/env bash
# The race check: the save's writer thread and the analytics writer thread, under ThreadSanitizer.
# TSan cannot share a build with ASan, so this is a build of its own (build/tsan) holding only one
# suite, jh_tests_threads: the store's tests (writer, crash, data helper, tamper) and analytics'
# (the metrics hub and the local analytics client), over the libraries up to analytics. Any
# report fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/tsan"
suites=(jh_tests_threads)
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" \
    "-DCMAKE_C_FLAGS_DEBUG=-g1 -O1" -DJH_SANITIZE=thread -DJH_BUILD_TESTS=ON -DJH_BUILD_BENCH=OFF -DJH_BUILD_WINDOW=OFF \
    -DJH_PCH=ON -DJH_UNITY=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "${suites[@]}"
source "$root/scripts/sanitizer-env.sh"
export JH_ASSETS="$root/assets"
for s in "${suites[@]}"; do
  exe="$(find "$build/tests" -maxdepth 2 -type f -name "$s" | head -1)"
  (cd "$build" && "$exe" --gtest_brief=1) || { echo "tsan: $s FAILED"; exit 1; }
  echo "tsan: $s ok"
done
