#!/usr/bin/env python3
"""Writes the interface art of the play screen: the slide-out menu, its tabs and category icons,
a menu icon for every weapon of the weapon table, the row badges, the counters and buttons, and
the narrator's portrait, bubble and arrow. Flat fills with the ink outline of data/art/PALETTE.md.

    python3 tools/gen_hud_art.py            (from the repository top)

Outputs data/art/hud/*.svg, data/art/hud/weapons/*.svg, data/sprites/HUD.sprites.json and
data/sprites/WeaponIcons.sprites.json.
"""

import csv
import hashlib
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "hud")
ICONS = os.path.join(ART, "weapons")
SPRITES = os.path.join(ROOT, "data", "sprites")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import (  # noqa: E402  the palette of data/art/PALETTE.md, shared by the art generators
    CREAM, CREAM_D, CYAN, CYAN_L, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY, NAVY_D, OUT,
    RED, RED_D, SHIRT, SHIRT_D, SKIN, SKIN_D, THIN, WHITE, WOOD, WOOD_D)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join("  " + line for line in body)))


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        out.write(text)


def rounded(x, y, w, h, r, fill, extra=OUT):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, r, fill, extra)


def circle(cx, cy, r, fill, extra=OUT):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def path(d, fill="none", extra=OUT):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


# --- frame pieces ---------------------------------------------------------------------------------

def menu_panel_body():
    w, h = 544, 800
    return [
        rounded(5, 5, w - 10, h - 10, 28, WOOD),
        rounded(22, 22, w - 44, h - 44, 18, CREAM, 'stroke="%s" stroke-width="4"' % WOOD_D),
        rounded(34, 160, w - 68, 516, 12, CREAM_D, 'stroke="none"'),
    ]


def menu_panel():
    return svg(544, 800, menu_panel_body())


def cropped(top, height, body):
    """A horizontal slice of a 544-wide drawing, from TOP, HEIGHT pixels tall."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="544" height="%d" viewBox="0 %d 544 %d">\n%s\n</svg>\n'
            % (height, top, height, "\n".join("  " + line for line in body)))


# The board's top and bottom, drawn over the weapon list so rows scrolled past the well vanish.
# The top reaches down to the list's window (178 px: 0.445 units below the board's top edge), so a
# row scrolled half out shows no part above the window, under the category icons.
def menu_panel_top():
    return cropped(0, 178, menu_panel_body())


def menu_panel_bottom():
    return cropped(676, 124, menu_panel_body())


# A slice of the board's middle: on the tall tablet layout it lengthens the board downward.
def menu_panel_fill():
    return cropped(300, 172, menu_panel_body())


def close_tab():
    return svg(64, 160, [
        rounded(5, 5, 54, 150, 16, WOOD),
        path("M22 54 L42 80 L22 106", extra='stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"' % CREAM),
    ])


def round_button(fill, shade, glyph):
    return svg(104, 104, [circle(52, 52, 46, shade), circle(49, 48, 38, fill, 'stroke="none"')] + glyph)


def menu_button():
    bars = ['<rect x="30" y="%d" width="44" height="9" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (y, WHITE, INK)
            for y in (32, 48, 64)]
    return round_button(GOLD, GOLD_D, bars)


def heart_shape(cx, cy, s, fill):
    d = ("M{0} {1} C{2} {3} {4} {5} {0} {6} C{7} {5} {8} {3} {0} {1} Z"
         .format(cx, cy - 0.35 * s, cx - 0.55 * s, cy - 0.95 * s, cx - 1.15 * s, cy - 0.1 * s,
                 cy + 0.75 * s, cx + 1.15 * s, cx + 0.55 * s))
    return path(d, fill)


def heart_button():
    return round_button(RED, RED_D, [heart_shape(52, 52, 26, WHITE)])


def swap_button():
    arrows = [path("M30 44 Q52 20 74 40", extra='stroke="%s" stroke-width="8" stroke-linecap="round"' % WHITE),
              path("M66 30 L76 42 L62 46 Z", WHITE, THIN),
              path("M74 60 Q52 84 30 64", extra='stroke="%s" stroke-width="8" stroke-linecap="round"' % WHITE),
              path("M38 74 L28 62 L42 58 Z", WHITE, THIN)]
    return round_button(SHIRT, SHIRT_D, arrows)


def wide_button(fill, shade, glyph, width=80):
    return svg(width, 56, [rounded(5, 5, width - 10, 46, 20, shade), rounded(9, 8, width - 18, 36, 16, fill, 'stroke="none"')] + glyph)


def reset_button():
    return wide_button(SHIRT, SHIRT_D, [
        path("M54 22 A14 14 0 1 0 54 36", extra='stroke="%s" stroke-width="7" stroke-linecap="round"' % WHITE),
        path("M48 14 L60 22 L48 28 Z", WHITE, THIN)])


def upgrade_button():
    return wide_button(GREEN, GREEN_D, [path("M40 12 L56 30 L46 30 L46 44 L34 44 L34 30 L24 30 Z", GOLD, THIN)])


def buy_button():
    return wide_button(GOLD, GOLD_D, [], 144)


def tab(fill):
    return svg(240, 80, [rounded(5, 5, 230, 70, 22, fill)])


def counter_pill():
    return svg(200, 56, [rounded(4, 4, 192, 48, 24, INK, 'stroke="none" fill-opacity="0.55"')])


def row_back():
    return svg(232, 136, [rounded(5, 5, 222, 126, 18, WHITE, 'stroke="%s" stroke-width="5"' % CREAM_D)])


def coin_small():
    return svg(48, 48, [circle(24, 24, 20, GOLD_D), circle(22, 22, 15, GOLD, 'stroke="none"'),
                        path("M24 14 L24 34", extra='stroke="%s" stroke-width="4" stroke-linecap="round"' % GOLD_D)])


def diamond_small():
    return svg(48, 48, [path("M10 18 L18 8 L30 8 L38 18 L24 40 Z", CYAN),
                        path("M10 18 L38 18 M18 8 L24 18 L30 8", extra='stroke="%s" stroke-width="3"' % CYAN_L)])


def heart_small():
    return svg(48, 48, [heart_shape(24, 24, 15, RED)])


# --- badges ---------------------------------------------------------------------------------------

def badge_workshop():
    return svg(56, 56, [circle(28, 28, 24, SHIRT),
                        path("M18 38 L32 24 M30 16 A8 8 0 1 0 40 26", extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % WHITE)])


def star(cx, cy, r1, r2, n=5):
    import math
    points = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.pi * i / n - math.pi / 2
        points.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(points) + " Z"


def badge_maxed():
    return svg(64, 64, [path(star(32, 33, 28, 12), GOLD)])


def badge_upgrade():
    return svg(52, 52, [circle(26, 26, 22, GREEN), path("M26 12 L38 26 L31 26 L31 38 L21 38 L21 26 L14 26 Z", GOLD, THIN)])


def badge_upgrade_cost():
    return svg(48, 48, [circle(24, 26, 19, GOLD_D), circle(22, 24, 14, GOLD, 'stroke="none"'),
                        path("M22 14 L30 24 L25 24 L25 32 L19 32 L19 24 L14 24 Z", GREEN, 'stroke="%s" stroke-width="3"' % INK)])


def badge_ready():
    return svg(48, 48, [circle(24, 24, 20, GREEN),
                        path("M14 24 L21 31 L34 16", extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % WHITE)])


def badge_new():
    return svg(64, 64, [path(star(32, 32, 29, 20, 10), RED),
                        '<rect x="28" y="16" width="8" height="22" rx="4" fill="%s"/>' % WHITE,
                        circle(32, 46, 5, WHITE, 'stroke="none"')])


# --- category icons -------------------------------------------------------------------------------

CATEGORY_GLYPHS = {
    "Melee": [path("M22 58 L50 22 L58 30 L30 62 Z", METAL), path("M18 52 L30 64", extra=OUT), path("M14 66 L22 58", extra='stroke="%s" stroke-width="9" stroke-linecap="round"' % WOOD)],
    "Guns": [path("M14 30 L64 30 L64 42 L34 42 L30 60 L18 60 L22 42 L14 42 Z", NAVY)],
    "Launchers": [rounded(10, 30, 56, 18, 6, GREEN), path("M66 30 L74 26 L74 52 L66 48 Z", METAL), rounded(26, 48, 10, 14, 3, WOOD)],
    "Throwables": [circle(40, 46, 20, GREEN), rounded(34, 18, 12, 10, 2, METAL), path("M46 20 Q58 10 62 22", extra=THIN)],
    "Creatures": [path("M16 58 Q16 22 40 22 Q64 22 64 58 L56 52 L48 58 L40 52 L32 58 L24 52 Z", GREEN), circle(32, 38, 6, WHITE, THIN), circle(48, 38, 6, WHITE, THIN)],
    "Magic": [path("M20 62 L46 36", extra='stroke="%s" stroke-width="8" stroke-linecap="round"' % WOOD), path(star(52, 28, 16, 7), GOLD)],
}


def category_icon(name, selected):
    back = GOLD if selected else CREAM
    return svg(80, 80, [rounded(5, 5, 70, 70, 16, back)] + CATEGORY_GLYPHS[name])


# --- weapon icons ---------------------------------------------------------------------------------

FILLS = [RED, GOLD, CYAN, METAL, WOOD, GREEN, SHIRT, NAVY, SKIN]
TILE = {"Melee": CREAM, "Guns": CYAN_L, "Launchers": CREAM_D, "Throwables": "#f7dca8", "Creatures": "#cfe8d6", "Magic": "#e3d7f2"}


def pick(seed, index, choices):
    return choices[seed[index] % len(choices)]


def melee_glyph(s):
    blade, grip = pick(s, 0, [METAL, METAL, WOOD, RED, GOLD]), pick(s, 1, [WOOD, NAVY, RED, INK])
    length = 44 + s[2] % 20
    width = 8 + s[3] % 10
    tip = 64 - length
    return [path("M%d %d L%d %d L%d %d L%d %d Z" % (48 - width, 88 - 30, 48 - width // 2, tip, 48 + width // 2, tip - 6,
                                                    48 + width, 88 - 30), blade),
            rounded(30, 56, 36, 10, 4, pick(s, 4, [GOLD, METAL_D, INK])),
            rounded(42, 66, 12, 22, 4, grip)]


def gun_glyph(s):
    body = pick(s, 0, [NAVY, METAL_D, INK, GREEN, RED, GOLD])
    barrel = 30 + s[1] % 30
    return [rounded(14, 36, 40 + barrel // 2, 18, 4, body),
            rounded(50, 40, barrel // 2 + 16, 10, 3, METAL),
            path("M24 52 L36 52 L32 76 L20 76 Z", pick(s, 2, [WOOD, INK, NAVY])),
            circle(40, 30 - s[3] % 6, 5 + s[4] % 4, pick(s, 5, [CYAN, RED, GOLD]), THIN)]


def launcher_glyph(s):
    tube = pick(s, 0, [GREEN, NAVY, METAL_D, RED])
    return [rounded(10, 34, 70, 22, 8, tube), path("M80 32 L88 28 L88 62 L80 58 Z", METAL),
            path("M14 34 L6 30 L6 60 L14 56 Z", pick(s, 1, [GOLD, RED, METAL])),
            rounded(34, 56, 12, 18, 3, WOOD), circle(24 + s[2] % 30, 45, 4, WHITE, 'stroke="none"')]


def throwable_glyph(s):
    shape = s[0] % 3
    fill = pick(s, 1, FILLS)
    if shape == 0:
        body = [circle(48, 54, 24, fill)]
    elif shape == 1:
        body = [rounded(26, 30, 44, 46, 12, fill)]
    else:
        body = [path("M48 26 L72 54 L48 80 L24 54 Z", fill)]
    return body + [rounded(42, 18, 12, 12, 3, METAL), path("M52 20 Q66 8 70 22", extra=THIN),
                   circle(40, 48, 5, WHITE, 'stroke="none"')]


def creature_glyph(s):
    fill = pick(s, 0, [GREEN, RED, SHIRT, GOLD, WOOD, CYAN])
    eyes = 1 + s[1] % 3
    body = [path("M18 80 Q16 26 48 24 Q80 26 78 80 L68 72 L58 80 L48 72 L38 80 L28 72 Z", fill)]
    for i in range(eyes):
        x = 48 + (i - (eyes - 1) / 2) * 16
        body += [circle(x, 46, 7, WHITE, THIN), circle(x + 1, 47, 3, INK, 'stroke="none"')]
    if s[2] % 2:
        body.append(path("M30 26 L24 12 L38 22 M66 26 L72 12 L58 22", fill, THIN))
    return body


def magic_glyph(s):
    tip = pick(s, 0, [GOLD, CYAN, RED, GREEN, WHITE])
    return [path("M22 80 L54 40", extra='stroke="%s" stroke-width="10" stroke-linecap="round"' % pick(s, 1, [WOOD, NAVY, METAL_D])),
            path(star(60, 32, 18 + s[2] % 6, 8, 4 + s[3] % 4), tip),
            circle(30 + s[4] % 20, 22, 4, CYAN_L, 'stroke="none"'), circle(76, 56 + s[5] % 16, 3, WHITE, 'stroke="none"')]


GLYPHS = {"Melee": melee_glyph, "Guns": gun_glyph, "Launchers": launcher_glyph, "Throwables": throwable_glyph,
          "Creatures": creature_glyph, "Magic": magic_glyph}


def prefab_art(name):
    """The drawing a weapon shows in play: the sprites of the prefab its manager spawns, the one
    named as the weapon or else the largest. None when the weapon has no such prefab or art."""
    import re
    data = os.path.join(ROOT, "data")

    def load(rel):
        path = os.path.join(data, rel + ".prefab.json")
        return json.load(open(path, encoding="utf-8")) if os.path.exists(path) else None

    manager = load("prefabs/weapons/managers/%sManager" % name)
    spawned = [f.get("weaponPrefab", {}).get("prefab") for c in (manager or {}).get("components", [])
               for f in [c.get("fields", {})]]
    prefab = next((load(rel) for rel in spawned if rel), None)
    sprites, nodes = [], [prefab] if prefab else []
    while nodes:
        node = nodes.pop(0)
        for c in node.get("components", []):
            fields = c.get("fields", {})
            if c.get("type") == "SpriteRenderer" and fields.get("spriteName") and fields.get("collection"):
                sprites.append((fields["collection"], fields["spriteName"]))
        nodes.extend(node.get("children", []))
    arts = []
    for collection, sprite in sprites:
        listing = os.path.join(data, collection + ".sprites.json")
        if not os.path.exists(listing):
            continue
        entry = next((e for e in json.load(open(listing, encoding="utf-8"))["sprites"] if e["name"] == sprite), None)
        art = os.path.join(data, entry["art"]) if entry else None
        if art and art.endswith(".svg") and os.path.exists(art):
            size = re.search(r'width="(\d+)" height="(\d+)"', open(art, encoding="utf-8").read())
            arts.append((sprite == name, int(size.group(1)) * int(size.group(2)) if size else 0, art))
    return max(arts)[2] if arts else None


def held_gun_art(name):
    """The drawing of a gun or launcher itself, listed under the weapon's own name (a gun's
    manager spawns its pellets and capsules, which are not what the menu sells)."""
    listing = os.path.join(ROOT, "data", "sprites", "Guns.sprites.json")
    if not os.path.exists(listing):
        return None
    entry = next((e for e in json.load(open(listing, encoding="utf-8"))["sprites"] if e["name"] == name), None)
    art = os.path.join(ROOT, "data", entry["art"]) if entry else None
    return art if art and os.path.exists(art) else None


# Guns of the second touch-point round show the gun itself: their projectiles are too small to tell apart.
GUN_ICON_ART = {
    "Shotgun": "pump_shotgun", "IceGun": "ice_gun", "MirroredGun": "mirror_pistol", "NerfGun": "nerf_gun",
    "PortalGun": "portal_gun", "RocketLauncher": "rocket_launcher", "WaterGun": "water_gun", "SoundGun": "sound_gun",
    "Spinfuser": "spinfuser", "TeslaGun": "tesla_gun", "TeslaBolt": "tesla_rod",
    "ToiletBrushLauncher": "brush_launcher", "Nutcracker": "nutcracker", "PumpkinSeedGun": "pumpkin_gun",
    "VampireStakeGun": "stake_gun",
    "ThrowingKnives": "knife_thrower", "ThumbtackGun": "thumbtack_gun", "NeedleGun": "needle_gun",
    "Rockets": "bottle_launcher", "HammerOfDawn": "hammer_bolt", "RainOfArrows": "rain_arrow",
    "PaintballGun": "paintball_gun", "SportsBalls": "soccer_ball", "StakeLauncher": "stake_launcher",
    "Mortar": "mortar_body", "HomingMissiles": "homing_missile", "NuclearStrike": "nuke_bomb",
    "MultiRocket": "rocket_truck", "NaughtyNiceLauncher": "present_gift0",
}


# The tank's parts are sprites of their own: its icon is the whole tank drawn for it.
SUMMONED_ICON_ART = {"Tank": "tank_whole", "BeeSwarm": "bee_hive"}

# The chips' manager drops single chips: the menu shows the bag the finger holds.
THROWN_ICON_ART = {"PotatoChips": "chip_bag", "BearTrap": "bear_trap_snapped"}
# Drawn upright on the tile: the shut trap's jaws turned across it read as a saw blade.
UPRIGHT_ICONS = {"BearTrap"}


def own_art(name):
    """The weapon's own in-game art turned to lie across the tile, when it has some."""
    import re
    gun = GUN_ICON_ART.get(name)
    summoned = SUMMONED_ICON_ART.get(name)
    thrown = THROWN_ICON_ART.get(name)
    art = (os.path.join(ROOT, "data", "art", "weapons", "thrown", thrown + ".svg") if thrown else None) or \
        (os.path.join(ROOT, "data", "art", "weapons", "guns", gun + ".svg") if gun else None) or \
        (os.path.join(ROOT, "data", "art", "weapons", "summoned", summoned + ".svg") if summoned else None) or held_gun_art(name) or prefab_art(name) or os.path.join(ROOT, "data", "art", "weapons", name.lower() + ".svg")
    if not os.path.exists(art):
        return None
    text = open(art, encoding="utf-8").read()
    size = re.search(r'width="(\d+)" height="(\d+)"', text)
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    w, h = float(size.group(1)), float(size.group(2))
    if name in UPRIGHT_ICONS:
        return ['<g transform="translate(48 48) scale(%.4f) translate(%.1f %.1f)">%s</g>'
                % (76.0 / max(w, h), -w / 2, -h / 2, inner)]
    scale = 80.0 * 2 ** 0.5 / (w + h)  # the turned drawing fits an 80-pixel square
    return ['<g transform="translate(48 48) rotate(-45) scale(%.4f) translate(%.1f %.1f)">%s</g>'
            % (scale, -w / 2, -h / 2, inner)]


def weapon_icon(name, category):
    seed = hashlib.sha1(name.encode("utf-8")).digest()
    body = [rounded(4, 4, 88, 88, 18, TILE.get(category, CREAM), 'stroke="%s" stroke-width="4"' % CREAM_D)]
    return svg(96, 96, body + (own_art(name) or GLYPHS.get(category, melee_glyph)(seed)))


# --- multiplier bar and level-up panel ----------------------------------------------------------------
# The bar's pieces are white so the band colours tint them; they grow rightward from their left edge.

BAR_W, BAR_H = 240, 28


def bar_piece(shine=False):
    body = [rounded(0, 0, BAR_W, BAR_H, BAR_H / 2, WHITE, 'stroke="none"')]
    if shine:
        body.append(rounded(8, 4, BAR_W - 16, 7, 3.5, WHITE, 'stroke="%s" stroke-width="2" stroke-opacity="0.35"' % INK))
    return svg(BAR_W, BAR_H, body)


def bar_frame():
    return svg(BAR_W + 8, BAR_H + 8, [rounded(4, 4, BAR_W, BAR_H, BAR_H / 2, "none", 'stroke="%s" stroke-width="5"' % INK)])


def sparkle():
    return svg(96, 96, [path(star(48, 48, 44, 14, 4), GOLD, THIN), circle(48, 48, 9, WHITE, 'stroke="none"')])


def rank_banner():
    w, h = 400, 96
    return svg(w, h, [
        path("M6 30 L60 30 L60 90 L6 90 L26 60 Z", RED_D),
        path("M%d 30 L%d 30 L%d 60 L%d 90 L%d 90 Z" % (w - 60, w - 6, w - 26, w - 6, w - 60), RED_D),
        rounded(40, 8, w - 80, 70, 10, RED),
    ])


def level_star():
    return svg(184, 176, [path(star(92, 94, 86, 40), GOLD, OUT), path(star(92, 94, 62, 29), "#ffd97a", 'stroke="none"')])


def check_glyph():
    return svg(64, 64, [path("M12 34 L26 48 L52 16", extra='stroke="%s" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"' % WHITE)])


# --- options panel ---------------------------------------------------------------------------------

def option_button():
    import math
    teeth = "".join("M49 48 L%.1f %.1f " % (49 + 30 * math.cos(a * math.pi / 4), 48 + 30 * math.sin(a * math.pi / 4))
                    for a in range(8))
    return round_button(SHIRT, SHIRT_D, [path(teeth, extra='stroke="%s" stroke-width="14" stroke-linecap="round"' % WHITE),
                                circle(49, 48, 20, WHITE, 'stroke="none"'), circle(49, 48, 8, SHIRT, 'stroke="none"')])


def sound_glyph():
    return [path("M26 42 L40 42 L56 28 L56 76 L40 62 L26 62 Z", WHITE, THIN),
            path("M66 38 Q76 52 66 66 M74 30 Q90 52 74 74", extra='stroke="%s" stroke-width="6" stroke-linecap="round"' % WHITE)]


def voice_glyph():
    return [circle(52, 50, 26, SKIN, THIN), path("M40 58 Q52 70 64 58 Z", RED, THIN),
            circle(43, 44, 4, INK, 'stroke="none"'), circle(61, 44, 4, INK, 'stroke="none"')]


def bubble_glyph():
    return [path("M24 30 Q24 22 32 22 L72 22 Q80 22 80 30 L80 58 Q80 66 72 66 L44 66 L32 80 L34 66 L32 66 Q24 66 24 58 Z", WHITE, THIN),
            path("M36 38 L68 38 M36 50 L60 50", extra='stroke="%s" stroke-width="5" stroke-linecap="round"' % INK)]


def off_marker():
    return svg(104, 104, [circle(52, 52, 44, "none", 'stroke="%s" stroke-width="10"' % RED),
                          path("M21 83 L83 21", extra='stroke="%s" stroke-width="10" stroke-linecap="round"' % RED)])


def globe_glyph():
    return [circle(52, 52, 28, CYAN, THIN), path("M52 24 Q36 52 52 80 Q68 52 52 24 M24 52 L80 52", extra=THIN)]


def flags_glyph():
    return [rounded(22, 26, 40, 28, 4, RED, THIN), rounded(34, 40, 40, 28, 4, WHITE, THIN), rounded(46, 54, 40, 28, 4, SHIRT, THIN)]


FLAG_W, FLAG_H = 120, 80


def stripes(colors, vertical=False):
    n = len(colors)
    if vertical:
        return [rect_plain(i * FLAG_W / n, 0, FLAG_W / n, FLAG_H, c) for i, c in enumerate(colors)]
    return [rect_plain(0, i * FLAG_H / n, FLAG_W, FLAG_H / n, c) for i, c in enumerate(colors)]


def rect_plain(x, y, w, h, fill):
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, fill)


def nordic(field, cross, inner=None):
    body = [rect_plain(0, 0, FLAG_W, FLAG_H, field), rect_plain(34, 0, 18, FLAG_H, cross), rect_plain(0, 31, FLAG_W, 18, cross)]
    if inner:
        body += [rect_plain(38, 0, 10, FLAG_H, inner), rect_plain(0, 35, FLAG_W, 10, inner)]
    return body


# Simplified flags, one per language of the tables, in the Language order.
FLAGS = {
    "English": [rect_plain(0, 0, FLAG_W, FLAG_H, "#1f3d7a"),
                path("M0 0 L120 80 M120 0 L0 80", extra='stroke="%s" stroke-width="14"' % WHITE),
                path("M0 0 L120 80 M120 0 L0 80", extra='stroke="%s" stroke-width="5"' % RED),
                rect_plain(48, 0, 24, 80, WHITE), rect_plain(0, 28, 120, 24, WHITE),
                rect_plain(53, 0, 14, 80, RED), rect_plain(0, 33, 120, 14, RED)],
    "ChineseSimplified": [rect_plain(0, 0, FLAG_W, FLAG_H, RED), path(star(26, 24, 14, 5.5), GOLD, 'stroke="none"'),
                          path(star(48, 10, 5, 2), GOLD, 'stroke="none"'), path(star(56, 22, 5, 2), GOLD, 'stroke="none"'),
                          path(star(56, 36, 5, 2), GOLD, 'stroke="none"'), path(star(48, 46, 5, 2), GOLD, 'stroke="none"')],
    "ChineseTraditional": [rect_plain(0, 0, FLAG_W, FLAG_H, RED), circle(60, 40, 22, GOLD, 'stroke="none"'),
                           path(star(60, 41, 16, 7), RED, 'stroke="none"')],
    "Japanese": [rect_plain(0, 0, FLAG_W, FLAG_H, WHITE), circle(60, 40, 22, RED, 'stroke="none"')],
    "Korean": [rect_plain(0, 0, FLAG_W, FLAG_H, WHITE), path("M40 40 A20 20 0 0 1 80 40 Z", RED, 'stroke="none"'),
               path("M40 40 A20 20 0 0 0 80 40 Z", "#1f4fa0", 'stroke="none"'),
               path("M14 14 L28 24 M92 56 L106 66 M92 24 L106 14 M14 66 L28 56",
                    extra='stroke="%s" stroke-width="5"' % INK)],
    "German": stripes([INK, RED, GOLD]),
    "French": stripes(["#1f4fa0", WHITE, RED], True),
    "Swedish": nordic("#1f6fb0", GOLD),
    "Spanish": [rect_plain(0, 0, FLAG_W, FLAG_H, RED), rect_plain(0, 20, FLAG_W, 40, GOLD)],
    "Russian": stripes([WHITE, "#1f4fa0", RED]),
    "Italian": stripes([GREEN, WHITE, RED], True),
    "Danish": nordic(RED, WHITE),
    "Dutch": stripes([RED, WHITE, "#1f4fa0"]),
    "Turkish": [rect_plain(0, 0, FLAG_W, FLAG_H, RED), circle(46, 40, 20, WHITE, 'stroke="none"'),
                circle(52, 40, 16, RED, 'stroke="none"'), path(star(76, 40, 10, 4), WHITE, 'stroke="none"')],
    "Norwegian": nordic(RED, WHITE, "#1f3d7a"),
}


def flag(name):
    inner = "".join(FLAGS[name])
    return svg(FLAG_W + 8, FLAG_H + 8, ['<g transform="translate(4 4)">%s</g>' % inner,
                                        rounded(4, 4, FLAG_W, FLAG_H, 3, "none")])


# --- narrator -------------------------------------------------------------------------------------

def narrator_portrait():
    return svg(128, 128, [
        circle(64, 64, 58, SHIRT),
        path("M30 118 Q64 84 98 118 Z", NAVY),
        circle(64, 58, 30, SKIN),
        path("M36 50 Q40 22 64 24 Q90 24 92 50 Q80 34 64 36 Q48 36 36 50 Z", WOOD_D),
        circle(52, 58, 8, WHITE, THIN), circle(76, 58, 8, WHITE, THIN),
        circle(53, 59, 3, INK, 'stroke="none"'), circle(77, 59, 3, INK, 'stroke="none"'),
        path("M52 74 Q64 84 76 74", extra='stroke="%s" stroke-width="5" stroke-linecap="round"' % INK),
    ])


def bubble():
    w, h = 600, 176
    return svg(w, h, [path("M40 6 L%d 6 Q%d 6 %d 40 L%d %d Q%d %d %d %d L60 %d Q26 %d 26 %d L26 120 L6 96 L26 86 L26 40 Q26 6 40 6 Z"
                           % (w - 40, w - 6, w - 6, w - 6, h - 40, w - 6, h - 6, w - 40, h - 6, h - 6, h - 6, h - 40), NAVY,
                           'stroke="%s" stroke-width="8" stroke-linejoin="round"' % WHITE)])


def arrow():
    return svg(80, 96, [path("M40 6 L74 46 L54 46 L54 90 L26 90 L26 46 L6 46 Z", GOLD)])


def dim():
    return svg(16, 16, ['<rect width="16" height="16" fill="%s" fill-opacity="0.6"/>' % INK])


FRAME = {
    "MenuPanel": menu_panel, "MenuPanelTop": menu_panel_top, "MenuPanelBottom": menu_panel_bottom, "MenuPanelFill": menu_panel_fill, "MenuCloseTab": close_tab, "MenuButton": menu_button, "HeartButton": heart_button,
    "SwapButton": swap_button, "ResetButton": reset_button, "UpgradeButton": upgrade_button, "BuyButton": buy_button,
    "Tab": lambda: tab(CREAM), "TabMarker": lambda: tab(SHIRT), "CounterPill": counter_pill, "RowBack": row_back,
    "IconCoin": coin_small, "IconDiamond": diamond_small, "IconHeart": heart_small,
    "Badge_Workshop": badge_workshop, "Badge_Maxed": badge_maxed, "Badge_Upgrade": badge_upgrade,
    "Badge_UpgradeCost": badge_upgrade_cost, "Badge_Ready": badge_ready, "Badge_New": badge_new,
    "NarratorPortrait": narrator_portrait, "NarratorBubble": bubble, "NarratorArrow": arrow, "Dim": dim,
    "BarBack": bar_piece, "BarFill": bar_piece, "BarFull": lambda: bar_piece(True), "BarFrame": bar_frame,
    "Sparkle": sparkle, "RankBanner": rank_banner, "LevelStar": level_star, "Check": check_glyph,
    "OptionButton": option_button, "OptionSound": lambda: round_button(SHIRT, SHIRT_D, sound_glyph()),
    "OptionVoice": lambda: round_button(SHIRT, SHIRT_D, voice_glyph()),
    "OptionBubble": lambda: round_button(SHIRT, SHIRT_D, bubble_glyph()),
    "OptionOff": off_marker, "OptionSite": lambda: round_button(GREEN, GREEN_D, globe_glyph()),
    "OptionLanguage": lambda: round_button(GOLD, GOLD_D, flags_glyph()),
    "LoadingBackdrop": lambda: svg(16, 16, ['<rect width="16" height="16" fill="%s"/>' % NAVY_D]),
}
FRAME.update({"Flag_" + name: (lambda n=name: flag(n)) for name in FLAGS})
# --- bonus round: the combo bar, its milestone burst and the kill counter's lights -----------------

COMBO_W, COMBO_H = 48, 320


def combo_bar_case():
    return svg(COMBO_W + 12, COMBO_H + 12, [rounded(6, 6, COMBO_W, COMBO_H, COMBO_W / 2, NAVY_D)])


def combo_bar_fill():
    return svg(COMBO_W - 12, COMBO_H - 12, [rounded(0, 0, COMBO_W - 12, COMBO_H - 12, (COMBO_W - 12) / 2, WHITE, 'stroke="none"')])


def combo_bar_frame():
    return svg(COMBO_W + 12, COMBO_H + 12, [
        rounded(6, 6, COMBO_W, COMBO_H, COMBO_W / 2, "none", 'stroke="%s" stroke-width="6"' % INK),
        rounded(16, 18, 8, COMBO_H - 60, 4, WHITE, 'stroke="none" fill-opacity="0.45"'),
    ])


def combo_burst():
    return svg(256, 256, [path(star(128, 128, 122, 52, 12), GOLD, THIN), path(star(128, 128, 80, 36, 12), "#fff1b8", 'stroke="none"')])


def kill_light():
    return svg(48, 48, [circle(24, 24, 19, RED), circle(18, 17, 6, WHITE, 'stroke="none" fill-opacity="0.7"')])


def free_reward_button():
    w, h = 200, 80
    return svg(w, h, [
        rounded(4, 4, w - 8, h - 8, 30, GREEN),
        rounded(12, 10, w - 24, 16, 8, WHITE, 'stroke="none" fill-opacity="0.3"'),
        rounded(w - 62, 18, 42, 40, 5, RED),
        '<rect x="%d" y="18" width="8" height="40" fill="%s"/>' % (w - 45, GOLD),
        '<rect x="%d" y="34" width="42" height="8" fill="%s"/>' % (w - 62, GOLD),
        path("M%d 18 q-14 -16 -4 -14 q8 2 4 14 q10 -16 14 -8 q2 6 -14 8" % (w - 41), GOLD, THIN),
    ])


def badge_exclaim():
    return svg(64, 64, [circle(32, 32, 26, RED), rounded(28, 14, 8, 24, 4, WHITE, 'stroke="none"'),
                        circle(32, 46, 4.5, WHITE, 'stroke="none"')])


FRAME.update({"FreeRewardButton": free_reward_button, "Badge_Exclaim": badge_exclaim})
FRAME.update({"ComboBarCase": combo_bar_case, "ComboBarFill": combo_bar_fill, "ComboBarFrame": combo_bar_frame,
              "ComboBurst": combo_burst, "KillLight": kill_light})
# Sprites whose pivot is not their centre.
ANCHORS = {"BarBack": [0.0, 0.5], "BarFill": [0.0, 0.5], "BarFull": [0.0, 0.5]}


def main():
    sprites = []
    for name, make in FRAME.items():
        write(ART, name + ".svg", make())
        entry = {"name": name, "art": "art/hud/%s.svg" % name}
        if name in ANCHORS:
            entry["anchor"] = ANCHORS[name]
        sprites.append(entry)
    for category in CATEGORY_GLYPHS:
        for selected, suffix in ((False, ""), (True, "_Selected")):
            sprite = "Category_" + category + suffix
            write(ART, sprite + ".svg", category_icon(category, selected))
            sprites.append({"name": sprite, "art": "art/hud/%s.svg" % sprite})
    write(SPRITES, "HUD.sprites.json", json.dumps({"pixelsPerUnit": 400, "sprites": sprites}, indent=2) + "\n")

    icons = []
    with open(os.path.join(ROOT, "data", "tables", "weapons.csv"), encoding="utf-8") as table:
        for row in csv.DictReader(table):
            name = row["weaponID"].strip()
            if not name:
                continue
            write(ICONS, name + ".svg", weapon_icon(name, row["category"].strip()))
            icons.append({"name": "WeaponIcon_" + name, "art": "art/hud/weapons/%s.svg" % name})
    write(SPRITES, "WeaponIcons.sprites.json", json.dumps({"pixelsPerUnit": 400, "sprites": icons}, indent=2) + "\n")
    print("%d interface sprites, %d weapon icons" % (len(sprites), len(icons)))


if __name__ == "__main__":
    main()
