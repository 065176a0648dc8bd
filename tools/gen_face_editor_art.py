#!/usr/bin/env python3
"""Writes the face editor's art: its round buttons (done, turn, costume, album, camera), the crop
frame's outline, the plain square its dark masks are tinted from, the name plate, and the costume
entries (each owned boss's body drawing, from data/art/boss). Flat fills with the ink outline of
data/art/PALETTE.md.

    python3 tools/gen_face_editor_art.py            (from the repository top)

Outputs data/art/face_editor/*.svg and data/sprites/FaceEditor.sprites.json.
"""

import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "face_editor")
SPRITES = os.path.join(ROOT, "data", "sprites")

INK = "#2b2d42"
WHITE = "#ffffff"
GREEN, GREEN_D = "#3e9c59", "#2f7444"
BLUE, BLUE_D = "#4d8fcc", "#3a6fa3"
GOLD, GOLD_D = "#f6c453", "#d99a21"
RED = "#d7263d"
CREAM = "#efe3c8"
SKY = "#bde8f7"
OUT = 'stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"' % INK

# BossID members in order; the last one is never offered as a costume.
BOSSES = ["principal", "teacher", "coach", "zombie", "wizard", "granny", "robot", "clown", "photoboss"]


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join("  " + line for line in body)))


def write(name, text):
    os.makedirs(ART, exist_ok=True)
    with open(os.path.join(ART, name), "w", encoding="utf-8") as out:
        out.write(text)


def round_button(fill, shade, icon):
    return svg(128, 128, ['<circle cx="64" cy="68" r="56" fill="%s" %s/>' % (shade, OUT),
                          '<circle cx="64" cy="62" r="56" fill="%s" %s/>' % (fill, OUT)] + icon)


def main():
    art = {
        "ButtonCrop": round_button(GREEN, GREEN_D, [
            '<path d="M34 64 L56 86 L96 40" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % WHITE]),
        "ButtonRotate": round_button(BLUE, BLUE_D, [
            '<path d="M40 76 A28 28 0 1 1 64 90" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % WHITE,
            '<path d="M24 64 L40 84 L56 64 Z" fill="%s"/>' % WHITE]),
        "ButtonCostume": round_button(GOLD, GOLD_D, [
            '<path d="M44 34 L30 42 L20 62 L34 70 L40 60 L40 94 L88 94 L88 60 L94 70 L108 62 L98 42 L84 34 '
            'Q64 48 44 34 Z" fill="%s" %s/>' % (RED, OUT)]),
        "ButtonAlbum": round_button(BLUE, BLUE_D, [
            '<path d="M30 36 L98 36 L98 88 L30 88 Z" fill="%s" %s/>' % (SKY, OUT),
            '<path d="M36 84 L54 62 L68 76 L78 66 L92 84 Z" fill="%s"/>' % GREEN,
            '<circle cx="82" cy="50" r="7" fill="%s"/>' % GOLD]),
        "ButtonCamera": round_button(BLUE, BLUE_D, [
            '<rect x="26" y="44" width="76" height="46" rx="8" fill="%s" %s/>' % (CREAM, OUT),
            '<rect x="48" y="34" width="30" height="12" rx="3" fill="%s" %s/>' % (CREAM, OUT),
            '<circle cx="64" cy="67" r="14" fill="%s" %s/>' % (SKY, OUT)]),
        # 0.8 units at 400 pixels a unit: the frame's edge.
        "FrameOutline": svg(320, 320, [
            '<rect x="4" y="4" width="312" height="312" fill="none" stroke="%s" stroke-width="6"/>' % WHITE,
            '<path d="M4 60 L4 4 L60 4 M260 4 L316 4 L316 60 M316 260 L316 316 L260 316 M60 316 L4 316 L4 260" '
            'fill="none" stroke="%s" stroke-width="14"/>' % WHITE]),
        "MaskSquare": svg(16, 16, ['<rect x="0" y="0" width="16" height="16" fill="%s"/>' % WHITE]),
        "NamePlate": svg(480, 88, ['<rect x="4" y="4" width="472" height="80" rx="36" fill="%s" %s/>' % (CREAM, OUT)]),
    }
    for name, text in art.items():
        write(name + ".svg", text)
    sprites = [{"name": name, "art": "art/face_editor/%s.svg" % name} for name in art]
    # Each costume: the boss's body drawing, about 0.4 units tall under the frame.
    for number, boss in enumerate(BOSSES):
        with open(os.path.join(ROOT, "data", "art", "boss", boss, "body.svg"), encoding="utf-8") as drawing:
            head = drawing.read(200)
        width, height = (float(v) for v in re.search(r'width="([0-9.]+)" height="([0-9.]+)"', head).groups())
        scale = 160.0 / height
        sprites.append({"name": "Costume_%d" % number, "art": "art/boss/%s/body.svg" % boss,
                        "size": [round(width * scale), 160]})
    with open(os.path.join(SPRITES, "FaceEditor.sprites.json"), "w", encoding="utf-8") as out:
        out.write(json.dumps({"pixelsPerUnit": 400, "sprites": sprites}, indent=2) + "\n")


if __name__ == "__main__":
    main()
