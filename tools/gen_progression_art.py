#!/usr/bin/env python3
"""Writes the art of the workshop, the objectives panel and the pirate-chest game: panel boards,
rows, part slots and their rareness frames, the assemble and pop-up buttons, the progress bar, a
picture for every weapon part of the part table, boss faces, the chests, the pirate and his
buttons, and the glows of rare prizes. Flat fills with the ink outline of data/art/PALETTE.md.

    python3 tools/gen_progression_art.py     (from the repository top)

Outputs data/art/progression/*.svg, data/art/progression/parts/*.svg,
data/sprites/Progression.sprites.json and data/sprites/PartIcons.sprites.json.
"""

import csv
import hashlib
import math
import os

from gen_hud_art import (CREAM, CREAM_D, CYAN, CYAN_L, GOLD, GOLD_D, GREEN, GREEN_D, INK, METAL, METAL_D, NAVY,
                         NAVY_D, OUT, RED, RED_D, SKIN, THIN, WHITE, WOOD, WOOD_D)
from svg_art import svg, write_collection

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "data", "art", "progression")
PARTS = os.path.join(ART, "parts")
SPRITES = os.path.join(ROOT, "data", "sprites")

PURPLE, PURPLE_D = "#7b4fa0", "#5a3878"
NONE = 'stroke="none"'


def rounded(x, y, w, h, r, fill, extra=OUT):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=OUT):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'


def path(d, fill="none", extra=OUT):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def star_points(cx, cy, r1, r2, n=5, turn=-90.0):
    pts = []
    for k in range(2 * n):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(turn + 180.0 * k / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# --- panels and rows ----------------------------------------------------------------------------------

def board_body(w, h, title_plate=True):
    body = [rounded(5, 5, w - 10, h - 10, 30, WOOD),
            rounded(24, 24, w - 48, h - 48, 20, CREAM, f'stroke="{WOOD_D}" stroke-width="5"')]
    if title_plate:
        body.append(rounded(w / 2 - 200, 2, 400, 70, 22, WOOD_D))
    for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        body.append(circle(x, y, 7, METAL, THIN))
    return body


def board(w, h, title_plate=True):
    return svg(w, h, board_body(w, h, title_plate))


# The workshop board's top and bottom bands, drawn in front of the rows so a row scrolled part
# out of the list's window shows nothing of itself over the title or past the board's edge: each
# band reaches from the board's edge to the window (168 px, 0.42 units; a row is 0.41 tall).
WORKSHOP_BAND = 168


def board_slice(w, h, top, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{height}" viewBox="0 {top} {w} {height}">\n  '
            + "\n  ".join(board_body(w, h)) + "\n</svg>\n")


def list_backdrop():
    return svg(2, 2, [f'<rect width="2" height="2" fill="{CREAM_D}"/>'])


def row_back(w=840, h=160):
    return svg(w, h, [rounded(4, 4, w - 8, h - 8, 22, WHITE, f'stroke="{CREAM_D}" stroke-width="6"'),
                      rounded(14, 14, 136, h - 28, 16, CREAM, NONE)])


def part_slot():
    return svg(84, 84, [rounded(4, 4, 76, 76, 14, CREAM, f'stroke="{CREAM_D}" stroke-width="5"')])


def part_frame(fill, shade):
    return svg(84, 84, [rounded(4, 4, 76, 76, 14, "none", f'stroke="{fill}" stroke-width="8"'),
                        f'<polygon points="{star_points(70, 14, 12, 5)}" fill="{fill}" stroke="{shade}" stroke-width="2"/>'])


def button(w, h, fill, shade):
    return svg(w, h, [rounded(4, 4, w - 8, h - 8, h / 2 - 4, fill),
                      rounded(14, 10, w - 28, h / 2 - 12, h / 4 - 6, "#ffffff", 'stroke="none" fill-opacity="0.25"'),
                      path(f"M{h / 2} {h - 10} L{w - h / 2} {h - 10}", extra=f'stroke="{shade}" stroke-width="6" stroke-linecap="round"')])


def close_button():
    return svg(88, 88, [circle(44, 44, 38, RED),
                        path("M28 28 L60 60 M60 28 L28 60", extra=f'stroke="{WHITE}" stroke-width="10" stroke-linecap="round"')])


def progress_back():
    return svg(156, 26, [rounded(3, 3, 150, 20, 10, INK, NONE)])


def progress_bar():
    return svg(40, 16, [f'<rect width="40" height="16" fill="{GOLD}"/>', f'<rect width="40" height="5" fill="#ffffff" fill-opacity="0.35"/>'])


def popup_bar():
    return svg(300, 420, [rounded(5, 5, 290, 410, 26, NAVY, f'stroke="{WHITE}" stroke-width="6"'),
                          rounded(70, 30, 160, 160, 24, CREAM, NONE)])


def xp_icon():
    return svg(56, 56, [f'<polygon points="{star_points(28, 29, 25, 11)}" fill="{GREEN}" {THIN}/>'])


def objective_button():
    return svg(104, 104, [circle(52, 52, 46, GREEN), rounded(30, 24, 44, 56, 6, CREAM, THIN),
                          path("M38 40 L44 46 L56 34 M38 58 L44 64 L56 52", extra=f'stroke="{GREEN_D}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'),
                          path("M60 42 L68 42 M60 60 L68 60", extra=f'stroke="{INK}" stroke-width="4" stroke-linecap="round"')])


def coin_icon():
    return svg(56, 56, [circle(28, 28, 23, GOLD), circle(28, 28, 14, GOLD_D, THIN)])


def diamond_icon():
    return svg(56, 56, [path("M14 22 L22 12 L34 12 L42 22 L28 46 Z", CYAN, THIN), path("M14 22 L42 22 M22 12 L28 22 L34 12", extra=THIN)])


def heart_icon():
    return svg(56, 56, [path("M28 46 Q8 32 10 20 Q13 9 24 12 Q28 14 28 18 Q28 14 32 12 Q43 9 46 20 Q48 32 28 46 Z", RED, THIN)])


def token_icon():
    return svg(64, 64, [circle(32, 32, 27, GOLD), circle(32, 32, 17, GOLD_D, THIN),
                        path("M24 26 Q32 16 40 26 L36 40 L28 40 Z", WHITE, THIN)])


def boss_face(seed):
    hair = [WOOD_D, INK, GOLD_D, GREEN_D, PURPLE, METAL_D, NAVY, RED_D][seed % 8]
    return svg(96, 96, [circle(48, 50, 40, SKIN),
                        path("M12 44 Q16 8 48 10 Q80 8 84 44 Q70 26 48 28 Q26 26 12 44 Z", hair),
                        circle(34, 50, 7, WHITE, THIN), circle(62, 50, 7, WHITE, THIN),
                        circle(35, 51, 3, INK, NONE), circle(63, 51, 3, INK, NONE),
                        path("M34 70 Q48 %d 62 70" % (62 + seed % 3 * 8), extra=f'stroke="{INK}" stroke-width="5" stroke-linecap="round"')])


# --- the chest game -------------------------------------------------------------------------------------

def chest(open_):
    w, h = 200, 170
    body = [rounded(18, 74, 164, 88, 12, WOOD), path("M18 110 L182 110", extra=f'stroke="{WOOD_D}" stroke-width="6"'),
            rounded(86, 96, 28, 32, 6, GOLD)]
    if open_:
        body = [path("M22 74 L40 14 L160 14 L178 74 Z", WOOD_D), path("M34 70 L48 28 L152 28 L166 70 Z", "#3b2414", NONE)] + body
        body.append(path("M40 78 Q100 56 160 78", extra=f'stroke="{GOLD}" stroke-width="8" stroke-linecap="round"'))
    else:
        body.append(path("M18 78 Q18 20 100 20 Q182 20 182 78 Z", WOOD))
        body.append(path("M60 26 L60 78 M140 26 L140 78", extra=f'stroke="{GOLD_D}" stroke-width="10"'))
        body.append(rounded(86, 62, 28, 32, 6, GOLD))
    return svg(w, h, body)


def prize_backdrop():
    return svg(120, 120, [circle(60, 60, 54, "#fff6c8", 'stroke="none" fill-opacity="0.9"'),
                          circle(60, 60, 40, "#ffe98a", 'stroke="none" fill-opacity="0.8"')])


def glow(fill):
    rays = "".join(f'<path d="M60 60 L{60 + 58 * math.cos(math.radians(a - 8)):.1f} {60 + 58 * math.sin(math.radians(a - 8)):.1f} '
                   f'L{60 + 58 * math.cos(math.radians(a + 8)):.1f} {60 + 58 * math.sin(math.radians(a + 8)):.1f} Z" '
                   f'fill="{fill}" fill-opacity="0.55" stroke="none"/>' for a in range(0, 360, 30))
    return svg(120, 120, [rays, circle(60, 60, 26, fill, 'stroke="none" fill-opacity="0.45"')])


def pirate():
    # The coat's shoulders run up under the chin, so the head sits on a body: arms, white shirt
    # front, belt and buckle, gold buttons.
    return svg(220, 260, [
        path("M42 214 Q30 238 34 256", extra=f'stroke="{INK}" stroke-width="26" stroke-linecap="round"'),
        path("M178 214 Q190 238 186 256", extra=f'stroke="{INK}" stroke-width="26" stroke-linecap="round"'),
        path("M42 214 Q30 238 34 256", extra=f'stroke="{RED_D}" stroke-width="18" stroke-linecap="round"'),
        path("M178 214 Q190 238 186 256", extra=f'stroke="{RED_D}" stroke-width="18" stroke-linecap="round"'),
        path("M52 258 L56 204 Q66 176 110 172 Q154 176 164 204 L168 258 Z", RED),
        path("M92 176 L110 236 L128 176 Z", WHITE),
        '<rect x="55" y="228" width="110" height="14" fill="%s" stroke="%s" stroke-width="3"/>' % (INK, INK),
        '<rect x="100" y="224" width="20" height="22" rx="3" fill="none" stroke="%s" stroke-width="5"/>' % GOLD,
        circle(76, 208, 5, GOLD, THIN), circle(144, 208, 5, GOLD, THIN),
        circle(110, 120, 62, SKIN),
        path("M46 104 Q50 40 110 38 Q170 40 174 104 Z", INK),
        path("M40 104 L180 104", extra=f'stroke="{RED}" stroke-width="14" stroke-linecap="round"'),
        circle(90, 124, 9, WHITE, THIN), circle(91, 125, 4, INK, NONE),
        path("M116 112 L150 112 L146 136 L120 136 Z", INK),
        path("M74 152 Q110 196 146 152 Q110 172 74 152 Z", WOOD_D),
        path("M88 166 Q110 178 132 166", extra=f'stroke="{INK}" stroke-width="5" stroke-linecap="round"'),
    ])


def speech_bubble():
    w, h = 640, 180
    return svg(w, h, [path(f"M40 6 L{w - 40} 6 Q{w - 6} 6 {w - 6} 40 L{w - 6} {h - 40} Q{w - 6} {h - 6} {w - 40} {h - 6} "
                           f"L60 {h - 6} Q26 {h - 6} 26 {h - 40} L26 120 L6 100 L26 86 L26 40 Q26 6 40 6 Z", WHITE,
                           f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"')])


def sea_backdrop():
    return svg(16, 16, [f'<rect width="16" height="16" fill="{NAVY_D}"/>'])


# --- weapon parts ---------------------------------------------------------------------------------------

def gear(s):
    teeth = 8 + s[0] % 4
    pts = star_points(40, 40, 32, 24, teeth, s[1] % 30)
    return [f'<polygon points="{pts}" fill="{METAL}" {THIN}/>', circle(40, 40, 10, CREAM, THIN)]


def spring(s):
    d = "M22 14 " + " ".join(f"L58 {18 + 8 * k} L22 {22 + 8 * k}" for k in range(6))
    return [path(d, extra=f'stroke="{METAL_D}" stroke-width="7" stroke-linejoin="round"')]


def bolt(s, fill=METAL):
    return [rounded(32, 26, 16, 44, 4, fill, THIN), path("M20 14 L60 14 L54 30 L26 30 Z", fill, THIN)]


def cell(s, fill=GREEN):
    return [rounded(22, 16, 36, 54, 8, fill, THIN), rounded(32, 8, 16, 10, 3, METAL, THIN),
            path("M34 36 L46 36 M40 30 L40 42", extra=f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round"')]


def blade(s):
    return [path("M14 60 L56 14 Q70 20 64 34 L26 68 Z", METAL, THIN), rounded(8, 58, 20, 14, 4, WOOD, THIN)]


def crystal(s, fill=CYAN):
    return [path("M40 8 L62 32 L40 72 L18 32 Z", fill, THIN), path("M18 32 L62 32 M40 8 L32 32 L40 72 L48 32 Z", extra=THIN)]


def scroll(s):
    return [rounded(14, 18, 52, 44, 6, CREAM, THIN), path("M22 30 Q40 50 56 34", extra=f'stroke="{RED}" stroke-width="4" stroke-dasharray="5 4"'),
            path("M50 46 L58 54 M58 46 L50 54", extra=f'stroke="{RED}" stroke-width="4"')]


def compass(s):
    return [circle(40, 40, 30, GOLD), circle(40, 40, 22, CREAM, THIN), path("M40 22 L46 40 L40 58 L34 40 Z", RED, THIN)]


def hook(s):
    return [rounded(30, 8, 20, 24, 5, WOOD, THIN), path("M40 32 L40 50 Q40 68 56 64 Q66 60 62 48", extra=f'stroke="{METAL_D}" stroke-width="8" stroke-linecap="round"')]


def blob(s, fill):
    return [path("M20 50 Q10 24 36 18 Q62 10 64 38 Q70 64 42 66 Q26 68 20 50 Z", fill, THIN),
            circle(34, 36, 5, WHITE, NONE)]


PART_GLYPHS = {
    "Gear": gear, "Spring": spring, "Screw": bolt, "GoldenBolt": lambda s: bolt(s, GOLD), "Battery": cell,
    "PlasmaCell": lambda s: cell(s, PURPLE), "Blade": blade, "Crystal": crystal, "RuneStone": lambda s: crystal(s, PURPLE),
    "DragonScale": lambda s: crystal(s, GREEN), "TreasureMap": scroll, "PirateCompass": compass, "PirateHook": hook,
    "GhostEssence": lambda s: blob(s, CYAN_L), "MagicDust": lambda s: blob(s, PURPLE), "Candy": lambda s: blob(s, RED),
    "Rubber": lambda s: blob(s, INK), "Gunpowder": lambda s: blob(s, METAL_D),
}


def generic_part(s):
    kind = s[2] % 3
    fill = [RED, NAVY, WOOD, GREEN, GOLD, METAL_D][s[3] % 6]
    if kind == 0:
        return [rounded(16, 22, 48, 36, 8, fill, THIN), circle(28, 40, 6, METAL, THIN), circle(52, 40, 6, METAL, THIN)]
    if kind == 1:
        return [path("M14 56 L40 14 L66 56 Z", fill, THIN), circle(40, 44, 8, CREAM, THIN)]
    return [circle(40, 40, 26, fill), rounded(34, 8, 12, 20, 4, METAL, THIN), circle(40, 40, 10, CREAM, THIN)]


def part_icon(name):
    s = hashlib.sha1(name.encode("utf-8")).digest()
    return svg(80, 80, PART_GLYPHS.get(name, generic_part)(s))


def main():
    frame = {
        "WorkshopBoard": (lambda: board(1240, 800)),
        "WorkshopBoardTop": (lambda: board_slice(1240, 800, 0, WORKSHOP_BAND)),
        "WorkshopBoardBottom": (lambda: board_slice(1240, 800, 800 - WORKSHOP_BAND, WORKSHOP_BAND)),
        "ObjectiveBoard": (lambda: board(1240, 800)),
        "ChestGameBoard": (lambda: board(1240, 800, False)),
        "ListBackdrop": list_backdrop, "WorkshopRow": row_back, "ObjectiveRow": (lambda: row_back(840, 180)),
        "PartSlot": part_slot, "PartFrame_Common": part_slot,
        "PartFrame_Rare": (lambda: part_frame(CYAN, NAVY)), "PartFrame_Pirate": (lambda: part_frame(GOLD, RED_D)),
        "AssembleReady": (lambda: button(220, 76, GREEN, GREEN_D)), "AssembleMissing": (lambda: button(220, 76, METAL_D, INK)),
        "PopUpButton": (lambda: button(230, 60, GREEN, GREEN_D)), "PopUpSellButton": (lambda: button(230, 60, GOLD, GOLD_D)),
        "PopUpChestButton": (lambda: button(230, 60, RED, RED_D)), "CollectNowButton": (lambda: button(200, 70, GREEN, GREEN_D)),
        "PlayButton": (lambda: button(300, 96, GREEN, GREEN_D)), "ContinueButton": (lambda: button(300, 96, NAVY, NAVY_D)),
        "CloseButton": close_button, "ProgressBack": progress_back, "PopUpBar": popup_bar, "IconXP": xp_icon,
        "IconToken": token_icon, "IconCoin": coin_icon, "IconDiamond": diamond_icon, "IconHeart": heart_icon, "ObjectiveButton": objective_button, "ChestClosed": (lambda: chest(False)), "ChestOpen": (lambda: chest(True)),
        "PrizeBackdrop": prize_backdrop, "RareGlow": (lambda: glow(CYAN)), "PirateGlow": (lambda: glow(GOLD)),
        "Pirate": pirate, "SpeechBubble": speech_bubble, "SeaBackdrop": sea_backdrop,
    }
    drawings = {name: (name + ".svg", make, None) for name, make in frame.items()}
    drawings["ProgressBar"] = ("ProgressBar.svg", progress_bar, [0.0, 0.5])
    with open(os.path.join(ROOT, "game", "state", "BossID.h"), encoding="utf-8") as header:
        import re
        bosses = re.findall(r"X\((\w+), (\d+)\)", header.read())
    for name, value in bosses:
        drawings["BossFace_" + name] = (f"BossFace_{name}.svg", (lambda v=int(value): boss_face(v)), None)
    write_collection(drawings, ART, os.path.join(SPRITES, "Progression.sprites.json"), 400, ROOT)

    parts = {}
    with open(os.path.join(ROOT, "data", "tables", "weapon_parts.csv"), encoding="utf-8") as table:
        for row in csv.DictReader(table):
            name = row["weaponPartID"].strip()
            if name:
                parts["PartIcon_" + name] = (name + ".svg", (lambda n=name: part_icon(n)), None)
    write_collection(parts, PARTS, os.path.join(SPRITES, "PartIcons.sprites.json"), 400, ROOT)


if __name__ == "__main__":
    main()
