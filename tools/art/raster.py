"""Rasterises SVG text with rsvg-convert (librsvg2-bin) and reads the PNG back.

The PNG reader covers what rsvg-convert writes (8-bit RGBA, not interlaced), so the art
tools need nothing beyond the standard library and that one program.
"""

import shutil
import struct
import subprocess
import zlib

# The portrait's on-screen size in the school: the figure's icon is 1.3 world units wide
# and the camera starts 9 units above and below the centre, on a phone 1920 pixels high
# and in the desktop window, 960 pixels high.
FIGURE_PX = round(1.3 * 1920 / (2 * 9))
WINDOW_FIGURE_PX = round(1.3 * 960 / (2 * 9))


def rsvg():
    path = shutil.which("rsvg-convert")
    if not path:
        raise SystemExit("rsvg-convert not found: install librsvg2-bin (scripts/setup does)")
    return path


def svg_to_png(svg_text, width, height=None):
    """PNG bytes of the SVG drawn at width x height pixels."""
    height = height or width
    done = subprocess.run([rsvg(), "-w", str(width), "-h", str(height), "-f", "png"],
                          input=svg_text.encode(), capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed: {done.stderr.decode().strip()}")
    return done.stdout


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """(width, height, rows) with rows a list of bytearrays of RGBA pixels."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 6 or interlace:
                raise ValueError("only 8-bit RGBA PNGs without interlacing are read")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw, stride, bpp = zlib.decompress(idat), width * 4, 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            upleft = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, upleft)) & 0xFF
        rows.append(line)
        prev = line
    return width, height, rows


def rasterise(svg_text, size):
    """The SVG drawn at size x size as rows of RGBA bytes."""
    return decode_png(svg_to_png(svg_text, size))[2]
