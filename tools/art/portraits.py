#!/usr/bin/env python3
"""Writes the portrait art and the avatar set from the cast table at the bottom.

Every portrait is a head-and-shoulders bust on a round pastel background in a 256 x 256
view box, drawn in three age looks (about 20s, 40s and 55): hair greys, lines appear,
some people take to glasses or lose hair. The cast table says who each person is (skin,
hair, clothes, accessories); the drawing code is shared so that every portrait has the
same proportions and the same flat style.

The game rasterises the art with SDL2_image, which ignores clipPath and does not draw
<use>, <text> or <image>. So each file is self-contained, and every filled shape that
would stick out of the background circle (shoulders, stripes, long hair) is clipped to
the circle here, in the generator, and written as a polygon.

Usage:
  portraits.py [--assets DIR]     writes DIR/art/portraits/*.svg and DIR/avatars.json
                                  (DIR defaults to the repository's assets folder)
"""

import argparse
import json
import math
import os
import re
from dataclasses import dataclass

SIZE = 256
CENTRE = SIZE / 2  # the background circle fills the view box

# ---------------------------------------------------------------------------------------
# Colours


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved the fraction t of the way to colour b."""
    rgb = (x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    if factor <= 1:
        return mix(colour, "#000000", 1 - factor)
    return mix(colour, "#FFFFFF", factor - 1)


# ---------------------------------------------------------------------------------------
# Paths: a small absolute subset (M, L, Q, C, Z) that is easy to mirror and to clip.

_TOKEN = re.compile(r"[MLQCZ]|-?\d+(?:\.\d+)?")
_ARITY = {"M": 1, "L": 1, "Q": 2, "C": 3, "Z": 0}


def _parse(d):
    """List of (command, [points]) from a path string."""
    out, tokens, i = [], _TOKEN.findall(d), 0
    while i < len(tokens):
        cmd = tokens[i]
        i += 1
        n = _ARITY[cmd]
        while True:
            pts = [(float(tokens[i + 2 * k]), float(tokens[i + 2 * k + 1])) for k in range(n)]
            i += 2 * n
            out.append((cmd, pts))
            # Coordinates repeated after a command continue it (after M, as L).
            if n == 0 or i >= len(tokens) or tokens[i] in _ARITY:
                break
            cmd = "L" if cmd == "M" else cmd
    return out


def _num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def mirror(d):
    """The path reflected about the portrait's vertical centre line."""
    return " ".join(cmd + " ".join(f"{_num(SIZE - x)} {_num(y)}" for x, y in pts)
                    for cmd, pts in _parse(d))


def _bezier(ctrl, t):
    while len(ctrl) > 1:
        ctrl = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1])
                for a, b in zip(ctrl, ctrl[1:])]
    return ctrl[0]


def _flatten(d, steps=14):
    """The path as polygons, one per subpath."""
    polys, cur, pen = [], [], (0.0, 0.0)
    for cmd, pts in _parse(d):
        if cmd == "M":
            if cur:
                polys.append(cur)
            cur, pen = [pts[0]], pts[0]
        elif cmd == "L":
            cur.append(pts[0])
            pen = pts[0]
        elif cmd in "QC":
            ctrl = [pen] + pts
            cur.extend(_bezier(ctrl, s / steps) for s in range(1, steps + 1))
            pen = pts[-1]
        elif cur:  # Z
            pen = cur[0]
    if cur:
        polys.append(cur)
    return polys


def _inside_circle(poly, c, r):
    return all(math.hypot(x - c, y - c) <= r + 0.01 for x, y in poly)


def _clip_to_circle(poly, c, r, edges=240):
    """Sutherland-Hodgman against the circle, taken as a fine convex polygon."""
    ring = [(c + r * math.cos(2 * math.pi * k / edges), c + r * math.sin(2 * math.pi * k / edges))
            for k in range(edges)]
    out = poly
    for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
        if not out:
            break

        def inside(p):
            return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) >= 0

        src, out = out, []
        for p, q in zip(src, src[1:] + src[:1]):
            if inside(p):
                out.append(p)
            if inside(p) != inside(q):
                dx, dy = q[0] - p[0], q[1] - p[1]
                t = ((ax - p[0]) * (by - ay) - (ay - p[1]) * (bx - ax)) / \
                    ((by - ay) * dx - (bx - ax) * dy)
                out.append((p[0] + t * dx, p[1] + t * dy))
    return out


# ---------------------------------------------------------------------------------------
# SVG document


class Svg:
    """A square document whose shapes stay inside the circle that fills it."""

    def __init__(self, size, comment):
        self.size, self.comment, self.items = size, comment, []

    def shape(self, d, fill, opacity=None, evenodd=False):
        """A filled path; clipped to the circle where it would stick out."""
        polys, c = _flatten(d), self.size / 2
        if not all(_inside_circle(p, c, c) for p in polys):
            clipped = [_clip_to_circle(p, c, c) for p in polys]
            d = " ".join("M" + " L".join(f"{_num(x)} {_num(y)}" for x, y in p) + " Z"
                         for p in clipped if len(p) >= 3)
        if d:
            self._add("path", d=d, fill=fill, opacity=opacity,
                      fill_rule="evenodd" if evenodd else None)

    def line(self, d, stroke, width, opacity=None):
        """A stroked open path with round ends; it must lie inside the circle."""
        c = self.size / 2
        if not all(_inside_circle(p, c, c - width / 2) for p in _flatten(d)):
            raise ValueError(f"stroke {d!r} leaves the circle")
        self._add("path", d=d, fill="none", stroke=stroke, stroke_width=_num(width),
                  stroke_linecap="round", stroke_linejoin="round", opacity=opacity)

    def circle(self, cx, cy, r, fill, opacity=None, stroke=None, width=None):
        self._add("circle", cx=_num(cx), cy=_num(cy), r=_num(r), fill=fill, opacity=opacity,
                  stroke=stroke, stroke_width=_num(width) if width else None)

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None):
        self._add("ellipse", cx=_num(cx), cy=_num(cy), rx=_num(rx), ry=_num(ry), fill=fill,
                  opacity=opacity)

    def rect(self, x, y, w, h, r, fill, stroke=None, width=None, opacity=None):
        self._add("rect", x=_num(x), y=_num(y), width=_num(w), height=_num(h), rx=_num(r),
                  fill=fill, stroke=stroke, stroke_width=_num(width) if width else None,
                  opacity=opacity)

    def _add(self, tag, **attrs):
        text = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items() if v is not None)
        self.items.append(f"  <{tag} {text}/>")

    def text(self):
        s = self.size
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" '
                f'viewBox="0 0 {s} {s}">')
        return "\n".join([head, f"  <!-- {self.comment} -->", *self.items, "</svg>"]) + "\n"


def pair(svg, d, fill, opacity=None):
    """A left-side shape and its mirror image."""
    svg.shape(d, fill, opacity)
    svg.shape(mirror(d), fill, opacity)


def pair_line(svg, d, stroke, width, opacity=None):
    svg.line(d, stroke, width, opacity)
    svg.line(mirror(d), stroke, width, opacity)


# ---------------------------------------------------------------------------------------
# The person


@dataclass
class Outfit:
    kind: str               # tee, vsweater, cardigan, polo, shirt, turtleneck, blouse, blazer,
    #                         hivis or overalls
    main: str               # the outer garment
    inner: str = "#FFFFFF"  # the shirt, blouse or tee under it
    accent: str = ""        # blazer only: the tie (men) or the lanyard (women)


@dataclass
class Person:
    stem: str               # file stem, e.g. teacher_m1
    gender: int             # 0 male, 1 female
    skin: str
    hair: str               # colour in the young look
    styles: tuple           # hair style per age look (keys of HAIR_STYLES)
    outfit: Outfit
    background: str
    glasses: tuple = (None, None, None)  # per age look: None, "round" or "square"
    frames: str = "#3B3035"
    beards: tuple = (None, None, None)   # per age look: None, stubble, moustache, goatee, full
    brows: str = "arched"   # a key of BROWS
    nose: str = "curve"     # curve, button or long
    mouth: str = "smile"    # smile or grin
    earrings: str = ""      # "", "stud" or "hoop"
    earring_colour: str = "#F5B301"
    necklace: str = ""      # bead colour
    bowtie: str = ""
    freckles: bool = False
    hat: str = ""           # hard hat colour
    headscarf: str = ""     # hijab colour; covers the hair, ears and neck


def both_ages(value):
    """The same choice in all three age looks."""
    return (value, value, value)


# Face geometry shared by every portrait (view box units).
HEAD = ("M128 50 C160 50 178 74 178 108 C178 144 156 168 128 168 C100 168 78 144 78 108 "
        "C78 74 96 50 128 50 Z")
EYE_Y, EYE_DX = 114, 19
INK = "#2B2325"
BROWS = {  # left brow, stroke width (women's brows are drawn a little finer)
    "arched": ("M98 99 Q108 91 120 96", 6),
    "straight": ("M98 98 Q109 94 120 96", 6),
    "raised": ("M98 96 Q108 87 119 92", 6),
    "bold": ("M97 99 Q108 92 121 96", 8.5),
}
GREY_MID, GREY_OLD = "#A8A8A8", "#E2E2E2"


def hair_colour(base, age):
    return [base, mix(base, GREY_MID, 0.38), mix(base, GREY_OLD, 0.78)][age]


# --- hair ------------------------------------------------------------------------------
#
# A style has up to three layers: back (behind the body), over (in front of the shoulders,
# behind the head) and front (over the head). Each draws with (svg, colour).


def _curl_ring(svg, colour, cx, cy, rx, ry, r, start, end, count):
    """Circles along an arc of an ellipse, for curly outlines."""
    for k in range(count):
        a = math.radians(start + (end - start) * k / (count - 1))
        svg.circle(cx + rx * math.cos(a), cy - ry * math.sin(a), r, colour)


# Styles that are one plain shape are kept as path text.
SHORT = ("M78 118 C70 70 94 40 128 40 C162 40 186 70 178 118 L172 118 C172 100 168 90 162 82 "
         "C142 90 114 88 96 80 C88 90 84 102 84 118 Z")
SIDE_PART = ("M78 118 C68 66 96 36 130 36 C166 36 190 68 178 118 L172 118 C172 98 168 86 160 80 "
             "C140 86 118 82 106 70 C100 84 92 94 85 100 L84 118 Z")
QUIFF = ("M78 118 C72 80 78 54 98 44 C108 28 152 24 166 38 C182 52 186 80 178 118 L172 118 "
         "C172 100 168 88 160 80 C140 86 110 82 96 76 C88 88 84 100 84 118 Z")
FRINGE = ("M78 118 C68 62 96 38 128 38 C160 38 188 62 178 118 L172 118 C172 104 170 94 166 88 "
          "C158 94 150 86 146 80 C138 90 124 88 118 80 C110 90 98 90 90 86 C86 96 84 106 84 118 Z")
RECEDING = ("M79 118 C72 74 96 42 128 42 C160 42 184 74 177 118 L172 118 C172 98 168 84 162 72 "
            "C154 64 142 60 128 60 C114 60 102 64 94 72 C88 84 84 98 84 118 Z")
BUZZ = ("M80 110 C78 70 98 46 128 46 C158 46 178 70 176 110 L172 110 C170 94 164 84 156 79 "
        "C140 82 116 82 100 79 C92 84 86 94 84 110 Z")
CENTRE_PART = ("M74 132 C66 72 92 40 128 42 C164 40 190 72 182 132 L176 132 C176 98 164 72 128 58 "
               "C92 72 80 98 80 132 Z")
BANGS = ("M74 150 C66 72 92 40 128 40 C164 40 190 72 182 150 L174 150 C176 122 174 100 168 90 "
         "Q128 82 88 90 C82 100 80 122 82 150 Z")
SWEPT_BACK = ("M80 116 C74 70 98 44 128 44 C158 44 182 70 176 116 L172 114 C170 92 158 72 128 66 "
              "C98 72 86 92 84 114 Z")
SIDE_SWOOP = ("M78 120 C70 68 96 40 128 40 C162 40 188 66 178 118 L172 116 C170 96 164 84 156 78 "
              "C140 92 110 96 88 92 C85 102 84 110 84 120 Z")
CURLS_FRONT = ("M78 120 C70 70 96 44 128 44 C160 44 186 70 178 120 L172 118 C170 96 164 84 156 80 "
               "C140 84 116 84 100 80 C92 84 86 96 84 118 Z")
LONG_BACK = ("M70 110 C62 60 92 34 128 34 C164 34 194 60 186 110 L194 206 C170 218 86 218 62 206 "
             "Z")
LONG_LOCK = "M72 118 L86 118 C88 156 94 186 102 212 C90 218 76 218 64 212 C70 182 72 150 72 118 Z"
BOB_BACK = ("M72 110 C64 62 94 38 128 38 C162 38 192 62 184 110 L186 166 C176 176 160 176 152 168 "
            "L104 168 C96 176 80 176 70 166 Z")
PONYTAIL = "M160 74 C196 78 210 130 200 184 C196 200 180 204 176 192 C188 150 184 110 162 94 Z"
LOCS_BACK = ("M68 110 C60 58 92 34 128 34 C164 34 196 58 188 110 L196 214 C170 224 86 224 60 214 "
             "Z")


def _front_bald(svg, c):
    pair(svg, "M79 120 C77 98 80 84 88 76 C93 90 90 104 87 120 Z", c)
    svg.ellipse(142, 66, 14, 7, "#FFFFFF", opacity="0.3")  # shine on the scalp


def _front_curly(svg, c):
    svg.shape("M80 112 C74 70 96 46 128 46 C160 46 182 70 176 112 L172 112 C170 96 164 86 156 82 "
              "C140 86 116 86 100 82 C92 86 86 96 84 112 Z", c)
    _curl_ring(svg, c, 128, 92, 44, 44, 13, 170, 10, 9)


def _front_curls(svg, c):
    svg.shape(CURLS_FRONT, c)
    for x, y, r in ((96, 76, 13), (116, 68, 14), (138, 68, 14), (158, 76, 13), (84, 94, 11),
                    (172, 94, 11)):
        svg.circle(x, y, r, c)


def _back_bun(svg, c):
    svg.circle(128, 40, 24, c)
    svg.line("M108 44 Q128 50 148 44", shade(c, 0.8), 4)


def _back_afro(svg, c):
    svg.circle(128, 96, 70, c)
    _curl_ring(svg, c, 128, 100, 68, 70, 20, 200, -20, 12)


def _back_curls(svg, c):
    svg.shape("M70 110 C62 60 92 36 128 36 C164 36 194 60 186 110 L188 190 L68 190 Z", c)
    for y in (120, 148, 176):
        svg.circle(66, y, 16, c)
        svg.circle(190, y, 16, c)
    _curl_ring(svg, c, 128, 96, 60, 58, 16, 180, 0, 9)


def _over_braids(svg, c):
    for side in (1, -1):
        x = 128 + side * 58
        for k in range(6):
            svg.ellipse(x - side * k * 1.5, 124 + k * 17, 10, 11, c)
        svg.circle(x - side * 9, 218, 5, shade(c, 0.7))  # the tie at the end


def _over_locs(svg, c):
    for x in (70, 82, 174, 186):
        svg.line(f"M{x} 120 L{x} 210", shade(c, 0.75), 3)


# style -> (back, over, front, hides the ears); a layer is path text or a drawing function
HAIR_STYLES = {
    "short": (None, None, SHORT, False),
    "side_part": (None, None, SIDE_PART, False),
    "quiff": (None, None, QUIFF, False),
    "fringe": (None, None, FRINGE, False),
    "receding": (None, None, RECEDING, False),
    "buzz": (None, None, BUZZ, False),
    "bald": (None, None, _front_bald, False),
    "curly": (None, None, _front_curly, False),
    "long": (LONG_BACK, LONG_LOCK + " " + mirror(LONG_LOCK), CENTRE_PART, True),
    "bob": (BOB_BACK, None, BANGS, True),
    "bun": (_back_bun, None, SWEPT_BACK, False),
    "ponytail": (PONYTAIL, None, SIDE_SWOOP, False),
    "afro": (_back_afro, None, SWEPT_BACK, True),
    "curls": (_back_curls, None, _front_curls, True),
    "braids": (None, _over_braids, SWEPT_BACK, False),
    "locs": (LOCS_BACK, _over_locs, SWEPT_BACK, True),
}


def draw_hair(svg, layer, colour):
    if isinstance(layer, str):
        svg.shape(layer, colour)
    elif layer:
        layer(svg, colour)


# --- body and clothes -----------------------------------------------------------------

TORSO = {  # by gender; the shoulders run off the circle, which clips them
    0: "M-20 280 L-20 236 C-12 210 26 196 72 190 C90 188 100 186 106 182 L150 182 C156 186 166 188 "
       "184 190 C230 196 268 210 276 236 L276 280 Z",
    1: "M-20 280 L-20 246 C-10 220 30 202 76 194 C92 191 100 188 106 184 L150 184 C156 188 164 191 "
       "180 194 C226 202 266 220 276 246 L276 280 Z",
}
NECK = "M106 140 L150 140 L150 190 L106 190 Z"
CHIN_SHADOW = "M106 150 L150 150 L150 172 Q128 188 106 172 Z"
CREW = "M104 182 L152 182 Q150 202 128 204 Q106 202 104 182 Z"
CREW_BAND = "M104 184 Q108 204 128 205 Q148 204 152 184"
V_NECK = "M106 182 L150 182 L128 216 Z"
SCOOP = "M98 184 L158 184 Q154 214 128 216 Q102 214 98 184 Z"
COLLAR = "M104 178 L127 204 L113 212 L98 186 Z"  # the left point of a shirt collar
STRIPE = "#EEF1F4"  # reflective tape


def draw_body(svg, p):
    o = p.outfit
    kind = o.kind
    # A vest or a bib goes over the tee, which shows at the shoulders.
    svg.shape(TORSO[p.gender], o.inner if kind in ("hivis", "overalls") else o.main)
    if kind == "cardigan":
        svg.shape("M106 184 L150 184 L156 280 L100 280 Z", o.inner)
        pair_line(svg, "M104 186 L99.5 246", shade(o.main, 0.8), 5)
        for y in (220, 240):
            svg.circle(103.5 - (y - 220) / 20 * 1.5, y, 4, shade(o.main, 0.7))
    elif kind == "vsweater":
        svg.shape("M102 182 L154 182 L128 226 Z", o.inner)
    elif kind == "blazer":
        svg.shape("M100 182 L156 182 L128 248 Z", o.inner)
        pair(svg, "M102 182 L128 248 L114 222 L96 210 L104 200 L97 190 Z", shade(o.main, 0.82))
        if p.gender == 0:  # pocket square matching the tie
            svg.shape("M168 213 L186 211 L186 218 L168 220 Z", o.accent)
    elif kind == "hivis":
        pair(svg, "M46 280 C48 240 56 208 72 192 L104 183 L120 280 Z", o.main)
        pair(svg, "M50 226 L114 226 L115 237 L48 237 Z", STRIPE)
        pair(svg, "M78 191 L90 187 L96 226 L82 226 Z", STRIPE)
    elif kind == "overalls":
        svg.shape("M90 214 L166 214 L170 280 L86 280 Z", o.main)
        pair(svg, "M70 191 L86 187 L104 216 L90 216 Z", o.main)
        svg.shape("M112 226 L144 226 L142 246 L114 246 Z", shade(o.main, 0.88))
        for x in (97, 159):
            svg.circle(x, 218, 4.5, "#F5B301")
    elif kind == "polo":
        svg.line("M128 200 L128 226", shade(o.main, 0.75), 3)
        for y in (212, 222):
            svg.circle(128, y, 3, shade(o.main, 0.7))
    elif kind == "shirt":
        svg.line("M128 204 L128 250", shade(o.main, 0.8), 3)
        for y in (218, 236):
            svg.circle(128, y, 3, shade(o.main, 0.7))
    elif kind == "turtleneck":
        pair_line(svg, "M96 196 Q104 222 101 246", shade(o.main, 0.88), 3)


def draw_neckline(svg, p):
    """The skin showing at the neck, then what closes the neckline over it."""
    o = p.outfit
    kind = o.kind
    if kind == "turtleneck":
        svg.shape("M104 164 L152 164 Q157 186 153 202 Q128 210 103 202 Q99 186 104 164 Z",
                  shade(o.main, 0.9))
        svg.line("M106 178 Q128 184 150 178", shade(o.main, 0.75), 3)
        svg.line("M105 190 Q128 196 151 190", shade(o.main, 0.75), 3)
    elif kind == "blouse":
        svg.shape(SCOOP, p.skin)
    elif kind in ("vsweater", "polo", "shirt", "blazer"):
        svg.shape("M108 182 L148 182 L128 208 Z" if kind == "blazer" else V_NECK, p.skin)
        collar = o.inner if kind in ("vsweater", "blazer") else shade(o.main, 0.95)
        for d in (COLLAR, mirror(COLLAR)):
            svg.shape(d, collar)
            svg.line(d.replace(" Z", ""), shade(collar, 0.75), 2.5)
        if kind == "vsweater":
            svg.line("M101 186 L128 227 L155 186", shade(o.main, 0.82), 6)
        elif kind == "blazer" and p.gender == 0:
            svg.shape("M121 204 L135 204 L139 236 L128 248 L117 236 Z", o.accent)
            svg.shape("M120 196 L136 196 L134 207 L122 207 Z", shade(o.accent, 0.85))
        elif kind == "blazer":
            draw_lanyard(svg, o.accent)
        if p.bowtie:
            svg.shape("M128 206 L108 196 L108 218 Z", p.bowtie)
            svg.shape("M128 206 L148 196 L148 218 Z", p.bowtie)
            svg.circle(128, 206, 6, shade(p.bowtie, 0.85))
    else:  # crew neck of a tee, or of the tee under a cardigan, vest or bib
        svg.shape(CREW, p.skin)
        svg.line(CREW_BAND, shade(o.main if kind == "tee" else o.inner, 0.8), 6)


def draw_lanyard(svg, colour):
    svg.line("M112 188 L124 228", colour, 5)
    svg.line("M144 188 L132 228", colour, 5)
    svg.rect(112, 226, 32, 26, 5, "#FFFFFF", stroke=shade(colour, 0.8), width=2.5)
    svg.rect(112, 226, 32, 8, 4, colour)
    svg.circle(128, 243, 5, shade(colour, 1.45))


def draw_necklace(svg, colour):
    for k in range(9):
        a = math.radians(200 + 140 * k / 8)
        svg.circle(128 + 26 * math.cos(a), 190 - 22 * math.sin(a), 3.6, colour)


# --- head and face ----------------------------------------------------------------------


def draw_ears(svg, p):
    for x, inner in ((80, 83), (176, 173)):
        svg.circle(x, 116, 12, p.skin)
        svg.circle(inner, 116, 6, shade(p.skin, 0.86))


def draw_earrings(svg, p):
    for x in (79, 177):
        if p.earrings == "hoop":
            svg.circle(x, 134, 7, "none", stroke=p.earring_colour, width=3.5)
        else:
            svg.circle(x, 129, 4.5, p.earring_colour)


def draw_face(svg, p, age, brow_colour):
    line = shade(p.skin, 0.7)
    for x in (98, 158):  # a blush mixed from the skin reads on every tone
        svg.circle(x, 138, 10, mix(p.skin, "#FF8C7A", 0.3))
    if p.freckles:
        for dx, dy in ((-6, -3), (0, 2), (6, -2), (-2, -8)):
            svg.circle(98 + dx, 132 + dy, 2.2, shade(p.skin, 0.72))
            svg.circle(158 - dx, 132 + dy, 2.2, shade(p.skin, 0.72))
    for x in (128 - EYE_DX, 128 + EYE_DX):
        svg.circle(x, EYE_Y, 7, INK)
        svg.circle(x + 2.2, EYE_Y - 2.4, 2.2, "#FFFFFF")
    if p.gender == 1:
        pair_line(svg, "M102 110 L96 105", INK, 3)  # lashes
    brow, width = BROWS[p.brows]
    pair_line(svg, brow, brow_colour, width - (1.5 if p.gender == 1 else 0))
    if p.nose == "button":
        svg.ellipse(128, 130, 7, 5, shade(p.skin, 0.8))
    elif p.nose == "long":
        svg.line("M128 116 L123 132 Q127 137 134 133", line, 4)
    else:
        svg.line("M127 120 Q122 132 128 134 Q132 134 134 132", line, 4)
    if age >= 1:  # smile lines
        pair_line(svg, "M106 134 Q100 142 105 151", line, 3, opacity="0.55" if age == 1 else "0.9")
    if age >= 2:  # bags, crow's feet and a forehead line (hidden by a low hairline or a hat)
        pair_line(svg, "M103 123 Q109 127 116 123", line, 2.6, opacity="0.7")
        pair_line(svg, "M93 110 L87 107", line, 2.6)
        pair_line(svg, "M93 117 L87 119", line, 2.6)
        svg.line("M112 84 Q128 80 144 84", line, 2.8, opacity="0.75")


def draw_mouth(svg, p, bearded):
    if p.mouth == "grin":
        svg.shape("M111 145 Q128 168 145 145 Q128 150 111 145 Z", "#7E2F35")
        svg.shape("M115 147 Q128 151 141 147 L139 152 Q128 155 117 152 Z", "#FFFFFF")
        return
    # on a beard the lips need to be light to show
    lips = mix(p.skin, "#C2455A", 0.55) if bearded else "#7E2F35" if p.gender == 0 else "#B8445A"
    svg.line("M113 147 Q128 158 143 147", lips, 5)


BEARD = ("M80 112 C80 152 100 182 128 184 "
         "C156 182 176 152 176 112 L170 112 C168 134 160 142 150 141 "
         "C140 139 134 137 128 137 C122 137 116 139 106 141 C96 142 88 134 86 112 Z")
MOUSTACHE = ("M106 142 C112 132 123 134 128 138 C133 134 144 132 150 142 C142 146 134 143 128 142 "
             "C122 143 114 146 106 142 Z")


def draw_beard(svg, style, colour):
    if style == "stubble":
        svg.shape(BEARD, colour, opacity="0.3")
    elif style == "full":
        svg.shape(BEARD, colour)
        svg.shape(MOUSTACHE, shade(colour, 0.85))
    elif style == "goatee":
        svg.shape("M113 156 C116 172 140 172 143 156 C136 160 120 160 113 156 Z", colour)
        svg.shape(MOUSTACHE, colour)
    elif style == "moustache":
        svg.shape(MOUSTACHE, colour)


def draw_glasses(svg, style, colour):
    for x in (128 - EYE_DX, 128 + EYE_DX):
        if style == "round":
            svg.circle(x, EYE_Y, 15, "#FFFFFF", opacity="0.22")
            svg.circle(x, EYE_Y, 15, "none", stroke=colour, width=4.5)
        else:
            svg.rect(x - 17, EYE_Y - 12, 34, 25, 8, "#FFFFFF", opacity="0.22")
            svg.rect(x - 17, EYE_Y - 12, 34, 25, 8, "none", stroke=colour, width=4.5)
    svg.line("M122 112 Q128 107 134 112", colour, 4)
    pair_line(svg, "M94 110 L81 108", colour, 4)


def draw_hard_hat(svg, colour):
    svg.shape("M76 88 C74 44 100 24 128 24 C156 24 182 44 180 88 Z", colour)
    svg.shape("M118 26 C122 25 134 25 138 26 L140 86 L116 86 Z", shade(colour, 1.3))
    svg.shape("M60 90 C60 82 70 80 80 81 L176 81 C186 80 196 82 196 90 C196 96 188 97 180 95 "
              "L76 95 C68 97 60 96 60 90 Z", shade(colour, 0.86))


def draw_headscarf_back(svg, colour):
    svg.shape("M70 112 C62 56 92 36 128 36 C164 36 194 56 186 112 C190 150 200 176 220 196 "
              "C200 216 170 226 128 228 C86 226 56 216 36 196 C56 176 66 150 70 112 Z", colour)


def draw_headscarf_front(svg, colour):
    """The band framing the face: an outer outline with the face's oval cut out."""
    frame = ("M128 38 C168 38 192 66 190 110 C190 150 168 184 128 186 C88 184 66 150 66 110 "
             "C64 66 88 38 128 38 Z "
             "M128 64 C154 64 168 84 168 110 C168 142 152 166 128 166 C104 166 88 142 88 110 "
             "C88 84 102 64 128 64 Z")
    svg.shape(frame, colour, evenodd=True)
    svg.line("M92 80 Q128 58 164 80", shade(colour, 0.85), 4)


# --- the whole portrait -----------------------------------------------------------------


def portrait(p, age):
    """The SVG text of one age look (0 young, 1 middle, 2 older)."""
    svg = Svg(SIZE, f"{p.stem}, age look {age + 1} of 3; generated by tools/art/portraits.py")
    hair = hair_colour(p.hair, age)
    back, over, front, hides_ears = HAIR_STYLES[p.styles[age]]
    if p.headscarf:
        back = over = front = None
        hides_ears = True
    svg.circle(CENTRE, CENTRE, CENTRE, p.background)
    draw_hair(svg, back, hair)
    draw_body(svg, p)
    if p.headscarf:
        draw_headscarf_back(svg, p.headscarf)
    else:
        svg.shape(NECK, p.skin)
        svg.shape(CHIN_SHADOW, shade(p.skin, 0.84))
        draw_neckline(svg, p)
    if p.necklace:
        draw_necklace(svg, p.necklace)
    draw_hair(svg, over, hair)
    if not hides_ears:
        draw_ears(svg, p)
    svg.shape(HEAD, p.skin)
    draw_beard(svg, p.beards[age], hair)
    draw_face(svg, p, age, shade(hair, 0.8 if age < 2 else 0.72))
    draw_mouth(svg, p, bearded=p.beards[age] is not None)
    draw_hair(svg, front, hair)
    if p.headscarf:
        draw_headscarf_front(svg, p.headscarf)
    if p.earrings and not hides_ears:
        draw_earrings(svg, p)
    if p.hat:
        draw_hard_hat(svg, p.hat)
    if p.glasses[age]:
        draw_glasses(svg, p.glasses[age], p.frames)
    return svg.text()


# ---------------------------------------------------------------------------------------
# The cast

SKIN = {
    "porcelain": "#F9DCC6", "fair": "#F3CDAA", "light": "#EBC098", "golden": "#E2AE80",
    "medium": "#CF9468", "tan": "#B97A4E", "brown": "#9A6240", "dark": "#70442A",
    "deep": "#553320",
}
HAIR = {
    "black": "#27201F", "dark_brown": "#4A3020", "brown": "#6E4A2E", "light_brown": "#93694A",
    "blonde": "#E0BC60", "ginger": "#C8642C", "auburn": "#8E3B24",
}

TEACHERS = [
    Person("teacher_m1", 0, SKIN["fair"], HAIR["brown"], ("side_part", "side_part", "receding"),
           Outfit("vsweater", "#5B7FD4"), "#FFE3D6",
           glasses=(None, None, "square"), brows="straight"),
    Person("teacher_m2", 0, SKIN["dark"], HAIR["black"], both_ages("curly"),
           Outfit("cardigan", "#3E8E6A", "#F4E9D8"), "#DDEEFF",
           beards=(None, "full", "full"), glasses=(None, None, "round"), frames="#E8B04A",
           brows="bold", nose="button", mouth="grin"),
    Person("teacher_m3", 0, SKIN["light"], HAIR["black"], both_ages("fringe"),
           Outfit("tee", "#F2B134"), "#E2F5DC",
           glasses=both_ages("round"), frames="#C0392B", brows="straight", nose="button"),
    Person("teacher_m4", 0, SKIN["tan"], HAIR["black"], ("quiff", "short", "receding"),
           Outfit("polo", "#A23B4B"), "#E9E3FF",
           beards=both_ages("moustache"), glasses=(None, None, "square"), brows="bold",
           nose="long"),
    Person("teacher_m5", 0, SKIN["porcelain"], HAIR["ginger"], both_ages("short"),
           Outfit("shirt", "#BFE3F2"), "#FFF3C4",
           beards=("stubble", "full", "full"), brows="raised", nose="button",
           bowtie="#E04848", freckles=True),
    Person("teacher_m6", 0, SKIN["brown"], HAIR["black"], ("buzz", "buzz", "bald"),
           Outfit("turtleneck", "#7E5BC2"), "#FFE0EC",
           beards=(None, "goatee", "goatee"), glasses=(None, "square", "square"),
           brows="straight", mouth="grin"),
    Person("teacher_f1", 1, SKIN["porcelain"], HAIR["blonde"], both_ages("long"),
           Outfit("blouse", "#F08FB0"), "#D9F2EE",
           glasses=(None, None, "round"), frames="#8A5A2B"),
    Person("teacher_f2", 1, SKIN["deep"], HAIR["black"], both_ages("afro"),
           Outfit("tee", "#F5C242"), "#EDE4FF",
           glasses=(None, "square", "square"), frames="#FF7A59", brows="raised", nose="button",
           mouth="grin"),
    Person("teacher_f3", 1, SKIN["light"], HAIR["black"], both_ages("bob"),
           Outfit("cardigan", "#2FA3A3"), "#FFE6E0",
           glasses=(None, None, "round"), frames="#4C8BF5", brows="straight"),
    Person("teacher_f4", 1, SKIN["golden"], HAIR["dark_brown"], both_ages("bun"),
           Outfit("blouse", "#F29E4C"), "#FFF1C9",
           glasses=(None, None, "square"), nose="button", headscarf="#3F6FB5"),
    Person("teacher_f5", 1, SKIN["medium"], HAIR["dark_brown"], both_ages("bun"),
           Outfit("blouse", "#E05A4F"), "#DDEBFF",
           glasses=(None, "round", "round"), frames="#7A3E6E", nose="long", mouth="grin",
           earrings="hoop", necklace="#FFFFFF"),
    Person("teacher_f6", 1, SKIN["golden"], HAIR["auburn"], both_ages("ponytail"),
           Outfit("shirt", "#7CC576"), "#F3E2FF",
           glasses=(None, None, "square"), brows="raised", earrings="stud"),
]

# The principals share a gold background; the blazer, tie or lanyard mark the office.
PRINCIPAL_MALE = Person(
    "principal_m", 0, SKIN["medium"], HAIR["dark_brown"], both_ages("side_part"),
    Outfit("blazer", "#2F4A7A", "#FFFFFF", "#D84545"), "#FFEDB8",
    glasses=(None, "square", "square"), brows="straight", nose="long")
PRINCIPAL_FEMALE = Person(
    "principal_f", 1, SKIN["brown"], HAIR["dark_brown"], both_ages("curls"),
    Outfit("blazer", "#7A3E6E", "#FFF6E8", "#4C8BF5"), "#FFEDB8",
    glasses=(None, "square", "square"), frames="#7A3E6E")

BUILDERS = [
    Person("builder_m1", 0, SKIN["fair"], HAIR["light_brown"], both_ages("short"),
           Outfit("hivis", "#FF8A1F", "#3A4A6B"), "#DDEEFF",
           beards=("stubble", "full", "full"), brows="bold", nose="button", hat="#F7C51E"),
    Person("builder_m2", 0, SKIN["dark"], HAIR["black"], both_ages("buzz"),
           Outfit("overalls", "#3F6FB0", "#D64541"), "#FFF1C2",
           beards=(None, "goatee", "full"), brows="straight", mouth="grin", hat="#F4F4F4"),
    Person("builder_m3", 0, SKIN["golden"], HAIR["black"], both_ages("short"),
           Outfit("hivis", "#C6DD3A", "#5B6472"), "#FFE0E0",
           beards=both_ages("moustache"), glasses=(None, None, "square"), brows="bold",
           nose="long", hat="#F28C28"),
    Person("builder_f1", 1, SKIN["medium"], HAIR["dark_brown"], both_ages("ponytail"),
           Outfit("hivis", "#FF8A1F", "#2E3440"), "#E0F4DC",
           brows="raised", nose="long", hat="#F7C51E"),
    Person("builder_f2", 1, SKIN["porcelain"], HAIR["ginger"], both_ages("braids"),
           Outfit("overalls", "#5B7FB8", "#F5C242"), "#FFE6F0",
           glasses=(None, None, "round"), nose="button", mouth="grin", freckles=True,
           hat="#3D7DD8"),
    Person("builder_f3", 1, SKIN["deep"], HAIR["black"], both_ages("locs"),
           Outfit("hivis", "#C6DD3A", "#33415C"), "#E8E4FF",
           brows="straight", hat="#E85D3A"),
]


def sprites(p):
    """The person's sprite paths relative to the assets folder, youngest look first."""
    return [f"art/portraits/{p.stem}_{age + 1}.svg" for age in range(3)]


def avatar_set():
    """The avatar set: teachers 1 up, the principals 100 and 101, builders 1 up."""
    def entry(p, avatar_id):
        return {"avatarSprites": sprites(p), "avatarId": avatar_id, "gender": p.gender}

    return {
        "allAvatars": [entry(p, i + 1) for i, p in enumerate(TEACHERS)],
        "principaMaleAvater": entry(PRINCIPAL_MALE, 100),
        "principaFemaleAvater": entry(PRINCIPAL_FEMALE, 101),
        "allBuilderAvatar": [entry(p, i + 1) for i, p in enumerate(BUILDERS)],
    }


def everyone():
    return TEACHERS + [PRINCIPAL_MALE, PRINCIPAL_FEMALE] + BUILDERS


def assets_dir(doc):
    """The assets folder named on the command line, by default the repository's."""
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=doc.split("\n")[0])
    parser.add_argument("--assets",
                        default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    return parser.parse_args().assets


def main():
    assets = assets_dir(__doc__)
    os.makedirs(os.path.join(assets, "art", "portraits"), exist_ok=True)
    for p in everyone():
        for age, path in enumerate(sprites(p)):
            with open(os.path.join(assets, path), "w") as f:
                f.write(portrait(p, age))
    with open(os.path.join(assets, "avatars.json"), "w") as f:
        json.dump(avatar_set(), f, indent=2)
        f.write("\n")
    print(f"wrote {3 * len(everyone())} portraits and avatars.json under {assets}")


if __name__ == "__main__":
    main()
