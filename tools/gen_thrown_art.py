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


def shard(number, stabbed):
    """Piece NUMBER of the plate, cut out of the plate's own drawing."""
    pts = SHARDS[number]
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
    body.append(f'<g clip-path="url(#{clip_id})">' + "".join(plate_body()) + "</g>")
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


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    folder = os.path.join(data, "art", "weapons", "thrown")
    os.makedirs(folder, exist_ok=True)
    art = {"plate.svg": plate(), "banana.svg": banana(), "banana_hang.svg": banana(True),
           "banana_peel.svg": peel(), "banana_peel_stuck.svg": peel(True), "ice_cube.svg": ice_cube()}
    for n in SHARDS:
        art[f"shard{n}.svg"] = shard(n, False)
        art[f"shard_stabbed{n}.svg"] = shard(n, True)
    for name, text in sorted(art.items()):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    sprites = [{"name": "Plate", "art": "art/weapons/thrown/plate.svg"}]
    for name, file in (("Banana", "banana"), ("BananaHang", "banana_hang"), ("BananaPeel", "banana_peel"),
                       ("BananaPeelStuck", "banana_peel_stuck"), ("IceCube", "ice_cube")):
        sprites.append({"name": name, "art": f"art/weapons/thrown/{file}.svg"})
    for n in SHARDS:
        sprites.append({"name": f"Shard{n}", "art": f"art/weapons/thrown/shard{n}.svg"})
        # Stabbed pieces hang from their buried edge, which sits on the stab point.
        sprites.append({"name": f"ShardStabbed{n}", "art": f"art/weapons/thrown/shard_stabbed{n}.svg"})
    with open(os.path.join(data, "sprites", "Thrown.sprites.json"), "w") as out:
        json.dump({"pixelsPerUnit": PPU, "sprites": sprites}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
