#!/usr/bin/env python3
"""Copies an assets folder with one designer breakage of designer_breakages.json applied,
and runs a school-tools binary on the copy: the same breakages the checker's test
applies, for measuring any build of the checker against them.

  apply_breakage.py SCHOOL_TOOLS ASSETS_DIR [BREAKAGES.json]
prints one line per breakage: caught or missed, and the count at the end. A breakage
counts as caught when validate fails; with --strict only when it also prints the
expected message."""
import json, os, re, shutil, subprocess, sys, tempfile

def expand(template, match):
    # $1 to $9 and $$, as the test expands them
    out, i = [], 0
    while i < len(template):
        c = template[i]
        if c == '$' and i + 1 < len(template):
            n = template[i + 1]
            if n == '$':
                out.append('$'); i += 2; continue
            if n.isdigit() and n != '0':
                out.append(match.group(int(n)) or ""); i += 2; continue
        out.append(c); i += 1
    return ''.join(out)

def apply(text, b):
    matches = list(re.finditer(b['find'], text))
    if len(matches) < b['occurrence']:
        return None
    m = matches[b['occurrence'] - 1]
    return text[:m.start()] + expand(b['replace'], m) + text[m.end():]

def main():
    args = [a for a in sys.argv[1:] if a != '--strict']
    strict = '--strict' in sys.argv
    tool, assets = args[0], args[1]
    data = args[2] if len(args) > 2 else os.path.join(os.path.dirname(__file__), 'data', 'designer_breakages.json')
    caught = 0
    breakages = json.load(open(data, encoding='utf-8'))
    for b in breakages:
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, 'assets')
            shutil.copytree(assets, copy)
            path = os.path.join(copy, b['file'])
            broken = apply(open(path, encoding='utf-8').read(), b)
            if broken is None:
                print('not applied:', b['name']); continue
            open(path, 'w', encoding='utf-8').write(broken)
            run = subprocess.run([tool, 'validate', copy], capture_output=True, text=True)
            ok = run.returncode != 0 and (not strict or b['expect'] in run.stdout)
            caught += ok
            print('caught' if ok else 'missed', '-', b['name'])
    print(f'{caught} of {len(breakages)} caught')

main()
