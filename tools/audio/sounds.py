#!/usr/bin/env python3
"""Writes the game's music and button click (assets/audio/):

- school_theme.wav: a light, looping tune of 16 seconds (120 beats a minute, eight bars
  of I-V-vi-IV in C) on a soft mallet, with a plucked bass. The notes that ring past the
  end of the loop are folded back onto its start, so the loop has no seam.
- button_click.wav: a short, dry tick.

Mono, 16-bit, 22050 Hz. Plain Python and deterministic: the files only change when this
script does. Run it from anywhere: python3 tools/audio/sounds.py
"""
import array
import math
import pathlib
import random
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "audio"

BPM = 120
BEAT = 60.0 / BPM
BARS = 8
LOOP_SECONDS = BARS * 4 * BEAT

# MIDI note numbers of the chords, one bar each: C, G, Am, F, twice.
CHORDS = [[48, 55, 64], [43, 55, 62], [45, 57, 64], [41, 57, 65]] * 2
# The melody: (beat within the loop, note, length in beats). Two phrases, the second
# answering the first and coming home to C.
MELODY = [
    (0, 72, 1), (1, 76, 1), (2, 79, 1.5), (3.5, 77, 0.5),
    (4, 74, 1), (5, 71, 1), (6, 74, 2),
    (8, 72, 1), (9, 76, 1), (10, 81, 1.5), (11.5, 79, 0.5),
    (12, 77, 1), (13, 76, 1), (14, 74, 2),
    (16, 72, 1), (17, 76, 1), (18, 79, 1.5), (19.5, 81, 0.5),
    (20, 79, 1), (21, 77, 1), (22, 76, 2),
    (24, 72, 1), (25, 74, 1), (26, 76, 1), (27, 79, 1),
    (28, 77, 1), (29, 74, 1), (30, 72, 2),
]


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add_note(buf, start, note, length, gain, attack, decay, tail, partials):
    """One note into the loop: a sine and its `partials` ((multiple, level, extra decay)),
    with a linear attack and an exponential decay, ringing `tail` seconds past its length."""
    f = freq(note)
    n = int((length * BEAT + tail) * RATE)
    first = int(start * BEAT * RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t * decay)
        s = math.sin(2 * math.pi * f * t)
        for multiple, level, fade in partials:
            s += level * math.sin(2 * math.pi * multiple * f * t) * math.exp(-t * fade)
        buf[(first + i) % len(buf)] += gain * env * s


def add_mallet(buf, start, note, length, gain):
    """A soft mallet: quick attack, long decay, a quieter fourth partial that fades first."""
    add_note(buf, start, note, length, gain, 0.004, 3.2, 0.6, [(4, 0.18, 12)])


def add_pluck(buf, start, note, length, gain):
    """A round bass pluck: a sine and its octave, fading over the note."""
    add_note(buf, start, note, length, gain, 0.01, 2.2, 0.3, [(2, 0.3, 0)])


def theme():
    buf = [0.0] * int(LOOP_SECONDS * RATE)
    for bar, chord in enumerate(CHORDS):
        root = chord[0]
        add_pluck(buf, bar * 4, root - 12 if root > 45 else root, 1.5, 0.30)
        add_pluck(buf, bar * 4 + 2, root - 12 if root > 45 else root, 1.5, 0.22)
        # The chord on the off-beats, quietly, like a ukulele strum.
        for beat in (1, 3):
            for k, note in enumerate(chord):
                add_mallet(buf, bar * 4 + beat + k * 0.02, note + 12, 0.5, 0.07)
    for beat, note, length in MELODY:
        add_mallet(buf, beat, note, length, 0.26)
    return buf


def click():
    rng = random.Random(3)
    n = int(0.045 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 140)
        s = 0.7 * math.sin(2 * math.pi * 1900 * t) + 0.3 * math.sin(2 * math.pi * 950 * t)
        noise = (rng.random() * 2 - 1) * math.exp(-t * 600)
        out.append(env * s + 0.35 * noise)
    return out


def write(name, samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    data = array.array("h", (int(round(s / top * peak * 32767)) for s in samples))
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


if __name__ == "__main__":
    write("school_theme.wav", theme(), 0.7)
    write("button_click.wav", click(), 0.8)
