#!/usr/bin/env python3
"""Merges the per-kind story files (assets/story/kinds/NN-Name.json) into the game's
catalogue file (assets/catalogue.json): principal records first in the elementary
list, then every kind in the list of its school category, in enum order."""
import json
import pathlib
import sys

root = pathlib.Path(__file__).resolve().parents[2]
kinds_dir = root / "assets" / "story" / "kinds"
out = root / "assets" / "catalogue.json"

lists = {0: [], 1: [], 2: []}
for path in sorted(kinds_dir.glob("*.json")):
    data = json.loads(path.read_text(encoding="utf-8"))
    for record in data if isinstance(data, list) else [data]:
        lists[record["schoolCatagory"]].append(record)
for records in lists.values():
    # Principals (kind 0) first, then by kind; a stable sort keeps the principals' order.
    records.sort(key=lambda r: r["teacher"])

catalogue = {
    "ElementarySchool": lists[0],
    "JuniorHighSchool": lists[1],
    "SeniorHighSchool": lists[2],
}
out.write_text(json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
counts = ", ".join(f"{k} {len(v)}" for k, v in catalogue.items())
print(f"wrote {out.relative_to(root)}: {counts}", file=sys.stderr)
