#!/usr/bin/env python3
"""Writes the playground's art: the yard with the road behind it, the ground, and the props
(pylon, ice-cream truck with its sign and cone, the ice cream, sand bucket and piles, seesaw,
swing tire, poop machine with its flying maker, poop and stains). Flat fills with the ink outline
of data/art/PALETTE.md, in the classroom's style.

    python3 tools/gen_playground_art.py     (from the repository top)

Outputs data/art/stage/playground/*.svg and data/sprites/Stage_Playground.sprites.json
(288 pixels a unit, as the classroom).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CREAM_D, CYAN, CYAN_L, FLOOR, FLOOR_D, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY, NONE, OUT,
    RED, RED_D, SHIRT, SHIRT_D, THIN, WHITE, WOOD, WOOD_D, circle, ellipse, path, poly, rect, svg, write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "stage", "playground")
SPRITES = os.path.join(ROOT, "data", "sprites", "Stage_Playground.sprites.json")


def cloud(cx, cy, s):
    return [ellipse(cx, cy, 60 * s, 26 * s, WHITE, THIN), circle(cx - 22 * s, cy - 14 * s, 24 * s, WHITE, NONE),
            circle(cx + 18 * s, cy - 18 * s, 28 * s, WHITE, NONE)]


# --- the yard ---------------------------------------------------------------------------------

W = 1600  # wider than the classroom's 1024 so that a 21:9 screen is filled too
X0 = (W - 1024) / 2  # the 16:9 view's left edge in the drawing


def sky():
    """W x 768 of plain sky behind the scenery. The 4:3 screen stretches it upward to fill its
    taller view; being one flat colour, nothing on it shows the stretch."""
    return svg(W, 768, [rect(0, 0, W, 768, CYAN_L, NONE)])


# The sun's centre in the drawing: 0.36 right of the middle and 0.8 up in the stage, in the open
# sky between the boss's head and the coin counter (which starts 0.96 right of the middle, up at
# 0.75) on every screen shape, left of the poop maker's perch, its rays below the top of a 16:9
# screen; the scenery is never stretched, so it stays round.
SUN = (W / 2 + 0.36 * 288, (0.15 + 768 / 288 / 2 - 0.8) * 288)


def sun(cx, cy):
    """A sun with rays, so that it never reads as one of the gold coins."""
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        tip = (cx + 50 * math.cos(a), cy + 50 * math.sin(a))
        left = (cx + 36 * math.cos(a - 0.18), cy + 36 * math.sin(a - 0.18))
        right = (cx + 36 * math.cos(a + 0.18), cy + 36 * math.sin(a + 0.18))
        rays.append(poly([left, tip, right], GOLD, THIN))
    return rays + [circle(cx, cy, 31, GOLD, THIN), circle(cx - 9, cy - 9, 9, CREAM, NONE)]


def background():
    """W x 768 on a clear sky: the sun, the school across the road, the road the truck comes along,
    the yard's fence and grass. The ground sprite lies over the bottom; the middle 1024 fill a 16:9
    screen."""
    body = sun(*SUN)
    body += cloud(X0 + 200, 190, 1.0) + cloud(X0 + 430, 110, 0.8) + cloud(90, 230, 0.7) + cloud(W - 120, 210, 0.9)
    # The school across the road, and houses beyond the 16:9 edges.
    body += [rect(X0 + 40, 250, 360, 170, CREAM, OUT), rect(X0 + 40, 236, 360, 20, CREAM_D, OUT)]
    for i in range(5):
        body.append(rect(X0 + 62 + i * 68, 280, 44, 44, CYAN, THIN))
        body.append(rect(X0 + 62 + i * 68, 350, 44, 44, CYAN, THIN))
    body += [rect(X0 + 600, 300, 300, 120, CREAM_D, OUT)]
    for i in range(4):
        body.append(rect(X0 + 622 + i * 70, 326, 40, 40, CYAN, THIN))
    for x in (60, W - 240):
        body += [rect(x, 320, 180, 100, CREAM, OUT), poly([(x - 14, 322), (x + 90, 262), (x + 194, 322)], RED, OUT),
                 rect(x + 30, 344, 40, 40, CYAN, THIN), rect(x + 110, 350, 40, 70, WOOD, THIN)]
    # Trees between.
    for x in (X0 + 470, X0 + 540, X0 + 960, 20, W - 30):
        body += [rect(x - 8, 340, 16, 80, WOOD, THIN), circle(x, 330, 38, GREEN, OUT)]
    # The road.
    body += [rect(-10, 420, W + 20, 90, METAL_D, OUT)]
    body += [rect(20 + i * 130, 460, 70, 10, WHITE, NONE) for i in range(W // 130 + 1)]
    body += [rect(-10, 506, W + 20, 10, METAL, THIN)]
    # Grass and the fence.
    body += [rect(-10, 516, W + 20, 260, GREEN, NONE)]
    body += [path("M0 560 L%d 560 M0 590 L%d 590" % (W, W), extra='stroke="%s" stroke-width="8"' % WOOD_D)]
    body += [rect(10 + i * 64, 536, 14, 70, WOOD, THIN) for i in range(W // 64)]
    body += [path("M%g 640 l8 -16 l8 16" % (40 + i * 97), extra='stroke="%s" stroke-width="5"' % GREEN_D)
             for i in range(W // 97)]
    return svg(W, 768, body)


def ground():
    """The yard's ground, W x 128: packed earth under a strip of grass."""
    body = [rect(0, 0, W, 128, FLOOR, NONE), rect(0, 0, W, 14, GREEN_D, NONE)]
    body += [ellipse(150 + i * 240, 70 + (i % 2) * 20, 46, 10, FLOOR_D, NONE) for i in range(W // 240)]
    body += [path("M0 2 L%d 2" % W, extra='stroke="%s" stroke-width="4"' % INK)]
    return svg(W, 128, body)



# --- the props ----------------------------------------------------------------------------------

BROWN, BROWN_D = WOOD_D, WOOD_D
PINK = CYAN_L  # mint: the palette has no pink


def pylon():
    body = [poly([(30, 6), (48, 70), (12, 70)], RED, OUT), rect(20, 30, 20, 10, WHITE, NONE),
            rect(16, 48, 28, 10, WHITE, NONE), rect(4, 70, 52, 8, RED_D, OUT, 3)]
    return svg(60, 82, body)


def truck():
    body = [rect(8, 30, 200, 104, WHITE, OUT, 10), rect(208, 64, 60, 70, CYAN_L, OUT, 8),
            rect(222, 74, 34, 28, CYAN, THIN, 4), rect(30, 48, 120, 48, CYAN, THIN, 6),
            rect(8, 110, 260, 14, PINK, NONE), path("M8 110 L268 110 M8 124 L268 124", extra=THIN),
            circle(60, 138, 20, NAVY, OUT), circle(60, 138, 8, METAL, THIN),
            circle(220, 138, 20, NAVY, OUT), circle(220, 138, 8, METAL, THIN)]
    # A cone on the roof.
    body += [poly([(100, 30), (116, 0 + 30 - 26), (84, 4)], GOLD, THIN)]
    return svg(280, 164, body)


def sign():
    body = [rect(4, 4, 92, 56, WHITE, OUT, 8), poly([(50, 52), (62, 28), (38, 28)], GOLD, THIN),
            circle(50, 22, 12, PINK, THIN), circle(58, 16, 7, WHITE, THIN), rect(46, 60, 8, 14, METAL_D, THIN)]
    return svg(100, 76, body)


def cone(scoops=(PINK,)):
    body = [poly([(22, 70), (38, 30), (6, 30)], GOLD, OUT), path("M12 38 L30 56 M32 38 L16 56", extra=THIN)]
    for i, colour in enumerate(scoops):
        body.append(circle(22, 22 - i * 12, 15, colour, OUT))
    return svg(44, 74, body)


def ice_cream_splat():
    return svg(56, 40, [path("M6 24 Q10 6 28 10 Q46 2 50 22 Q54 34 40 32 Q30 40 18 34 Q4 36 6 24 Z", PINK, THIN),
                        circle(40, 14, 4, WHITE, NONE)])


def bucket():
    body = [poly([(10, 20), (60, 20), (52, 66), (18, 66)], SHIRT, OUT), rect(6, 14, 58, 10, SHIRT_D, OUT, 3),
            path("M10 18 Q35 -8 60 18", extra=THIN), rect(24, 34, 22, 14, GOLD, NONE, 4)]
    return svg(70, 72, body)


def sand_pile(worn):
    w = 96 - worn * 14
    h = 40 - worn * 6
    x0 = (96 - w) / 2
    body = [path("M%g %g Q48 %g %g %g Z" % (x0, 44, 44 - 2 * h, x0 + w, 44), GOLD, OUT)]
    for k in range(3 - worn // 2):
        body.append(circle(x0 + w * (0.3 + 0.2 * k), 44 - h * 0.4, 2.5, GOLD_D, NONE))
    return lambda: svg(96, 48, body)


def sand_puff():
    return svg(72, 48, [circle(20, 28, 14, GOLD, NONE), circle(40, 20, 16, GOLD, NONE), circle(56, 30, 12, GOLD, NONE),
                        circle(30, 34, 10, GOLD_D, NONE)])


def sand_throw():
    return svg(44, 32, [circle(12, 16, 8, GOLD, THIN), circle(26, 12, 7, GOLD, THIN), circle(32, 22, 6, GOLD_D, THIN)])


def seesaw(tipped):
    # The plank turns about its middle: rest lowers the launch end (left), tipped raises it.
    angle = 14 if tipped else -14
    plank = '<g transform="rotate(%g 110 50)">%s%s%s</g>' % (
        angle, rect(4, 42, 212, 16, RED, OUT, 6), rect(14, 26, 8, 18, METAL_D, THIN), rect(198, 26, 8, 18, METAL_D, THIN))
    return svg(220, 100, [poly([(110, 52), (138, 96), (82, 96)], METAL, OUT), plank])


def swing_frame():
    body = [path("M20 396 L70 20 L120 396", extra='stroke="%s" stroke-width="14" stroke-linecap="round"' % WOOD_D),
            path("M160 396 L210 20 L260 396", extra='stroke="%s" stroke-width="14" stroke-linecap="round"' % WOOD_D),
            rect(50, 10, 180, 20, WOOD, OUT, 6)]
    return svg(280, 400, body)


def tire():
    # The ropes rise from the tire to the pivot 0.38 units (110 pixels) above its middle.
    body = [path("M30 122 L45 8 M70 122 L55 8", extra='stroke="%s" stroke-width="5"' % BROWN),
            circle(50, 118, 26, INK, OUT), circle(50, 118, 12, CYAN_L, THIN), circle(50, 8, 6, METAL, THIN)]
    return svg(100, 150, body)


def tire_overlay():
    return svg(100, 40, [path("M24 6 A26 26 0 0 0 76 6 L64 6 A14 14 0 0 1 36 6 Z", INK, OUT)])


def poop_maker():
    body = [ellipse(50, 52, 38, 24, METAL, OUT), rect(44, 18, 12, 14, METAL_D, THIN),
            circle(70, 46, 9, WHITE, THIN), circle(72, 46, 4, INK, NONE),
            poly([(86, 54), (100, 58), (86, 62)], GOLD, THIN), rect(34, 74, 30, 10, METAL_D, THIN, 3)]
    return svg(104, 90, body)


def propeller(frame):
    if frame == 1:
        body = [ellipse(40, 8, 36, 5, METAL_D, THIN)]
    else:
        body = [ellipse(40, 8, 12, 6, METAL_D, THIN), path("M16 8 L64 8", extra='stroke="%s" stroke-width="3"' % METAL)]
    return lambda: svg(80, 16, body + [circle(40, 8, 4, INK, NONE)])


def maker_face():
    return svg(40, 30, [path("M6 10 L16 16 M34 10 L24 16", extra=THIN), ellipse(20, 24, 6, 4, INK, NONE)])


def perch():
    return svg(70, 60, [rect(8, 20, 54, 34, WOOD, OUT, 4), poly([(2, 22), (35, 2), (68, 22)], RED, OUT),
                        circle(35, 36, 8, INK, NONE)])


def poop():
    body = [ellipse(16, 24, 14, 6, BROWN, OUT), ellipse(16, 16, 10, 5, BROWN, OUT), ellipse(16, 9, 6, 4, BROWN, OUT)]
    return svg(32, 32, body)


def poop_stain():
    return svg(40, 36, [path("M6 20 Q8 4 22 8 Q38 6 34 22 Q36 34 20 30 Q4 34 6 20 Z", BROWN_D, NONE),
                        circle(30, 8, 4, BROWN_D, NONE)])


def poop_splash():
    return svg(64, 44, [circle(32, 26, 12, BROWN, NONE), circle(12, 20, 6, BROWN, NONE), circle(52, 18, 7, BROWN, NONE),
                        circle(24, 8, 4, BROWN_D, NONE), circle(44, 38, 5, BROWN_D, NONE)])


DRAWINGS = {
    "Sky": ("sky.svg", sky, None),
    "Background": ("background.svg", background, None),
    "Floor": ("floor.svg", ground, [0.5, 1.0]),
    "Pylon": ("pylon.svg", pylon, [0.5, 0.05]),
    "Truck": ("truck.svg", truck, None),
    "IceCreamSign": ("ice_cream_sign.svg", sign, None),
    "IceCreamCone": ("ice_cream_cone.svg", cone, None),
    "IceCream": ("ice_cream.svg", lambda: cone((PINK, WHITE)), None),
    "IceCreamSplat": ("ice_cream_splat.svg", ice_cream_splat, None),
    "Bucket": ("bucket.svg", bucket, None),
    "SandPile": ("sand_pile.svg", sand_pile(0), [0.5, 0.1]),
    "SandPile1": ("sand_pile1.svg", sand_pile(1), [0.5, 0.1]),
    "SandPile2": ("sand_pile2.svg", sand_pile(2), [0.5, 0.1]),
    "SandPile3": ("sand_pile3.svg", sand_pile(3), [0.5, 0.1]),
    "SandPile4": ("sand_pile4.svg", sand_pile(4), [0.5, 0.1]),
    "SandPuff": ("sand_puff.svg", sand_puff, None),
    "SandThrow": ("sand_throw.svg", sand_throw, None),
    "Seesaw": ("seesaw.svg", lambda: seesaw(False), None),
    "SeesawTipped": ("seesaw_tipped.svg", lambda: seesaw(True), None),
    "SwingFrame": ("swing_frame.svg", swing_frame, [0.5, 0.95]),
    "Tire": ("tire.svg", tire, [0.5, 32 / 150]),
    "TireOverlay": ("tire_overlay.svg", tire_overlay, None),
    "PoopMaker": ("poop_maker.svg", poop_maker, None),
    "PropellerFrame1": ("propeller1.svg", propeller(1), None),
    "PropellerFrame2": ("propeller2.svg", propeller(2), None),
    "MakerFace": ("maker_face.svg", maker_face, None),
    "Perch": ("perch.svg", perch, [0.5, 0.9]),
    "Poop": ("poop.svg", poop, None),
    "PoopStain": ("poop_stain.svg", poop_stain, None),
    "PoopSplash": ("poop_splash.svg", poop_splash, None),
}


def main():
    write_collection(DRAWINGS, ART, SPRITES, 288, ROOT)


if __name__ == "__main__":
    main()
