#!/usr/bin/env bash
# Runs a test program once under each desktop language named, as a player's
# desktop sets it (the window suites' SUDOKU_TEST_LANGUAGE becomes LANGUAGE);
# fails when any run fails:
#   each_language.sh PROGRAM LANGUAGE...
set -uo pipefail
program=$1
shift
failed=0
for language in "$@"; do
  echo "== LANGUAGE=$language"
  SUDOKU_TEST_LANGUAGE=$language "$program" || failed=1
done
exit $failed
