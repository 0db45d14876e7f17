# Sourced by test.sh and fuzz/run.sh: the checked build (build/check) that both run. One clang build
# under AddressSanitizer and UBSan (Debug at -O1, line tables only, standard-library assertions on,
# no benchmarks) serves the tests and the fuzz targets: every library carries libFuzzer's coverage
# instrumentation (-fsanitize=fuzzer-no-link) and only the fuzz executables link its main.
# jh_check_configure configures it unless it already is (an older build/check of another compiler
# or without the fuzz targets is configured afresh).
jh_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jh_check_dir="$jh_root/build/check"
jh_check_args=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  -DJH_BUILD_TESTS=ON -DJH_BUILD_BENCH=OFF -DJH_BUILD_FUZZ=ON -DJH_SANITIZE=address,undefined
  "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS" "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" "-DCMAKE_C_FLAGS_DEBUG=-g1 -O1"
  -DJH_PCH=ON -DJH_UNITY=ON)
jh_check_configure() {
  local cache="$jh_check_dir/CMakeCache.txt"
  if [[ -f "$cache" ]] && ! { grep -q '^JH_BUILD_FUZZ:BOOL=ON' "$cache" && grep -q '^CMAKE_CXX_COMPILER:.*clang++' "$cache"; }; then
    echo "build/check was configured otherwise: configuring it afresh" >&2
    rm -rf "$jh_check_dir"
  fi
  if [[ ! -f "$cache" ]]; then
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$jh_root" -B "$jh_check_dir" "${generator[@]}" "${jh_check_args[@]}" >/dev/null
  fi
}
