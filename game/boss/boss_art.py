"""The bosses' drawings: flat fills of the palette (data/art/PALETTE.md) with dark outlines.
Every boss also gets its own wounds, one drawing per wound kind and level.

Heads, hands and feet are drawn in fixed design frames and scaled to each boss's proportions;
bodies are drawn straight onto the body's box, so the art always covers the colliders. The
faces (expressions) are shared by every boss and drawn over the head.
"""
import math

PIXELS_PER_UNIT = 720
INK = "#2b2d42"
SKIN = ("#f4c095", "#e09f7d")
SHIRT = ("#4d8fcc", "#3a6fa3")
NAVY = ("#3a4f7a", "#2b3a5c")
RED = ("#d7263d", "#a11d2e")
GOLD = ("#f6c453", "#d99a21")
CYAN = ("#5bc0eb", "#bde8f7")
METAL = ("#c9d1d9", "#8a96a3")
WOOD = ("#a0673c", "#7a4a26")
GREEN = ("#3e7c59", "#2f5f44")
CREAM = ("#efe3c8", "#dccca8")
WHITE = "#ffffff"
CLOWN_SKIN = (WHITE, CREAM[1])

FACES = {"Face_Normal_0": "face_normal", "Face_Idle_0": "face_idle", "Face_Pain_0": "face_pain",
         "Face_Surprised_0": "face_surprise", "Face_Dizzy_0": "face_dizzy",
         "Face_KnockedOut_0": "face_knockedout", "Face_Laughing_0": "face_laugh",
         "Face_Annoyed_0": "face_annoyed", "Face_Cheeky_0": "face_cheeky", "Face_Sick_0": "face_sick",
         "Face_Angry_0": "face_angry", "Face_Dazzled_0": "face_dazzled", "Face_Hmm_0": "face_hmm",
         "Face_Possessed_0": "face_possessed", "Face_Dumb_0": "face_dumb", "Face_Whacked_0": "face_whacked"}


def shape(tag, fill, stroke, line, attrs):
    parts = [f"<{tag}"] + [f'{key}="{value}"' for key, value in attrs.items()] + [f'fill="{fill}"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{line}" stroke-linejoin="round" stroke-linecap="round"')
    return " ".join(parts) + "/>"


def path(d, fill="none", stroke=INK, width=6):
    return shape("path", fill, stroke, width, {"d": d})


def circle(x, y, r, fill, stroke=INK, width=6):
    return shape("circle", fill, stroke, width, {"cx": f"{x:g}", "cy": f"{y:g}", "r": f"{r:g}"})


def ellipse(x, y, rx, ry, fill, stroke=INK, width=6):
    return shape("ellipse", fill, stroke, width, {"cx": f"{x:g}", "cy": f"{y:g}", "rx": f"{rx:g}", "ry": f"{ry:g}"})


def rect(x, y, w, h, fill, stroke=INK, width=6, rx=0):
    return shape("rect", fill, stroke, width, {"x": f"{x:g}", "y": f"{y:g}", "width": f"{w:g}", "height": f"{h:g}", "rx": f"{rx:g}"})


def svg(width, height, body, tx=0.0, ty=0.0, sx=1.0, sy=1.0):
    w, h = round(width), round(height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<g transform="translate({tx:.2f} {ty:.2f}) scale({sx:.4f} {sy:.4f})">\n' + "\n".join(body) + "\n</g>\n</svg>\n")


# --- heads ----------------------------------------------------------------------------------------
# Design frame: 256 x 256, the head's oval centred at (128, 136) (rx 96, ry 108), the sprite's
# pivot at (128, 128) like the Principal's. Extra room above (hats) or below (beards) is added.

def base_head(skin, ears=True, nose=True):
    out = []
    if ears:
        out += [ellipse(34, 138, 20, 28, skin[1]), ellipse(222, 138, 20, 28, skin[1])]
    out.append(ellipse(128, 136, 96, 108, skin[0]))
    if nose:
        out.append(ellipse(128, 158, 12, 9, skin[1], stroke=None))
    return out


def glasses(frame=INK):
    return [circle(92, 132, 28, "none", frame, 5), circle(164, 132, 28, "none", frame, 5),
            path("M120 128 Q128 120 136 128", stroke=frame, width=5),
            path("M64 128 L40 120", stroke=frame, width=5), path("M192 128 L216 120", stroke=frame, width=5)]


def fringe(colour):
    return path("M36 114 C38 44 88 22 128 22 C168 22 218 44 220 114 C212 84 194 62 128 58 "
                "C62 62 44 84 36 114 Z", colour)


def head_teacher():
    hair = WOOD
    back = [ellipse(128, 128, 112, 112, hair[1]), circle(128, 14, 30, hair[0])]
    front = [path("M36 122 C36 48 88 26 128 26 C168 26 220 48 220 122 C198 92 168 70 132 78 "
                  "C112 66 70 80 36 122 Z", hair[0]),
             path("M118 34 Q124 54 132 76", stroke=hair[1], width=5)]
    return back + base_head(SKIN) + front + glasses(), 36, 0


def head_coach():
    cap = [path("M34 96 C34 28 80 8 128 8 C176 8 222 28 222 96 Z", RED[0]),
           path("M128 10 L128 94", stroke=RED[1], width=5),
           path("M120 94 Q196 78 252 98 Q200 114 120 104 Z", RED[1]),
           circle(128, 8, 9, RED[1], width=5),
           rect(36, 96, 12, 30, INK, stroke=None), rect(208, 96, 12, 30, INK, stroke=None)]
    return base_head(SKIN) + cap, 18, 0


def head_zombie():
    hair = path("M38 116 L46 58 L70 82 L82 34 L104 66 L122 24 L140 62 L160 28 L172 70 L198 44 "
                "L202 86 L220 112 C200 76 164 64 128 66 C92 64 58 76 38 116 Z", INK)
    scar = [path("M166 176 L204 150", stroke=RED[0], width=6),
            path("M176 160 L184 176 M188 152 L196 168", stroke=INK, width=4)]
    torn_ear = path("M206 120 L226 112 L222 130 L236 138 L222 158 L208 156", METAL[1])
    return base_head(METAL) + [hair, torn_ear] + scar, 10, 0


def star(x, y, r):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f} {y - rr * math.sin(a):.1f}")
    return path("M" + " L".join(pts) + " Z", GOLD[0], width=3)


def head_wizard():
    beard = [path("M40 150 Q42 214 82 248 Q112 290 128 304 Q144 290 174 248 Q214 214 216 150 "
                  "Q200 200 162 208 Q128 196 94 208 Q56 200 40 150 Z", WHITE),
             path("M90 190 Q110 174 128 184 Q146 174 166 190 Q146 200 128 194 Q110 200 90 190 Z", WHITE, width=5)]
    hat = [path("M50 74 Q96 -40 170 -128 Q164 -40 206 74 Z", SHIRT[0]),
           path("M64 48 Q128 30 194 48", stroke=GOLD[1], width=10),
           ellipse(128, 76, 122, 20, SHIRT[1]),
           star(104, 6, 14), star(150, -40, 11), star(156, 30, 9)]
    return base_head(SKIN) + beard + hat, 140, 52


def head_granny():
    hair = METAL
    curls = [circle(128, 18, 34, hair[0])]
    for x, y in [(46, 104), (56, 70), (80, 44), (110, 30), (146, 30), (176, 44), (200, 70), (210, 104)]:
        curls.append(circle(x, y, 28, hair[0], width=5))
    pearls = [circle(30, 170, 8, WHITE, width=3), circle(226, 170, 8, WHITE, width=3)]
    return base_head(SKIN) + curls + glasses(GOLD[1]) + pearls, 22, 0


def head_robot():
    out = [line for line in [
        path("M128 34 L128 -4", width=6), circle(128, -12, 14, RED[0]),
        rect(10, 108, 28, 58, METAL[1], rx=6), rect(218, 108, 28, 58, METAL[1], rx=6),
        rect(30, 30, 196, 208, METAL[0], rx=38),
        rect(74, 46, 108, 28, CYAN[1], width=5, rx=8),
        rect(72, 214, 112, 14, METAL[1], stroke=None, rx=6)]]
    for x, y in [(50, 50), (206, 50), (50, 218), (206, 218)]:
        out.append(circle(x, y, 5, INK, stroke=None))
    return out, 30, 0


def head_clown():
    puffs = []
    for x, y in [(44, 74), (28, 108), (34, 146), (212, 74), (228, 108), (222, 146)]:
        puffs.append(circle(x, y, 28, CYAN[0], width=5))
    hat = [path("M102 38 L130 -34 L156 38 Z", GOLD[0]), circle(130, -36, 10, RED[0], width=5)]
    face = [circle(128, 162, 22, RED[0]), circle(121, 154, 6, WHITE, stroke=None),
            circle(70, 178, 14, RED[0], stroke=None), circle(186, 178, 14, RED[0], stroke=None)]
    return puffs + base_head(CLOWN_SKIN, ears=False, nose=False) + face + hat, 50, 0


def head_plain(hair):
    # The custom-face bosses: nothing on the face, so a photo can be worn on it.
    return base_head(SKIN, nose=False) + [fringe(hair)], 0, 0


HEADS = {
    "Teacher": head_teacher, "Coach": head_coach, "Zombie": head_zombie, "Wizard": head_wizard,
    "Granny": head_granny, "Robot": head_robot, "Clown": head_clown,
    "PhotoBoss": lambda: head_plain(INK), "BossEditor": lambda: head_plain(WOOD[0]),
}


def head_svg(boss, radius):
    body, top, bottom = HEADS[boss]()
    k = radius * PIXELS_PER_UNIT / 100.8  # the Principal's head is 0.14 m
    width, height = 276 * k, (256 + top + bottom) * k
    anchor = [0.5, round((256 + bottom - 128) / (256 + top + bottom), 4)]
    return svg(width, height, body, tx=10 * k, ty=top * k, sx=k, sy=k), anchor


# --- bodies ---------------------------------------------------------------------------------------

class Box:
    """Maps (u, v), 0..1 over the body's box (v down), to pixels of a canvas with margins."""

    def __init__(self, w, h, mx=24, my=18):
        self.w, self.h, self.mx, self.my = w, h, mx, my

    def __call__(self, u, v):
        return f"{self.mx + u * self.w:.1f} {self.my + v * self.h:.1f}"

    def p(self, *points):
        """A path from letters and (u, v) pairs: p("M", (0, 0), "L", (1, 1), "Z")."""
        return " ".join(self(*item) if isinstance(item, tuple) else item for item in points)

    def x(self, u):
        return self.mx + u * self.w

    def y(self, v):
        return self.my + v * self.h


def torso(b, fill, top=0.08, waist=0.63):
    return path(b.p("M", (0.1, top), "Q", (0.5, top - 0.08), (0.9, top), "L", (1.0, waist),
                    "Q", (0.5, waist + 0.07), (0.0, waist), "Z"), fill)


def trousers(b, colours, belt=True):
    out = [path(b.p("M", (0.01, 0.62), "Q", (0.5, 0.69), (0.99, 0.62), "L", (1.01, 0.96),
                    "Q", (0.5, 1.0), (-0.01, 0.96), "Z"), colours[0]),
           path(b.p("M", (0.5, 0.72), "L", (0.5, 0.97)), stroke=colours[1], width=5)]
    if belt:
        out.append(rect(b.x(0.02), b.y(0.6), b.w * 0.96, 16, colours[1]))
    return out


def collar_v(b, fill=SKIN[0]):
    return path(b.p("M", (0.36, 0.04), "L", (0.5, 0.2), "L", (0.64, 0.04), "Z"), fill)


def buttons(b, colour, vs=(0.3, 0.42, 0.54), u=0.5):
    return [circle(b.x(u), b.y(v), 6, colour, width=3) for v in vs]


def body_teacher(b):
    skirt = path(b.p("M", (0.04, 0.6), "L", (0.96, 0.6), "L", (1.06, 0.97), "Q", (0.5, 1.02), (-0.06, 0.97), "Z"), NAVY[0])
    blouse = torso(b, WHITE)
    cardigan = [path(b.p("M", (0.1, 0.08), "Q", (0.25, 0.03), (0.38, 0.05), "L", (0.44, 0.64),
                         "Q", (0.2, 0.66), (0.0, 0.63), "Z"), RED[0]),
                path(b.p("M", (0.9, 0.08), "Q", (0.75, 0.03), (0.62, 0.05), "L", (0.56, 0.64),
                         "Q", (0.8, 0.66), (1.0, 0.63), "Z"), RED[0])]
    pleats = [path(b.p("M", (0.3, 0.66), "L", (0.26, 0.96)), stroke=NAVY[1], width=5),
              path(b.p("M", (0.7, 0.66), "L", (0.74, 0.96)), stroke=NAVY[1], width=5)]
    return [skirt] + pleats + [blouse, collar_v(b)] + cardigan + [circle(b.x(0.5), b.y(0.24), 9, GOLD[0], width=4)]


def body_coach(b):
    out = [torso(b, GREEN[0], waist=0.64)]
    out += trousers(b, GREEN, belt=False)
    out += [path(b.p("M", (0.04, 0.3), "L", (0.02, 0.6)), stroke=WHITE, width=8),
            path(b.p("M", (0.96, 0.3), "L", (0.98, 0.6)), stroke=WHITE, width=8),
            path(b.p("M", (0.0, 0.68), "L", (0.0, 0.95)), stroke=WHITE, width=8),
            path(b.p("M", (1.0, 0.68), "L", (1.0, 0.95)), stroke=WHITE, width=8),
            path(b.p("M", (0.5, 0.08), "L", (0.5, 0.64)), stroke=METAL[1], width=5),
            path(b.p("M", (0.4, 0.05), "Q", (0.42, 0.34), (0.66, 0.36)), stroke=RED[0], width=4),
            path(b.p("M", (0.6, 0.05), "Q", (0.62, 0.2), (0.66, 0.33)), stroke=RED[0], width=4),
            rect(b.x(0.6), b.y(0.33), b.w * 0.2, b.h * 0.07, METAL[0], width=4, rx=6)]
    return out


def body_zombie(b):
    legs = [path(b.p("M", (0.02, 0.62), "Q", (0.5, 0.68), (0.98, 0.62), "L", (1.0, 0.9), "L", (0.9, 0.97),
                     "L", (0.8, 0.9), "L", (0.66, 0.98), "L", (0.5, 0.92), "L", (0.34, 0.98), "L", (0.2, 0.9),
                     "L", (0.1, 0.97), "L", (0.0, 0.9), "Z"), WOOD[0]),
            path(b.p("M", (0.5, 0.7), "L", (0.5, 0.92)), stroke=WOOD[1], width=5)]
    shirt = path(b.p("M", (0.1, 0.08), "Q", (0.5, 0.0), (0.9, 0.08), "L", (1.0, 0.66), "L", (0.86, 0.6),
                     "L", (0.74, 0.7), "L", (0.6, 0.6), "L", (0.46, 0.69), "L", (0.32, 0.6), "L", (0.18, 0.7),
                     "L", (0.0, 0.64), "Z"), GREEN[0])
    patch = [path(b.p("M", (0.58, 0.2), "L", (0.8, 0.24), "L", (0.76, 0.42), "L", (0.6, 0.38), "Z"), METAL[0]),
             path(b.p("M", (0.2, 0.3), "L", (0.42, 0.36)), stroke=RED[0], width=5),
             path(b.p("M", (0.26, 0.27), "L", (0.25, 0.37), "M", (0.33, 0.29), "L", (0.32, 0.39)), width=4)]
    return legs + [shirt, collar_v(b, METAL[0])] + patch


def body_wizard(b):
    robe = path(b.p("M", (0.12, 0.06), "Q", (0.5, -0.02), (0.88, 0.06), "L", (1.06, 0.97),
                    "Q", (0.5, 1.03), (-0.06, 0.97), "Z"), SHIRT[0])
    trim = [path(b.p("M", (0.5, 0.04), "L", (0.5, 0.99)), stroke=GOLD[0], width=12),
            path(b.p("M", (0.5, 0.04), "L", (0.5, 0.99)), stroke=GOLD[1], width=3),
            path(b.p("M", (0.06, 0.5), "Q", (0.5, 0.58), (0.94, 0.5)), stroke=GOLD[1], width=8)]
    return [robe] + trim + [star(b.x(0.26), b.y(0.3), 13), star(b.x(0.76), b.y(0.72), 13), star(b.x(0.24), b.y(0.8), 10)]


def body_granny(b):
    skirt = path(b.p("M", (0.04, 0.58), "L", (0.96, 0.58), "L", (1.04, 0.97), "Q", (0.5, 1.02), (-0.04, 0.97), "Z"), GREEN[0])
    cardigan = torso(b, CREAM[0], waist=0.62)
    shawl = path(b.p("M", (0.12, 0.07), "Q", (0.5, 0.0), (0.88, 0.07), "L", (0.74, 0.26), "Q", (0.5, 0.34),
                     (0.26, 0.26), "Z"), RED[0])
    pearls = [circle(b.x(0.5 + 0.1 * i), b.y(0.22 + 0.02 * abs(i)), 5, WHITE, width=3) for i in (-2, -1, 0, 1, 2)]
    return [skirt, path(b.p("M", (0.3, 0.64), "L", (0.28, 0.96)), stroke=GREEN[1], width=5), cardigan, shawl] + \
        pearls + buttons(b, WOOD[0], vs=(0.4, 0.5))


def body_robot(b):
    out = [rect(b.x(0.0), b.y(0.02), b.w, b.h * 0.62, METAL[0], rx=22),
           rect(b.x(0.06), b.y(0.6), b.w * 0.88, b.h * 0.36, METAL[1], rx=14),
           rect(b.x(0.24), b.y(0.14), b.w * 0.52, b.h * 0.3, CYAN[1], width=5, rx=10),
           circle(b.x(0.36), b.y(0.29), 8, RED[0], width=4), circle(b.x(0.5), b.y(0.29), 8, GOLD[0], width=4),
           circle(b.x(0.64), b.y(0.29), 8, CYAN[0], width=4),
           path(b.p("M", (0.5, 0.66), "L", (0.5, 0.94)), width=5)]
    for u, v in [(0.08, 0.08), (0.92, 0.08), (0.08, 0.56), (0.92, 0.56)]:
        out.append(circle(b.x(u), b.y(v), 5, INK, stroke=None))
    return out


def body_clown(b):
    out = [torso(b, GOLD[0], waist=0.62)] + trousers(b, RED, belt=False)
    for u, v in [(0.24, 0.3), (0.74, 0.22), (0.8, 0.5), (0.2, 0.54), (0.3, 0.82), (0.72, 0.84)]:
        out.append(circle(b.x(u), b.y(v), 11, RED[0] if v < 0.6 else GOLD[0], width=4))
    out += buttons(b, RED[0], vs=(0.3, 0.45))
    for i in range(7):
        out.append(circle(b.x(0.2 + i * 0.1), b.y(0.05), 15, WHITE, width=5))
    return out


def body_suit(jacket, shirt, tie):
    def draw(b):
        out = [torso(b, jacket[0])] + trousers(b, NAVY if jacket != NAVY else (NAVY[1], INK))
        out += [path(b.p("M", (0.34, 0.04), "L", (0.5, 0.36), "L", (0.66, 0.04), "Z"), shirt),
                path(b.p("M", (0.46, 0.08), "L", (0.54, 0.08), "L", (0.57, 0.3), "L", (0.5, 0.38), "L", (0.43, 0.3), "Z"), tie, width=4),
                path(b.p("M", (0.34, 0.04), "L", (0.42, 0.42), "L", (0.5, 0.36)), stroke=INK, width=5),
                path(b.p("M", (0.66, 0.04), "L", (0.58, 0.42), "L", (0.5, 0.36)), stroke=INK, width=5)]
        return out + buttons(b, jacket[1], vs=(0.46, 0.55))
    return draw


BODIES = {
    "Teacher": body_teacher, "Coach": body_coach, "Zombie": body_zombie, "Wizard": body_wizard,
    "Granny": body_granny, "Robot": body_robot, "Clown": body_clown,
    "PhotoBoss": body_suit(NAVY, WHITE, RED[0]), "BossEditor": body_suit(WOOD, CREAM[0], GREEN[0]),
}


def body_svg(boss, size):
    b = Box(size[0] * PIXELS_PER_UNIT, size[1] * PIXELS_PER_UNIT)
    return svg(b.w + 2 * b.mx, b.h + 2 * b.my, BODIES[boss](b))


# --- hands and feet -------------------------------------------------------------------------------
# Hands in a 96 x 96 frame (the Principal's: radius 0.05, height 0.12), feet in 128 x 96
# (radius 0.05, length 0.16); both stretched to the boss's capsule.

HANDS = {  # sleeve, hand (skin or glove), style
    "Teacher": (RED[0], SKIN, "hand"), "Coach": (GREEN[0], SKIN, "hand"), "Zombie": (GREEN[0], METAL, "claw"),
    "Wizard": (SHIRT[0], SKIN, "hand"), "Granny": (CREAM[0], SKIN, "hand"), "Robot": (METAL[1], METAL, "robot"),
    "Clown": (GOLD[0], (WHITE, CREAM[1]), "hand"), "PhotoBoss": (NAVY[0], SKIN, "hand"), "BossEditor": (WOOD[0], SKIN, "hand"),
}
FEET = {  # leg, shoe, sole
    "Teacher": (SKIN[0], RED, RED[1]), "Coach": (GREEN[0], (WHITE, CREAM[1]), RED[0]), "Zombie": (WOOD[0], METAL, None),
    "Wizard": (SHIRT[0], GOLD, GOLD[1]), "Granny": (CREAM[1], WOOD, WOOD[1]), "Robot": (METAL[1], METAL, INK),
    "Clown": (RED[0], RED, WHITE), "PhotoBoss": (NAVY[1], (INK, INK), NAVY[0]), "BossEditor": (NAVY[0], WOOD, WOOD[1]),
}


def hand_art(boss):
    sleeve, hand, style = HANDS[boss]
    out = [rect(28, 4, 40, 30, sleeve, rx=6)]
    if style == "robot":
        out += [rect(30, 30, 36, 34, hand[0], rx=8),
                path("M34 62 L24 90 L40 88 L46 66", hand[1]), path("M62 62 L72 90 L56 88 L50 66", hand[1])]
        return out
    out += [path("M24 40 Q20 28 34 28 L62 28 Q76 28 72 40 L74 70 Q74 90 48 90 Q22 90 22 70 Z", hand[0]),
            path("M22 56 Q10 50 12 40 Q16 32 26 42", hand[0])]
    if style == "claw":
        out.append(path("M30 88 L28 96 M44 90 L44 98 M58 88 L62 96", width=4))
        out.append(path("M40 62 L40 80 M52 62 L52 80", stroke=hand[1], width=5))
    else:
        out.append(path("M40 62 L40 80 M52 62 L52 80", stroke=hand[1], width=5))
    return out


def foot_art(boss):
    leg, shoe, sole = FEET[boss]
    out = [rect(30, 4, 44, 40, leg, rx=6)]
    if boss == "Zombie":  # bare, ragged toes
        out += [path("M22 44 L80 44 Q118 48 120 76 L120 86 L14 86 L14 58 Q14 44 22 44 Z", shoe[0]),
                path("M96 62 L96 84 M108 66 L108 84", stroke=shoe[1], width=4)]
        return out
    if boss == "Wizard":  # curled slipper
        out += [path("M18 46 L80 46 Q110 48 118 66 Q126 50 124 40 Q134 60 122 86 L14 86 L14 58 Q14 46 18 46 Z", shoe[0])]
    else:
        out += [path("M22 44 L80 44 Q120 46 122 74 L122 86 L14 86 L14 58 Q14 44 22 44 Z", shoe[0])]
    if sole:
        out.append(rect(14, 76, 108, 12, sole, width=5, rx=4))
    if boss == "Coach":
        out.append(path("M44 54 L70 70 M58 52 L84 68", stroke=RED[0], width=5))
    if boss == "Robot":
        out.append(circle(40, 62, 5, INK, stroke=None))
        out.append(circle(96, 62, 5, INK, stroke=None))
    return out


def hand_svg(boss, capsule, mirrored=False):
    sx, sy = capsule[0] / 0.05, (capsule[1] + capsule[0]) / 0.17
    width = 96 * sx
    return svg(width, 100 * sy, hand_art(boss), tx=width if mirrored else 0.0, sx=-sx if mirrored else sx, sy=sy)


def foot_svg(boss, capsule, mirrored=False):
    sx, sy = (capsule[1] + capsule[0]) / 0.21, capsule[0] / 0.05
    width = 128 * sx
    return svg(width, 96 * sy, foot_art(boss), tx=width if mirrored else 0.0, sx=-sx if mirrored else sx, sy=sy)


# --- wounds ---------------------------------------------------------------------------------------
# Every wound kind that lands on a part (cut, gash, bruise, scorch, stab, smash, freeze), in two
# levels, in a 128 x 128 frame, in the boss's own look: its blood (the zombie's is green ooze),
# bruises shaded from its own skin, the robot dented and scratched instead of bleeding. The
# shapes are jittered by a generator seeded with the boss's name, so no two bosses match.

WOUND_KINDS = ["Cut", "Gash", "Bruise", "Scorch", "Stab", "Smash", "Freeze"]
WOUND_LEVELS = 2
PURPLE = ("#3a4f7a", "#2b3a5c")  # bruises: the palette's navy
BLOOD = {"Zombie": GREEN}


class Jitter:
    """A small seeded generator (the same boss always gets the same shapes)."""

    def __init__(self, name):
        self.state = sum((i + 1) * ord(c) for i, c in enumerate(name)) & 0xFFFFFFFF

    def __call__(self, lo=0.0, hi=1.0):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return lo + (hi - lo) * self.state / 4294967296.0


def blob(cx, cy, r, n, j, spread=0.25):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + j(-spread, spread))
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def wound_cut(look, level, j):
    blood = look["blood"]
    out = []
    for k in range(level + 1):
        y0, y1 = 96 - 22 * k + j(-6, 6), 30 + 14 * k + j(-6, 6)
        if look["robot"]:
            out += [path(f"M22 {y0:.0f} L106 {y1:.0f}", stroke=INK, width=9),
                    path(f"M22 {y0:.0f} L106 {y1:.0f}", stroke=METAL[0], width=4)]
        else:
            out += [path(f"M20 {y0 + 6:.0f} Q56 {(y0 + y1) / 2 + 14:.0f} 108 {y1:.0f} Q64 {(y0 + y1) / 2 - 4:.0f} 26 {y0 + 10:.0f} Z",
                         blood[1], width=5),
                    path(f"M36 {y0:.0f} Q64 {(y0 + y1) / 2 + 2:.0f} 96 {y1 + 8:.0f}", stroke=blood[0], width=5)]
    if look["robot"]:
        out.append(circle(104, 32, 6, GOLD[0], width=3))
    else:
        out.append(circle(98 + j(-8, 8), 62, 5, blood[0], stroke=None))
    return out


def wound_gash(look, level, j):
    blood = look["blood"]
    w = 34 + 14 * level
    out = [path(f"M{64 - w} 70 Q64 {38 - 8 * level} {64 + w} 58 Q64 {92 + 6 * level} {64 - w} 70 Z",
                INK if look["robot"] else blood[1], width=5)]
    if look["robot"]:
        out += [path("M48 66 Q56 52 62 70 M70 60 Q78 48 84 66", stroke=RED[0], width=4),
                path("M56 74 Q66 62 74 76", stroke=GOLD[0], width=4)]
    else:
        out.append(path(f"M{70 - w} 68 Q64 {52 - 6 * level} {58 + w} 60", stroke=blood[0], width=6))
        for k in range(level + 1):
            x = 50 + 22 * k + j(-5, 5)
            out.append(path(f"M{x:.0f} {84 + 2 * level} L{x:.0f} {100 + 8 * k}", stroke=blood[1], width=6))
    return out


def wound_bruise(look, level, j):
    if look["robot"]:  # a dent: rings of shade
        r = 30 + 10 * level
        return [circle(64, 64, r, METAL[1], width=5), circle(60, 60, r * 0.55, METAL[0], stroke=INK, width=3),
                path(f"M{64 - r * 0.7:.0f} {64 + r * 0.4:.0f} Q64 {64 + r * 0.9:.0f} {64 + r * 0.7:.0f} {64 + r * 0.3:.0f}",
                     stroke=INK, width=4)]
    skin = look["skin"]
    out = [path(blob(64, 64, 34 + 10 * level, 9, j), skin[1], stroke=None),
           path(blob(64, 64, 24 + 8 * level, 9, j), PURPLE[0], width=4),
           path(blob(60, 60, 11 + 4 * level, 7, j), PURPLE[1], stroke=None)]
    if level:
        out.append(path(blob(92, 92, 14, 7, j), PURPLE[0], width=3))
    return out


def wound_scorch(look, level, j):
    r = 36 + 10 * level
    out = [path(blob(64, 64, r, 12, j, 0.35), INK, stroke=None),
           path(blob(64, 64, r * 0.55, 9, j, 0.3), WOOD[1], stroke=None)]
    for k in range(3 + 2 * level):
        a = j(0, 2 * math.pi)
        d = j(0.2, 0.6) * r
        out.append(circle(64 + d * math.cos(a), 64 + d * math.sin(a), 4 + 2 * level, GOLD[0] if k % 2 else RED[0], stroke=None))
    return out


def wound_stab(look, level, j):
    blood = look["blood"]
    out = []
    for k in range(level + 1):
        x, y = 58 + 18 * k + j(-4, 4), 60 - 14 * k + j(-4, 4)
        if look["robot"]:
            out += [circle(x, y, 20, METAL[1], width=4), circle(x, y, 10, INK, stroke=None),
                    path(f"M{x - 5:.0f} {y:.0f} L{x + 5:.0f} {y:.0f}", stroke=GOLD[0], width=3)]
        else:
            out += [ellipse(x, y, 22, 16, blood[0], width=4), ellipse(x, y, 11, 8, blood[1], stroke=None),
                    path(f"M{x:.0f} {y + 12:.0f} L{x:.0f} {y + 30 + 6 * level:.0f}", stroke=blood[0], width=6)]
    return out


def wound_smash(look, level, j):
    base = METAL[1] if look["robot"] else look["skin"][1]
    r = 34 + 10 * level
    out = [path(blob(64, 64, r, 10, j, 0.15), base, width=5)]
    cracks = []
    for k in range(4 + 2 * level):
        a = 2 * math.pi * k / (4 + 2 * level) + j(-0.3, 0.3)
        mid = (64 + 0.5 * r * math.cos(a + 0.2), 64 + 0.5 * r * math.sin(a + 0.2))
        end = (64 + 0.95 * r * math.cos(a), 64 + 0.95 * r * math.sin(a))
        cracks.append(f"M64 64 L{mid[0]:.0f} {mid[1]:.0f} L{end[0]:.0f} {end[1]:.0f}")
    out.append(path(" ".join(cracks), stroke=INK, width=4))
    if not look["robot"]:
        out.append(circle(64, 64, 8 + 3 * level, look["blood"][0], stroke=INK, width=3))
    return out


def wound_freeze(look, level, j):
    r = 34 + 12 * level
    out = [path(blob(64, 64, r, 8, j, 0.3), CYAN[1], width=4)]
    spikes = []
    for k in range(6):
        a = math.pi * k / 3 + j(-0.2, 0.2)
        spikes.append(f"M64 64 L{64 + 0.8 * r * math.cos(a):.0f} {64 + 0.8 * r * math.sin(a):.0f}")
    out.append(path(" ".join(spikes), stroke=CYAN[0], width=6))
    out.append(circle(64, 64, 7, WHITE, stroke=CYAN[0], width=3))
    if level:
        out += [circle(40, 44, 5, WHITE, stroke=None), circle(88, 80, 4, WHITE, stroke=None)]
    return out


WOUND_ART = {"Cut": wound_cut, "Gash": wound_gash, "Bruise": wound_bruise, "Scorch": wound_scorch,
             "Stab": wound_stab, "Smash": wound_smash, "Freeze": wound_freeze}


def wound_files(boss):
    """{file name: svg} of every wound kind and level in the boss's look."""
    look = {"blood": BLOOD.get(boss, RED), "skin": HANDS.get(boss, (None, SKIN))[1], "robot": boss == "Robot"}
    j = Jitter(boss)
    return {f"wounds/{kind.lower()}_{level}.svg": svg(128, 128, WOUND_ART[kind](look, level, j))
            for kind in WOUND_KINDS for level in range(WOUND_LEVELS)}


def wound_sprites(build):
    """{sprite name: (file, pixel size)}: each drawing fitted to each part of this build."""
    px = PIXELS_PER_UNIT
    sizes = {"Head": 1.05 * build.head * px, "Body": 0.59 * build.body[0] * px,
             "LeftHand": 1.8 * build.hand[0] * px, "RightHand": 1.8 * build.hand[0] * px,
             "LeftFoot": 1.8 * build.foot[0] * px, "RightFoot": 1.8 * build.foot[0] * px}
    out = {}
    for kind in WOUND_KINDS:
        for part, size in sizes.items():
            for level in range(WOUND_LEVELS):
                out[f"Wound_{kind}_{part}_{level}"] = (f"wounds/{kind.lower()}_{level}.svg", round(size))
    return out


def draw_boss(boss, build):
    """The boss's files {name: svg text} and sprites {sprite name: (file or art path, anchor[, size])}."""
    head, head_anchor = head_svg(boss, build.head)
    # Mirrored pairs: thumbs and toes point outward on both sides.
    files = {"head.svg": head, "body.svg": body_svg(boss, build.body),
             "hand.svg": hand_svg(boss, build.hand), "hand_right.svg": hand_svg(boss, build.hand, True),
             "foot.svg": foot_svg(boss, build.foot), "foot_left.svg": foot_svg(boss, build.foot, True)}
    sprites = {"Head0": ("head.svg", head_anchor), "Body0": ("body.svg", None),
               "LeftHand0": ("hand.svg", None), "RightHand0": ("hand_right.svg", None),
               "LeftFoot0": ("foot_left.svg", None), "RightFoot0": ("foot.svg", None)}
    for name, file in FACES.items():
        sprites[name] = (f"art/boss/principal/{file}.svg", None)
    wound_art, wounds = draw_wounds(boss, build)
    files.update(wound_art)
    sprites.update(wounds)
    return files, sprites


def ice_block(build, level):
    """The ice block of a level (feet, then up to the hands, then the whole boss), drawn to the
    boss's size; its pivot is the body's centre, where the block is held."""
    bw, bh = build.body
    bottom = bh / 2 + 0.07 + build.foot[0] + 0.03
    top = [0.0, bh / 2 + 0.03, bh / 2 + 2 * build.head + 0.02][level]
    width = bw + 0.12 if level == 0 else bw + 2 * (0.065 + build.hand[0]) + 0.1
    w, h = round(width * PIXELS_PER_UNIT), round((top + bottom) * PIXELS_PER_UNIT)
    shine = [f"M{0.12 * w:.0f} {0.1 * h:.0f} L{0.3 * w:.0f} {0.06 * h:.0f}",
             f"M{0.12 * w:.0f} {0.18 * h:.0f} L{0.2 * w:.0f} {0.16 * h:.0f}",
             f"M{0.78 * w:.0f} {0.9 * h:.0f} L{0.88 * w:.0f} {0.8 * h:.0f}"]
    body = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="18" fill="{CYAN[1]}" fill-opacity="0.55" '
            f'stroke="{CYAN[0]}" stroke-width="8"/>', path(" ".join(shine), stroke=WHITE, width=8)]
    return svg(w, h, body), [0.5, round(bottom / (top + bottom), 4)]


def draw_wounds(boss, build):
    """The boss's wound files {name: svg text} and sprites {sprite name: (file, anchor[, size])}:
    every wound kind on every part, and the three ice blocks."""
    sprites = {name: (file, [0.5, 0.5], [size, size]) for name, (file, size) in wound_sprites(build).items()}
    files = wound_files(boss)
    for level in range(3):
        files[f"wounds/ice_block_{level}.svg"], anchor = ice_block(build, level)
        sprites[f"IceBlock_{level}"] = (f"wounds/ice_block_{level}.svg", anchor)
    return files, sprites
