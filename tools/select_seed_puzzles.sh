#!/bin/bash
# Writes game/data/seed_puzzles.txt: the seed puzzles of the fiendish and
# beyond levels, chosen from the public collections by this program's own
# rating. usage: tools/select_seed_puzzles.sh CLI DATA-DIR > game/data/seed_puzzles.txt
# (CLI: build/bin/sudoku-melvane-cli; DATA-DIR: the folder of top1465.txt,
# famous.txt, hardest_1106.txt and hardest_1905_11plus.txt)
set -euo pipefail
cli=$1
data=$2
# at most 500 lines in all: the beyond seeds of hardest_1106, then lines
# spread evenly over the larger collection
spread=450

rated() { # puzzle lines on standard input -> "PUZZLE LEVEL" for the level asked
    local level=$1 lines
    lines=$(mktemp)
    grep -v -e '^#' -e '^$' | cut -c1-81 | awk '!seen[$0]++' > "$lines"
    "$cli" rate - < "$lines" | cut -d' ' -f1 | paste -d' ' "$lines" - | awk -v level="$level" '$2 == level'
    rm -f "$lines"
}

cat <<HEADER
# Seed puzzles of the fiendish and beyond levels: one puzzle a line (81
# characters row by row, '.' empty), a space, and its level as this program
# rates it. Written by tools/select_seed_puzzles.sh; the generator moves and
# changes every seed before it gives it out.
# Fiendish: the fiendish puzzles of top1465.txt and famous.txt.
$(grep -m1 '^# From' "$data/top1465.txt")
# Beyond: the puzzles of hardest_1106.txt, and every ${spread}th of hardest_1905_11plus.txt.
$(grep -m1 '^# From' "$data/hardest_1106.txt")
# From the Sudoku forum's list of the hardest known puzzles as of May 2019, rated 11 and above
HEADER
cat "$data/top1465.txt" "$data/famous.txt" | rated fiendish
{
    cat "$data/hardest_1106.txt"
    grep -v '^#' "$data/hardest_1905_11plus.txt" | awk -v k=$spread 'NR % k == 1'
} | rated beyond
