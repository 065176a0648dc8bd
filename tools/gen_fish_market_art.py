#!/usr/bin/env python3
"""Writes the fish market's art: the market hall (tiled wall, ice counter, hanging scales and lamps,
wet floor), the stall front, the awning and the wall band above it, the fish sign; the goods on the
stall (fish, lobster, clam) that the boss throws, the crack a throw leaves on the screen; the octopus
can (closed, open, its lid), the tentacle, the octopus and its wig; the tray of the catch, the seven
sea creatures and the urchin; the fish crate open and shut with the fish it tosses; the coffee
stand, the cup and its shards. Flat fills with the ink outline of data/art/PALETTE.md; no words.

    python3 tools/gen_fish_market_art.py     (from the repository top)

Outputs data/art/stage/fishmarket/*.svg and data/sprites/Stage_FishMarket.sprites.json (288 pixels a
unit).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CREAM_D, CYAN, CYAN_L, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY, NAVY_D, NONE, OUT, RED,
    RED_D, THIN, WHITE, WOOD, WOOD_D, circle, ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "fishmarket")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_FishMarket.sprites.json")
PPU = 288

TILE, TILE_D = "#d9ecee", "#a9cdd2"
WET, WET_D = "#6f8f99", "#557580"
ICE = "#e9f7fb"
PINK, PINK_D = "#f08fa0", "#c9627a"
PURPLE, PURPLE_D = "#9a6fc4", "#6f4b96"
ORANGE, ORANGE_D = "#f28b3c", "#c9651f"
COFFEE = "#6b4226"


def px(units):
    return int(round(units * PPU))


# The hall: 1600 x 960 pixels (5.56 x 3.33 units) fills the 21:9 view's width and the 4:3 view's
# height; the floor's top line is 0.7 below the picture's middle.
W, H = 1600, 960
FLOOR_Y = int(round((H / 2 / PPU + 0.7) * PPU))


def stroke(colour, width):
    return 'stroke="%s" stroke-width="%d" stroke-linecap="round"' % (colour, width)


def market():
    body = [rect(0, 0, W, FLOOR_Y, TILE, NONE)]
    for y in range(0, FLOOR_Y, 48):
        body.append(path("M0 %d L%d %d" % (y, W, y), extra=stroke(TILE_D, 3)))
    for x in range(0, W, 48):
        body.append(path("M%d 0 L%d %d" % (x, x, FLOOR_Y), extra=stroke(TILE_D, 3)))
    # A dark band of tiles at hip height, a row of hanging lamps and the scales on their hooks.
    body += [rect(0, FLOOR_Y - 150, W, 150, NAVY, NONE), path("M0 %d L%d %d" % (FLOOR_Y - 150, W, FLOOR_Y - 150), extra=stroke(INK, 5))]
    for k, x in enumerate(range(160, W, 320)):
        body += [path("M%d 0 L%d 120" % (x, x), extra=stroke(INK, 4)),
                 path("M%d 120 L%d 120 L%d 165 L%d 165 Z" % (x - 30, x + 30, x + 55, x - 55), fill=GREEN, extra=OUT),
                 ellipse(x, 168, 34, 10, "#fff7a8", THIN)]
    for x in (520, 1080):
        body += [path("M%d 200 L%d 260" % (x, x), extra=stroke(INK, 4)), circle(x, 290, 34, METAL, OUT),
                 path("M%d 290 L%d 272" % (x, x + 14), extra=stroke(RED, 4)),
                 path("M%d 326 Q%d 356 %d 326" % (x - 40, x, x + 40), fill=METAL_D, extra=OUT)]
    # Fish hung on a line across the back wall.
    body.append(path("M60 360 Q800 420 1540 360", extra=stroke(INK, 3)))
    for k in range(9):
        x = 140 + k * 160
        y = 360 + 60 * (1 - ((x - 800) / 740.0) ** 2)
        body += [path("M%d %d L%d %d" % (x, y, x, y + 24), extra=stroke(INK, 3)),
                 ellipse(x, y + 60, 16, 38, [CYAN, GOLD, PINK][k % 3], OUT),
                 poly([(x, y + 94), (x - 16, y + 118), (x + 16, y + 118)], [CYAN, GOLD, PINK][k % 3], THIN)]
    # The wet tiled floor with its drain and puddles.
    body += [rect(0, FLOOR_Y, W, H - FLOOR_Y, WET, NONE),
             path("M0 %d L%d %d" % (FLOOR_Y, W, FLOOR_Y), extra=stroke(INK, 5)),
             ellipse(400, FLOOR_Y + 100, 150, 18, WET_D, NONE), ellipse(1250, FLOOR_Y + 160, 110, 14, WET_D, NONE),
             rect(780, FLOOR_Y + 60, 70, 30, INK, NONE, 6)]
    for x in range(0, W, 96):
        body.append(path("M%d %d L%d %d" % (x, FLOOR_Y, x - 60, H), extra=stroke(WET_D, 3)))
    return svg(W, H, body)


def upper_wall():
    w, h = px(5.6), px(0.4)
    return svg(w, h, [rect(0, 0, w, h, TILE_D, NONE)] +
               [path("M%d 0 L%d %d" % (x, x, h), extra=stroke(TILE, 3)) for x in range(0, w, 48)])


def awning():
    w, h = px(5.6), px(0.34)
    body = []
    stripe = 96
    for k in range(w // stripe + 1):
        body.append(path("M%d 0 L%d 0 L%d %d Q%d %d %d %d Z" % (k * stripe, k * stripe + stripe, k * stripe + stripe, h - 40,
                                                                 k * stripe + stripe / 2, h, k * stripe, h - 40),
                         fill=[RED, WHITE][k % 2], extra=THIN))
    body.append(rect(0, 0, w, 20, RED_D, NONE))
    return svg(w, h, body)


def fish_sign():
    w, h = px(0.5), px(0.32)
    return svg(w, h, [rect(6, 6, w - 12, h - 12, WOOD, OUT, 10), ellipse(w / 2 - 10, h / 2, 38, 20, CYAN, OUT),
                      poly([(w / 2 + 26, h / 2), (w / 2 + 50, h / 2 - 20), (w / 2 + 50, h / 2 + 20)], CYAN, OUT),
                      circle(w / 2 - 30, h / 2 - 4, 5, INK, NONE)])


def stall():
    w, h = px(1.9), px(0.5)
    body = [rect(4, 30, w - 8, h - 34, WOOD, OUT, 6)]
    body += [path("M%d 36 L%d %d" % (x, x, h - 6), extra=stroke(WOOD_D, 4)) for x in range(40, w, 60)]
    body += [rect(0, 4, w, 40, ICE, OUT, 8)]
    body += [ellipse(30 + k * 46, 26, 22, 9, CYAN_L, NONE) for k in range(w // 46)]
    return svg(w, h, body)


# --- the goods and the crack ---------------------------------------------------------------------

def fish(colour=CYAN, dark=NAVY):
    def draw():
        w, h = px(0.3), px(0.16)
        return svg(w, h, [ellipse(w * 0.45, h / 2, w * 0.36, h * 0.38, colour, OUT),
                          poly([(w * 0.78, h / 2), (w - 4, 6), (w - 4, h - 6)], colour, OUT),
                          path("M%g %g Q%g %g %g %g" % (w * 0.3, 8, w * 0.45, -4, w * 0.55, 10), fill=dark, extra=THIN),
                          circle(w * 0.22, h * 0.42, 7, WHITE, THIN), circle(w * 0.22, h * 0.42, 3, INK, NONE),
                          path("M%g %g l10 4" % (w * 0.1, h * 0.62), extra=THIN)])
    return draw


def lobster():
    w, h = px(0.3), px(0.2)
    return svg(w, h, [ellipse(w / 2, h / 2 + 6, 40, 20, RED, OUT),
                      circle(w / 2 - 56, h / 2 - 12, 18, RED, OUT), circle(w / 2 + 56, h / 2 - 12, 18, RED, OUT),
                      path("M%g %g L%g %g M%g %g L%g %g" % (w / 2 - 24, h / 2, w / 2 - 44, h / 2 - 8, w / 2 + 24, h / 2,
                                                            w / 2 + 44, h / 2 - 8), extra=THIN),
                      circle(w / 2 - 10, h / 2 - 8, 4, INK, NONE), circle(w / 2 + 10, h / 2 - 8, 4, INK, NONE),
                      path("M%g %g l-10 16 M%g %g l10 16" % (w / 2 - 20, h / 2 + 20, w / 2 + 20, h / 2 + 20), extra=THIN)])


def clam():
    s = px(0.18)
    body = [path("M8 %g Q%g 4 %g %g Z" % (s * 0.7, s / 2, s - 8, s * 0.7), fill=CREAM, extra=OUT),
            rect(s / 2 - 14, s * 0.66, 28, 14, CREAM_D, THIN, 4)]
    body += [path("M%g %g L%g %g" % (s / 2, s * 0.68, s / 2 + dx, 18), extra=stroke(CREAM_D, 4)) for dx in (-30, -12, 12, 30)]
    return svg(s, s, body)


def crack():
    s = px(0.9)
    c = s / 2
    body = [circle(c, c, 20, "#ffffff88", THIN)]
    rays = [(0.0, 1.0), (0.9, 0.8), (1.7, 0.95), (2.6, 0.7), (3.4, 1.0), (4.3, 0.85), (5.2, 0.75)]
    import math
    for a, r in rays:
        x1, y1 = c + math.cos(a) * c * r * 0.5, c + math.sin(a) * c * r * 0.5
        x2, y2 = c + math.cos(a + 0.15) * c * r * 0.95, c + math.sin(a + 0.15) * c * r * 0.95
        body.append(path("M%g %g L%g %g L%g %g" % (c, c, x1, y1, x2, y2), extra=stroke(WHITE, 6)))
        body.append(path("M%g %g L%g %g L%g %g" % (c, c, x1, y1, x2, y2), extra=stroke(INK, 2)))
    for k in range(3):
        r = c * (0.25 + 0.17 * k)
        body.append(path("M%g %g A%g %g 0 0 1 %g %g" % (c + r, c, r, r, c, c + r), extra=stroke(WHITE, 4)))
    return svg(s, s, body)


# --- the octopus can -----------------------------------------------------------------------------

def can_closed():
    w, h = px(0.22), px(0.2)
    return svg(w, h, [rect(6, 14, w - 12, h - 20, METAL, OUT, 6), ellipse(w / 2, 16, w / 2 - 6, 10, METAL_D, OUT),
                      rect(6, h / 2 - 6, w - 12, 26, PURPLE, THIN), circle(w / 2, h / 2 + 7, 10, PINK, THIN)])


def can_open():
    w, h = px(0.22), px(0.2)
    return svg(w, h, [rect(6, 14, w - 12, h - 20, METAL, OUT, 6), ellipse(w / 2, 16, w / 2 - 6, 10, INK, OUT),
                      rect(6, h / 2 - 6, w - 12, 26, PURPLE, THIN), circle(w / 2, h / 2 + 7, 10, PINK, THIN)])


def can_lid():
    w, h = px(0.22), px(0.1)
    return svg(w, h, [ellipse(w / 2, h / 2, w / 2 - 6, 12, METAL_D, OUT), rect(w - 30, h / 2 - 20, 22, 14, METAL, THIN, 4)])


def tentacle():
    w, h = px(0.08), px(0.26)
    return svg(w, h, [path("M%g %g Q0 %g %g 8 Q%g %g %g %g Z" % (w * 0.2, h, h * 0.5, w * 0.6, w, h * 0.5, w * 0.8, h),
                           fill=PINK, extra=OUT)] +
               [circle(w * 0.55, h * (0.35 + 0.15 * k), 4, PINK_D, NONE) for k in range(4)])


def octopus():
    w, h = px(0.32), px(0.3)
    body = [path("M%g %g Q%g %g %g %g" % (20 + k * 40, h * 0.5, 10 + k * 40, h, 30 + k * 40, h - 10), extra=stroke(PINK_D, 16))
            for k in range(6)]
    body += [ellipse(w / 2, h * 0.4, w * 0.36, h * 0.32, PINK, OUT), circle(w / 2 - 22, h * 0.42, 10, WHITE, THIN),
             circle(w / 2 + 22, h * 0.42, 10, WHITE, THIN), circle(w / 2 - 22, h * 0.44, 4, INK, NONE),
             circle(w / 2 + 22, h * 0.44, 4, INK, NONE)]
    return svg(w, h, body)


def wig():
    w, h = px(0.36), px(0.26)
    body = [path("M%g %g Q%g %g %g %g" % (14 + k * 34, h * 0.45, 4 + k * 34 + (8 if k % 2 else -8), h * 0.8, 18 + k * 34, h - 8),
                 extra=stroke(PINK_D, 14)) for k in range(9)]
    body += [path("M10 %g Q%g -20 %g %g Z" % (h * 0.55, w / 2, w - 10, h * 0.55), fill=PINK, extra=OUT),
             circle(w / 2 - 20, h * 0.28, 8, WHITE, THIN), circle(w / 2 + 20, h * 0.28, 8, WHITE, THIN),
             circle(w / 2 - 20, h * 0.3, 3, INK, NONE), circle(w / 2 + 20, h * 0.3, 3, INK, NONE)]
    return svg(w, h, body)


# --- the tray of the catch and the sea creatures -------------------------------------------------

def tray():
    w, h = px(0.42), px(0.16)
    return svg(w, h, [rect(6, h * 0.35, w - 12, h * 0.55, METAL_D, OUT, 10), ellipse(w / 2, h * 0.4, w / 2 - 10, 12, ICE, THIN),
                      ellipse(w * 0.3, h * 0.3, 26, 12, CYAN, THIN), circle(w * 0.62, h * 0.3, 14, PURPLE, THIN),
                      circle(w * 0.8, h * 0.32, 12, ORANGE, THIN)])


def jellyfish():
    s = px(0.2)
    body = [path("M%g %g q-6 30 4 60" % (s * 0.3 + k * s * 0.13, s * 0.5), extra=stroke(PURPLE_D, 5)) for k in range(4)]
    body += [path("M10 %g Q%g -10 %g %g Z" % (s * 0.55, s / 2, s - 10, s * 0.55), fill="#c9a8eecc", extra=OUT),
             circle(s * 0.4, s * 0.38, 5, INK, NONE), circle(s * 0.6, s * 0.38, 5, INK, NONE)]
    return svg(s, s, body)


def starfish():
    import math
    s = px(0.2)
    c = s / 2
    pts = []
    for k in range(10):
        r = c - 6 if k % 2 == 0 else c * 0.42
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    return svg(s, s, [poly(pts, ORANGE, OUT), circle(c - 8, c - 4, 4, INK, NONE), circle(c + 8, c - 4, 4, INK, NONE)])


def eel():
    w, h = px(0.42), px(0.12)
    return svg(w, h, [path("M8 %g Q%g 0 %g %g T%g %g" % (h / 2, w * 0.25, w * 0.5, h / 2, w - 30, h / 2), extra=stroke(GREEN_D, 30)),
                      path("M8 %g Q%g 0 %g %g T%g %g" % (h / 2, w * 0.25, w * 0.5, h / 2, w - 30, h / 2), extra=stroke(GREEN, 22)),
                      circle(w - 30, h / 2 - 4, 5, INK, NONE)])


def pufferfish():
    s = px(0.22)
    c = s / 2
    import math
    body = [path("M%g %g L%g %g" % (c + math.cos(k * 0.5) * (c - 22), c + math.sin(k * 0.5) * (c - 22),
                                    c + math.cos(k * 0.5) * (c - 4), c + math.sin(k * 0.5) * (c - 4)), extra=stroke(INK, 4))
            for k in range(13)]
    body += [circle(c, c, c - 20, GOLD, OUT), circle(c - 14, c - 8, 8, WHITE, THIN), circle(c - 14, c - 8, 3, INK, NONE),
             ellipse(c - 26, c + 12, 8, 6, GOLD_D, THIN)]
    return svg(s, s, body)


def crab():
    w, h = px(0.26), px(0.18)
    body = [path("M%g %g l%g 24" % (w / 2 + dx, h * 0.6, dx / 3), extra=stroke(RED_D, 6)) for dx in (-40, -24, 24, 40)]
    body += [ellipse(w / 2, h * 0.55, w * 0.32, h * 0.28, RED, OUT),
             circle(w * 0.12, h * 0.3, 16, RED, OUT), circle(w * 0.88, h * 0.3, 16, RED, OUT),
             path("M%g %g l0 -16 M%g %g l0 -16" % (w / 2 - 12, h * 0.35, w / 2 + 12, h * 0.35), extra=THIN),
             circle(w / 2 - 12, h * 0.35 - 18, 6, WHITE, THIN), circle(w / 2 + 12, h * 0.35 - 18, 6, WHITE, THIN)]
    return svg(w, h, body)


def shrimp():
    s = px(0.18)
    return svg(s, s, [path("M%g %g A%g %g 0 1 1 %g %g" % (s * 0.25, s * 0.75, s * 0.33, s * 0.33, s * 0.8, s * 0.55),
                           extra=stroke(PINK_D, 30)),
                      path("M%g %g A%g %g 0 1 1 %g %g" % (s * 0.25, s * 0.75, s * 0.33, s * 0.33, s * 0.8, s * 0.55),
                           extra=stroke(ORANGE, 22)),
                      circle(s * 0.78, s * 0.5, 5, INK, NONE)])


def urchin():
    import math
    s = px(0.2)
    c = s / 2
    body = [path("M%g %g L%g %g" % (c, c, c + math.cos(k * 0.4) * (c - 2), c + math.sin(k * 0.4) * (c - 2)), extra=stroke(PURPLE_D, 4))
            for k in range(16)]
    body.append(circle(c, c, c * 0.55, PURPLE, OUT))
    return svg(s, s, body)


# --- the crate and the coffee --------------------------------------------------------------------

def crate(open_lid):
    def draw():
        w, h = px(0.36), px(0.3)
        body = [rect(6, h * 0.3, w - 12, h * 0.7 - 6, WOOD, OUT, 4)]
        body += [path("M10 %g L%g %g" % (h * 0.3 + k * 22, w - 10, h * 0.3 + k * 22), extra=stroke(WOOD_D, 4)) for k in range(1, 4)]
        if open_lid:
            body += [ellipse(w * 0.35, h * 0.3, 26, 12, CYAN, THIN), ellipse(w * 0.65, h * 0.28, 26, 12, GOLD, THIN),
                     poly([(6, h * 0.3), (30, 4), (w - 20, 4), (w - 6, h * 0.3)], WOOD_D, OUT)]
        else:
            body += [rect(2, h * 0.22, w - 4, 24, WOOD_D, OUT, 4)]
        return svg(w, h, body)
    return draw


def coffee_stand():
    w, h = px(0.16), px(0.2)
    return svg(w, h, [rect(w / 2 - 34, 20, 68, h - 50, WHITE, OUT, 8), rect(w / 2 - 34, 44, 68, 26, RED, THIN),
                      path("M%g 34 q28 8 0 34" % (w / 2 + 34), extra=stroke(INK, 6)),
                      rect(8, h - 30, w - 16, 22, METAL_D, OUT, 6), path("M%g 14 q-8 -8 0 -12" % (w / 2), extra=stroke(METAL, 4))])


def cup():
    w, h = px(0.12), px(0.13)
    return svg(w, h, [rect(8, 8, w - 30, h - 16, WHITE, OUT, 8), rect(8, 14, w - 30, 10, COFFEE, NONE),
                      rect(8, 30, w - 30, 18, RED, THIN), path("M%g 18 q22 8 0 26" % (w - 22), extra=stroke(INK, 6))])


def shard(k):
    s = px(0.06)
    pts = [[(2, s - 2), (s / 2, 2), (s - 2, s * 0.7)], [(2, 4), (s - 4, 2), (s / 2, s - 2)],
           [(4, s / 2), (s / 2, 2), (s - 2, s - 6), (s / 3, s - 2)]][k - 1]
    return lambda: svg(s, s, [poly(pts, [WHITE, RED, WHITE][k - 1], THIN)])


DRAWINGS = {
    "Market": ("market.svg", market, None),
    "UpperWall": ("upper_wall.svg", upper_wall, None),
    "Awning": ("awning.svg", awning, None),
    "FishSign": ("fish_sign.svg", fish_sign, None),
    "Stall": ("stall.svg", stall, None),
    "Fish": ("fish.svg", fish(), None),
    "FishGold": ("fish_gold.svg", fish(GOLD, GOLD_D), None),
    "Lobster": ("lobster.svg", lobster, None),
    "Clam": ("clam.svg", clam, None),
    "Crack": ("crack.svg", crack, None),
    "CanClosed": ("can_closed.svg", can_closed, None),
    "CanOpen": ("can_open.svg", can_open, None),
    "CanLid": ("can_lid.svg", can_lid, None),
    "Tentacle": ("tentacle.svg", tentacle, [0.5, 0.0]),
    "Octopus": ("octopus.svg", octopus, None),
    "Wig": ("wig.svg", wig, None),
    "Tray": ("tray.svg", tray, None),
    "Jellyfish": ("jellyfish.svg", jellyfish, None),
    "Starfish": ("starfish.svg", starfish, None),
    "Eel": ("eel.svg", eel, None),
    "Pufferfish": ("pufferfish.svg", pufferfish, None),
    "Crab": ("crab.svg", crab, None),
    "FlopFish": ("flop_fish.svg", fish(PINK, PINK_D), None),
    "Shrimp": ("shrimp.svg", shrimp, None),
    "Urchin": ("urchin.svg", urchin, None),
    "CrateOpen": ("crate_open.svg", crate(True), None),
    "CrateClosed": ("crate_closed.svg", crate(False), None),
    "CoffeeStand": ("coffee_stand.svg", coffee_stand, None),
    "Cup": ("cup.svg", cup, None),
}
for k in range(1, 4):
    DRAWINGS["Shard%d" % k] = ("shard_%d.svg" % k, shard(k), None)


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
