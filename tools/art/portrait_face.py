"""The head and face of a portrait: head shapes, eyes, brows, noses, mouths, beards,
glasses and the lines that come with age.

Eye parts (eyes, brows, lids, lashes, crow's feet) are written for the left eye with the
eye's centre at 0 0 and placed at each eye, mirrored for the right one; everything else
is in the portrait's own 256-unit view box.
"""

from svgdoc import num, parse, mix, pair_line, shade

INK = "#2B2325"


def _smooth_closed(points):
    """A closed Catmull-Rom curve through the points, as cubic Bezier path text."""
    n, parts = len(points), [f"M{num(points[0][0])} {num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        parts.append("C" + " ".join(f"{num(x)} {num(y)}" for x, y in (c1, c2, p2)))
    return " ".join(parts) + " Z"


# The right half of each head from the crown to the chin; the left half mirrors it. Every
# head is about as wide at the cheeks as the hair styles are, so the hair fits them all.
HEADS = {
    "round": [(128, 50), (164, 59), (178, 100), (176, 134), (158, 160), (128, 169)],
    "oval": [(128, 48), (161, 58), (176, 98), (172, 138), (152, 164), (128, 173)],
    "square": [(128, 52), (166, 57), (178, 96), (178, 140), (166, 163), (142, 169),
               (128, 169)],
    "heart": [(128, 50), (168, 60), (180, 100), (170, 136), (146, 162), (128, 172)],
    "long": [(128, 46), (159, 55), (174, 96), (172, 144), (152, 170), (128, 176)],
    "wide": [(128, 54), (168, 61), (182, 104), (181, 140), (162, 164), (128, 169)],
}


def head_path(shape):
    right = HEADS[shape]
    left = [(256 - x, y) for x, y in reversed(right[1:-1])]
    return _smooth_closed(right + left)


def cheek_x(shape):
    """How far the head reaches to the right at its widest."""
    return max(x for x, _ in HEADS[shape])


def _at(d, x, y, flip):
    """Eye-part path text placed at an eye, mirrored for the right one."""
    s = -1 if flip else 1
    return " ".join(cmd + " ".join(f"{num(x + s * px)} {num(y + py)}" for px, py in pts)
                    for cmd, pts in parse(d))


def eyes(p):
    """(x, y, flip) of the left and the right eye."""
    return [(128 - p.eye_dx, p.eye_y, False), (128 + p.eye_dx, p.eye_y, True)]


# --- eyes -------------------------------------------------------------------------------


def _eye_dot(svg, x, y, flip, p):
    svg.circle(x, y, 7, INK)
    svg.circle(x + 2.2, y - 2.4, 2.2, "#FFFFFF")


def _eye_oval(svg, x, y, flip, p):
    svg.ellipse(x, y, 5.5, 8.5, INK)
    svg.circle(x + 1.8, y - 3.2, 2.2, "#FFFFFF")


def _eye_almond(svg, x, y, flip, p):
    svg.shape(_at("M-11 1 Q-2 -10 11 -1 Q2 8 -11 1 Z", x, y, flip), "#FFFFFF")
    svg.circle(x, y, 5.5, INK)
    svg.circle(x + 1.8, y - 2, 1.8, "#FFFFFF")
    svg.line(_at("M-12 1 Q-2 -11 12 -2", x, y, flip), INK, 2.6)


def _eye_wide(svg, x, y, flip, p):
    svg.circle(x, y, 9, "#FFFFFF")
    svg.circle(x, y + 1, 5.5, INK)
    svg.circle(x + 2, y - 1.5, 2, "#FFFFFF")
    svg.line(_at("M-9.5 -2 Q0 -11.5 9.5 -2", x, y, flip), INK, 2.4)


def _eye_happy(svg, x, y, flip, p):
    svg.line(_at("M-8 3 Q0 -8 8 3", x, y, flip), INK, 4.5)


def _eye_sleepy(svg, x, y, flip, p):
    svg.circle(x, y + 1, 6.5, INK)
    svg.shape(_at("M-10 1 C-10 -12 10 -12 10 1 Z", x, y, flip), p.skin)
    svg.line(_at("M-9 1 Q0 -2 9 1", x, y, flip), INK, 3.4)


def _eye_wink(svg, x, y, flip, p):
    (_eye_dot if flip else _eye_happy)(svg, x, y, flip, p)


EYES = {"dot": _eye_dot, "oval": _eye_oval, "almond": _eye_almond, "wide": _eye_wide,
        "happy": _eye_happy, "sleepy": _eye_sleepy, "wink": _eye_wink}

# left brow about its eye, stroke width
BROWS = {
    "arched": ("M-11 -15 Q-1 -23 11 -18", 6),
    "straight": ("M-11 -16 Q0 -20 11 -18", 6),
    "raised": ("M-11 -19 Q-1 -28 10 -23", 6),
    "bold": ("M-12 -15 Q-1 -22 12 -18", 8.5),
    "thin": ("M-11 -17 Q-1 -23 10 -20", 3.6),
    "stern": ("M-12 -20 Q0 -20 11 -13", 7),
    "worried": ("M-11 -14 Q0 -16 10 -22", 5),
    "bushy": ("M-13 -15 Q-1 -23 12 -17", 10),
}

# --- nose and mouth -----------------------------------------------------------------------


def _nose_curve(svg, line, p):
    svg.line("M127 120 Q122 132 128 134 Q132 134 134 132", line, 4)


def _nose_button(svg, line, p):
    svg.ellipse(128, 130, 7, 5, shade(p.skin, 0.8))


def _nose_long(svg, line, p):
    svg.line("M128 114 L123 132 Q127 137 134 133", line, 4)


def _nose_wide(svg, line, p):
    svg.line("M119 130 Q122 137 128 135 Q134 137 137 130", line, 4)
    for x in (123, 133):
        svg.circle(x, 132, 2.2, shade(p.skin, 0.6))


def _nose_pointed(svg, line, p):
    svg.line("M129 114 L120 133 L131 134", line, 3.6)


def _nose_small(svg, line, p):
    svg.line("M124 131 Q128 135 132 131", line, 3.6)


NOSES = {"curve": _nose_curve, "button": _nose_button, "long": _nose_long, "wide": _nose_wide,
         "pointed": _nose_pointed, "small": _nose_small}

MOUTH_DARK = "#7E2F35"


def _mouth_smile(svg, p, lips):
    svg.line("M113 147 Q128 158 143 147", lips, 5)


def _mouth_grin(svg, p, lips):
    svg.shape("M111 145 Q128 168 145 145 Q128 150 111 145 Z", MOUTH_DARK)
    svg.shape("M115 147 Q128 151 141 147 L139 152 Q128 155 117 152 Z", "#FFFFFF")


def _mouth_laugh(svg, p, lips):
    svg.shape("M108 143 Q128 178 148 143 Q128 147 108 143 Z", MOUTH_DARK)
    svg.shape("M116 160 Q128 152 140 160 Q128 170 116 160 Z", "#E0707A")
    svg.shape("M112 145 Q128 149 144 145 L142 150 Q128 153 114 150 Z", "#FFFFFF")


def _mouth_smirk(svg, p, lips):
    svg.line("M116 150 Q132 155 144 143", lips, 5)
    svg.line("M145 139 Q149 143 146 147", shade(p.skin, 0.72), 2.6)


def _mouth_small(svg, p, lips):
    svg.line("M120 149 Q128 154 136 149", lips, 4.5)


def _mouth_calm(svg, p, lips):
    svg.line("M116 150 Q128 153 140 150", lips, 4.5)


def _mouth_toothy(svg, p, lips):
    svg.shape("M110 144 Q128 164 146 144 Q128 148 110 144 Z", "#FFFFFF")
    svg.line("M110 144 Q128 164 146 144 Q128 148 110 144", lips, 3)


def _mouth_open(svg, p, lips):
    svg.ellipse(128, 151, 7, 8, MOUTH_DARK)
    svg.ellipse(128, 155, 4.5, 3.5, "#E0707A")


MOUTHS = {"smile": _mouth_smile, "grin": _mouth_grin, "laugh": _mouth_laugh,
          "smirk": _mouth_smirk, "small": _mouth_small, "calm": _mouth_calm,
          "toothy": _mouth_toothy, "open": _mouth_open}


def lip_colour(p, bearded):
    if bearded:  # on a beard the lips need to be light to show
        return mix(p.skin, "#C2455A", 0.55)
    return p.lips or (MOUTH_DARK if p.gender == 0 else "#B8445A")


# --- the face -----------------------------------------------------------------------------


def draw_face(svg, p, age, brow_colour):
    line = shade(p.skin, 0.66)
    cheek = 128 - (cheek_x(p.head) - 128) * 0.6
    blush = mix(p.skin, "#FF7A6A", [0.42, 0.3, 0.22][age])  # youth shows in the cheeks
    for x in (cheek, 256 - cheek):
        svg.circle(x, 138, 10, blush)
    if p.freckles:
        for dx, dy in ((-6, -3), (0, 2), (6, -2), (-2, -8)):
            svg.circle(cheek + dx, 132 + dy, 2.2, shade(p.skin, 0.72))
            svg.circle(256 - cheek - dx, 132 + dy, 2.2, shade(p.skin, 0.72))
    if p.mole:
        svg.circle(256 - cheek + 4, 147, 2.4, shade(p.skin, 0.5))
    if age >= 2:  # bags under the eyes, drawn before the eyes so the lids sit over them
        for x, y, flip in eyes(p):
            svg.line(_at("M-8 11 Q0 16 8 11", x, y, flip), line, 2.6, opacity="0.8")
    for x, y, flip in eyes(p):
        EYES[p.eyes](svg, x, y, flip, p)
        if p.gender == 1:
            svg.line(_at("M-7 -4 L-13 -9", x, y, flip), INK, 3)  # lashes
        if age >= 2:  # crow's feet
            for d in ("M-16 -3 L-22 -6", "M-16 3 L-22 5"):
                svg.line(_at(d, x, y, flip), line, 2.6)
    brow, width = BROWS[p.brows]
    width += (1.6 if age == 2 else 0) - (1.5 if p.gender == 1 else 0)  # brows thicken with age
    for x, y, flip in eyes(p):
        svg.line(_at(brow, x, y, flip), brow_colour, width)
    NOSES[p.nose](svg, line, p)
    if age >= 1:  # smile lines, deeper with age
        pair_line(svg, "M108 134 Q101 142 106 152", line, 3, opacity="0.6" if age == 1 else "1")
    if age >= 2:  # jowls and a double forehead line (a low hairline or a hat hides them)
        jaw = 128 - (cheek_x(p.head) - 128) + 12
        pair_line(svg, f"M{num(jaw)} 146 Q{num(jaw + 4)} 156 {num(jaw + 12)} 160", line, 2.6,
                  opacity="0.8")
        brow_top = p.eye_y - 30
        svg.line(f"M112 {num(brow_top)} Q128 {num(brow_top - 4)} 144 {num(brow_top)}", line, 2.8)
        svg.line(f"M116 {num(brow_top - 7)} Q128 {num(brow_top - 10)} 140 {num(brow_top - 7)}",
                 line, 2.6, opacity="0.7")


def draw_mouth(svg, p, bearded):
    MOUTHS[p.mouth](svg, p, lip_colour(p, bearded))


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


def draw_glasses(svg, p, style):
    colour = p.frames
    for x, y, flip in eyes(p):
        if style == "round":
            svg.circle(x, y, 15, "#FFFFFF", opacity="0.22")
            svg.circle(x, y, 15, "none", stroke=colour, width=4.5)
        elif style == "reading":  # half-moons worn low, the eyes looking over them
            lens = _at("M-14 8 L14 8 Q13 22 0 22 Q-13 22 -14 8 Z", x, y, flip)
            svg.shape(lens, "#FFFFFF", opacity="0.3")
            svg.line(lens.replace(" Z", ""), colour, 3.6)
        else:
            svg.rect(x - 17, y - 12, 34, 25, 8, "#FFFFFF", opacity="0.22")
            svg.rect(x - 17, y - 12, 34, 25, 8, "none", stroke=colour, width=4.5)
    dx, y = p.eye_dx, p.eye_y
    if style == "reading":
        svg.line(f"M{num(142 - dx)} {num(y + 9)} Q128 {num(y + 5)} {num(114 + dx)} {num(y + 9)}",
                 colour, 3)
        pair_line(svg, f"M{num(114 - dx)} {num(y + 9)} L{num(256 - cheek_x(p.head) + 3)} "
                  f"{num(y + 2)}", colour, 3)
        return
    svg.line(f"M{num(143 - dx)} {num(y - 2)} Q128 {num(y - 7)} {num(113 + dx)} {num(y - 2)}",
             colour, 4)
    far = 128 - dx - 17
    pair_line(svg, f"M{num(far)} {num(y - 4)} L{num(256 - cheek_x(p.head) + 3)} {num(y - 6)}",
              colour, 4)

