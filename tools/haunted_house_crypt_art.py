"""The haunted house's crypt residents, drawn for the stage's sprite collection (the stage's art
generator, tools/gen_haunted_house_art.py, draws them into Stage_HauntedHouse at 288 pixels a
unit): the skeleton hand's palm and its finger bones curled and straight (and the bone a tap fires),
the upright coffin's box and door, the monster look the coffin gives the boss (horns, ears and a
shaggy mane drawn behind his head), the zombie arm resting and clawing, and the mound of earth and
broken boards over a boss pulled under. Flat fills with the ink outline of data/art/PALETTE.md.

    drawings() -> {sprite name: (file, draw, anchor)}

The sizes here are the world sizes tools/haunted_house_crypt.py places the pieces by.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CREAM_D, FLOOR, FLOOR_D, GOLD, GREEN, GREEN_D, INK, NAVY, NAVY_D, NONE, OUT, RED, RED_D, THIN, WHITE, WOOD,
    WOOD_D, circle, ellipse, path, poly, rect, svg)

PPU = 288

# World sizes (units) the prefabs rely on.
PALM_W, PALM_H = 0.2, 0.16
FINGER_W, FINGER_UP_H, FINGER_DOWN_H = 0.06, 0.17, 0.09
COFFIN_W, COFFIN_H = 0.5, 0.9
MONSTER_W, MONSTER_H = 0.56, 0.52
ARM_W, ARM_H = 0.2, 0.78
MOUND_W, MOUND_H = 1.0, 0.5
# The mound's pivot: 0.38 of its height stands above it (the floor line when made at the depth
# a pulled boss sinks to).
MOUND_PIVOT = 0.24


def px(units):
    return int(round(units * PPU))


def stroke(colour, width):
    return 'stroke="%s" stroke-width="%d" stroke-linecap="round"' % (colour, width)


# --- the skeleton hand ----------------------------------------------------------------------------

def palm():
    w, h = px(PALM_W), px(PALM_H)
    body = [rect(8, 6, w - 16, h - 22, CREAM, OUT, 14)]
    # The hand's long bones, and the wrist's two knobs it grows out of the floor on.
    body += [path("M%d 14 L%d %d" % (x, x, h - 26), extra=stroke(CREAM_D, 4)) for x in (w * 0.3, w * 0.5, w * 0.7)]
    body += [circle(w * 0.38, h - 12, 9, CREAM, THIN), circle(w * 0.62, h - 12, 9, CREAM, THIN)]
    return svg(w, h, body)


def finger_up():
    w, h = px(FINGER_W), px(FINGER_UP_H)
    seg = (h - 8) / 3.0
    body = []
    for k in range(3):
        y = 4 + k * seg
        body.append(rect(3, y + 2, w - 6, seg - 4, CREAM, THIN, 6))
    body += [circle(w / 2, 4 + seg * k, 5, CREAM_D, NONE) for k in (1, 2)]
    return svg(w, h, body)


def finger_down():
    w, h = px(FINGER_W), px(FINGER_DOWN_H)
    # Two joints bent forward: the tip hooks down over the knuckle.
    return svg(w, h, [rect(3, h * 0.42, w - 6, h * 0.56, CREAM, THIN, 6),
                      path("M%d %d Q%d 2 %d %d" % (4, h * 0.5, w / 2, w - 4, h * 0.36), fill=CREAM, extra=THIN),
                      circle(w / 2, h * 0.46, 4, CREAM_D, NONE)])


# --- the coffin -----------------------------------------------------------------------------------

def coffin_outline(w, h, inset=0):
    """The six-sided coffin: widest at the shoulders, a quarter of the way down."""
    i = inset
    return [(w * 0.3 + i, 4 + i), (w * 0.7 - i, 4 + i), (w - 4 - i, h * 0.26), (w * 0.78 - i, h - 4 - i),
            (w * 0.22 + i, h - 4 - i), (4 + i, h * 0.26)]


def coffin_box():
    w, h = px(COFFIN_W), px(COFFIN_H)
    return svg(w, h, [poly(coffin_outline(w, h), WOOD_D, OUT), poly(coffin_outline(w, h, 14), NAVY_D, THIN),
                      poly(coffin_outline(w, h, 24), RED_D, NONE),
                      ellipse(w / 2, h * 0.16, w * 0.2, h * 0.05, RED, THIN)] +
               [path("M%d %d L%d %d" % (w * 0.5 + dx, h * 0.24, w * 0.5 + dx * 0.7, h * 0.9), extra=stroke(RED, 3))
                for dx in (-30, 0, 30)])


def coffin_door():
    w, h = px(COFFIN_W), px(COFFIN_H)
    planks = [path("M%d %d L%d %d" % (w * x0, h * 0.06, w * x1, h * 0.95), extra=stroke(WOOD_D, 4))
              for x0, x1 in ((0.38, 0.32), (0.62, 0.68))]
    cross = [rect(w / 2 - 9, h * 0.18, 18, h * 0.42, GOLD, THIN, 3), rect(w / 2 - w * 0.16, h * 0.3, w * 0.32, 18, GOLD, THIN, 3)]
    nails = [circle(x, y, 5, INK, NONE) for x, y in ((w * 0.36, 24), (w * 0.64, 24), (w * 0.3, h - 22), (w * 0.7, h - 22))]
    return svg(w, h, [poly(coffin_outline(w, h), WOOD, OUT)] + planks + cross + nails)


def monster():
    """Drawn behind the boss's head: only what reaches past it shows (horns, ears, the mane)."""
    w, h = px(MONSTER_W), px(MONSTER_H)
    cx, cy = w / 2, h * 0.56
    tufts = []
    for k in range(14):
        a = math.pi * (0.1 + 0.8 * k / 13.0)
        r0, r1 = w * 0.3, w * 0.46
        tufts.append(poly([(cx + math.cos(a - 0.16) * r0, cy + math.sin(a - 0.16) * r0 * 0.9),
                           (cx + math.cos(a) * r1, cy + math.sin(a) * r1 * 0.9),
                           (cx + math.cos(a + 0.16) * r0, cy + math.sin(a + 0.16) * r0 * 0.9)], WOOD_D, THIN))
    mane = [ellipse(cx, cy, w * 0.34, h * 0.36, WOOD_D, OUT)] + tufts
    ears = [poly([(cx - w * 0.3, cy - h * 0.1), (cx - w * 0.46, cy - h * 0.34), (cx - w * 0.2, cy - h * 0.26)], GREEN, OUT),
            poly([(cx + w * 0.3, cy - h * 0.1), (cx + w * 0.46, cy - h * 0.34), (cx + w * 0.2, cy - h * 0.26)], GREEN, OUT)]
    horns = [path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx - 34, cy - h * 0.3, cx - 70, cy - h * 0.56, cx - 40, 6,
                                                        cx - 54, cy - h * 0.5, cx - 14, cy - h * 0.34), fill=CREAM, extra=OUT),
             path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx + 34, cy - h * 0.3, cx + 70, cy - h * 0.56, cx + 40, 6,
                                                        cx + 54, cy - h * 0.5, cx + 14, cy - h * 0.34), fill=CREAM, extra=OUT)]
    fangs = [poly([(cx - 22, cy + h * 0.3), (cx - 12, cy + h * 0.3), (cx - 17, cy + h * 0.42)], WHITE, THIN),
             poly([(cx + 12, cy + h * 0.3), (cx + 22, cy + h * 0.3), (cx + 17, cy + h * 0.42)], WHITE, THIN)]
    return svg(w, h, mane + ears + horns + fangs)


# --- the floor in front ---------------------------------------------------------------------------

# The hall's picture (tools/gen_haunted_house_art.py) and its floorboards, which this strip repeats
# pixel for pixel just in front of the zombie arms and the skeleton hand: what of them is under
# the floor's line is hidden, so they come up out of the boards. Keep these in step with it.
HALL_W, HALL_H = 1440, 980
HALL_FLOOR_Y = int(round((HALL_H / 2 / PPU + 0.7) * PPU))
BOARD, BOARD_D = "#5a3f2e", "#443022"
# The strip starts at the top of the floor's ink line (6 px wide).
FLOOR_LINE_HALF = 3
FLOOR_FRONT_H = HALL_H - HALL_FLOOR_Y + FLOOR_LINE_HALF


def floor_front():
    top = HALL_FLOOR_Y - FLOOR_LINE_HALF

    def y(v):
        return v - top

    body = [rect(0, y(HALL_FLOOR_Y), HALL_W, HALL_H - HALL_FLOOR_Y, BOARD, NONE),
            path("M0 %d L%d %d" % (y(HALL_FLOOR_Y), HALL_W, y(HALL_FLOOR_Y)), extra=stroke(INK, 6))]
    for v in range(HALL_FLOOR_Y + 45, HALL_H, 45):
        body.append(path("M0 %d L%d %d" % (y(v), HALL_W, y(v)), extra=stroke(BOARD_D, 4)))
    for k, v in enumerate(range(HALL_FLOOR_Y, HALL_H, 45)):
        for x in range(80 + (k % 2) * 120, HALL_W, 240):
            body.append(path("M%d %d L%d %d" % (x, y(v), x, y(v) + 45), extra=stroke(BOARD_D, 4)))
    body.append(ellipse(HALL_W / 2, y(HALL_FLOOR_Y + 120), 330, 50, RED_D, THIN))
    return svg(HALL_W, FLOOR_FRONT_H, body)


# --- the zombie hand ------------------------------------------------------------------------------

def zombie_arm(clawing):
    w, h = px(ARM_W), px(ARM_H)
    cx = w / 2

    def draw():
        body = [rect(cx - 18, h * 0.3, 36, h * 0.7 - 4, GREEN, OUT, 10),
                # The torn sleeve it still wears, low on the arm.
                poly([(cx - 24, h - 4), (cx - 24, h * 0.72), (cx - 8, h * 0.66), (cx + 4, h * 0.74), (cx + 24, h * 0.68),
                      (cx + 24, h - 4)], NAVY, OUT),
                path("M%d %d L%d %d" % (cx - 10, h * 0.5, cx + 6, h * 0.56), extra=stroke(GREEN_D, 4))]
        if clawing:
            # Fingers spread like claws, nails dark.
            for k, (dx, tip) in enumerate(((-26, 10), (-12, 2), (2, 0), (16, 4), (28, 22))):
                body.append(path("M%d %d L%d %d" % (cx + dx * 0.5, h * 0.26, cx + dx, tip + 8), extra=stroke(INK, 14)))
                body.append(path("M%d %d L%d %d" % (cx + dx * 0.5, h * 0.26, cx + dx, tip + 8), extra=stroke(GREEN, 8)))
                body.append(circle(cx + dx, tip + 7, 4, NAVY_D, NONE))
            body.append(ellipse(cx, h * 0.28, 26, 20, GREEN, OUT))
        else:
            # A fist: knuckles over the top of the arm.
            body += [ellipse(cx, h * 0.24, 30, 26, GREEN, OUT)]
            body += [circle(cx + dx, h * 0.16, 8, GREEN_D, NONE) for dx in (-14, 0, 14)]
        return svg(w, h, body)
    return draw


def mound():
    w, h = px(MOUND_W), px(MOUND_H)
    top = 10
    body = [path("M0 %d Q%d %d %d %d Q%d %d %d %d L%d %d L0 %d Z" % (h * 0.62, w * 0.22, h * 0.3, w * 0.5, top, w * 0.78, h * 0.3,
                                                                  w, h * 0.62, w, h, h), fill=FLOOR_D, extra=OUT)]
    # Clods, and the floorboards it broke on its way up.
    body += [ellipse(w * x, h * y, 16, 10, WOOD_D, THIN) for x, y in ((0.3, 0.5), (0.46, 0.3), (0.62, 0.46), (0.72, 0.62))]
    body += [poly([(w * 0.12, h * 0.66), (w * 0.3, h * 0.5), (w * 0.33, h * 0.56), (w * 0.16, h * 0.72)], FLOOR, OUT),
             poly([(w * 0.86, h * 0.66), (w * 0.68, h * 0.44), (w * 0.65, h * 0.5), (w * 0.82, h * 0.72)], FLOOR, OUT)]
    return svg(w, h, body)


def drawings():
    return {
        "SkeletonPalm": ("skeleton_palm.svg", palm, [0.5, 0.0]),
        "FingerUp": ("finger_up.svg", finger_up, [0.5, 0.0]),
        "FingerDown": ("finger_down.svg", finger_down, [0.5, 0.0]),
        "FingerBone": ("finger_bone.svg", finger_up, None),
        "CoffinBox": ("coffin_box.svg", coffin_box, None),
        "CoffinDoor": ("coffin_door.svg", coffin_door, None),
        "CoffinMonster": ("coffin_monster.svg", monster, None),
        "ZombieArm": ("zombie_arm.svg", zombie_arm(False), [0.5, 0.0]),
        "ZombieArmAttack": ("zombie_arm_attack.svg", zombie_arm(True), [0.5, 0.0]),
        "ZombieMound": ("zombie_mound.svg", mound, [0.5, MOUND_PIVOT]),
        "FloorFront": ("floor_front.svg", floor_front, [0.5, 1.0]),
    }
