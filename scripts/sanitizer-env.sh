# Sourced by test.sh, scripts/tsan.sh and fuzz/run.sh: how the sanitized programs report.
# Every report ends the program with exit code 66, which no program of ours uses, so a report can
# never pass for an expected failure (a refused flag exits 2, a bad --check-data 1).
_jh_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# verify_asan_link_order=0: the window suites preload Mesa's GL driver (see tests/CMakeLists.txt).
export ASAN_OPTIONS="exitcode=66:verify_asan_link_order=0:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="exitcode=66:halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="exitcode=66:suppressions=$_jh_root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export TSAN_OPTIONS="exitcode=66:halt_on_error=1:second_deadlock_stack=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
unset _jh_root
