#!/usr/bin/env python3
"""How far apart each person's age looks are, at the size the school draws them.

Reads the avatar set, rasterises every person's three looks at the teacher figure's
on-screen size and prints, per person, the share of the portrait's pixels that change
between the young and middle look and between the middle and old look. A pixel counts as
changed when one of its channels moves by more than --tolerance (of 255), so antialiasing
noise does not count. The least distinct person is named at the end; the exit status is 1
when anyone's smaller share is under --threshold per cent.

Usage:
  portrait_report.py [--assets DIR] [--size PX] [--threshold PCT] [--tolerance N]
"""

import argparse
import json
import os
import sys

import raster


def people(assets):
    """(name, three sprite paths) for everyone in the avatar set, in its order."""
    with open(os.path.join(assets, "avatars.json")) as f:
        avatars = json.load(f)
    entries = (avatars["allAvatars"] + [avatars["principaMaleAvater"],
                                        avatars["principaFemaleAvater"]]
               + avatars["allBuilderAvatar"])
    for e in entries:
        stem = os.path.basename(e["avatarSprites"][0]).rsplit("_", 1)[0]
        yield stem, [os.path.join(assets, s) for s in e["avatarSprites"]]


def changed_share(a, b, tolerance):
    """Share of the pixels drawn in either image where the two differ."""
    drawn = changed = 0
    for row_a, row_b in zip(a, b):
        for i in range(0, len(row_a), 4):
            if row_a[i + 3] == 0 and row_b[i + 3] == 0:
                continue
            drawn += 1
            if max(abs(row_a[i + k] - row_b[i + k]) for k in range(4)) > tolerance:
                changed += 1
    return changed / drawn if drawn else 0.0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--assets",
                        default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    parser.add_argument("--size", type=int, default=raster.FIGURE_PX,
                        help="pixels across (default: the teacher figure's, %(default)s)")
    parser.add_argument("--threshold", type=float, default=8.0)
    parser.add_argument("--tolerance", type=int, default=40)
    args = parser.parse_args()

    rows = []
    for stem, paths in people(args.assets):
        looks = []
        for path in paths:
            with open(path) as f:
                looks.append(raster.rasterise(f.read(), args.size))
        young_middle = 100 * changed_share(looks[0], looks[1], args.tolerance)
        middle_old = 100 * changed_share(looks[1], looks[2], args.tolerance)
        rows.append((stem, young_middle, middle_old))

    print(f"changed pixels at {args.size} px (channel moves over {args.tolerance}/255)")
    print(f"{'person':<14}{'young/middle':>14}{'middle/old':>12}")
    for stem, a, b in rows:
        mark = "  < threshold" if min(a, b) < args.threshold else ""
        print(f"{stem:<14}{a:>13.1f}%{b:>11.1f}%{mark}")
    stem, a, b = min(rows, key=lambda r: min(r[1], r[2]))
    print(f"least distinct: {stem}: young/middle {a:.1f}%, middle/old {b:.1f}% "
          f"(threshold {args.threshold:g}%)")
    return 1 if min(a, b) < args.threshold else 0


if __name__ == "__main__":
    sys.exit(main())
