#!/usr/bin/env python3
"""Writes the settings switches (assets/art/ui/settings/): for music, sound and vibration
an "on" look (a white symbol on an accent disc with a soft top light) and an "off" look
(the same symbol on the inactive grey, struck through in the negative colour), and the
round close mark. Colours are baked in: the switches are drawn untinted."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui" / "settings"
S = 200  # the drawn size; the game shows them at about this many reference units

ACCENT, ACCENT_DARK = "#4C8BF5", "#3A6FD0"
INACTIVE, INACTIVE_DARK = "#C9D3E3", "#AEB9CC"
NEGATIVE = "#E04848"
WHITE = "#FFFFFF"

SYMBOLS = {
    # A beamed pair of quavers.
    "music": (
        '<path d="M82 62 L142 50 L142 126" fill="none" stroke="{c}" stroke-width="12" '
        'stroke-linejoin="round" stroke-linecap="round"/>'
        '<path d="M82 62 L82 138" fill="none" stroke="{c}" stroke-width="12" stroke-linecap="round"/>'
        '<path d="M82 62 L142 50 L142 70 L82 82 Z" fill="{c}"/>'
        '<ellipse cx="68" cy="140" rx="19" ry="15" fill="{c}"/>'
        '<ellipse cx="128" cy="128" rx="19" ry="15" fill="{c}"/>'
    ),
    # A speaker with two sound waves.
    "sound": (
        '<path d="M52 82 L76 82 L106 56 L106 144 L76 118 L52 118 Z" fill="{c}" '
        'stroke="{c}" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M122 78 Q136 100 122 122" fill="none" stroke="{c}" stroke-width="10" stroke-linecap="round"/>'
        '<path d="M136 62 Q160 100 136 138" fill="none" stroke="{c}" stroke-width="10" stroke-linecap="round"/>'
    ),
    # A phone between two pairs of shake marks.
    "vibrate": (
        '<rect x="74" y="48" width="52" height="104" rx="12" fill="none" stroke="{c}" stroke-width="10"/>'
        '<rect x="92" y="132" width="16" height="6" rx="3" fill="{c}"/>'
        '<path d="M56 76 L48 88 L56 100 L48 112 L56 124" fill="none" stroke="{c}" stroke-width="8" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M144 76 L152 88 L144 100 L152 112 L144 124" fill="none" stroke="{c}" stroke-width="8" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    ),
}


def disc(top, bottom, ident):
    return (
        f'<defs><linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
        f'</linearGradient></defs>'
        f'<circle cx="100" cy="100" r="96" fill="url(#{ident})"/>'
        # A thin light rim on the upper half: the light comes from above.
        f'<path d="M16 92 A84 84 0 0 1 184 92" fill="none" stroke="{WHITE}" stroke-opacity="0.25" '
        f'stroke-width="4" stroke-linecap="round"/>'
    )


def svg(body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{S}" height="{S}" viewBox="0 0 200 200">\n'
            f'  <!-- {note}; written by tools/art/settings_icons.py. -->\n  {body}\n</svg>\n')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, symbol in SYMBOLS.items():
        on = disc(ACCENT, ACCENT_DARK, "g") + symbol.format(c=WHITE)
        (OUT / f"{name}_on.svg").write_text(svg(on, f"The {name} switch, on"))
        strike = (f'<path d="M52 52 L148 148" stroke="{INACTIVE}" stroke-width="22" stroke-linecap="round"/>'
                  f'<path d="M52 52 L148 148" stroke="{NEGATIVE}" stroke-width="12" stroke-linecap="round"/>')
        off = disc(INACTIVE, INACTIVE_DARK, "g") + symbol.format(c=WHITE) + strike
        (OUT / f"{name}_off.svg").write_text(svg(off, f"The {name} switch, off"))
    close = (f'<circle cx="100" cy="100" r="96" fill="{WHITE}" fill-opacity="0.22"/>'
             f'<path d="M68 68 L132 132 M132 68 L68 132" stroke="{WHITE}" stroke-width="18" '
             f'stroke-linecap="round"/>')
    (OUT / "close.svg").write_text(svg(close, "The close mark for a popup's title bar"))


if __name__ == "__main__":
    main()
