"""Shared pieces of the art generators: the SVG document, writing a drawing collection (the SVG
files and the sprite collection that lists them), and the palette of data/art/PALETTE.md with the
basic shapes drawn in it."""

import json
import os

SKIN, SKIN_D = "#f4c095", "#e09f7d"
SHIRT, SHIRT_D = "#4d8fcc", "#3a6fa3"
NAVY, NAVY_D = "#3a4f7a", "#2b3a5c"
RED, RED_D = "#d7263d", "#a11d2e"
GOLD, GOLD_D = "#f6c453", "#d99a21"
CYAN, CYAN_L = "#5bc0eb", "#bde8f7"
METAL, METAL_D = "#c9d1d9", "#8a96a3"
WOOD, WOOD_D = "#a0673c", "#7a4a26"
GREEN, GREEN_D = "#3e7c59", "#2f5f44"
CREAM, CREAM_D = "#efe3c8", "#dccca8"
FLOOR, FLOOR_D = "#b5835a", "#94683f"
WHITE = "#ffffff"


def svg(width, height, body):
    """An SVG document WIDTH x HEIGHT pixels holding the BODY elements, one per line."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  ' + "\n  ".join(body) + "\n</svg>\n")


def write_collection(drawings, art_dir, sprites_path, pixels_per_unit, root):
    """Writes each drawing of DRAWINGS ({name: (file, draw, anchor)}) into ART_DIR and the sprite
    collection listing them, by their paths under ROOT/data, into SPRITES_PATH."""
    os.makedirs(art_dir, exist_ok=True)
    art_prefix = os.path.relpath(art_dir, os.path.join(root, "data")).replace(os.sep, "/")
    sprites = []
    for name, (file, draw, anchor) in drawings.items():
        with open(os.path.join(art_dir, file), "w", encoding="utf-8", newline="\n") as out:
            out.write(draw())
        entry = {"name": name, "art": f"{art_prefix}/{file}"}
        if anchor is not None:
            entry["anchor"] = anchor
        sprites.append(entry)
    with open(sprites_path, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps({"pixelsPerUnit": pixels_per_unit, "sprites": sprites}, indent=2) + "\n")
    print(f"{len(sprites)} drawings in {os.path.relpath(art_dir, root)}")


# Drawing primitives in the flat style of data/art/PALETTE.md: fills outlined in ink.
INK = "#2b2d42"
OUT = 'stroke="%s" stroke-width="6" stroke-linejoin="round"' % INK
THIN = 'stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"' % INK
NONE = 'stroke="none"'


def rect(x, y, w, h, fill, extra=OUT, r=0):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, r, fill, extra)


def circle(cx, cy, r, fill, extra=OUT):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def ellipse(cx, cy, rx, ry, fill, extra=OUT):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>' % (cx, cy, rx, ry, fill, extra)


def path(d, fill="none", extra=OUT):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def poly(pts, fill, extra=OUT):
    return '<polygon points="%s" fill="%s" %s/>' % (" ".join("%g,%g" % p for p in pts), fill, extra)
