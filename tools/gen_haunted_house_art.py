#!/usr/bin/env python3
"""Writes the haunted house's art: the hall (purple wallpaper, tall windows with the moon, a
staircase, portraits, cobwebs and candles, the creaking floorboards), the tombstone, the bats' beam,
the bat hanging and its two wing frames, the owl resting and throwing on its perch with the pellet it
throws, the witch on her broom, what she throws (a potion, a pumpkin) and drops (a skull, a brick).
Flat fills with the ink outline of data/art/PALETTE.md; no words.

The crypt's residents come from tools/haunted_house_crypt_art.py when it is there:
    haunted_house_crypt_art.drawings() -> {sprite name: (file, draw, anchor)}, drawn into the same
    collection.

    python3 tools/gen_haunted_house_art.py     (from the repository top)

Outputs data/art/stage/hauntedhouse/*.svg and data/sprites/Stage_HauntedHouse.sprites.json (288
pixels a unit).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NONE, OUT, RED, RED_D, THIN, WHITE, WOOD, WOOD_D,
    circle, ellipse, path, poly, rect, svg, write_collection)

try:
    import haunted_house_crypt_art  # noqa: E402
except ImportError:
    haunted_house_crypt_art = None

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "hauntedhouse")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_HauntedHouse.sprites.json")
PPU = 288

WALL, WALL_D = "#4b3a6b", "#3a2c55"
NIGHT, MOON = "#1f2547", "#f3efc9"
BOARD, BOARD_D = "#5a3f2e", "#443022"
STONE, STONE_D = "#9aa0a8", "#70767f"
FEATHER, FEATHER_D = "#a87c52", "#7d5a3a"
ORANGE, ORANGE_D = "#f28b3c", "#c9651f"
PURPLE = "#9a6fc4"
FLAME = "#ffd76a"


def px(units):
    return int(round(units * PPU))


# The hall: 1440 x 980 pixels (5.0 x 3.4 units) fills the 21:9 view's width and the 4:3 view's
# height with its root 0.297 lower; the floor's top line is 0.7 below the picture's middle.
W, H = 1440, 980
FLOOR_Y = int(round((H / 2 / PPU + 0.7) * PPU))


def stroke(colour, width):
    return 'stroke="%s" stroke-width="%d" stroke-linecap="round"' % (colour, width)


def window(x, y, w, h, moon=False):
    body = [rect(x, y, w, h, NIGHT, OUT, 8)]
    if moon:
        body += [circle(x + w * 0.62, y + h * 0.3, w * 0.22, MOON, NONE), circle(x + w * 0.7, y + h * 0.26, w * 0.2, NIGHT, NONE)]
    body += [path("M%d %d L%d %d" % (x + w / 2, y, x + w / 2, y + h), extra=stroke(INK, 6)),
             path("M%d %d L%d %d" % (x, y + h / 2, x + w, y + h / 2), extra=stroke(INK, 6)),
             path("M%d %d L%d %d L%d %d" % (x - 14, y - 10, x + w / 2, y - 50, x + w + 14, y - 10), extra=stroke(INK, 8))]
    return body


def cobweb(x, y, r, flip=1):
    lines = [path("M%d %d L%d %d" % (x, y, x + flip * r * c, y + r * s), extra=stroke(CREAM, 2))
             for c, s in ((1, 0), (0.92, 0.38), (0.7, 0.7), (0.38, 0.92), (0, 1))]
    arcs = [path("M%d %d Q%d %d %d %d" % (x + flip * k * r / 4, y, x + flip * k * r / 5, y + k * r / 5, x, y + k * r / 4),
                 extra=stroke(CREAM, 2)) for k in (1, 2, 3, 4)]
    return lines + arcs


def candle(x, y):
    return [rect(x - 8, y - 40, 16, 40, CREAM, THIN), ellipse(x, y - 52, 6, 12, FLAME, THIN)]


def portrait(x, y, w, h):
    return [rect(x, y, w, h, GOLD_D, OUT, 6), rect(x + 12, y + 12, w - 24, h - 24, GREEN_D, THIN),
            ellipse(x + w / 2, y + h * 0.42, w * 0.2, h * 0.16, STONE, THIN),
            circle(x + w * 0.43, y + h * 0.4, 4, RED, NONE), circle(x + w * 0.57, y + h * 0.4, 4, RED, NONE),
            path("M%d %d Q%d %d %d %d" % (x + 20, y + h - 12, x + w / 2, y + h * 0.55, x + w - 20, y + h - 12), fill=INK, extra=THIN)]


def house():
    body = [rect(0, 0, W, FLOOR_Y, WALL, NONE)]
    # Striped wallpaper and a dado rail at hip height.
    for x in range(0, W, 60):
        body.append(rect(x, 0, 24, FLOOR_Y, WALL_D, NONE))
    body += [rect(0, FLOOR_Y - 130, W, 130, BOARD_D, NONE), path("M0 %d L%d %d" % (FLOOR_Y - 130, W, FLOOR_Y - 130), extra=stroke(INK, 6))]
    body += window(420, 170, 180, 300, moon=True) + window(840, 170, 180, 300)
    # A staircase climbing to the right, its banister and posts.
    steps = [(1080 + 40 * k, FLOOR_Y - 36 * (k + 1)) for k in range(9)]
    body.append(poly([(1060, FLOOR_Y)] + [p for x, y in steps for p in ((x, y + 36), (x, y))] + [(W, steps[-1][1]), (W, FLOOR_Y)],
                     BOARD, OUT))
    body += [path("M1060 %d L%d %d" % (FLOOR_Y - 90, W, steps[-1][1] - 90), extra=stroke(INK, 10))]
    body += [path("M%d %d L%d %d" % (x, y, x, y - 90), extra=stroke(INK, 5)) for x, y in steps[::2]]
    body += portrait(150, 260, 150, 190) + portrait(640, 240, 120, 150)
    body += cobweb(0, 0, 160) + cobweb(W, 0, 140, -1)
    for x in (230, 700, 1000):
        body += candle(x, FLOOR_Y - 138)
    # Creaking floorboards with nail heads and a rug.
    body += [rect(0, FLOOR_Y, W, H - FLOOR_Y, BOARD, NONE), path("M0 %d L%d %d" % (FLOOR_Y, W, FLOOR_Y), extra=stroke(INK, 6))]
    for y in range(FLOOR_Y + 45, H, 45):
        body.append(path("M0 %d L%d %d" % (y, W, y), extra=stroke(BOARD_D, 4)))
    for k, y in enumerate(range(FLOOR_Y, H, 45)):
        for x in range(80 + (k % 2) * 120, W, 240):
            body.append(path("M%d %d L%d %d" % (x, y, x, y + 45), extra=stroke(BOARD_D, 4)))
    body.append(ellipse(W / 2, FLOOR_Y + 120, 330, 50, RED_D, THIN))
    return svg(W, H, body)


def tombstone():
    w, h = px(0.3), px(0.36)
    return svg(w, h, [path("M8 %d L8 60 Q%d 4 %d 60 L%d %d Z" % (h - 8, w / 2, w - 8, w - 8, h - 8), fill=STONE, extra=OUT),
                      path("M%d 70 L%d 140 M%d 96 L%d 96" % (w / 2, w / 2, w / 2 - 24, w / 2 + 24), extra=stroke(STONE_D, 10)),
                      rect(0, h - 20, w, 20, GREEN, THIN)])


def beam():
    w, h = px(1.2), px(0.1)
    return svg(w, h, [rect(3, 3, w - 6, h - 6, WOOD, OUT, 4)] +
               [path("M%d 8 L%d %d" % (x, x + 30, h - 8), extra=stroke(WOOD_D, 3)) for x in range(30, w - 40, 90)] +
               cobweb(w - 4, h - 4, 50, -1))


def bat_rest():
    w, h = px(0.2), px(0.16)
    return svg(w, h, [path("M%d 4 L%d 18" % (w / 2, w / 2), extra=stroke(INK, 4)),
                      path("M%d 16 Q%d 10 %d 40 Q%d %d %d %d Q%d %d %d 40 Q%d 10 %d 16 Z" % (
                          w / 2 - 6, w / 2 - 26, w / 2 - 22, w / 2 - 20, h - 10, w / 2, h - 4, w / 2 + 20, h - 10, w / 2 + 22,
                          w / 2 + 26, w / 2 + 6), fill=NIGHT, extra=OUT),
                      circle(w / 2 - 7, h - 22, 3, RED, NONE), circle(w / 2 + 7, h - 22, 3, RED, NONE)])


def bat_fly(up):
    w, h = px(0.24), px(0.16)
    cx, cy = w / 2, h / 2
    tip = 8 if up else h - 8
    wing = lambda s: "M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        cx, cy, cx + s * 20, tip, cx + s * (w / 2 - 6), tip, cx + s * (w / 2 - 14), cy + 10, cx + s * 30, cy + 4, cx + s * 16, cy + 12, cx, cy + 6)
    return lambda: svg(w, h, [path(wing(1), fill=NIGHT, extra=THIN), path(wing(-1), fill=NIGHT, extra=THIN),
                              ellipse(cx, cy + 4, 12, 14, NIGHT, OUT), poly([(cx - 10, cy - 8), (cx - 6, cy - 18), (cx - 2, cy - 8)], NIGHT, THIN),
                              poly([(cx + 10, cy - 8), (cx + 6, cy - 18), (cx + 2, cy - 8)], NIGHT, THIN),
                              circle(cx - 5, cy + 2, 3, RED, NONE), circle(cx + 5, cy + 2, 3, RED, NONE)])


def perch():
    w, h = px(0.5), px(0.12)
    return svg(w, h, [path("M4 %d Q%d %d %d %d" % (h / 2, w / 2, h / 2 - 14, w - 4, h / 2 + 6), extra=stroke(WOOD_D, 22)),
                      path("M%d %d L%d %d" % (w * 0.7, h / 2, w * 0.85, 6), extra=stroke(WOOD_D, 10)),
                      ellipse(w * 0.88, 10, 14, 8, GREEN, THIN)])


def owl(throwing):
    w, h = px(0.3), px(0.34)
    cx = w / 2

    def draw():
        body = [ellipse(cx, h * 0.58, w * 0.36, h * 0.38, FEATHER, OUT), ellipse(cx, h * 0.66, w * 0.22, h * 0.26, CREAM, THIN),
                poly([(cx - w * 0.3, h * 0.22), (cx - w * 0.2, 6), (cx - w * 0.08, h * 0.2)], FEATHER_D, THIN),
                poly([(cx + w * 0.3, h * 0.22), (cx + w * 0.2, 6), (cx + w * 0.08, h * 0.2)], FEATHER_D, THIN),
                circle(cx - 20, h * 0.36, 16, WHITE, THIN), circle(cx + 20, h * 0.36, 16, WHITE, THIN)]
        if throwing:
            # Eyes squeezed with laughter, beak open, a wing flung forward.
            body += [path("M%d %d Q%d %d %d %d" % (cx - 30, h * 0.37, cx - 20, h * 0.3, cx - 10, h * 0.37), extra=stroke(INK, 5)),
                     path("M%d %d Q%d %d %d %d" % (cx + 10, h * 0.37, cx + 20, h * 0.3, cx + 30, h * 0.37), extra=stroke(INK, 5)),
                     poly([(cx - 8, h * 0.44), (cx + 8, h * 0.44), (cx, h * 0.56)], ORANGE_D, THIN),
                     path("M%d %d Q%d %d %d %d" % (cx - w * 0.3, h * 0.55, cx - w * 0.5, h * 0.4, cx - w * 0.46, h * 0.3),
                          fill=FEATHER_D, extra=OUT)]
        else:
            body += [circle(cx - 20, h * 0.36, 7, INK, NONE), circle(cx + 20, h * 0.36, 7, INK, NONE),
                     poly([(cx - 7, h * 0.44), (cx + 7, h * 0.44), (cx, h * 0.52)], ORANGE, THIN),
                     path("M%d %d Q%d %d %d %d" % (cx - w * 0.32, h * 0.5, cx - w * 0.36, h * 0.7, cx - w * 0.2, h * 0.86),
                          extra=stroke(FEATHER_D, 8))]
        body += [path("M%d %d L%d %d M%d %d L%d %d" % (cx - 12, h - 8, cx - 12, h - 2, cx + 12, h - 8, cx + 12, h - 2),
                      extra=stroke(ORANGE_D, 6))]
        return svg(w, h, body)
    return draw


def pellet():
    s = px(0.09)
    return svg(s, s, [ellipse(s / 2, s / 2, s / 2 - 4, s / 2 - 8, STONE_D, THIN),
                      path("M%d %d L%d %d" % (8, s / 2, s - 8, s / 2 - 4), extra=stroke(CREAM, 3))])


def witch():
    w, h = px(0.5), px(0.4)
    return svg(w, h, [
        path("M20 %d L%d %d" % (h * 0.72, w - 60, h * 0.66), extra=stroke(WOOD_D, 10)),
        poly([(w - 70, h * 0.58), (w - 10, h * 0.5), (w - 14, h * 0.8), (w - 70, h * 0.74)], GOLD_D, OUT),
        path("M%d %d Q%d %d %d %d L%d %d Z" % (w * 0.3, h * 0.72, w * 0.42, h * 0.3, w * 0.6, h * 0.5, w * 0.66, h * 0.7),
             fill=INK, extra=OUT),
        circle(w * 0.42, h * 0.34, 26, GREEN, OUT),
        poly([(w * 0.25, h * 0.28), (w * 0.6, h * 0.24), (w * 0.52, 4)], INK, OUT),
        rect(w * 0.22, h * 0.25, w * 0.42, 10, PURPLE, THIN),
        poly([(w * 0.33, h * 0.36), (w * 0.26, h * 0.42), (w * 0.35, h * 0.4)], GREEN_D, THIN),
        circle(w * 0.45, h * 0.32, 4, GOLD, NONE),
        path("M%d %d Q%d %d %d %d" % (w * 0.38, h * 0.42, w * 0.44, h * 0.47, w * 0.5, h * 0.41), extra=stroke(INK, 4)),
    ])


def potion():
    w, h = px(0.12), px(0.16)
    return svg(w, h, [rect(w / 2 - 8, 6, 16, 16, WOOD, THIN), rect(w / 2 - 6, 20, 12, 14, CREAM, THIN),
                      circle(w / 2, h * 0.62, w / 2 - 6, GREEN, OUT), ellipse(w / 2 - 6, h * 0.56, 5, 8, WHITE, NONE)])


def pumpkin():
    s = px(0.16)
    return svg(s, s, [rect(s / 2 - 5, 4, 10, 14, GREEN_D, THIN), ellipse(s / 2, s * 0.58, s / 2 - 4, s * 0.38, ORANGE, OUT),
                      path("M%d %d Q%d %d %d %d" % (s / 2, 18, s / 2 - 12, s * 0.6, s / 2, s - 10), extra=stroke(ORANGE_D, 4)),
                      poly([(s * 0.3, s * 0.5), (s * 0.4, s * 0.42), (s * 0.42, s * 0.54)], INK, NONE),
                      poly([(s * 0.7, s * 0.5), (s * 0.6, s * 0.42), (s * 0.58, s * 0.54)], INK, NONE),
                      path("M%d %d L%d %d L%d %d L%d %d" % (s * 0.3, s * 0.7, s * 0.42, s * 0.76, s * 0.58, s * 0.7, s * 0.7, s * 0.76),
                           extra=stroke(INK, 5))])


def skull():
    s = px(0.14)
    return svg(s, s, [circle(s / 2, s * 0.44, s * 0.36, CREAM, OUT), rect(s * 0.3, s * 0.66, s * 0.4, s * 0.24, CREAM, OUT, 6),
                      circle(s * 0.36, s * 0.44, 8, INK, NONE), circle(s * 0.64, s * 0.44, 8, INK, NONE),
                      poly([(s / 2, s * 0.54), (s * 0.45, s * 0.64), (s * 0.55, s * 0.64)], INK, NONE)])


def brick():
    w, h = px(0.16), px(0.1)
    return svg(w, h, [rect(4, 4, w - 8, h - 8, RED_D, OUT, 4), path("M14 %d L%d %d" % (h / 2, w - 14, h / 2), extra=stroke(RED, 4))])


DRAWINGS = {
    "House": ("house.svg", house, None),
    "Tombstone": ("tombstone.svg", tombstone, None),
    "Beam": ("beam.svg", beam, None),
    "BatRest": ("bat_rest.svg", bat_rest, None),
    "BatFly0": ("bat_fly_0.svg", bat_fly(True), None),
    "BatFly1": ("bat_fly_1.svg", bat_fly(False), None),
    "Perch": ("perch.svg", perch, None),
    "Owl": ("owl.svg", owl(False), None),
    "OwlThrow": ("owl_throw.svg", owl(True), None),
    "OwlPellet": ("owl_pellet.svg", pellet, None),
    "Witch": ("witch.svg", witch, None),
    "Potion": ("potion.svg", potion, None),
    "Pumpkin": ("pumpkin.svg", pumpkin, None),
    "Skull": ("skull.svg", skull, None),
    "Brick": ("brick.svg", brick, None),
}
if haunted_house_crypt_art is not None:
    DRAWINGS.update(haunted_house_crypt_art.drawings())


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
