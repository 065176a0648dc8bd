#!/usr/bin/env python3
"""Writes the boss's effect art and prefabs: the speech bubble, the crown, the electrified
overlays, the dizzy stars, the guts, and the particle effects (puke, tears, revive sparkle,
explosions). Run it after changing one; the output is checked in.

    python3 game/boss/make_boss_effects.py

Art goes to data/art/boss/effects/, the sprite collection to data/sprites/BossEffects.sprites.json
and the prefabs to data/prefabs/boss/.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "data", "art", "boss", "effects")
PREFABS = os.path.join(ROOT, "data", "prefabs", "boss")
COLLECTION = "sprites/BossEffects"
INK = "#2b2d42"
OUT = 'stroke="%s" stroke-width="6" stroke-linejoin="round"' % INK


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def zit(body):
    # Drawn on a 64-unit square but shown 112 pixels wide (0.175 units): a zit must read on the face
    # at a glance, about the size of its collider.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="0 0 64 64">\n%s\n</svg>\n'
            % body)


def bolt(points, fill="#f6c453"):
    return '  <polygon points="%s" fill="%s" %s/>' % (" ".join("%d,%d" % p for p in points), fill, OUT)


def zigzags(w, h, count):
    # Short lightning strokes spread over a part's outline.
    out = []
    for k in range(count):
        x = 20 + (w - 40) * (k % 3) / 2
        y = 20 + (h - 40) * (k // 3) / max(1, (count - 1) // 3)
        out.append('  <polyline points="%d,%d %d,%d %d,%d %d,%d" fill="none" stroke="#5bc0eb" stroke-width="8" '
                   'stroke-linecap="round" stroke-linejoin="round"/>' % (x, y, x + 14, y + 10, x + 4, y + 18, x + 20, y + 30))
    return "\n".join(out)


ART_FILES = {
    # The balloon: rounded box with a tail pointing down at the head.
    "bubble.svg": svg(560, 300, '  <path d="M40 12 H520 Q548 12 548 40 V200 Q548 228 520 228 H300 L250 288 L248 228 H40 '
                                'Q12 228 12 200 V40 Q12 12 40 12 Z" fill="#ffffff" %s/>' % OUT),
    "crown.svg": svg(160, 110, '  <polygon points="10,100 18,30 50,62 80,14 110,62 142,30 150,100" fill="#f6c453" %s/>\n'
                              '  <rect x="10" y="84" width="140" height="16" fill="#d99a21"/>\n'
                              '  <circle cx="80" cy="70" r="10" fill="#d7263d" %s/>\n'
                              '  <circle cx="40" cy="80" r="7" fill="#5bc0eb"/>\n'
                              '  <circle cx="120" cy="80" r="7" fill="#5bc0eb"/>' % (OUT, OUT)),
    "electrified_head.svg": svg(200, 200, '  <circle cx="100" cy="100" r="88" fill="none" stroke="#bde8f7" stroke-width="10" '
                                         'stroke-dasharray="24 14"/>\n' + zigzags(200, 200, 6)),
    "electrified_body.svg": svg(220, 280, '  <rect x="12" y="12" width="196" height="256" rx="30" fill="none" stroke="#bde8f7" '
                                         'stroke-width="10" stroke-dasharray="24 14"/>\n' + zigzags(220, 280, 9)),
    "electrified_hand.svg": svg(100, 100, '  <circle cx="50" cy="50" r="40" fill="none" stroke="#bde8f7" stroke-width="8" '
                                         'stroke-dasharray="16 10"/>\n' + zigzags(100, 100, 3)),
    "electrified_foot.svg": svg(120, 80, '  <ellipse cx="60" cy="40" rx="50" ry="30" fill="none" stroke="#bde8f7" '
                                        'stroke-width="8" stroke-dasharray="16 10"/>\n' + zigzags(120, 80, 3)),
    "star.svg": svg(80, 80, '  <polygon points="40,6 50,30 76,30 55,46 63,72 40,57 17,72 25,46 4,30 30,30" '
                           'fill="#f6c453" %s/>' % OUT),
    # Cut limbs: the gory stump and the blood-free one (a clean cartoon cut, no blood).
    "stump.svg": svg(90, 60, '  <ellipse cx="45" cy="30" rx="38" ry="22" fill="#a11d2e" %s/>\n'
                            '  <ellipse cx="45" cy="30" rx="26" ry="14" fill="#d7263d"/>\n'
                            '  <ellipse cx="45" cy="30" rx="10" ry="7" fill="#f4ecd8" stroke="#c9b99a" stroke-width="3"/>' % OUT),
    "stump_clean.svg": svg(90, 60, '  <ellipse cx="45" cy="30" rx="38" ry="22" fill="#f2c9b0" %s/>\n'
                                  '  <ellipse cx="45" cy="30" rx="26" ry="14" fill="#f7dccb"/>\n'
                                  '  <ellipse cx="45" cy="30" rx="10" ry="7" fill="#ffffff" stroke="#c9b99a" stroke-width="3"/>' % OUT),
    # Zits grow from a pink bump to a ripe white head; the fourth look is the burst one.
    "zit1.svg": zit('  <circle cx="32" cy="36" r="16" fill="#f28b82" stroke="#c0504d" stroke-width="3"/>'),
    "zit2.svg": zit('  <circle cx="32" cy="34" r="22" fill="#ef6f6c" stroke="#b03a37" stroke-width="3"/>\n'
                           '  <circle cx="32" cy="30" r="8" fill="#fff4c2"/>'),
    "zit3.svg": zit('  <circle cx="32" cy="32" r="28" fill="#e85d5a" stroke="#a1302e" stroke-width="3"/>\n'
                           '  <circle cx="32" cy="28" r="14" fill="#fff7d6" stroke="#e8d9a0" stroke-width="2"/>'),
    "zit4.svg": zit('  <ellipse cx="32" cy="38" rx="24" ry="12" fill="#e38986" stroke="#b03a37" stroke-width="3"/>\n'
                           '  <ellipse cx="32" cy="36" rx="8" ry="4" fill="#a1302e"/>'),
    # A bullet hole: a dark hole in a scorched ring.
    "rage_glow.svg": svg(240, 240, "\n".join('  <circle cx="120" cy="120" r="%d" fill="#ff4020" opacity="0.14"/>' % r
                                            for r in (118, 100, 84, 70))),
    "bullet_hole.svg": svg(64, 64, '  <circle cx="32" cy="32" r="26" fill="#6b5a4e" opacity="0.55"/>\n'
                                  '  <circle cx="32" cy="32" r="17" fill="#3a2e28"/>\n'
                                  '  <circle cx="32" cy="32" r="11" fill="#140d0a"/>\n'
                                  '  <path d="M24 26 Q28 22 33 23" fill="none" stroke="#8c7a6b" stroke-width="3" stroke-linecap="round"/>'),
    "guts.svg": svg(260, 160, '  <path d="M20 110 Q40 40 100 70 Q150 20 200 70 Q250 80 230 130 Q180 150 120 130 Q60 150 20 110 Z" '
                             'fill="#d7263d" %s/>\n'
                             '  <path d="M70 100 Q100 80 130 100 Q160 120 190 95" fill="none" stroke="#a11d2e" '
                             'stroke-width="10" stroke-linecap="round"/>' % OUT),
}

SPRITES = [("Bubble", "bubble.svg"), ("Crown", "crown.svg"), ("ElectrifiedHead", "electrified_head.svg"),
           ("ElectrifiedBody", "electrified_body.svg"), ("ElectrifiedHand", "electrified_hand.svg"),
           ("ElectrifiedFoot", "electrified_foot.svg"), ("Star", "star.svg"), ("Guts", "guts.svg"),
           ("Stump", "stump.svg"), ("StumpClean", "stump_clean.svg"),
           ("Zit1", "zit1.svg"), ("Zit2", "zit2.svg"), ("Zit3", "zit3.svg"), ("Zit4", "zit4.svg"),
           ("BulletHole", "bullet_hole.svg"), ("RageGlow", "rage_glow.svg")]


def sprite(name, color=None):
    fields = {"collection": COLLECTION, "spriteName": name}
    if color:
        fields["color"] = color
    return {"type": "SpriteRenderer", "fields": fields}


def timed(seconds):
    return {"type": "destroyThisTimed", "fields": {"destroyTime": seconds}}


def particles(colors, emission, size, energy, velocity, rnd, force, emit_time):
    return [{"type": "ParticleEmitter", "fields": {
        "minEmission": emission[0], "maxEmission": emission[1], "minSize": size[0], "maxSize": size[1],
        "minEnergy": energy[0], "maxEnergy": energy[1], "localVelocity": velocity, "rndVelocity": rnd,
        "force": force, "doesAnimateColor": True, "colorAnimation": colors}},
        {"type": "rampDownParticle", "fields": {"emitDuration": emit_time, "rampFactor": 0.5}}]


RAGE = ["#fff0a0", "#ffb040", "#ff6020", "#c02010", "#c0201000"]
ZIT_SQUIRT = ["#ffffff", "#fff4c2", "#f6e08a", "#e8c860", "#e8c86000"]
PUKE = ["#9bc53d", "#7ea32b", "#6b8f23", "#5a781d", "#5a781d00"]
TEARS = ["#bde8f7", "#5bc0eb", "#5bc0eb", "#4aa8d0", "#4aa8d000"]
SPARKLE = ["#ffffff", "#fff7c0", "#f6c453", "#d99a21", "#d99a2100"]
BLAST = ["#fff7c0", "#ffd040", "#ff9020", "#c04010", "#40100000"]
CLEAN_CUT = ["#ffffff", "#fff7c0", "#f7dccb", "#f2c9b0", "#f2c9b000"]
GORE = ["#d7263d", "#d7263d", "#a11d2e", "#a11d2e", "#a11d2e00"]



def stump(name, art, colors, scale, on_limb):
    # The boss turns a cut's effects so that local +z points out of the cut (the stump's by 270
    # about x, the limb's by 90): the spray goes along +z, and the cap is turned back flat and
    # drawn 0.03 in front of the anchor.
    side = -1 if on_limb else 1
    cap = {"name": "cap", "transform": {"position": [0, 0.03 * side, 0], "rotation": [90 * side, 0, 0]},
           "components": [{"type": "SpriteRenderer", "fields": {"collection": COLLECTION, "spriteName": art,
                                                                "scale": [scale, scale, 1]}}]}
    spray = particles(colors, [50, 70], [0.015, 0.03], [0.3, 0.6], [0, 0, 0.9], [0.35, 0.35, 0.3],
                      [0, -3, 0], 0.6)
    return {"name": name, "components": spray, "children": [cap]}


PREFABS_OUT = {
    "SpeechBubble": {
        "name": "SpeechBubble",
        "components": [sprite("Bubble"), {"type": "BoxCollider", "fields": {"size": [0.86, 0.36, 0.05]}},
                       {"type": "BubbleScript", "fields": {"bubbleText": {"object": "text"}}}],
        "children": [{"name": "text", "transform": {"position": [0, 0.045, -0.01]},
                      "components": [{"type": "SpriteText", "fields": {
                          "text": "", "font": "fonts/Myriad", "material": "fonts/Myriad", "characterSize": 0.055,
                          "anchor": 4, "alignment": 1, "color": INK, "maxWidth": 0.76}}]}],
    },
    # The crown object sits at the head's centre; its art rests on top of the head.
    "Crown": {"name": "Crown", "components": [],
              "children": [{"name": "art", "transform": {"position": [0, 0.19, 0]}, "components": [sprite("Crown")]}]},
    "ElectrifiedHead": {"name": "ElectrifiedHead", "components": [sprite("ElectrifiedHead")]},
    "ElectrifiedBody": {"name": "ElectrifiedBody", "components": [sprite("ElectrifiedBody")]},
    "ElectrifiedRightHand": {"name": "ElectrifiedRightHand", "components": [sprite("ElectrifiedHand")]},
    "ElectrifiedRightFoot": {"name": "ElectrifiedRightFoot", "components": [sprite("ElectrifiedFoot")]},
    "Dizzy": {"name": "Dizzy", "components": [{"type": "FollowTransformScript", "fields": {"snapToTarget": True}},
                                              timed(2.8)],
              "children": [{"name": "star%d" % k, "transform": {"position": [x, y, 0]},
                            "components": [sprite("Star"), {"type": "SM_rotateThis",
                                                            "fields": {"rotationSpeed": [0, 0, 240], "local": True}}]}
                           for k, (x, y) in enumerate([(-0.14, -0.28), (0.0, -0.24), (0.14, -0.28)])]},
    "Puke": {"name": "Puke", "components": particles(PUKE, [90, 120], [0.03, 0.06], [0.5, 0.8], [0, -0.6, 0],
                                                      [0.3, 0.2, 0], [0, -3, 0], 1.6) + [timed(2.6)]},
    "Tears": {"name": "Tears", "components": particles(TEARS, [40, 60], [0.02, 0.035], [0.5, 0.7], [0, 0.3, 0],
                                                        [0.9, 0.2, 0], [0, -4, 0], 1.7) + [timed(2.5)]},
    "ReviveSparkle": {"name": "ReviveSparkle",
                      "components": particles(SPARKLE, [80, 100], [0.03, 0.06], [0.5, 0.9], [0, 0.8, 0],
                                              [0.8, 0.6, 0], [0, 0, 0], 0.5) + [
                          {"type": "FollowTransformScript", "fields": {}}, timed(1.6)]},
    "Explosion": {"name": "Explosion", "components": particles(BLAST, [300, 360], [0.05, 0.12], [0.3, 0.6],
                                                                [0, 0, 0], [2.2, 2.2, 0], [0, -2, 0], 0.15)
                  + [timed(1.2)]},
    "FatFoodExplosion": {"name": "FatFoodExplosion",
                         "components": particles(GORE + [], [360, 420], [0.05, 0.12], [0.4, 0.8], [0, 0, 0],
                                                 [2.6, 2.6, 0], [0, -4, 0], 0.15) + [timed(1.4)]},
    "Guts": {"name": "Guts", "components": [sprite("Guts"), timed(3.0)]},
    # The zit sits on the face (a small trigger, so a finger finds it without the head feeling it)
    # and goes after 12 s; a finger or a blast bursts it from its second stage on.
    # The wizard's rage: a red glow about the head with rising sparks; it follows the head.
    "WizardRage": {"name": "WizardRage", "components": [
        sprite("RageGlow"), {"type": "FollowTransformScript", "fields": {"snapToTarget": True}}],
        "children": [{"name": "sparks", "components": particles(RAGE, [30, 40], [0.02, 0.04], [0.5, 0.9],
                                                                 [0, 0.6, 0], [0.5, 0.2, 0], [0, 0.5, 0], 1e9)[:1]}]},
    "Zit": {"name": "Zit", "components": [
        sprite("Zit1"), {"type": "SphereCollider", "fields": {"radius": 0.09, "isTrigger": True}},
        {"type": "AutoDestroyObject", "fields": {"destroyDelay": 12.0, "fadeOut": True, "fadeTime": 0.5}},
        {"type": "DetonatableObjectScript", "fields": {"destroyOnDetonate": False}},
        {"type": "DraggableObject", "fields": {"isFlickEnabled": False}},
        {"type": "BossZitWeaponScript", "fields": {"popEffectPrefab": {"prefab": "prefabs/boss/ZitPop"}}}]},
    "ZitPop": {"name": "ZitPop", "components": particles(ZIT_SQUIRT, [60, 80], [0.025, 0.045], [0.3, 0.5], [2, 1, 0],
                                                         [0.4, 0.4, 0], [0, -6, 0], 0.2) + [timed(1.0)]},
    "BulletHole": {"name": "BulletHole", "components": [
        sprite("BulletHole"), {"type": "BulletHoleWeaponScript", "fields": {}},
        {"type": "AutoDestroyObject", "fields": {"destroyDelay": 10.0, "fadeOut": True, "fadeTime": 1.0}}]},
    "LimbSevered": stump("LimbSevered", "Stump", GORE, 1.4, False),
    "LimbSeveredSmall": stump("LimbSeveredSmall", "Stump", GORE, 0.8, False),
    "LimbSeveredLimb": stump("LimbSeveredLimb", "Stump", GORE, 0.8, True),
    "LimbSeveredClean": stump("LimbSeveredClean", "StumpClean", CLEAN_CUT, 1.4, False),
    "LimbSeveredSmallClean": stump("LimbSeveredSmallClean", "StumpClean", CLEAN_CUT, 0.8, False),
    "LimbSeveredLimbClean": stump("LimbSeveredLimbClean", "StumpClean", CLEAN_CUT, 0.8, True),
}


def main():
    os.makedirs(ART, exist_ok=True)
    os.makedirs(PREFABS, exist_ok=True)
    for name, text in ART_FILES.items():
        with open(os.path.join(ART, name), "w", encoding="utf-8") as out:
            out.write(text)
    collection = {"pixelsPerUnit": 640,
                  "sprites": [{"name": n, "art": "art/boss/effects/" + f} for n, f in SPRITES]}
    with open(os.path.join(ROOT, "data", "sprites", "BossEffects.sprites.json"), "w", encoding="utf-8") as out:
        json.dump(collection, out, indent=2)
        out.write("\n")
    for name, prefab in PREFABS_OUT.items():
        with open(os.path.join(PREFABS, name + ".prefab.json"), "w", encoding="utf-8") as out:
            json.dump(prefab, out, indent=2, ensure_ascii=False)
            out.write("\n")
    print("wrote %d drawings and %d prefabs" % (len(ART_FILES), len(PREFABS_OUT)))


if __name__ == "__main__":
    main()
