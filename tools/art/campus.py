#!/usr/bin/env python3
"""Writes the campus map's art: the ground (assets/art/ground/campus_ground.svg, 24 x 76
world units at 40 px per unit: lawns, a central path with a branch to every building, a
fence with its gate, trees and flower beds) and every building's two looks under
assets/art/campus/ (8 x 6 world units at 60 px per unit): <name>_built.svg, the full
coloured building, and <name>_locked.svg, its grey outline with a padlock. Also the
hourglass icon of the campus's panels. Seeded, so the files only change when
this script does. The building sites follow game/campus/model/CampusLayout.h."""
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"
LINE = "#5B4636"  # one outline colour for every building
GREY = "#9AA5B4"

# (type name, x, y) in world units from the ground's centre, as the layout places them.
SITES = [("elementary_school", -5.6, 30), ("junior_school", 5.6, 30), ("senior_school", -5.6, 20),
         ("cafeteria", 5.6, 20), ("playground", -5.6, 10), ("library", 5.6, 10), ("auditorium", -5.6, 0),
         ("infirmary", 5.6, 0), ("science_lab", -5.6, -10), ("tech_building", 5.6, -10),
         ("sports_complex", -5.6, -20), ("swimming_pool", 5.6, -20), ("football_ground", -5.6, -30)]


def svg(w, h, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<!-- {comment}; written by tools/art/campus.py. -->' + "".join(body) + "</svg>\n")


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


# ---------------------------------------------------------------- the ground
def ground():
    ppu = 40
    W, H = 24 * ppu, 76 * ppu
    rng = random.Random(11)
    sx = lambda x: W / 2 + x * ppu
    sy = lambda y: H / 2 - y * ppu
    p = ['<defs>', grad("lawn", "#D6F0BC", "#BFE29C"), '</defs>', f'<rect width="{W}" height="{H}" fill="url(#lawn)"/>']
    for x in range(0, W, 120):
        p.append(f'<rect x="{x}" y="0" width="60" height="{H}" fill="#C9E9AA" opacity="0.55"/>')
    for _ in range(700):
        x, y, s = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(4, 7)
        p.append(f'<path d="M{x:.0f} {y:.0f} l{-s:.0f} {-2*s:.0f} M{x:.0f} {y:.0f} l0 {-2.4*s:.0f} '
                 f'M{x:.0f} {y:.0f} l{s:.0f} {-2*s:.0f}" stroke="#A9D98A" stroke-width="3" '
                 'stroke-linecap="round" fill="none"/>')
    path, edge = "#F2E3C4", "#E0CDA4"
    # The central path from the gate at the bottom up to the school buildings.
    p.append(f'<rect x="{sx(-1.2)}" y="{sy(33)}" width="{2.4*ppu}" height="{H - sy(33)}" fill="{path}"/>')
    for x in (-1.2, 1.2):
        p.append(f'<rect x="{sx(x) - 4}" y="{sy(33)}" width="8" height="{H - sy(33)}" fill="{edge}"/>')
    # A branch to the front of every building.
    for name, x, y in SITES:
        front = y - 3.5
        x0, x1 = sorted((0, x))
        p.append(f'<rect x="{sx(x0)}" y="{sy(front + 0.9)}" width="{(x1 - x0) * ppu}" height="{1.8*ppu}" '
                 f'rx="30" fill="{path}"/>')
        p.append(f'<rect x="{sx(x0)}" y="{sy(front - 0.9) - 6}" width="{(x1 - x0) * ppu}" height="6" '
                 f'fill="{edge}"/>')
    # Flower beds and trees where no building stands.
    def free(x, y, margin):
        if abs(x) < 1.6 + margin:
            return False
        for _, bx, by in SITES:
            if abs(x - bx) < 4.6 + margin and by - 4.4 - margin < y < by + 6.2 + margin:
                return False
        return abs(x) < 11.5 - margin and abs(y) < 37.5 - margin
    trees = []
    for _ in range(4000):
        if len(trees) >= 30:
            break
        x, y = rng.uniform(-11.5, 11.5), rng.uniform(-37.5, 37.5)
        if free(x, y, 0.9) and all((x - a) ** 2 + (y - b) ** 2 > 6 for a, b in trees):
            trees.append((x, y))
    for y in range(-34, 34, 6):
        for side in (-1, 1):
            x = side * 1.9
            if free(x, y, 0.1):
                p.append(f'<ellipse cx="{sx(x)}" cy="{sy(y)}" rx="{0.5*ppu}" ry="{1.2*ppu}" fill="#8FC46E"/>')
                for k in range(4):
                    c = ["#F28CA0", "#FFD166", "#FFFFFF", "#B39DDB"][k]
                    p.append(f'<circle cx="{sx(x) + rng.uniform(-8, 8):.0f}" cy="{sy(y) + (k - 1.5) * 18:.0f}" '
                             f'r="7" fill="{c}"/>')
    for x, y in sorted(trees, key=lambda t: -t[1]):
        cx, cy, r = sx(x), sy(y), rng.uniform(0.8, 1.1) * ppu
        p.append(f'<ellipse cx="{cx + 10:.0f}" cy="{cy + r * 0.9:.0f}" rx="{r:.0f}" ry="{r * 0.35:.0f}" '
                 'fill="#000000" opacity="0.12"/>')
        p.append(f'<rect x="{cx - 7:.0f}" y="{cy:.0f}" width="14" height="{r * 0.9:.0f}" fill="#8A5A2B"/>')
        p.append(f'<circle cx="{cx:.0f}" cy="{cy - r * 0.2:.0f}" r="{r:.0f}" fill="#6DB35A" stroke="#4E8C3F" '
                 'stroke-width="4"/>')
        p.append(f'<circle cx="{cx - r * 0.3:.0f}" cy="{cy - r * 0.5:.0f}" r="{r * 0.45:.0f}" fill="#86C96E"/>')
    # The fence round the grounds, with its gate at the bottom of the central path.
    inset = 0.5 * ppu
    wood, dark = "#C9935B", "#8A5A2B"
    for y in (inset, H - inset):
        for x0, x1 in ((inset, sx(-2.2)), (sx(2.2), W - inset)) if y > H / 2 else ((inset, W - inset),):
            p.append(f'<rect x="{x0}" y="{y - 10}" width="{x1 - x0}" height="10" fill="{wood}" stroke="{dark}" '
                     'stroke-width="3"/>')
    for x in (inset, W - inset):
        p.append(f'<rect x="{x - 5}" y="{inset}" width="10" height="{H - 2 * inset}" fill="{wood}" '
                 f'stroke="{dark}" stroke-width="3"/>')
    for t in range(0, int(W - 2 * inset) + 1, 60):
        for y in (inset, H - inset):
            x = inset + t
            if y > H / 2 and abs(x - W / 2) < 2.2 * ppu:
                continue
            p.append(f'<rect x="{x - 8}" y="{y - 26}" width="16" height="32" rx="4" fill="{wood}" '
                     f'stroke="{dark}" stroke-width="3"/>')
    for t in range(0, int(H - 2 * inset) + 1, 60):
        for x in (inset, W - inset):
            p.append(f'<rect x="{x - 8}" y="{inset + t - 16}" width="16" height="32" rx="4" fill="{wood}" '
                     f'stroke="{dark}" stroke-width="3"/>')
    for x in (-2.2, 2.2):
        p.append(f'<rect x="{sx(x) - 18}" y="{H - inset - 70}" width="36" height="80" rx="6" fill="#B0B8C4" '
                 f'stroke="#6B7280" stroke-width="4"/>')
        p.append(f'<circle cx="{sx(x)}" cy="{H - inset - 74}" r="14" fill="#FFD166" stroke="#6B7280" '
                 'stroke-width="4"/>')
    return svg(W, H, p, "The campus grounds")


# ---------------------------------------------------------------- the buildings
W, H = 480, 360


def windows(x0, x1, rows, cols, top, height, glass="#BFE3FF"):
    out = []
    gap = (x1 - x0) / cols
    for r in range(rows):
        for c in range(cols):
            x = x0 + c * gap + gap * 0.22
            y = top + r * height
            out.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{gap * 0.56:.0f}" height="{height * 0.55:.0f}" '
                       f'rx="6" fill="{glass}" stroke="{LINE}" stroke-width="4"/>')
            out.append(f'<rect x="{x + 5:.0f}" y="{y + 5:.0f}" width="{gap * 0.2:.0f}" height="{height * 0.2:.0f}" '
                       'fill="#FFFFFF" opacity="0.7"/>')
    return out


def house(wall, roof, emblem, roof_kind="gable", rows=2, glass="#BFE3FF"):
    p = ['<defs>', grad("wall", wall[0], wall[1]), grad("roof", roof[0], roof[1]), '</defs>']
    p.append(f'<rect x="60" y="140" width="360" height="190" rx="10" fill="url(#wall)" stroke="{LINE}" '
             'stroke-width="6"/>')
    if roof_kind == "gable":
        p.append(f'<path d="M40 150 L240 40 L440 150 Z" fill="url(#roof)" stroke="{LINE}" stroke-width="6" '
                 'stroke-linejoin="round"/>')
        ex, ey = 240, 110
    elif roof_kind == "dome":
        p.append(f'<path d="M60 150 Q240 0 420 150 Z" fill="url(#roof)" stroke="{LINE}" stroke-width="6"/>')
        ex, ey = 240, 100
    elif roof_kind == "flat":
        p.append(f'<rect x="44" y="108" width="392" height="44" rx="10" fill="url(#roof)" stroke="{LINE}" '
                 'stroke-width="6"/>')
        p.append(f'<rect x="190" y="52" width="100" height="62" rx="8" fill="url(#roof)" stroke="{LINE}" '
                 'stroke-width="6"/>')
        ex, ey = 240, 84
    elif roof_kind == "awning":
        p.append(f'<rect x="44" y="100" width="392" height="30" rx="8" fill="url(#roof)" stroke="{LINE}" '
                 'stroke-width="6"/>')
        for i in range(8):
            fill = "#FFFFFF" if i % 2 else roof[0]
            p.append(f'<path d="M{52 + i * 47} 130 h47 v26 q-23.5 20 -47 0 Z" fill="{fill}" stroke="{LINE}" '
                     'stroke-width="4"/>')
        ex, ey = 240, 70
    else:  # a curved hall roof
        p.append(f'<path d="M44 152 Q240 60 436 152 Z" fill="url(#roof)" stroke="{LINE}" stroke-width="6"/>')
        ex, ey = 240, 116
    p += windows(70, 410, rows, 6, 175 if rows == 2 else 190, 70, glass)
    p.append(f'<rect x="205" y="250" width="70" height="80" rx="8" fill="#8A5A2B" stroke="{LINE}" '
             'stroke-width="5"/>')
    p.append('<circle cx="262" cy="292" r="5" fill="#FFD166"/>')
    p.append(f'<rect x="180" y="326" width="120" height="12" rx="6" fill="#E4D2AC" stroke="{LINE}" '
             'stroke-width="3"/>')
    p.append(f'<circle cx="{ex}" cy="{ey}" r="34" fill="#FFFFFF" stroke="{LINE}" stroke-width="5"/>')
    p.append(f'<g transform="translate({ex} {ey})">{emblem}</g>')
    return p


EMBLEMS = {
    "blocks": '<rect x="-22" y="-2" width="20" height="20" fill="#EE6262"/><rect x="2" y="-2" width="20" height="20" '
              'fill="#5FA8E8"/><rect x="-10" y="-22" width="20" height="20" fill="#7CC576"/>',
    "book": '<path d="M-24 -14 q12 -6 24 0 v28 q-12 -6 -24 0 Z M24 -14 q-12 -6 -24 0 v28 q12 -6 24 0 Z" '
            f'fill="#5FA8E8" stroke="{LINE}" stroke-width="3"/>',
    "cap": f'<path d="M-26 -4 L0 -16 L26 -4 L0 8 Z" fill="#2E3440" stroke="{LINE}" stroke-width="2"/>'
           '<path d="M-14 2 v10 q14 8 28 0 v-10" fill="#2E3440"/><path d="M22 -3 v16" stroke="#F5B301" stroke-width="4"/>',
    "cup": '<path d="M-16 -10 h26 v14 q0 14 -13 14 q-13 0 -13 -14 Z" fill="#F5B301"/>'
           '<path d="M10 -6 q12 0 12 8 q0 8 -12 8" fill="none" stroke="#F5B301" stroke-width="5"/>'
           '<path d="M-10 -22 q4 -6 0 -10 M0 -22 q4 -6 0 -10" stroke="#9AA5B4" stroke-width="3" fill="none"/>',
    "star": '<path d="M0 -24 L7 -8 L24 -7 L11 4 L15 21 L0 12 L-15 21 L-11 4 L-24 -7 L-7 -8 Z" fill="#F5B301"/>',
    "cross": '<path d="M-8 -24 h16 v16 h16 v16 h-16 v16 h-16 v-16 h-16 v-16 h16 Z" fill="#E04848"/>',
    "flask": '<path d="M-7 -24 h14 v14 l14 26 q3 8 -6 8 h-30 q-9 0 -6 -8 l14 -26 Z" fill="#7CC576" '
             f'stroke="{LINE}" stroke-width="3"/><circle cx="-4" cy="10" r="4" fill="#FFFFFF"/>',
    "chip": '<rect x="-16" y="-16" width="32" height="32" rx="4" fill="#4C8BF5"/>'
            + "".join(f'<rect x="{-14 + i * 10}" y="-24" width="4" height="8" fill="#4C8BF5"/>'
                      f'<rect x="{-14 + i * 10}" y="16" width="4" height="8" fill="#4C8BF5"/>' for i in range(3))
            + '<rect x="-7" y="-7" width="14" height="14" fill="#FFFFFF"/>',
    "ball": '<circle r="22" fill="#F08A24" stroke="#2E3440" stroke-width="3"/>'
            '<path d="M-22 0 h44 M0 -22 v44 M-15 -15 q15 15 0 30 M15 -15 q-15 15 0 30" stroke="#2E3440" '
            'stroke-width="3" fill="none"/>',
}


def playground():
    p = ['<defs>', grad("sand", "#F7E2B5", "#EBCB8B"), '</defs>',
         f'<rect x="30" y="90" width="420" height="245" rx="40" fill="url(#sand)" stroke="{LINE}" stroke-width="6"/>']
    # A slide, a swing and a see-saw.
    p.append(f'<rect x="80" y="120" width="16" height="150" fill="#EE6262" stroke="{LINE}" stroke-width="4"/>')
    p.append(f'<rect x="140" y="120" width="16" height="150" fill="#EE6262" stroke="{LINE}" stroke-width="4"/>')
    p += [f'<rect x="{76}" y="{150 + i * 28}" width="84" height="8" fill="#FFD166" stroke="{LINE}" stroke-width="3"/>'
          for i in range(4)]
    p.append(f'<path d="M156 124 Q230 150 250 270 h-22 Q210 170 156 150 Z" fill="#5FA8E8" stroke="{LINE}" '
             'stroke-width="4"/>')
    p.append(f'<path d="M290 270 L320 110 L350 270 M380 270 L410 110 L440 270 M312 110 h110" fill="none" '
             f'stroke="{LINE}" stroke-width="8" stroke-linecap="round"/>')
    for x in (345, 380):
        p.append(f'<path d="M{x} 112 v100" stroke="#9AA5B4" stroke-width="4"/>')
    p.append(f'<rect x="333" y="210" width="60" height="12" rx="5" fill="#7CC576" stroke="{LINE}" stroke-width="3"/>')
    p.append(f'<path d="M150 310 L330 290" stroke="#B38BE0" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M230 318 l10 -22 l10 22 Z" fill="#8A5A2B"/>')
    return p


def pool():
    p = ['<defs>', grad("water", "#8FD3FF", "#3FA7E8"), '</defs>',
         f'<rect x="20" y="80" width="440" height="260" rx="30" fill="#F2E3C4" stroke="{LINE}" stroke-width="6"/>',
         f'<rect x="60" y="110" width="360" height="200" rx="20" fill="url(#water)" stroke="{LINE}" stroke-width="6"/>']
    for i in range(1, 4):
        y = 110 + i * 50
        p.append(f'<path d="M70 {y} h340" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="18 12"/>')
    for i in range(5):
        p.append(f'<path d="M{90 + i * 70} 150 q15 -10 30 0" stroke="#FFFFFF" stroke-width="3" fill="none" '
                 'opacity="0.7"/>')
    p.append(f'<path d="M400 90 v40 M430 90 v40 M400 100 h30 M400 115 h30" stroke="#9AA5B4" stroke-width="6"/>')
    p.append(f'<rect x="30" y="300" width="60" height="30" rx="6" fill="#EE6262" stroke="{LINE}" stroke-width="3"/>')
    return p


def football():
    p = ['<defs>', grad("grass", "#6FC35C", "#4FA544"), '</defs>',
         f'<rect x="20" y="60" width="440" height="280" rx="20" fill="url(#grass)" stroke="{LINE}" stroke-width="6"/>']
    for i in range(6):
        p.append(f'<rect x="{40 + i * 70}" y="75" width="35" height="250" fill="#FFFFFF" opacity="0.08"/>')
    p.append('<rect x="45" y="80" width="390" height="240" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
    p.append('<path d="M240 80 v240" stroke="#FFFFFF" stroke-width="5"/>')
    p.append('<circle cx="240" cy="200" r="42" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
    for x, d in ((45, 1), (435, -1)):
        p.append(f'<rect x="{min(x, x + d * 60)}" y="150" width="60" height="100" fill="none" stroke="#FFFFFF" '
                 'stroke-width="5"/>')
        p.append(f'<rect x="{min(x, x - d * 22)}" y="172" width="22" height="56" fill="#FFFFFF" opacity="0.9" '
                 f'stroke="{LINE}" stroke-width="3"/>')
    p.append(f'<circle cx="270" cy="220" r="13" fill="#FFFFFF" stroke="#2E3440" stroke-width="3"/>')
    return p


BUILDINGS = {
    "elementary_school": lambda: house(("#F9CD8C", "#F0B468"), ("#EE6262", "#D23F3F"), EMBLEMS["blocks"]),
    "junior_school": lambda: house(("#BFE0FA", "#8FC3EE"), ("#4C8BF5", "#3A6FD0"), EMBLEMS["book"]),
    "senior_school": lambda: house(("#E6D6F7", "#CDB5EE"), ("#8E6CC9", "#6F4FB0"), EMBLEMS["cap"]),
    "cafeteria": lambda: house(("#FFE9C7", "#FFD49A"), ("#EE6262", "#D23F3F"), EMBLEMS["cup"], "awning", 1),
    "library": lambda: house(("#E9DCC3", "#D6C19C"), ("#8A5A2B", "#6E4420"), EMBLEMS["book"]),
    "auditorium": lambda: house(("#F6DDE8", "#EDBFD3"), ("#B34D7A", "#8E3A60"), EMBLEMS["star"], "dome", 1),
    "infirmary": lambda: house(("#FFFFFF", "#E8EEF5"), ("#5FA8E8", "#3F86C6"), EMBLEMS["cross"], "flat"),
    "science_lab": lambda: house(("#D4F1F4", "#A9E1E7"), ("#2E8B99", "#216C77"), EMBLEMS["flask"], "flat"),
    "tech_building": lambda: house(("#DDE4EE", "#C2CCDA"), ("#3A4A63", "#26334A"), EMBLEMS["chip"], "flat", 2,
                                   "#9FD4FF"),
    "sports_complex": lambda: house(("#FFE0C2", "#FFC894"), ("#F08A24", "#D06D10"), EMBLEMS["ball"], "hall", 1),
    "playground": playground,
    "swimming_pool": pool,
    "football_ground": football,
}


def locked(parts):
    """The same shapes as faint grey outlines on a pale ghost, with a padlock over them."""
    body = "".join(p for p in parts if not p.startswith(("<defs", "</defs", "<linearGradient")))
    import re
    body = re.sub(r'fill="[^"]*"', 'fill="#EEF1F6"', body)
    body = re.sub(r'stroke="[^"]*"', f'stroke="{GREY}"', body)
    body = re.sub(r'opacity="[^"]*"', 'opacity="1"', body)
    return [f'<g opacity="0.85" stroke-dasharray="14 10">{body}</g>',
            f'<path d="M210 170 v-28 a30 30 0 0 1 60 0 v28" fill="none" stroke="#6B7280" stroke-width="14" '
            'stroke-linecap="round"/>',
            f'<rect x="190" y="166" width="100" height="84" rx="16" fill="#9AA5B4" stroke="#6B7280" stroke-width="6"/>',
            '<circle cx="240" cy="200" r="11" fill="#EEF1F6"/><rect x="235" y="204" width="10" height="26" rx="4" '
            'fill="#EEF1F6"/>']


def icons():
    hourglass = svg(64, 64, ['<path d="M14 6 h36 M14 58 h36" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>',
                             '<path d="M18 8 q0 16 14 24 q-14 8 -14 24 h28 q0 -16 -14 -24 q14 -8 14 -24 Z" '
                             'fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>',
                             '<path d="M24 52 q8 -10 16 0 Z M26 16 h12 q-6 8 -6 8 Z" fill="#FFFFFF"/>'],
                    "An hourglass, tinted where it is used")
    return hourglass


def main():
    (ROOT / "ground" / "campus_ground.svg").write_text(ground())
    out = ROOT / "campus"
    out.mkdir(exist_ok=True)
    for name, draw in BUILDINGS.items():
        parts = draw()
        (out / f"{name}_built.svg").write_text(svg(W, H, parts, f"The {name.replace('_', ' ')}, built"))
        (out / f"{name}_locked.svg").write_text(svg(W, H, locked(parts), f"The {name.replace('_', ' ')}, locked"))
    (ROOT / "ui" / "hourglass.svg").write_text(icons())


if __name__ == "__main__":
    main()
