#!/usr/bin/env python3
"""Writes the spaceship's art: the starfield that turns behind the windows (big enough to fill a
21:9 screen at any turn), the cabin wall with its panorama windows and portholes cut out, the
deck, the floor hatch (door, open hole, lit rim, warning beacon and its glow, the sign that
hangs over it), the mech with its lights, muzzle flashes and missile icons, the missile and the
bullet hole it leaves on the screen. Flat fills with the ink outline of data/art/PALETTE.md; no
words on any of it.

    python3 tools/gen_spaceship_art.py     (from the repository top)

Outputs data/art/stage/spaceship/*.svg and data/sprites/Stage_Spaceship.sprites.json (288 pixels a unit).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CYAN, CYAN_L, GOLD, GOLD_D, INK, METAL, METAL_D, NAVY, NAVY_D, NONE, OUT, RED, RED_D, THIN, WHITE, circle,
    ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "spaceship")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Spaceship.sprites.json")
PPU = 288

SPACE, SPACE_L = "#0b0d24", "#1b1f4a"
HULL, HULL_D = "#7d8a99", "#5d6876"
PURPLE = "#6a4c93"
ORANGE = "#f28c28"


def px(units):
    return int(round(units * PPU))


class Seeded:
    """A small linear congruential generator, so the stars come out the same every time."""

    def __init__(self, seed):
        self.state = seed

    def __call__(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF


# --- space --------------------------------------------------------------------------------------

SPACE_SIDE = 2000  # 6.9 units: covers a 21:9 and a 4:3 view at any angle of its turn


def space():
    rnd = Seeded(8)
    s = SPACE_SIDE
    body = [rect(0, 0, s, s, SPACE, NONE)]
    for k in range(6):  # faint nebula clouds
        body.append(ellipse(rnd() * s, rnd() * s, 200 + rnd() * 250, 120 + rnd() * 160,
                            [SPACE_L, "#2a1f4f", "#142a4a"][k % 3], 'stroke="none" opacity="0.8"'))
    for _ in range(520):
        r = 1.2 + rnd() * 2.6
        body.append(circle(rnd() * s, rnd() * s, r, [WHITE, CYAN_L, "#fff4c2"][int(rnd() * 3)], NONE))
    for k in range(14):  # a few bright four-pointed stars
        cx, cy, r = rnd() * s, rnd() * s, 10 + rnd() * 10
        body.append(poly([(cx, cy - r), (cx + r / 4, cy - r / 4), (cx + r, cy), (cx + r / 4, cy + r / 4), (cx, cy + r),
                          (cx - r / 4, cy + r / 4), (cx - r, cy), (cx - r / 4, cy - r / 4)], WHITE, NONE))
    # A ringed planet and a small moon.
    body += [circle(1450, 620, 130, ORANGE, OUT), ellipse(1450, 620, 230, 40, "none", 'stroke="%s" stroke-width="10"' % GOLD),
             path("M1330 600 Q1450 560 1570 600", extra='stroke="%s" stroke-width="10" fill="none"' % "#d9731a"),
             circle(520, 1400, 70, "#9aa7b8", OUT), circle(500, 1385, 14, "#7d8a99", NONE), circle(545, 1420, 10, "#7d8a99", NONE)]
    return svg(s, s, body)


# --- the cabin ----------------------------------------------------------------------------------

CW, CH = 1600, 1000  # centred at local (0, 0.3): a 21:9 view is filled, and the 4:3 view's taller one


def cx(x):
    return CW / 2 + x * PPU


def cy(y):
    return CH / 2 - (y - 0.3) * PPU


# The panorama the ejected figure drifts past, in stage units, and its struts.
WINDOW = (-1.7, -0.55, 1.7, 1.32)
STRUTS = (-0.58, 0.58)
PORTHOLES = ((-2.25, 0.45), (2.25, 0.45))


def cabin():
    x0, y0, x1, y1 = cx(WINDOW[0]), cy(WINDOW[3]), cx(WINDOW[2]), cy(WINDOW[1])
    holes = []
    edges = [x0] + [v for s in STRUTS for v in (cx(s) - 14, cx(s) + 14)] + [x1]
    for a, b in zip(edges[0::2], edges[1::2]):
        holes.append("M%g %g H%g V%g H%g Z" % (a, y0, b, y1, a))
    for (x, y) in PORTHOLES:
        r, X, Y = 70, cx(x), cy(y)
        holes.append("M%g %g a%g %g 0 1 0 %g 0 a%g %g 0 1 0 %g 0 Z" % (X - r, Y, r, r, 2 * r, r, r, -2 * r))
    wall = "M0 0 H%d V%d H0 Z " % (CW, CH) + " ".join(holes)
    body = [path(wall, HULL, 'fill-rule="evenodd" stroke="none"')]
    # Panels and rivets on the hull, a darker band below the windows.
    for i in range(0, CW, 160):
        body.append(path("M%d 0 V%d" % (i, y0 - 20), extra='stroke="%s" stroke-width="4"' % HULL_D))
    body.append(rect(0, y1 + 18, CW, CH - y1 - 18, HULL_D, NONE))
    for i in range(20, CW, 80):
        body.append(circle(i, y1 + 40, 5, METAL, NONE))
    # Window frames and struts.
    for a, b in zip(edges[0::2], edges[1::2]):
        body.append(rect(a, y0, b - a, y1 - y0, "none", 'stroke="%s" stroke-width="14"' % METAL_D, 10))
        body.append(rect(a, y0, b - a, y1 - y0, "none", OUT, 10))
    for (x, y) in PORTHOLES:
        body.append(circle(cx(x), cy(y), 70, "none", 'stroke="%s" stroke-width="16"' % METAL_D))
        body.append(circle(cx(x), cy(y), 78, "none", OUT))
    # Glass glints.
    for a, b in zip(edges[0::2], edges[1::2]):
        body.append(path("M%g %g L%g %g" % (a + 30, y0 + 80, a + 90, y0 + 20), extra='stroke="%s" stroke-width="6" opacity="0.5"' % CYAN_L))
    # Blinking panel lights along the band.
    for k, x in enumerate(range(120, CW, 240)):
        body.append(rect(x, y1 + 70, 60, 20, [CYAN, GOLD, RED][k % 3], THIN, 4))
    return svg(CW, CH, body)


def deck():
    w, h = CW, px(0.42)
    body = [rect(0, 0, w, h, METAL_D, NONE), rect(0, 0, w, 18, METAL, NONE)]
    for i in range(0, w, 96):
        body.append(path("M%d 18 V%d" % (i, h), extra='stroke="%s" stroke-width="3"' % HULL_D))
    body.append(path("M0 3 L%d 3" % w, extra='stroke="%s" stroke-width="5"' % INK))
    return svg(w, h, body)


# --- the hatch ----------------------------------------------------------------------------------

HW, HH = px(0.6), px(0.3)


def hatch_door():
    body = [rect(3, 3, HW - 6, HH - 6, METAL, OUT, 8)]
    for k in range(6):  # hazard stripes along the top edge
        x = 10 + k * (HW - 20) / 6
        body.append(poly([(x, 6), (x + 14, 6), (x + 4, 22), (x - 10, 22)], GOLD if k % 2 == 0 else INK, NONE))
    body += [path("M%g 24 V%g" % (HW / 2, HH - 8), extra='stroke="%s" stroke-width="6"' % METAL_D),
             circle(HW / 2 - 30, HH / 2 + 10, 6, METAL_D, NONE), circle(HW / 2 + 30, HH / 2 + 10, 6, METAL_D, NONE)]
    return svg(HW, HH, body)


def hatch_hole():
    rnd = Seeded(152)
    body = [rect(3, 3, HW - 6, HH - 6, SPACE, OUT, 8)]
    for _ in range(30):
        body.append(circle(10 + rnd() * (HW - 20), 10 + rnd() * (HH - 20), 1.5 + rnd() * 2, WHITE, NONE))
    # The door halves slid aside.
    body += [rect(3, 3, 18, HH - 6, METAL_D, THIN, 4), rect(HW - 21, 3, 18, HH - 6, METAL_D, THIN, 4)]
    return svg(HW, HH, body)


def hatch_stripes():
    w, h = px(0.72), px(0.1)
    body = [rect(2, 2, w - 4, h - 4, GOLD, THIN, 6)]
    for k in range(9):
        x = 10 + k * (w - 20) / 9
        body.append(poly([(x, 4), (x + 14, 4), (x + 4, h - 4), (x - 10, h - 4)], INK, NONE))
    return svg(w, h, body)


def beacon():
    s = px(0.14)
    return svg(s, s, [rect(s * 0.2, s * 0.7, s * 0.6, s * 0.25, METAL_D, THIN, 3),
                      path("M%g %g A%g %g 0 0 1 %g %g Z" % (s * 0.25, s * 0.7, s * 0.25, s * 0.3, s * 0.75, s * 0.7), RED_D, THIN)])


def warning_light():
    s = px(0.14)
    return svg(s, s, [circle(s / 2, s * 0.55, s * 0.45, RED, 'stroke="none" opacity="0.55"'),
                      path("M%g %g A%g %g 0 0 1 %g %g Z" % (s * 0.25, s * 0.7, s * 0.25, s * 0.3, s * 0.75, s * 0.7), "#ff5a5a", THIN)])


def open_sign():
    w, h = px(0.38), px(0.2)
    body = [rect(3, 3, w - 6, h - 6, RED, OUT, 10)]
    for k in range(3):  # arrows pointing down into the hatch
        x = w * (0.25 + 0.25 * k)
        body.append(poly([(x - 14, 16), (x + 14, 16), (x + 14, 30), (x + 24, 30), (x, h - 12), (x - 24, 30), (x - 14, 30)], GOLD, THIN))
    return svg(w, h, body)


# --- the mech -----------------------------------------------------------------------------------

MW, MH = px(0.8), px(1.2)


def mech():
    u = lambda x: MW / 2 + x * PPU  # noqa: E731
    v = lambda y: MH / 2 - y * PPU  # noqa: E731
    body = [
        # Legs and feet.
        rect(u(-0.22), v(-0.2), px(0.12), px(0.32), METAL_D, OUT, 6), rect(u(0.1), v(-0.2), px(0.12), px(0.32), METAL_D, OUT, 6),
        rect(u(-0.3), v(-0.52), px(0.22), px(0.08), HULL_D, OUT, 6), rect(u(0.06), v(-0.52), px(0.22), px(0.08), HULL_D, OUT, 6),
        # Body with its cockpit window.
        rect(u(-0.28), v(0.32), px(0.56), px(0.52), NAVY, OUT, 18),
        rect(u(-0.16), v(0.26), px(0.32), px(0.14), CYAN, OUT, 10),
        # The gun arm reaching to the right, two barrels.
        rect(u(0.2), v(0.1), px(0.26), px(0.26), HULL, OUT, 10),
        rect(u(0.3), v(0.075), px(0.14), px(0.05), METAL, THIN, 3), rect(u(0.3), v(-0.095), px(0.14), px(0.05), METAL, THIN, 3),
        # The shoulder pod the missiles sit on.
        rect(u(-0.22), v(0.42), px(0.44), px(0.1), NAVY_D, OUT, 6),
        # Chest stripes.
        rect(u(-0.2), v(0.02), px(0.4), px(0.04), GOLD, NONE), rect(u(-0.2), v(-0.05), px(0.4), px(0.03), GOLD_D, NONE),
    ]
    return svg(MW, MH, body)


def mech_light():
    s = px(0.1)
    return svg(s, s, [circle(s / 2, s / 2, s / 2 - 2, "#9cffb0", 'stroke="none" opacity="0.9"'), circle(s / 2, s / 2, s / 5, WHITE, NONE)])


def muzzle_flash(turn):
    s = px(0.18)
    c = s / 2
    pts = []
    for k in range(16):
        r = c - 2 if k % 2 == 0 else c * 0.4
        a = turn + k * math.pi / 8
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    return svg(s, s, [poly(pts, GOLD, 'stroke="%s" stroke-width="3"' % ORANGE), circle(c, c, c * 0.3, WHITE, NONE)])


def missile_icon():
    w, h = px(0.16), px(0.06)
    return svg(w, h, [poly([(w * 0.15, 4), (w * 0.75, 4), (w - 3, h / 2), (w * 0.75, h - 4), (w * 0.15, h - 4)], WHITE, THIN),
                      poly([(3, 2), (w * 0.2, h / 2), (3, h - 2)], RED, THIN), rect(w * 0.55, 4, 6, h - 8, RED, NONE)])


def missile():
    w, h = px(0.06), px(0.16)  # points up: the launch turns it to fly right
    return svg(w, h, [poly([(4, h * 0.85), (4, h * 0.25), (w / 2, 3), (w - 4, h * 0.25), (w - 4, h * 0.85)], WHITE, THIN),
                      poly([(2, h - 3), (w / 2, h * 0.8), (w - 2, h - 3)], RED, THIN), rect(4, h * 0.4, w - 8, 6, RED, NONE)])


def screen_hole():
    rnd = Seeded(154)
    s = px(0.34)
    c = s / 2
    body = []
    for k in range(9):  # cracks running out from the hole
        a = k * 2 * math.pi / 9 + rnd() * 0.4
        r1, r2 = c * (0.55 + rnd() * 0.4), c * 0.25
        mx, my = c + r1 * 0.55 * math.cos(a + 0.15), c + r1 * 0.55 * math.sin(a + 0.15)
        body.append(path("M%g %g L%g %g L%g %g" % (c + r2 * math.cos(a), c + r2 * math.sin(a), mx, my,
                                                   c + r1 * math.cos(a), c + r1 * math.sin(a)),
                         extra='stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.85"' % WHITE))
    body += [circle(c, c, c * 0.28, "#e8f4ff", 'stroke="%s" stroke-width="3" opacity="0.6"' % WHITE),
             circle(c, c, c * 0.16, INK, 'stroke="%s" stroke-width="2"' % METAL_D)]
    return svg(s, s, body)


TOP = [0.5, 1.0]

DRAWINGS = {
    "Space": ("space.svg", space, None),
    "Cabin": ("cabin.svg", cabin, None),
    "Deck": ("deck.svg", deck, TOP),
    "HatchDoor": ("hatch_door.svg", hatch_door, TOP),
    "HatchHole": ("hatch_hole.svg", hatch_hole, TOP),
    "HatchStripes": ("hatch_stripes.svg", hatch_stripes, [0.5, 0.8]),
    "Beacon": ("beacon.svg", beacon, None),
    "WarningLight": ("warning_light.svg", warning_light, None),
    "OpenSign": ("open_sign.svg", open_sign, None),
    "Mech": ("mech.svg", mech, None),
    "MechLight": ("mech_light.svg", mech_light, None),
    "MuzzleFlashA": ("muzzle_flash_a.svg", lambda: muzzle_flash(0.0), None),
    "MuzzleFlashB": ("muzzle_flash_b.svg", lambda: muzzle_flash(math.pi / 16), None),
    "MissileIcon": ("missile_icon.svg", missile_icon, None),
    "Missile": ("missile.svg", missile, None),
    "ScreenHole": ("screen_hole.svg", screen_hole, None),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
