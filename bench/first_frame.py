#!/usr/bin/env python3
"""Start to first frame of windowed programs: the wall time from launching one to the line
"first frame shown" on its standard error (FIRST_FRAME_MARKER names another line). The programs take turns, RUNS times each, so
that a load on the machine weighs on them alike; prints each one's median in ms.
Usage: first_frame.py RUNS COMMAND... [-- COMMAND...]
A word "{DATA}" in a command is replaced, in each run, by a fresh copy of the folder
named by the FIRST_FRAME_DATA environment variable (an empty folder without it)."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


MARKER = os.environ.get("FIRST_FRAME_MARKER", "first frame shown").encode()


def one_run(command):
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        source = os.environ.get("FIRST_FRAME_DATA")
        if source:
            shutil.copytree(source, data)
        else:
            os.mkdir(data)
        argv = [data if word == "{DATA}" else word for word in command]
        start = time.perf_counter()
        proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        shown = None
        for line in proc.stderr:
            if MARKER in line:
                shown = time.perf_counter() - start
                break
        proc.stderr.close()
        proc.wait()
        if shown is None:
            sys.exit("first_frame: %s never wrote %r" % (argv[0], MARKER.decode()))
        return shown


def main():
    runs = int(sys.argv[1])
    commands, current = [], []
    for word in sys.argv[2:]:
        if word == "--":
            commands.append(current)
            current = []
        else:
            current.append(word)
    commands.append(current)
    times = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            times[i].append(one_run(command))
    print(" ".join("%.1f" % (statistics.median(t) * 1000) for t in times))


main()
