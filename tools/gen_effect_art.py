#!/usr/bin/env python3
"""Draws the hit-effect art into data/art/effects/ and writes its sprite collection
(data/sprites/Effects.sprites.json): the flash and sparks of a strike, the pipe's bonk stars,
the plank's splinters and dust, blood splashes and the machete's blade blood, the pipe's
burst look, and the dot of a finger's drag trail. Flat fills of the palette (data/art/PALETTE.md) with the dark outline; every
drawing is made from numbers here, so running it again writes the same files.

    python3 tools/gen_effect_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "effects")
SPRITES = os.path.join(ROOT, "data", "sprites", "Effects.sprites.json")
PIXELS_PER_UNIT = 640  # as the weapons, so the blade overlays match the blades pixel for pixel

INK = "#2b2d42"
WHITE = "#ffffff"
RED = ("#d7263d", "#a11d2e")
GOLD = ("#f6c453", "#d99a21")
METAL = ("#c9d1d9", "#8a96a3")
WOOD = ("#a0673c", "#7a4a26")
CREAM = ("#efe3c8", "#dccca8")
ORANGE = "#f08a24"  # the pipe's hot glow: red and gold mixed


svg = svg_art.svg


def poly(points, fill, stroke=INK, width=5):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{line}/>'


def path(d, fill="none", stroke=INK, width=5):
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{line}/>'


def circle(x, y, r, fill, stroke=INK, width=4):
    line = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}"{line}/>'


def star_points(cx, cy, outer, inner, count, turn=0.0, jitter=None):
    pts = []
    for i in range(count * 2):
        a = turn + i * math.pi / count
        r = outer if i % 2 == 0 else inner
        if jitter and i % 2 == 0:
            r *= jitter[(i // 2) % len(jitter)]
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def hit_flash():
    # A jagged burst: gold rim, white heart. Drawn where any weapon strikes.
    uneven = [1.0, 0.78, 0.94, 0.7, 1.0, 0.82, 0.9, 0.74]
    return svg(160, 160, [poly(star_points(80, 80, 74, 34, 8, 0.2, uneven), GOLD[0]),
                          poly(star_points(80, 80, 46, 22, 8, 0.6), WHITE, stroke=None),
                          circle(80, 80, 14, WHITE, stroke=None)])


def spark():
    # A thin four-point glint.
    return svg(64, 64, [poly(star_points(32, 32, 30, 6, 4, 0.0), WHITE, stroke=GOLD[0], width=3)])


def bonk_star():
    return svg(64, 64, [poly(star_points(32, 33, 28, 12, 5, -math.pi / 2), GOLD[0], width=4)])


def impact_ring():
    return svg(128, 128, [circle(64, 64, 54, "none", stroke=WHITE, width=10),
                          circle(64, 64, 54, "none", stroke=GOLD[0], width=4)])


def splinter():
    return svg(96, 32, [poly([(4, 18), (30, 8), (92, 12), (60, 20), (24, 28)], WOOD[0], width=4),
                        path("M28 16 L76 14", stroke=WOOD[1], width=3)])


def dust_puff():
    blobs = [(40, 58, 26), (66, 46, 30), (92, 58, 24), (62, 70, 22)]
    body = [circle(x, y, r, CREAM[1], width=5) for x, y, r in blobs]
    body += [circle(x - 4, y - 5, r * 0.55, CREAM[0], stroke=None) for x, y, r in blobs]
    return svg(128, 100, body)


def blood_splash():
    # Drops flying out of a splat; shown only where blood is allowed.
    body = [poly(star_points(64, 64, 40, 24, 7, 0.3, [1.0, 0.8, 1.1, 0.75, 0.95, 1.05, 0.85]), RED[0])]
    for a, d, r in [(0.2, 52, 8), (1.3, 56, 6), (2.5, 50, 9), (3.6, 54, 5), (4.7, 52, 7), (5.6, 56, 5)]:
        body.append(circle(64 + d * math.cos(a), 64 + d * math.sin(a), r, RED[0], width=3))
    body.append(circle(58, 58, 10, RED[1], stroke=None))
    return svg(128, 128, body)


def blade_blood(stage):
    # Over the machete's blade (the blade runs from x 96 to 312 of the 320 x 96 frame, edge along
    # the bottom): more smears and drips at every stage.
    smears = [("M150 56 Q176 52 204 58 Q182 64 150 60 Z", [(186, 62, 6)]),
              ("M206 48 Q240 42 276 50 Q256 60 210 58 Z", [(232, 60, 7), (258, 56, 5)]),
              ("M108 60 Q126 54 146 62 Q128 66 110 64 Z", [(124, 66, 6), (140, 64, 4)])]
    body = []
    for d, drops in smears[:stage + 1]:
        body.append(path(d, RED[0], stroke=RED[1], width=3))
        body += [circle(x, y, r, RED[0], stroke=RED[1], width=2) for x, y, r in drops]
    return svg(320, 96, body)


def pipe_burst():
    # The pipe shaking hot in its 320 x 64 frame: glowing body, bright caps, shake lines.
    return svg(320, 64, [
        f'<rect x="24" y="16" width="272" height="32" rx="4" fill="{ORANGE}" stroke="{INK}" stroke-width="6"/>',
        '<rect x="6" y="8" width="34" height="48" rx="5" fill="#f6c453" stroke="#2b2d42" stroke-width="6"/>',
        '<rect x="280" y="8" width="34" height="48" rx="5" fill="#f6c453" stroke="#2b2d42" stroke-width="6"/>',
        path("M44 26 L276 26", stroke=GOLD[0], width=5),
        path("M60 38 L120 38 M170 38 L250 38", stroke=RED[0], width=4),
        path("M100 4 L92 12 M160 2 L160 12 M220 4 L228 12 M100 60 L92 52 M220 60 L228 52", stroke=WHITE, width=4)])


def screen_flash():
    # 64 x 64 of plain white: the full-screen flash, tinted and faded in play.
    return svg(64, 64, ['<rect width="64" height="64" fill="#ffffff"/>'])


def trail_dot():
    # 28 x 28: one dot of the trail a finger drags from a prop or from the coin counter.
    return svg(28, 28, [circle(14, 14, 10, WHITE, width=4)])


DRAWINGS = {
    "ScreenFlash": ("screen_flash.svg", screen_flash, None),
    "HitFlash": ("hit_flash.svg", hit_flash, None),
    "Spark": ("spark.svg", spark, None),
    "BonkStar": ("bonk_star.svg", bonk_star, None),
    "ImpactRing": ("impact_ring.svg", impact_ring, None),
    "Splinter": ("splinter.svg", splinter, None),
    "DustPuff": ("dust_puff.svg", dust_puff, None),
    "BloodSplash": ("blood_splash.svg", blood_splash, None),
    # Same frame and pivot as the weapons' own sprites, so they sit exactly on them.
    "MacheteBloodA": ("machete_blood_a.svg", lambda: blade_blood(0), [0.15, 0.5]),
    "MacheteBloodB": ("machete_blood_b.svg", lambda: blade_blood(1), [0.15, 0.5]),
    "MacheteBloodC": ("machete_blood_c.svg", lambda: blade_blood(2), [0.15, 0.5]),
    "PipeBurst": ("pipe_burst.svg", pipe_burst, None),
    "TrailDot": ("trail_dot.svg", trail_dot, None),
}


def main():
    svg_art.write_collection(DRAWINGS, ART, SPRITES, PIXELS_PER_UNIT, ROOT)


if __name__ == "__main__":
    main()
