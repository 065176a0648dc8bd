#!/usr/bin/env python3
"""Writes the arcade's art: the hall (a dark wall with neon bands and the carpet), the score
board, the four machines (fireball and laser cabinets with their screens, the laser gun, the
whack-a-mole table with its front, moles and hammer, the pinball cabinet with its cover, table,
flipper up and down and button), the fireball, laser ray, flash and bolt, the hoop with its
backboard and net, and the ball. Flat fills with the ink outline of data/art/PALETTE.md; no
words on any of it.

    python3 tools/gen_arcade_art.py     (from the repository top)

Outputs data/art/stage/arcade/*.svg and data/sprites/Stage_Arcade.sprites.json (288 pixels a unit).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CYAN, CYAN_L, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY, NAVY_D, NONE, OUT, RED, RED_D,
    SHIRT, SHIRT_D, THIN, WHITE, WOOD, WOOD_D, circle, ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "arcade")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Arcade.sprites.json")
PPU = 288

PURPLE, PURPLE_D = "#6a4c93", "#4b3569"
ORANGE = "#f28c28"
MAGENTA = "#d63a9e"
NIGHT = "#1f2140"


def px(units):
    return int(round(units * PPU))


# --- the hall -----------------------------------------------------------------------------------

W = 1600  # a 21:9 screen is filled; the middle 1024 are the 16:9 view
H = 1000  # tall enough for the 4:3 view, which sees the stage 0.333 lower


def hall():
    body = [rect(0, 0, W, H, NIGHT, NONE)]
    # Wall panels and two neon bands along the hall.
    for i in range(W // 200 + 1):
        body.append(rect(i * 200 + 10, 120, 180, 700, NAVY_D, NONE, 18))
    body += [rect(0, 300, W, 12, MAGENTA, NONE), rect(0, 318, W, 4, CYAN_L, NONE),
             rect(0, 640, W, 12, CYAN, NONE), rect(0, 658, W, 4, GOLD, NONE)]
    # Stars and arrows of light between the bands, like a games hall's wall paint.
    for i in range(14):
        cx, cy = 60 + i * 117, 470 + (i % 3 - 1) * 60
        pts = []
        for k in range(10):
            r = 22 if k % 2 == 0 else 9
            a = -math.pi / 2 + k * math.pi / 5
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        body.append(poly(pts, [GOLD, MAGENTA, CYAN][i % 3], NONE))
    for i in range(8):
        x = 100 + i * 200
        body.append(poly([(x, 380), (x + 40, 400), (x, 420)], PURPLE, NONE))
    # The skirting above the carpet (the carpet sprite lies over the bottom).
    body += [rect(0, 900, W, 100, PURPLE_D, NONE)]
    return svg(W, H, body)


def carpet_body(left=0, width=W):
    """The carpet's pattern for its pixels LEFT to LEFT + WIDTH, drawn from 0."""
    body = [rect(0, 0, width, 128, PURPLE, NONE), rect(0, 0, width, 10, PURPLE_D, NONE)]
    for i in range(W // 64 + 1):
        for j in range(3):
            x, y = i * 64 + (j % 2) * 32 - left, 30 + j * 36
            if -10 < x < width + 10:
                body.append(poly([(x, y - 10), (x + 10, y), (x, y + 10), (x - 10, y)], [CYAN, GOLD, MAGENTA][(i + j) % 3], NONE))
    body.append(path("M0 2 L%d 2" % width, extra='stroke="%s" stroke-width="4"' % INK))
    return body


def carpet():
    """W x 128 of patterned carpet under the machines."""
    return svg(W, 128, carpet_body())


# The carpet in front of the whack-a-mole table (its left edge in the carpet's pixels, the middle
# W / 2 at the hall's middle), matching the carpet behind it: the moles, which sink a little lower
# when they leave and start a little lower when they come, go down into the floor, not over it.
CARPET_PATCH_LEFT = W // 2 + 40


def carpet_patch():
    return svg(TW, 128, carpet_body(CARPET_PATCH_LEFT, TW))


def scoreboard():
    w, h = px(0.7), px(0.24)
    body = [rect(4, 4, w - 8, h - 8, INK, OUT, 14), rect(18, 16, w - 36, h - 32, "#101020", THIN, 8)]
    body += [circle(12 + i * (w - 24) / 9, 10, 4, GOLD, NONE) for i in range(10)]
    return svg(w, h, body)


# --- cabinets -----------------------------------------------------------------------------------

CW, CH = px(0.5), px(1.04)


def cabinet(main, dark, trim):
    """An upright cabinet: marquee, dark screen, control panel, coin door."""
    body = [poly([(8, 20), (CW - 8, 20), (CW - 8, CH - 6), (8, CH - 6)], main, OUT),
            rect(16, 26, CW - 32, 44, trim, THIN, 6),
            rect(22, 80, CW - 44, 110, "#101020", OUT, 8),
            poly([(4, 210), (CW - 4, 210), (CW - 16, 250), (16, 250)], dark, OUT),
            rect(CW / 2 - 36, 320, 72, 70, dark, THIN, 6), rect(CW / 2 - 6, 336, 12, 26, GOLD, THIN, 3),
            rect(12, CH - 26, CW - 24, 16, dark, NONE)]
    body += [circle(34 + k * 36, 48, 9, [GOLD, WHITE, CYAN][k % 3], NONE) for k in range(3)]
    return body


def cabinet_fireball():
    body = cabinet(RED, RED_D, ORANGE)
    body += [circle(40, 232, 9, GOLD, THIN), circle(CW - 40, 232, 9, CYAN, THIN)]
    return svg(CW, CH, body)


def cabinet_laser():
    body = cabinet(SHIRT, SHIRT_D, CYAN_L)
    body += [rect(CW / 2 - 30, 190, 60, 20, METAL_D, THIN, 4)]  # the gun's mount
    return svg(CW, CH, body)


SW, SH = CW - 44, 110


def screen_fireball():
    """The lit screen: two fighters, one throwing a fireball."""
    body = [rect(0, 0, SW, SH, "#2a3b8f", NONE, 8), rect(0, 80, SW, 30, GREEN_D, NONE)]
    body += [circle(26, 46, 9, CREAM, THIN), rect(19, 56, 14, 26, WHITE, THIN, 3),
             circle(SW - 26, 46, 9, CREAM, THIN), rect(SW - 33, 56, 14, 26, RED, THIN, 3),
             circle(SW / 2, 64, 10, CYAN, THIN), circle(SW / 2, 64, 5, WHITE, NONE)]
    return svg(SW, SH, body)


def screen_laser():
    body = [rect(0, 0, SW, SH, "#0f3b2e", NONE, 8)]
    body += [circle(SW / 2, SH / 2, r, "none", 'stroke="%s" stroke-width="4"' % GREEN) for r in (14, 30, 46)]
    body += [path("M%g 6 L%g %g M6 %g L%g %g" % (SW / 2, SW / 2, SH - 6, SH / 2, SW - 6, SH / 2),
                  extra='stroke="%s" stroke-width="3"' % GREEN), circle(SW / 2 + 20, SH / 2 - 16, 6, RED, NONE)]
    return svg(SW, SH, body)


def button(color, dark):
    s = px(0.16)
    return svg(s, s, [circle(s / 2, s / 2 + 4, s / 2 - 6, dark, OUT), circle(s / 2, s / 2 - 2, s / 2 - 10, color, THIN),
                      ellipse(s / 2 - 8, s / 2 - 10, 8, 4, WHITE, NONE)])


def laser_gun():
    """Drawn pointing along +x; the turn is about the anchor at its grip."""
    w, h = px(0.46), px(0.16)
    body = [rect(10, 12, 60, 26, METAL_D, OUT, 6), rect(60, 8, 60, 30, SHIRT, OUT, 8), rect(116, 16, w - 122, 14, METAL, OUT, 4),
            rect(30, 34, 22, h - 38, METAL_D, OUT, 4), circle(90, 23, 6, CYAN_L, NONE)]
    return svg(w, h, body)


def fireball():
    w, h = px(0.34), px(0.22)
    body = [ellipse(w * 0.62, h / 2, w * 0.3, h * 0.42, ORANGE, OUT),
            poly([(w * 0.38, h * 0.15), (4, h * 0.3), (w * 0.3, h / 2), (4, h * 0.72), (w * 0.38, h * 0.85)], GOLD, THIN),
            ellipse(w * 0.62, h / 2, w * 0.18, h * 0.26, GOLD, NONE), circle(w * 0.66, h * 0.44, h * 0.1, WHITE, NONE)]
    return svg(w, h, body)


def laser_ray():
    w, h = px(3.4), 26
    return svg(w, h, [rect(0, 2, w, h - 4, RED, NONE, 10), rect(0, 9, w, 8, "#ffd0d6", NONE, 4)])


def laser_flash():
    s = 70
    pts = []
    for k in range(16):
        r = 32 if k % 2 == 0 else 14
        a = k * math.pi / 8
        pts.append((s / 2 + r * math.cos(a), s / 2 + r * math.sin(a)))
    return svg(s, s, [poly(pts, GOLD, NONE), circle(s / 2, s / 2, 10, WHITE, NONE)])


def laser_bolt():
    return svg(28, 28, [circle(14, 14, 12, RED, NONE), circle(14, 14, 6, WHITE, NONE)])


# --- whack-a-mole -------------------------------------------------------------------------------

TW, TH = px(0.96), px(0.3)


def mole_table():
    """The table top with its holes (seen from a little above)."""
    body = [rect(4, 4, TW - 8, TH - 8, GREEN, OUT, 10)]
    for x in (-0.3, 0.0, 0.3):
        body.append(ellipse(TW / 2 + x * PPU, 24, 36, 12, INK, NONE))
    return svg(TW, TH, body)


def mole_table_front():
    h = px(0.42)  # from the table top down past the carpet's edge, so a sunk mole never shows
    body = [rect(4, 4, TW - 8, h - 8, GREEN_D, OUT, 8), rect(4, 4, TW - 8, 16, GREEN, THIN, 6),
            rect(TW / 2 - 50, 34, 100, 34, "#101020", THIN, 6)]
    return svg(TW, h, body)


def screen_moles():
    return svg(96, 30, [rect(0, 0, 96, 30, "#2a6b3f", NONE, 6)] +
               [circle(16 + k * 32, 18, 8, WOOD, THIN) for k in range(3)] + [rect(0, 24, 96, 6, GREEN_D, NONE)])


def mole():
    w, h = px(0.2), px(0.26)
    body = [path("M8 %g Q8 8 %g 8 Q%g 8 %g %g Z" % (h, w / 2, w - 8, w - 8, h), WOOD, OUT),
            ellipse(w / 2, h * 0.55, w * 0.26, h * 0.2, CREAM, NONE),
            circle(w * 0.35, h * 0.3, 6, INK, NONE), circle(w * 0.65, h * 0.3, 6, INK, NONE),
            ellipse(w / 2, h * 0.44, 10, 7, RED_D, THIN), rect(w / 2 - 8, h * 0.52, 16, 10, WHITE, THIN, 2)]
    return svg(w, h, body)


def hammer():
    """A toy mallet, its head at the bottom."""
    w, h = px(0.36), px(0.5)
    body = [rect(w / 2 - 9, 4, 18, h - 70, WOOD, OUT, 6),
            rect(10, h - 78, w - 20, 66, RED, OUT, 18), rect(10, h - 78, 22, 66, RED_D, THIN, 8),
            rect(w - 32, h - 78, 22, 66, RED_D, THIN, 8)]
    return svg(w, h, body)


# --- pinball ------------------------------------------------------------------------------------

PW, PH = px(0.42), px(1.2)


def pinball_cabinet():
    body = [rect(8, 8, PW - 16, PH - 16, PURPLE, OUT, 10), rect(20, 40, PW - 40, px(0.42), "#101020", OUT, 8),
            rect(PW / 2 - 30, PH - 150, 60, 60, PURPLE_D, THIN, 6), rect(PW / 2 - 5, PH - 136, 10, 26, GOLD, THIN, 3)]
    return svg(PW, PH, body)


def pinball_cover():
    """The shutter over the cabinet's window between games."""
    w, h = PW - 40, px(0.42)
    body = [rect(0, 0, w, h, METAL_D, OUT, 8)]
    body += [path("M6 %d L%d %d" % (y, w - 6, y), extra='stroke="%s" stroke-width="4"' % METAL) for y in range(14, h, 16)]
    body += [rect(w / 2 - 14, h - 24, 28, 12, INK, NONE, 4)]
    return svg(w, h, body)


def pinball_table():
    w, h = px(0.72), px(0.6)
    body = [rect(6, 6, w - 12, h - 12, "#2a3b8f", OUT, 16)]
    body += [circle(w * x, h * y, 18, c, THIN) for x, y, c in
             ((0.3, 0.45, GOLD), (0.6, 0.6, MAGENTA), (0.45, 0.75, CYAN), (0.75, 0.4, GOLD))]
    body += [poly([(14, h * 0.06), (w * 0.3, h * 0.2), (14, h * 0.3)], RED, THIN)]
    return svg(w, h, body)


def flipper(up):
    """The bat, pivot at the left end; up it points 25 degrees higher."""
    w, h = px(0.36), px(0.22)
    a = math.radians(25 if up else -10)
    x0, y0 = 22, h / 2
    length = w - 40
    x1, y1 = x0 + length * math.cos(a), y0 - length * math.sin(a)
    nx, ny = math.sin(a), math.cos(a)
    pts = [(x0 - 18 * nx, y0 - 18 * ny), (x1 - 7 * nx, y1 - 7 * ny), (x1 + 7 * nx, y1 + 7 * ny), (x0 + 18 * nx, y0 + 18 * ny)]
    return svg(w, h, [poly(pts, WHITE, OUT), circle(x0, y0, 18, RED, OUT), circle(x0, y0, 6, GOLD, NONE)])


# --- the hoop -----------------------------------------------------------------------------------

def backboard():
    w, h = px(0.6), px(0.4)
    return svg(w, h, [rect(4, 4, w - 8, h - 8, WHITE, OUT, 6), rect(w / 2 - 40, h - 80, 80, 56, "none", OUT),
                      rect(w / 2 - 6, h - 24, 12, 24, METAL_D, NONE)])


def hoop():
    w, h = px(0.26), px(0.28)
    body = [path("M%g 20 L%g %g L%g %g L%g 20" % (14, 40, h - 8, w - 40, h - 8, w - 14), "none",
                 'stroke="%s" stroke-width="4"' % WHITE)]
    for k in range(5):
        x = 14 + k * (w - 28) / 4
        body.append(path("M%g 20 L%g %g" % (x, w / 2 + (x - w / 2) * 0.5, h - 8), extra='stroke="%s" stroke-width="3"' % CREAM))
    body.append(ellipse(w / 2, 20, w / 2 - 12, 10, "none", 'stroke="%s" stroke-width="8"' % ORANGE))
    return svg(w, h, body)


def net_overlay():
    """The net drawn over a boss who hangs with his head in it."""
    w, h = px(0.26), px(0.28)
    body = [ellipse(w / 2, 20, w / 2 - 12, 10, "none", 'stroke="%s" stroke-width="8"' % ORANGE)]
    for k in range(6):
        x = 14 + k * (w - 28) / 5
        body.append(path("M%g 20 L%g %g" % (x, w / 2 + (x - w / 2) * 0.6, h - 6), extra='stroke="%s" stroke-width="4"' % WHITE))
    body += [path("M20 %g L%g %g" % (y, w - 20, y), extra='stroke="%s" stroke-width="3"' % WHITE) for y in (50, 60 + 20)]
    return svg(w, h, body)


def ball():
    s = px(0.14) + 4
    c = s / 2
    r = c - 3
    line = 'stroke="%s" stroke-width="3"' % INK
    return svg(s, s, [circle(c, c, r, ORANGE, THIN), path("M%g %g L%g %g" % (c, 3, c, s - 3), extra=line),
                      path("M3 %g L%g %g" % (c, s - 3, c), extra=line),
                      path("M%g %g Q%g %g %g %g" % (c - r * 0.7, c - r * 0.7, c - r * 0.2, c, c - r * 0.7, c + r * 0.7), extra=line),
                      path("M%g %g Q%g %g %g %g" % (c + r * 0.7, c - r * 0.7, c + r * 0.2, c, c + r * 0.7, c + r * 0.7), extra=line)])


DRAWINGS = {
    "Hall": ("hall.svg", hall, None),
    "Carpet": ("carpet.svg", carpet, [0.5, 1.0]),
    "CarpetPatch": ("carpet_patch.svg", carpet_patch, [0.0, 1.0]),
    "Scoreboard": ("scoreboard.svg", scoreboard, None),
    "CabinetFireball": ("cabinet_fireball.svg", cabinet_fireball, None),
    "CabinetLaser": ("cabinet_laser.svg", cabinet_laser, None),
    "ScreenFireball": ("screen_fireball.svg", screen_fireball, None),
    "ScreenLaser": ("screen_laser.svg", screen_laser, None),
    "FireButton": ("fire_button.svg", lambda: button(RED, RED_D), None),
    "FlipButton": ("flip_button.svg", lambda: button(GOLD, GOLD_D), None),
    "LaserGun": ("laser_gun.svg", laser_gun, [0.2, 0.5]),
    "Fireball": ("fireball.svg", fireball, None),
    "LaserRay": ("laser_ray.svg", laser_ray, [0.0, 0.5]),
    "LaserFlash": ("laser_flash.svg", laser_flash, None),
    "LaserBolt": ("laser_bolt.svg", laser_bolt, None),
    "MoleTable": ("mole_table.svg", mole_table, None),
    "MoleTableFront": ("mole_table_front.svg", mole_table_front, None),
    "ScreenMoles": ("screen_moles.svg", screen_moles, None),
    "Mole": ("mole.svg", mole, None),
    "Hammer": ("hammer.svg", hammer, None),
    "PinballCabinet": ("pinball_cabinet.svg", pinball_cabinet, None),
    "PinballCover": ("pinball_cover.svg", pinball_cover, None),
    "PinballTable": ("pinball_table.svg", pinball_table, None),
    "FlipperUp": ("flipper_up.svg", lambda: flipper(True), [22 / px(0.36), 0.5]),
    "FlipperDown": ("flipper_down.svg", lambda: flipper(False), [22 / px(0.36), 0.5]),
    "Backboard": ("backboard.svg", backboard, None),
    "Hoop": ("hoop.svg", hoop, [0.5, 1 - 20 / px(0.28)]),
    "NetOverlay": ("net_overlay.svg", net_overlay, [0.5, 1 - 20 / px(0.28)]),
    "Ball": ("ball.svg", ball, None),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
