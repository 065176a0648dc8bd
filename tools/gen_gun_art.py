#!/usr/bin/env python3
"""Draws the guns, their projectiles, shells and magazines as flat SVG art into
data/art/weapons/guns/, in the palette of data/art/PALETTE.md.

Each gun is drawn as a side view with the barrel to the right and then turned a quarter turn,
so that in the file the barrel points up and the top of the gun faces left: that is how the gun
manager turns and mirrors the sprite toward the boss. Projectiles point up as they fly.

    python3 tools/gen_gun_art.py [output-folder]
"""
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
WHITE = "#ffffff"
STROKE = 6


def rect(x, y, w, h, fill, rx=4, stroke=STROKE):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>')


def poly(points, fill, stroke=STROKE):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>'


def circle(cx, cy, r, fill, stroke=STROKE):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}"/>'


def line(x1, y1, x2, y2, colour, width):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


svg = svg_art.svg


def upright(width, height, body):
    """A side view WIDTH x HEIGHT (barrel right) turned so the barrel points up."""
    group = f'<g transform="translate(0,{width}) rotate(-90)">' + "".join(body) + "</g>"
    return svg(height, width, [group])


def grip(x, y, fill=DARK):
    return poly([(x, y), (x + 34, y), (x + 24, y + 62), (x - 8, y + 62)], fill)


def auto_shotgun():
    return upright(340, 130, [
        rect(150, 30, 180, 22, METAL),                 # barrel
        rect(150, 52, 150, 16, METAL_D),               # tube
        rect(60, 22, 110, 56, DARK),                   # receiver
        rect(92, 74, 30, 52, DARK_D, rx=3),            # drum magazine stand-in
        grip(40, 66),
        poly([(8, 30), (64, 26), (64, 72), (14, 80)], DARK_D),  # stock
        line(70, 34, 160, 34, METAL_D, 4),
    ])


def chain_gun():
    barrels = [rect(150, 22 + i * 16, 180, 14, METAL, rx=6, stroke=4) for i in range(3)]
    return upright(340, 150, barrels + [
        rect(300, 16, 24, 62, METAL_D),                # barrel clamp
        rect(40, 14, 120, 72, DARK),                   # motor housing
        circle(100, 50, 20, METAL_D),
        grip(60, 80),
        rect(10, 30, 34, 40, DARK_D),
    ])


def chain_belt(frame):
    links = []
    for i in range(6):
        x = 10 + i * 22 + (11 if frame else 0)
        links.append(rect(x, 8, 14, 34, GOLD, rx=6, stroke=4))
    return svg(160, 50, links)


def flamethrower():
    return upright(340, 140, [
        rect(170, 36, 160, 20, METAL_D),               # nozzle pipe
        poly([(310, 28), (336, 20), (336, 72), (310, 64)], METAL),
        circle(110, 60, 44, RED),                      # fuel tank
        line(80, 50, 140, 50, RED_D, 8),
        rect(150, 30, 40, 36, DARK),
        grip(150, 64),
        line(20, 40, 70, 40, DARK_D, 10),              # hose
    ])


def flak_cannon():
    return upright(340, 160, [
        rect(140, 24, 190, 48, METAL, rx=10),          # wide barrel
        rect(300, 18, 30, 60, METAL_D),
        rect(40, 16, 120, 70, GREEN),
        line(60, 30, 140, 30, GREEN_D, 6),
        grip(70, 82, GREEN_D),
        rect(10, 28, 36, 46, GREEN_D),
    ])


def bb_gun():
    return upright(300, 110, [
        rect(130, 30, 160, 14, METAL),
        rect(40, 24, 110, 34, WOOD),
        poly([(6, 30), (48, 26), (48, 60), (12, 72)], WOOD_D),
        grip(60, 52, WOOD_D),
        line(50, 32, 140, 32, WOOD_D, 4),
    ])


def bullet():
    return svg(24, 56, [rect(4, 4, 16, 48, GOLD, rx=8, stroke=4), rect(4, 32, 16, 20, GOLD_D, rx=3, stroke=4)])


def pellet():
    return svg(24, 24, [circle(12, 12, 8, METAL_D, stroke=4)])


def bb():
    return svg(24, 24, [circle(12, 12, 8, GOLD, stroke=4)])


def flak_pellet():
    return svg(32, 32, [poly([(16, 3), (29, 16), (16, 29), (3, 16)], METAL, stroke=4)])


def shell(colour):
    return svg(24, 48, [rect(4, 4, 16, 40, colour, rx=3, stroke=4), rect(4, 34, 16, 10, GOLD_D, rx=2, stroke=4)])


def magazine():
    return svg(40, 90, [poly([(6, 4), (34, 4), (30, 86), (10, 86)], DARK_D), line(12, 16, 28, 16, METAL_D, 4)])


def blood_gun():
    return upright(300, 130, [
        rect(150, 40, 130, 18, METAL),                 # nozzle
        poly([(270, 36), (296, 42), (296, 56), (270, 62)], METAL_D),
        rect(50, 30, 110, 40, RED_D),
        grip(70, 66, DARK),
        rect(14, 36, 40, 26, DARK_D),
    ])


def blood_tank():
    return svg(60, 60, [rect(8, 8, 44, 44, RED, rx=10), line(18, 20, 18, 40, WHITE, 5)])


def law_pistol():
    return upright(280, 120, [
        rect(120, 26, 150, 26, DARK),                  # slide
        rect(240, 32, 34, 14, METAL_D),
        rect(40, 22, 100, 40, DARK_D),
        grip(50, 58, DARK),
        line(60, 30, 250, 30, METAL_D, 4),
    ])


def law_light():
    return svg(24, 24, [circle(12, 12, 8, CYAN, stroke=3)])


def glow_bullet():
    return svg(30, 60, [rect(5, 4, 20, 52, CYAN, rx=10, stroke=4), rect(10, 10, 10, 30, CYAN_L, rx=5, stroke=0)])


def limb(points, fill, width):
    """A bent wooden limb through POINTS (a quadratic curve: tip, bend, tip), outlined in ink."""
    (x1, y1), (cx, cy), (x2, y2) = points
    d = f"M{x1},{y1} Q{cx},{cy} {x2},{y2}"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 2 * STROKE}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round"/>')


def crossbow(loaded):
    # Side view, flight to the right: the stock with its butt and trigger, the prod bent forward
    # across its front, the string drawn back to the latch when loaded, a bolt on the rail.
    string_x = 120 if loaded else 200
    body = [
        poly([(14, 52), (70, 46), (70, 82), (22, 98)], WOOD_D),            # butt
        rect(60, 48, 250, 22, WOOD),                                      # stock and rail
        line(78, 56, 300, 56, WOOD_D, 3),                                 # the rail's groove
        line(206, 14, string_x, 44, INK, 4),                              # string to the tips
        line(206, 106, string_x, 44, INK, 4),
        limb([(206, 12), (236, 60), (206, 108)], WOOD_D, 10),             # the prod
        rect(296, 40, 22, 38, METAL_D, rx=6),                             # stirrup
        rect(112, 68, 16, 10, METAL_D, rx=2, stroke=4),                   # latch
        line(122, 80, 116, 100, INK, 5),                                  # trigger
        grip(90, 68, WOOD_D),
    ]
    if loaded:
        body += [line(string_x + 2, 42, 290, 42, INK, 10), line(string_x + 2, 42, 290, 42, WOOD, 5),
                 poly([(288, 35), (308, 42), (288, 49)], METAL, stroke=3),
                 poly([(string_x + 2, 35), (string_x + 24, 42), (string_x + 2, 49)], RED, stroke=3)]
    return upright(320, 140, body)


def bolt():
    return svg(20, 110, [line(10, 104, 10, 18, WOOD, 6), poly([(10, 2), (17, 20), (3, 20)], METAL, stroke=3),
                         poly([(10, 90), (18, 108), (2, 108)], RED, stroke=3)])


def arrow():
    return svg(20, 120, [line(10, 112, 10, 18, WOOD, 6), poly([(10, 2), (17, 20), (3, 20)], METAL, stroke=3),
                         poly([(10, 96), (18, 116), (2, 116)], WHITE, stroke=3)])


def crayon():
    return svg(24, 90, [rect(4, 22, 16, 64, WHITE, rx=3, stroke=4), poly([(4, 24), (12, 3), (20, 24)], WHITE, stroke=4),
                        line(5, 40, 19, 40, INK, 3)])


def dart():
    return svg(24, 80, [line(12, 70, 12, 22, METAL_D, 4), poly([(12, 2), (16, 22), (8, 22)], METAL, stroke=3),
                        poly([(12, 56), (22, 78), (2, 78)], WHITE, stroke=3)])


def tube_gun(colour, shade):
    return upright(300, 110, [
        rect(110, 30, 180, 24, colour, rx=10),
        rect(40, 24, 90, 36, shade),
        grip(50, 56, DARK),
    ])


def bow():
    # Side view, flight to the right: the limbs bend forward from the grip to the tips, the string
    # runs straight between the tips behind them.
    return upright(150, 320, [
        line(44, 14, 44, 306, INK, 3),                                    # string
        limb([(44, 12), (150, 160), (44, 308)], WOOD, 12),                # the limbs
        rect(84, 132, 24, 56, WOOD_D, rx=8),                              # grip
        line(84, 146, 108, 146, GOLD_D, 4), line(84, 174, 108, 174, GOLD_D, 4),
    ])


def bag():
    return svg(220, 200, [poly([(30, 60), (190, 60), (210, 190), (10, 190)], WOOD),
                          poly([(50, 20), (170, 20), (190, 64), (30, 64)], WOOD_D),
                          line(40, 110, 180, 110, WOOD_D, 6)])


def ball(fill, stripe):
    return svg(60, 60, [circle(30, 30, 24, fill), line(10, 30, 50, 30, stripe, 6)])


def chalk_tray():
    return svg(260, 120, [rect(10, 50, 240, 50, WOOD), rect(30, 20, 200, 34, WOOD_D)])


def brush():
    return svg(120, 60, [rect(6, 6, 108, 30, WOOD), rect(6, 34, 108, 20, WHITE, rx=3)])


def chalk_mark():
    return svg(80, 50, [f'<rect x="4" y="4" width="72" height="42" rx="10" fill="{WHITE}" fill-opacity="0.8"/>'])


def bore_launcher():
    return svg(160, 200, [rect(40, 60, 80, 130, DARK), rect(30, 20, 100, 50, METAL_D),
                          poly([(60, 20), (100, 20), (80, 0)], METAL)])


def bore():
    # the drill bit points up, as the bore flies and turns toward the head
    return svg(70, 90, [rect(10, 40, 50, 44, GREEN), circle(24, 60, 7, WHITE, stroke=3),
                        circle(46, 60, 7, WHITE, stroke=3), poly([(20, 42), (50, 42), (35, 4)], METAL)])


def tank_body():
    return svg(260, 110, [rect(10, 50, 240, 50, GREEN_D, rx=24), rect(40, 20, 180, 44, GREEN)])


def turret():
    return svg(90, 60, [rect(8, 8, 74, 48, GREEN, rx=20)])


def barrel():
    # the barrel points along -x from its pivot at the right end: the shot flies against the aim vector
    return svg(150, 30, [rect(4, 5, 142, 20, GREEN_D, rx=4)])


def wheel():
    return svg(40, 40, [circle(20, 20, 15, METAL_D), line(20, 7, 20, 33, INK, 4)])


def cannonball():
    return svg(40, 40, [circle(20, 20, 15, DARK_D)])


ART = {
    "auto_shotgun": auto_shotgun,
    "chain_gun": chain_gun,
    "chain_belt0": lambda: chain_belt(0),
    "chain_belt1": lambda: chain_belt(1),
    "flamethrower": flamethrower,
    "flak_cannon": flak_cannon,
    "bb_gun": bb_gun,
    "bullet": bullet,
    "pellet": pellet,
    "bb": bb,
    "flak_pellet": flak_pellet,
    "shell": lambda: shell(GOLD),
    "shotgun_shell": lambda: shell(RED),
    "magazine": magazine,
    "blood_gun": blood_gun,
    "blood_tank": blood_tank,
    "law_pistol": law_pistol,
    "law_light": law_light,
    "glow_bullet": glow_bullet,
    "crossbow_loaded": lambda: crossbow(True),
    "crossbow_fired": lambda: crossbow(False),
    "bolt": bolt,
    "arrow": arrow,
    "crayon": crayon,
    "dart": dart,
    "crayon_gun": lambda: tube_gun(GOLD, GOLD_D),
    "dart_gun": lambda: tube_gun(GREEN, GREEN_D),
    "bow": bow,
    "blood_drop": lambda: svg(24, 24, [circle(12, 12, 8, RED, stroke=4)]),
    "bag": bag,
    "ball_red": lambda: ball(RED, WHITE),
    "ball_blue": lambda: ball("#4d8fcc", WHITE),
    "ball_gold": lambda: ball(GOLD, RED),
    "chalk_tray": chalk_tray,
    "brush": brush,
    "chalk_mark": chalk_mark,
    "bore_launcher": bore_launcher,
    "bore": bore,
    "tank_body": tank_body,
    "turret": turret,
    "barrel": barrel,
    "wheel": wheel,
    "cannonball": cannonball,
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "art", "weapons", "guns")
    os.makedirs(out, exist_ok=True)
    for name, draw in ART.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
