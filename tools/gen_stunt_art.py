#!/usr/bin/env python3
"""Draws the summoned set pieces and the last spells (the piano in its two looks, the party
speaker, the witch's cauldron and its brew, the scary lantern, Santa's sleigh with its two Santas,
the flying saucer with its beam, beam bomb and black hole, the earth spell's rock fist and the rope's
link) as flat SVG art into data/art/weapons/summoned/, in the palette of data/art/PALETTE.md, and
writes the sprite collection data/sprites/Stunts.sprites.json that lists them.

The sleigh is drawn facing left (toward -x); the code mirrors it to face right. The fist points up.

    python3 tools/gen_stunt_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_art  # noqa: E402
from gen_summoned_art import (INK, METAL, METAL_D, WOOD, WOOD_D, RED, RED_D, GOLD, GOLD_D, CYAN, CYAN_L, DARK,  # noqa: E402
                              DARK_D, GREEN, GREEN_D, CREAM, WHITE, PINK, rect, poly, circle, ellipse, path, line)

svg = svg_art.svg
PURPLE, PURPLE_D = "#9b5de5", "#5a2d91"
ORANGE, ORANGE_D = "#f28c28", "#c0651a"
STONE, STONE_D = "#9a8f83", "#6f655b"
SKIN = "#f4c095"
PPU = 900


def piano(lid, body, keys_dark):
    keys = [rect(40 + 22 * k, 170, 20, 40, WHITE, rx=2, stroke=3) for k in range(10)]
    blacks = [rect(54 + 22 * k, 170, 12, 24, keys_dark, rx=2, stroke=2) for k in (0, 1, 3, 4, 5, 7, 8)]
    return svg(300, 300, [rect(20, 40, 260, 130, body, rx=12), rect(30, 20, 240, 30, lid, rx=8),
                          rect(20, 160, 260, 60, body, rx=6)] + keys + blacks +
               [rect(36, 220, 24, 70, body, rx=6), rect(240, 220, 24, 70, body, rx=6),
                circle(150, 100, 18, GOLD, stroke=4)])


def speaker():
    return svg(200, 280, [rect(10, 10, 180, 260, DARK, rx=18), circle(100, 80, 46, DARK_D), circle(100, 80, 20, METAL_D, stroke=4),
                          circle(100, 190, 66, DARK_D), circle(100, 190, 30, METAL_D, stroke=4),
                          circle(100, 190, 10, INK, stroke=2)])


def cauldron():
    return svg(300, 260, [ellipse(150, 150, 130, 100, DARK_D), rect(10, 40, 280, 40, DARK, rx=20),
                          rect(40, 230, 30, 26, DARK, rx=6), rect(230, 230, 30, 26, DARK, rx=6),
                          path("M60 120 Q70 170 110 190", "none", 5)])


def brew():
    return svg(260, 60, [ellipse(130, 30, 122, 24, GREEN), ellipse(90, 26, 14, 8, "#8fd694", stroke=3),
                         ellipse(170, 32, 10, 6, "#8fd694", stroke=3), ellipse(130, 22, 8, 5, "#8fd694", stroke=3)])


def lantern():
    face = [poly([(70, 100), (90, 80), (100, 110)], GOLD, stroke=3), poly([(130, 100), (110, 80), (100, 110)], GOLD, stroke=3),
            path("M60 150 L80 140 L90 160 L110 140 L120 160 L140 140 L150 150 Q100 190 60 150 Z", GOLD, 3)]
    return svg(200, 220, [rect(90, 6, 20, 30, GREEN_D, rx=6), ellipse(100, 120, 90, 90, ORANGE)] + face)


def sleigh():
    return svg(420, 240, [path("M40 200 Q10 200 14 170 L380 170 Q410 170 404 200 Z", GOLD_D),
                          path("M60 60 L360 60 Q400 60 390 140 L60 140 Q20 140 30 100 Q34 70 60 60 Z", RED),
                          rect(90 - 10, 140, 14, 34, GOLD_D, rx=4, stroke=4), rect(320, 140, 14, 34, GOLD_D, rx=4, stroke=4),
                          path("M60 60 Q40 90 70 110", "none", 5), rect(260, 30, 110, 50, WOOD, rx=10)])


def santa(waving_arm):
    body = [ellipse(100, 170, 70, 60, RED), rect(40, 160, 120, 18, INK, rx=4, stroke=3), circle(100, 90, 40, SKIN),
            path("M62 96 Q100 150 138 96 Q120 130 100 134 Q80 130 62 96 Z", WHITE, 4),
            path("M60 80 Q100 10 150 60 L170 70 Q120 70 60 80 Z", RED, 4), circle(172, 70, 12, WHITE, stroke=4)]
    if not waving_arm:
        body.append(ellipse(40, 170, 18, 30, RED, stroke=5))
    return svg(200, 240, body)


def santa_arm():
    return svg(60, 130, [rect(16, 30, 28, 96, RED, rx=12, stroke=5), circle(30, 22, 18, WHITE, stroke=5)])


def ufo():
    return svg(320, 180, [ellipse(160, 70, 70, 60, CYAN_L), ellipse(160, 110, 150, 40, METAL),
                          ellipse(160, 120, 100, 18, METAL_D, stroke=4)] +
               [circle(60 + 50 * k, 112, 9, GOLD, stroke=3) for k in range(5)])


def ufo_lights():
    return svg(320, 60, [circle(60 + 50 * k, 30, 16, "#fff7c0", stroke=0) for k in range(5)])


def beam():
    return svg(200, 400, ['<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
                          '<stop offset="0" stop-color="#c8ffb0" stop-opacity="0.8"/>'
                          '<stop offset="1" stop-color="#c8ffb0" stop-opacity="0.1"/></linearGradient></defs>',
                          '<polygon points="70,0 130,0 200,400 0,400" fill="url(#b)"/>'])


def beam_bomb():
    return svg(100, 160, [ellipse(50, 90, 40, 60, GREEN), poly([(14, 40), (50, 4), (86, 40)], GREEN_D),
                          rect(30, 140, 40, 16, METAL_D, rx=4, stroke=4), circle(50, 90, 14, "#c8ffb0", stroke=4)])


def black_hole():
    rings = [circle(150, 150, 140 - 24 * k, c, stroke=0) for k, c in
             enumerate(("#5a2d9140", "#5a2d9180", PURPLE_D, "#2b1a4a", "#120a20", "#000000"))]
    return svg(300, 300, rings + [path("M150 40 Q260 60 250 160", "none", 6), path("M150 260 Q40 240 50 140", "none", 6)])


def rock_fist():
    knuckles = [ellipse(70 + 40 * k, 70, 22, 30, STONE) for k in range(4)]
    return svg(240, 420, [rect(50, 100, 150, 320, STONE_D, rx=20), rect(40, 60, 170, 110, STONE, rx=30)] + knuckles +
               [poly([(40, 130), (10, 90), (30, 60), (60, 100)], STONE), path("M80 220 L110 260 L90 300", "none", 5),
                path("M160 180 L140 240", "none", 5)])


def rope_link():
    return svg(60, 100, [ellipse(30, 50, 22, 44, WOOD), ellipse(30, 50, 8, 30, WOOD_D, stroke=4)])


# name: (file, draw, anchor)
DRAWINGS = {
    "Piano": ("piano.svg", lambda: piano(WOOD_D, WOOD, INK), None),
    "PianoWhite": ("piano_white.svg", lambda: piano(CREAM, WHITE, INK), None),
    "PartySpeaker": ("party_speaker.svg", speaker, None),
    "WitchCauldron": ("witch_cauldron.svg", cauldron, None),
    "WitchBrew": ("witch_brew.svg", brew, None),
    "ScaryLantern": ("scary_lantern.svg", lantern, None),
    "SantaSleigh": ("santa_sleigh.svg", sleigh, None),
    "Santa": ("santa.svg", lambda: santa(False), None),
    "SantaWaving": ("santa_waving.svg", lambda: santa(True), None),
    "SantaArm": ("santa_arm.svg", santa_arm, [0.5, 0.9]),
    "UFO": ("ufo.svg", ufo, None),
    "UFOLights": ("ufo_lights.svg", ufo_lights, None),
    "UFOBeam": ("ufo_beam.svg", beam, [0.5, 0.0]),
    "UFOBeamBomb": ("ufo_beam_bomb.svg", beam_bomb, None),
    "UFOBlackHole": ("ufo_black_hole.svg", black_hole, None),
    "EarthFist": ("earth_fist.svg", rock_fist, None),
    "RopeLink": ("rope_link.svg", rope_link, None),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "art", "weapons", "summoned")
    svg_art.write_collection(DRAWINGS, folder, os.path.join(root, "data", "sprites", "Stunts.sprites.json"), PPU, root)


if __name__ == "__main__":
    main()
