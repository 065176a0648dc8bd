#!/usr/bin/env python3
"""Draws the held tools and their overlays as flat SVG art into data/art/weapons/handheld/ and
lists them in data/sprites/Handheld.sprites.json, in the palette of data/art/PALETTE.md.

The tools that point at the boss are drawn as a side view with the working end to the right and
then turned a quarter turn, so that in the file the working end points up: the tool turns its
top toward the boss.

    python3 tools/gen_handheld_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "weapons", "handheld")
SPRITES = os.path.join(ROOT, "data", "sprites", "Handheld.sprites.json")
PIXELS_PER_UNIT = 640

INK = "#2b2d42"
METAL, METAL_D = "#c9d1d9", "#8a96a3"
RED, RED_D = "#d7263d", "#a11d2e"
GOLD, GOLD_D = "#f6c453", "#d99a21"
DARK, DARK_D = "#3a4f7a", "#2b3a5c"
WHITE = "#ffffff"
STROKE = 6


def rect(x, y, w, h, fill, rx=4, stroke=STROKE):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>')


def circle(cx, cy, r, fill, stroke=STROKE, colour=INK):
    outline = f' stroke="{colour}" stroke-width="{stroke}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{outline}/>'


def path(d, fill="none", stroke=INK, width=STROKE):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


svg = svg_art.svg


def upright(width, height, body):
    """A side view WIDTH x HEIGHT (working end right) turned so the working end points up."""
    group = f'<g transform="translate(0,{width}) rotate(-90)">' + "".join(body) + "</g>"
    return svg(height, width, [group])


# The chainsaw's side view is 480 x 160: the engine from x 16 to 196, the bar from 180 to 470
# along y 66 to 112, the sprocket at (196, 89).
SAW_W, SAW_H = 480, 160


def saw_engine(colour, shade):
    # The motor block with its handle and air vents, in the side view's left part (x 6 to 196).
    return [
        rect(16, 42, 180, 96, colour, rx=18),
        rect(28, 104, 156, 24, shade, rx=8, stroke=0),
        path("M40 42 Q40 8 92 8 L150 8 Q176 8 176 42", width=14),
        path("M40 42 Q40 8 92 8 L150 8 Q176 8 176 42", stroke=DARK, width=6),
        rect(60, 60, 70, 30, DARK, rx=6),
        path("M72 68 L118 68 M72 80 L118 80", stroke=DARK_D, width=4),
        rect(6, 70, 20, 40, DARK, rx=6),
    ]


def chainsaw():
    teeth = " ".join(f"M{x} 62 l8 -8 l8 8" for x in range(200, 452, 22))
    teeth += " " + " ".join(f"M{x} 116 l8 8 l8 -8" for x in range(200, 452, 22))
    return upright(SAW_W, SAW_H, [
        rect(180, 66, 290, 46, METAL, rx=23),
        path(teeth, fill=METAL_D, width=4),
        path("M204 89 L446 89", stroke=METAL_D, width=6),
    ] + saw_engine(RED, RED_D))


def launcher_chain(frame):
    # Glints running along the bar's teeth (upright frame of the chainsaw); two frames, offset.
    glints = " ".join(f"M{y} 58 l10 0 M{y + 11} 120 l10 0" for y in range(204 + 11 * frame, 450, 22))
    return upright(SAW_W, SAW_H, [path(glints, stroke=WHITE, width=4)])


# The grenade launcher mounted beside the chainsaw's bar: a 56 x 260 tube, muzzle at the top.
def launcher(loaded):
    body = [rect(8, 20, 40, 200, DARK, rx=8), rect(2, 8, 52, 26, METAL_D, rx=6),
            rect(14, 220, 28, 34, "#7a4a26", rx=6), path("M28 60 L28 200", stroke=DARK_D, width=4)]
    if loaded:
        body.append(circle(28, 18, 14, "#4f772d", stroke=4))
    else:
        body.append(path("M10 120 L46 132", stroke=GOLD, width=6))
    return svg(56, 260, body)


# The grapple chainsaw is 160 x 360 upright: the motor of the chainsaw in gold, an arm up to the
# round saw at the top and the hook's mount beside it.
GRAPPLE_W, GRAPPLE_H = 360, 160


def grapple_chainsaw():
    return upright(GRAPPLE_W, GRAPPLE_H, [
        rect(180, 74, 150, 30, METAL_D, rx=10),
        rect(220, 30, 80, 24, DARK, rx=8),
        path("M236 42 L290 42", stroke=METAL, width=4),
    ] + saw_engine(GOLD, GOLD_D))


def grapple_saw(blood):
    # The round blade, 128 x 128, with teeth all round; blood stages smear it.
    teeth = " ".join(
        f"M{64 + 50 * math.cos(a):.1f} {64 + 50 * math.sin(a):.1f} L{64 + 62 * math.cos(a + 0.2):.1f} "
        f"{64 + 62 * math.sin(a + 0.2):.1f} L{64 + 50 * math.cos(a + 0.4):.1f} {64 + 50 * math.sin(a + 0.4):.1f}"
        for a in [k * 2 * math.pi / 16 for k in range(16)])
    body = [path(teeth, fill=METAL_D, width=4), circle(64, 64, 50, METAL, stroke=6),
            path("M64 24 L64 104 M24 64 L104 64", stroke=METAL_D, width=5), circle(64, 64, 12, DARK, stroke=4)]
    for x, y, r in [(40, 40, 14), (86, 78, 12), (52, 92, 10)][:blood]:
        body.append(circle(x, y, r, RED, stroke=3, colour=RED_D))
    return svg(128, 128, body)


def grapple_hook():
    # Three prongs on a ring, 64 x 72, prongs up.
    return svg(64, 72, [path("M32 70 L32 24", stroke=METAL_D, width=10),
                        path("M32 28 Q6 26 8 6 M32 28 Q58 26 56 6 M32 30 L32 4", stroke=INK, width=8),
                        path("M32 28 Q6 26 8 6 M32 28 Q58 26 56 6 M32 30 L32 4", stroke=METAL, width=4),
                        circle(32, 62, 8, DARK, stroke=4)])


def grapple_rope():
    return svg(12, 10, ['<rect x="3" y="0" width="6" height="10" fill="#a0673c"/>',
                        '<rect x="3" y="0" width="2" height="10" fill="#2b2d42"/>'])


# The auger is 120 x 420 upright: a crank handle and a body at the bottom, the spiral bit up to
# the point. The bit is drawn twice with its spiral shifted by half a turn, so the two fade into
# each other as it spins.
def auger():
    return svg(120, 420, [
        rect(20, 330, 80, 24, "#7a4a26", rx=10),
        rect(46, 250, 28, 90, METAL_D, rx=6),
        path("M60 354 L60 380 L104 380", stroke=INK, width=10),
        rect(96, 370, 16, 40, RED, rx=6),
        rect(30, 226, 60, 30, RED, rx=8),
    ])


def auger_bit(shift):
    turns = " ".join(f"M40 {y + shift} Q60 {y + shift - 14} 80 {y + shift - 28}" for y in range(236, 40, -28))
    return svg(120, 420, [path("M60 10 L78 50 L78 226 L42 226 L42 50 Z", fill=METAL),
                          path(turns, stroke=METAL_D, width=6)])


# The badger walks along x: 240 x 150, head to the left (the side it walks toward unmirrored),
# legs drawn apart so the walk can swing them.
def badger():
    return svg(240, 150, [
        '<ellipse cx="130" cy="80" rx="92" ry="44" fill="#5c5c66" stroke="#2b2d42" stroke-width="6"/>',
        path("M60 60 Q120 40 210 66", stroke=WHITE, width=10),
        path("M40 62 Q10 74 8 92 Q30 104 62 96 Z", fill="#5c5c66"),
        path("M30 70 Q60 62 90 70", stroke=WHITE, width=8),
        circle(34, 78, 5, INK, stroke=0),
        circle(12, 92, 6, INK, stroke=0),
        path("M218 72 Q236 66 238 80", width=8),
    ])


def badger_leg(front):
    # A leg hanging from its hip at the top, with pale claws; 36 x 72.
    claws = path("M10 64 l-4 8 M18 66 l0 8 M26 64 l4 8", stroke=WHITE, width=4)
    return svg(36, 72, [rect(6, 2, 24, 62, "#4a4a52", rx=10), claws] + ([path("M18 10 L18 50", stroke="#5c5c66", width=4)] if front else []))


# The bike pump is 110 x 440 upright: the T handle at the bottom, the barrel, and the nozzle
# with its hose clip at the top.
def bike_pump():
    return svg(110, 440, [
        rect(10, 400, 90, 26, DARK, rx=10),
        rect(50, 330, 12, 74, METAL_D, rx=4),
        rect(30, 80, 52, 256, "#3a86ff", rx=12),
        path("M40 110 L40 310", stroke=WHITE, width=5),
        rect(24, 320, 64, 20, DARK_D, rx=6),
        rect(44, 30, 24, 54, DARK, rx=6),
        rect(48, 8, 16, 26, METAL, rx=4),
    ])


# The taser is 120 x 300 upright: a grip at the bottom, the yellow body and two prongs at the top
# with a spark between them.
def taser():
    return svg(120, 300, [
        rect(36, 170, 48, 120, DARK, rx=12),
        path("M48 190 L72 190 M48 210 L72 210 M48 230 L72 230", stroke=DARK_D, width=4),
        rect(24, 40, 72, 140, GOLD, rx=14),
        rect(40, 70, 40, 30, INK, rx=6),
        rect(28, 8, 12, 36, METAL, rx=3),
        rect(80, 8, 12, 36, METAL, rx=3),
        path("M40 16 L52 10 L60 22 L70 12 L80 18", stroke="#5bc0eb", width=4),
    ])


# The pitchfork is 140 x 580 upright: three tines from y 8 to 200 on a bent crosspiece, the
# ferrule at 200 to 250 and the long handle down to 572. The three forks of a full rack differ in
# their handle and tines; the blood stages run down the tines. The fork's origin is low on the
# handle, where it is held, so that the prongs reach well past the collider's centre.
FORK_GRIP = [0.5, 0.1]
FORK_LOOKS = {
    "Pitchfork": ("#b07a45", "#7a4a26", METAL, METAL_D),
    "PitchforkRed": (RED, RED_D, METAL, METAL_D),
    "PitchforkGold": (DARK, DARK_D, GOLD, GOLD_D),
}


def pitchfork(look):
    wood, wood_d, steel, steel_d = FORK_LOOKS[look]
    tines = "M30 200 L30 40 M70 200 L70 20 M110 200 L110 40"
    return svg(140, 580, [
        rect(58, 236, 24, 336, wood, rx=10),
        path("M66 260 L66 556", stroke=wood_d, width=4),
        path(tines, stroke=INK, width=18),
        path(tines, stroke=steel, width=10),
        path("M30 40 L34 8 M70 20 L70 6 M110 40 L106 8", stroke=INK, width=6),
        path("M24 196 Q70 236 116 196", stroke=INK, width=20),
        path("M24 196 Q70 236 116 196", stroke=steel_d, width=12),
        rect(56, 206, 28, 44, steel_d, rx=6),
    ])


def pitchfork_blood(stage):
    drips = [(70, 190, 16, 26), (30, 150, 9, 30), (110, 130, 9, 34), (70, 90, 8, 34), (30, 80, 7, 22)]
    body = []
    for x, y, rx, ry in drips[:1 + 2 * stage]:
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{RED}" stroke="{RED_D}" stroke-width="3"/>')
    return svg(140, 580, body)


def sprocket():
    # The drive wheel, spun while the engine runs: six spokes in a toothed ring, 48 x 48.
    spokes = " ".join(f"M24 24 L{24 + 14 * c} {24 + 14 * s}" for c, s in
                      ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87)))
    return svg(48, 48, [circle(24, 24, 19, METAL_D, stroke=5), path(spokes, stroke=INK, width=4),
                        circle(24, 24, 5, GOLD, stroke=3)])


def cord():
    # The starter-cord handle: a T grip on a short cord, 40 x 56, grip at the top.
    return svg(40, 56, [path("M20 20 L20 54", stroke=WHITE, width=4), rect(4, 4, 32, 16, DARK, rx=7, stroke=5)])


def chainsaw_blood(stage):
    # Over the bar in the upright frame (the bar runs from y 10 to 300 along x 48 to 94): more
    # smears and drips at every stage.
    smears = [[(60, 200, 16, 30)], [(78, 120, 14, 40), (56, 250, 12, 22)], [(66, 60, 18, 36), (82, 170, 12, 28)]]
    body = []
    for blots in smears[:stage + 1]:
        for x, y, rx, ry in blots:
            body.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{RED}" stroke="{RED_D}" stroke-width="3"/>')
            body.append(circle(x + rx, y + ry + 6, 5, RED, stroke=2, colour=RED_D))
    return svg(SAW_H, SAW_W, body)


def crowbar():
    # Side view 320 x 64, swung like a sword: the hooked claw on the left, the flat pry end right.
    return svg(320, 64, [
        path("M60 40 L300 40", stroke=INK, width=20),
        path("M60 40 L300 40", stroke=RED, width=10),
        path("M60 40 Q20 40 18 22 Q18 8 34 8", stroke=INK, width=20),
        path("M60 40 Q20 40 18 22 Q18 8 34 8", stroke=RED, width=10),
        path("M290 40 L314 34", stroke=INK, width=16),
        path("M290 40 L314 34", stroke=METAL_D, width=8),
        path("M28 10 L40 4", stroke=METAL_D, width=6),
    ])


# The hand axe's side view is 288 x 128: the handle from x 8 to 230 along y 64, the head from
# x 196 to 280 with its edge down the right.
def hand_axe():
    wood, wood_d = "#a0673c", "#7a4a26"
    return svg(288, 128, [
        rect(8, 54, 230, 20, wood, rx=10),
        path("M30 64 L200 64", stroke=wood_d, width=4),
        path("M196 20 L250 20 Q280 40 280 64 Q280 96 250 112 L196 96 Z", fill=METAL),
        path("M262 34 Q274 64 262 96", stroke=METAL_D, width=6),
        rect(188, 44, 20, 40, DARK, rx=4),
    ])


def axe_blood(stage):
    # Over the axe head (x 196 to 280 of the 288 x 128 frame): more blood at every stage.
    blots = [(258, 60, 10, 20), (236, 88, 12, 10), (240, 34, 10, 9)]
    body = []
    for x, y, rx, ry in blots[:stage + 1]:
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{RED}" stroke="{RED_D}" stroke-width="3"/>')
        body.append(circle(x + 4, y + ry + 6, 4, RED, stroke=2, colour=RED_D))
    return svg(288, 128, body)


# The candle holder is drawn standing, 384 x 320: a foot and stem in the middle, four arms each side
# curving up to candle cups at x 192 +- 40k (k 1..4) on y 110; the arm candles stand from y 70, the
# middle one from y 50. The file holds it turned a quarter turn clockwise (320 x 384, candles to
# the right), because a grab turns it a quarter turn back: in the hand it stands. Its flames are
# separate objects on the candle tips.
def menorah():
    inner = menorah_standing()
    return svg(320, 384, ['<g transform="translate(320,0) rotate(90)">' + inner + "</g>"])


def menorah_standing():
    body = [path("M150 312 L234 312 L214 282 L170 282 Z", fill=GOLD), rect(182, 110, 20, 176, GOLD, rx=6)]
    for k in (4, 3, 2, 1):
        r = 40 * k
        body.append(path(f"M{192 - r} 110 A{r} {r * 0.9:.0f} 0 0 0 {192 + r} 110", stroke=INK, width=16))
        body.append(path(f"M{192 - r} 110 A{r} {r * 0.9:.0f} 0 0 0 {192 + r} 110", stroke=GOLD, width=8))
    for k in range(-4, 5):
        x = 192 + 40 * k
        top = 50 if k == 0 else 70
        body.append(rect(x - 12, 104, 24, 12, GOLD_D, rx=3))
        body.append(rect(x - 7, top, 14, 104 - top, "#e8f1ff", rx=3, stroke=4))
        body.append(path(f"M{x} {top} L{x} {top - 8}", stroke=INK, width=3))
    return "".join(body)


def candle_flame():
    # A teardrop 40 x 64 with a hot core, its base at the bottom.
    return svg(40, 64, [
        path("M20 4 Q36 30 34 44 Q32 60 20 60 Q8 60 6 44 Q4 30 20 4 Z", fill="#ff9f1c", stroke="#e85d04", width=4),
        path("M20 24 Q28 38 27 46 Q26 54 20 54 Q14 54 13 46 Q12 38 20 24 Z", fill="#ffe66d", stroke="none", width=0),
    ])


# The curved knife is 320 x 80, its tip on the left: the blade curves from the tip (x 8) to the
# guard at x 212, the grip runs to x 312.
def arabian_knife():
    wood, wood_d = "#7a4a26", "#5a3418"
    return svg(320, 80, [
        path("M210 30 Q120 26 60 40 Q24 48 8 70 Q60 58 120 56 Q180 54 210 52 Z", fill=METAL),
        path("M196 40 Q130 38 70 48", stroke=METAL_D, width=4),
        rect(204, 14, 16, 52, GOLD, rx=6),
        rect(218, 30, 84, 22, wood, rx=10),
        path("M236 34 L236 48 M256 34 L256 48 M276 34 L276 48", stroke=wood_d, width=4),
        circle(306, 41, 10, GOLD),
    ])


def blood_drop():
    return svg(24, 36, [path("M12 2 Q22 18 21 24 Q20 34 12 34 Q4 34 3 24 Q2 18 12 2 Z", fill=RED, stroke=RED_D, width=3)])


# The bunch of flowers is 200 x 360: stems gathered by a ribbon at y 250, blooms on top.
BLOOMS = [("#ff5d8f", "#c9184a"), ("#ffd60a", "#d99a21"), ("#9b5de5", "#6a3fb0"), ("#f15bb5", "#b5179e"),
          ("#00bbf9", "#0077b6"), ("#ff924c", "#d9601c"), ("#ffffff", "#c9d1d9")]


def bloom(cx, cy, r, colours):
    petal, edge = colours
    parts = [circle(cx + r * 0.7 * dx, cy + r * 0.7 * dy, r * 0.55, petal, stroke=4, colour=edge)
             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    return parts + [circle(cx, cy, r * 0.45, "#ffe66d", stroke=4, colour=GOLD_D)]


def flowers():
    green, green_d = "#52b788", "#2d6a4f"
    body = [path(f"M100 352 L{x} {y}", stroke=green_d, width=10) for x, y in
            ((50, 110), (100, 70), (150, 110), (72, 160), (128, 160))]
    body += [path(f"M100 352 L{x} {y}", stroke=green, width=5) for x, y in
             ((50, 110), (100, 70), (150, 110), (72, 160), (128, 160))]
    body.append(path("M86 250 L114 250 L122 266 L78 266 Z", fill=RED))
    for (x, y), colours in zip(((50, 104), (100, 64), (150, 104), (72, 156), (128, 156)), BLOOMS):
        body += bloom(x, y, 36, colours)
    return svg(200, 360, body)


def blossom(kind):
    return svg(72, 72, bloom(36, 36, 28, BLOOMS[kind - 1]))


# The boxer stands on its base and punches upward: the glove (112 x 112) points up, the lattice
# links are thin bars 12 x 56 drawn upright, the spring sits between the base and the links.
def boxer_glove(colour=RED, edge=RED_D):
    return svg(112, 112, [
        path("M22 70 Q14 30 44 14 Q78 2 94 32 Q106 58 90 78 L84 96 L34 96 Z", fill=colour),
        path("M40 56 Q50 44 64 50", stroke=edge, width=5),
        path("M24 66 Q12 60 14 46 Q20 36 30 44", fill=colour),
        rect(30, 90, 58, 18, WHITE, rx=5),
    ])


def boxer_link():
    return svg(12, 56, [rect(2, 2, 8, 52, METAL, rx=4, stroke=3), circle(6, 28, 3, METAL_D, stroke=0)])


def boxer_spring():
    coils = "".join(f"L{88 if k % 2 else 8} {6 + 6 * k} " for k in range(1, 7))
    return svg(96, 48, [path("M8 6 " + coils, stroke=METAL_D, width=6)])


def boxer_base():
    return svg(128, 96, [rect(8, 24, 112, 64, DARK, rx=12), rect(28, 8, 72, 24, METAL, rx=6),
                         circle(38, 56, 8, GOLD), circle(90, 56, 8, GOLD)])


def tooth():
    return svg(40, 48, [path("M6 10 Q6 2 20 4 Q34 2 34 10 Q36 24 30 42 Q26 46 23 36 Q20 28 17 36 Q14 46 10 42 Q4 24 6 10 Z",
                             fill=WHITE, width=4)])


# The hero sword is 96 x 400, upright with its point up: the blade from y 8 to 290, the guard on
# y 290 to 312, the grip to y 380 and the pommel. Its glow is the blade's outline, lit.
def hero_sword():
    return svg(96, 400, [
        path("M48 8 L66 40 L66 290 L30 290 L30 40 Z", fill=METAL),
        path("M48 30 L48 280", stroke=METAL_D, width=4),
        rect(8, 290, 80, 22, GOLD, rx=8),
        rect(38, 312, 20, 66, "#7a4a26", rx=6),
        circle(48, 384, 11, GOLD),
    ])


def hero_sword_glow():
    return svg(96, 400, [path("M48 2 L72 38 L72 296 L24 296 L24 38 Z", fill="#8ecae6", stroke="#ffffff", width=6)])


def sword_blood(stage):
    blots = [(48, 220, 12, 30), (44, 150, 10, 22), (52, 80, 9, 18)]
    body = []
    for x, y, rx, ry in blots[:stage + 1]:
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{RED}" stroke="{RED_D}" stroke-width="3"/>')
    return svg(96, 400, body)


# The energy sword is 64 x 420 with its blade up (the held sword turns its top toward the boss's
# head): a glowing blade from y 8 to 310 above the guard and the hilt.
def energy_sword():
    return svg(64, 420, [
        rect(22, 8, 20, 302, "#90e0ef", rx=10, stroke=4),
        rect(28, 14, 8, 290, WHITE, rx=4, stroke=0),
        rect(14, 310, 36, 18, METAL, rx=4),
        rect(20, 326, 24, 86, DARK, rx=6),
        path("M32 340 L32 400", stroke=METAL_D, width=4),
    ])

# The scythe is 240 x 440, upright: the snath from y 60 to 432 along x 150, the blade curving left
# from its top.
def scythe():
    wood, wood_d = "#7a4a26", "#5a3418"
    return svg(240, 440, [
        rect(140, 40, 20, 392, wood, rx=8),
        path("M150 80 L150 420", stroke=wood_d, width=4),
        rect(112, 250, 44, 14, wood_d, rx=6),
        path("M156 40 Q110 8 10 56 Q90 40 148 76 Z", fill="#6c757d", stroke=INK, width=6),
        path("M140 46 Q90 28 30 52", stroke=METAL, width=5),
    ])


# The viking sword is 112 x 420, upright with its point up: a broad blade with a fuller from y 10
# to 290, a straight guard to y 312, a wrapped grip to y 382 and a lobed pommel.
def viking_sword():
    wrap = " ".join(f"M42 {y} L70 {y + 8}" for y in range(318, 378, 12))
    return svg(112, 420, [
        path("M56 10 L80 52 L78 290 L34 290 L32 52 Z", fill=METAL),
        path("M56 40 L56 278", stroke=METAL_D, width=8),
        path("M40 70 L44 270 M72 70 L68 270", stroke=WHITE, width=3),
        rect(6, 290, 100, 22, "#6b4f2a", rx=6),
        path("M14 301 L98 301", stroke=GOLD, width=4),
        rect(42, 312, 28, 70, "#7a4a26", rx=6),
        path(wrap, stroke="#5a3418", width=4),
        path("M36 382 Q56 372 76 382 Q86 396 72 408 Q56 416 40 408 Q26 396 36 382 Z", fill=GOLD),
    ])


# The blunderbuss is 140 x 460 upright: the wooden stock at the bottom, the lock in the middle and
# the brass barrel flaring to its muzzle at the top. Its trigger and hammer are separate sprites
# turned by the shot.
def blunderbuss():
    wood, wood_d = "#7a4a26", "#5a3418"
    return svg(140, 460, [
        path("M40 300 L100 300 L112 440 Q70 456 28 440 Z", fill=wood),
        path("M52 320 L60 430", stroke=wood_d, width=4),
        rect(44, 220, 52, 90, wood, rx=10),
        rect(52, 40, 36, 200, GOLD, rx=8),
        path("M60 60 L60 220", stroke=GOLD_D, width=5),
        path("M52 44 L30 8 L110 8 L88 44 Z", fill=GOLD),
        rect(40, 236, 60, 40, METAL_D, rx=6),
    ])


def blunderbuss_trigger():
    return svg(40, 56, [path("M20 4 L20 30 Q20 50 6 52", stroke=INK, width=8), path("M20 4 L20 30 Q20 50 6 52", stroke=METAL, width=4)])


def blunderbuss_hammer():
    return svg(44, 52, [path("M8 48 L14 16 Q18 4 34 6 L30 18 L22 20 L20 48 Z", fill=METAL)])


def blunderbuss_ball():
    return svg(40, 40, [circle(20, 20, 15, "#3d405b", stroke=4), circle(14, 14, 4, METAL, stroke=0)])


DRAWINGS = {
    "Crowbar": ("crowbar.svg", crowbar, None),
    "HandAxe": ("hand_axe.svg", hand_axe, None),
    "HandAxeBloodA": ("hand_axe_blood_a.svg", lambda: axe_blood(0), None),
    "HandAxeBloodB": ("hand_axe_blood_b.svg", lambda: axe_blood(1), None),
    "HandAxeBloodC": ("hand_axe_blood_c.svg", lambda: axe_blood(2), None),
    "Chainsaw": ("chainsaw.svg", chainsaw, None),
    "ChainsawSprocket": ("chainsaw_sprocket.svg", sprocket, None),
    "ChainsawCord": ("chainsaw_cord.svg", cord, [0.5, 0.9]),
    "ChainsawBloodH": ("chainsaw_blood_h.svg", lambda: chainsaw_blood(0), None),
    "ChainsawBloodA": ("chainsaw_blood_a.svg", lambda: chainsaw_blood(1), None),
    "ChainsawBloodB": ("chainsaw_blood_b.svg", lambda: chainsaw_blood(2), None),
    "Menorah": ("menorah.svg", menorah, None),
    "CandleFlame": ("candle_flame.svg", candle_flame, [0.5, 0.1]),
    "ArabianKnife": ("arabian_knife.svg", arabian_knife, None),
    "KnifeDrop": ("knife_drop.svg", blood_drop, None),
    "Flowers": ("flowers.svg", flowers, None),
    "BoxerGlove": ("boxer_glove.svg", boxer_glove, None),
    "BoxerLink": ("boxer_link.svg", boxer_link, None),
    "BoxerSpring": ("boxer_spring.svg", boxer_spring, None),
    "BoxerBase": ("boxer_base.svg", boxer_base, None),
    "KnockedTooth": ("knocked_tooth.svg", tooth, None),
    "HeroSword": ("hero_sword.svg", hero_sword, None),
    "HeroSwordGlow": ("hero_sword_glow.svg", hero_sword_glow, None),
    "HeroSwordBloodA": ("hero_sword_blood_a.svg", lambda: sword_blood(0), None),
    "HeroSwordBloodB": ("hero_sword_blood_b.svg", lambda: sword_blood(1), None),
    "HeroSwordBloodC": ("hero_sword_blood_c.svg", lambda: sword_blood(2), None),
    "EnergySword": ("energy_sword.svg", energy_sword, None),
    "Scythe": ("scythe.svg", scythe, None),
    "VikingSword": ("viking_sword.svg", viking_sword, None),
    "LauncherChain1": ("launcher_chain_1.svg", lambda: launcher_chain(0), None),
    "LauncherChain2": ("launcher_chain_2.svg", lambda: launcher_chain(1), None),
    "LauncherLoaded": ("launcher_loaded.svg", lambda: launcher(True), None),
    "LauncherReloading": ("launcher_reloading.svg", lambda: launcher(False), None),
    "GrappleChainsaw": ("grapple_chainsaw.svg", grapple_chainsaw, None),
    "GrappleSawBlade": ("grapple_saw_blade.svg", lambda: grapple_saw(0), None),
    "GrappleSawBladeA": ("grapple_saw_blade_a.svg", lambda: grapple_saw(2), None),
    "GrappleSawBladeB": ("grapple_saw_blade_b.svg", lambda: grapple_saw(3), None),
    "GrappleHook": ("grapple_hook.svg", grapple_hook, None),
    "GrappleRope": ("grapple_rope.svg", grapple_rope, None),
    "Auger": ("auger.svg", auger, None),
    "AugerBitA": ("auger_bit_a.svg", lambda: auger_bit(0), None),
    "AugerBitB": ("auger_bit_b.svg", lambda: auger_bit(14), None),
    "Badger": ("badger.svg", badger, None),
    "BadgerFrontLeg": ("badger_front_leg.svg", lambda: badger_leg(True), [0.5, 0.97]),
    "BadgerBackLeg": ("badger_back_leg.svg", lambda: badger_leg(False), [0.5, 0.97]),
    "BikePump": ("bike_pump.svg", bike_pump, None),
    "Taser": ("taser.svg", taser, None),
    "Pitchfork": ("pitchfork.svg", lambda: pitchfork("Pitchfork"), FORK_GRIP),
    "PitchforkRed": ("pitchfork_red.svg", lambda: pitchfork("PitchforkRed"), FORK_GRIP),
    "PitchforkGold": ("pitchfork_gold.svg", lambda: pitchfork("PitchforkGold"), FORK_GRIP),
    "PitchforkBloodA": ("pitchfork_blood_a.svg", lambda: pitchfork_blood(0), FORK_GRIP),
    "PitchforkBloodB": ("pitchfork_blood_b.svg", lambda: pitchfork_blood(1), FORK_GRIP),
    "PitchforkBloodC": ("pitchfork_blood_c.svg", lambda: pitchfork_blood(2), FORK_GRIP),
    "Blunderbuss": ("blunderbuss.svg", blunderbuss, None),
    "BlunderbussTrigger": ("blunderbuss_trigger.svg", blunderbuss_trigger, [0.5, 0.93]),
    "BlunderbussHammer": ("blunderbuss_hammer.svg", blunderbuss_hammer, [0.4, 0.08]),
    "BlunderbussBall": ("blunderbuss_ball.svg", blunderbuss_ball, None),
}
DRAWINGS.update({f"FlowerBlossom{k}": (f"flower_blossom_{k}.svg", (lambda k=k: blossom(k)), None) for k in range(1, 8)})


def main():
    svg_art.write_collection(DRAWINGS, ART, SPRITES, PIXELS_PER_UNIT, ROOT)


if __name__ == "__main__":
    main()
