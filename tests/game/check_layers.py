#!/usr/bin/env python3
"""Every #include of a game header stays within what its library links: no dependency
runs back up the list in game/CMakeLists.txt, so the libraries have no cycle."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "."
text = open(os.path.join(root, "game/CMakeLists.txt")).read()
libs = {}
for m in re.finditer(r"school_library\((\S+)\s+(\S+)([^)]*)\)", text):
    libs[m.group(1)] = ("game/" + m.group(2), m.group(3).split())
folder_lib = {folder: name for name, (folder, _) in libs.items()}


def below(name, seen):
    for dep in libs[name][1]:
        if dep in libs and dep not in seen:
            seen.add(dep)
            below(dep, seen)
    return seen


problems = []
for name, (folder, _) in libs.items():
    path = os.path.join(root, folder)
    if not os.path.isdir(path):
        continue
    allowed = below(name, {name})
    for file in sorted(os.listdir(path)):
        full = os.path.join(path, file)
        if not os.path.isfile(full):
            continue
        for number, line in enumerate(open(full, encoding="utf-8"), 1):
            m = re.match(r'\s*#include "(game/.+)/[^/]+"', line)
            lib = folder_lib.get(m.group(1)) if m else None
            if lib and lib not in allowed:
                problems.append(f"{folder}/{file}:{number}: {name} includes {m.group(1)}/ "
                                f"of {lib}, which it does not stand on")
for p in problems:
    print(p)
print(f"{len(libs)} libraries, {len(problems)} includes that run up")
sys.exit(1 if problems else 0)
