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
    with open(os.path.join(data, "sprites", "Thrown.sprites.json"), "w") as out:
        json.dump({"pixelsPerUnit": PPU, "sprites": sprites}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
