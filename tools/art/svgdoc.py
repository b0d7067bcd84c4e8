"""The flat vector toolkit of the portraits: colours, a small path language that can be
mirrored, moved and clipped, and an SVG document that keeps every shape inside the round
background.

The game rasterises the art with SDL2_image, which ignores clipPath and does not draw
<use>, <text> or <image>; so shapes that would stick out of the circle are clipped here
and written as polygons.
"""

import math
import re
from contextlib import contextmanager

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


def parse(d):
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


def num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def mirror(d):
    """The path reflected about the portrait's vertical centre line."""
    return " ".join(cmd + " ".join(f"{num(SIZE - x)} {num(y)}" for x, y in pts)
                    for cmd, pts in parse(d))


def _bezier(ctrl, t):
    while len(ctrl) > 1:
        ctrl = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1])
                for a, b in zip(ctrl, ctrl[1:])]
    return ctrl[0]


def _flatten(d, steps=14):
    """The path as polygons, one per subpath."""
    polys, cur, pen = [], [], (0.0, 0.0)
    for cmd, pts in parse(d):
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
    """A square document whose shapes stay inside the circle that fills it.

    While a head placement is set (see head()), every shape is stretched sideways about
    the centre line and moved down by the given amounts, so that one set of head, hair
    and face drawings fits every head width and posture.
    """

    def __init__(self, size, comment):
        self.size, self.comment, self.items = size, comment, []
        self.sx, self.dy = 1.0, 0.0

    @contextmanager
    def head(self, sx, dy):
        saved = self.sx, self.dy
        self.sx, self.dy = sx, dy
        try:
            yield
        finally:
            self.sx, self.dy = saved

    def _x(self, x):
        return CENTRE + (x - CENTRE) * self.sx

    def _placed(self, d):
        if self.sx == 1 and self.dy == 0:
            return d
        return " ".join(cmd + " ".join(f"{num(self._x(x))} {num(y + self.dy)}" for x, y in pts)
                        for cmd, pts in parse(d))

    def shape(self, d, fill, opacity=None, evenodd=False):
        """A filled path; clipped to the circle where it would stick out."""
        d = self._placed(d)
        polys, c = _flatten(d), self.size / 2
        if not all(_inside_circle(p, c, c) for p in polys):
            clipped = [_clip_to_circle(p, c, c) for p in polys]
            d = " ".join("M" + " L".join(f"{num(x)} {num(y)}" for x, y in p) + " Z"
                         for p in clipped if len(p) >= 3)
        if d:
            self._add("path", d=d, fill=fill, opacity=opacity,
                      fill_rule="evenodd" if evenodd else None)

    def line(self, d, stroke, width, opacity=None):
        """A stroked open path with round ends; it must lie inside the circle."""
        d, c = self._placed(d), self.size / 2
        if not all(_inside_circle(p, c, c - width / 2) for p in _flatten(d)):
            raise ValueError(f"stroke {d!r} leaves the circle")
        self._add("path", d=d, fill="none", stroke=stroke, stroke_width=num(width),
                  stroke_linecap="round", stroke_linejoin="round", opacity=opacity)

    def circle(self, cx, cy, r, fill, opacity=None, stroke=None, width=None):
        if self.sx != 1 and not stroke:
            self.ellipse(cx, cy, r, r, fill, opacity)
            return
        self._add("circle", cx=num(self._x(cx)), cy=num(cy + self.dy), r=num(r), fill=fill,
                  opacity=opacity, stroke=stroke, stroke_width=num(width) if width else None)

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None):
        self._add("ellipse", cx=num(self._x(cx)), cy=num(cy + self.dy), rx=num(rx * self.sx),
                  ry=num(ry), fill=fill, opacity=opacity)

    def rect(self, x, y, w, h, r, fill, stroke=None, width=None, opacity=None):
        self._add("rect", x=num(self._x(x)), y=num(y + self.dy), width=num(w * self.sx),
                  height=num(h), rx=num(r), fill=fill, stroke=stroke,
                  stroke_width=num(width) if width else None, opacity=opacity)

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
