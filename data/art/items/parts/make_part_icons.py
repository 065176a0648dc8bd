#!/usr/bin/env python3
"""Writes the weapon-part icons (flat shapes, dark outline, palette of data/art/PALETTE.md) and
the sprite collection data/sprites/Parts.sprites.json. Run from anywhere; output is checked in."""
import json
import math
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parents[2]
INK, W = "#2b2d42", 6
SKIN, SHIRT, DARK, RED, RED2 = "#f4c095", "#4d8fcc", "#3a4f7a", "#d7263d", "#a11d2e"
GOLD, GOLD2, CYAN, CYANL = "#f6c453", "#d99a21", "#5bc0eb", "#bde8f7"
METAL, METAL2, WOOD, WOOD2 = "#c9d1d9", "#8a96a3", "#a0673c", "#7a4a26"
GREEN, GREEN2, CREAM, CREAM2, WHITE = "#3e7c59", "#2f5f44", "#efe3c8", "#dccca8", "#ffffff"


def st(fill):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round" stroke-linecap="round"'


def line(d, colour=INK, width=W):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def gear(cx, cy, r, teeth, fill, shade):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.78
        for da in (-0.22, 0.22):
            pts.append(f"{cx + rr * math.cos(a + da * math.pi / teeth):.1f},{cy + rr * math.sin(a + da * math.pi / teeth):.1f}")
    return (f'<polygon points="{" ".join(pts)}" {st(fill)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.1f}" {st(shade)}/>')


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" {st(fill)}/>'


PARTS = {
    "Gear": gear(64, 64, 50, 8, METAL, METAL2),
    "Spring": line("M40 22 L88 34 L40 46 L88 58 L40 70 L88 82 L40 94 L88 106", METAL2, 14)
    + line("M40 22 L88 34 L40 46 L88 58 L40 70 L88 82 L40 94 L88 106", METAL, 6),
    "Screw": f'<rect x="34" y="18" width="60" height="22" rx="6" {st(METAL)}/>'
    f'<path d="M50 40 L78 40 L74 100 L64 114 L54 100 Z" {st(METAL2)}/>'
    + line("M52 56 L76 50 M52 72 L76 66 M54 88 L74 82"),
    "Battery": f'<rect x="30" y="30" width="68" height="84" rx="8" {st(GOLD)}/>'
    f'<rect x="50" y="16" width="28" height="14" rx="3" {st(METAL)}/>'
    + line("M64 56 L64 88 M48 72 L80 72", INK, 8),
    "Motor": f'<rect x="18" y="34" width="76" height="60" rx="10" {st(SHIRT)}/>'
    f'<rect x="94" y="56" width="20" height="16" {st(METAL)}/>'
    + line("M34 50 L34 78 M50 50 L50 78 M66 50 L66 78 M82 50 L82 78", DARK, 6),
    "Chain": f'<ellipse cx="44" cy="64" rx="30" ry="18" fill="none" stroke="{INK}" stroke-width="18"/>'
    f'<ellipse cx="44" cy="64" rx="30" ry="18" fill="none" stroke="{METAL}" stroke-width="8"/>'
    f'<ellipse cx="84" cy="64" rx="30" ry="18" fill="none" stroke="{INK}" stroke-width="18"/>'
    f'<ellipse cx="84" cy="64" rx="30" ry="18" fill="none" stroke="{METAL2}" stroke-width="8"/>',
    "Blade": f'<path d="M20 92 L96 16 L112 28 L40 108 Z" {st(METAL)}/>' + line("M34 98 L100 26", METAL2, 5),
    "Handle": f'<rect x="44" y="14" width="40" height="100" rx="16" {st(WOOD)}/>'
    + line("M46 40 L82 40 M46 60 L82 60 M46 80 L82 80", WOOD2, 6),
    "Barrel": f'<rect x="10" y="48" width="108" height="32" rx="6" {st(METAL2)}/>'
    f'<rect x="96" y="42" width="20" height="44" rx="4" {st(METAL)}/>',
    "Trigger": f'<path d="M40 20 L88 20 L88 40 L70 40 Q62 80 86 104 L66 110 Q40 80 48 40 L40 40 Z" {st(METAL2)}/>',
    "Fuse": f'<rect x="36" y="44" width="56" height="70" rx="10" {st(RED)}/>'
    + line("M64 44 Q64 26 80 22 Q92 18 96 10", WOOD2, 6)
    + f'<circle cx="98" cy="12" r="8" {st(GOLD)}/>',
    "Magnet": f'<path d="M22 24 L52 24 L52 70 Q52 86 64 86 Q76 86 76 70 L76 24 L106 24 L106 70 Q106 116 64 116 Q22 116 22 70 Z" {st(RED)}/>'
    f'<rect x="22" y="24" width="30" height="20" {st(METAL)}/><rect x="76" y="24" width="30" height="20" {st(METAL)}/>',
    "CopperCoil": f'<rect x="52" y="12" width="24" height="104" rx="6" {st(METAL2)}/>'
    + "".join(f'<ellipse cx="64" cy="{y}" rx="38" ry="10" {st(GOLD2)}/>' for y in (32, 50, 68, 86, 104)),
    "Lens": f'<circle cx="64" cy="64" r="48" {st(METAL2)}/><circle cx="64" cy="64" r="36" {st(CYAN)}/>'
    + line("M44 52 Q50 40 62 36", WHITE, 7),
    "Gunpowder": f'<path d="M30 112 Q18 70 40 46 L34 30 L94 30 L88 46 Q110 70 98 112 Z" {st(CREAM2)}/>'
    + line("M40 40 L88 40", WOOD2, 6) + f'<circle cx="64" cy="82" r="16" {st(INK)}/>',
    "Rubber": f'<circle cx="64" cy="64" r="48" {st(DARK)}/><circle cx="64" cy="64" r="20" {st(CREAM)}/>',
    "Crystal": f'<polygon points="64,10 100,42 88,114 40,114 28,42" {st(CYAN)}/>'
    + line("M28 42 L100 42 M64 10 L52 42 L64 114 M64 10 L76 42 L64 114", CYANL, 4),
    "GoldenBolt": f'<polygon points="40,20 88,20 104,44 88,68 40,68 24,44" {st(GOLD)}/>'
    f'<rect x="52" y="68" width="24" height="46" {st(GOLD2)}/>',
    "Circuit": f'<rect x="16" y="24" width="96" height="80" rx="6" {st(GREEN)}/>'
    + line("M30 44 L60 44 L70 54 L98 54 M30 84 L54 84 L64 74 L98 74", GOLD, 5)
    + f'<rect x="54" y="58" width="22" height="12" {st(INK)}/>',
    "Nozzle": f'<path d="M18 40 L70 52 L110 56 L110 72 L70 76 L18 88 Z" {st(METAL)}/>'
    + line("M70 52 L70 76", METAL2, 6),
    "Wick": line("M30 112 Q50 90 40 70 Q30 50 56 34", WOOD2, 10)
    + f'<path d="M60 36 Q50 20 66 6 Q70 22 84 26 Q80 44 60 36 Z" {st(GOLD)}/>'
    f'<path d="M64 32 Q60 24 68 16 Q70 26 76 28 Q74 36 64 32 Z" fill="{RED}"/>',
    "Candy": f'<polygon points="36,64 12,42 12,86" {st(RED)}/><polygon points="92,64 116,42 116,86" {st(RED)}/>'
    f'<circle cx="64" cy="64" r="30" {st(RED)}/>' + line("M46 48 Q64 64 82 80", WHITE, 6),
    "PlasmaCell": f'<rect x="36" y="14" width="56" height="100" rx="12" {st(METAL2)}/>'
    f'<rect x="48" y="28" width="32" height="72" rx="8" {st(CYAN)}/>' + line("M64 38 L56 62 L72 62 L62 90", WHITE, 5),
    "DragonScale": f'<path d="M64 14 Q110 30 104 74 Q96 108 64 116 Q32 108 24 74 Q18 30 64 14 Z" {st(GREEN)}/>'
    + line("M40 70 Q64 90 88 70 M46 48 Q64 64 82 48", GREEN2, 6),
    "MagicDust": star(56, 60, 40, GOLD) + star(96, 96, 16, CYAN) + star(98, 26, 12, WHITE),
    "PirateCompass": f'<circle cx="64" cy="64" r="48" {st(GOLD2)}/><circle cx="64" cy="64" r="36" {st(CREAM)}/>'
    f'<polygon points="64,30 74,64 64,98 54,64" {st(RED)}/><circle cx="64" cy="64" r="6" fill="{INK}"/>',
    "PirateHook": line("M64 12 L64 64 Q64 104 38 104 Q18 104 18 84", INK, 20)
    + line("M64 12 L64 64 Q64 104 38 104 Q18 104 18 84", METAL, 10)
    + f'<rect x="48" y="8" width="32" height="22" rx="4" {st(WOOD)}/>',
    "TreasureMap": f'<path d="M16 26 L48 16 L80 26 L112 16 L112 102 L80 112 L48 102 L16 112 Z" {st(CREAM)}/>'
    + line("M48 16 L48 102 M80 26 L80 112", CREAM2, 5) + line("M58 58 L74 74 M74 58 L58 74", RED, 8),
    "GhostEssence": f'<path d="M28 112 L28 56 Q28 14 64 14 Q100 14 100 56 L100 112 L88 100 L76 112 L64 100 L52 112 L40 100 Z" {st(WHITE)}/>'
    f'<circle cx="52" cy="54" r="7" fill="{INK}"/><circle cx="78" cy="54" r="7" fill="{INK}"/>',
    "RuneStone": f'<path d="M30 104 Q18 60 36 30 Q64 10 92 30 Q112 60 98 104 Z" {st(METAL2)}/>'
    + line("M64 36 L64 88 M64 52 L82 40 M64 70 L46 58", CYAN, 7),
}

EXTRA = {
    # The placeholder picture of a part not yet revealed.
    "PartUnknown": line("M46 44 Q46 22 64 22 Q84 22 84 42 Q84 56 64 64 L64 80", INK, 14)
    + f'<circle cx="64" cy="102" r="9" fill="{INK}"/>',
    # The icon's backdrop, tinted with the pickup's colour.
    "PartBack": f'<circle cx="64" cy="64" r="56" {st(WHITE)}/>',
    # The cover taken off at the reveal, and the white flash put under it.
    "PartHidden": f'<circle cx="64" cy="64" r="50" fill="{METAL2}"/>',
    "PartReveal": star(64, 64, 62, WHITE),
    # The pickup lying on the stage: a crate (tinted) with a dark gear mark.
    "PartBox": f'<rect x="12" y="12" width="104" height="104" rx="14" {st(WHITE)}/>'
    + line("M12 40 L116 40", INK, 5),
    "PartBoxMark": gear(64, 76, 28, 6, METAL, METAL2),
}


def write(name, body):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n  {body}\n</svg>\n'
    (HERE / f"{name}.svg").write_text(svg)


def main():
    sprites = []
    for name, body in EXTRA.items():
        write(name, body)
        sprites.append({"name": name, "art": f"art/items/parts/{name}.svg"})
    for part, body in PARTS.items():
        name = f"Part_{part}"
        write(name, body)
        sprites.append({"name": name, "art": f"art/items/parts/{name}.svg"})
    collection = {"pixelsPerUnit": 256, "sprites": sprites}
    (DATA / "sprites" / "Parts.sprites.json").write_text(json.dumps(collection, indent=2) + "\n")


if __name__ == "__main__":
    main()
