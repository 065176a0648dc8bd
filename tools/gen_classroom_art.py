#!/usr/bin/env python3
"""Writes the classroom's art: the room with its blackboard (wide enough for a 21:9 screen), the
floor, and the props (right door open and shut, the desk with its key, the vice-principal and his
arm, the trash can in its pieces, chalk and brush, fire alarm and its light, puddle, the frog jar
and frogs, speakers whole and broken (the left one dangling), the sound wave). Flat fills with the ink outline of
data/art/PALETTE.md.

    python3 tools/gen_classroom_art.py     (from the repository top)

Outputs data/art/stage/classroom/*.svg and data/sprites/Stage_Classroom.sprites.json
(288 pixels a unit). The blackboard is drawn where the chalk writes (world x -1.05 to 0.935,
y -0.25 to 0.35, with the background's centre at y 0.15).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import INK, NONE, OUT, THIN, circle, ellipse, path, poly, rect, svg, write_collection  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "classroom")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Classroom.sprites.json")

PPU = 288
RED, RED_D = "#d7263d", "#a11d2e"
GOLD, GOLD_D = "#f6c453", "#d99a21"
CYAN, CYAN_L = "#5bc0eb", "#bde8f7"
METAL, METAL_D = "#c9d1d9", "#8a96a3"
WOOD, WOOD_D = "#a0673c", "#7a4a26"
GREEN = "#3e7c59"
FROG, FROG_D = "#7cc242", "#4f8a26"
CREAM, CREAM_D = "#efe3c8", "#dccca8"
FLOOR, FLOOR_D = "#b5835a", "#94683f"
SKIN = "#f4c095"
GREY, GREY_D = "#6c757d", "#495057"
WHITE = "#ffffff"


# --- the room ---------------------------------------------------------------------------------

W, H = 1600, 768
CY = 0.15  # the background sprite's world y


def px(x, y):
    """Pixel of a world point in the background drawing."""
    return W / 2 + x * PPU, H / 2 - (y - CY) * PPU


def background():
    """W x H: the wall, the blackboard with its ledge, windows and a clock, the side walls of the
    room past x = +-1.5 in shade (the 16:9 view ends at +-1.78, 21:9 at +-2.33), and the floor
    from the floor's top (y -0.7) down."""
    fx, fy = px(0, -0.7)
    body = [rect(0, 0, W, H, CREAM, NONE)]
    lx, _ = px(-1.5, 0)
    rx, _ = px(1.5, 0)
    body += [rect(0, 0, lx, fy, CREAM_D, NONE), rect(rx, 0, W - rx, fy, CREAM_D, NONE)]
    body += [path("M%g 0 L%g %g M%g 0 L%g %g" % (lx, lx, fy, rx, rx, fy), extra=THIN)]
    # Wainscot along the wall.
    _, wy = px(0, -0.45)
    body += [rect(-10, wy, W + 20, fy - wy, WOOD, OUT)]
    body += [path(" ".join("M%g %g L%g %g" % (x, wy + 6, x, fy) for x in range(40, W, 120)),
                  extra='stroke="%s" stroke-width="4"' % WOOD_D)]
    # Blackboard (its writing surface is where the chalk writes).
    bx0, by0 = px(-1.05, 0.35)
    bx1, by1 = px(0.935, -0.25)
    body += [rect(bx0 - 18, by0 - 18, bx1 - bx0 + 36, by1 - by0 + 36, WOOD_D, OUT, 8),
             rect(bx0, by0, bx1 - bx0, by1 - by0, GREEN, THIN)]
    body += [path("M%g %g q40 -30 80 0 t80 0" % (bx0 + 60, by0 + 60), extra='stroke="%s" stroke-width="5" opacity="0.35"' % WHITE)]
    _, ledge = px(0, -0.27)
    body += [rect(bx0 - 30, ledge, bx1 - bx0 + 60, 14, WOOD, THIN)]
    # Windows on the left, a clock and a map on the right, a flag high up.
    for x in (-2.1, -1.85):
        wx, wy0 = px(x, 0.9)
        body += [rect(wx - 50, wy0, 100, 150, CYAN_L, OUT), path("M%g %g L%g %g M%g %g L%g %g" % (
            wx, wy0, wx, wy0 + 150, wx - 50, wy0 + 75, wx + 50, wy0 + 75), extra=THIN)]
    cx, cy = px(0.0, 0.75)
    body += [circle(cx, cy, 40, WHITE), path("M%g %g L%g %g M%g %g L%g %g" % (cx, cy, cx, cy - 26, cx, cy, cx + 18, cy + 8), extra=THIN)]
    mx, my = px(1.9, 0.7)
    body += [rect(mx - 70, my, 140, 100, CYAN, OUT), ellipse(mx - 20, my + 45, 34, 22, GREEN, THIN),
             ellipse(mx + 36, my + 60, 20, 14, GREEN, THIN)]
    body += [rect(0, fy, W, H - fy, FLOOR, NONE), path("M0 %g L%g %g" % (fy, W, fy), extra=OUT)]
    return svg(W, H, body)


def floor():
    """The floor boards, W x 128 (hung from their top edge at the floor object)."""
    body = [rect(0, 0, W, 128, FLOOR, NONE), rect(0, 0, W, 12, FLOOR_D, NONE)]
    body += [path("M0 60 L%d 60 M0 100 L%d 100" % (W, W), extra='stroke="%s" stroke-width="4"' % FLOOR_D)]
    body += [path(" ".join("M%d 12 L%d 60" % (x, x) for x in range(120, W, 260)), extra='stroke="%s" stroke-width="4"' % FLOOR_D)]
    body += [path(" ".join("M%d 60 L%d 100" % (x, x) for x in range(250, W, 260)), extra='stroke="%s" stroke-width="4"' % FLOOR_D)]
    body += [path("M0 2 L%d 2" % W, extra='stroke="%s" stroke-width="4"' % INK)]
    return svg(W, 128, body)


def wall_face():
    """The room's right wall seen edge-on past the door, hiding the vice-principal outside."""
    return svg(320, 300, [rect(3, -10, 314, 313, CREAM_D, NONE), path("M3 0 L3 300", extra=THIN)])


# --- the door and the vice-principal ----------------------------------------------------------

def door_closed():
    body = [rect(6, 6, 92, 236, WOOD, OUT, 4), rect(22, 24, 60, 70, CYAN_L, THIN),
            rect(22, 114, 60, 110, WOOD_D, THIN), circle(20, 140, 7, GOLD)]
    return svg(104, 248, body)


def door_open():
    """The doorway with the door swung back against the wall."""
    body = [rect(6, 6, 92, 236, GREY_D, OUT, 4), rect(10, 10, 84, 228, "#343a40", NONE),
            poly([(70, 6), (98, 20), (98, 228), (70, 242)], WOOD, OUT)]
    return svg(104, 248, body)


def vice_principal(face):
    """Head and suit of the man peeking in; FACE: normal, ouch, cross."""
    body = [path("M20 300 L20 170 Q20 130 70 130 Q120 130 120 170 L120 300 Z", GREY, OUT),
            poly([(62, 130), (78, 130), (74, 200), (66, 200)], RED_D, THIN),
            rect(54, 110, 32, 26, SKIN, THIN), circle(70, 70, 48, SKIN),
            path("M24 58 Q70 0 116 58 Q96 40 70 40 Q44 40 24 58 Z", GREY_D, THIN),
            rect(40, 62, 26, 16, WHITE, THIN, 4), rect(74, 62, 26, 16, WHITE, THIN, 4),
            path("M66 70 L74 70", extra=THIN)]
    if face == "normal":
        body += [circle(53, 70, 4, INK, NONE), circle(87, 70, 4, INK, NONE), path("M54 98 Q70 90 86 98", extra=THIN)]
    elif face == "ouch":
        body += [path("M46 64 L60 76 M60 64 L46 76 M80 64 L94 76 M94 64 L80 76", extra=THIN),
                 ellipse(70, 100, 12, 9, RED_D, THIN), circle(112, 40, 8, GOLD, THIN)]
    else:
        body += [path("M44 56 L62 64 M96 56 L78 64", extra=THIN), circle(53, 72, 4, INK, NONE),
                 circle(87, 72, 4, INK, NONE), path("M54 100 Q70 108 86 100", extra=THIN),
                 path("M104 24 L116 12 M110 30 L124 26", extra=THIN)]
    return svg(140, 304, body)


def vp_arm():
    """His arm from the shoulder (the pivot) down to a waving hand."""
    return svg(60, 150, [rect(18, 6, 24, 110, GREY, OUT, 10), circle(30, 124, 20, SKIN)])


# --- desk and key -------------------------------------------------------------------------------

def desk(open_lid):
    body = [rect(20, 60, 16, 96, METAL_D, THIN), rect(124, 60, 16, 96, METAL_D, THIN),
            rect(6, 50, 148, 34, WOOD, OUT, 4)]
    if open_lid:
        body += [rect(14, 56, 132, 22, "#343a40", THIN), poly([(6, 52), (30, 4), (154, 4), (150, 52)], WOOD, OUT)]
    else:
        body += [rect(6, 40, 148, 14, WOOD_D, OUT, 3)]
    return svg(160, 160, body)


def key():
    return svg(64, 32, [circle(14, 16, 11, GOLD), circle(14, 16, 4, CREAM, THIN),
                        path("M25 16 L58 16 M50 16 L50 26 M42 16 L42 24", extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % GOLD_D)])


# --- the trash can ------------------------------------------------------------------------------

def can_back():
    return svg(100, 120, [poly([(8, 20), (92, 20), (84, 116), (16, 116)], METAL_D, OUT), ellipse(50, 20, 42, 10, "#343a40", THIN)])


def can_closed():
    body = [poly([(8, 30), (92, 30), (84, 126), (16, 126)], METAL, OUT),
            path("M32 44 L36 116 M50 44 L50 116 M68 44 L64 116", extra=THIN),
            ellipse(50, 28, 46, 12, METAL_D, OUT), rect(40, 6, 20, 14, METAL_D, THIN, 5)]
    return svg(100, 130, body)


def can_front():
    return svg(100, 110, [poly([(8, 10), (92, 10), (84, 106), (16, 106)], METAL, OUT),
                          path("M32 24 L36 96 M50 24 L50 96 M68 24 L64 96", extra=THIN)])


def can_lid():
    return svg(110, 40, [ellipse(55, 24, 50, 12, METAL_D, OUT), rect(45, 4, 20, 12, METAL, THIN, 5)])


# --- chalk, brush, alarm, water -------------------------------------------------------------------

def chalk():
    return svg(64, 16, [rect(4, 3, 56, 10, WHITE, THIN, 4)])


def brush():
    return svg(96, 40, [rect(4, 4, 88, 18, WOOD, OUT, 5), rect(8, 22, 80, 14, GREY_D, THIN, 2)])


def alarm_box():
    body = [rect(6, 6, 68, 88, RED, OUT, 8), rect(18, 40, 44, 30, WHITE, THIN, 4),
            path("M26 55 L54 55", extra=THIN), circle(40, 22, 8, RED_D, THIN)]
    return svg(80, 100, body)


def alarm_light():
    """The warning light's glow round the alarm, shown while it rings."""
    return svg(160, 180, [ellipse(80, 90, 76, 86, "#ff5a5f", 'stroke="none" opacity="0.45"'),
                          ellipse(80, 90, 46, 56, "#ff8a8f", 'stroke="none" opacity="0.6"')])


def puddle():
    return svg(180, 30, [ellipse(90, 16, 84, 11, CYAN, THIN), ellipse(64, 13, 26, 4, CYAN_L, NONE)])


# --- frogs --------------------------------------------------------------------------------------

def jar(open_lid):
    body = [rect(10, 24, 80, 100, "#d6f1f9", OUT, 16), ellipse(36, 96, 14, 10, FROG, THIN),
            ellipse(62, 78, 14, 10, FROG, THIN), ellipse(44, 58, 12, 9, FROG_D, THIN)]
    if open_lid:
        body += [poly([(64, 4), (96, 14), (92, 24), (60, 14)], RED, OUT)]
    else:
        body += [rect(16, 10, 68, 18, RED, OUT, 4)]
    return svg(100, 130, body)


def frog(pose):
    """A frog drawn at 80 pixels across and shown at half that."""
    w, h, body = frog_drawing(pose)
    return svg(w // 2, h // 2, ['<g transform="scale(0.5)">'] + body + ['</g>'])


def frog_drawing(pose):
    if pose == "fly":
        body = [ellipse(40, 34, 26, 18, FROG, OUT), path("M18 42 L4 58 M62 42 L76 58", extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % FROG_D),
                circle(30, 20, 8, WHITE, THIN), circle(50, 20, 8, WHITE, THIN), circle(30, 20, 3, INK, NONE),
                circle(50, 20, 3, INK, NONE), path("M32 40 Q40 46 48 40", extra=THIN)]
        return 80, 64, body
    if pose == "wall":
        body = [ellipse(40, 40, 22, 28, FROG, OUT), path("M20 20 L6 6 M60 20 L74 6 M20 60 L6 74 M60 60 L74 74",
                extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % FROG_D), path("M30 30 L36 36 M36 30 L30 36 M44 30 L50 36 M50 30 L44 36", extra=THIN)]
        return 80, 80, body
    body = [ellipse(40, 24, 36, 12, FROG, OUT), path("M6 30 L0 38 M74 30 L80 38", extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % FROG_D),
            path("M28 18 L34 24 M34 18 L28 24 M46 18 L52 24 M52 18 L46 24", extra=THIN)]
    return 80, 40, body


# --- speakers -----------------------------------------------------------------------------------

def speaker(broken):
    body = [rect(8, 8, 84, 96, "#343a40", OUT, 8), circle(50, 44, 24, GREY_D, THIN), circle(50, 44, 9, GREY, THIN),
            circle(50, 86, 10, GREY_D, THIN)]
    if broken:
        body += [path("M20 16 L46 50 L30 70 L56 100", extra='stroke="%s" stroke-width="5"' % CREAM),
                 path("M70 100 q-6 14 6 20 q10 6 4 18", extra='stroke="%s" stroke-width="5"' % GOLD),
                 path("M80 100 q8 12 -2 22", extra='stroke="%s" stroke-width="5"' % RED)]
    # Drawn at 100 x 140 and shown at three quarters, small enough to hang beside the board.
    return svg(75, 105, ['<g transform="scale(0.75)">'] + body + ['</g>'])


def speaker_dangling():
    """The broken left speaker hanging from its wall bracket by two wires: the bracket's pin (the
    hinge) at the top, the box's centre 66 px (0.23 world) below it, as it swings."""
    body = [rect(22, 0, 31, 10, GREY_D, THIN, 3),
            path("M30 8 L18 40 M45 8 L57 40", extra='stroke="%s" stroke-width="3"' % INK),
            '<g transform="translate(6 35) scale(0.75)">',
            rect(8, 8, 84, 96, "#343a40", OUT, 8), circle(50, 44, 24, GREY_D, THIN), circle(50, 44, 9, GREY, THIN),
            circle(50, 86, 10, GREY_D, THIN),
            path("M20 16 L46 50 L30 70 L56 100", extra='stroke="%s" stroke-width="5"' % CREAM), '</g>',
            circle(37.5, 5, 3, METAL)]
    return svg(75, 120, body)


def sound_wave():
    """Sound leaving the speaker's cone downward: three arcs of rings spreading from a point above
    the picture, thinner and fainter as they go (two curves alone read as a moustache)."""
    body = []
    for k, (radius, width, alpha) in enumerate(((16, 7, 1.0), (32, 6, 0.8), (50, 5, 0.6))):
        a0, a1 = math.radians(35), math.radians(145)
        x0, y0 = 60 + radius * math.cos(a0), 2 + radius * math.sin(a0)
        x1, y1 = 60 + radius * math.cos(a1), 2 + radius * math.sin(a1)
        d = "M%.1f %.1f A%d %d 0 0 1 %.1f %.1f" % (x0, y0, radius, radius, x1, y1)
        body.append(path(d, extra='stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-opacity="%.2f"'
                          % (INK, width + 4, alpha)))
        body.append(path(d, extra='stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-opacity="%.2f"'
                          % (GOLD, width, alpha)))
    return svg(120, 60, body)


DRAWINGS = {
    "Background": ("background.svg", background, None),
    "Floor": ("floor.svg", floor, [0.5, 1.0]),
    "WallFace": ("wall_face.svg", wall_face, [0.0, 0.0]),
    "DoorClosed": ("door_closed.svg", door_closed, None),
    "DoorOpen": ("door_open.svg", door_open, None),
    "VicePrincipal": ("vp_normal.svg", lambda: vice_principal("normal"), [0.5, 0.0]),
    "VicePrincipalOuch": ("vp_ouch.svg", lambda: vice_principal("ouch"), [0.5, 0.0]),
    "VicePrincipalCross": ("vp_cross.svg", lambda: vice_principal("cross"), [0.5, 0.0]),
    "VicePrincipalArm": ("vp_arm.svg", vp_arm, [0.5, 0.96]),
    "DeskClosed": ("desk_closed.svg", lambda: desk(False), [0.5, 0.0]),
    "DeskOpen": ("desk_open.svg", lambda: desk(True), [0.5, 0.0]),
    "Key": ("key.svg", key, None),
    "CanBack": ("can_back.svg", can_back, [0.5, 0.0]),
    "CanClosed": ("can_closed.svg", can_closed, [0.5, 0.0]),
    "CanFront": ("can_front.svg", can_front, [0.5, 0.0]),
    "CanLid": ("can_lid.svg", can_lid, [0.5, 0.0]),
    "Chalk": ("chalk.svg", chalk, None),
    "ChalkBrush": ("chalk_brush.svg", brush, None),
    "AlarmBox": ("alarm_box.svg", alarm_box, None),
    "AlarmLight": ("alarm_light.svg", alarm_light, None),
    "Puddle": ("puddle.svg", puddle, None),
    "JarClosed": ("jar_closed.svg", lambda: jar(False), [0.5, 0.0]),
    "JarOpen": ("jar_open.svg", lambda: jar(True), [0.5, 0.0]),
    "Frog": ("frog.svg", lambda: frog("fly"), None),
    "FrogWall": ("frog_wall.svg", lambda: frog("wall"), None),
    "FrogFloor": ("frog_floor.svg", lambda: frog("floor"), None),
    "Speaker": ("speaker.svg", lambda: speaker(False), [0.5, 0.7]),
    "SpeakerBroken": ("speaker_broken.svg", lambda: speaker(True), [0.5, 0.7]),
    "SpeakerDangling": ("speaker_dangling.svg", speaker_dangling, [0.5, 115 / 120]),
    "SoundWave": ("sound_wave.svg", sound_wave, None),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, PPU, ROOT)


if __name__ == "__main__":
    main()
