#!/usr/bin/env python3
"""Writes the portrait art and the avatar set from the cast table at the bottom.

Every portrait is a head-and-shoulders bust on a round pastel background in a 256 x 256
view box, drawn in three age looks (the game shows them for ages 15-29, 30-44 and 45-60).
Each person has a face of their own (head shape, eyes and their spacing, brows, nose,
mouth; portrait_face.py draws them) that stays with them for life, while the age looks
differ in ways that read at the figure's small size: young hair is full, bright and
glossy; in the middle years the temples grey, lines come round the mouth and people
dress up (shirts, ties, sweaters); the oldest look has grey or white hair, often thinner,
lines round the eyes and on the brow, thicker brows, cardigans, reading glasses and a
slight stoop.

The game rasterises the art with SDL2_image, which ignores clipPath and does not draw
<use>, <text> or <image>. So each file is self-contained, and every filled shape that
would stick out of the background circle (shoulders, stripes, long hair) is clipped to
the circle here, in the generator, and written as a polygon (svgdoc.py).

portrait_report.py measures how far apart each person's looks are at the drawn size;
contact_sheet.py draws everyone's looks side by side.

Usage:
  portraits.py [--assets DIR]     writes DIR/art/portraits/*.svg and DIR/avatars.json
                                  (DIR defaults to the repository's assets folder)
"""

import argparse
import json
import math
import os
from dataclasses import dataclass

import portrait_face as face
from svgdoc import CENTRE, SIZE, Svg, mirror, mix, pair, pair_line, shade

# ---------------------------------------------------------------------------------------
# The person


@dataclass
class Outfit:
    kind: str               # tee, vsweater, cardigan, polo, shirt, turtleneck, blouse, blazer,
    #                         hivis or overalls
    main: str               # the outer garment
    inner: str = "#FFFFFF"  # the shirt, blouse or tee under it
    accent: str = ""        # a tie or, on a woman's blazer, a lanyard
    collar: bool = False    # under a cardigan, vest or bib: a collared shirt, not a tee


@dataclass
class Person:
    stem: str               # file stem, e.g. teacher_m1
    gender: int             # 0 male, 1 female
    skin: str
    hair: str               # colour in the young look
    styles: tuple           # hair style per age look (keys of HAIR_STYLES)
    outfits: tuple          # Outfit per age look: people dress up as they get older
    background: str
    head: str = "round"     # a key of HEADS
    eyes: str = "dot"       # a key of EYES
    eye_dx: float = 19      # half the distance between the eyes
    eye_y: float = 114
    glasses: tuple = (None, None, None)  # per age look: None, round, square or reading
    frames: str = "#3B3035"
    beards: tuple = (None, None, None)   # per age look: None, stubble, moustache, goatee, full
    brows: str = "arched"   # a key of BROWS
    nose: str = "curve"     # a key of NOSES
    mouth: str = "smile"    # a key of MOUTHS
    lips: str = ""          # lipstick; the mouth's own colour when empty
    earrings: str = ""      # "", "stud" or "hoop"
    earring_colour: str = "#F5B301"
    necklace: tuple = ("", "", "")  # bead colour per age look
    bowtie: str = ""
    freckles: bool = False
    mole: bool = False      # a beauty spot on the cheek
    pencil: bool = False    # kept behind the right ear
    flower: str = ""        # petal colour of a flower pinned in the hair
    hat: str = ""           # hard hat colour
    headscarf: tuple = ("", "", "")  # hijab colour per age look; covers hair, ears and neck


def both_ages(value):
    """The same choice in all three age looks."""
    return (value, value, value)


INK = "#2B2325"
GREY_MID, GREY_OLD = "#A8A8A8", "#ECECEC"


def hair_colour(base, age):
    return [base, mix(base, GREY_MID, 0.45), mix(base, GREY_OLD, 0.86)][age]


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


def draw_temples(svg, colour):
    """Grey at the temples, the first sign of the middle years."""
    pair(svg, "M79 118 C77 104 79 96 84 89 L90 93 C87 101 86 110 86 118 Z", colour)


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


def draw_body(svg, p, o):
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


def _tie(svg, colour, long=True):
    svg.shape("M121 204 L135 204 L139 236 L128 248 L117 236 Z" if long else
              "M121 204 L135 204 L137 222 L128 229 L119 222 Z", colour)
    svg.shape("M120 196 L136 196 L134 207 L122 207 Z", shade(colour, 0.85))


def draw_neckline(svg, p, o):
    """The skin showing at the neck, then what closes the neckline over it."""
    kind = o.kind
    collared = kind in ("vsweater", "polo", "shirt", "blazer") or o.collar
    if kind == "turtleneck":
        svg.shape("M104 164 L152 164 Q157 186 153 202 Q128 210 103 202 Q99 186 104 164 Z",
                  shade(o.main, 0.9))
        svg.line("M106 178 Q128 184 150 178", shade(o.main, 0.75), 3)
        svg.line("M105 190 Q128 196 151 190", shade(o.main, 0.75), 3)
    elif kind == "blouse":
        svg.shape(SCOOP, p.skin)
    elif kind == "hoodie":
        svg.shape("M90 184 Q128 166 166 184 Q162 208 128 212 Q94 208 90 184 Z", shade(o.main, 0.8))
        svg.shape(CREW, p.skin)
        for d in ("M118 204 L116 234", "M138 204 L140 234"):
            svg.line(d, o.inner, 3.4)
    elif collared:
        svg.shape("M108 182 L148 182 L128 208 Z" if kind == "blazer" else V_NECK, p.skin)
        collar = shade(o.main, 0.95) if kind in ("polo", "shirt") else o.inner
        for d in (COLLAR, mirror(COLLAR)):
            svg.shape(d, collar)
            svg.line(d.replace(" Z", ""), shade(collar, 0.75), 2.5)
        if kind == "vsweater":
            svg.line("M101 186 L128 227 L155 186", shade(o.main, 0.82), 6)
        if kind == "blazer" and p.gender == 1:
            draw_lanyard(svg, o.accent)
        elif o.accent and kind != "polo":
            _tie(svg, o.accent, long=kind != "vsweater")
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


def draw_pencil(svg):
    svg.shape("M168 84 L175 78 L199 110 L192 116 Z", "#F5C242")
    svg.shape("M168 84 L175 78 L170 73 L163 79 Z", "#F08FB0")
    svg.shape("M192 116 L199 110 L200 122 Z", "#F3D9B0")
    svg.line("M171.5 81 L195.5 113", "#D9A23A", 2)


def draw_flower(svg, colour):
    cx, cy = 158, 60
    for k in range(5):
        a = math.radians(90 + 72 * k)
        svg.circle(cx + 6 * math.cos(a), cy - 6 * math.sin(a), 5, colour)
    svg.circle(cx, cy, 4, "#F5C242")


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


# How far the head sinks into the shoulders in each age look: a slight stoop with the years.
STOOP = (0, 0, 5)


def portrait(p, age):
    """The SVG text of one age look (0 young, 1 middle, 2 older)."""
    svg = Svg(SIZE, f"{p.stem}, age look {age + 1} of 3; generated by tools/art/portraits.py")
    hair = hair_colour(p.hair, age)
    outfit = p.outfits[age]
    back, over, front, hides_ears = HAIR_STYLES[p.styles[age]]
    scarf = p.headscarf[age]
    if scarf:
        back = over = front = None
        hides_ears = True
    # Hair, ears, beard and hats are drawn for a head 100 units wide and stretched to fit.
    fit, dy = (face.cheek_x(p.head) - CENTRE) / 50, STOOP[age]
    svg.circle(CENTRE, CENTRE, CENTRE, p.background)
    with svg.head(fit, dy):
        draw_hair(svg, back, hair)
    draw_body(svg, p, outfit)
    if scarf:
        draw_headscarf_back(svg, scarf)
    else:
        with svg.head(1, dy):
            svg.shape(NECK, p.skin)
            svg.shape(CHIN_SHADOW, shade(p.skin, 0.84))
        draw_neckline(svg, p, outfit)
    if p.necklace[age]:
        draw_necklace(svg, p.necklace[age])
    with svg.head(fit, dy):
        draw_hair(svg, over, hair)
        if not hides_ears:
            draw_ears(svg, p)
    with svg.head(1, dy):
        svg.shape(face.head_path(p.head), p.skin)
    with svg.head(fit, dy):
        face.draw_beard(svg, p.beards[age], hair)
    with svg.head(1, dy):
        face.draw_face(svg, p, age, shade(hair, 0.8 if age < 2 else 0.86))
        face.draw_mouth(svg, p, bearded=p.beards[age] is not None)
    with svg.head(fit, dy):
        draw_hair(svg, front, hair)
        if age == 0 and not scarf:  # young hair has a gloss
            svg.line("M108 56 Q120 49 136 49", "#FFFFFF", 5, opacity="0.28")
        if age == 1 and not scarf:
            draw_temples(svg, mix(hair, GREY_OLD, 0.75))
        if scarf:
            draw_headscarf_front(svg, scarf)
        if p.earrings and not hides_ears:
            draw_earrings(svg, p)
        if p.pencil:
            draw_pencil(svg)
        if p.flower and age < 2:
            draw_flower(svg, p.flower)
        if p.hat:
            draw_hard_hat(svg, p.hat)
    if p.glasses[age]:
        with svg.head(1, dy):
            face.draw_glasses(svg, p, p.glasses[age])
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

O = Outfit
WHITE = "#FFFFFF"

# Each person keeps their face, skin and manner for life; with the years their hair
# greys and thins, lines come, they dress up (from tees and hoodies to shirts, ties and
# cardigans) and many take to glasses.
TEACHERS = [
    # the keen young maths teacher who grows into the department's steady hand
    Person("teacher_m1", 0, SKIN["fair"], HAIR["brown"], ("quiff", "side_part", "receding"),
           (O("hoodie", "#5B7FD4", WHITE), O("shirt", "#CFE3F7", accent="#2F4A7A"),
            O("vsweater", "#8E3B46", WHITE, "#2F4A7A")), "#FFE3D6",
           head="oval", eyes="wide", brows="raised", glasses=(None, "square", "reading"),
           pencil=True),
    # the jolly one whose laugh carries down the corridor
    Person("teacher_m2", 0, SKIN["dark"], HAIR["black"], both_ages("curly"),
           (O("tee", "#F28C38"), O("cardigan", "#3E8E6A", "#F4E9D8"),
            O("cardigan", "#8A6A4A", WHITE, "#3E8E6A", collar=True)), "#DDEEFF",
           head="wide", eyes="happy", eye_dx=21, brows="bold", nose="wide", mouth="laugh",
           beards=(None, "full", "full"), glasses=(None, None, "round"), frames="#E8B04A"),
    # the science buff, never without his red glasses
    Person("teacher_m3", 0, SKIN["light"], HAIR["black"], ("fringe", "fringe", "receding"),
           (O("tee", "#F2B134"), O("polo", "#2FA3A3"), O("vsweater", "#6B7A3A", WHITE)),
           "#E2F5DC", head="long", eye_dx=17, brows="straight", nose="small", mouth="open",
           glasses=both_ages("round"), frames="#C0392B"),
    # the strict sports coach
    Person("teacher_m4", 0, SKIN["tan"], HAIR["black"], ("quiff", "short", "receding"),
           (O("polo", "#A23B4B"), O("shirt", WHITE, accent="#A23B4B"),
            O("cardigan", "#6E7480", WHITE, "#A23B4B", collar=True)), "#E9E3FF",
           head="square", eyes="almond", eye_dx=18, brows="stern", nose="long", mouth="calm",
           beards=both_ages("moustache"), glasses=(None, None, "square")),
    # the bow-tied chemist
    Person("teacher_m5", 0, SKIN["porcelain"], HAIR["ginger"], ("quiff", "short", "receding"),
           (O("shirt", "#BFE3F2"), O("vsweater", "#E0A63A", WHITE), O("cardigan", "#4E7A5A", collar=True)),
           "#FFF3C4", head="heart", eyes="wide", brows="raised", nose="button", mouth="toothy",
           beards=("stubble", "full", "full"), bowtie="#E04848", freckles=True,
           glasses=(None, None, "round"), frames="#8A5A2B"),
    # the laid-back art teacher
    Person("teacher_m6", 0, SKIN["brown"], HAIR["black"], ("buzz", "buzz", "bald"),
           (O("hoodie", "#7E5BC2", "#F5C242"), O("turtleneck", "#4A3A6A"),
            O("vsweater", "#2E6B6B", WHITE)), "#FFE0EC",
           eyes="sleepy", brows="straight", mouth="smirk",
           beards=(None, "goatee", "goatee"), glasses=(None, "square", "square")),
    # the gentle literature teacher
    Person("teacher_f1", 1, SKIN["porcelain"], HAIR["blonde"], ("long", "bob", "bun"),
           (O("tee", "#F08FB0"), O("blouse", "#4FB3A5"), O("cardigan", "#A68BC9", "#F6EEDF")),
           "#D9F2EE", head="oval", eyes="almond", brows="thin", nose="small", lips="#D0607A",
           glasses=(None, None, "reading"), frames="#8A5A2B", necklace=("", "", "#FFFFFF"),
           flower="#F7A8C4"),
    # the music teacher, all energy
    Person("teacher_f2", 1, SKIN["deep"], HAIR["black"], ("afro", "afro", "bun"),
           (O("tee", "#F5C242"), O("blouse", "#C2408A"), O("cardigan", "#2FA3A3", "#F4E9D8")),
           "#EDE4FF", eyes="wide", brows="raised", nose="wide", mouth="laugh",
           glasses=(None, "square", "square"), frames="#FF7A59", earrings="hoop"),
    # the precise history teacher
    Person("teacher_f3", 1, SKIN["light"], HAIR["black"], ("bob", "bob", "bun"),
           (O("turtleneck", "#E0A63A"), O("cardigan", "#2FA3A3"), O("cardigan", "#7A3E6E")),
           "#FFE6E0", head="square", eye_dx=17, eyes="dot", brows="straight", nose="small",
           mouth="smirk", glasses=(None, "round", "round"), frames="#4C8BF5", mole=True),
    # the cheerful geography teacher; her scarf changes with the years
    Person("teacher_f4", 1, SKIN["golden"], HAIR["dark_brown"], both_ages("bun"),
           (O("blouse", "#F29E4C"), O("blouse", "#E8D8B8"), O("cardigan", "#6B4C8A")),
           "#FFF1C9", head="heart", eyes="happy", nose="button", mouth="grin",
           glasses=(None, "reading", "square"),
           headscarf=("#3F6FB5", "#2E8B7A", "#8A5A9A")),
    # the caring form tutor
    Person("teacher_f5", 1, SKIN["medium"], HAIR["dark_brown"], ("ponytail", "bun", "bun"),
           (O("tee", "#E05A4F"), O("blouse", "#B53A5A"), O("cardigan", "#D9A23A", "#FFF6E8")),
           "#DDEBFF", eyes="oval", eye_dx=20, nose="long", mouth="grin", earrings="hoop",
           necklace=both_ages("#FFFFFF"), glasses=(None, "round", "round"), frames="#7A3E6E"),
    # the sporty biology teacher
    Person("teacher_f6", 1, SKIN["golden"], HAIR["auburn"], ("ponytail", "ponytail", "bob"),
           (O("hoodie", "#7CC576", WHITE), O("shirt", "#4FA3C8"), O("cardigan", "#3A5A8A")),
           "#F3E2FF", head="long", eye_dx=17.5, eye_y=112, brows="raised", nose="pointed", mouth="smirk",
           earrings="stud", glasses=(None, None, "reading")),
]

# The principals share a gold background; the blazer, tie or lanyard mark the office.
PRINCIPAL_MALE = Person(
    "principal_m", 0, SKIN["medium"], HAIR["dark_brown"], ("side_part", "side_part", "receding"),
    (O("blazer", "#2F4A7A", WHITE, "#D84545"), O("blazer", "#3A3F4A", WHITE, "#E0A63A"),
     O("blazer", "#6E7480", "#EAF0F8", "#2F4A7A")), "#FFEDB8",
    head="square", eyes="almond", brows="bold", nose="long", mouth="smile",
    beards=(None, None, "moustache"), glasses=(None, "square", "square"))
PRINCIPAL_FEMALE = Person(
    "principal_f", 1, SKIN["brown"], HAIR["dark_brown"], ("curls", "curls", "bob"),
    (O("blazer", "#7A3E6E", "#FFF6E8", "#4C8BF5"), O("blazer", "#2F4A7A", WHITE, "#E04848"),
     O("blazer", "#8E3B46", "#FFF6E8", "#E0A63A")), "#FFEDB8",
    head="oval", eyes="wide", eye_dx=18, eye_y=116, nose="wide", mouth="toothy", lips="#A8344E",
    glasses=(None, "square", "reading"), frames="#7A3E6E", earrings="stud")

# Builders keep the hard hat and the vest or bib; under it a tee gives way to work shirts.
BUILDERS = [
    Person("builder_m1", 0, SKIN["fair"], HAIR["light_brown"], both_ages("short"),
           (O("hivis", "#FF8A1F", "#4C8BF5"), O("hivis", "#FF8A1F", "#3A4A6B", collar=True),
            O("hivis", "#FF8A1F", "#8A8F98", collar=True)), "#DDEEFF",
           head="wide", eye_dx=21, brows="bold", nose="button", mouth="grin", hat="#F7C51E",
           beards=("stubble", "full", "full"), glasses=(None, None, "reading")),
    Person("builder_m2", 0, SKIN["dark"], HAIR["black"], both_ages("buzz"),
           (O("overalls", "#3F6FB0", "#D64541"), O("overalls", "#3F6FB0", "#2E8B57", collar=True),
            O("overalls", "#3F6FB0", "#E8E8E8", collar=True)), "#FFF1C2",
           eyes="wink", brows="straight", nose="wide", mouth="grin", hat="#F4F4F4",
           beards=(None, "goatee", "full"), glasses=(None, None, "square")),
    Person("builder_m3", 0, SKIN["golden"], HAIR["black"], both_ages("short"),
           (O("hivis", "#C6DD3A", "#D64541"), O("hivis", "#C6DD3A", "#5B6472", collar=True),
            O("hivis", "#C6DD3A", "#B8B8B8", collar=True)), "#FFE0E0",
           head="long", eyes="sleepy", brows="stern", nose="long", mouth="calm",
           beards=both_ages("moustache"), glasses=(None, "square", "reading"), hat="#F28C28"),
    Person("builder_f1", 1, SKIN["medium"], HAIR["dark_brown"], ("ponytail", "ponytail", "bob"),
           (O("hivis", "#FF8A1F", "#7E5BC2"), O("hivis", "#FF8A1F", "#2E3440", collar=True),
            O("hivis", "#FF8A1F", "#9AA0A8", collar=True)), "#E0F4DC",
           head="oval", eyes="almond", brows="raised", nose="small", mouth="smirk",
           hat="#F7C51E", glasses=(None, None, "reading")),
    Person("builder_f2", 1, SKIN["porcelain"], HAIR["ginger"], both_ages("braids"),
           (O("overalls", "#5B7FB8", "#F5C242"), O("overalls", "#5B7FB8", "#E05A4F", collar=True),
            O("overalls", "#5B7FB8", "#E8E8E8", collar=True)), "#FFE6F0",
           head="heart", eyes="wide", nose="button", mouth="toothy", freckles=True,
           glasses=(None, None, "round"), hat="#3D7DD8"),
    Person("builder_f3", 1, SKIN["deep"], HAIR["black"], ("locs", "locs", "bob"),
           (O("hivis", "#C6DD3A", "#E05A4F"), O("hivis", "#C6DD3A", "#33415C", collar=True),
            O("hivis", "#C6DD3A", "#A0A6B0", collar=True)), "#E8E4FF",
           head="square", brows="straight", nose="wide", hat="#E85D3A",
           glasses=(None, "square", "square"), frames="#F5C242"),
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
