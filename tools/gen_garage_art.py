#!/usr/bin/env python3
"""Writes the garage's art: the workshop (brick wall, tool board, shelves, tyres, a roller door and
the concrete floor), the lift (posts, platform, arms), the wall switch and its light, the car (its
chassis and the seven parts at every damage level, the swing pieces), the pieces it sheds (hubcap,
glass, junk, the open trunk) and the loose headlight. Flat fills with the ink outline of
data/art/PALETTE.md; no words on any of it.

    python3 tools/gen_garage_art.py     (from the repository top)

Outputs data/art/stage/garage/*.svg and data/sprites/Stage_Garage.sprites.json (288 pixels a unit).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CYAN, CYAN_L, GOLD, GOLD_D, INK, METAL, METAL_D, NAVY, NAVY_D, NONE, OUT, RED, RED_D, THIN, WHITE, WOOD, WOOD_D,
    circle, ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "garage")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Garage.sprites.json")
PPU = 288

BRICK, BRICK_D = "#b5654a", "#8f4a35"
CONCRETE, CONCRETE_D = "#9ea3a8", "#7d8287"
OIL = "#3b3f46"
CAR, CAR_D = "#e2553d", "#a83a28"


def px(units):
    return int(round(units * PPU))


W, H = 1600, 900
FLOOR_Y = int(round((H / 2 / PPU + 0.7) * PPU))


def workshop():
    body = [rect(0, 0, W, FLOOR_Y, BRICK, NONE)]
    for row in range(FLOOR_Y // 30 + 1):
        y = row * 30
        body.append(path("M0 %d L%d %d" % (y, W, y), extra='stroke="%s" stroke-width="3"' % BRICK_D))
        for k in range(W // 80 + 1):
            x = k * 80 + (40 if row % 2 else 0)
            body.append(path("M%d %d L%d %d" % (x, y, x, y + 30), extra='stroke="%s" stroke-width="3"' % BRICK_D))
    # A roller door on the right, a tool board and shelves on the left, tyres stacked.
    body += [rect(1180, 150, 360, FLOOR_Y - 150, METAL, OUT, 4)]
    body += [path("M1186 %d L1534 %d" % (y, y), extra='stroke="%s" stroke-width="4"' % METAL_D) for y in range(180, FLOOR_Y, 34)]
    body += [rect(120, 200, 330, 220, WOOD, OUT, 6)]
    for k in range(6):
        x = 150 + k * 50
        body += [rect(x, 230, 10, 90 + (k % 3) * 20, METAL_D, THIN, 3), circle(x + 5, 230, 10, [RED, GOLD, CYAN][k % 3], THIN)]
    body += [rect(520, 260, 250, 16, WOOD_D, OUT, 3), rect(520, 380, 250, 16, WOOD_D, OUT, 3)]
    body += [rect(540 + k * 56, 216, 40, 44, [RED, CYAN, GOLD, NAVY][k], THIN, 4) for k in range(4)]
    body += [rect(540 + k * 70, 330, 50, 50, [NAVY_D, RED_D, METAL][k], THIN, 4) for k in range(3)]
    for k in range(3):
        body += [ellipse(250, FLOOR_Y - 30 - k * 52, 80, 26, INK, NONE), ellipse(250, FLOOR_Y - 30 - k * 52, 40, 12, OIL, NONE)]
    body += [rect(0, 40, W, 30, "#5a5f66", NONE), rect(300, 70, 16, 40, METAL_D, NONE), rect(1100, 70, 16, 40, METAL_D, NONE)]
    body += [ellipse(308, 118, 40, 12, GOLD, THIN), ellipse(1108, 118, 40, 12, GOLD, THIN)]
    body += [rect(0, FLOOR_Y, W, H - FLOOR_Y, CONCRETE, NONE), ellipse(820, FLOOR_Y + 90, 160, 20, CONCRETE_D, NONE),
             ellipse(1300, FLOOR_Y + 150, 90, 14, OIL, NONE),
             path("M0 %d L%d %d" % (FLOOR_Y, W, FLOOR_Y), extra='stroke="%s" stroke-width="5"' % INK)]
    return svg(W, H, body)


def lift_posts():
    w, h = px(1.8), px(1.0)
    return svg(w, h, [rect(6, 20, 40, h - 24, GOLD, OUT, 4), rect(w - 46, 20, 40, h - 24, GOLD, OUT, 4),
                      rect(0, 6, 52, 24, GOLD_D, OUT, 4), rect(w - 52, 6, 52, 24, GOLD_D, OUT, 4)])


def lift_platform():
    w, h = px(1.7), px(0.08)
    return svg(w, h, [rect(3, 3, w - 6, h - 6, METAL_D, OUT, 4)])


def lift_arms():
    w, h = px(1.8), px(0.08)
    return svg(w, h, [rect(4, 6, 120, h - 12, GOLD_D, OUT, 4), rect(w - 124, 6, 120, h - 12, GOLD_D, OUT, 4)])


def switch_plate():
    w, h = px(0.18), px(0.26)
    return svg(w, h, [rect(4, 4, w - 8, h - 8, METAL, OUT, 8), rect(w / 2 - 10, 20, 20, h - 40, INK, NONE, 6),
                      rect(w / 2 - 8, 24, 16, 22, METAL_D, NONE, 4)])


def switch_lit():
    w, h = px(0.18), px(0.26)
    return svg(w, h, [circle(w / 2, h / 2, w / 2 - 4, "#fff7a8", 'stroke="%s" stroke-width="4"' % GOLD),
                      rect(w / 2 - 8, h / 2 - 16, 16, 22, GOLD, NONE, 4)])


# --- the car ------------------------------------------------------------------------------------

CW, CH = px(1.5), px(0.62)


def chassis():
    body = [rect(30, CH - 120, CW - 60, 56, CAR_D, OUT, 14)]
    for cx in (190, CW - 190):
        body += [circle(cx, CH - 58, 52, INK, NONE), circle(cx, CH - 58, 26, METAL, THIN)]
    return svg(CW, CH, body)


def damage(body, level, w, h, seed):
    """Dents and scratches growing with LEVEL."""
    out = list(body)
    for k in range(level - 1):
        x = (seed * 37 + k * 53) % max(1, int(w - 30)) + 15
        y = (seed * 17 + k * 29) % max(1, int(h - 20)) + 10
        out.append(ellipse(x, y, 12 + 3 * k, 7 + 2 * k, "#00000033", NONE))
        out.append(path("M%g %g l%g %g" % (x - 10, y - 4, 18, 9), extra='stroke="%s" stroke-width="3"' % INK))
    return out


def part_art(w, h, shape, level, seed):
    return lambda: svg(w, h, damage(shape(w, h), level, w, h, seed))


def bumper(w, h):
    return [rect(4, 4, w - 8, h - 8, METAL, OUT, 8)]


def hood(w, h):
    return [poly([(4, h - 4), (20, 4), (w - 4, 16), (w - 4, h - 4)], CAR, OUT)]


def panel(w, h):
    return [rect(4, 4, w - 8, h - 8, CAR, OUT, 20), path("M%g 10 L%g %g" % (w * 0.45, w * 0.45, h - 10), extra=THIN)]


def trunk(w, h):
    return [poly([(4, h - 4), (10, 6), (w - 6, 4), (w - 4, h - 4)], CAR, OUT)]


def roof(w, h):
    return [path("M6 %g Q%g 0 %g %g Z" % (h - 4, w / 2, w - 6, h - 4), fill=CAR, extra=OUT)]


def fender(w, h):
    return [path("M4 %g Q%g 2 %g %g Z" % (h - 4, w / 2, w - 4, h - 4), fill=CAR_D, extra=OUT)]


def window(w, h):
    return [poly([(4, h - 4), (w * 0.4, 4), (w - 4, 4), (w - 4, h - 4)], CYAN_L, OUT),
            path("M%g %g L%g 10" % (w * 0.5, h - 10, w * 0.7), extra='stroke="%s" stroke-width="4"' % WHITE)]


def cracked_window(level):
    def draw():
        w, h = px(0.42), px(0.2)
        body = window(w, h)
        for k in range(level - 1):
            cx, cy = w * (0.45 + 0.12 * k), h * 0.5
            body += [path("M%g %g l%g %g M%g %g l%g %g M%g %g l%g %g" % (cx, cy, 20, -18, cx, cy, -16, -14, cx, cy, 6, 22),
                          extra='stroke="%s" stroke-width="3"' % INK)]
        return svg(w, h, body)
    return draw


PART_ART = [("CarBumper", (0.3, 0.1), bumper, 3), ("CarHood", (0.36, 0.14), hood, 3),
            ("CarPanel", (1.2, 0.3), panel, 3), ("CarTrunk", (0.5, 0.12), trunk, 4),
            ("CarRoof", (0.72, 0.16), roof, 3), ("CarFender", (0.3, 0.12), fender, 4)]


def glass(k):
    s = px(0.08)
    pts = [[(2, s - 2), (s / 2, 2), (s - 2, s * 0.7)], [(2, 4), (s - 4, 2), (s / 2, s - 2)],
           [(4, s / 2), (s / 2, 2), (s - 2, s - 6), (s / 3, s - 2)], [(2, 2), (s - 2, s / 3), (s / 4, s - 2)]][k - 1]
    return lambda: svg(s, s, [poly(pts, CYAN_L, THIN)])


def junk(k):
    s = px(0.12)
    if k == 1:
        return lambda: svg(s, s, [circle(s / 2, s / 2, s / 2 - 4, METAL_D, OUT), circle(s / 2, s / 2, 8, INK, NONE)])
    return lambda: svg(s, s, [rect(6, s / 3, s - 12, s / 3, METAL, OUT, 3), rect(s / 2 - 4, 4, 8, s - 8, METAL_D, THIN, 2)])


def hubcap():
    s = px(0.16)
    return svg(s, s, [circle(s / 2, s / 2, s / 2 - 4, METAL, OUT), circle(s / 2, s / 2, s / 5, METAL_D, THIN)])


def trunk_hole():
    w, h = px(0.3), px(0.1)
    return svg(w, h, [rect(4, 4, w - 8, h - 8, INK, THIN, 4)])


def headlight():
    s = px(0.13)
    return svg(s, s, [circle(s / 2, s / 2, s / 2 - 4, METAL_D, OUT), circle(s / 2, s / 2, s / 2 - 12, "#fff7a8", THIN)])


def swing_bolt():
    s = px(0.04)
    return svg(s, s, [circle(s / 2, s / 2, s / 2 - 2, METAL_D, THIN)])


def swing_wire():
    w, h = px(0.06), px(0.22)
    return svg(w, h, [path("M%g 4 Q%g %g %g %g" % (w / 2, w, h / 2, w / 2, h - 8), extra='stroke="%s" stroke-width="5"' % INK),
                      circle(w / 2, h - 8, 6, RED, THIN)])


DRAWINGS = {
    "Workshop": ("workshop.svg", workshop, None),
    "LiftPosts": ("lift_posts.svg", lift_posts, None),
    "LiftPlatform": ("lift_platform.svg", lift_platform, None),
    "LiftArms": ("lift_arms.svg", lift_arms, None),
    "SwitchPlate": ("switch_plate.svg", switch_plate, None),
    "SwitchLit": ("switch_lit.svg", switch_lit, None),
    "CarChassis": ("car_chassis.svg", chassis, None),
    "Hubcap": ("hubcap.svg", hubcap, None),
    "TrunkHole": ("trunk_hole.svg", trunk_hole, None),
    "Headlight": ("headlight.svg", headlight, None),
    "SwingBolt": ("swing_bolt.svg", swing_bolt, None),
    "SwingWire": ("swing_wire.svg", swing_wire, [0.5, 1.0]),
}
for seed, (prefix, (uw, uh), shape, last) in enumerate(PART_ART):
    for level in range(1, last + 1):
        DRAWINGS["%s%d" % (prefix, level)] = ("%s_%d.svg" % (prefix.lower(), level),
                                              part_art(px(uw), px(uh), shape, level, seed + 3), None)
for level in range(1, 5):
    DRAWINGS["CarWindow%d" % level] = ("carwindow_%d.svg" % level, cracked_window(level), None)
for k in range(1, 5):
    DRAWINGS["Glass%d" % k] = ("glass_%d.svg" % k, glass(k), None)
for k in range(1, 3):
    DRAWINGS["Junk%d" % k] = ("junk_%d.svg" % k, junk(k), None)


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
