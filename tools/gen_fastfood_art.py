#!/usr/bin/env python3
"""Writes the diner's art: the room (tiled wall, window, checked floor), the counter, the deep
fryer (its body, the front panel drawn over a frying boss, the bubbling oil), the display case at
each crack stage, the menu board (pictures of the dishes and a coin, no words), the three dishes,
the soda fountain, the floor tile closed and lifted, the peeking and the running mouse, and the
batter coating a fried boss wears. Flat fills with the ink outline of data/art/PALETTE.md.

    python3 tools/gen_fastfood_art.py     (from the repository top)

Outputs data/art/stage/fastfood/*.svg and data/sprites/Stage_FastFood.sprites.json (288 pixels a unit).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CREAM_D, CYAN, CYAN_L, GOLD, GOLD_D, INK, METAL, METAL_D, NONE, OUT, RED, RED_D, THIN, WHITE, WOOD,
    WOOD_D, circle, ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "fastfood")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_FastFood.sprites.json")
PPU = 288

TILE, TILE_D = "#f7f3ea", "#d9d2c3"
MINT, MINT_D = "#7fc8a9", "#5aa386"
OIL, OIL_D = "#e8b23a", "#c98f1c"
BUN, BUN_D = "#e0a052", "#b97a33"
PATTY = "#6b3b22"
LETTUCE = "#6cbf4a"
MOUSE, MOUSE_D = "#9a9aa6", "#73737f"
PINK = "#f2a0b0"
GLASS = "#bde8f755"


def px(units):
    return int(round(units * PPU))


# --- the room -----------------------------------------------------------------------------------

W = 1600  # a 21:9 screen is filled; the middle 1024 are the 16:9 view
H = 1000  # tall enough for the 4:3 view, which sees the diner 0.333 lower
TOP = 0.3 + H / 2 / PPU  # local y of the picture's top edge (it hangs at y 0.3)
FLOOR_Y = px(TOP + 0.7)  # the floor's top line, local y -0.7


def room():
    body = [rect(0, 0, W, FLOOR_Y, TILE, NONE)]
    # Square wall tiles with a mint band at counter height and a red one under the ceiling.
    for y in range(0, FLOOR_Y, 48):
        body.append(path("M0 %d L%d %d" % (y, W, y), extra='stroke="%s" stroke-width="3"' % TILE_D))
    for x in range(0, W, 48):
        body.append(path("M%d 0 L%d %d" % (x, x, FLOOR_Y), extra='stroke="%s" stroke-width="3"' % TILE_D))
    body += [rect(0, 150, W, 36, RED, NONE), rect(0, 186, W, 8, RED_D, NONE),
             rect(0, FLOOR_Y - 230, W, 40, MINT, NONE), rect(0, FLOOR_Y - 190, W, 8, MINT_D, NONE)]
    # A window with the street outside, on the 21:9 edges two more.
    for wx in (110, 1270):
        body += [rect(wx, 260, 220, 200, CYAN_L, OUT, 8), path("M%d 260 L%d 460" % (wx + 110, wx + 110), extra=OUT),
                 path("M%d 360 L%d 360" % (wx, wx + 220), extra=OUT)]
    # Checked floor.
    body.append(rect(0, FLOOR_Y, W, H - FLOOR_Y, CREAM, NONE))
    size = 60
    for row in range((H - FLOOR_Y) // size + 1):
        for col in range(W // size + 1):
            if (row + col) % 2 == 0:
                body.append(rect(col * size, FLOOR_Y + row * size, size, size, RED_D, NONE))
    body.append(path("M0 %d L%d %d" % (FLOOR_Y, W, FLOOR_Y), extra='stroke="%s" stroke-width="6"' % INK))
    return svg(W, H, body)


def counter():
    w, h = px(2.3), px(0.5)
    return svg(w, h, [rect(3, 24, w - 6, h - 27, MINT, OUT, 6), rect(3, 3, w - 6, 30, METAL, OUT, 6),
                      *[path("M%d 40 L%d %d" % (x, x, h - 6), extra='stroke="%s" stroke-width="4"' % MINT_D)
                        for x in range(60, w, 90)]])


# --- the fryer ----------------------------------------------------------------------------------

FW, FH = px(0.72), px(0.62)


def fryer():
    return svg(FW, FH, [rect(6, 60, FW - 12, FH - 66, METAL, OUT, 10), rect(20, 40, FW - 40, 40, METAL_D, OUT, 6),
                        rect(30, 48, FW - 60, 24, OIL, NONE, 4),
                        # The basket's handle, sticking up and out to the right.
                        path("M%d 60 L%d 12 L%d 12" % (FW - 70, FW - 40, FW - 10), extra=OUT),
                        circle(60, FH - 60, 14, RED, THIN), circle(110, FH - 60, 14, GOLD, THIN)])


def fryer_front():
    return svg(FW, px(0.3), [rect(6, 6, FW - 12, px(0.3) - 12, METAL, OUT, 10),
                             rect(24, 20, FW - 48, 14, OIL_D, NONE, 4),
                             circle(60, px(0.3) - 36, 14, RED, THIN), circle(110, px(0.3) - 36, 14, GOLD, THIN)])


def coating():
    w, h = px(0.36), px(0.42)
    return svg(w, h, [ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, "#e8b23a99", 'stroke="%s" stroke-width="4"' % OIL_D),
                      *[circle(30 + (k * 37) % (w - 60), 30 + (k * 53) % (h - 60), 8, OIL_D, NONE) for k in range(9)]])


# --- the display case ---------------------------------------------------------------------------

CW, CH = px(0.62), px(0.5)


def case(stage):
    def draw():
        body = [rect(4, CH - 40, CW - 8, 36, WOOD, OUT, 6), rect(10, 10, CW - 20, CH - 50, GLASS, OUT, 8),
                path("M30 30 L60 %d" % (CH - 70), extra='stroke="%s" stroke-width="6"' % WHITE)]
        cracks = [[(0.5, 0.3), (0.62, 0.42), (0.58, 0.55)], [(0.5, 0.3), (0.36, 0.5), (0.3, 0.7)],
                  [(0.5, 0.3), (0.75, 0.22), (0.86, 0.35)]]
        for k in range(stage):
            pts = " L".join("%g %g" % (CW * x, (CH - 50) * y + 10) for x, y in cracks[k])
            body.append(path("M" + pts, extra='stroke="%s" stroke-width="5" stroke-linecap="round"' % INK))
        if stage >= 3:  # broken: a hole in the front with shards at the edge
            body.append(poly([(CW * 0.3, 40), (CW * 0.7, 50), (CW * 0.66, CH - 60), (CW * 0.34, CH - 70)], "#ffffff00",
                             'stroke="%s" stroke-width="5"' % INK))
        return svg(CW, CH, body)
    return draw


# --- the menu board -----------------------------------------------------------------------------

def menu_board():
    w, h = px(1.2), px(0.6)
    body = [rect(4, 4, w - 8, h - 8, INK, OUT, 12), rect(16, 16, w - 32, h - 32, "#33364f", NONE, 8)]
    for k, x in enumerate((60, 170, 280)):
        body += burger_shape(x, 70, 0.55) if k == 0 else fries_shape(x, 70, 0.55) if k == 1 else hotdog_shape(x, 70, 0.55)
    # Each dish's price: a coin under it.
    body += [circle(x + 30, 130, 16, GOLD, 'stroke="%s" stroke-width="4"' % GOLD_D) for x in (60, 170, 280)]
    return svg(w, h, body)


def burger_shape(x, y, s=1.0):
    return [path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x, y + 26 * s, 30 * s, 26 * s, 60 * s), fill=BUN, extra=THIN),
            rect(x - 2 * s, y + 26 * s, 64 * s, 8 * s, LETTUCE, NONE, 3), rect(x, y + 34 * s, 60 * s, 12 * s, PATTY, NONE, 4),
            rect(x, y + 46 * s, 60 * s, 12 * s, BUN_D, THIN, 5)]


def fries_shape(x, y, s=1.0):
    sticks = [rect(x + (6 + k * 10) * s, y + (k % 2) * 6 * s, 7 * s, 34 * s, GOLD, NONE, 2) for k in range(5)]
    return sticks + [poly([(x, y + 22 * s), (x + 60 * s, y + 22 * s), (x + 52 * s, y + 60 * s), (x + 8 * s, y + 60 * s)], RED, THIN)]


def hotdog_shape(x, y, s=1.0):
    return [rect(x, y + 24 * s, 64 * s, 24 * s, BUN, THIN, 12 * s), rect(x - 4 * s, y + 18 * s, 72 * s, 14 * s, RED_D, THIN, 7 * s),
            path("M%g %g q8 -8 16 0 q8 8 16 0 q8 -8 16 0" % (x + 8 * s, y + 25 * s), extra='stroke="%s" stroke-width="3"' % GOLD)]


def dish(shape):
    s = px(0.22)
    return lambda: svg(s, s, shape(8, 2, (s - 16) / 64.0))


# --- the soda fountain --------------------------------------------------------------------------

def fountain():
    w, h = px(0.44), px(0.62)
    body = [rect(6, 6, w - 12, h * 0.55, RED, OUT, 14), rect(24, 24, w - 48, h * 0.3, CYAN_L, OUT, 8),
            *[circle(40 + k * 24, 60 + (k % 2) * 20, 7, WHITE, NONE) for k in range(4)],
            rect(w / 2 - 12, h * 0.55, 24, 34, METAL_D, OUT, 4), rect(6, h - 30, w - 12, 24, METAL, OUT, 6),
            rect(w - 50, h * 0.55 - 10, 30, 12, INK, NONE, 4)]
    return svg(w, h, body)


# --- the tile and the mouse ---------------------------------------------------------------------

TW, TH = px(0.4), px(0.14)


def tile_closed():
    return svg(TW, TH, [poly([(10, TH - 6), (30, 6), (TW - 30, 6), (TW - 10, TH - 6)], CREAM_D, OUT),
                        path("M%d %d L%d %d" % (TW / 2, 10, TW / 2 + 6, TH - 10), extra=THIN)])


def tile_open():
    return svg(TW, TH, [ellipse(TW / 2, TH / 2 + 4, TW / 2 - 26, TH / 2 - 10, INK, NONE),
                        poly([(TW - 60, TH - 10), (TW - 46, 2), (TW - 6, 8), (TW - 18, TH - 4)], CREAM_D, OUT)])


def mouse_shape(w, h, peeking):
    body = [ellipse(w * 0.5, h * 0.62, w * 0.32, h * 0.3, MOUSE, OUT),
            circle(w * 0.3, h * 0.3, h * 0.18, MOUSE, OUT), circle(w * 0.3, h * 0.3, h * 0.09, PINK, NONE),
            circle(w * 0.16, h * 0.55, 6, INK, NONE), circle(w * 0.05, h * 0.62, 7, PINK, NONE)]
    if not peeking:
        body.append(path("M%g %g q%g %g %g %g" % (w * 0.82, h * 0.66, w * 0.1, -h * 0.4, w * 0.16, -h * 0.1),
                         extra='stroke="%s" stroke-width="5" stroke-linecap="round"' % PINK))
    return body


def peeking_mouse():
    w, h = px(0.22), px(0.16)
    return svg(w, h, mouse_shape(w, h, True))


def running_mouse():
    w, h = px(0.26), px(0.16)
    return svg(w, h, mouse_shape(w, h, False))


DRAWINGS = {
    "Diner": ("diner.svg", room, None),
    "Counter": ("counter.svg", counter, None),
    "Fryer": ("fryer.svg", fryer, None),
    "FryerFront": ("fryer_front.svg", fryer_front, None),
    "Batter": ("batter.svg", coating, None),
    "MenuBoard": ("menu_board.svg", menu_board, None),
    "Burger": ("burger.svg", dish(burger_shape), None),
    "Fries": ("fries.svg", dish(fries_shape), None),
    "HotDog": ("hotdog.svg", dish(hotdog_shape), None),
    "SodaFountain": ("soda_fountain.svg", fountain, None),
    "TileClosed": ("tile_closed.svg", tile_closed, None),
    "TileOpen": ("tile_open.svg", tile_open, None),
    "PeekingMouse": ("peeking_mouse.svg", peeking_mouse, None),
    "RunningMouse": ("running_mouse.svg", running_mouse, None),
}
for stage in range(4):
    DRAWINGS["DinerCase%d" % stage] = ("case_%d.svg" % stage, case(stage), None)


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
