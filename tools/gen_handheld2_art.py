#!/usr/bin/env python3
"""Draws the second set of held tools (thunder hammer, combo glove, cymbals, boomerangs, fibre
wire, chained blades, drill, craft knife, claw glove, foam finger, smash hammer, throwing stars,
the pumpkin boxer)
as flat SVG art into data/art/weapons/handheld/ and lists them in
data/sprites/Handheld2.sprites.json, with the helpers and palette of gen_handheld_art.py.

Tools that turn their top toward a target (the glove, the thrown blades, the wire post) are drawn
with that end up.

    python3 tools/gen_handheld2_art.py
"""
import math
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


YELLOW, YELLOW_D = "#f6c453", "#d99a21"
ORANGE, ORANGE_D = "#f08a24", "#b8641a"
STREAK = "#e8f6fb"


def drill():
    # 220 x 300, the chuck at the top (the bit is its own sprite): an orange body, a grip and
    # battery out to the right.
    return svg(220, 300, [
        path("M118 150 L196 200 L176 262 L110 220 Z", fill=DARK),
        rect(150, 250, 64, 42, DARK_D, rx=8),
        rect(44, 70, 90, 170, ORANGE, rx=22),
        path("M60 110 L118 110 M60 132 L118 132 M60 154 L118 154", stroke=ORANGE_D, width=6),
        rect(62, 30, 54, 46, DARK, rx=8),
        path("M70 40 L108 40 M70 54 L108 54", stroke=METAL_D, width=4),
        rect(128, 176, 20, 30, RED, rx=6),
    ])


def drill_bit():
    # 40 x 130, anchored at its foot in the chuck: a twisted steel bit.
    twist = " ".join(f"M8 {y} L32 {y - 14}" for y in range(118, 30, 16))
    return svg(40, 130, [path("M20 124 L20 22 L14 20 L20 4 L26 20 L20 22", fill=METAL, width=5),
                         rect(12, 24, 16, 100, METAL, rx=5), path(twist, stroke=METAL_D, width=4)])


def knife_handle():
    # 70 x 250, the hinge at the top: a yellow snap-knife grip with ridges and a slider.
    ridges = " ".join(f"M14 {y} L56 {y}" for y in range(120, 236, 16))
    return svg(70, 250, [rect(8, 14, 54, 228, YELLOW, rx=12), path(ridges, stroke=YELLOW_D, width=5),
                         rect(26, 40, 18, 50, DARK, rx=6), circle(35, 18, 9, METAL_D, stroke=4)])


def knife_blade(kind):
    # 60 x 200, anchored at its foot on the hinge: four blades of the craft knife.
    outlines = {
        1: "M14 196 L14 40 L46 8 L46 196 Z",
        2: "M14 196 L14 30 Q30 -4 50 30 Q38 40 46 60 L46 196 Z",
        3: "M12 196 L30 6 L48 196 Z",
        4: "M14 196 L14 60 Q30 0 46 60 L46 196 Z",
    }
    marks = " ".join(f"M14 {y} L46 {y - 22}" for y in range(190, 60, -34)) if kind == 1 else "M22 180 L22 90"
    return svg(60, 200, [path(outlines[kind], fill=METAL, width=5), path(marks, stroke=METAL_D, width=3)])


def scissors(opening):
    # 90 x 200, anchored at its foot on the hinge: two blades crossed at a screw, OPENING degrees apart.
    half = opening / 2
    blade = "M45 120 L41 10 L49 10 Z"
    loops = [circle(30, 176, 16, RED, stroke=5), circle(60, 176, 16, RED, stroke=5)]
    return svg(90, 200, [
        f'<g transform="rotate({-half} 45 120)">' + path(blade, fill=METAL, width=5) + "</g>",
        f'<g transform="rotate({half} 45 120)">' + path(blade, fill=METAL, width=5) + "</g>",
        path("M45 120 L30 164 M45 120 L60 164", stroke=RED_D, width=10), *loops, circle(45, 120, 6, DARK, stroke=3),
    ])


def claw_glove():
    # 200 x 240, blades up: a dark leather glove with three long steel claws from the knuckles.
    claws = "".join(path(f"M{x} 120 L{x + 6} 10 L{x + 18} 6 L{x + 16} 120 Z", fill=METAL, width=5)
                    for x in (46, 88, 130))
    return svg(200, 240, [claws, path("M30 120 Q100 100 170 120 L164 200 Q100 232 36 200 Z", fill=DARK),
                          path("M46 140 L154 140", stroke=DARK_D, width=8), rect(60, 196, 80, 36, RED_D, rx=8)])


def claw_strike():
    # 1000 x 160: three raking streaks, thick at the start and thinning out.
    streaks = "".join(path(f"M30 {y} Q500 {y - 34} 980 {y + 6} Q500 {y - 12} 30 {y + 18} Z", fill=STREAK,
                           stroke=CYAN, width=4) for y in (30, 76, 122))
    return svg(1000, 160, [streaks])


def foam_cuff(emblem):
    # 140 x 300: the finger's stick and foam cuff, with its emblem (the hand above is the colour part).
    emblems = {
        "plain": "",
        "star": path("M70 214 L78 232 L98 232 L82 244 L88 264 L70 252 L52 264 L58 244 L42 232 L62 232 Z",
                     fill=GOLD, width=4),
        "stripe": path("M26 236 L114 220 M26 256 L114 240", stroke=RED, width=10),
    }
    return svg(140, 300, [rect(62, 270, 16, 26, WOOD, rx=4), rect(18, 196, 104, 82, WHITE, rx=18), emblems[emblem]])


def foam_hand(kind):
    # 140 x 300, white to be tinted: the big foam hand above the cuff (pointing, horns or thumb up).
    shapes = {
        "point": "M28 200 L28 120 Q28 100 50 100 L50 20 Q50 4 68 4 Q86 4 86 20 L86 100 Q112 100 112 124 L112 200 Z",
        "horns": "M28 200 L28 40 Q28 24 42 24 Q56 24 56 40 L56 110 L84 110 L84 40 Q84 24 98 24 Q112 24 112 40 "
                 "L112 200 Z",
        "thumb": "M28 200 L28 120 Q28 100 46 100 L56 100 L56 30 Q56 12 74 12 Q92 12 92 30 L92 100 "
                 "Q116 104 112 130 L112 200 Z",
    }
    return svg(140, 300, [path(shapes[kind], fill=WHITE)])


def smash_hammer():
    # 300 x 520, head at the top: a huge wooden mallet with steel bands.
    return svg(300, 520, [
        rect(128, 170, 44, 340, WOOD, rx=14),
        path("M130 440 L170 456 M130 470 L170 486", stroke=WOOD_D, width=6),
        rect(14, 20, 272, 160, WOOD, rx=24),
        rect(14, 20, 40, 160, METAL, rx=12),
        rect(246, 20, 40, 160, METAL, rx=12),
        path("M90 60 L210 60 M80 100 L220 100 M90 140 L210 140", stroke=WOOD_D, width=6),
    ])


def screen_crack():
    # 800 x 800: cracks in the glass, spreading from a hit at the middle.
    rays = [(400, 20), (760, 300), (650, 780), (120, 720), (30, 260), (560, 60)]
    lines = " ".join(f"M400 400 L{(400 + x) // 2 + 30} {(400 + y) // 2 - 20} L{x} {y}" for x, y in rays)
    ring = "M330 380 L400 320 L480 370 L460 460 L370 470 Z"
    return svg(800, 800, [path(lines, stroke=WHITE, width=8), path(lines, stroke=INK, width=3),
                          path(ring, stroke=WHITE, width=6)])


def throwing_star():
    # 160 x 160: a four-pointed steel star with a hole at the middle.
    points = "M80 4 L96 64 L156 80 L96 96 L80 156 L64 96 L4 80 L64 64 Z"
    return svg(160, 160, [path(points, fill=METAL, width=5), path("M80 30 L80 130 M30 80 L130 80", stroke=METAL_D,
                                                                        width=4), circle(80, 80, 12, DARK, stroke=4)])


# The pumpkin boxer: the boxer's lattice in green vine links on a pumpkin-crate base, and six
# gloves that punch upward, each on a white cuff: the pumpkin, a pear, an orange, a banana and a
# chilli lying across the arm, and the lit lantern of the big punch. Its punches leave bits of
# pumpkin on the boss.
PUMPKIN, PUMPKIN_D, LEAF = "#f28c28", "#c4661a", "#5a9e3a"  # warmer than the drill's orange


def cuff(x, y, w):
    return rect(x, y, w, 16, WHITE, rx=5)


def pumpkin_glove(lit=False):
    # 180 x 216: a ribbed pumpkin with its stem up, on a cuff.
    body = [cuff(56, 194, 68),
            path("M90 36 Q170 30 170 116 Q168 196 90 196 Q12 196 10 116 Q10 30 90 36 Z", fill=PUMPKIN),
            path("M90 40 Q58 110 90 192 M90 40 Q122 110 90 192", stroke=PUMPKIN_D, width=5),
            path("M52 46 Q30 110 52 186 M128 46 Q150 110 128 186", stroke=PUMPKIN_D, width=4),
            path("M84 38 Q80 16 96 6 L104 14 Q94 22 96 38 Z", fill="#6b4f2a"),
            path("M98 20 Q124 6 138 24 Q118 32 98 20 Z", fill=LEAF, width=4)]
    if lit:
        glow = "#ffd23f"
        body += [path("M44 96 L72 80 L70 110 Z", fill=glow, width=4), path("M136 96 L108 80 L110 110 Z", fill=glow, width=4),
                 path("M40 136 Q90 176 140 136 L126 150 L112 140 L98 156 L84 142 L70 156 L56 142 Z", fill=glow, width=4)]
    return svg(180, 216, body)


def pear_glove():
    # 170 x 190: a green pear, its narrow end up.
    return svg(170, 190, [cuff(52, 170, 66),
                          path("M85 20 Q112 20 116 60 Q120 88 150 112 Q168 170 85 172 Q2 170 20 112 Q50 88 54 60 Q58 20 85 20 Z",
                               fill="#b5d33d"),
                          path("M60 120 Q56 146 80 156", stroke="#8aa82a", width=5),
                          path("M84 22 Q82 8 92 2", stroke="#6b4f2a", width=6)])


def orange_glove():
    # 154 x 154: a round orange with its dimples and leaf.
    dots = "".join(circle(x, y, 3, PUMPKIN_D, stroke=0) for x, y in ((50, 60), (96, 50), (70, 96), (110, 100), (46, 110)))
    return svg(154, 154, [circle(77, 80, 66, "#ff9f1c"), dots, path("M76 16 Q92 0 112 8 Q96 22 76 16 Z", fill=LEAF, width=4),
                          cuff(50, 136, 54)])


def banana_glove():
    # 150 x 80: a banana lying across the arm.
    return svg(150, 80, [path("M8 34 Q74 84 142 30 Q150 26 146 40 Q80 104 10 48 Q2 40 8 34 Z", fill="#ffe066"),
                         path("M20 46 Q76 76 134 42", stroke="#d9b92e", width=4),
                         rect(136, 24, 12, 12, "#6b4f2a", rx=3, stroke=4), cuff(58, 62, 34)])


def chili_glove():
    # 150 x 52: a red chilli lying across the arm, its stalk to the left.
    return svg(150, 52, [path("M22 18 Q80 8 126 20 Q150 28 144 34 Q96 48 24 38 Z", fill=RED),
                         path("M40 24 Q86 18 120 26", stroke=WHITE, width=3),
                         path("M24 16 L8 10 L8 44 L24 38 Z", fill=LEAF, width=4), cuff(60, 38, 30)])


def pumpkin_vine():
    return svg(12, 56, [rect(2, 2, 8, 52, LEAF, rx=4, stroke=3), circle(6, 28, 3, "#3e7c2a", stroke=0)])


def pumpkin_boxer_base():
    return svg(128, 96, [rect(8, 24, 112, 64, "#7a4a26", rx=10), path("M12 44 L116 44 M12 66 L116 66", stroke="#5a3418", width=4),
                         rect(28, 8, 72, 24, PUMPKIN, rx=6), circle(38, 56, 8, PUMPKIN), circle(90, 56, 8, PUMPKIN)])


def pumpkin_remains(kind):
    # Bits a punch leaves on the boss: a chunk of rind, a few seeds, a splat of pulp.
    if kind == "chunk":
        return svg(48, 40, [path("M6 30 Q8 8 28 6 Q44 8 42 22 Q30 36 6 30 Z", fill=PUMPKIN, width=4),
                            path("M12 26 Q24 14 36 16", stroke="#ffd8a8", width=4)])
    if kind == "seeds":
        seeds = [(12, 14, 20), (28, 10, -30), (20, 28, 60), (36, 26, 10)]
        return svg(48, 40, [f'<ellipse cx="{x}" cy="{y}" rx="7" ry="4" transform="rotate({a} {x} {y})" fill="#fff3c4" '
                            f'stroke="{INK}" stroke-width="3"/>' for x, y, a in seeds])
    return svg(56, 44, [path("M10 22 Q4 8 20 10 Q28 2 38 10 Q54 8 48 24 Q54 38 36 36 Q26 44 16 36 Q2 36 10 22 Z",
                             fill="#f7a440", width=4), circle(24, 22, 4, "#fff3c4", stroke=0), circle(36, 20, 3, "#fff3c4", stroke=0)])


def pumpkin_burst():
    # 200 x 200: the big punch's orange starburst.
    points = []
    for k in range(24):
        r = 94 if k % 2 == 0 else 48
        a = math.pi * k / 12
        points.append(f"{100 + r * math.cos(a):.1f} {100 + r * math.sin(a):.1f}")
    return svg(200, 200, [path("M" + " L".join(points) + " Z", fill="#ffb703", width=5), circle(100, 100, 40, PUMPKIN, stroke=0),
                          circle(100, 100, 20, "#fff3c4", stroke=0)])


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
    "Drill": ("drill.svg", drill, None),
    "DrillBit": ("drill_bit.svg", drill_bit, [0.5, 0.0]),
    "CraftKnife": ("craft_knife.svg", knife_handle, [0.5, 0.93]),
    **{f"CraftBlade{k}": (f"craft_blade_{k}.svg", (lambda k=k: knife_blade(k)), [0.5, 0.0]) for k in (1, 2, 3, 4)},
    "Scissors1": ("scissors_1.svg", lambda: scissors(34), [0.5, 0.0]),
    "Scissors2": ("scissors_2.svg", lambda: scissors(14), [0.5, 0.0]),
    "ScissorsClosed": ("scissors_closed.svg", lambda: scissors(0), [0.5, 0.0]),
    "ClawGlove": ("claw_glove.svg", claw_glove, None),
    "ClawStrike": ("claw_strike.svg", claw_strike, None),
    **{f"FoamCuff{k.title()}": (f"foam_cuff_{k}.svg", (lambda k=k: foam_cuff(k)), None) for k in ("plain", "star", "stripe")},
    **{f"FoamHand{k.title()}": (f"foam_hand_{k}.svg", (lambda k=k: foam_hand(k)), None) for k in ("point", "horns", "thumb")},
    "SmashHammer": ("smash_hammer.svg", smash_hammer, None),
    "ScreenCrack": ("screen_crack.svg", screen_crack, None),
    "ThrowingStar": ("throwing_star.svg", throwing_star, None),
    "PumpkinGlove": ("pumpkin_glove.svg", pumpkin_glove, None),
    "PearGlove": ("pear_glove.svg", pear_glove, None),
    "OrangeGlove": ("orange_glove.svg", orange_glove, None),
    "BananaGlove": ("banana_glove.svg", banana_glove, None),
    "ChiliGlove": ("chili_glove.svg", chili_glove, None),
    "LanternGlove": ("lantern_glove.svg", lambda: pumpkin_glove(True), None),
    "PumpkinVine": ("pumpkin_vine.svg", pumpkin_vine, None),
    "PumpkinBoxerBase": ("pumpkin_boxer_base.svg", pumpkin_boxer_base, None),
    **{f"PumpkinRemains{k.title()}": (f"pumpkin_remains_{k}.svg", (lambda k=k: pumpkin_remains(k)), None)
       for k in ("chunk", "seeds", "pulp")},
    "PumpkinBurst": ("pumpkin_burst.svg", pumpkin_burst, None),
}


def main():
    svg_art.write_collection(DRAWINGS, kit.ART, SPRITES, kit.PIXELS_PER_UNIT, kit.ROOT)


if __name__ == "__main__":
    main()
