#!/usr/bin/env python3
"""Does the game play the same at a coarse headless frame as at its own 10 ms frame?

Plays the bot with the same seeds at several frame times and compares the reports:
each milestone's median game time at each frame time, and the median ratio of cash,
enrolment and prestige to their values at the finest frame time, at a few game times.

  frame_fidelity.py play SCHOOL OUT [--seeds 1-10] [--frames 0.01,0.05,0.25]
                    [--policy best] [--seconds 3600] [--save DIR] [--jobs 4]
  frame_fidelity.py compare OUT...

`play` writes OUT/POLICY_sSEED_ftFRAME.json (a new school, or a copy of the progress
in --save) and then compares; `compare` reads such reports from one or more folders.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict

NAME = re.compile(r"(?P<policy>\w+?)_s(?P<seed>\d+)_ft(?P<ft>[\d.]+)\.json$")
CHECK_TIMES = [160, 300, 600, 1200, 1800, 2400, 3000]


def seeds(text):
    out = []
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        out += range(int(lo), int(hi or lo) + 1)
    return out


def play_one(school, out, policy, seed, frame, seconds, save):
    with tempfile.TemporaryDirectory() as data:
        if save:
            shutil.copytree(save, data, dirs_exist_ok=True)
        report = os.path.join(out, f"{policy}_s{seed}_ft{frame}.json")
        subprocess.run([school, "--headless", "--autoplay", "--policy", policy, "--seed", str(seed),
                        "--frame-time", frame, "--data-dir", data, "--quit-after", str(seconds),
                        "--report", report], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def play(args):
    os.makedirs(args.out, exist_ok=True)
    school = os.path.abspath(args.school)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play_one, school, args.out, args.policy, s, f, args.seconds, args.save)
                for f in args.frames.split(",") for s in seeds(args.seeds)]
        for run in runs:
            run.result()
    compare([args.out])


def load(dirs):
    runs = defaultdict(dict)  # (policy, frame) -> seed -> report
    for d in dirs:
        for path in glob.glob(os.path.join(d, "*.json")):
            m = NAME.search(os.path.basename(path))
            if m:
                with open(path) as f:
                    runs[(m["policy"], float(m["ft"]))][int(m["seed"])] = json.load(f)
    return runs


def sample_at(samples, t):
    before = [s for s in samples if s["time"] <= t + 1e-6]
    return before[-1] if before else None


def compare(dirs):
    runs = load(dirs)
    if not runs:
        sys.exit("no reports named POLICY_sSEED_ftFRAME.json in " + ", ".join(dirs))
    for policy in sorted({p for p, _ in runs}):
        frames = sorted(f for p, f in runs if p == policy)
        plays = {f: runs[(policy, f)] for f in frames}
        print(f"\npolicy {policy}: " + ", ".join(f"frame {f}: {len(plays[f])} runs" for f in frames))
        print(f"{'milestone (median s, reached)':32}" + "".join(f"{f:>16}" for f in frames))
        names = list(dict.fromkeys(k for f in frames for r in plays[f].values() for k in r["milestones"]))
        for name in names:
            cells = []
            for f in frames:
                times = [r["milestones"][name] for r in plays[f].values() if r["milestones"].get(name) is not None]
                cells.append(f"{statistics.median(times):9.1f} ({len(times)}/{len(plays[f])})" if times else "-")
            if any(c != "-" for c in cells):
                print(f"{name:32}" + "".join(f"{c:>16}" for c in cells))
        for key in ("events_shown", "calendar_restarts", "longest_stall_seconds"):
            print(f"{key:32}" + "".join(f"{statistics.median(r[key] for r in plays[f].values()):16.1f}" for f in frames))
        base = frames[0]
        for resource in ("cash", "enrolment", "prestige"):
            print(f"{resource + ' / at frame ' + str(base):32}" + "".join(f"{f:>16}" for f in frames[1:]))
            for t in CHECK_TIMES:
                cells = []
                for f in frames[1:]:
                    ratios = []
                    for seed, r in plays[f].items():
                        a = sample_at(r["samples"], t)
                        b = seed in plays[base] and sample_at(plays[base][seed]["samples"], t)
                        if a and b and b[resource]:
                            ratios.append(a[resource] / b[resource])
                    cells.append(f"{statistics.median(ratios):16.3f}" if ratios else f"{'-':>16}")
                print(f"{'  at ' + str(t) + ' s':32}" + "".join(cells))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("play")
    p.add_argument("school")
    p.add_argument("out")
    p.add_argument("--seeds", default="1-10")
    p.add_argument("--frames", default="0.01,0.05,0.25")
    p.add_argument("--policy", default="best")
    p.add_argument("--seconds", type=float, default=3600)
    p.add_argument("--save", help="a data folder to start each play from (default: a new school)")
    p.add_argument("--jobs", type=int, default=4)
    c = sub.add_parser("compare")
    c.add_argument("out", nargs="+")
    args = parser.parse_args()
    if args.command == "play":
        play(args)
    else:
        compare(args.out)


if __name__ == "__main__":
    main()
