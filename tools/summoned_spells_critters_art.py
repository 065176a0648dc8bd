"""Drawings of the later summoned weapons (fireball cluster, ice ball, blizzard, Halloween skull,
tiny spiders, Cupid, stampede, delivery drone, tube man), added to the sprite collection that
tools/gen_summoned_art.py writes. Creatures face left unmirrored, as the others."""
import math

import gen_summoned_art as a
from gen_summoned_art import (CYAN, CYAN_L, DARK, GOLD, GOLD_D, INK, PINK, RED, RED_D, WHITE, circle, ellipse, line,
                              path, poly, rect, svg)

FLAME, FLAME_D = "#ff9020", "#c04010"
ICE_W = "#e6f7ff"


def fireball_core():
    arms = [path(f"M100 100 Q{100 + 70 * math.cos(t):.0f} {100 + 70 * math.sin(t):.0f} "
                 f"{100 + 80 * math.cos(t + 0.9):.0f} {100 + 80 * math.sin(t + 0.9):.0f}", "none", 10)
            for t in (0, 2.09, 4.19)]
    return svg(200, 200, [circle(100, 100, 60, "#ffd040", stroke=0)] + arms + [circle(100, 100, 34, FLAME)])


def fireball_ball():
    return svg(120, 150, [path("M60 8 Q84 40 100 62 Q118 100 92 128 Q60 150 28 128 Q2 100 20 62 Q36 40 60 8 Z", FLAME),
                          path("M60 48 Q78 76 84 96 Q86 122 60 126 Q34 122 36 96 Q42 76 60 48 Z", "#ffd040", 4),
                          circle(60, 104, 12, "#fff7c0", stroke=0)])


def ice_ball():
    facets = [line(100, 100, 100 + 80 * math.cos(t), 100 + 80 * math.sin(t), CYAN, 5) for t in
              [k * math.pi / 3 + 0.3 for k in range(6)]]
    return svg(200, 200, [circle(100, 100, 88, CYAN_L)] + facets +
               [circle(100, 100, 88, "none"), ellipse(70, 62, 20, 12, WHITE, stroke=0)])


def ice_shard():
    return svg(40, 110, [poly([(20, 4), (36, 40), (24, 106), (16, 106), (4, 40)], CYAN_L, 4),
                         line(20, 14, 20, 90, WHITE, 4)])


def icicle():
    return svg(44, 130, [poly([(4, 6), (40, 6), (22, 126)], ICE_W, 4), line(14, 14, 22, 90, CYAN, 4)])


def snow_gust():
    curls = [path(f"M{20 + 30 * k} {60 + 20 * (k % 2)} q30 -26 60 0 q-24 24 -40 6", "none", 7) for k in range(4)]
    return svg(200, 140, [ellipse(100, 72, 92, 56, "#ffffffb0", stroke=0)] + curls)


def lightning_bolt():
    # Anchored at its foot: it strikes up from the bottom edge of the view.
    return svg(160, 1500, [poly([(96, 0), (30, 620), (86, 620), (20, 1100), (74, 1100), (40, 1500), (150, 960),
                                 (92, 960), (140, 520), (84, 520), (130, 0)], "#fff7c0", 6)])


DRAWINGS = {
    "Fireball": ("fireball_core.svg", fireball_core, None),
    "FireballBall": ("fireball_ball.svg", fireball_ball, None),
    "IceBall": ("ice_ball.svg", ice_ball, None),
    "IceShard": ("ice_shard.svg", ice_shard, None),
    "Icicle": ("icicle.svg", icicle, None),
    "Blizzard": ("snow_gust.svg", snow_gust, None),
    "LightningBolt": ("lightning_bolt.svg", lightning_bolt, [0.5, 0.0]),
}


BONE, BONE_D = "#efe3c8", "#c9b98f"
PURPLE = "#9b5de5"
GREEN_G = "#7bd389"
HIDE, HIDE_D = "#a0673c", "#7a4a26"


def skull():
    return svg(270, 240, [path("M40 120 Q30 20 140 16 Q250 20 240 120 Q236 160 200 170 L200 196 L80 196 L80 170 "
                               "Q44 160 40 120 Z", BONE),
                          ellipse(100, 104, 30, 34, INK, stroke=0), ellipse(184, 104, 30, 34, INK, stroke=0),
                          poly([(140, 134), (128, 160), (152, 160)], INK, 3),
                          line(70, 60, 100, 44, WHITE, 8)])


def skull_jaw():
    teeth = [rect(x, 0, 22, 26, WHITE, rx=3, stroke=4) for x in range(26, 200, 30)]
    return svg(230, 80, [path("M10 10 L220 10 L210 60 Q115 84 20 60 Z", BONE)] + teeth)


def skull_eyes():
    return svg(270, 100, [circle(100, 50, 24, "#ff9020", stroke=0), circle(184, 50, 24, "#ff9020", stroke=0),
                          circle(100, 50, 10, "#fff7c0", stroke=0), circle(184, 50, 10, "#fff7c0", stroke=0)])


def spider(w=120, h=90, body="#2b2d42"):
    legs = []
    for side in (-1, 1):
        for k in range(4):
            y = 30 + 12 * k
            legs.append(path(f"M{w / 2} {y} Q{w / 2 + side * 34} {y - 26} {w / 2 + side * 52} {y + 12}", "none", 6))
    return svg(w, h, legs + [ellipse(w / 2, 44, 24, 20, body, stroke=3), circle(w / 2, 24, 14, body, stroke=3),
                             circle(w / 2 - 6, 22, 4, "#d7263d", stroke=0), circle(w / 2 + 6, 22, 4, "#d7263d", stroke=0)])


def spider_web():
    rings = [path(" ".join(("M" if k == 0 else "L") + f"{150 + r * math.cos(k * math.pi / 4):.0f} "
                                                       f"{150 + r * math.sin(k * math.pi / 4):.0f}" for k in range(9)),
                  "none", 4) for r in (40, 80, 120)]
    spokes = [line(150, 150, 150 + 140 * math.cos(k * math.pi / 4), 150 + 140 * math.sin(k * math.pi / 4), INK, 4)
              for k in range(8)]
    return svg(300, 300, spokes + rings)


def cupid(loaded):
    arm = (path("M96 120 L150 104", "none", 12) if loaded else path("M96 120 L128 150", "none", 12))
    return svg(240, 260, [
        path("M150 70 Q230 20 226 110 Q200 90 168 110 Z", WHITE),  # wing
        ellipse(120, 150, 50, 56, "#ffd3b6"),  # body
        circle(110, 70, 44, "#ffd3b6"),  # head
        path("M70 52 Q96 12 150 44 Q130 30 110 40 Q96 30 70 52 Z", GOLD),  # curls
        circle(92, 70, 6, INK, stroke=0), path("M86 92 Q96 100 108 92", "none", 4),
        rect(78, 186, 80, 36, "#ff8fa3", rx=14), arm])


def cupid_eyelid():
    return svg(40, 24, [ellipse(20, 12, 16, 9, "#f2b896", stroke=3)])


def cupid_bow():
    # Aims up: the arc faces along +y.
    return svg(160, 80, [path("M10 70 Q80 -10 150 70", "none", 10), line(10, 70, 150, 70, WHITE, 3)])


def cupid_arrow():
    # Drawn tip down: the loaded arrow is turned to face away from the boss's body.
    return svg(40, 200, [line(20, 10, 20, 170, "#7a4a26", 7), poly([(20, 196), (6, 166), (34, 166)], RED, 4),
                         path("M20 26 L6 6 L6 30 Z M20 26 L34 6 L34 30 Z", "#ff8fa3", 3)])


def stampede():
    # Faces right: a row of running cattle with a dust cloud behind them.
    beasts = []
    for k, x in enumerate((60, 230, 400, 570)):
        y = 40 + 14 * (k % 2)
        beasts += [ellipse(x + 70, y + 70, 70, 42, HIDE), circle(x + 146, y + 56, 28, HIDE_D),
                   poly([(x + 150, y + 30), (x + 176, y + 12), (x + 166, y + 40)], BONE, 4)]
        beasts += [rect(x + 30 + 30 * j, y + 100, 14, 46, HIDE_D, rx=4, stroke=4) for j in range(4)]
    dust = [circle(30 + 160 * k, 196, 38, "#d8c8a8", stroke=0) for k in range(5)]
    return svg(800, 240, dust + beasts)


def drone():
    return svg(300, 140, [rect(80, 50, 140, 44, "#8a96a3", rx=14), rect(40, 30, 220, 12, INK, rx=6, stroke=0),
                          ellipse(50, 28, 44, 8, "#c9d1d9b0", stroke=3), ellipse(250, 28, 44, 8, "#c9d1d9b0", stroke=3),
                          circle(110, 72, 8, CYAN, stroke=3), line(150, 94, 150, 118, INK, 6)])


def drone_package():
    return svg(120, 100, [rect(6, 6, 108, 88, "#c8955c", rx=6), line(60, 6, 60, 94, "#8a5a2b", 10),
                          line(6, 46, 114, 46, "#8a5a2b", 10)])


def tube_man():
    return svg(120, 560, [rect(20, 480, 80, 70, "#3a4f7a", rx=8),
                          path("M30 480 Q16 330 40 200 Q44 120 60 90 Q76 120 80 200 Q104 330 90 480 Z", "#ff9020"),
                          circle(60, 70, 34, "#ff9020"), circle(50, 64, 8, WHITE, stroke=3), circle(72, 64, 8, WHITE, stroke=3),
                          path("M46 86 Q60 98 74 86", "none", 4), path("M26 46 L40 20 L52 42 L60 14 L70 42 L82 20 L92 46 Z", RED)])


def tube_arm():
    # From the shoulder (its foot) up: anchored at the bottom.
    return svg(50, 300, [path("M12 296 Q0 150 18 20 Q25 4 32 20 Q50 150 38 296 Z", "#ffb347")])


DRAWINGS.update({
    "HalloweenSkull": ("skull.svg", skull, None),
    "SkullJaw": ("skull_jaw.svg", skull_jaw, [0.5, 1.0]),
    "SkullEyes": ("skull_eyes.svg", skull_eyes, None),
    "TinySpider": ("tiny_spider.svg", spider, None),
    "WebSpider": ("web_spider.svg", lambda: spider(90, 70, "#3a4f7a"), None),
    "SpiderWeb": ("spider_web.svg", spider_web, None),
    "Cupid": ("cupid_loaded.svg", lambda: cupid(True), None),
    "CupidFired": ("cupid_fired.svg", lambda: cupid(False), None),
    "CupidEyelid": ("cupid_eyelid.svg", cupid_eyelid, None),
    "CupidBow": ("cupid_bow.svg", cupid_bow, None),
    "CupidArrow": ("cupid_arrow.svg", cupid_arrow, None),
    "Stampede": ("stampede.svg", stampede, None),
    "DeliveryDrone": ("delivery_drone.svg", drone, None),
    "DronePackage": ("drone_package.svg", drone_package, None),
    "TubeMan": ("tube_man.svg", tube_man, [0.5, 0.0]),
    "TubeManArm": ("tube_arm.svg", tube_arm, [0.5, 0.0]),
})
