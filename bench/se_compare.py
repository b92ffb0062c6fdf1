#!/usr/bin/env python3
"""How the difficulty score orders puzzles beside Sudoku Explainer's rating.

usage: bench/se_compare.py [--se CLASSPATH] CLI RATINGS [SOURCE...]

RATINGS holds one puzzle a line: `SOURCE PUZZLE SE-RATING`, as
bench/se_rate.sh writes them (bench/data/se_ratings.txt is the sample the
README's figures come from). The tool rates every puzzle (`rate -f csv`, one
job) and the script prints Spearman's rank correlation of the score with the
rating, for all puzzles and inside each level, over the sources named (all
when none is), and the tool's processor time per puzzle. With --se, Sudoku
Explainer's rater (bench/se_rate.sh, the build at CLASSPATH) rates the same
puzzles in the same run, and its processor time stands beside the tool's.
"""
import csv
import io
import os
import resource
import subprocess
import sys
import tempfile


def ranks(values):
    """Ranks from 1, ties sharing their mean rank."""
    order = sorted(range(len(values)), key=lambda k: values[k])
    result = [0.0] * len(values)
    k = 0
    while k < len(order):
        j = k
        while j + 1 < len(order) and values[order[j + 1]] == values[order[k]]:
            j += 1
        for m in range(k, j + 1):
            result[order[m]] = (k + j) / 2 + 1
        k = j + 1
    return result


def spearman(xs, ys):
    if len(xs) < 3:
        return float("nan")
    rx, ry = ranks(xs), ranks(ys)
    mx, my = sum(rx) / len(rx), sum(ry) / len(ry)
    sxy = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    sxx = sum((a - mx) ** 2 for a in rx)
    syy = sum((b - my) ** 2 for b in ry)
    return sxy / (sxx * syy) ** 0.5 if sxx and syy else float("nan")


def children_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def se_seconds(classpath, puzzles):
    """Processor time of Sudoku Explainer's rater on the puzzles, one thread."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(puzzles) + "\n")
    try:
        before = children_seconds()
        subprocess.run(["sh", os.path.join(os.path.dirname(__file__), "se_rate.sh"), classpath, f.name],
                       stdout=subprocess.DEVNULL, check=True)
        return children_seconds() - before
    finally:
        os.unlink(f.name)


def main():
    args = sys.argv[1:]
    classpath = None
    if args[:1] == ["--se"] and len(args) > 1:
        classpath, args = args[1], args[2:]
    if len(args) < 2:
        sys.exit(__doc__)
    cli, ratings, sources = args[0], args[1], set(args[2:])
    rows = []
    with open(ratings) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            source, puzzle, se = line.split()[:3]
            if (not sources or source in sources) and float(se) > 0:
                rows.append((source, puzzle, float(se)))
    before = children_seconds()
    out = subprocess.run([cli, "rate", "-", "-f", "csv", "-j", "1", "-q"], input="\n".join(r[1] for r in rows) + "\n",
                         capture_output=True, text=True, check=True).stdout
    seconds = children_seconds() - before
    rated = list(csv.DictReader(io.StringIO(out)))
    levels = {}
    for (source, _, se), r in zip(rows, rated):
        levels.setdefault("all", []).append((float(r["score"]), se))
        levels.setdefault(r["level"], []).append((float(r["score"]), se))
    print(f"{len(rows)} puzzles from {', '.join(sorted({r[0] for r in rows}))}")
    for name in ["all", "easy", "medium", "hard", "fiendish", "beyond"]:
        if name in levels:
            pairs = levels[name]
            rho = spearman([p[0] for p in pairs], [p[1] for p in pairs])
            print(f"  {name:8} {len(pairs):5} puzzles  Spearman {rho:.3f}")
    count = max(len(rows), 1)
    print(f"  rate: {1000 * seconds / count:.2f} ms of processor time a puzzle")
    if classpath:
        se = se_seconds(classpath, [r[1] for r in rows])
        print(f"  Sudoku Explainer: {1000 * se / count:.1f} ms of processor time a puzzle (its Java start included),"
              f" {se / max(seconds, 1e-9):.0f} times rate's")


if __name__ == "__main__":
    main()
