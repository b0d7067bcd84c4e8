#!/usr/bin/env python3
"""Writes the school grounds behind the chart (assets/art/ground/school_ground.svg):
a lawn of about 120 x 72 world units at 33.3 px per unit, with paths, flower beds,
trees and the school building at the top, where the principal stands. Seeded, so the
file only changes when this script does."""
import pathlib
import random

W, H = 4000, 2400
rng = random.Random(7)
parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         '<!-- The school grounds behind the chart; written by tools/art/ground.py. -->',
         '<defs>'
         '<linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#D6F0BC"/><stop offset="1" stop-color="#C2E4A2"/></linearGradient>'
         '<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#F9CD8C"/><stop offset="1" stop-color="#F0B468"/></linearGradient>'
         '<linearGradient id="roof" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#EE6262"/><stop offset="1" stop-color="#D23F3F"/></linearGradient>'
         '</defs>',
         f'<rect width="{W}" height="{H}" fill="url(#lawn)"/>']

# Mown stripes give the lawn some life without pulling the eye.
for x in range(0, W, 160):
    parts.append(f'<rect x="{x}" y="0" width="80" height="{H}" fill="#C6E6A6" opacity="0.6"/>')

# Grass tufts, scattered.
for _ in range(900):
    x, y = rng.uniform(0, W), rng.uniform(0, H)
    s = rng.uniform(5, 9)
    parts.append(f'<path d="M{x:.0f} {y:.0f} l{-s:.0f} {-2*s:.0f} M{x:.0f} {y:.0f} l0 {-2.4*s:.0f} '
                 f'M{x:.0f} {y:.0f} l{s:.0f} {-2*s:.0f}" stroke="#A9D98A" stroke-width="3" '
                 f'stroke-linecap="round" fill="none"/>')

# Paths: a main avenue from the school down through the chart, and a ring road.
path = "#F2E3C4"
edge = "#E4D2AC"
parts.append(f'<rect x="1960" y="300" width="80" height="{H-300}" fill="{path}"/>')
parts.append(f'<rect x="1952" y="360" width="8" height="{H-360}" fill="{edge}"/>')
parts.append(f'<rect x="2040" y="360" width="8" height="{H-360}" fill="{edge}"/>')
parts.append(f'<rect x="120" y="2180" width="{W-240}" height="80" rx="40" fill="{path}"/>')
parts.append(f'<rect x="120" y="420" width="80" height="1840" rx="40" fill="{path}"/>')
parts.append(f'<rect x="{W-200}" y="420" width="80" height="1840" rx="40" fill="{path}"/>')

# The school building behind the principal, with its forecourt; drawn at full size and
# scaled to about 9 world units wide. One outline colour for walls, roof and windows.
line = "#8A5A2B"
parts.append('<ellipse cx="2000" cy="300" rx="330" ry="70" fill="#F2E3C4"/>')
parts.append('<g transform="translate(2000 150) scale(0.45) translate(-2000 -150)">')
parts.append('<ellipse cx="2010" cy="350" rx="380" ry="34" fill="#000000" opacity="0.12"/>')
# The flag flies from the roof's ridge.
parts.append('<line x1="2000" y1="-20" x2="2000" y2="-170" stroke="#6B7280" stroke-width="9" stroke-linecap="round"/>')
parts.append('<path d="M2005 -166 Q2060 -178 2110 -150 Q2060 -132 2005 -118 Z" fill="#4C8BF5" stroke="#3A6FD0" stroke-width="5" stroke-linejoin="round"/>')
parts.append('<rect x="1680" y="70" width="640" height="270" rx="14" fill="url(#wall)" stroke="%s" stroke-width="10"/>' % line)
parts.append('<rect x="1685" y="300" width="630" height="35" fill="#E3A45C"/>')
parts.append('<path d="M1640 86 L2000 -24 L2360 86 Z" fill="url(#roof)" stroke="#9E2F2F" stroke-width="10" stroke-linejoin="round"/>')
parts.append('<circle cx="2000" cy="34" r="24" fill="#9FD4FF" stroke="%s" stroke-width="6"/>' % line)
# Four windows, evenly inside the walls on either side of the door.
for x in (1725, 1840, 2070, 2185):
    parts.append(f'<rect x="{x}" y="125" width="90" height="80" rx="8" fill="#BFE3FF" stroke="{line}" stroke-width="6"/>')
    parts.append(f'<path d="M{x+45} 128 L{x+45} 202 M{x+3} 165 L{x+87} 165" stroke="{line}" stroke-width="4"/>')
    parts.append(f'<rect x="{x+8}" y="132" width="26" height="18" rx="4" fill="#FFFFFF" opacity="0.6"/>')
parts.append('<rect x="1945" y="190" width="110" height="150" rx="12" fill="#A8703A" stroke="%s" stroke-width="6"/>' % line)
parts.append('<path d="M2000 193 L2000 338" stroke="%s" stroke-width="4"/>' % line)
parts.append('<circle cx="1985" cy="270" r="6" fill="#F5B301"/><circle cx="2015" cy="270" r="6" fill="#F5B301"/>')
parts.append('<rect x="1920" y="338" width="160" height="16" rx="6" fill="#D9C7A0" stroke="%s" stroke-width="4"/>' % line)
parts.append('</g>')

# Flower beds along the avenue.
colours = ["#F28DA6", "#F5B301", "#B38BE0", "#FFFFFF", "#E04848"]
for y in range(480, H - 300, 300):
    for side in (-1, 1):
        cx = 2000 + side * 150
        parts.append(f'<ellipse cx="{cx}" cy="{y}" rx="70" ry="34" fill="#8FBF6A"/>')
        for _ in range(9):
            fx, fy = cx + rng.uniform(-50, 50), y + rng.uniform(-20, 20)
            parts.append(f'<circle cx="{fx:.0f}" cy="{fy:.0f}" r="9" fill="{rng.choice(colours)}"/>')

# Trees round the edges and in the corners, away from the chart in the middle.
def tree(x, y, r):
    parts.append(f'<ellipse cx="{x:.0f}" cy="{y + r*0.9:.0f}" rx="{r*0.9:.0f}" ry="{r*0.3:.0f}" fill="#000000" opacity="0.08"/>')
    parts.append(f'<rect x="{x - r*0.12:.0f}" y="{y:.0f}" width="{r*0.24:.0f}" height="{r*0.9:.0f}" fill="#8A5A2B"/>')
    parts.append(f'<circle cx="{x:.0f}" cy="{y - r*0.2:.0f}" r="{r:.0f}" fill="#5FA84A"/>')
    parts.append(f'<circle cx="{x - r*0.3:.0f}" cy="{y - r*0.45:.0f}" r="{r*0.45:.0f}" fill="#74BD5B"/>')

for x in range(60, W, 230):
    tree(x + rng.uniform(-30, 30), 2330 + rng.uniform(-20, 20), rng.uniform(55, 75))
for y in range(500, 2150, 260):
    tree(60 + rng.uniform(-20, 20), y, rng.uniform(50, 70))
    tree(W - 60 + rng.uniform(-20, 20), y + 120, rng.uniform(50, 70))
for x, y in [(1300, 200), (1520, 150), (1650, 260), (2350, 250), (2480, 150), (2700, 210),
             (700, 220), (1000, 160), (3000, 170), (3300, 240)]:
    tree(x, y, 60)

# Benches by the forecourt.
for x in (1720, 2210):
    parts.append(f'<rect x="{x}" y="330" width="70" height="18" rx="6" fill="#8A5A2B"/>')
    parts.append(f'<rect x="{x+6}" y="348" width="8" height="18" fill="#6E4420"/>')
    parts.append(f'<rect x="{x+56}" y="348" width="8" height="18" fill="#6E4420"/>')

parts.append('</svg>')
out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ground" / "school_ground.svg"
out.write_text("\n".join(parts) + "\n")
print(out)
