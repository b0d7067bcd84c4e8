#!/usr/bin/env python3
"""Crash safety: the bot plays one game on one folder while the game is killed with
SIGKILL again and again, and every restart must open the store, load every record
without a complaint, and show at least the progress it showed one game second before
the kill.

    kill_suite.py SCHOOL [--random-kills N] [--seed S]

The kills, in order, all on the same folder:
  1. at each of the first store writes of the game (the first start's writes, the
     first-start choice, the first days), one write further each restart;
  2. at every STRIDE-th write of the play, for a run of restarts;
  3. at N random moments (seeded), anywhere from the start-up to deep in play.
Then the game plays on, unkilled, until its school year turns (a new grade, or past
grade 12 the yearly ageing).

What the game shows of its progress comes from the bot's progress trace (date, figures
on the chart, highest grade, buildings bought on the map, stored cash). The first line a restart writes is what it
restored; it must be at least the line written one game second before the kill, in
every measure. The log of every run must hold no error and no line about a record that
could not be read (the game's words: "could not be read", "unreadable").
"""
import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

# The only error a grown school logs in play: each year after the last grade.
ALLOWED_ERRORS = ("No further school categories available!",)
DAMAGE_WORDS = ("could not be read", "unreadable", "damaged")


def parse_trace(path):
    lines = []
    if not os.path.exists(path):
        return lines
    with open(path) as f:
        for raw in f:
            parts = raw.split()
            if len(parts) != 6:
                continue  # a line cut by the kill
            month, day, year = (int(x) for x in parts[1].split("/"))
            state = ((year, month, day), int(parts[2]), int(parts[3]), int(parts[4]))
            lines.append((float(parts[0]), state, float(parts[5])))
    return lines


def at_least(state, floor):
    return all(a >= b for a, b in zip(state, floor))


class Suite:
    def __init__(self, school, seed):
        self.school = school
        self.root = tempfile.mkdtemp(prefix="school-kill-")
        self.data = os.path.join(self.root, "data")
        self.random = random.Random(seed)
        self.runs = 0
        self.kills = 0
        self.failures = []
        # The previous killed run's lines, to judge the next restart by.
        self.pending = None
        self.worst_lost = 0.0
        self.worst_cash = 0.0
        self.worst_cash_run = 0

    def fail(self, why):
        self.failures.append(f"run {self.runs}: {why}")

    def start(self, quit_after, kill_at_write=None):
        self.runs += 1
        trace = os.path.join(self.root, f"trace-{self.runs}")
        log = os.path.join(self.root, f"log-{self.runs}")
        env = dict(os.environ, SCHOOL_PROGRESS_TRACE=trace)
        env.pop("SCHOOL_KILL_AT_WRITE", None)
        if kill_at_write:
            env["SCHOOL_KILL_AT_WRITE"] = str(kill_at_write)
        cmd = [self.school, "--headless", "--autoplay", "--policy", "random", "--seed", str(self.runs),
               "--data-dir", self.data, "--quit-after", str(quit_after)]
        with open(log, "w") as out:
            proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=out, env=env)
        return proc, trace, log

    def finish(self, proc, trace, log, expect_kill):
        code = proc.wait()
        with open(log, errors="replace") as f:
            text = f.read()
        for line in text.splitlines():
            if any(w in line for w in DAMAGE_WORDS):
                self.fail("a record did not load: " + line)
            elif line.startswith("[error]") and not any(a in line for a in ALLOWED_ERRORS):
                self.fail("error logged: " + line)
        killed = code == -signal.SIGKILL
        if not killed and code != 0:
            self.fail(f"exit code {code}: {text[-400:]}")
        if expect_kill and killed:
            self.kills += 1
        lines = parse_trace(trace)
        self.judge(lines)
        if lines:
            self.pending = lines if killed else None
        return killed, lines

    def judge(self, lines):
        """The first line of this run against the killed run before it."""
        if self.pending is None or not lines:
            return
        before, self.pending = self.pending, None
        restored = lines[0][1]
        last = before[-1][0]
        floor = [line for line in before if line[0] <= last - 1.0]
        floor = floor[-1] if floor else before[0]
        if not at_least(restored, floor[1]):
            self.fail(f"restart shows {restored}, less than {floor[1]} shown at {floor[0]:.2f} s "
                      f"(the last line before the kill at {last:.2f} s)")
        # The progress lost: from the first line the restart does not show to the kill
        # (at most one trace step after the last line).
        lost_from = next((line[0] for line in before if not at_least(restored, line[1])), None)
        if lost_from is not None:
            self.worst_lost = max(self.worst_lost, last + 0.25 - lost_from)
        if before[-1][2] - lines[0][2] > self.worst_cash:
            self.worst_cash, self.worst_cash_run = before[-1][2] - lines[0][2], self.runs

    def run_killed_at_write(self, write):
        proc, trace, log = self.start(600, kill_at_write=write)
        killed, lines = self.finish(proc, trace, log, expect_kill=True)
        if not killed:
            self.fail(f"the game was not killed at its store write {write}")
        return killed, lines

    def run_killed_after(self, seconds):
        proc, trace, log = self.start(100000)
        time.sleep(seconds)
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
        return self.finish(proc, trace, log, expect_kill=True)

    def play_to_next_year(self, limit):
        proc, trace, log = self.start(limit)
        _, lines = self.finish(proc, trace, log, expect_kill=False)
        if not lines or lines[-1][1][0][0] <= lines[0][1][0][0]:
            self.fail(f"the school year did not turn in {limit} game seconds after the kills "
                      f"({lines[0][1] if lines else 'no trace'} to {lines[-1][1] if lines else '-'})")
        return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("school")
    parser.add_argument("--random-kills", type=int, default=200)
    parser.add_argument("--start-writes", type=int, default=60)
    parser.add_argument("--stride", type=int, default=150)
    parser.add_argument("--stride-kills", type=int, default=60)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    suite = Suite(args.school, args.seed)
    began = time.monotonic()

    for write in range(1, args.start_writes + 1):
        suite.run_killed_at_write(write)
    start_kills = suite.kills
    for _ in range(args.stride_kills):
        suite.run_killed_at_write(args.stride)
    stride_kills = suite.kills - start_kills
    for _ in range(args.random_kills):
        # Wall seconds: the headless game runs a couple of hundred game seconds in one.
        suite.run_killed_after(suite.random.uniform(0.005, 0.25))
    random_kills = suite.kills - start_kills - stride_kills
    # Deep in a grown game the school calendar stands while the bot is on the map or
    # in a popup for much of the time: a year may take well over a thousand seconds.
    lines = suite.play_to_next_year(3600)

    summary = (f"{suite.kills} kills ({start_kills} at the first writes, {stride_kills} every "
               f"{args.stride} writes, {random_kills} at random moments) in {suite.runs} runs, "
               f"{time.monotonic() - began:.0f} s; worst progress lost {suite.worst_lost:.2f} game s, "
               f"largest cash drop across a kill {suite.worst_cash:.1f} (an outcome in the last "
               f"quarter second counts); reached {lines[-1][1] if lines else '-'}")
    if suite.failures:
        print("kill suite FAILED: " + summary)
        for why in suite.failures[:40]:
            print("  " + why)
        print(f"  runs kept in {suite.root}")
        return 1
    print("kill suite: ok, " + summary)
    if os.environ.get("KEEP"):
        print(suite.root, suite.worst_cash_run)
    else:
        subprocess.run(["rm", "-rf", suite.root])
    return 0


if __name__ == "__main__":
    sys.exit(main())
