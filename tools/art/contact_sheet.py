#!/usr/bin/env python3
"""A contact sheet of every portrait: each person's three age looks side by side.

Writes two PNGs into --out: contact_sheet.png with the looks at full size and
contact_sheet_drawn.png with them at the teacher figure's on-screen size, for judging at
a glance whether ages and people read apart.

Usage:
  contact_sheet.py [--assets DIR] [--out DIR] [--per-row N]
"""

import argparse
import os
import re

import raster
from portrait_report import people

LABEL = 22  # height of the name line above each person


def inner(svg_text):
    """The drawing of a portrait file without its root element."""
    body = re.sub(r"^.*?<svg[^>]*>", "", svg_text, count=1, flags=re.S)
    return body.rsplit("</svg>", 1)[0]


def sheet(cast, cell, per_row):
    gap = max(6, cell // 16)
    group = 3 * cell + 2 * gap  # one person's three looks
    rows = (len(cast) + per_row - 1) // per_row
    width = per_row * group + (per_row + 1) * 2 * gap
    height = rows * (cell + LABEL + 2 * gap) + 2 * gap
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
             f'<rect width="{width}" height="{height}" fill="#EAF6FF"/>']
    for n, (stem, paths) in enumerate(cast):
        x0 = 2 * gap + (n % per_row) * (group + 2 * gap)
        y0 = 2 * gap + (n // per_row) * (cell + LABEL + 2 * gap)
        parts.append(f'<text x="{x0}" y="{y0 + LABEL - 6}" font-family="sans-serif" '
                     f'font-size="16" fill="#333">{stem}</text>')
        for age, path in enumerate(paths):
            with open(path) as f:
                body = inner(f.read())
            parts.append(f'<svg x="{x0 + age * (cell + gap)}" y="{y0 + LABEL}" width="{cell}" '
                         f'height="{cell}" viewBox="0 0 256 256">{body}</svg>')
    parts.append("</svg>")
    return "\n".join(parts), width, height


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--assets",
                        default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "build")))
    parser.add_argument("--per-row", type=int, default=2)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    cast = list(people(args.assets))
    for name, cell in (("contact_sheet.png", 256), ("contact_sheet_drawn.png", raster.FIGURE_PX)):
        text, width, height = sheet(cast, cell, args.per_row)
        path = os.path.join(args.out, name)
        with open(path, "wb") as f:
            f.write(raster.svg_to_png(text, width, height))
        print(f"wrote {path} ({width} x {height})")


if __name__ == "__main__":
    main()
