"""Shared pieces of the art generators: the SVG document and writing a drawing collection (the SVG
files and the sprite collection that lists them)."""

import json
import os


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
