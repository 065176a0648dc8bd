#!/usr/bin/env python3
"""Writes the school hallway's art: the hall (tiled wall, a band of notice boards, the floor), the
locker (its inside with shelves, its door), the nerd and the picture on his door, the key, the bell
with its wall bracket and striker, the classroom door shut and open, the drinking fountain and the
lockers' contents. Flat fills with the ink outline of data/art/PALETTE.md; no words on any of it.

    python3 tools/gen_hallway_art.py     (from the repository top)

Outputs data/art/stage/hallway/*.svg and data/sprites/Stage_Hallway.sprites.json (288 pixels a unit).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CREAM_D, CYAN, CYAN_L, FLOOR, FLOOR_D, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY, NAVY_D,
    NONE, OUT, RED, RED_D, SHIRT, SHIRT_D, SKIN, SKIN_D, THIN, WHITE, WOOD, WOOD_D, circle, ellipse, path, poly, rect,
    svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "hallway")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Hallway.sprites.json")
PPU = 288

TEAL, TEAL_D = "#4aa3a2", "#2f7877"
WALL, WALL_D = "#e8dcc0", "#cdbf9f"
TILE = "#d9cba8"


def px(units):
    return int(round(units * PPU))


# --- the hall -----------------------------------------------------------------------------------

W, H = 1600, 800  # 5.56 x 2.78 units: a 21:9 screen's width and the 4:3 screen's height
FLOOR_Y = int(round((H / 2 / PPU + 0.7) * PPU))  # the floor's top (y -0.7) in the picture


def hall():
    body = [rect(0, 0, W, FLOOR_Y, WALL, NONE)]
    # Ceiling with lamps, a tiled lower wall, a band of notice boards and posters, the skirting.
    body += [rect(0, 0, W, 70, CREAM_D, NONE), rect(0, 66, W, 8, WALL_D, NONE)]
    body += [rect(60 + i * 260, 20, 150, 22, WHITE, THIN, 8) for i in range(7)]
    for i in range(W // 40 + 1):
        body.append(rect(i * 40, FLOOR_Y - 250, 40, 250, TILE if i % 2 else WALL_D, NONE))
    body += [rect(0, FLOOR_Y - 262, W, 14, TEAL, NONE)]
    for i in range(9):
        x = 40 + i * 180
        body += [rect(x, 150, 120, 90, WOOD, OUT, 4), rect(x + 10, 160, 100, 70, "#c49a6c", NONE, 2)]
        body += [rect(x + 20 + k * 28, 172 + (k % 2) * 12, 20, 26, [WHITE, GOLD, CYAN_L][k % 3], NONE) for k in range(3)]
        body.append(circle(x + 60, 166, 5, RED, NONE))
    body += [rect(0, FLOOR_Y - 24, W, 24, TEAL_D, NONE)]
    # The floor: polished tiles with a shine.
    body += [rect(0, FLOOR_Y, W, H - FLOOR_Y, FLOOR, NONE)]
    for i in range(W // 100 + 1):
        body.append(path("M%d %d L%d %d" % (i * 100, FLOOR_Y, i * 100 - 60, H), extra='stroke="%s" stroke-width="3"' % FLOOR_D))
    body += [path("M0 %d L%d %d" % (FLOOR_Y + 60 * k, W, FLOOR_Y + 60 * k), extra='stroke="%s" stroke-width="3"' % FLOOR_D)
             for k in range(1, 4)]
    body += [path("M0 %d L%d %d" % (FLOOR_Y, W, FLOOR_Y), extra='stroke="%s" stroke-width="5"' % INK)]
    return svg(W, H, body)


# --- the locker ---------------------------------------------------------------------------------

LW, LH = px(0.19), px(0.82)


def locker_inside():
    body = [rect(3, 3, LW - 6, LH - 6, TEAL_D, OUT, 4), rect(9, 12, LW - 18, LH - 24, "#253b3b", NONE, 2)]
    body += [rect(9, y, LW - 18, 5, METAL_D, NONE) for y in (50, 118, 176)]
    body.append(rect(LW / 2 - 10, 20, 20, 6, METAL, NONE))  # the coat hook
    return svg(LW, LH, body)


def locker_door():
    body = [rect(3, 3, LW - 6, LH - 6, TEAL, OUT, 4)]
    body += [path("M12 %d L%d %d" % (y, LW - 12, y), extra='stroke="%s" stroke-width="4"' % TEAL_D) for y in (22, 30, 38)]
    body += [path("M12 %d L%d %d" % (y, LW - 12, y), extra='stroke="%s" stroke-width="4"' % TEAL_D)
             for y in (LH - 46, LH - 38, LH - 30)]
    body += [rect(LW - 20, LH / 2 - 16, 9, 32, METAL, THIN, 3), circle(LW - 15, LH / 2 + 26, 5, METAL_D, THIN)]
    return svg(LW, LH, body)


def nerd():
    w, h = px(0.15), px(0.62)
    c = w / 2
    body = [rect(c - 16, h - 70, 12, 64, NAVY, THIN, 3), rect(c + 4, h - 70, 12, 64, NAVY, THIN, 3),
            rect(c - 19, h - 12, 17, 10, INK, NONE, 3), rect(c + 2, h - 12, 17, 10, INK, NONE, 3),
            rect(c - 20, 62, 40, 82, GREEN, OUT, 8), path("M%g 66 L%g 100 L%g 66" % (c - 8, c, c + 8), fill=WHITE, extra=THIN),
            rect(c - 4, 70, 8, 30, RED, NONE),
            circle(c, 36, 24, SKIN, OUT), path("M%g 20 Q%g 4 %g 20" % (c - 22, c, c + 22), fill=WOOD_D, extra=THIN),
            circle(c - 9, 36, 8, WHITE, THIN), circle(c + 9, 36, 8, WHITE, THIN), circle(c - 9, 36, 3, INK, NONE),
            circle(c + 9, 36, 3, INK, NONE), path("M%g 36 L%g 36" % (c - 1, c + 1), extra=THIN),
            path("M%g 50 Q%g 55 %g 50" % (c - 6, c, c + 6), extra=THIN)]
    return svg(w, h, body)


def nerd_figure():
    s = px(0.09)
    c = s / 2
    return svg(s, s, [circle(c, c, c - 3, SKIN, THIN), circle(c - 5, c - 1, 4, WHITE, THIN), circle(c + 5, c - 1, 4, WHITE, THIN),
                      path("M%g %g Q%g %g %g %g" % (c - 5, c + 7, c, c + 10, c + 5, c + 7), extra=THIN)])


def key():
    w, h = px(0.14), px(0.1)
    return svg(w, h, [circle(14, h / 2, 10, GOLD, OUT), circle(14, h / 2, 4, GOLD_D, NONE),
                      rect(22, h / 2 - 3, w - 28, 7, GOLD, THIN, 2), rect(w - 14, h / 2 + 2, 5, 8, GOLD, THIN, 1),
                      rect(w - 24, h / 2 + 2, 5, 6, GOLD, THIN, 1)])


def bell():
    w, h = px(0.2), px(0.18)
    c = w / 2
    return svg(w, h, [rect(c - 5, 2, 10, 10, METAL_D, THIN, 3),
                      path("M%g %g Q%g 10 %g %g L%g %g Z" % (c - 24, h - 14, c, c + 24, h - 14, c + 30, h - 8), fill=GOLD,
                           extra=OUT),
                      path("M%g %g L%g %g" % (c - 30, h - 8, c + 30, h - 8), extra=OUT), circle(c, h - 5, 5, GOLD_D, THIN),
                      path("M%g 22 Q%g 30 %g 40" % (c - 8, c - 12, c - 14), extra='stroke="%s" stroke-width="4"' % WHITE)])


def bell_bracket():
    w, h = px(0.3), px(0.34)
    return svg(w, h, [rect(w / 2 - 34, 6, 68, 26, WOOD, OUT, 6), rect(w / 2 - 5, 28, 10, 30, METAL_D, THIN, 2),
                      circle(w / 2 - 22, 19, 4, METAL, NONE), circle(w / 2 + 22, 19, 4, METAL, NONE)])


def bell_striker():
    w, h = px(0.1), px(0.06)
    return svg(w, h, [rect(2, h / 2 - 3, w - 14, 6, METAL_D, THIN, 2), circle(w - 8, h / 2, 6, METAL, THIN)])


DW, DH = px(0.42), px(0.96)


def door(open_):
    body = [rect(6, 6, DW - 12, DH - 6, WOOD_D, OUT, 4)]  # the frame
    if open_:
        # The doorway: the classroom's dark inside, a desk's edge, the door leaf swung towards us.
        body += [rect(18, 18, DW - 36, DH - 18, "#3b3f58", NONE), rect(26, DH - 90, 60, 10, WOOD, NONE),
                 rect(30, DH - 80, 6, 60, WOOD_D, NONE), poly([(DW - 18, 18), (DW - 2, 4), (DW - 2, DH), (DW - 18, DH)], WOOD, OUT)]
    else:
        body += [rect(18, 18, DW - 36, DH - 18, WOOD, OUT, 2), rect(36, 40, DW - 72, 90, CYAN_L, THIN, 4),
                 path("M%g 40 L%g 130" % (DW / 2, DW / 2), extra=THIN), rect(36, 170, DW - 72, 80, WOOD_D, NONE, 4),
                 circle(DW - 40, DH / 2 + 20, 8, GOLD, THIN)]
    return svg(DW, DH, body)


def fountain():
    w, h = px(0.3), px(0.5)
    return svg(w, h, [rect(w / 2 - 14, 60, 28, h - 64, METAL_D, OUT, 4),
                      path("M8 40 L%g 40 L%g 70 L18 70 Z" % (w - 8, w - 18), fill=METAL, extra=OUT),
                      ellipse(w / 2, 44, w / 2 - 18, 7, "#7fb8d6", THIN),
                      rect(w / 2 + 12, 20, 10, 24, METAL_D, THIN, 3), circle(w / 2 + 17, 18, 6, CYAN, THIN),
                      rect(w - 30, 62, 16, 10, RED, THIN, 3)])


def books():
    w, h = px(0.14), px(0.1)
    cols = [RED, SHIRT, GREEN, GOLD]
    return svg(w, h, [rect(4 + i * 9, 6 + (i % 2) * 4, 9, h - 10 - (i % 2) * 4, cols[i], THIN, 1) for i in range(4)])


def trophy():
    w, h = px(0.1), px(0.11)
    return svg(w, h, [path("M6 4 L%g 4 L%g 18 Q%g 20 %g 18 Z" % (w - 6, w - 10, w / 2, 10), fill=GOLD, extra=THIN),
                      rect(w / 2 - 3, 18, 6, 8, GOLD_D, NONE), rect(w / 2 - 9, h - 6, 18, 5, WOOD, THIN, 1)])


def backpack():
    w, h = px(0.13), px(0.15)
    return svg(w, h, [rect(4, 8, w - 8, h - 12, RED, OUT, 10), rect(10, h / 2, w - 20, h / 2 - 10, RED_D, THIN, 6),
                      path("M%g 8 Q%g 0 %g 8" % (w / 2 - 8, w / 2, w / 2 + 8), extra=THIN)])


def jacket():
    w, h = px(0.14), px(0.18)
    return svg(w, h, [path("M%g 4 L6 14 L6 %g L%g %g L%g 4 Z" % (w / 2 - 6, h - 4, w - 6, h - 4, w / 2 + 6), fill=SHIRT,
                           extra=OUT), path("M%g 4 L%g %g" % (w / 2, w / 2, h - 4), extra=THIN)])


def apple():
    s = px(0.07)
    return svg(s, s, [circle(s / 2, s / 2 + 2, s / 2 - 4, RED, THIN), rect(s / 2 - 1, 1, 3, 6, WOOD_D, NONE)])


def lunchbox():
    w, h = px(0.12), px(0.08)
    return svg(w, h, [rect(3, 6, w - 6, h - 9, CYAN, OUT, 4), rect(w / 2 - 8, 1, 16, 7, "none", THIN, 3)])


def sneaker():
    w, h = px(0.13), px(0.06)
    return svg(w, h, [path("M4 %g L4 4 L%g 4 Q%g %g %g %g Z" % (h - 4, w / 2, w - 2, h / 2, w - 4, h - 4), fill=WHITE,
                           extra=THIN), rect(4, h - 8, w - 8, 5, RED, NONE)])


def ball():
    s = px(0.08)
    return svg(s, s, [circle(s / 2, s / 2, s / 2 - 3, GOLD, THIN), path("M3 %g L%g %g" % (s / 2, s - 3, s / 2), extra=THIN)])


DRAWINGS = {
    "Hall": ("hall.svg", hall, None),
    "LockerInside": ("locker_inside.svg", locker_inside, None),
    "LockerDoor": ("locker_door.svg", locker_door, [0.0, 0.5]),
    "Nerd": ("nerd.svg", nerd, None),
    "NerdFigure": ("nerd_figure.svg", nerd_figure, None),
    "Key": ("key.svg", key, None),
    "Bell": ("bell.svg", bell, None),
    "BellBracket": ("bell_bracket.svg", bell_bracket, None),
    "BellStriker": ("bell_striker.svg", bell_striker, None),
    "DoorClosed": ("door_closed.svg", lambda: door(False), None),
    "DoorOpen": ("door_open.svg", lambda: door(True), None),
    "Fountain": ("fountain.svg", fountain, None),
    "Books": ("books.svg", books, None),
    "Trophy": ("trophy.svg", trophy, None),
    "Backpack": ("backpack.svg", backpack, None),
    "Jacket": ("jacket.svg", jacket, None),
    "Apple": ("apple.svg", apple, None),
    "Lunchbox": ("lunchbox.svg", lunchbox, None),
    "Sneaker": ("sneaker.svg", sneaker, None),
    "Ball": ("ball.svg", ball, None),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
