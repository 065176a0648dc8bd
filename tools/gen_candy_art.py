#!/usr/bin/env python3
"""Writes the candy shop's art: the shop (striped wall, jars on shelves, the floor), the counter,
the ceiling button (its plate and its lit look), the gumball machine at rest and at its two
turning frames, the shelf of candies and its empty planks, the big candy, the gumball, its splat,
the gumball bomb, and Muzzo's pieces with his resting and moving faces. Flat fills with the ink
outline of data/art/PALETTE.md; no words on any of it. Gumballs, their splats and bombs are drawn
white where their colour goes, so that a tint gives each its colour.

    python3 tools/gen_candy_art.py     (from the repository top)

Outputs data/art/stage/candy/*.svg and data/sprites/Stage_CandyShop.sprites.json (288 pixels a unit).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CYAN, CYAN_L, GOLD, GOLD_D, GREEN, INK, METAL, METAL_D, NONE, OUT, RED, RED_D, SKIN, THIN, WHITE, WOOD,
    WOOD_D, circle, ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "candy")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_CandyShop.sprites.json")
PPU = 288

PINK, PINK_D = "#f49ac1", "#d9739f"
MINT = "#a8e6cf"
LILAC, LILAC_D = "#c3a6e0", "#9b7fc0"
CHOC = "#6b3b22"


def px(units):
    return int(round(units * PPU))


W, H = 1600, 1000
TOP = 0.3 + H / 2 / PPU
FLOOR_Y = px(TOP + 0.7)


def shop():
    body = [rect(0, 0, W, FLOOR_Y, CREAM, NONE)]
    for k in range(W // 80 + 1):
        body.append(rect(k * 80, 0, 40, FLOOR_Y, PINK + "55", NONE))
    body += [rect(0, 110, W, 30, LILAC, NONE), rect(0, 140, W, 8, LILAC_D, NONE)]
    # Jars on two shelves at the edges (the 21:9 screen sees them), a striped awning in the middle.
    for sx in (60, 1240):
        for row, y in enumerate((300, 470)):
            body.append(rect(sx, y + 90, 300, 14, WOOD_D, OUT, 3))
            for j in range(3):
                cx = sx + 50 + j * 100
                body += [rect(cx - 36, y, 72, 90, CYAN_L + "aa", OUT, 14),
                         *[circle(cx - 18 + (m % 3) * 18, y + 30 + (m // 3) * 22, 9, [RED, GOLD, GREEN, PINK, CYAN][(m + j + row) % 5], NONE)
                           for m in range(9)],
                         rect(cx - 30, y - 12, 60, 14, [RED, LILAC, MINT][j], OUT, 4)]
    for k in range(10):
        body.append(poly([(440 + k * 72, 170), (512 + k * 72, 170), (476 + k * 72, 230)], [PINK, WHITE][k % 2], THIN))
    body += [rect(0, FLOOR_Y, W, H - FLOOR_Y, "#e9d3b4", NONE)]
    for k in range(W // 100 + 1):
        body.append(path("M%d %d L%d %d" % (k * 100, FLOOR_Y, k * 100 - 60, H), extra='stroke="%s" stroke-width="4"' % WOOD))
    body.append(path("M0 %d L%d %d" % (FLOOR_Y, W, FLOOR_Y), extra='stroke="%s" stroke-width="6"' % INK))
    return svg(W, H, body)


def counter():
    w, h = px(1.3), px(0.45)
    return svg(w, h, [rect(3, 20, w - 6, h - 23, PINK, OUT, 8), rect(3, 3, w - 6, 26, WOOD, OUT, 6),
                      *[circle(x, h / 2 + 10, 16, WHITE, THIN) for x in range(50, w - 20, 70)]])


def button_plate():
    s = px(0.26)
    return svg(s, s, [rect(4, 4, s - 8, s / 2, METAL, OUT, 8), circle(s / 2, s / 2 + 8, s / 3, RED, OUT)])


def button_lit():
    s = px(0.26)
    return svg(s, s, [circle(s / 2, s / 2 + 8, s / 3 + 6, "#fff7a8", 'stroke="%s" stroke-width="5"' % GOLD)])


MW, MH = px(0.44), px(0.7)


def machine(turn):
    def draw():
        body = [circle(MW / 2, MH * 0.34, MW * 0.42, CYAN_L + "cc", OUT),
                *[circle(MW / 2 - 40 + (k % 4) * 26, MH * 0.2 + (k // 4) * 26, 11, [RED, GOLD, GREEN, PINK, CYAN, LILAC][k % 6], NONE)
                  for k in range(12)],
                rect(MW * 0.18, MH * 0.62, MW * 0.64, MH * 0.34, RED, OUT, 10), rect(MW * 0.3, MH * 0.9, MW * 0.4, 14, RED_D, OUT, 4),
                circle(MW / 2, MH * 0.74, 18, METAL, OUT)]
        angle = [0, 60, 120][turn]
        body.append('<rect x="%g" y="%g" width="30" height="8" fill="%s" %s transform="rotate(%d %g %g)"/>'
                    % (MW / 2 - 15, MH * 0.74 - 4, METAL_D, THIN, angle, MW / 2, MH * 0.74))
        body.append(rect(MW * 0.42, MH * 0.84, MW * 0.16, 12, INK, NONE, 4))
        return svg(MW, MH, body)
    return draw


SW, SH = px(0.9), px(0.34)


def shelf():
    return svg(SW, SH, [rect(0, SH - 24, SW, 20, WOOD, OUT, 4), rect(8, 6, 14, SH - 26, WOOD_D, THIN, 3),
                        rect(SW - 22, 6, 14, SH - 26, WOOD_D, THIN, 3)])


def shelf_candies():
    body = []
    for k in range(6):
        cx = 50 + k * 42
        body += [rect(cx - 5, 20, 10, SH - 46, WHITE, THIN, 4), circle(cx, 26, 20, [RED, GOLD, GREEN, PINK, CYAN, LILAC][k], OUT),
                 path("M%d 14 q8 12 0 24" % (cx - 6), extra='stroke="%s" stroke-width="4"' % WHITE)]
    return svg(SW, SH, body)


def big_candy():
    w, h = px(0.16), px(0.6)
    return svg(w, h, [rect(w / 2 - 8, h * 0.4, 16, h * 0.58, WHITE, THIN, 6),
                      circle(w / 2, h * 0.22, w / 2 - 6, RED, OUT),
                      path("M%g %g q%g %g %g %g" % (w / 2 - 20, h * 0.22, 20, -30, 30, 0), extra='stroke="%s" stroke-width="8"' % WHITE),
                      path("M%g %g q%g %g %g %g" % (w / 2 - 10, h * 0.3, 20, 10, 30, -20), extra='stroke="%s" stroke-width="8"' % PINK)])


def gumball():
    s = px(0.12)
    return svg(s, s, [circle(s / 2, s / 2, s / 2 - 4, WHITE, OUT), circle(s * 0.36, s * 0.36, s * 0.1, "#ffffffcc", NONE)])


def gumball_splat():
    s = px(0.16)
    return svg(s, s, [path("M%g %g q20 -30 40 -4 q26 -10 18 22 q20 24 -12 30 q-16 26 -34 4 q-30 6 -22 -26 q-20 -20 10 -26 Z"
                           % (s * 0.3, s * 0.3), fill=WHITE, extra=THIN)])


def gumball_bomb():
    s = px(0.2)
    return svg(s, s + 20, [circle(s / 2, s / 2 + 20, s / 2 - 4, WHITE, OUT), rect(s / 2 - 8, 10, 16, 16, METAL_D, THIN, 3),
                           path("M%g 12 q10 -10 18 -4" % (s / 2), extra='stroke="%s" stroke-width="4"' % GOLD_D)])


# --- Muzzo --------------------------------------------------------------------------------------

def muzzo_head(face):
    def draw():
        s = px(0.26)
        body = [circle(s / 2, s / 2, s / 2 - 6, SKIN, OUT), path("M10 %g q%g -50 %g 0" % (s * 0.38, s / 2 - 10, s - 20), fill=LILAC, extra=OUT),
                circle(s / 2, s * 0.18, 10, RED, THIN)]
        if face == 1:
            body += [circle(s * 0.36, s * 0.5, 6, INK, NONE), circle(s * 0.64, s * 0.5, 6, INK, NONE),
                     path("M%g %g q%g 14 %g 0" % (s * 0.38, s * 0.68, s * 0.12, s * 0.24), extra=THIN)]
        else:
            body += [circle(s * 0.36, s * 0.5, 10, WHITE, THIN), circle(s * 0.64, s * 0.5, 10, WHITE, THIN),
                     circle(s * 0.36, s * 0.5, 4, INK, NONE), circle(s * 0.64, s * 0.5, 4, INK, NONE),
                     ellipse(s / 2, s * 0.72, 12, 14, INK, NONE)]
        return svg(s, s, body)
    return draw


def muzzo_body():
    w, h = px(0.3), px(0.36)
    return svg(w, h, [rect(6, 6, w - 12, h - 12, LILAC, OUT, 22), rect(w / 2 - 30, 20, 60, h - 50, WHITE, THIN, 10),
                      circle(w / 2, 40, 8, RED, NONE), circle(w / 2, 70, 8, GOLD, NONE)])


def muzzo_limb(colour):
    w, h = px(0.08), px(0.24)
    return lambda: svg(w, h, [rect(4, 4, w - 8, h - 8, colour, OUT, 10)])


DRAWINGS = {
    "CandyShop": ("shop.svg", shop, None),
    "ShopCounter": ("counter.svg", counter, None),
    "CeilingButton": ("ceiling_button.svg", button_plate, None),
    "CeilingButtonLit": ("ceiling_button_lit.svg", button_lit, None),
    "GumballMachine": ("gumball_machine.svg", machine(0), None),
    "GumballMachineTurn1": ("gumball_machine_turn1.svg", machine(1), None),
    "GumballMachineTurn2": ("gumball_machine_turn2.svg", machine(2), None),
    "Shelf": ("shelf.svg", shelf, None),
    "ShelfCandies": ("shelf_candies.svg", shelf_candies, None),
    "BigCandy": ("big_candy.svg", big_candy, None),
    "Gumball": ("gumball.svg", gumball, None),
    "GumballSplat": ("gumball_splat.svg", gumball_splat, None),
    "GumballBomb": ("gumball_bomb.svg", gumball_bomb, None),
    "MuzzoFace1": ("muzzo_face1.svg", muzzo_head(1), None),
    "MuzzoFace15": ("muzzo_face15.svg", muzzo_head(15), None),
    "MuzzoBody": ("muzzo_body.svg", muzzo_body, None),
    "MuzzoArm": ("muzzo_arm.svg", muzzo_limb(SKIN), None),
    "MuzzoLeg": ("muzzo_leg.svg", muzzo_limb(CHOC), None),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
