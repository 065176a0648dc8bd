#!/usr/bin/env python3
"""Draws the second set of held tools (thunder hammer, combo glove, cymbals, boomerangs, fibre
wire, chained blades) as flat SVG art into data/art/weapons/handheld/ and lists them in
data/sprites/Handheld2.sprites.json, with the helpers and palette of gen_handheld_art.py.

Tools that turn their top toward a target (the glove, the thrown blades, the wire post) are drawn
with that end up.

    python3 tools/gen_handheld2_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_handheld_art as kit  # noqa: E402
import svg_art  # noqa: E402

SPRITES = os.path.join(kit.ROOT, "data", "sprites", "Handheld2.sprites.json")
rect, circle, path, svg = kit.rect, kit.circle, kit.path, kit.svg
INK, METAL, METAL_D, RED, RED_D = kit.INK, kit.METAL, kit.METAL_D, kit.RED, kit.RED_D
GOLD, GOLD_D, DARK, DARK_D, WHITE = kit.GOLD, kit.GOLD_D, kit.DARK, kit.DARK_D, kit.WHITE
WOOD, WOOD_D = "#a0673c", "#7a4a26"
CYAN, CYAN_L = "#5bc0eb", "#bde8f7"
SHIRT, SHIRT_D = "#4d8fcc", "#3a6fa3"
GREEN, GREEN_D = "#3e7c59", "#2f5f44"


def thunder_hammer():
    # 200 x 320, head at the top: a rune-marked block head on a wrapped handle.
    wraps = " ".join(f"M80 {y} L120 {y + 14}" for y in range(150, 290, 22))
    return svg(200, 320, [
        rect(82, 120, 36, 190, WOOD, rx=10),
        path(wraps, stroke=WOOD_D, width=5),
        rect(70, 292, 60, 22, DARK, rx=8),
        rect(12, 14, 176, 110, METAL, rx=14),
        rect(24, 92, 152, 22, METAL_D, rx=6, stroke=0),
        path("M100 30 L86 62 L104 62 L92 96", stroke=CYAN, width=8),
        path("M40 40 L40 96 M160 40 L160 96", stroke=METAL_D, width=6),
    ])


def glove():
    # 180 x 200, the fist at the top (it punches toward its top): red glove on a white cuff.
    return svg(180, 200, [
        rect(52, 140, 76, 52, WHITE, rx=10),
        path("M52 160 L128 160", stroke=INK, width=4),
        path("M40 96 Q20 30 90 14 Q160 22 150 96 Q150 140 90 146 Q40 140 40 96 Z", fill=RED),
        path("M58 112 Q40 84 62 64 Q82 70 78 104", fill=RED_D, width=5),
        path("M96 40 Q120 36 132 56", stroke=WHITE, width=6),
    ])


def cymbal():
    # 150 x 150: a brass cymbal seen face on, with its bell and rings.
    return svg(150, 150, [
        circle(75, 75, 68, GOLD),
        circle(75, 75, 48, GOLD, stroke=3, colour=GOLD_D),
        circle(75, 75, 30, GOLD, stroke=3, colour=GOLD_D),
        circle(75, 75, 14, GOLD_D, stroke=5),
        path("M34 48 Q44 32 62 26", stroke=WHITE, width=6),
    ])


def boomerang(fill, shade):
    # 200 x 200: a bent V with a painted stripe on each arm.
    return svg(200, 200, [
        path("M20 60 Q100 110 180 60 L186 86 Q100 150 14 86 Z", fill=fill),
        path("M40 84 L60 96 M140 96 L160 84", stroke=shade, width=10),
        path("M92 112 Q100 116 108 112", stroke=WHITE, width=5),
    ])


def wire_post():
    # 60 x 120: a steel peg with a ring at the top where the wire is tied.
    return svg(60, 120, [
        path("M30 40 L30 112", stroke=INK, width=18),
        path("M30 40 L30 112", stroke=METAL_D, width=8),
        circle(30, 26, 18, METAL),
        circle(30, 26, 7, DARK, stroke=3),
    ])


def wire():
    # 12 x 10: one unit of the cutting wire, stretched along its height.
    return svg(12, 10, ['<rect x="3" y="0" width="6" height="10" fill="%s"/>' % METAL,
                        '<rect x="3" y="0" width="2" height="10" fill="%s"/>' % INK])


def chained_blade():
    # 140 x 280, point up: a curved blade with a bound grip and a ring for the chain.
    return svg(140, 280, [
        path("M70 10 Q128 80 100 180 L56 180 Q86 96 70 10 Z", fill=METAL),
        path("M76 40 Q104 96 88 170", stroke=METAL_D, width=6),
        rect(50, 176, 56, 18, RED_D, rx=6),
        rect(62, 192, 32, 56, DARK, rx=8),
        path("M62 206 L94 216 M62 226 L94 236", stroke=DARK_D, width=4),
        circle(78, 262, 14, "none", stroke=8),
    ])


def chain():
    # 16 x 10: one unit of chain, stretched along its height.
    return svg(16, 10, ['<rect x="5" y="0" width="6" height="10" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
                        % (METAL_D, INK)])


def spark():
    # 32 x 32: the glow of a resting blade and the cymbal's crash spark.
    return svg(32, 32, [circle(16, 16, 12, CYAN_L, stroke=0), circle(16, 16, 6, WHITE, stroke=0)])


def slice_blade():
    # 60 x 200, point up: the slicing blade's steel, tinted as it reddens (drawn white-grey).
    return svg(60, 200, [path("M30 6 Q54 70 46 196 L14 196 Q8 70 30 6 Z", fill=WHITE),
                         path("M30 30 Q40 90 36 190", stroke=METAL_D, width=4)])


def slice_handle():
    # 60 x 90: the slicing blade's guard and grip, below the blade.
    return svg(60, 90, [rect(4, 4, 52, 14, GOLD, rx=6), rect(18, 18, 24, 66, DARK, rx=8),
                        path("M18 40 L42 48 M18 60 L42 68", stroke=DARK_D, width=4)])


def pepper_spray():
    # 90 x 220, nozzle up: a red canister with a white label and a black cap and nozzle.
    return svg(90, 220, [rect(10, 60, 70, 154, RED, rx=14), rect(16, 110, 58, 56, WHITE, rx=6),
                         path("M28 130 L62 130 M28 146 L52 146", stroke=RED_D, width=6),
                         rect(20, 34, 50, 30, DARK, rx=6)])


def pepper_nozzle():
    # 40 x 40: the press button with its nozzle, pressed in and out.
    return svg(40, 40, [rect(6, 8, 28, 26, DARK_D, rx=6), circle(20, 14, 4, INK, stroke=0)])


def claw():
    # 180 x 200, tips up: three curved steel claws over a knuckle guard.
    claws = "".join(path(f"M{x} 150 Q{x - 10} 70 {x + 14} 10 Q{x + 20} 80 {x + 22} 150 Z", fill=METAL)
                    for x in (34, 78, 122))
    return svg(180, 200, [claws, rect(20, 140, 140, 50, DARK, rx=16),
                          path("M40 164 L140 164", stroke=DARK_D, width=6)])


DRAWINGS = {
    "ThunderHammer": ("thunder_hammer.svg", thunder_hammer, None),
    "ComboGlove": ("combo_glove.svg", glove, None),
    "Cymbal": ("cymbal.svg", cymbal, None),
    "Boomerang1": ("boomerang_1.svg", lambda: boomerang(WOOD, WOOD_D), None),
    "Boomerang2": ("boomerang_2.svg", lambda: boomerang(SHIRT, SHIRT_D), None),
    "Boomerang3": ("boomerang_3.svg", lambda: boomerang(GREEN, GREEN_D), None),
    "WirePost": ("wire_post.svg", wire_post, [0.5, 0.78]),
    "Wire": ("wire.svg", wire, None),
    "ChainedBlade": ("chained_blade.svg", chained_blade, None),
    "Chain": ("chain.svg", chain, None),
    "BladeGlow": ("blade_glow.svg", spark, None),
    "SliceBlade": ("slice_blade.svg", slice_blade, [0.5, 0.0]),
    "SliceHandle": ("slice_handle.svg", slice_handle, [0.5, 1.0]),
    "PepperSpray": ("pepper_spray.svg", pepper_spray, None),
    "PepperNozzle": ("pepper_nozzle.svg", pepper_nozzle, None),
    "Claw": ("claw.svg", claw, None),
}


def main():
    svg_art.write_collection(DRAWINGS, kit.ART, SPRITES, kit.PIXELS_PER_UNIT, kit.ROOT)


if __name__ == "__main__":
    main()
