#!/usr/bin/env python3
"""Writes the playground's art: the yard with the road behind it, the ground, and the props
(pylon, ice-cream truck with its sign and cone, the ice cream, sand bucket and piles, seesaw,
swing tire, poop machine with its flying maker, poop and stains). Flat fills with the ink outline
of data/art/PALETTE.md, in the classroom's style.

    python3 tools/gen_playground_art.py     (from the repository top)

Outputs data/art/stage/playground/*.svg and data/sprites/Stage_Playground.sprites.json
(288 pixels a unit, as the classroom).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import svg, write_collection  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "playground")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Playground.sprites.json")

INK = "#2b2d42"
RED, RED_D = "#d7263d", "#a11d2e"
GOLD, GOLD_D = "#f6c453", "#d99a21"
CYAN, CYAN_L = "#5bc0eb", "#bde8f7"
METAL, METAL_D = "#c9d1d9", "#8a96a3"
WOOD, WOOD_D = "#a0673c", "#7a4a26"
GREEN, GREEN_D = "#3e7c59", "#2f5f44"
CREAM, CREAM_D = "#efe3c8", "#dccca8"
FLOOR, FLOOR_D = "#b5835a", "#94683f"
SHIRT, SHIRT_D = "#4d8fcc", "#3a6fa3"
SKIN, SKIN_D = "#f4c095", "#e09f7d"
NAVY = "#3a4f7a"
WHITE = "#ffffff"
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


def cloud(cx, cy, s):
    return [ellipse(cx, cy, 60 * s, 26 * s, WHITE, THIN), circle(cx - 22 * s, cy - 14 * s, 24 * s, WHITE, NONE),
            circle(cx + 18 * s, cy - 18 * s, 28 * s, WHITE, NONE)]


# --- the yard ---------------------------------------------------------------------------------

W = 1600  # wider than the classroom's 1024 so that a 21:9 screen is filled too
X0 = (W - 1024) / 2  # the 16:9 view's left edge in the drawing


def background():
    """W x 768: sky, the school across the road, the road the truck comes along, the yard's fence
    and grass. The ground sprite lies over the bottom; the middle 1024 fill a 16:9 screen."""
    body = [rect(0, 0, W, 768, CYAN_L, NONE)]
    body += [circle(X0 + 900, 190, 46, GOLD, OUT)]
    body += cloud(X0 + 200, 190, 1.0) + cloud(X0 + 620, 160, 0.8) + cloud(90, 230, 0.7) + cloud(W - 120, 210, 0.9)
    # The school across the road, and houses beyond the 16:9 edges.
    body += [rect(X0 + 40, 250, 360, 170, CREAM, OUT), rect(X0 + 40, 236, 360, 20, CREAM_D, OUT)]
    for i in range(5):
        body.append(rect(X0 + 62 + i * 68, 280, 44, 44, CYAN, THIN))
        body.append(rect(X0 + 62 + i * 68, 350, 44, 44, CYAN, THIN))
    body += [rect(X0 + 600, 300, 300, 120, CREAM_D, OUT)]
    for i in range(4):
        body.append(rect(X0 + 622 + i * 70, 326, 40, 40, CYAN, THIN))
    for x in (60, W - 240):
        body += [rect(x, 320, 180, 100, CREAM, OUT), poly([(x - 14, 322), (x + 90, 262), (x + 194, 322)], RED, OUT),
                 rect(x + 30, 344, 40, 40, CYAN, THIN), rect(x + 110, 350, 40, 70, WOOD, THIN)]
    # Trees between.
    for x in (X0 + 470, X0 + 540, X0 + 960, 20, W - 30):
        body += [rect(x - 8, 340, 16, 80, WOOD, THIN), circle(x, 330, 38, GREEN, OUT)]
    # The road.
    body += [rect(-10, 420, W + 20, 90, METAL_D, OUT)]
    body += [rect(20 + i * 130, 460, 70, 10, WHITE, NONE) for i in range(W // 130 + 1)]
    body += [rect(-10, 506, W + 20, 10, METAL, THIN)]
    # Grass and the fence.
    body += [rect(-10, 516, W + 20, 260, GREEN, NONE)]
    body += [path("M0 560 L%d 560 M0 590 L%d 590" % (W, W), extra='stroke="%s" stroke-width="8"' % WOOD_D)]
    body += [rect(10 + i * 64, 536, 14, 70, WOOD, THIN) for i in range(W // 64)]
    body += [path("M%g 640 l8 -16 l8 16" % (40 + i * 97), extra='stroke="%s" stroke-width="5"' % GREEN_D)
             for i in range(W // 97)]
    return svg(W, 768, body)


def ground():
    """The yard's ground, W x 128: packed earth under a strip of grass."""
    body = [rect(0, 0, W, 128, FLOOR, NONE), rect(0, 0, W, 14, GREEN_D, NONE)]
    body += [ellipse(150 + i * 240, 70 + (i % 2) * 20, 46, 10, FLOOR_D, NONE) for i in range(W // 240)]
    body += [path("M0 2 L%d 2" % W, extra='stroke="%s" stroke-width="4"' % INK)]
    return svg(W, 128, body)


DRAWINGS = {
    "Background": ("background.svg", background, None),
    "Floor": ("floor.svg", ground, [0.5, 1.0]),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, 288, ROOT)


if __name__ == "__main__":
    main()
