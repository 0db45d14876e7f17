#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench, fuzz or tools differs from .clang-format.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- src tests bench fuzz tools | grep -E '\.(cpp|h|hpp|cc|c)$')
if [[ "${1:-}" == "--fix" ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 40 clang-format -i
  exit 0
fi
bad=()
while IFS= read -r f; do bad+=("$f"); done < <(
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 40 sh -c \
    'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _)
if ((${#bad[@]})); then
  echo "These files are not formatted (${#bad[@]}):"
  printf '  %s\n' "${bad[@]}" | head -n 40
  echo "Fix them with: scripts/check-format.sh --fix"
  exit 1
fi
echo "Format: ${#files[@]} files clean"
