#!/usr/bin/env python3
"""Whether runs of bench_all agree: for each figure, each run's median lies within every other
run's printed spread of that run's median. Usage: bench-agree.py LOG LOG [LOG ...]"""
import re
import sys

LINE = re.compile(r"^summary (\S+) (\S+) spread (\d+) % of (\d+) rounds$")
# The summary lines print medians to two decimals and spreads in whole percent: two medians
# agree within what their printing may have rounded away as well.
MEDIAN_ROUNDING = 0.005
SPREAD_ROUNDING = 0.005


def figures(path):
    found = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = LINE.match(line.strip())
            if m:
                found[m.group(1)] = (float(m.group(2)), float(m.group(3)) / 100.0)
    return found


def main(paths):
    runs = [figures(p) for p in paths]
    keys = [k for k in runs[0] if all(k in r for r in runs)]
    missing = sorted(set().union(*runs) - set(keys))
    agreed = not missing
    for key in missing:
        print(f"{key}: not in every run")
    for key in keys:
        values = [r[key] for r in runs]
        apart = [
            (i + 1, j + 1)
            for i, (a, _) in enumerate(values)
            for j, (b, spread) in enumerate(values)
            if i != j and abs(a - b) > (spread + SPREAD_ROUNDING) * b + 2 * MEDIAN_ROUNDING
        ]
        shown = "  ".join(f"{m:.2f} ({s * 100:.0f} %)" for m, s in values)
        print(f"{key:38} {shown}  {'agree' if not apart else 'apart: ' + str(apart)}")
        agreed = agreed and not apart
    print("every figure agrees" if agreed else "some figures do not agree")
    return 0 if agreed else 1


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
