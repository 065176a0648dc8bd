#!/usr/bin/env python3
"""Draws the summoned creatures, vehicles and spells (tank, dragon, shark and jaws, chattering
teeth, the two turrets, the spinning torch, the hypnosis spiral, the nitrogen can, the bee hive and
its bees, the bats, the crow, Quibbs and his faces, the pendulum, the cub and its garbage box) and their
shots as flat SVG art into data/art/weapons/summoned/, in the palette of data/art/PALETTE.md, and
writes the sprite collection data/sprites/Summoned.sprites.json that lists them.

Vehicles and creatures are drawn facing left (toward -x), as they stand unmirrored; the code
mirrors them to face right. Shots point up as they fly.

    python3 tools/gen_summoned_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402

INK = "#2b2d42"
METAL, METAL_D = "#c9d1d9", "#8a96a3"
WOOD, WOOD_D = "#a0673c", "#7a4a26"
RED, RED_D = "#d7263d", "#a11d2e"
GOLD, GOLD_D = "#f6c453", "#d99a21"
CYAN, CYAN_L = "#5bc0eb", "#bde8f7"
DARK, DARK_D = "#3a4f7a", "#2b3a5c"
GREEN, GREEN_D = "#3e7c59", "#2f5f44"
CREAM = "#efe3c8"
WHITE = "#ffffff"
PINK = "#ff8fa3"
STROKE = 6
PPU = 900


def rect(x, y, w, h, fill, rx=4, stroke=STROKE):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>')


def poly(points, fill, stroke=STROKE):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>'


def circle(cx, cy, r, fill, stroke=STROKE):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}"/>'


def ellipse(cx, cy, rx, ry, fill, stroke=STROKE):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{stroke}"/>')


def path(d, fill, stroke=STROKE):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>'


def line(x1, y1, x2, y2, colour, width):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


svg = svg_art.svg


# --- tank ------------------------------------------------------------------------------------------

def tank_hull():
    return svg(300, 130, [
        rect(10, 70, 280, 52, DARK_D, rx=26),                              # the tread band
        poly([(30, 76), (50, 30), (260, 30), (282, 76)], GREEN),           # hull
        rect(60, 40, 180, 14, GREEN_D, rx=4, stroke=4),
        circle(150, 47, 6, GOLD, stroke=3),
    ])


def tank_tread(frame):
    dots = [line(30 + 24 * i + 12 * frame, 96, 36 + 24 * i + 12 * frame, 96, METAL_D, 5) for i in range(10)]
    return svg(300, 130, [rect(10, 70, 280, 52, "none", rx=26, stroke=0)] + dots)


def tank_turret():
    return svg(110, 70, [path("M8 62 Q10 8 55 8 Q100 8 102 62 Z", GREEN), rect(30, 20, 50, 12, GREEN_D, rx=4, stroke=4)])


def tank_barrel():
    # Points left: the muzzle at the left end, the mount at the right.
    return svg(170, 34, [rect(18, 8, 148, 18, GREEN_D, rx=6), rect(4, 4, 26, 26, DARK, rx=5)])


def tank_wheel():
    return svg(44, 44, [circle(22, 22, 18, METAL_D), circle(22, 22, 7, DARK, stroke=4), line(22, 6, 22, 14, INK, 4)])


def tank_whole():
    """The whole tank, barrel forward, for its menu icon (in play the parts are sprites of their own)."""
    def inner(drawing):
        return drawing[drawing.index(">") + 1:drawing.rindex("</svg>")]
    return svg(320, 200, [
        f'<g transform="translate(150 8)">{inner(tank_turret())}</g>',
        f'<g transform="translate(0 24)">{inner(tank_barrel())}</g>',
        f'<g transform="translate(20 66)">{inner(tank_hull())}</g>',
        f'<g transform="translate(20 66)">{inner(tank_tread(0))}</g>',
    ])


def tank_shell():
    return svg(30, 60, [path("M6 56 L6 24 Q6 4 15 2 Q24 4 24 24 L24 56 Z", GOLD), rect(4, 44, 22, 12, GOLD_D, rx=2, stroke=4)])


# --- dragon ----------------------------------------------------------------------------------------

def dragon_body():
    # Drawn facing left, then mirrored: the dragon flies to the right as it stands.
    return svg(420, 260, ['<g transform="translate(420,0) scale(-1,1)">',
        path("M190 120 Q260 10 380 40 Q300 70 320 120 Q280 90 250 130 Z", GREEN_D),        # far wing
        path("M120 150 Q200 90 300 130 Q370 160 410 230 Q330 190 280 200 Q200 220 130 190 Z", GREEN),
        path("M150 180 Q210 210 280 196", "none", 4),
        poly([(220, 118), (236, 96), (248, 122)], GOLD, stroke=4),
        poly([(262, 126), (280, 104), (290, 132)], GOLD, stroke=4),
        path("M200 140 Q250 0 360 10 Q330 60 340 100 Q300 80 280 120 Q250 100 230 150 Z", GREEN),  # near wing
        path("M160 196 L150 240 L176 240 M240 204 L236 246 L262 246", "none", 8),          # legs
        '</g>'])


def dragon_head():
    # The head turns about its neck at the bottom and looks up the sprite: the snout at the top.
    return svg(120, 190, ['<g transform="translate(120,0) rotate(90)">',
        path("M186 70 Q150 20 90 30 Q40 34 10 56 Q30 80 90 80 Q150 86 186 92 Z", GREEN),
        poly([(120, 30), (140, 4), (150, 34)], GOLD, stroke=4),
        poly([(96, 32), (108, 8), (122, 32)], GOLD, stroke=4),
        circle(92, 48, 10, WHITE, stroke=4), circle(88, 48, 4, INK, stroke=0),
        circle(22, 56, 3, INK, stroke=0),
        '</g>'])


def dragon_jaw():
    # Hinged at the bottom, along the snout.
    return svg(50, 130, ['<g transform="translate(50,0) rotate(90)">', path("M126 8 Q80 6 10 10 Q30 40 126 36 Z", GREEN_D),
                         poly([(30, 12), (36, 24), (42, 12)], WHITE, stroke=3),
                         poly([(56, 12), (62, 24), (68, 12)], WHITE, stroke=3), '</g>'])


def fire_bullet():
    return svg(40, 70, [path("M20 4 Q36 30 32 50 Q28 66 20 66 Q12 66 8 50 Q4 30 20 4 Z", "#ff9020"),
                        path("M20 26 Q28 42 26 52 Q24 60 20 60 Q16 60 14 52 Q12 42 20 26 Z", GOLD, stroke=3)])


def ice_bullet():
    return svg(40, 70, [poly([(20, 2), (34, 34), (20, 68), (6, 34)], CYAN_L), line(20, 10, 20, 60, CYAN, 4)])


# --- shark, jaws, teeth ----------------------------------------------------------------------------

def shark():
    return svg(360, 170, [
        path("M300 96 L356 40 L340 100 L356 150 Z", METAL_D),                               # tail
        path("M10 100 Q60 40 190 44 Q290 50 320 100 Q290 140 190 140 Q70 144 10 100 Z", "#6f8fa8"),
        path("M40 112 Q120 140 260 122 Q200 140 120 138 Q60 134 40 112 Z", WHITE, stroke=4),
        poly([(170, 46), (210, 2), (226, 48)], "#6f8fa8"),                                  # fin
        circle(70, 82, 8, WHITE, stroke=4), circle(67, 82, 4, INK, stroke=0),
        path("M22 108 L32 100 L40 110 L48 100 L56 110 L64 102", "none", 4),
    ])


def jaws():
    return svg(150, 110, [
        path("M10 50 Q75 -10 140 50 Z", PINK),
        path("M10 60 Q75 120 140 60 Z", PINK),
    ] + [poly([(18 + 20 * i, 50), (28 + 20 * i, 32), (38 + 20 * i, 50)], WHITE, stroke=3) for i in range(6)]
      + [poly([(18 + 20 * i, 60), (28 + 20 * i, 78), (38 + 20 * i, 60)], WHITE, stroke=3) for i in range(6)])


def teeth_toy():
    return svg(170, 150, [
        ellipse(90, 128, 62, 16, GOLD_D),                                                   # feet
        rect(54, 112, 20, 22, GOLD, rx=6, stroke=4), rect(106, 112, 20, 22, GOLD, rx=6, stroke=4),
        path("M12 70 Q90 0 160 70 Z", PINK),
        path("M12 82 Q90 150 160 82 Z", PINK),
    ] + [rect(22 + 23 * i, 54, 20, 18, WHITE, rx=5, stroke=3) for i in range(6)]
      + [rect(22 + 23 * i, 82, 20, 18, WHITE, rx=5, stroke=3) for i in range(6)]
      + [line(150, 60, 168, 40, INK, 5), circle(168, 38, 6, GOLD, stroke=3)])               # the wind-up key


# --- turrets ---------------------------------------------------------------------------------------

def turret_stand():
    return svg(160, 150, [poly([(20, 146), (60, 60), (100, 60), (140, 146)], DARK), rect(50, 40, 60, 30, DARK_D, rx=8)])


def turret_wheel():
    body = [circle(110, 110, 54, METAL), circle(110, 110, 20, DARK, stroke=4)]
    for angle in (0, 90, 180, 270):
        body.append(f'<g transform="rotate({angle} 110 110)">' + rect(98, 8, 24, 60, DARK_D, rx=6) +
                    rect(102, 2, 16, 14, INK, rx=3, stroke=0) + "</g>")
    return svg(220, 220, body)


def turret_bullet():
    return svg(22, 50, [path("M4 46 L4 16 Q4 2 11 2 Q18 2 18 16 L18 46 Z", GOLD)])


def auto_base():
    return svg(200, 150, [poly([(10, 146), (50, 80), (150, 80), (190, 146)], GREEN_D),
                          rect(70, 40, 60, 50, GREEN, rx=10), circle(100, 64, 10, GOLD, stroke=4)])


def auto_gun():
    # Points up from the pivot at its lower middle.
    return svg(70, 220, [rect(12, 120, 46, 90, DARK, rx=10), rect(20, 100, 30, 30, DARK_D, rx=4)])


def auto_barrel(frame):
    bars = [rect(16 + 12 * ((i + frame) % 3), 4, 10, 110, METAL if (i + frame) % 2 else METAL_D, rx=4, stroke=3)
            for i in range(3)]
    return svg(70, 120, bars + [rect(10, 96, 50, 16, DARK_D, rx=4, stroke=4)])


# --- torch, spell, can -----------------------------------------------------------------------------

def torch_stand():
    return svg(140, 260, [poly([(20, 256), (56, 60), (84, 60), (120, 256)], WOOD), rect(40, 40, 60, 30, WOOD_D, rx=6)])


def torch_wheel():
    body = [circle(140, 140, 26, METAL_D)]
    for angle in (0, 120, 240):
        body.append(f'<g transform="rotate({angle} 140 140)">' + rect(130, 20, 20, 110, WOOD, rx=6) +
                    rect(122, 12, 36, 26, METAL_D, rx=6, stroke=4) + "</g>")
    return svg(280, 280, body)


def hypno_spiral():
    turns = "M100 100 " + " ".join(
        f"A{6 + 7 * k} {6 + 7 * k} 0 0 1 {100 + (6 + 7 * k) * (1 if k % 2 == 0 else -1)} 100" for k in range(12))
    return svg(200, 200, [circle(100, 100, 92, "#9b5de5"),
                          f'<path d="{turns}" fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round"/>',
                          circle(100, 100, 92, "none")])


def nitrogen_can():
    # Hangs nozzle down from the finger.
    return svg(120, 260, ['<g transform="translate(0,260) scale(1,-1)">',rect(14, 70, 92, 184, METAL, rx=18), rect(14, 120, 92, 70, CYAN, rx=0),
                          path("M24 150 L44 140 L64 160 L84 144 L96 156", "none", 5),
                          rect(40, 30, 40, 46, METAL_D, rx=8), rect(46, 8, 48, 26, DARK, rx=6), '</g>'])


def nitrogen_drop():
    return svg(30, 40, [path("M15 2 Q28 22 26 30 Q24 38 15 38 Q6 38 4 30 Q2 22 15 2 Z", CYAN_L, stroke=4)])


# --- hive and bees ---------------------------------------------------------------------------------

BEE, HIVE, HIVE_D = "#f6c453", "#e0a040", "#a8702a"


def bee(frame):
    # Flies facing left; FRAME 0 and 1 are the wings up and down.
    wing_y = 8 if frame == 0 else 22
    return svg(90, 70, [
        ellipse(38, wing_y + 8, 16, 11, "#eaf6ff", stroke=3), ellipse(56, wing_y + 10, 14, 10, "#eaf6ff", stroke=3),
        ellipse(46, 44, 30, 19, BEE, stroke=4),
        rect(40, 26, 9, 36, INK, rx=3, stroke=0), rect(56, 28, 8, 32, INK, rx=3, stroke=0),
        path("M76 44 L88 40 L78 50 Z", INK, stroke=2),
        circle(22, 40, 6, INK, stroke=0), circle(20, 38, 2, WHITE, stroke=0)])


def hive():
    bands = [ellipse(90, 40 + 30 * k, 62 - abs(k - 2) * 12, 18, HIVE if k % 2 else BEE, stroke=5) for k in range(5)]
    return svg(180, 200, [line(90, 2, 90, 24, WOOD_D, 8)] + bands[::-1] +
               [ellipse(90, 128, 16, 11, INK, stroke=0)])


def hive_shell():
    pts = [(15 + 13 * math.cos(a * math.pi / 3), 15 + 13 * math.sin(a * math.pi / 3)) for a in range(6)]
    return svg(30, 30, [poly([(round(x, 1), round(y, 1)) for x, y in pts], HIVE_D, stroke=3)])


# --- bats ------------------------------------------------------------------------------------------

BAT, BAT_D = "#4a3a6a", "#2e2346"


def bat_body():
    return svg(70, 80, [
        poly([(18, 18), (24, 2), (32, 16)], BAT, stroke=4), poly([(38, 16), (46, 2), (52, 18)], BAT, stroke=4),
        ellipse(35, 44, 24, 30, BAT, stroke=5),
        circle(27, 34, 6, GOLD, stroke=3), circle(43, 34, 6, GOLD, stroke=3),
        circle(27, 35, 2, INK, stroke=0), circle(43, 35, 2, INK, stroke=0),
        poly([(29, 50), (32, 57), (35, 50)], WHITE, stroke=2), poly([(36, 50), (39, 57), (42, 50)], WHITE, stroke=2)])


def bat_wing(side):
    # Drawn spread from its root at the body's side (left wing: root at its right edge).
    pts = [(96, 20), (70, 4), (46, 14), (30, 6), (4, 28), (22, 34), (38, 48), (56, 40), (72, 56), (96, 44)]
    if side == "right":
        pts = [(100 - x, y) for x, y in pts]
    return svg(100, 60, [poly(pts, BAT_D, stroke=4)])


# --- crow ------------------------------------------------------------------------------------------

CROW, CROW_D = "#2f3440", "#1b1e26"


def crow(frame):
    # Flies facing left; frames 0 and 1 beat the wings, "attack" folds them back for the dive.
    body = [path("M120 52 L158 40 L150 58 L160 70 L118 64 Z", CROW_D, stroke=4),      # tail
            ellipse(84, 58, 42, 20, CROW, stroke=5)]
    if frame == "attack":
        body.append(path("M70 50 Q110 30 140 46 Q110 56 78 62 Z", CROW_D, stroke=4))
    elif frame == 0:
        body.append(path("M70 50 Q90 0 130 8 Q110 30 100 52 Z", CROW_D, stroke=4))
    else:
        body.append(path("M70 62 Q92 110 132 104 Q110 80 100 62 Z", CROW_D, stroke=4))
    body += [circle(44, 48, 18, CROW, stroke=5), poly([(28, 42), (4, 50), (28, 56)], GOLD, stroke=4),
             circle(40, 44, 5, WHITE, stroke=0), circle(39, 44, 2.5, INK, stroke=0)]
    return svg(170, 120, body)


# --- pendulum --------------------------------------------------------------------------------------

def pendulum_blade():
    # A crescent blade, edge down, on its hub; the rod rises from the hub.
    return svg(640, 240, [path("M20 40 Q320 300 620 40 Q320 170 20 40 Z", METAL, stroke=8),
                          path("M60 70 Q320 250 580 70", "none", 5),
                          circle(320, 70, 46, METAL_D, stroke=8), circle(320, 70, 16, DARK, stroke=5)])


def pendulum_rod():
    return svg(40, 300, [rect(8, 0, 24, 300, WOOD_D, rx=6, stroke=5)])


# --- Quibbs ----------------------------------------------------------------------------------------

QUIBBS, QUIBBS_D = "#9b5de5", "#5a2d91"


def quibbs(face):
    # A furry ball on two stubby feet, looking left; FACE is "normal", "dizzy" or "near".
    tufts = " ".join(f"L{80 + 70 * math.cos(a / 10 * 6.283):.1f} "
                     f"{80 + 70 * math.sin(a / 10 * 6.283):.1f} "
                     f"L{80 + 60 * math.cos((a + 0.5) / 10 * 6.283):.1f} "
                     f"{80 + 60 * math.sin((a + 0.5) / 10 * 6.283):.1f}" for a in range(10))
    body = [ellipse(56, 150, 20, 9, QUIBBS_D, stroke=4), ellipse(104, 150, 20, 9, QUIBBS_D, stroke=4),
            path("M140 80 " + tufts + " Z", QUIBBS), circle(80, 80, 46, QUIBBS, stroke=0)]
    if face == "dizzy":
        for cx in (58, 98):
            body.append(circle(cx, 68, 15, WHITE, stroke=4))
            body.append(f'<path d="M{cx} 68 m-9 0 a9 9 0 1 1 9 9 a6 6 0 1 1 -6 -6 a3 3 0 1 1 3 3" fill="none" '
                        f'stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
        body.append(path("M52 104 Q64 96 76 104 Q88 112 100 104", "none", 5))
    elif face == "near":
        for cx in (58, 98):
            body.append(circle(cx, 64, 17, WHITE, stroke=4))
            body.append(circle(cx - 5, 64, 9, INK, stroke=0))
            body.append(circle(cx - 8, 60, 3, WHITE, stroke=0))
        body.append(path("M48 92 Q78 132 108 92 Z", RED_D, stroke=5))
        body.append(ellipse(78, 112, 12, 6, PINK, stroke=0))
    else:
        for cx in (58, 98):
            body.append(circle(cx, 68, 13, WHITE, stroke=4))
            body.append(circle(cx - 4, 70, 6, INK, stroke=0))
        body.append(path("M58 100 Q78 112 98 100", "none", 5))
    return svg(160, 160, body)


# --- the cub and its garbage box --------------------------------------------------------------------

CUB, CUB_D = "#b07a4a", "#7a4f2c"


def cub():
    # A round bear cub on two feet, drawn facing right (+x): it sets out walking that way.
    return svg(200, 190, [ellipse(70, 176, 26, 11, CUB_D, stroke=4), ellipse(130, 176, 26, 11, CUB_D, stroke=4),
                          ellipse(100, 118, 70, 58, CUB), ellipse(100, 132, 38, 30, CREAM, stroke=4),
                          circle(58, 40, 20, CUB), circle(142, 40, 20, CUB), circle(58, 40, 9, CUB_D, stroke=0),
                          circle(142, 40, 9, CUB_D, stroke=0), circle(100, 72, 50, CUB),
                          circle(82, 62, 9, WHITE, stroke=4), circle(124, 62, 9, WHITE, stroke=4),
                          circle(85, 63, 4, INK, stroke=0), circle(127, 63, 4, INK, stroke=0),
                          ellipse(112, 90, 20, 14, CREAM, stroke=4), ellipse(118, 84, 7, 5, INK, stroke=0),
                          path("M100 100 Q112 110 126 100", "none", 4)])


def cub_arm():
    # A short paw pointing up from the shoulder at its lower middle: the code turns it toward the
    # boss's head.
    return svg(44, 84, [rect(9, 4, 26, 62, CUB_D, rx=13), circle(22, 66, 15, CUB_D), circle(22, 14, 6, CREAM, stroke=0)])


def cub_flipper(up):
    # The paddle in front of its feet, hinged at its left end: lying flat, or swung up.
    blade = [rect(0, 60, 110, 22, RED, rx=10), circle(12, 71, 7, GOLD, stroke=3)]
    if up:
        return svg(110, 110, [f'<g transform="rotate(-35 12 71)">{"".join(blade)}</g>'])
    return svg(110, 110, blade)


def cub_bar_slot():
    return svg(40, 40, [circle(20, 20, 15, GOLD)])


def garbage_box():
    # An open cardboard box; the eaten weapons' pictures sit upside down in front of it.
    return svg(360, 240, [poly([(20, 70), (340, 70), (320, 230), (40, 230)], WOOD),
                          poly([(20, 70), (0, 20), (150, 40), (180, 70)], WOOD_D),
                          poly([(340, 70), (360, 20), (210, 40), (180, 70)], WOOD_D),
                          line(60, 130, 300, 130, WOOD_D, 6)])


def garbage_scrap():
    # What a box slot shows when the cub had nothing to picture for it.
    return svg(60, 60, [poly([(6, 30), (20, 6), (48, 12), (54, 40), (30, 54), (10, 48)], METAL_D, 4)])


# name: (file, draw, anchor)
DRAWINGS = {
    "SummonTankHull": ("tank_hull.svg", tank_hull, None),
    "SummonTankTread0": ("tank_tread0.svg", lambda: tank_tread(0), None),
    "SummonTankTread1": ("tank_tread1.svg", lambda: tank_tread(1), None),
    "SummonTankTurret": ("tank_turret.svg", tank_turret, [0.5, 0.1]),
    "SummonTankBarrel": ("tank_barrel.svg", tank_barrel, [0.97, 0.5]),
    "SummonTankWheel": ("tank_wheel.svg", tank_wheel, None),
    "SummonTankShell": ("tank_shell.svg", tank_shell, None),
    "Dragon": ("dragon_body.svg", dragon_body, None),
    "DragonHead": ("dragon_head.svg", dragon_head, [0.5, 0.05]),
    "DragonJaw": ("dragon_jaw.svg", dragon_jaw, [0.5, 0.05]),
    "DragonFire": ("fire_bullet.svg", fire_bullet, None),
    "DragonIce": ("ice_bullet.svg", ice_bullet, None),
    "Shark": ("shark.svg", shark, None),
    "SharkJaws": ("jaws.svg", jaws, None),
    "TeethToy": ("teeth_toy.svg", teeth_toy, None),
    "SpinningTurret": ("turret_wheel.svg", turret_wheel, None),
    "SpinningTurretStand": ("turret_stand.svg", turret_stand, [0.5, 0.7]),
    "TurretBullet": ("turret_bullet.svg", turret_bullet, None),
    "AutoTurret": ("auto_base.svg", auto_base, None),
    "AutoTurretGun": ("auto_gun.svg", auto_gun, [0.5, 0.15]),
    "AutoTurretBarrel0": ("auto_barrel0.svg", lambda: auto_barrel(0), [0.5, 0.0]),
    "AutoTurretBarrel1": ("auto_barrel1.svg", lambda: auto_barrel(1), [0.5, 0.0]),
    "AutoTurretBarrel2": ("auto_barrel2.svg", lambda: auto_barrel(2), [0.5, 0.0]),
    "SpinningTorchStand": ("torch_stand.svg", torch_stand, [0.5, 0.85]),
    "SpinningTorch": ("torch_wheel.svg", torch_wheel, None),
    "Hypnosis": ("hypno_spiral.svg", hypno_spiral, None),
    "LiquidNitrogen": ("nitrogen_can.svg", nitrogen_can, None),
    "NitrogenDrop": ("nitrogen_drop.svg", nitrogen_drop, None),
    "Bee0": ("bee0.svg", lambda: bee(0), None),
    "Bee1": ("bee1.svg", lambda: bee(1), None),
    "BeeHive": ("bee_hive.svg", hive, [0.5, 0.5]),
    "HiveShell": ("hive_shell.svg", hive_shell, None),
    "Bat": ("bat_body.svg", bat_body, None),
    "BatWingLeft": ("bat_wing_left.svg", lambda: bat_wing("left"), [0.96, 0.5]),
    "BatWingRight": ("bat_wing_right.svg", lambda: bat_wing("right"), [0.04, 0.5]),
    "Crow0": ("crow0.svg", lambda: crow(0), None),
    "Crow1": ("crow1.svg", lambda: crow(1), None),
    "CrowAttack": ("crow_attack.svg", lambda: crow("attack"), None),
    "PendulumBlade": ("pendulum_blade.svg", pendulum_blade, [0.5, 0.71]),
    "PendulumRod": ("pendulum_rod.svg", pendulum_rod, None),
    "Quibbs": ("quibbs.svg", lambda: quibbs("normal"), None),
    "QuibbsDizzy": ("quibbs_dizzy.svg", lambda: quibbs("dizzy"), None),
    "QuibbsNear": ("quibbs_near.svg", lambda: quibbs("near"), None),
    "Cub": ("cub.svg", cub, None),
    "CubArm": ("cub_arm.svg", cub_arm, [0.5, 0.21]),
    "CubFlipperDown": ("cub_flipper_down.svg", lambda: cub_flipper(False), [0.11, 0.35]),
    "CubFlipperUp": ("cub_flipper_up.svg", lambda: cub_flipper(True), [0.11, 0.35]),
    "CubBarSlot": ("cub_bar_slot.svg", cub_bar_slot, None),
    "CubGarbageBox": ("garbage_box.svg", garbage_box, None),
    "CubGarbageScrap": ("garbage_scrap.svg", garbage_scrap, None),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "art", "weapons", "summoned")
    import summoned_spells_critters_art
    drawings = dict(DRAWINGS, **summoned_spells_critters_art.DRAWINGS)
    svg_art.write_collection(drawings, folder, os.path.join(root, "data", "sprites", "Summoned.sprites.json"), PPU, root)
    # Not a sprite: the menu icon's drawing (tools/gen_hud_art.py).
    with open(os.path.join(folder, "tank_whole.svg"), "w", encoding="utf-8", newline="\n") as out:
        out.write(tank_whole())


if __name__ == "__main__":
    main()
