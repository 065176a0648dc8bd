#!/usr/bin/env python3
"""Writes the world map's art: the drawn world, one building per stage, the stage lights and flag,
the construction marker, the unlock burst, the build-now sign and coming-soon ribbon, the pirate
ship and the lighthouse, the header pieces, the stage panels, the decorations (birds, robot,
fish) and the boss menu's pieces and boss icons. Flat fills with the ink outline of
data/art/PALETTE.md.

    python3 tools/gen_map_art.py            (from the repository top)

Outputs data/art/map/*.svg, data/sprites/Map.sprites.json (400 pixels a unit),
data/sprites/MapWorld.sprites.json (the world, 200 pixels a unit) and
data/sprites/BossIcons.sprites.json (the boss heads of data/art/boss as menu icons).
"""

import csv
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402
    CREAM, CREAM_D, CYAN, CYAN_L, FLOOR, FLOOR_D, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY, NAVY_D,
    NONE, OUT, RED, RED_D, SHIRT, SHIRT_D, SKIN, THIN, WHITE, WOOD, WOOD_D, circle, ellipse, path, poly, rect, svg,
    write_collection)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "map")
SPRITES = os.path.join(ROOT, "data", "sprites")


def star_points(cx, cy, r1, r2, n=5, turn=-90):
    points = []
    for k in range(2 * n):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(turn + 180.0 * k / n)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


# --- the world (200 pixels a unit) -----------------------------------------------------------------

# Where the stage buildings stand on the map, in map units from its centre (x right, y up). The
# game's map builder reads the same table (data/tables/map_places.csv) so art and buttons agree.
PLACES_FILE = os.path.join(ROOT, "data", "tables", "map_places.csv")


def read_places():
    with open(PLACES_FILE, encoding="utf-8") as table:
        return {row["name"]: (float(row["x"]), float(row["y"])) for row in csv.DictReader(table)}


def world(places):
    w, h, ppu = 1040, 640, 200  # 5.2 x 3.2 units: covers 21:9 and the 4:3 camera
    cx, cy = w / 2, h / 2

    def at(name):
        x, y = places[name]
        return cx + x * ppu, cy - y * ppu

    body = [rect(0, 0, w, h, CYAN, NONE)]
    for k in range(26):  # waves
        x, y = (k * 137) % w, 30 + (k * 71) % (h - 60)
        body.append(path("M%g %g q10 -8 20 0 q10 8 20 0" % (x, y), extra='stroke="%s" stroke-width="4" '
                         'stroke-linecap="round"' % CYAN_L))
    island = ("M250 90 C360 40 560 50 700 80 C820 105 860 180 850 290 C842 400 870 470 790 540 "
              "C690 610 480 600 360 575 C250 552 190 500 185 400 C180 300 150 140 250 90 Z")
    body.append(path(island, CREAM_D, 'stroke="%s" stroke-width="8" stroke-linejoin="round"' % INK))
    body.append(path("M268 112 C370 68 560 78 690 104 C800 128 830 190 822 292 C815 395 840 455 772 515 "
                     "C680 580 485 572 370 550 C270 530 218 486 214 398 C210 300 182 158 268 112 Z", GREEN, NONE))
    for (x, y, r) in ((300, 180, 40), (760, 200, 34), (700, 520, 30), (260, 470, 36), (520, 120, 28)):
        body.append(circle(x, y, r, GREEN_D, NONE))
    # The road from stage to stage, in the order the stages open.
    order = ["Classroom", "Playground", "Hallway", "FishMarket", "FastFood", "Arcade", "Garage",
             "HauntedHouse", "Spaceship", "CandyShop"]
    points = [at(name) for name in order if name in places]
    d = "M%g %g " % points[0] + " ".join("L%g %g" % p for p in points[1:])
    body.append(path(d, extra='stroke="%s" stroke-width="22" stroke-linejoin="round" stroke-linecap="round"' % FLOOR_D))
    body.append(path(d, extra='stroke="%s" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"' % FLOOR))
    body.append(path(d, extra='stroke="%s" stroke-width="3" stroke-dasharray="10 12" stroke-linecap="round"' % CREAM))
    for (x, y) in ((330, 300), (640, 250), (420, 470), (790, 400), (230, 330), (600, 560)):  # trees
        body.append(rect(x - 4, y, 8, 16, WOOD, THIN))
        body.append(circle(x, y - 6, 16, GREEN_D, THIN))
    body.append(path("M880 560 l40 -60 l40 60 Z", METAL, THIN))  # rocks at sea
    body.append(path("M80 120 l30 -40 l30 40 Z", METAL, THIN))
    return svg(w, h, body)


# --- stage buildings (400 pixels a unit, 0.5 x 0.42 units) ------------------------------------------

def house(wall, roof, extra_body):
    body = [ellipse(100, 158, 86, 12, GREEN_D, NONE),
            rect(38, 80, 124, 76, wall),
            poly([(26, 84), (100, 30), (174, 84)], roof),
            rect(88, 116, 24, 40, WOOD)]
    for x in (52, 132):
        body.append(rect(x - 4, 96, 24, 20, CYAN_L, THIN))
    return svg(200, 168, body + extra_body)


def stage_playground():
    return svg(200, 168, [ellipse(100, 158, 90, 12, GREEN_D, NONE),
                          path("M30 156 L58 60 L86 156", extra=OUT), path("M58 60 L150 60", extra=OUT),
                          path("M122 60 L122 156 M150 60 L150 156", extra=OUT),
                          path("M100 60 L100 118 M120 60 L120 118", extra=THIN), rect(94, 116, 32, 8, RED, THIN),
                          path("M150 80 L186 152", extra='stroke="%s" stroke-width="12" stroke-linecap="round"' % GOLD),
                          circle(58, 60, 8, RED)])


def stage_classroom():
    return house(CREAM, RED, [rect(86, 12, 28, 26, GOLD, THIN), circle(100, 28, 6, GOLD_D, THIN)])


def stage_hallway():
    body = [ellipse(100, 158, 92, 12, GREEN_D, NONE), rect(14, 72, 172, 84, CREAM),
            rect(8, 60, 184, 16, RED_D)]
    for x in (28, 60, 124, 156):
        body.append(rect(x, 90, 18, 50, SHIRT, THIN))
    body.append(rect(88, 104, 26, 52, WOOD))
    return svg(200, 168, body)


def stage_fishmarket():
    body = [ellipse(100, 158, 90, 12, GREEN_D, NONE), rect(26, 88, 148, 68, WOOD)]
    for k in range(5):
        body.append(rect(20 + 32 * k, 58, 32, 30, RED if k % 2 == 0 else WHITE, THIN))
    body.append(ellipse(84, 120, 28, 12, CYAN))
    body.append(poly([(110, 120), (126, 108), (126, 132)], CYAN))
    body.append(circle(68, 117, 3, INK, NONE))
    return svg(200, 168, body)


def stage_fastfood():
    return house(GOLD, RED, [ellipse(100, 22, 26, 12, WOOD, THIN), rect(74, 20, 52, 8, GREEN, THIN),
                             ellipse(100, 14, 26, 10, GOLD_D, THIN)])


def stage_arcade():
    return house(NAVY, SHIRT_D, [rect(84, 8, 32, 24, METAL, THIN), path("M100 8 L100 -4", extra=THIN),
                                 circle(100, 2, 7, RED, THIN), circle(48, 104, 4, GOLD, NONE),
                                 circle(152, 104, 4, GOLD, NONE)])


def stage_garage():
    body = [ellipse(100, 158, 90, 12, GREEN_D, NONE), rect(22, 60, 156, 96, METAL),
            poly([(14, 64), (100, 30), (186, 64)], NAVY)]
    for k in range(5):
        body.append(rect(46, 82 + 14 * k, 108, 14, METAL_D, THIN))
    return svg(200, 168, body)


def stage_hauntedhouse():
    return house(NAVY_D, INK, [rect(140, 20, 30, 64, NAVY, OUT), poly([(134, 24), (155, 0), (176, 24)], INK),
                               path("M40 40 q8 -10 16 0 q8 -10 16 0", extra=THIN)])


def stage_spaceship():
    return svg(200, 168, [ellipse(100, 158, 80, 12, GREEN_D, NONE),
                          path("M100 8 C140 40 140 110 128 146 L72 146 C60 110 60 40 100 8 Z", METAL),
                          circle(100, 70, 16, CYAN), poly([(72, 110), (44, 150), (74, 146)], RED),
                          poly([(128, 110), (156, 150), (126, 146)], RED)])


def stage_candyshop():
    return house("#f4a6c6", SHIRT, [circle(100, 22, 16, RED, THIN), path("M88 22 L112 22", extra=THIN),
                                   path("M116 22 l10 -6 l0 12 Z M84 22 l-10 -6 l0 12 Z", RED, THIN)])


STAGES = {
    "Playground": stage_playground, "Classroom": stage_classroom, "Hallway": stage_hallway,
    "FishMarket": stage_fishmarket, "FastFood": stage_fastfood, "Arcade": stage_arcade,
    "Garage": stage_garage, "HauntedHouse": stage_hauntedhouse, "Spaceship": stage_spaceship,
    "CandyShop": stage_candyshop,
}


# --- icon pieces ---------------------------------------------------------------------------------

def stage_glow():
    return svg(240, 120, [ellipse(120, 60, 116, 56, GOLD, 'stroke="none" fill-opacity="0.45"'),
                          ellipse(120, 60, 80, 38, GOLD, 'stroke="none" fill-opacity="0.5"')])


def stage_flag():
    return svg(60, 80, [path("M10 76 L10 6", extra=THIN), path("M12 8 L54 20 L12 34 Z", RED, THIN)])


def construction_marker():
    return svg(200, 140, [path("M20 130 L20 20 L170 20", extra='stroke="%s" stroke-width="10"' % GOLD_D),
                          path("M20 20 L60 60 M20 60 L60 20 M20 60 L60 100 M20 100 L60 60", extra=THIN),
                          path("M150 20 L150 62", extra=THIN), rect(136, 62, 28, 18, METAL_D, THIN),
                          rect(70, 88, 110, 40, GOLD, OUT, 6), path("M84 88 L100 128 M112 88 L128 128 M140 88 L156 128",
                                                                   extra='stroke="%s" stroke-width="8"' % INK)])


def bar_back(w=240, h=36):
    return svg(w, h, [rect(3, 3, w - 6, h - 6, INK, 'stroke="none" fill-opacity="0.7"', (h - 6) / 2)])


def bar_fill(fill, w=232, h=28):
    return svg(w, h, [rect(2, 2, w - 4, h - 4, fill, 'stroke="%s" stroke-width="3"' % INK, (h - 4) / 2)])


def unlock_burst():
    body = [poly(star_points(120, 120, 116, 60, 12), GOLD, 'stroke="none" fill-opacity="0.8"'),
            poly(star_points(120, 120, 70, 36, 8, -70), WHITE, 'stroke="none" fill-opacity="0.9"')]
    return svg(240, 240, body)


def sign(w, h, fill, shade):
    return svg(w, h, [rect(5, 5, w - 10, h - 10, shade, OUT, 14), rect(12, 10, w - 24, h - 26, fill, NONE, 10)])


def pirate_ship():
    return svg(300, 240, [path("M20 150 L280 150 L240 220 L60 220 Z", WOOD),
                          path("M40 170 L260 170", extra='stroke="%s" stroke-width="5"' % WOOD_D),
                          path("M150 150 L150 20", extra=OUT), path("M150 28 L236 70 L150 112 Z", CREAM),
                          path("M150 38 L80 80 L150 122 Z", WHITE), rect(150, 6, 44, 24, INK, THIN),
                          circle(172, 18, 6, WHITE, NONE),
                          path("M10 226 q20 -12 40 0 q20 12 40 0 q20 -12 40 0 q20 12 40 0 q20 -12 40 0 q20 12 40 0 q20 -12 40 0",
                               extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % CYAN_L)])


def lighthouse():
    return svg(120, 240, [path("M34 230 L46 60 L74 60 L86 230 Z", WHITE),
                          path("M40 150 L80 150 L83 180 L37 180 Z M44 90 L76 90 L78 118 L42 118 Z", RED, THIN),
                          rect(38, 30, 44, 30, GOLD), poly([(32, 32), (60, 4), (88, 32)], RED),
                          ellipse(60, 232, 56, 8, METAL_D, NONE)])


def header_plate():
    return svg(560, 120, [rect(5, 5, 550, 110, INK, 'stroke="none" fill-opacity="0.6"', 50)])


def level_star():
    return svg(120, 120, [poly(star_points(60, 62, 56, 30), GOLD)])


# --- panels ------------------------------------------------------------------------------------------

def panel_board():
    return svg(640, 440, [rect(8, 8, 624, 424, CREAM_D, 'stroke="%s" stroke-width="8"' % INK, 36),
                          rect(26, 26, 588, 388, CREAM, NONE, 26),
                          rect(26, 26, 588, 64, GREEN, NONE, 26), rect(26, 60, 588, 30, GREEN, NONE)])


def panel_button(fill, shade, w=220, h=84):
    return svg(w, h, [rect(5, 5, w - 10, h - 10, shade, OUT, 24), rect(12, 10, w - 24, h - 30, fill, NONE, 18)])


def close_button():
    return svg(80, 80, [circle(40, 40, 34, RED),
                        path("M26 26 L54 54 M54 26 L26 54", extra='stroke="%s" stroke-width="9" stroke-linecap="round"' % WHITE)])


def slot_back():
    return svg(120, 120, [rect(6, 6, 108, 108, WHITE, 'stroke="%s" stroke-width="6"' % CREAM_D, 20)])


def stage_frame():
    return svg(240, 200, [rect(6, 6, 228, 188, CYAN_L, 'stroke="%s" stroke-width="6"' % CREAM_D, 20)])


def lock_icon():
    return svg(80, 90, [path("M22 40 L22 26 C22 4 58 4 58 26 L58 40", extra='stroke="%s" stroke-width="10"' % METAL_D),
                        rect(12, 38, 56, 46, GOLD, OUT, 8), circle(40, 58, 6, INK, NONE)])


def clock_icon():
    return svg(80, 80, [circle(40, 40, 34, WHITE), path("M40 18 L40 40 L56 50", extra=THIN)])


# --- decorations -------------------------------------------------------------------------------------

def bird(up):
    wing = "M30 26 Q40 %d 54 26" % (0 if up else 52)
    return svg(80, 56, [ellipse(40, 30, 18, 10, WHITE, THIN), circle(24, 24, 8, WHITE, THIN),
                        poly([(16, 24), (8, 27), (16, 29)], GOLD, THIN), path(wing, WHITE, THIN),
                        circle(22, 22, 2, INK, NONE)])


def robot():
    return svg(160, 160, [rect(40, 40, 80, 70, METAL, OUT, 18), rect(56, 56, 48, 24, CYAN, THIN, 8),
                          circle(70, 68, 5, INK, NONE), circle(90, 68, 5, INK, NONE),
                          path("M80 40 L80 20", extra=THIN), circle(80, 16, 8, RED, THIN),
                          rect(30, 64, 12, 30, METAL_D, THIN, 4), rect(118, 64, 12, 30, METAL_D, THIN, 4),
                          rect(54, 110, 18, 18, NAVY, THIN), rect(88, 110, 18, 18, NAVY, THIN)])


def robot_flame():
    return svg(120, 70, [path("M14 6 Q24 60 34 6 Z M86 6 Q96 60 106 6 Z", GOLD, 'stroke="%s" stroke-width="4"' % RED),
                         path("M20 6 Q24 36 28 6 Z M92 6 Q96 36 100 6 Z", WHITE, NONE)])


def fish():
    return svg(140, 80, [ellipse(62, 40, 44, 24, GOLD), poly([(100, 40), (134, 14), (134, 66)], GOLD_D),
                         circle(38, 34, 6, WHITE, THIN), circle(37, 34, 2.5, INK, NONE),
                         path("M60 24 Q72 40 60 56", extra=THIN)])


# --- boss menu ---------------------------------------------------------------------------------------

def boss_item_back():
    return svg(232, 180, [rect(5, 5, 222, 170, WHITE, 'stroke="%s" stroke-width="5"' % CREAM_D, 18)])


def boss_banner_back():
    return svg(500, 190, [rect(5, 5, 490, 180, GOLD, OUT, 24), rect(16, 14, 468, 150, CREAM, NONE, 18)])


def face_frame():
    return svg(140, 140, [circle(70, 70, 62, SKIN), circle(50, 60, 8, INK, NONE), circle(90, 60, 8, INK, NONE),
                          path("M46 92 Q70 112 94 92", extra=THIN),
                          path("M70 20 L70 6 M30 30 L20 20 M110 30 L120 20", extra=THIN)])


def play_glyph():
    return svg(120, 64, [rect(5, 5, 110, 54, GREEN_D, OUT, 18), poly([(48, 16), (48, 48), (76, 32)], WHITE, NONE)])


def edit_glyph():
    return svg(120, 64, [rect(5, 5, 110, 54, SHIRT_D, OUT, 18),
                         path("M40 46 L44 34 L72 14 L80 22 L52 42 Z", GOLD, THIN)])


def costume():
    return svg(160, 140, [path("M20 136 L30 40 Q80 10 130 40 L140 136 Z", SHIRT), path("M80 30 L80 136", extra=THIN),
                          rect(60, 30, 40, 16, RED, THIN)])


def drawings(places):
    pieces = {
        "StageGlow": stage_glow, "StageFlag": stage_flag, "ConstructionMarker": construction_marker,
        "BarBack": bar_back, "BarFillGreen": lambda: bar_fill(GREEN), "BarFillGold": lambda: bar_fill(GOLD),
        "UnlockBurst": unlock_burst, "BuildNowSign": lambda: sign(200, 72, GOLD, GOLD_D),
        "ComingSoonRibbon": lambda: sign(220, 64, RED, RED_D), "PirateShip": pirate_ship, "Lighthouse": lighthouse,
        "HeaderPlate": header_plate, "LevelStar": level_star, "PanelBoard": panel_board,
        "ButtonGreen": lambda: panel_button(GREEN, GREEN_D), "ButtonBlue": lambda: panel_button(SHIRT, SHIRT_D),
        "ButtonClose": close_button, "SlotBack": slot_back, "StageFrame": stage_frame, "LockIcon": lock_icon,
        "ClockIcon": clock_icon, "BirdA": lambda: bird(True), "BirdB": lambda: bird(False), "Robot": robot,
        "RobotFlame": robot_flame, "Fish": fish, "BossItemBack": boss_item_back, "BossBannerBack": boss_banner_back,
        "CustomFace": face_frame, "BannerPlay": play_glyph, "BannerEdit": edit_glyph, "Costume0": costume,
        "MapButton": map_button,
    }
    # Bars fill from their left end: the game scales them in x by the fraction.
    left = {"BarFillGreen", "BarFillGold"}
    made = {name: (name + ".svg", draw, [0.0, 0.5] if name in left else None) for name, draw in pieces.items()}
    for stage, draw in STAGES.items():
        made["MapStage_" + stage] = ("MapStage_%s.svg" % stage, draw, None)
    return made


def map_button():
    return svg(112, 112, [circle(56, 56, 50, CREAM), path("M24 36 L44 28 L68 38 L88 30 L88 78 L68 86 L44 76 L24 84 Z",
                                                        GREEN, THIN),
                          path("M44 28 L44 76 M68 38 L68 86", extra=THIN), circle(58, 56, 7, RED, THIN)])


def face_of(name):
    """The boss's everyday face (eyes, brows, mouth) as its rig lists it, drawn in the head's frame."""
    collection = os.path.join(SPRITES, "Boss_%s.sprites.json" % name)
    if not os.path.exists(collection):
        return ""
    with open(collection, encoding="utf-8") as listing:
        for sprite in json.load(listing)["sprites"]:
            if sprite["name"] == "Face_Normal_0":
                with open(os.path.join(ROOT, "data", sprite["art"]), encoding="utf-8") as face:
                    text = face.read()
                return text[text.index(">") + 1:text.rindex("</svg>")].strip()
    return ""


def boss_icons():
    """The boss heads the rig art draws, with the face the boss wears in the stage on them,
    listed as BossIcon_<BossID> (art/map/bossicons)."""
    sprites = []
    out_dir = os.path.join(ART, "bossicons")
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(ROOT, "data", "tables", "bosses.csv"), encoding="utf-8") as table:
        for row in csv.DictReader(table):
            name = row["bossID"].strip()
            head = os.path.join(ROOT, "data", "art", "boss", name.lower(), "head.svg")
            if not name or not os.path.exists(head):
                continue
            with open(head, encoding="utf-8") as drawing:
                text = drawing.read()
            face = face_of(name)
            if face:
                # The head's own frame (its group, when it has one) is the one the face is drawn in.
                at = text.rindex("</g>") if "</g>" in text else text.rindex("</svg>")
                text = text[:at] + face + "\n" + text[at:]
            icon = "BossIcon_" + name
            with open(os.path.join(out_dir, icon + ".svg"), "w", encoding="utf-8", newline="\n") as out:
                out.write(text)
            sprites.append({"name": icon, "art": "art/map/bossicons/%s.svg" % icon})
    with open(os.path.join(SPRITES, "BossIcons.sprites.json"), "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps({"pixelsPerUnit": 600, "sprites": sprites}, indent=2) + "\n")
    print("%d boss icons" % len(sprites))


def main():
    places = read_places()
    write_collection(drawings(places), ART, os.path.join(SPRITES, "Map.sprites.json"), 400, ROOT)
    world_dir = os.path.join(ART, "world")
    write_collection({"MapWorld": ("MapWorld.svg", lambda: world(places), None)}, world_dir,
                     os.path.join(SPRITES, "MapWorld.sprites.json"), 200, ROOT)
    boss_icons()


if __name__ == "__main__":
    main()
