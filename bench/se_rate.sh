#!/bin/sh
# Rates puzzle files with Sudoku Explainer's command-line rater (serate),
# for bench/se_compare.py: one line a puzzle, `SOURCE PUZZLE RATING`.
#
# usage: bench/se_rate.sh CLASSPATH FILE... > ratings.txt
#
# CLASSPATH: a build of Sudoku Explainer with serate (for instance the
# classes compiled from github.com/SudokuMonster/SukakuExplainer), run with
# Debian's JDK (default-jdk-headless). The techniques are Sudoku Explainer
# 1.2.1's: the later additions (generalized sets, turbot fish, the larger
# wings and strong-link fishes, the variants' rules) are off. SOURCE is each
# file's name without its folder and extension. It runs on one thread,
# niced, and gives up after an hour a file: a shared machine stays usable.
set -eu
classpath=$1
shift
techs=1111000011010111011011011011000010100010111111
for file in "$@"; do
    source=$(basename "$file" .txt)
    grep -v '^#' "$file" | cut -c1-81 > "/tmp/se_rate.$$"
    nice -n 15 timeout 3600 java -Xmx500m -cp "$classpath" diuf.sudoku.test.serate --techs=$techs --threads=1 \
        --format='%g %r' --input="/tmp/se_rate.$$" | awk -v s="$source" '{print s, $1, $2}'
done
rm -f "/tmp/se_rate.$$"
