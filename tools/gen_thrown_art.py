#!/usr/bin/env python3
"""Draws the thrown, dropped and placed objects as flat SVG art into data/art/weapons/thrown/, in
the palette of data/art/PALETTE.md, and writes their sprite collection data/sprites/Thrown.sprites.json.

A breakable's shards are cut from its own drawing: each shard is the object's art clipped to one
jagged piece, so the pieces show the object's rim and pattern. The stabbed picture of a shard is
the same piece with its point buried (only the outer part shows, with a dark cut line).

    python3 tools/gen_thrown_art.py [data-folder]
"""
import json
import os
import sys

INK = "#2b2d42"
PORCELAIN, PORCELAIN_D = "#f4f1ea", "#d9d3c7"
BLUE, BLUE_D = "#3a6ea5", "#2b5480"
STROKE = 6
PPU = 640

# The plate seen from the side-top: a wide rim around a shallow well, a blue band on the rim.
PLATE_W, PLATE_H = 200, 200
PLATE_CX, PLATE_CY, PLATE_R = 100, 100, 92


def plate_body():
    cx, cy, r = PLATE_CX, PLATE_CY, PLATE_R
    return [
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{PORCELAIN}" stroke="{INK}" stroke-width="{STROKE}"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r - 14}" fill="none" stroke="{BLUE}" stroke-width="8"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r - 26}" fill="none" stroke="{BLUE_D}" stroke-width="3" '
        f'stroke-dasharray="10 8"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r - 40}" fill="{PORCELAIN_D}" stroke="{INK}" stroke-width="3"/>',
        f'<ellipse cx="{cx - 22}" cy="{cy - 26}" rx="16" ry="8" fill="#ffffff" opacity="0.8" '
        f'transform="rotate(-35 {cx - 22} {cy - 26})"/>',
    ]


# Four jagged pieces of the plate (points in the plate's own coordinates), each reaching the rim.
SHARDS = {
    1: [(100, 100), (40, 20), (100, 4), (130, 30)],
    2: [(100, 100), (130, 30), (196, 90), (150, 120)],
    3: [(100, 100), (150, 120), (140, 196), (80, 150)],
    4: [(100, 100), (80, 150), (8, 130), (40, 20)],
}


def svg(width, height, body, view=None):
    view = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{view}">\n  ' + "\n  ".join(body) + "\n</svg>\n")


def points(pts):
    return " ".join(f"{x},{y}" for x, y in pts)


def shard(number, stabbed, pieces=None, drawing=None):
    """Piece NUMBER of PIECES (the plate's by default), cut out of DRAWING (the plate's)."""
    pts = (pieces or SHARDS)[number]
    drawing = drawing or plate_body
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    pad = STROKE
    x0, y0 = min(xs) - pad, min(ys) - pad
    w, h = max(xs) - min(xs) + 2 * pad, max(ys) - min(ys) + 2 * pad
    clip_id = f"piece{number}"
    clip_pts = pts
    body = []
    if stabbed:
        # The point (the plate's centre, first vertex) is buried: keep the outer half of the piece.
        mid = [((x + pts[0][0]) / 2, (y + pts[0][1]) / 2) for x, y in pts[1:]]
        clip_pts = [mid[0]] + pts[1:] + [mid[-1]]
    body.append(f'<defs><clipPath id="{clip_id}"><polygon points="{points(clip_pts)}"/></clipPath></defs>')
    body.append(f'<g clip-path="url(#{clip_id})">' + "".join(drawing()) + "</g>")
    body.append(f'<polygon points="{points(clip_pts)}" fill="none" stroke="{INK}" stroke-width="4" '
                f'stroke-linejoin="round"/>')
    if stabbed:
        a, b = clip_pts[0], clip_pts[-1]
        body.append(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="#7a1020" '
                    f'stroke-width="6" stroke-linecap="round"/>')
    return svg(w, h, body, view=f"{x0} {y0} {w} {h}")


def plate():
    return svg(PLATE_W, PLATE_H, plate_body())


YELLOW, YELLOW_D = "#f6c453", "#d99a21"
BROWN = "#7a4a26"
WOOD_L = "#a0673c"
ICE, ICE_L = "#5bc0eb", "#bde8f7"


def banana(hanging=False):
    """A curved banana lying on its side; hanging, it points down from its stalk."""
    turn = ' transform="rotate(90 80 50)"' if hanging else ""
    body = [
        f'<g{turn}>',
        f'<path d="M14 40 Q80 96 146 40 Q150 30 142 28 Q80 70 20 28 Q10 30 14 40 Z" fill="{YELLOW}" '
        f'stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
        f'<path d="M26 40 Q80 76 134 40" fill="none" stroke="{YELLOW_D}" stroke-width="5"/>',
        f'<rect x="140" y="18" width="12" height="16" rx="3" fill="{BROWN}" stroke="{INK}" stroke-width="4"/>',
        f'<circle cx="16" cy="36" r="4" fill="{INK}"/>',
        '</g>',
    ]
    return svg(160, 100, body)


def peel(stuck=False):
    """An empty peel, its three flaps spread; stuck, the flaps droop around the cut stem."""
    spread = 26 if not stuck else 14
    flaps = []
    for k, angle in enumerate((-spread - 20, 0, spread + 20)):
        flaps.append(f'<path d="M60 70 Q{48 + k * 2} 40 60 8 Q{72 - k * 2} 40 60 70 Z" fill="{YELLOW}" '
                     f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" transform="rotate({angle} 60 70)"/>')
    body = flaps + [
        f'<ellipse cx="60" cy="72" rx="16" ry="8" fill="{YELLOW_D}" stroke="{INK}" stroke-width="5"/>',
        f'<rect x="55" y="74" width="10" height="12" rx="3" fill="{BROWN}" stroke="{INK}" stroke-width="3"/>',
    ]
    return svg(120, 90, body)


def ice_cube():
    """A square ice cube with a light top face and a glint."""
    body = [
        f'<rect x="8" y="8" width="84" height="84" rx="14" fill="{ICE}" stroke="{INK}" stroke-width="{STROKE}"/>',
        f'<path d="M20 26 Q50 12 80 26 L80 40 Q50 28 20 40 Z" fill="{ICE_L}"/>',
        f'<rect x="24" y="50" width="10" height="26" rx="5" fill="#ffffff" opacity="0.8"/>',
    ]
    return svg(100, 100, body)


def ice_crack(n):
    """A crack across a frozen boss's ice block: the first a zigzag, the second a star of breaks."""
    lines = ["M10 60 L38 52 L52 70 L80 48 L110 58"]
    if n == 2:
        lines += ["M60 10 L66 36 L56 56 L70 84 L62 110", "M22 24 L44 40 L52 64", "M96 92 L74 76 L56 66"]
    body = [f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linejoin="round" '
            f'stroke-linecap="round"/>' for d in lines]
    return svg(120, 120, body)


GLASS, GLASS_D = "#3e7c59", "#2f5f44"
RAG = "#efe3c8"
RED, RED_D = "#d7263d", "#a11d2e"
ORANGE, ORANGE_D = "#f08a24", "#c0641a"
METAL, METAL_D = "#c9d1d9", "#8a96a3"
DARK = "#3a4f7a"


def bottle_body():
    """A green glass bottle 100 x 200 with a rag stuffed in its neck."""
    return [
        f'<path d="M40 20 L60 20 L60 70 Q86 84 86 112 L86 186 Q86 196 76 196 L24 196 Q14 196 14 186 '
        f'L14 112 Q14 84 40 70 Z" fill="{GLASS}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
        f'<rect x="26" y="118" width="10" height="60" rx="5" fill="#ffffff" opacity="0.45"/>',
        f'<rect x="14" y="128" width="72" height="34" fill="{GLASS_D}" opacity="0.6"/>',
        f'<path d="M42 24 Q36 8 48 4 Q60 2 56 22 Z" fill="{RAG}" stroke="{INK}" stroke-width="4"/>',
    ]


BOTTLE_SHARDS = {
    1: [(50, 110), (40, 70), (60, 70), (86, 112)],
    2: [(50, 110), (86, 112), (86, 190), (60, 150)],
    3: [(50, 110), (60, 150), (24, 196), (14, 160)],
    4: [(50, 110), (14, 160), (14, 112), (40, 70)],
}


def bottle():
    return svg(100, 200, bottle_body())


def liquor(kind):
    """A liquor bottle: a tall brown whisky bottle, a green wine bottle or a clear square gin bottle."""
    fill, label = {"brown": ("#a0673c", "#efe3c8"), "green": (GLASS, "#d7263d"), "clear": ("#bde8f7", "#4d8fcc")}[kind]
    if kind == "clear":
        shape = (f'<path d="M40 20 L60 20 L60 60 L84 76 L84 190 Q84 196 78 196 L22 196 Q16 196 16 190 L16 76 L40 60 Z" '
                 f'fill="{fill}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    else:
        shape = (f'<path d="M40 16 L60 16 L60 70 Q86 84 86 112 L86 186 Q86 196 76 196 L24 196 Q14 196 14 186 '
                 f'L14 112 Q14 84 40 70 Z" fill="{fill}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    return svg(100, 200, [shape,
                          f'<rect x="20" y="120" width="60" height="40" rx="4" fill="{label}" stroke="{INK}" stroke-width="3"/>',
                          f'<rect x="38" y="8" width="24" height="14" rx="3" fill="{RED_D}" stroke="{INK}" stroke-width="4"/>',
                          f'<rect x="26" y="90" width="8" height="24" rx="4" fill="#ffffff" opacity="0.5"/>'])


def vase():
    """A white vase with blue bands and a cloud pattern."""
    return svg(140, 200, [
        f'<path d="M50 10 L90 10 L86 34 Q130 70 124 130 Q118 180 92 194 L48 194 Q22 180 16 130 Q10 70 54 34 Z" '
        f'fill="{PORCELAIN}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
        f'<path d="M36 60 L104 60" stroke="{BLUE}" stroke-width="8"/>',
        f'<path d="M24 160 L116 160" stroke="{BLUE}" stroke-width="8"/>',
        f'<path d="M40 110 q10 -20 20 0 q10 -20 20 0 q10 -20 20 0" fill="none" stroke="{BLUE_D}" stroke-width="5"/>',
        f'<circle cx="70" cy="132" r="10" fill="none" stroke="{BLUE_D}" stroke-width="4"/>'])


def bomb(kind):
    """The round bombs: the cartoon bomb (black, a fuse on top), the grenade (olive, a lever),
    the surprise grenade (striped, a question mark) and the vortex grenade (blue, a swirl)."""
    fill, shade = {"cartoon": ("#2b2d42", "#3a4f7a"), "grenade": ("#5b6b3a", "#46532c"),
                   "surprise": (RED, RED_D), "vortex": ("#4d8fcc", "#3a6fa3"),
                   "launcher": ("#5b6b3a", "#46532c")}[kind]
    r = 40 if kind != "launcher" else 30
    body = [f'<circle cx="60" cy="74" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<ellipse cx="{60 - r * 0.4}" cy="{74 - r * 0.45}" rx="{r * 0.25}" ry="{r * 0.15}" fill="#ffffff" '
            f'opacity="0.5"/>']
    if kind == "cartoon":
        body.append(f'<rect x="50" y="26" width="20" height="14" rx="3" fill="{METAL_D}" stroke="{INK}" stroke-width="4"/>')
    else:
        body.append(f'<rect x="50" y="{74 - r - 8}" width="20" height="12" rx="3" fill="{METAL}" stroke="{INK}" '
                    f'stroke-width="4"/>')
        body.append(f'<path d="M70 {74 - r - 2} Q92 {74 - r + 4} 88 {74 - r + 30}" fill="none" stroke="{METAL_D}" '
                    f'stroke-width="6" stroke-linecap="round"/>')
    if kind == "grenade" or kind == "launcher":
        for dy in (-r * 0.4, 0, r * 0.4):
            body.append(f'<line x1="{60 - r * 0.8}" y1="{74 + dy}" x2="{60 + r * 0.8}" y2="{74 + dy}" '
                        f'stroke="{shade}" stroke-width="4"/>')
    if kind == "surprise":
        body.append(f'<text x="60" y="92" font-size="48" font-weight="bold" text-anchor="middle" '
                    f'fill="#ffffff" stroke="{INK}" stroke-width="2">?</text>')
    if kind == "vortex":
        body.append(f'<polyline points="{points(spiral(60, 74, 26, 1.6, 0.0))}" fill="none" stroke="#ffffff" '
                    f'stroke-width="4" stroke-linecap="round"/>')
    return svg(120, 120, body)


def fuse():
    """The cartoon bomb's fuse: a short cord with a spark at its tip."""
    body = [f'<path d="M20 60 Q14 36 28 20" fill="none" stroke="{WOOD_L}" stroke-width="6" stroke-linecap="round"/>',
            f'<circle cx="28" cy="16" r="9" fill="{YELLOW}" stroke="{ORANGE}" stroke-width="4"/>']
    return svg(40, 64, body)


def pumpkin(kind):
    """The pumpkin grenade (a small jack-o'-lantern with a pin) and its chunks, a lit and a dark look."""
    if kind == "grenade":
        body = [f'<ellipse cx="60" cy="70" rx="44" ry="36" fill="{ORANGE}" stroke="{INK}" stroke-width="{STROKE}"/>',
                f'<path d="M40 40 Q40 100 40 100 M80 40 Q80 100 80 100" stroke="{ORANGE_D}" stroke-width="4" fill="none"/>',
                f'<polygon points="42,62 52,52 56,66" fill="#f6c453" stroke="{INK}" stroke-width="3"/>',
                f'<polygon points="78,62 68,52 64,66" fill="#f6c453" stroke="{INK}" stroke-width="3"/>',
                f'<path d="M42 82 Q60 96 78 82" fill="#f6c453" stroke="{INK}" stroke-width="3"/>',
                f'<rect x="54" y="22" width="12" height="16" rx="3" fill="{GLASS}" stroke="{INK}" stroke-width="4"/>']
        return svg(120, 112, body)
    glow = "#f6c453" if kind == "chunk_lit" else ORANGE_D
    body = [f'<polygon points="10,40 30,10 58,14 62,46 34,58" fill="{ORANGE}" stroke="{INK}" stroke-width="5" '
            f'stroke-linejoin="round"/>',
            f'<ellipse cx="36" cy="34" rx="8" ry="6" fill="{glow}"/>']
    return svg(70, 66, body)


def spiral(cx, cy, r_max, turns, phase):
    """Points of an outward spiral around (cx, cy) reaching r_max after TURNS turns."""
    import math
    pts = []
    steps = int(turns * 24)
    for i in range(steps + 1):
        t = i / steps
        a = phase + t * turns * 2 * math.pi
        pts.append((round(cx + r_max * t * math.cos(a), 1), round(cy + r_max * t * math.sin(a), 1)))
    return pts


def vortex():
    """The vortex: a blue disc with three light arms spiralling out of its eye."""
    import math
    body = [f'<circle cx="100" cy="100" r="92" fill="#4d8fcc" opacity="0.45" stroke="{INK}" stroke-width="4"/>']
    for k, (col, w) in enumerate((("#bde8f7", 10), ("#ffffff", 6), ("#3a6fa3", 8))):
        body.append(f'<polyline points="{points(spiral(100, 100, 86, 1.3, k * 2 * math.pi / 3))}" fill="none" '
                    f'stroke="{col}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')
    body.append(f'<circle cx="100" cy="100" r="10" fill="{INK}"/>')
    return svg(200, 200, body)


def blast():
    """A cartoon blast: a jagged yellow-orange star with a white core."""
    import math
    outer, inner = [], []
    for i in range(24):
        a = math.pi * 2 * i / 24
        r = 96 if i % 2 == 0 else 62
        outer.append((100 + r * math.cos(a), 100 + r * math.sin(a)))
        r2 = 56 if i % 2 == 0 else 34
        inner.append((100 + r2 * math.cos(a + 0.1), 100 + r2 * math.sin(a + 0.1)))
    body = [f'<polygon points="{points(outer)}" fill="{ORANGE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
            f'<polygon points="{points(inner)}" fill="#f6c453"/>',
            f'<circle cx="100" cy="100" r="22" fill="#ffffff"/>']
    return svg(200, 200, body)


BULB_GLASS, BULB_GLOW = "#f4f7fb", "#fff3b0"


def bulb_body(lit=False):
    """A pear-shaped light bulb 100 x 160 on a grey screw base, its filament showing."""
    fill = BULB_GLOW if lit else BULB_GLASS
    return [
        f'<path d="M32 112 Q6 86 8 54 Q12 8 50 8 Q88 8 92 54 Q94 86 68 112 Z" fill="{fill}" opacity="0.95" '
        f'stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
        f'<path d="M40 108 L40 70 L46 60 L50 70 L54 60 L60 70 L60 108" fill="none" stroke="{ORANGE_D}" '
        f'stroke-width="4" stroke-linejoin="round"/>',
        f'<ellipse cx="30" cy="40" rx="8" ry="14" fill="#ffffff" opacity="0.85" transform="rotate(25 30 40)"/>',
        f'<rect x="30" y="112" width="40" height="34" rx="4" fill="{METAL}" stroke="{INK}" stroke-width="5"/>',
        f'<path d="M30 122 L70 118 M30 132 L70 128 M30 142 L70 138" stroke="{METAL_D}" stroke-width="4"/>',
        f'<path d="M40 146 L60 146 L54 156 L46 156 Z" fill="{INK}"/>',
    ]


BULB_SHARDS = {
    1: [(50, 60), (20, 14), (50, 8), (84, 24)],
    2: [(50, 60), (84, 24), (92, 60), (70, 100)],
    3: [(50, 60), (70, 100), (50, 112), (30, 104)],
    4: [(50, 60), (30, 104), (8, 60), (20, 14)],
}


def bulb(lit=False):
    return svg(100, 160, bulb_body(lit))


def broken_bulb():
    """The lower half of a bulb on its base, the glass ending in jagged points at the top."""
    body = [f'<defs><clipPath id="jag"><polygon points="0,160 0,70 14,40 26,66 38,30 50,62 62,24 74,64 86,44 '
            f'100,70 100,160"/></clipPath></defs>',
            '<g clip-path="url(#jag)">' + "".join(bulb_body()) + '</g>',
            f'<polyline points="8,70 14,40 26,66 38,30 50,62 62,24 74,64 86,44 92,70" fill="none" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>']
    return svg(100, 160, body)


POP_SHARDS = {
    1: [(40, 110), (32, 56), (48, 56), (72, 100)],
    2: [(40, 110), (72, 100), (72, 190), (50, 150)],
    3: [(40, 110), (50, 150), (18, 196), (8, 150)],
    4: [(40, 110), (8, 150), (8, 100), (32, 56)],
}


def pop_bottle():
    return svg(80, 200, pop_bottle_body())


def pop_bottle_body():
    """A tall red soda bottle, cap on top, a white wave on its label."""
    return [
        f'<path d="M32 22 L48 22 L48 56 Q72 72 72 100 L72 186 Q72 196 62 196 L18 196 Q8 196 8 186 L8 100 '
        f'Q8 72 32 56 Z" fill="#8a2b1f" opacity="0.9" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
        f'<rect x="8" y="112" width="64" height="40" fill="{RED}" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M10 136 Q26 118 40 132 Q54 146 70 126" fill="none" stroke="#ffffff" stroke-width="6"/>',
        f'<rect x="28" y="8" width="24" height="16" rx="3" fill="{RED_D}" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="16" y="160" width="7" height="26" rx="3" fill="#ffffff" opacity="0.4"/>']


def fizz():
    """A fizz droplet: a small light bubble."""
    return svg(24, 24, [f'<circle cx="12" cy="12" r="9" fill="#f3e7d3" stroke="#ffffff" stroke-width="3"/>'])


TEAPOT_W, TEAPOT_H = 220, 160


def teapot_body():
    """A round white teapot with a blue band, its spout to the left and its handle to the right."""
    return [
        f'<path d="M52 78 Q30 70 14 36 L4 30 L10 24 Q32 40 58 60 Z" fill="{PORCELAIN}" stroke="{INK}" '
        f'stroke-width="{STROKE}" stroke-linejoin="round"/>',
        f'<path d="M166 62 Q214 60 206 100 Q200 130 160 128" fill="none" stroke="{INK}" stroke-width="18" '
        f'stroke-linecap="round"/>',
        f'<path d="M166 62 Q214 60 206 100 Q200 130 160 128" fill="none" stroke="{PORCELAIN}" stroke-width="8" '
        f'stroke-linecap="round"/>',
        f'<ellipse cx="110" cy="100" rx="64" ry="54" fill="{PORCELAIN}" stroke="{INK}" stroke-width="{STROKE}"/>',
        f'<path d="M48 98 Q110 120 172 98" fill="none" stroke="{BLUE}" stroke-width="8"/>',
        f'<ellipse cx="110" cy="48" rx="36" ry="10" fill="{PORCELAIN_D}" stroke="{INK}" stroke-width="5"/>',
        f'<circle cx="110" cy="34" r="9" fill="{BLUE}" stroke="{INK}" stroke-width="4"/>',
        f'<ellipse cx="82" cy="80" rx="12" ry="7" fill="#ffffff" opacity="0.8" transform="rotate(-30 82 80)"/>',
    ]


TEAPOT_SHARDS = {
    1: [(110, 100), (50, 70), (70, 44), (110, 40)],
    2: [(110, 100), (110, 40), (160, 50), (174, 96)],
    3: [(110, 100), (174, 96), (150, 148), (110, 154)],
    4: [(110, 100), (110, 154), (60, 140), (46, 96)],
}


def teapot():
    return svg(TEAPOT_W, TEAPOT_H, teapot_body())


def tea_drop():
    """A drop of hot tea."""
    return svg(30, 40, [f'<path d="M15 4 Q28 24 24 30 Q20 38 15 38 Q10 38 6 30 Q2 24 15 4 Z" fill="#a0673c" '
                        f'stroke="{INK}" stroke-width="3"/>'])


def pinata(broken=False):
    """A paper donkey in bright bands with a loop on its back; broken, its belly is torn open."""
    bands = ["#d7263d", "#f6c453", "#3a6ea5", "#3e7c59", "#f08a24"]
    body = [f'<defs><clipPath id="don"><path d="M40 70 L150 70 L150 120 L40 120 Z M150 40 L180 40 L186 70 '
            f'L150 84 Z"/></clipPath></defs>']
    stripes = "".join(f'<rect x="{30 + 32 * i}" y="30" width="32" height="100" fill="{c}"/>'
                      for i, c in enumerate(bands + bands[:1]))
    body.append(f'<g clip-path="url(#don)">{stripes}</g>')
    body.append(f'<path d="M40 70 L150 70 L150 120 L40 120 Z M150 40 L180 40 L186 70 L150 84 Z" fill="none" '
                f'stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    for x in (50, 74, 122, 142):
        body.append(f'<rect x="{x}" y="120" width="12" height="40" fill="{bands[(x // 10) % 5]}" stroke="{INK}" '
                    f'stroke-width="4"/>')
    body.append(f'<path d="M152 40 L156 20 L166 40 M168 40 L174 20 L180 40" fill="{YELLOW}" stroke="{INK}" '
                f'stroke-width="4" stroke-linejoin="round"/>')
    body.append(f'<circle cx="170" cy="52" r="4" fill="{INK}"/>')
    body.append(f'<path d="M40 76 Q20 80 24 100" fill="none" stroke="{RED}" stroke-width="6"/>')
    body.append(f'<path d="M96 70 Q96 50 96 46" stroke="{INK}" stroke-width="4"/>')
    body.append(f'<circle cx="96" cy="40" r="7" fill="none" stroke="{INK}" stroke-width="4"/>')
    if broken:
        body.append(f'<polygon points="60,120 76,96 90,112 106,92 120,112 134,98 140,120" fill="{INK}" '
                    f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return svg(200, 170, body)


def candy(n):
    """A wrapped sweet (red, yellow or blue), twisted ends either side."""
    col = (RED, YELLOW, BLUE)[n - 1]
    return svg(60, 30, [
        f'<polygon points="4,4 18,15 4,26" fill="{col}" stroke="{INK}" stroke-width="3"/>',
        f'<polygon points="56,4 42,15 56,26" fill="{col}" stroke="{INK}" stroke-width="3"/>',
        f'<ellipse cx="30" cy="15" rx="14" ry="11" fill="{col}" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M22 10 Q30 6 38 10" stroke="#ffffff" stroke-width="3" fill="none"/>'])


def sticker(n):
    """Five round stickers: a star, a heart, a smiley, a skull and a lightning bolt, each on its own colour."""
    ring, face = [("#f6c453", RED), (RED, "#ffffff"), (YELLOW, INK), (INK, "#ffffff"), (BLUE, YELLOW)][n - 1]
    import math
    motif = {
        1: '<polygon points="' + points([(40 + (22 if k % 2 == 0 else 9) * math.cos(-math.pi / 2 + k * math.pi / 5),
                                          40 + (22 if k % 2 == 0 else 9) * math.sin(-math.pi / 2 + k * math.pi / 5))
                                         for k in range(10)]) + f'" fill="{face}"/>',
        2: f'<path d="M40 58 L22 40 Q14 28 26 22 Q36 18 40 30 Q44 18 54 22 Q66 28 58 40 Z" fill="{face}"/>',
        3: f'<circle cx="32" cy="34" r="4" fill="{face}"/><circle cx="48" cy="34" r="4" fill="{face}"/>'
           f'<path d="M28 46 Q40 58 52 46" fill="none" stroke="{face}" stroke-width="4"/>',
        4: f'<ellipse cx="40" cy="36" rx="16" ry="14" fill="{face}"/><rect x="32" y="46" width="16" height="10" '
           f'fill="{face}"/><circle cx="34" cy="36" r="4" fill="{INK}"/><circle cx="46" cy="36" r="4" fill="{INK}"/>',
        5: f'<polygon points="44,14 28,42 40,42 34,66 54,34 42,34 50,14" fill="{face}"/>',
    }[n]
    return svg(80, 80, [f'<circle cx="40" cy="40" r="34" fill="{ring}" stroke="#ffffff" stroke-width="6"/>',
                        f'<circle cx="40" cy="40" r="37" fill="none" stroke="{INK}" stroke-width="2"/>', motif])


def dumbbell():
    """A heavy dumbbell: two dark plates on each end of a steel bar."""
    return svg(200, 80, [
        f'<rect x="40" y="34" width="120" height="12" rx="4" fill="{METAL}" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="14" y="8" width="22" height="64" rx="5" fill="{INK}" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="34" y="16" width="12" height="48" rx="4" fill="#3a4f7a" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="164" y="8" width="22" height="64" rx="5" fill="{INK}" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="154" y="16" width="12" height="48" rx="4" fill="#3a4f7a" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="60" y="36" width="80" height="3" fill="#ffffff" opacity="0.6"/>'])


BALLOON_COLOURS = [RED, "#3a6ea5", "#3e7c59", "#f6c453", "#9b5de5"]


def balloon(n):
    """A round balloon of colour N with a knot, its string hanging out of the picture's foot."""
    col = BALLOON_COLOURS[n - 1]
    return svg(100, 200, [
        f'<path d="M50 120 Q50 150 44 170 Q40 186 50 200" fill="none" stroke="{INK}" stroke-width="3"/>',
        f'<ellipse cx="50" cy="64" rx="42" ry="54" fill="{col}" stroke="{INK}" stroke-width="{STROKE}"/>',
        f'<polygon points="44,124 56,124 50,114" fill="{col}" stroke="{INK}" stroke-width="4"/>',
        f'<ellipse cx="34" cy="40" rx="9" ry="16" fill="#ffffff" opacity="0.55" transform="rotate(20 34 40)"/>'])


def balloon_string():
    """The string under a balloon, with a little bow where it is tied."""
    return svg(24, 200, [f'<path d="M12 2 Q4 50 14 100 Q22 150 12 198" fill="none" stroke="{INK}" stroke-width="3"/>'])


def balloon_load():
    """The balloon bomb's load: a small black bomb on a sling."""
    return svg(90, 90, [
        f'<path d="M45 4 L45 24" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="45" cy="56" r="30" fill="{INK}" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="36" y="20" width="18" height="10" rx="3" fill="{METAL_D}" stroke="{INK}" stroke-width="3"/>',
        f'<ellipse cx="34" cy="44" rx="8" ry="5" fill="#ffffff" opacity="0.5"/>'])


def landmine():
    """The landmine: a deep olive drum with a pressure plate on top and a red arming light, as tall as
    its box (0.16), so stacked mines sit flush on one another."""
    body = [f'<path d="M10 40 Q10 24 30 20 L110 20 Q130 24 130 40 L130 88 Q130 96 120 96 L20 96 Q10 96 10 88 Z" '
            f'fill="#5b6b3a" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
            f'<rect x="8" y="60" width="124" height="14" rx="6" fill="#46532c" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<rect x="46" y="4" width="48" height="18" rx="5" fill="{METAL}" stroke="{INK}" stroke-width="5"/>',
            f'<circle cx="112" cy="40" r="5" fill="{RED}" stroke="{INK}" stroke-width="2"/>']
    for x in (26, 44, 62, 80, 98):
        body.append(f'<line x1="{x + 6}" y1="62" x2="{x + 6}" y2="72" stroke="#2f3a1d" stroke-width="3"/>')
    return svg(140, 102, body)


def bear_trap(snapped=False):
    """The bear trap from the side: a steel base plate with two toothed jaws, open flat or shut upright."""
    body = [f'<rect x="14" y="86" width="132" height="14" rx="6" fill="{METAL_D}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<circle cx="80" cy="90" r="12" fill="{METAL}" stroke="{INK}" stroke-width="5"/>']
    if snapped:
        # Shut, the jaws stand apart by a foot's width with their teeth bared inward: a caught foot
        # is drawn in front of the trap, between them.
        for side in (-1, 1):
            x0 = 80 + side * 44
            teeth = " ".join(f"{x0 - side * (3 if k % 2 else 13)},{24 + k * 8}" for k in range(8))
            body.append(f'<polygon points="{x0},88 {x0 + side * 26},84 {x0 + side * 22},20 {x0},18 {teeth}" '
                        f'fill="{METAL}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
        body.append(f'<path d="M36 30 Q80 4 124 30" fill="none" stroke="{METAL_D}" stroke-width="6" stroke-linecap="round"/>')
    else:
        for side in (-1, 1):
            x0, x1 = 80 + side * 12, 80 + side * 74
            teeth = " ".join(f"{x1 - side * k * 8},{(62 if k % 2 else 72)}" for k in range(9))
            body.append(f'<polygon points="{x0},88 {x1},88 {teeth}" fill="{METAL}" stroke="{INK}" '
                        f'stroke-width="5" stroke-linejoin="round"/>')
    body.append(f'<path d="M40 100 Q80 112 120 100" fill="none" stroke="{INK}" stroke-width="4"/>')
    return svg(160, 110, body)


def caltrop():
    """A caltrop: four steel spikes from one knot, one always pointing up."""
    body = []
    for x, y in ((40, 6), (8, 64), (72, 64), (52, 50)):
        body.append(f'<polygon points="{x},{y} 36,44 44,44" fill="{METAL}" stroke="{INK}" stroke-width="4" '
                    f'stroke-linejoin="round"/>')
    body.append(f'<circle cx="40" cy="46" r="9" fill="{METAL_D}" stroke="{INK}" stroke-width="4"/>')
    return svg(80, 72, body)


def sticky_bomb():
    """The sticky bomb: a ball wrapped in glossy green goo with a timer strapped on."""
    body = [f'<path d="M60 18 C92 18 104 44 102 66 C100 94 80 104 60 104 C36 104 16 92 18 64 C20 40 30 18 60 18 Z" '
            f'fill="#6cc04a" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<path d="M30 96 Q28 110 34 114 Q40 110 38 98" fill="#6cc04a" stroke="{INK}" stroke-width="4"/>',
            f'<ellipse cx="44" cy="38" rx="12" ry="7" fill="#ffffff" opacity="0.6"/>',
            f'<rect x="38" y="56" width="44" height="24" rx="5" fill="{INK}" stroke="{INK}" stroke-width="3"/>',
            f'<text x="60" y="75" font-size="18" font-family="monospace" font-weight="bold" text-anchor="middle" '
            f'fill="{RED}">0:03</text>']
    return svg(120, 120, body)


def c4_charge():
    """A C4 charge: a putty brick taped up, with a blinking detonator cap and two wires."""
    body = [f'<rect x="8" y="18" width="104" height="52" rx="6" fill="#d8cfa8" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<rect x="8" y="34" width="104" height="12" fill="#8a96a3" stroke="{INK}" stroke-width="3"/>',
            f'<rect x="44" y="8" width="32" height="20" rx="4" fill="{INK}" stroke="{INK}" stroke-width="3"/>',
            f'<circle cx="68" cy="18" r="4" fill="{RED}"/>',
            f'<path d="M50 10 Q40 0 28 6" fill="none" stroke="{RED}" stroke-width="4" stroke-linecap="round"/>',
            f'<path d="M56 10 Q70 -2 90 6" fill="none" stroke="#3a6ea5" stroke-width="4" stroke-linecap="round"/>']
    return svg(120, 78, body)


def detonator(pressed=False):
    """The detonator box with its plunger, pushed down when pressed."""
    top = 58 if pressed else 16
    body = [f'<rect x="60" y="{top}" width="10" height="{76 - top}" fill="{METAL_D}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="24" y="{top - 12}" width="82" height="16" rx="6" fill="{INK}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="10" y="70" width="110" height="70" rx="8" fill="#c0641a" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<rect x="26" y="88" width="78" height="34" rx="4" fill="#f6c453" stroke="{INK}" stroke-width="4"/>',
            f'<text x="65" y="113" font-size="22" font-family="sans-serif" font-weight="bold" text-anchor="middle" '
            f'fill="{INK}">TNT</text>']
    if pressed:
        body.append(f'<path d="M2 60 L14 70 M128 60 L116 70 M65 36 L65 44" stroke="{RED}" stroke-width="5" stroke-linecap="round"/>')
    return svg(130, 146, body)


def fire_hydrant():
    """A red fire hydrant: a domed body with side nozzles and bolted base (the cap is its own piece)."""
    body = [f'<rect x="20" y="150" width="80" height="16" rx="4" fill="{RED_D}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<path d="M30 150 L30 50 Q30 30 60 30 Q90 30 90 50 L90 150 Z" fill="{RED}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<rect x="22" y="46" width="76" height="12" rx="4" fill="{RED_D}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="90" y="78" width="24" height="26" rx="4" fill="{METAL_D}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="6" y="78" width="24" height="26" rx="4" fill="{RED_D}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="44" y="100" width="10" height="40" rx="4" fill="#ffffff" opacity="0.35"/>']
    return svg(120, 170, body)


def hydrant_cap():
    return svg(70, 30, [f'<path d="M6 26 L10 10 Q35 0 60 10 L64 26 Z" fill="{RED_D}" stroke="{INK}" stroke-width="5"/>',
                        f'<rect x="28" y="2" width="14" height="8" rx="2" fill="{METAL_D}" stroke="{INK}" stroke-width="3"/>'])


def hydrant_rocket():
    """A firework rocket with fins, strapped on by a belt."""
    body = [f'<polygon points="30,0 48,30 12,30" fill="{RED}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
            f'<rect x="12" y="30" width="36" height="120" rx="4" fill="{METAL}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<rect x="12" y="70" width="36" height="14" fill="{YELLOW}" stroke="{INK}" stroke-width="3"/>',
            f'<polygon points="12,120 0,156 12,150" fill="{RED}" stroke="{INK}" stroke-width="4"/>',
            f'<polygon points="48,120 60,156 48,150" fill="{RED}" stroke="{INK}" stroke-width="4"/>']
    return svg(60, 160, body)


def rocket_strap():
    return svg(90, 30, [f'<rect x="4" y="6" width="82" height="18" rx="6" fill="{BROWN}" stroke="{INK}" stroke-width="4"/>',
                        f'<rect x="36" y="4" width="18" height="22" rx="3" fill="{METAL_D}" stroke="{INK}" stroke-width="3"/>',
                        f'<path d="M70 14 Q80 0 86 6" fill="none" stroke="#3a4f7a" stroke-width="3"/>'])


TREE_G, TREE_D = "#3e9c4f", "#2f7a3c"


def tree(stage):
    """The Christmas tree in its three growth stages; each drawing is as tall as the stage is high
    on the stage (0.37, 0.54 and 1.35 units at 640 pixels a unit)."""
    h = {"sprout": 237, "sapling": 346, "tree": 864}[stage]
    w = {"sprout": 120, "sapling": 180, "tree": 420}[stage]
    trunk = max(14, w // 10)
    body = [f'<rect x="{w / 2 - trunk / 2}" y="{h - h * 0.12}" width="{trunk}" height="{h * 0.12 - 4}" fill="{BROWN}" '
            f'stroke="{INK}" stroke-width="4"/>']
    tiers = {"sprout": 1, "sapling": 2, "tree": 4}[stage]
    top, bottom = 6, h - h * 0.12
    for k in range(tiers):
        y0 = top + (bottom - top) * k / (tiers + 0.6)
        y1 = top + (bottom - top) * (k + 1.6) / (tiers + 0.6)
        half = (w / 2 - 4) * (k + 1) / tiers
        body.append(f'<polygon points="{w / 2},{y0:.1f} {w / 2 + half:.1f},{y1:.1f} {w / 2 - half:.1f},{y1:.1f}" '
                    f'fill="{TREE_G}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    if stage == "tree":
        for i, (x, y, c) in enumerate(((170, 300, RED), (250, 380, YELLOW), (140, 520, "#3a6ea5"), (290, 560, RED),
                                       (200, 650, YELLOW), (110, 700, RED), (320, 700, "#3a6ea5"), (230, 470, "#9b5de5"))):
            body.append(f'<circle cx="{x}" cy="{y}" r="16" fill="{c}" stroke="{INK}" stroke-width="4"/>')
        body.append(f'<path d="M120 420 Q210 460 300 420 M90 610 Q210 650 330 610" fill="none" stroke="{YELLOW_D}" '
                    f'stroke-width="6"/>')
    return svg(w, int(h), body)


def tree_star():
    return svg(90, 90, [f'<polygon points="45,4 56,34 88,34 62,54 72,86 45,66 18,86 28,54 2,34 34,34" fill="{YELLOW}" '
                        f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'])


STONE, STONE_D = "#e8e2d0", "#bdb49a"


def giant_statue():
    """A giant seated stone statue: a round head with a topknot and long ears, folded hands on the
    lap; it is drawn pale so the drop's warm glow can tint it (0.8 by 1.0 units)."""
    body = [f'<path d="M30 630 Q20 470 110 400 L402 400 Q492 470 482 630 Z" fill="{STONE}" stroke="{INK}" '
            f'stroke-width="{STROKE}"/>',
            f'<ellipse cx="256" cy="600" rx="236" ry="36" fill="{STONE_D}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<path d="M160 560 Q256 500 352 560 Q256 600 160 560 Z" fill="{STONE_D}" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M150 400 Q140 300 180 270 L332 270 Q372 300 362 400 Z" fill="{STONE}" stroke="{INK}" '
            f'stroke-width="{STROKE}"/>',
            f'<circle cx="256" cy="180" r="104" fill="{STONE}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<circle cx="256" cy="62" r="30" fill="{STONE_D}" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M150 150 Q128 210 150 262" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>',
            f'<path d="M362 150 Q384 210 362 262" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>',
            f'<path d="M204 176 Q222 166 240 176 M272 176 Q290 166 308 176" fill="none" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/>',
            f'<path d="M230 234 Q256 250 282 234" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>',
            f'<circle cx="256" cy="140" r="6" fill="{INK}"/>']
    return svg(512, 640, body)


def statue_halo():
    return svg(600, 600, [f'<circle cx="300" cy="300" r="280" fill="#fff3b0" opacity="0.45"/>',
                          f'<circle cx="300" cy="300" r="200" fill="#fff3b0" opacity="0.35"/>'])


SNOW, SNOW_D = "#f7fbff", "#c9dbe8"


def snowman():
    """The snowman bomb: two snowballs with twig arms, coal eyes and smile, a carrot nose, a red
    scarf and a black top hat, the fuse rising from its crown."""
    twig = f'stroke="#6b4423" stroke-width="5" stroke-linecap="round"'
    body = [f'<path d="M26 96 L4 74 M12 82 L6 90 M94 96 L116 74 M108 82 L114 90" fill="none" {twig}/>',
            f'<circle cx="60" cy="118" r="40" fill="{SNOW}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<circle cx="60" cy="64" r="26" fill="{SNOW}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<ellipse cx="46" cy="108" rx="14" ry="8" fill="{SNOW_D}"/>',
            f'<circle cx="51" cy="58" r="4.5" fill="{INK}"/>', f'<circle cx="69" cy="58" r="4.5" fill="{INK}"/>',
            f'<polygon points="58,64 90,70 58,72" fill="{ORANGE}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
            f'<path d="M48 78 Q60 84 72 78" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
            f'stroke-dasharray="1 6"/>',
            f'<path d="M32 90 Q60 100 88 90" fill="none" stroke="{RED}" stroke-width="9" stroke-linecap="round"/>',
            f'<path d="M78 94 L86 112" fill="none" stroke="{RED}" stroke-width="8" stroke-linecap="round"/>',
            f'<rect x="34" y="36" width="52" height="8" rx="3" fill="#2b2d42" stroke="{INK}" stroke-width="3"/>',
            f'<rect x="44" y="8" width="32" height="30" rx="3" fill="#2b2d42" stroke="{INK}" stroke-width="3"/>',
            f'<rect x="44" y="28" width="32" height="6" fill="{RED}"/>']
    for y in (108, 124, 140):
        body.append(f'<circle cx="60" cy="{y}" r="4" fill="{INK}"/>')
    return svg(120, 160, body)


def snowball():
    return svg(40, 40, [f'<circle cx="20" cy="20" r="16" fill="{SNOW}" stroke="{INK}" stroke-width="4"/>',
                        f'<ellipse cx="14" cy="14" rx="5" ry="3" fill="#ffffff"/>',
                        f'<path d="M10 26 Q20 32 30 24" fill="none" stroke="{SNOW_D}" stroke-width="3"/>'])


def spark():
    """A fuse spark: a small star of yellow and orange."""
    pts = []
    import math
    for k in range(12):
        r = 14 if k % 2 == 0 else 6
        a = math.pi * k / 6
        pts.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    return svg(32, 32, [f'<polygon points="{points(pts)}" fill="{YELLOW}" stroke="{ORANGE}" stroke-width="2"/>'])


def fuse_segment():
    return svg(16, 20, [f'<rect x="4" y="2" width="8" height="16" rx="3" fill="{WOOD_L}" stroke="{INK}" stroke-width="2"/>'])


def football():
    """An oval leather ball with white laces."""
    body = [f'<ellipse cx="60" cy="40" rx="54" ry="32" fill="{BROWN}" stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<path d="M16 40 Q18 22 28 16" fill="none" stroke="#ffffff" stroke-width="4"/>',
            f'<path d="M104 40 Q102 58 92 64" fill="none" stroke="#ffffff" stroke-width="4"/>',
            f'<line x1="40" y1="40" x2="80" y2="40" stroke="#ffffff" stroke-width="4"/>']
    for x in range(46, 80, 8):
        body.append(f'<line x1="{x}" y1="33" x2="{x}" y2="47" stroke="#ffffff" stroke-width="3"/>')
    return svg(120, 80, body)


def egg(kind):
    """The egg: plain white, the rotten one green with spots, the golden one shining."""
    fill, shade = {"plain": ("#fbf6ea", "#e6dcc6"), "rotten": ("#9cc46a", "#6f9644"),
                   "golden": (YELLOW, YELLOW_D)}[kind]
    body = [f'<path d="M40 4 C64 4 76 40 76 62 C76 84 60 96 40 96 C20 96 4 84 4 62 C4 40 16 4 40 4 Z" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{STROKE}"/>',
            f'<ellipse cx="28" cy="30" rx="8" ry="13" fill="#ffffff" opacity="0.6"/>',
            f'<path d="M18 80 Q40 92 62 80" fill="none" stroke="{shade}" stroke-width="5"/>']
    if kind == "rotten":
        for x, y in ((50, 40), (30, 62), (56, 70)):
            body.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{shade}"/>')
    return svg(80, 100, body)


def egg_splat():
    """A broken egg's splat: white spread with a yolk in the middle."""
    return svg(90, 70, [f'<path d="M10 38 Q6 18 26 16 Q34 4 50 10 Q70 4 78 22 Q90 34 78 48 Q74 64 52 60 Q36 68 24 58 '
                        f'Q6 56 10 38 Z" fill="#fbf6ea" stroke="{INK}" stroke-width="3" opacity="0.95"/>',
                        f'<circle cx="46" cy="36" r="14" fill="{YELLOW}" stroke="{YELLOW_D}" stroke-width="3"/>'])


def chick():
    """What hatches: a little yellow chick in a broken shell."""
    body = [f'<circle cx="40" cy="36" r="22" fill="{YELLOW}" stroke="{INK}" stroke-width="5"/>',
            f'<circle cx="48" cy="30" r="4" fill="{INK}"/>',
            f'<polygon points="60,36 72,40 60,44" fill="{ORANGE}" stroke="{INK}" stroke-width="2"/>',
            f'<path d="M8 56 L18 46 L26 56 L34 46 L42 56 L50 46 L58 56 L66 46 L72 56 L70 76 Q40 88 10 76 Z" '
            f'fill="#fbf6ea" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>']
    return svg(80, 88, body)


CHOC, CHOC_D, CHOC_L, CHOC_W = "#6b3a1f", "#4a2712", "#8a5330", "#f1e2c6"


def chocolate(look):
    """The seven looks of a piece of chocolate: milk, dark and white bars, a truffle, a heart,
    a bonbon in its paper cup and a bar half in its wrapper."""
    if look in (1, 2, 3):
        fill, shade = {1: (CHOC_L, CHOC), 2: (CHOC_D, "#2e180b"), 3: (CHOC_W, "#d9c49c")}[look]
        body = [f'<rect x="6" y="6" width="108" height="60" rx="6" fill="{fill}" stroke="{INK}" stroke-width="{STROKE}"/>']
        for x in (42, 78):
            body.append(f'<line x1="{x}" y1="8" x2="{x}" y2="64" stroke="{shade}" stroke-width="4"/>')
        body.append(f'<line x1="8" y1="36" x2="112" y2="36" stroke="{shade}" stroke-width="4"/>')
        return svg(120, 72, body)
    if look == 4:
        return svg(72, 72, [f'<circle cx="36" cy="36" r="30" fill="{CHOC_D}" stroke="{INK}" stroke-width="{STROKE}"/>',
                            f'<path d="M16 30 Q36 18 56 30" fill="none" stroke="{CHOC_L}" stroke-width="4"/>'])
    if look == 5:
        return svg(80, 72, [f'<path d="M40 66 L8 32 Q2 10 22 8 Q34 8 40 20 Q46 8 58 8 Q78 10 72 32 Z" fill="{CHOC}" '
                            f'stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
                            f'<ellipse cx="24" cy="22" rx="7" ry="4" fill="#ffffff" opacity="0.35"/>'])
    if look == 6:
        return svg(80, 80, [f'<path d="M8 44 L16 74 L64 74 L72 44 Z" fill="{RED}" stroke="{INK}" stroke-width="4"/>',
                            f'<ellipse cx="40" cy="40" rx="30" ry="24" fill="{CHOC}" stroke="{INK}" stroke-width="{STROKE}"/>',
                            f'<path d="M22 34 Q30 26 40 32 Q50 38 58 30" fill="none" stroke="{CHOC_W}" stroke-width="4"/>'])
    return svg(120, 72, [f'<rect x="6" y="6" width="108" height="60" rx="6" fill="{CHOC_L}" stroke="{INK}" stroke-width="{STROKE}"/>',
                         f'<rect x="52" y="4" width="64" height="64" rx="4" fill="{RED}" stroke="{INK}" stroke-width="{STROKE}"/>',
                         f'<rect x="52" y="28" width="64" height="14" fill="{YELLOW}"/>'])


def chocolate_smear(n):
    """A chocolate smear: milk, dark, white, or a smear with bits of its paper."""
    fill = {1: CHOC_L, 2: CHOC_D, 3: CHOC_W, 4: CHOC}[n]
    body = [f'<path d="M8 34 Q4 14 24 14 Q34 2 52 10 Q72 4 78 22 Q90 36 74 48 Q66 64 46 56 Q30 66 20 54 Q4 52 8 34 Z" '
            f'fill="{fill}" stroke="{INK}" stroke-width="3" opacity="0.92"/>']
    if n == 4:
        body.append(f'<rect x="30" y="26" width="14" height="8" fill="{RED}" transform="rotate(20 37 30)"/>')
    return svg(90, 66, body)


def chocolate_bunny():
    """The upgraded throw's first bonus: a hollow chocolate bunny."""
    return svg(80, 120, [f'<ellipse cx="30" cy="20" rx="8" ry="18" fill="{CHOC}" stroke="{INK}" stroke-width="4"/>',
                         f'<ellipse cx="50" cy="20" rx="8" ry="18" fill="{CHOC}" stroke="{INK}" stroke-width="4"/>',
                         f'<circle cx="40" cy="48" r="18" fill="{CHOC}" stroke="{INK}" stroke-width="{STROKE}"/>',
                         f'<ellipse cx="40" cy="88" rx="28" ry="28" fill="{CHOC}" stroke="{INK}" stroke-width="{STROKE}"/>',
                         f'<circle cx="34" cy="44" r="3" fill="{INK}"/>',
                         f'<path d="M20 76 Q40 86 60 76" fill="none" stroke="{RED}" stroke-width="6"/>'])


def chocolate_coin():
    """The second bonus: a big chocolate coin in gold foil."""
    return svg(72, 72, [f'<circle cx="36" cy="36" r="30" fill="{YELLOW}" stroke="{INK}" stroke-width="{STROKE}"/>',
                        f'<circle cx="36" cy="36" r="20" fill="none" stroke="{YELLOW_D}" stroke-width="4"/>',
                        f'<text x="36" y="45" font-size="24" font-weight="bold" text-anchor="middle" fill="{YELLOW_D}">$</text>'])


def chocolate_box(n):
    """The gift box of chocolates: a red box with a gold ribbon (1) or a heart-shaped pink one (2)."""
    if n == 1:
        return svg(120, 96, [f'<rect x="6" y="22" width="108" height="68" rx="6" fill="{RED}" stroke="{INK}" stroke-width="{STROKE}"/>',
                             f'<rect x="2" y="12" width="116" height="22" rx="5" fill="#b81f33" stroke="{INK}" stroke-width="{STROKE}"/>',
                             f'<rect x="52" y="12" width="16" height="78" fill="{YELLOW}" stroke="{INK}" stroke-width="3"/>',
                             f'<path d="M60 12 Q40 -4 34 8 Q34 16 60 12 Q80 -4 86 8 Q86 16 60 12 Z" fill="{YELLOW}" stroke="{INK}" stroke-width="3"/>'])
    return svg(120, 104, [f'<path d="M60 100 L12 50 Q-2 18 26 12 Q48 8 60 30 Q72 8 94 12 Q122 18 108 50 Z" fill="#e86a92" '
                          f'stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>',
                          f'<path d="M60 88 L24 50 Q16 28 32 26 Q48 24 60 42 Q72 24 88 26 Q104 28 96 50 Z" fill="{CHOC}" '
                          f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
                          f'<circle cx="44" cy="44" r="7" fill="{CHOC_D}"/><circle cx="76" cy="44" r="7" fill="{CHOC_D}"/>',
                          f'<circle cx="60" cy="64" r="7" fill="{CHOC_D}"/>'])


def chocolate_dropping():
    """A chocolate dropping: three soft coils with a shine."""
    return svg(72, 64, [f'<ellipse cx="36" cy="52" rx="32" ry="10" fill="{CHOC}" stroke="{INK}" stroke-width="4"/>',
                        f'<ellipse cx="36" cy="38" rx="24" ry="9" fill="{CHOC}" stroke="{INK}" stroke-width="4"/>',
                        f'<path d="M22 28 Q30 6 40 4 Q38 14 50 26 Q36 32 22 28 Z" fill="{CHOC}" stroke="{INK}" stroke-width="4" '
                        f'stroke-linejoin="round"/>',
                        f'<ellipse cx="28" cy="36" rx="6" ry="3" fill="#ffffff" opacity="0.35"/>'])


def chocolate_splat(n):
    """A dropping splatted flat: a brown blot with drips (two shapes)."""
    if n == 1:
        d = "M10 40 Q2 18 24 16 Q30 2 48 10 Q66 0 74 18 Q94 24 84 44 Q92 62 70 60 Q60 76 42 64 Q22 74 18 58 Q0 56 10 40 Z"
    else:
        d = "M14 30 Q10 8 34 12 Q50 -2 62 14 Q86 10 82 34 Q96 50 76 56 L74 72 Q68 76 66 60 Q48 70 30 60 L24 74 Q18 76 20 56 Q2 48 14 30 Z"
    # Drawn small: thrown at the screen it is shown at twice its size, and it should read as a
    # splash there, not cover the room.
    return svg(60, 50, [f'<path d="{d}" fill="{CHOC}" stroke="{INK}" stroke-width="3" opacity="0.93"/>',
                        f'<ellipse cx="38" cy="30" rx="9" ry="5" fill="{CHOC_L}"/>',
                        f'<circle cx="6" cy="14" r="4" fill="{CHOC}"/><circle cx="90" cy="66" r="5" fill="{CHOC}"/>',
                        f'<circle cx="88" cy="10" r="3" fill="{CHOC}"/>'], view="-2 -2 100 84")


CHIP, CHIP_D = "#f2c75c", "#d49b2c"


def chip(n):
    """A potato chip: a wavy golden crisp (round, or folded)."""
    if n == 1:
        body = [f'<path d="M8 34 Q6 10 32 8 Q58 2 64 26 Q70 52 42 58 Q12 62 8 34 Z" fill="{CHIP}" stroke="{INK}" stroke-width="4"/>']
    else:
        body = [f'<path d="M6 40 Q14 12 40 10 Q66 12 68 36 Q50 30 38 44 Q22 56 6 40 Z" fill="{CHIP}" stroke="{INK}" stroke-width="4"/>']
    body += [f'<path d="M18 30 Q30 22 44 30" fill="none" stroke="{CHIP_D}" stroke-width="3"/>',
             f'<circle cx="26" cy="40" r="2.5" fill="{CHIP_D}"/><circle cx="48" cy="22" r="2.5" fill="{CHIP_D}"/>']
    return svg(72, 64, body)


def chip_bag():
    """The open bag of chips the finger holds, its mouth tipped down-left where the chips fall out."""
    return svg(120, 150, [f'<path d="M20 18 L100 18 L110 140 L10 140 Z" fill="{RED}" stroke="{INK}" stroke-width="{STROKE}" '
                          f'stroke-linejoin="round"/>',
                          f'<path d="M20 18 L30 8 L40 18 L50 8 L60 18 L70 8 L80 18 L90 8 L100 18" fill="none" stroke="{INK}" stroke-width="4"/>',
                          f'<ellipse cx="60" cy="78" rx="34" ry="26" fill="{YELLOW}" stroke="{INK}" stroke-width="4"/>',
                          f'<path d="M40 80 Q36 60 56 60 Q80 56 82 74 Q84 94 62 96 Q42 98 40 80 Z" fill="{CHIP}" stroke="{INK}" stroke-width="3"/>',
                          f'<rect x="18" y="116" width="84" height="14" fill="#b81f33"/>'])


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    folder = os.path.join(data, "art", "weapons", "thrown")
    os.makedirs(folder, exist_ok=True)
    art = {"plate.svg": plate(), "banana.svg": banana(), "banana_hang.svg": banana(True),
           "banana_peel.svg": peel(), "banana_peel_stuck.svg": peel(True), "ice_cube.svg": ice_cube(),
           "molotov.svg": bottle(), "vase.svg": vase(), "liquor_brown.svg": liquor("brown"),
           "liquor_green.svg": liquor("green"), "liquor_clear.svg": liquor("clear"), "fuse.svg": fuse(), "vortex.svg": vortex(), "blast.svg": blast(),
           "pumpkin_grenade.svg": pumpkin("grenade"), "pumpkin_chunk.svg": pumpkin("chunk"),
           "pumpkin_chunk_lit.svg": pumpkin("chunk_lit")}
    for kind in ("cartoon", "grenade", "surprise", "vortex", "launcher"):
        art[f"bomb_{kind}.svg"] = bomb(kind)
    art.update({"bulb.svg": bulb(), "bulb_lit.svg": bulb(True), "bulb_broken.svg": broken_bulb(),
                "pop_bottle.svg": pop_bottle(), "fizz.svg": fizz(), "teapot.svg": teapot(), "tea_drop.svg": tea_drop(),
                "pinata.svg": pinata(), "pinata_broken.svg": pinata(True), "dumbbell.svg": dumbbell(),
                "balloon_load.svg": balloon_load(), "ice_crack1.svg": ice_crack(1), "ice_crack2.svg": ice_crack(2)})
    art.update({"landmine.svg": landmine(), "bear_trap.svg": bear_trap(), "bear_trap_snapped.svg": bear_trap(True),
                "caltrop.svg": caltrop(), "sticky_bomb.svg": sticky_bomb(), "snowman.svg": snowman(),
                "snowball.svg": snowball(), "spark.svg": spark(), "fuse_segment.svg": fuse_segment(),
                "football.svg": football(), "egg.svg": egg("plain"), "egg_rotten.svg": egg("rotten"),
                "egg_golden.svg": egg("golden"), "chick.svg": chick(), "egg_splat.svg": egg_splat(),
                "c4_charge.svg": c4_charge(), "balloon_string.svg": balloon_string(),
                "fire_hydrant.svg": fire_hydrant(), "hydrant_cap.svg": hydrant_cap(),
                "hydrant_rocket.svg": hydrant_rocket(), "rocket_strap.svg": rocket_strap(),
                "tree_sprout.svg": tree("sprout"), "tree_sapling.svg": tree("sapling"),
                "christmas_tree.svg": tree("tree"), "tree_star.svg": tree_star(),
                "giant_statue.svg": giant_statue(), "statue_halo.svg": statue_halo(), "detonator.svg": detonator(), "detonator_pressed.svg": detonator(True)})
    for n in range(1, 8):
        art[f"chocolate{n}.svg"] = chocolate(n)
    for n in range(1, 5):
        art[f"chocolate_smear{n}.svg"] = chocolate_smear(n)
    art.update({"chocolate_bunny.svg": chocolate_bunny(), "chocolate_coin.svg": chocolate_coin()})
    art.update({"chocolate_box1.svg": chocolate_box(1), "chocolate_box2.svg": chocolate_box(2),
                "chocolate_dropping.svg": chocolate_dropping(), "chocolate_splat1.svg": chocolate_splat(1),
                "chocolate_splat2.svg": chocolate_splat(2), "chip1.svg": chip(1), "chip2.svg": chip(2),
                "chip_bag.svg": chip_bag()})
    art["candy1.svg"] = candy(1)
    for n in range(1, 6):
        art[f"sticker{n}.svg"] = sticker(n)
        art[f"balloon{n}.svg"] = balloon(n)
    for n in BULB_SHARDS:
        art[f"bulb_shard{n}.svg"] = shard(n, False, BULB_SHARDS, bulb_body)
        art[f"bulb_shard_stabbed{n}.svg"] = shard(n, True, BULB_SHARDS, bulb_body)
    for n in POP_SHARDS:
        art[f"pop_shard{n}.svg"] = shard(n, False, POP_SHARDS, pop_bottle_body)
        art[f"pop_shard_stabbed{n}.svg"] = shard(n, True, POP_SHARDS, pop_bottle_body)
    for n in TEAPOT_SHARDS:
        art[f"teapot_shard{n}.svg"] = shard(n, False, TEAPOT_SHARDS, teapot_body)
        art[f"teapot_shard_stabbed{n}.svg"] = shard(n, True, TEAPOT_SHARDS, teapot_body)
    for n in BOTTLE_SHARDS:
        art[f"bottle_shard{n}.svg"] = shard(n, False, BOTTLE_SHARDS, bottle_body)
        art[f"bottle_shard_stabbed{n}.svg"] = shard(n, True, BOTTLE_SHARDS, bottle_body)
    for n in SHARDS:
        art[f"shard{n}.svg"] = shard(n, False)
        art[f"shard_stabbed{n}.svg"] = shard(n, True)
    for name, text in sorted(art.items()):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    sprites = [{"name": "Plate", "art": "art/weapons/thrown/plate.svg"}]
    for name, file in (("Banana", "banana"), ("BananaHang", "banana_hang"), ("BananaPeel", "banana_peel"),
                       ("BananaPeelStuck", "banana_peel_stuck"), ("IceCube", "ice_cube"),
                       ("Molotov", "molotov"), ("MingVase", "vase"), ("LiquorBrown", "liquor_brown"),
                       ("LiquorGreen", "liquor_green"), ("LiquorClear", "liquor_clear"), ("BombFuse", "fuse"), ("Vortex", "vortex"), ("Blast", "blast"),
                       ("PumpkinGrenade", "pumpkin_grenade"), ("PumpkinChunk", "pumpkin_chunk"),
                       ("PumpkinChunkLit", "pumpkin_chunk_lit"), ("CartoonBomb", "bomb_cartoon"),
                       ("Grenade", "bomb_grenade"), ("SurpriseGrenade", "bomb_surprise"),
                       ("VortexGrenade", "bomb_vortex"), ("LauncherGrenade", "bomb_launcher")):
        sprites.append({"name": name, "art": f"art/weapons/thrown/{file}.svg"})
    for n in SHARDS:
        sprites.append({"name": f"Shard{n}", "art": f"art/weapons/thrown/shard{n}.svg"})
        # Stabbed pieces hang from their buried edge, which sits on the stab point.
        sprites.append({"name": f"ShardStabbed{n}", "art": f"art/weapons/thrown/shard_stabbed{n}.svg"})
    for n in BOTTLE_SHARDS:
        sprites.append({"name": f"BottleShard{n}", "art": f"art/weapons/thrown/bottle_shard{n}.svg"})
        sprites.append({"name": f"BottleShardStabbed{n}", "art": f"art/weapons/thrown/bottle_shard_stabbed{n}.svg"})
    for name, file in (("LightBulb", "bulb"), ("LightBulbLit", "bulb_lit"), ("BrokenLightBulb", "bulb_broken"),
                       ("PopBottle", "pop_bottle"), ("Fizz", "fizz"), ("Teapot", "teapot"), ("TeaDrop", "tea_drop"),
                       ("Pinata", "pinata"), ("Pinata_broken", "pinata_broken"), ("Dumbbell", "dumbbell"),
                       ("BalloonLoad", "balloon_load"), ("IceCrack1", "ice_crack1"), ("IceCrack2", "ice_crack2"),
                       ("Landmine", "landmine"), ("BearTrap", "bear_trap"), ("BearTrapSnapped", "bear_trap_snapped"),
                       ("Caltrop", "caltrop"), ("StickyBomb", "sticky_bomb"), ("Snowman", "snowman"),
                       ("Snowball", "snowball"), ("Spark", "spark"), ("FusePiece", "fuse_segment"),
                       ("Football", "football"), ("Egg", "egg"), ("EggRotten", "egg_rotten"),
                       ("EggGolden", "egg_golden"), ("Chick", "chick"), ("EggSplat", "egg_splat"),
                       ("C4Charge", "c4_charge"), ("BalloonString", "balloon_string"),
                       ("FireHydrant", "fire_hydrant"), ("HydrantCap", "hydrant_cap"),
                       ("HydrantRocket", "hydrant_rocket"), ("RocketStrap", "rocket_strap"),
                       ("TreeSprout", "tree_sprout"), ("TreeSapling", "tree_sapling"),
                       ("ChristmasTree", "christmas_tree"), ("TreeStar", "tree_star"),
                       ("GiantStatue", "giant_statue"), ("StatueHalo", "statue_halo"), ("Detonator", "detonator"), ("DetonatorPressed", "detonator_pressed")):
        sprites.append({"name": name, "art": f"art/weapons/thrown/{file}.svg"})
    sprites.append({"name": "Candy1", "art": "art/weapons/thrown/candy1.svg"})
    for n in range(1, 8):
        sprites.append({"name": f"Chocolate{n}", "art": f"art/weapons/thrown/chocolate{n}.svg"})
    for n in range(1, 5):
        sprites.append({"name": f"ChocolateSmear{n}", "art": f"art/weapons/thrown/chocolate_smear{n}.svg"})
    sprites.append({"name": "ChocolateBunny", "art": "art/weapons/thrown/chocolate_bunny.svg"})
    sprites.append({"name": "ChocolateCoin", "art": "art/weapons/thrown/chocolate_coin.svg"})
    for name, file in (("ChocolateBox1", "chocolate_box1"), ("ChocolateBox2", "chocolate_box2"),
                       ("ChocolateDropping", "chocolate_dropping"), ("ChocolateSplat1", "chocolate_splat1"),
                       ("ChocolateSplat2", "chocolate_splat2"), ("Chip1", "chip1"), ("Chip2", "chip2"),
                       ("ChipBag", "chip_bag")):
        sprites.append({"name": name, "art": f"art/weapons/thrown/{file}.svg"})
    for n in range(1, 6):
        sprites.append({"name": f"Sticker{n}", "art": f"art/weapons/thrown/sticker{n}.svg"})
        sprites.append({"name": f"Balloon{n}", "art": f"art/weapons/thrown/balloon{n}.svg"})
    for prefix, file in (("BulbShard", "bulb_shard"), ("TeapotShard", "teapot_shard"), ("PopShard", "pop_shard")):
        for n in (1, 2, 3, 4):
            sprites.append({"name": f"{prefix}{n}", "art": f"art/weapons/thrown/{file}{n}.svg"})
            sprites.append({"name": f"{prefix}Stabbed{n}", "art": f"art/weapons/thrown/{file}_stabbed{n}.svg"})
    with open(os.path.join(data, "sprites", "Thrown.sprites.json"), "w") as out:
        json.dump({"pixelsPerUnit": PPU, "sprites": sprites}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
