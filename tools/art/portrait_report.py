#!/usr/bin/env python3
"""How far apart each person's age looks are, at the size the school draws them.

Reads the avatar set, rasterises every person's three looks at the teacher figure's
on-screen size (on a phone and in the desktop window) and prints, per person, the share of the portrait's pixels that change
between the young and middle look and between the middle and old look. A pixel counts as
changed when one of its channels moves by more than --tolerance (of 255), so antialiasing
noise does not count. The least distinct person is named at the end; the exit status is 1
when anyone's smaller share is under --threshold per cent.

Usage:
  portrait_report.py [--assets DIR] [--size PX]... [--threshold PCT] [--tolerance N]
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
    parser.add_argument("--size", type=int, action="append",
                        help="pixels across; may be repeated (default: the teacher figure's "
                             f"on a phone, {raster.FIGURE_PX}, and in the desktop window, "
                             f"{raster.WINDOW_FIGURE_PX})")
    parser.add_argument("--threshold", type=float, default=10.0)
    parser.add_argument("--tolerance", type=int, default=40)
    args = parser.parse_args()
    sizes = args.size or [raster.FIGURE_PX, raster.WINDOW_FIGURE_PX]

    rows = []  # (person, [(young/middle, middle/old) per size])
    for stem, paths in people(args.assets):
        texts = []
        for path in paths:
            with open(path) as f:
                texts.append(f.read())
        shares = []
        for size in sizes:
            looks = [raster.rasterise(t, size) for t in texts]
            shares.append((100 * changed_share(looks[0], looks[1], args.tolerance),
                           100 * changed_share(looks[1], looks[2], args.tolerance)))
        rows.append((stem, shares))

    print(f"changed pixels (a channel moves over {args.tolerance}/255), "
          "young/middle and middle/old")
    print(f"{'person':<14}" + "".join(f"{f'at {s} px':>20}" for s in sizes))
    for stem, shares in rows:
        low = min(min(pair) for pair in shares) < args.threshold
        print(f"{stem:<14}" + "".join(f"{a:>11.1f}%{b:>7.1f}%" for a, b in shares)
              + ("  < threshold" if low else ""))
    stem, shares = min(rows, key=lambda r: min(min(pair) for pair in r[1]))
    worst = min(min(pair) for pair in shares)
    figures = ", ".join(f"{a:.1f}% / {b:.1f}% at {s} px" for s, (a, b) in zip(sizes, shares))
    print(f"least distinct: {stem}: {figures} (threshold {args.threshold:g}%)")
    return 1 if worst < args.threshold else 0


if __name__ == "__main__":
    sys.exit(main())
