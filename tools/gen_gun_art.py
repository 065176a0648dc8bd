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


# --- the touch-point guns of the second round ----------------------------------------------------

ICE, ICE_L = "#7fd3f0", "#e6f7fd"
ORANGE, ORANGE_D = "#f28c28", "#c8661a"
PURPLE, PURPLE_D = "#8c5bd9", "#6a3fb0"
PINK = "#ff8fb1"
BROWN = "#6b4a2b"


def pump_shotgun():
    return upright(340, 120, [
        rect(140, 30, 190, 18, METAL),                 # barrel
        rect(140, 50, 160, 14, METAL_D),               # magazine tube
        rect(50, 24, 100, 42, DARK),                   # receiver
        grip(50, 60, WOOD_D),
        poly([(6, 30), (56, 26), (56, 62), (12, 74)], WOOD),  # stock
    ])


def shotgun_pump():
    return svg(40, 80, [rect(6, 6, 28, 68, WOOD, rx=6)])


def shotgun_cover():
    return svg(30, 40, [rect(4, 4, 22, 32, DARK_D, rx=3, stroke=4)])


def ice_gun():
    return upright(320, 140, [
        rect(170, 40, 120, 20, ICE),                   # emitter tube
        circle(296, 50, 16, ICE_L),
        rect(60, 24, 120, 52, METAL),                  # body
        circle(120, 50, 18, ICE),
        grip(70, 72, DARK),
        rect(16, 34, 48, 30, DARK_D),
    ])


def ice_tint():
    return svg(60, 40, [rect(6, 6, 48, 28, WHITE, rx=8, stroke=4)])


def ice_spike():
    return svg(80, 160, [poly([(10, 156), (40, 6), (70, 156)], ICE), poly([(30, 150), (40, 60), (50, 150)], ICE_L, stroke=0)])


def ice_impact():
    return svg(60, 60, [poly([(30, 4), (38, 22), (56, 30), (38, 38), (30, 56), (22, 38), (4, 30), (22, 22)], ICE_L)])


def mirror_pistol():
    return upright(240, 110, [
        rect(100, 24, 130, 24, METAL),
        rect(30, 20, 90, 36, PURPLE),
        grip(40, 52, PURPLE_D),
        line(40, 28, 220, 28, METAL_D, 4),
    ])


def nerf_gun():
    return upright(300, 130, [
        rect(140, 30, 150, 24, ORANGE),
        rect(60, 22, 110, 44, "#4d8fcc"),
        grip(70, 62, ORANGE_D),
        rect(14, 30, 50, 30, ORANGE_D),
    ])


def nerf_barrel():
    return svg(40, 30, [rect(4, 4, 32, 22, GOLD, rx=6, stroke=4)])


def foam_dart():
    return svg(24, 80, [rect(6, 20, 12, 56, "#4d8fcc", rx=4, stroke=4), rect(3, 4, 18, 18, ORANGE, rx=8, stroke=4)])


def portal_gun():
    return upright(300, 140, [
        rect(160, 36, 110, 28, WHITE),
        circle(280, 50, 20, CYAN),
        rect(50, 24, 130, 52, METAL),
        grip(70, 72, DARK),
        rect(14, 34, 40, 30, DARK_D),
    ])


def portal_ring(colour):
    return svg(200, 60, ['<ellipse cx="100" cy="30" rx="94" ry="24" fill="%s" stroke="%s" stroke-width="6"/>'
                         % (colour, INK), '<ellipse cx="100" cy="30" rx="70" ry="12" fill="%s"/>' % DARK_D])


def portal_shot():
    return svg(30, 30, [circle(15, 15, 11, CYAN, stroke=4)])


def charge_light():
    return svg(24, 24, [circle(12, 12, 8, GOLD, stroke=3)])


def rocket_launcher():
    return upright(360, 150, [
        rect(40, 40, 300, 44, GREEN),                  # the tube
        rect(320, 34, 30, 56, GREEN_D),
        rect(30, 34, 30, 56, GREEN_D),
        grip(150, 80, DARK),
        rect(200, 20, 50, 24, DARK),                   # sight
    ])


def rocket():
    return svg(40, 110, [rect(10, 20, 20, 70, METAL), poly([(10, 22), (20, 2), (30, 22)], RED),
                         poly([(10, 80), (2, 106), (18, 90)], RED_D, stroke=4), poly([(30, 80), (38, 106), (22, 90)], RED_D, stroke=4)])


def cocking_part():
    return svg(40, 30, [rect(4, 4, 32, 22, METAL_D, rx=4, stroke=4)])


def water_gun():
    return upright(300, 150, [
        rect(150, 40, 130, 18, ORANGE),
        rect(50, 28, 120, 44, "#4d8fcc"),
        grip(60, 66, ORANGE_D),
        rect(160, 60, 70, 14, ORANGE_D),               # pump rail
    ])


def water_tank():
    return svg(70, 70, [circle(35, 35, 28, CYAN_L), line(25, 25, 25, 45, WHITE, 5)])


def tinted_tank():
    return svg(70, 70, [circle(35, 35, 28, PINK)])


def pump_handle():
    return svg(60, 30, [rect(4, 4, 52, 22, ORANGE, rx=8, stroke=4)])


def droplet(colour):
    return svg(24, 30, [poly([(12, 3), (21, 18), (12, 27), (3, 18)], colour, stroke=3)])


def sound_gun():
    return upright(300, 160, [
        poly([(200, 20), (290, 4), (290, 96), (200, 80)], GOLD),   # horn
        rect(60, 30, 150, 40, DARK),
        circle(110, 50, 16, METAL_D),
        grip(70, 66, DARK_D),
        rect(14, 36, 50, 28, DARK_D),
    ])


def sound_wave():
    return svg(30, 80, ['<path d="M8,6 Q26,40 8,74" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % WHITE])


def spinfuser():
    return upright(320, 160, [
        rect(170, 20, 130, 60, DARK),
        circle(240, 50, 26, METAL_D),
        rect(60, 30, 120, 40, DARK_D),
        grip(70, 66, DARK),
    ])


def disc():
    return svg(60, 60, [circle(30, 30, 24, METAL), circle(30, 30, 10, CYAN, stroke=4)])


def tesla_gun():
    return upright(300, 160, [
        rect(150, 40, 120, 20, METAL_D),
        circle(282, 50, 18, CYAN_L),
        rect(50, 26, 110, 48, DARK),
        *[circle(70 + i * 30, 50, 10, GOLD_D, stroke=3) for i in range(3)],
        grip(60, 70, DARK_D),
    ])


def tesla_ball():
    return svg(36, 36, [circle(18, 18, 13, CYAN_L, stroke=4), line(10, 18, 26, 18, CYAN, 3)])


def tesla_rod():
    return upright(280, 140, [
        rect(120, 40, 140, 20, GOLD),
        circle(264, 50, 14, CYAN_L),
        rect(40, 26, 100, 48, DARK),
        grip(50, 70, DARK_D),
    ])


def lightning():
    return svg(60, 300, [poly([(34, 2), (14, 120), (34, 120), (10, 298), (50, 150), (28, 150), (48, 2)], CYAN_L, stroke=4)])


def brush_launcher():
    return upright(300, 140, [
        rect(140, 34, 150, 32, WHITE),
        rect(50, 28, 100, 44, "#4d8fcc"),
        grip(60, 66, DARK),
        rect(12, 34, 42, 30, DARK_D),
    ])


def brush_launcher_fired():
    return upright(300, 140, [
        rect(140, 34, 150, 32, METAL),
        rect(50, 28, 100, 44, "#4d8fcc"),
        grip(60, 66, DARK),
        rect(12, 34, 42, 30, DARK_D),
    ])


def toilet_brush(head):
    return svg(40, 120, [rect(16, 40, 8, 76, WHITE, rx=3, stroke=4), rect(6, 4, 28, 40, head, rx=10, stroke=4)])


def dirt_splat():
    return svg(60, 50, [poly([(8, 24), (20, 6), (34, 14), (52, 8), (50, 30), (36, 44), (18, 40)], BROWN, stroke=3)])


def nutcracker():
    return upright(300, 150, [
        rect(130, 36, 150, 28, RED),
        rect(40, 20, 110, 60, WOOD),
        circle(90, 50, 14, GOLD),
        grip(50, 76, WOOD_D),
    ])


def nut():
    return svg(36, 36, [circle(18, 18, 13, WOOD, stroke=4), line(18, 6, 18, 30, WOOD_D, 3)])


def trigger_lever():
    return svg(30, 60, [rect(8, 4, 14, 52, GOLD_D, rx=5, stroke=4)])


def pumpkin_gun():
    return upright(300, 140, [
        rect(150, 40, 130, 18, GREEN),
        rect(50, 28, 110, 44, DARK),
        grip(60, 66, DARK_D),
    ])


def pumpkin():
    return svg(90, 80, ['<ellipse cx="45" cy="44" rx="40" ry="30" fill="%s" stroke="%s" stroke-width="6"/>' % (ORANGE, INK),
                        line(45, 18, 45, 70, ORANGE_D, 4), rect(40, 4, 10, 16, GREEN, rx=3, stroke=4)])


def seed():
    return svg(20, 30, ['<ellipse cx="10" cy="15" rx="7" ry="12" fill="#f3e6c4" stroke="%s" stroke-width="3"/>' % INK])


def stake_gun():
    return upright(320, 140, [
        rect(150, 34, 150, 30, WOOD_D),
        rect(50, 26, 110, 46, DARK),
        line(60, 36, 150, 36, RED_D, 6),
        grip(60, 68, DARK_D),
    ])


def stake(colour):
    return svg(30, 120, [poly([(8, 116), (8, 30), (15, 4), (22, 30), (22, 116)], WOOD), rect(8, 30, 14, 30, colour, rx=2, stroke=0)])


def brain():
    return svg(50, 40, ['<ellipse cx="25" cy="20" rx="21" ry="15" fill="%s" stroke="%s" stroke-width="4"/>' % (PINK, INK),
                        line(25, 8, 25, 32, RED_D, 3)])


def brain_second():
    return svg(50, 40, ['<ellipse cx="25" cy="22" rx="19" ry="13" fill="%s" stroke="%s" stroke-width="4"/>' % (PINK, INK),
                        line(14, 16, 36, 26, RED_D, 3)])


# --- launchers, vehicles and strikes from the sky ---------------------------------------------

def knife_thrower():
    return upright(300, 130, [
        rect(140, 34, 140, 22, METAL, rx=6), rect(150, 40, 120, 10, METAL_D, rx=3, stroke=3),
        rect(50, 24, 110, 42, GREEN_D), grip(60, 62, DARK_D), line(70, 44, 150, 44, GOLD, 5),
    ])


def throwing_knife():
    return svg(24, 90, [poly([(12, 2), (20, 40), (20, 54), (4, 54), (4, 40)], METAL, stroke=4),
                        rect(8, 54, 8, 32, DARK, rx=3, stroke=3), line(12, 10, 12, 46, METAL_D, 2)])


def thumbtack_gun():
    return upright(300, 130, [
        rect(150, 32, 130, 26, GOLD_D), circle(282, 45, 14, GOLD), rect(50, 22, 110, 46, RED),
        grip(60, 64, RED_D), rect(90, 10, 40, 16, METAL, rx=4, stroke=4),
    ])


def thumbtack():
    return svg(30, 30, [line(15, 16, 15, 29, METAL_D, 3), circle(15, 11, 9, RED, stroke=3)])


def needle_gun():
    return upright(300, 120, [
        rect(140, 38, 150, 14, METAL, rx=4), rect(60, 26, 90, 38, CYAN), rect(74, 32, 62, 10, CYAN_L, rx=3, stroke=3),
        grip(66, 60, DARK), line(150, 45, 288, 45, METAL_D, 2),
    ])


def needle():
    return svg(14, 70, [line(7, 4, 7, 54, METAL, 3), rect(3, 52, 8, 16, CYAN, rx=2, stroke=2)])


def bottle_launcher():
    return upright(300, 140, [
        rect(170, 40, 100, 16, GREEN, rx=6), poly([(60, 20), (170, 34), (170, 62), (60, 76)], GREEN),
        rect(30, 30, 40, 36, GREEN_D, rx=6), line(80, 38, 160, 44, WHITE, 4), grip(80, 70, WOOD_D),
    ])


def bottle_rocket():
    return svg(24, 100, [line(12, 50, 12, 98, WOOD, 3), rect(5, 16, 14, 40, RED, rx=3, stroke=3),
                         poly([(5, 18), (12, 2), (19, 18)], GOLD, stroke=3)])


def hammer_bolt():
    return svg(60, 300, [poly([(24, 0), (36, 0), (44, 300), (16, 300)], GOLD, stroke=3),
                         poly([(27, 0), (33, 0), (36, 300), (24, 300)], WHITE, stroke=0)])


def paintball_gun():
    return svg(240, 200, [rect(90, 10, 60, 120, DARK, rx=10), circle(120, 40, 30, GREEN),
                          rect(60, 110, 120, 60, PURPLE), rect(96, 150, 48, 46, DARK_D, rx=6),
                          line(120, 10, 120, 2, INK, 6)])


def paintball():
    return svg(40, 40, [circle(20, 20, 15, WHITE, stroke=4), circle(14, 14, 4, "#e8e8e8", stroke=0)])


def paint_splat(seed):
    import math as _m
    pts = []
    for i in range(14):
        a = i / 14 * 2 * _m.pi
        r = 34 + ((seed * 7 + i * 13) % 5) * 6 * (1 if i % 2 else 0.4)
        pts.append((round(60 + r * _m.cos(a), 1), round(50 + r * 0.8 * _m.sin(a), 1)))
    return svg(120, 100, [poly(pts, WHITE, stroke=0), circle(20 + seed * 20, 88 - seed * 6, 6, WHITE, stroke=0)])


def rain_arrow():
    return svg(20, 120, [line(10, 4, 10, 100, WOOD, 4), poly([(10, 118), (17, 96), (3, 96)], METAL, stroke=3),
                         poly([(10, 18), (18, 2), (10, 8), (2, 2)], RED, stroke=3)])


def rain_arrow_stuck(tilt):
    return svg(20, 70, [line(10, 4, 10 + tilt, 66, WOOD, 4), poly([(10, 18), (18, 2), (10, 8), (2, 2)], RED, stroke=3)])


def stake_launcher():
    return svg(220, 200, [rect(20, 90, 180, 40, WOOD_D, rx=10), rect(90, 20, 40, 170, DARK, rx=8),
                          line(30, 110, 110, 40, METAL_D, 6), line(190, 110, 110, 40, METAL_D, 6)])


def sport_launcher():
    return svg(220, 200, [poly([(20, 70), (200, 70), (180, 190), (40, 190)], "#4d8fcc"),
                          rect(10, 56, 200, 24, DARK, rx=8), line(60, 90, 70, 180, DARK_D, 5),
                          line(160, 90, 150, 180, DARK_D, 5), line(110, 90, 110, 180, DARK_D, 5)])


def soccer_ball():
    return svg(70, 70, [circle(35, 35, 30, WHITE), poly([(35, 24), (45, 31), (41, 43), (29, 43), (25, 31)], INK, stroke=2),
                        line(35, 24, 35, 7, INK, 3), line(45, 31, 62, 26, INK, 3), line(25, 31, 8, 26, INK, 3),
                        line(41, 43, 50, 60, INK, 3), line(29, 43, 20, 60, INK, 3)])


def basket_ball():
    return svg(70, 70, [circle(35, 35, 30, ORANGE), line(5, 35, 65, 35, INK, 3), line(35, 5, 35, 65, INK, 3),
                        '<path d="M14 14 Q35 35 14 56" fill="none" stroke="#2b2d42" stroke-width="3"/>',
                        '<path d="M56 14 Q35 35 56 56" fill="none" stroke="#2b2d42" stroke-width="3"/>'])


def tennis_ball():
    return svg(50, 50, [circle(25, 25, 20, "#c6e03a"),
                        '<path d="M9 13 Q25 25 9 37" fill="none" stroke="#ffffff" stroke-width="4"/>',
                        '<path d="M41 13 Q25 25 41 37" fill="none" stroke="#ffffff" stroke-width="4"/>'])


def beach_ball():
    return svg(80, 80, [circle(40, 40, 34, WHITE), poly([(40, 6), (58, 12), (40, 40)], RED, stroke=2),
                        poly([(74, 40), (68, 58), (40, 40)], GOLD, stroke=2), poly([(40, 74), (22, 68), (40, 40)], CYAN, stroke=2),
                        poly([(6, 40), (12, 22), (40, 40)], GREEN, stroke=2), circle(40, 40, 34, "none")])


def mortar_body():
    return svg(240, 110, [rect(10, 56, 220, 46, WOOD_D, rx=22), rect(50, 30, 140, 40, "#8b7d4b")])


def mortar_mount():
    return svg(80, 60, [rect(10, 14, 60, 40, "#6b6038", rx=18)])


def mortar_tube():
    # points along -x from its pivot at the right end, as the tank's barrel
    return svg(110, 44, [rect(4, 4, 102, 36, DARK, rx=10), rect(2, 0, 18, 44, DARK_D, rx=4)])


def mortar_ball():
    return svg(50, 50, [circle(25, 25, 20, DARK_D), line(25, 5, 25, 0, GOLD, 4)])


def junior_ball():
    return svg(30, 30, [circle(15, 15, 11, ORANGE, stroke=4)])


def homing_missile():
    return svg(36, 110, [rect(10, 22, 16, 66, WHITE, rx=4), poly([(10, 24), (18, 2), (26, 24)], RED),
                         poly([(10, 76), (0, 104), (14, 90)], DARK, stroke=4), poly([(26, 76), (36, 104), (22, 90)], DARK, stroke=4),
                         rect(12, 40, 12, 8, CYAN, rx=2, stroke=2)])


ART.update({
    "pump_shotgun": pump_shotgun, "shotgun_pump": shotgun_pump, "shotgun_cover": shotgun_cover,
    "ice_gun": ice_gun, "ice_tint": ice_tint, "ice_spike": ice_spike, "ice_impact": ice_impact,
    "mirror_pistol": mirror_pistol, "nerf_gun": nerf_gun, "nerf_barrel": nerf_barrel, "foam_dart": foam_dart,
    "portal_gun": portal_gun, "portal_blue": lambda: portal_ring(CYAN), "portal_orange": lambda: portal_ring(ORANGE),
    "portal_shot": portal_shot, "charge_light": charge_light,
    "rocket_launcher": rocket_launcher, "rocket": rocket, "cocking_part": cocking_part,
    "water_gun": water_gun, "water_tank": water_tank, "tinted_tank": tinted_tank, "pump_handle": pump_handle,
    "water_drop": lambda: droplet(CYAN), "sound_gun": sound_gun, "sound_wave": sound_wave,
    "spinfuser": spinfuser, "disc": disc, "tesla_gun": tesla_gun, "tesla_ball": tesla_ball,
    "tesla_rod": tesla_rod, "lightning": lightning,
    "brush_launcher": brush_launcher, "brush_launcher_fired": brush_launcher_fired,
    "toilet_brush": lambda: toilet_brush(WHITE), "toilet_brush_dirty": lambda: toilet_brush(BROWN), "dirt_splat": dirt_splat,
    "nutcracker": nutcracker, "nut": nut, "trigger_lever": trigger_lever,
    "pumpkin_gun": pumpkin_gun, "pumpkin": pumpkin, "seed": seed,
    "stake_gun": stake_gun, "stake": lambda: stake(WOOD), "stake_bloody": lambda: stake(RED),
    "stake_gory": lambda: stake(RED_D), "brain": brain, "brain_second": brain_second,
    "knife_thrower": knife_thrower, "throwing_knife": throwing_knife, "thumbtack_gun": thumbtack_gun,
    "thumbtack": thumbtack, "needle_gun": needle_gun, "needle": needle, "bottle_launcher": bottle_launcher,
    "bottle_rocket": bottle_rocket, "hammer_bolt": hammer_bolt, "paintball_gun": paintball_gun,
    "paintball": paintball, "paint_splat0": lambda: paint_splat(0), "paint_splat1": lambda: paint_splat(1),
    "paint_splat2": lambda: paint_splat(2), "paint_splat3": lambda: paint_splat(3), "rain_arrow": rain_arrow,
    "rain_arrow_stuck": lambda: rain_arrow_stuck(0), "rain_arrow_stuck_tilted": lambda: rain_arrow_stuck(4),
    "stake_launcher": stake_launcher, "sport_launcher": sport_launcher, "soccer_ball": soccer_ball,
    "basket_ball": basket_ball, "tennis_ball": tennis_ball, "beach_ball": beach_ball, "mortar_body": mortar_body,
    "mortar_mount": mortar_mount, "mortar_tube": mortar_tube, "mortar_ball": mortar_ball, "junior_ball": junior_ball,
    "homing_missile": homing_missile,
})


def nuke_console():
    # the launch box at the bottom of the screen: a key, a red button and a hazard plate
    return svg(220, 200, [rect(20, 70, 180, 120, DARK, rx=14), rect(40, 40, 140, 44, DARK_D, rx=10),
                          circle(110, 58, 20, RED), rect(40, 110, 70, 60, GOLD, rx=8),
                          poly([(75, 120), (100, 160), (50, 160)], INK, stroke=0), circle(75, 146, 5, GOLD, stroke=0),
                          rect(130, 116, 50, 16, METAL, rx=4, stroke=4), rect(130, 144, 50, 16, METAL, rx=4, stroke=4)])


def nuke_bomb():
    # nose up in the file: the strike turns it half about to fall nose first
    return svg(90, 220, [poly([(8, 200), (45, 170), (82, 200), (82, 216), (8, 216)], DARK),
                         rect(15, 40, 60, 150, "#6f7d5a", rx=28), poly([(15, 70), (45, 4), (75, 70)], "#6f7d5a"),
                         rect(15, 96, 60, 18, GOLD, rx=2, stroke=4), poly([(34, 100), (45, 112), (56, 100)], INK, stroke=0)])


def nuke_ring(radius, gaps, colour, width):
    import math as _m
    size = radius * 2 + width * 2 + 4
    c = size / 2
    arcs = []
    step = 360 / gaps
    for i in range(gaps):
        a0, a1 = _m.radians(i * step + 8), _m.radians((i + 1) * step - 8)
        x0, y0 = c + radius * _m.cos(a0), c + radius * _m.sin(a0)
        x1, y1 = c + radius * _m.cos(a1), c + radius * _m.sin(a1)
        arcs.append(f'<path d="M{x0:.1f} {y0:.1f} A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" '
                    f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
    return svg(round(size), round(size), arcs)


def nuke_pointer():
    # points down at the head when placed above it; the crosshair turns the other two
    return svg(60, 60, [poly([(30, 56), (6, 8), (54, 8)], RED, stroke=4), poly([(30, 40), (18, 16), (42, 16)], WHITE, stroke=0)])


def nuke_progress():
    return svg(36, 16, [rect(2, 2, 32, 12, WHITE, rx=4, stroke=2)])


def nuke_glow():
    return svg(200, 200, ['<circle cx="100" cy="100" r="92" fill="#d7263d" fill-opacity="0.25" stroke="#d7263d" '
                          'stroke-width="6"/>', line(100, 20, 100, 180, RED, 4), line(20, 100, 180, 100, RED, 4)])


def rocket_truck():
    # cab to the left: the truck drives in leftward from the right edge
    return svg(340, 150, [rect(110, 56, 220, 60, GREEN, rx=8), poly([(14, 116), (14, 70), (40, 34), (110, 34), (110, 116)], GREEN),
                          poly([(34, 70), (50, 46), (96, 46), (96, 70)], CYAN_L, stroke=4), rect(4, 100, 332, 24, GREEN_D, rx=6),
                          rect(150, 40, 60, 22, DARK, rx=4, stroke=4)])


def rocket_rack():
    # the pivot is the rack's back end (right); four tubes open to the left
    tubes = [circle(30 + i * 34, 35, 12, INK, stroke=3) for i in range(4)]
    return svg(170, 70, [rect(8, 10, 156, 50, "#6f7d5a", rx=6)] + tubes)


def mini_rocket():
    return svg(16, 60, [rect(4, 12, 8, 38, WHITE, rx=2, stroke=2), poly([(4, 13), (8, 1), (12, 13)], RED, stroke=2),
                        poly([(4, 44), (0, 58), (6, 50)], DARK, stroke=2), poly([(12, 44), (16, 58), (10, 50)], DARK, stroke=2)])


ART.update({
    "nuke_console": nuke_console, "nuke_bomb": nuke_bomb, "nuke_ring_outer": lambda: nuke_ring(140, 3, RED, 10),
    "nuke_ring_middle": lambda: nuke_ring(110, 4, WHITE, 8), "nuke_ring_inner": lambda: nuke_ring(80, 6, RED_D, 8),
    "nuke_pointer": nuke_pointer, "nuke_progress": nuke_progress, "nuke_glow": nuke_glow,
    "rocket_truck": rocket_truck, "rocket_rack": rocket_rack, "mini_rocket": mini_rocket,
})


def nn_tablet():
    return svg(460, 300, [rect(6, 6, 448, 288, "#7a4a26", rx=30), rect(22, 72, 416, 206, "#efe3c8", rx=20),
                          line(230, 90, 230, 262, "#dccca8", 6)])


def nn_button(naughty, down):
    fill = (RED_D if down else RED) if naughty else (GREEN_D if down else GREEN)
    body = [rect(6, 6 + (6 if down else 0), 168, 108 - (6 if down else 0), fill, rx=24)]
    if naughty:
        # a lump of coal with a frown
        body += [poly([(62, 38), (96, 28), (122, 48), (116, 84), (80, 94), (56, 74)], INK, stroke=4),
                 circle(80, 56, 4, WHITE, stroke=0), circle(100, 54, 4, WHITE, stroke=0),
                 '<path d="M78 78 Q90 68 102 78" fill="none" stroke="#ffffff" stroke-width="4"/>']
    else:
        # a small gift with a bow
        body += [rect(60, 46, 60, 46, GOLD, rx=4, stroke=4), rect(84, 46, 12, 46, WHITE, rx=0, stroke=0),
                 '<path d="M90 46 Q70 24 76 44 Z M90 46 Q110 24 104 44 Z" fill="#ffffff" stroke="#2b2d42" stroke-width="4"/>']
    return svg(180, 120, body)


def present(box, ribbon, tilt=0, squash=0, stars=False):
    h = 56 - squash
    body = [rect(8, 14 + squash, 54, h, box, rx=4, stroke=4), rect(30, 14 + squash, 10, h, ribbon, rx=0, stroke=0),
            rect(8, 34 + squash, 54, 8, ribbon, rx=0, stroke=0),
            f'<path d="M35 {14 + squash} Q18 {squash} 22 {12 + squash} Z M35 {14 + squash} Q52 {squash} 48 {12 + squash} Z" '
            f'fill="{ribbon}" stroke="#2b2d42" stroke-width="3"/>']
    if stars:
        body += [circle(18, 56, 4, WHITE, stroke=0), circle(52, 24 + squash, 4, WHITE, stroke=0)]
    if tilt:
        body = [f'<g transform="rotate({tilt} 35 40)">'] + body + ["</g>"]
    return svg(70, 74, body)


ART.update({
    "nn_tablet": nn_tablet,
    "nn_button_naughty": lambda: nn_button(True, False), "nn_button_naughty_down": lambda: nn_button(True, True),
    "nn_button_nice": lambda: nn_button(False, False), "nn_button_nice_down": lambda: nn_button(False, True),
    "present_naughty": lambda: present(INK, METAL_D),
    "present_naughty_stuck0": lambda: present(INK, METAL_D, tilt=-12, squash=6),
    "present_naughty_stuck1": lambda: present(INK, METAL_D, tilt=14, squash=4),
    "present_gift0": lambda: present(RED, GOLD), "present_gift1": lambda: present(GREEN, RED),
    "present_gift_stuck0": lambda: present(RED, GOLD, tilt=-10, squash=5),
    "present_gift_stuck1": lambda: present(GREEN, RED, tilt=12, squash=5),
    "present_starred0": lambda: present(GOLD, PURPLE, stars=True), "present_starred1": lambda: present(PURPLE, GOLD, stars=True),
})


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "art", "weapons", "guns")
    os.makedirs(out, exist_ok=True)
    for name, draw in ART.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
