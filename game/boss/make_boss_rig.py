#!/usr/bin/env python3
"""Writes the boss rag-doll prefabs (data/prefabs/bosses/Rig_<Boss>.prefab.json), and for every
boss but the Principal (whose art is drawn by hand) its sprite collection
(data/sprites/Boss_<Boss>.sprites.json) and its drawings (data/art/boss/<boss>/), and for every
boss its wound drawings (data/art/boss/<boss>/wounds/, in the Principal's collection too). Run from
anywhere: without arguments it writes every boss, otherwise the bosses named.

The rig: six parts under the root, the body as the hub; five joint anchors under the body, each
with a light body held to the body by a fixed joint; every limb held to its anchor by a
configurable joint (linear axes locked, turning in the stage plane limited). Each boss has its
own proportions; the layout of the limbs follows from them, so every rig stands the same way.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
from boss_art import PIXELS_PER_UNIT, draw_boss, draw_wounds

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
PLANE = 56  # FreezePositionZ + FreezeRotationX + FreezeRotationY


class Build:
    """A boss's proportions (metres) and masses (kg)."""

    def __init__(self, head=0.14, body=(0.30, 0.40), hand=(0.05, 0.12), foot=(0.05, 0.16),
                 masses=(3.0, 1.0, 0.3, 0.5), max_hp=200):
        self.head, self.body, self.hand, self.foot = head, body, hand, foot
        self.body_mass, self.head_mass, self.hand_mass, self.foot_mass = masses
        self.max_hp = max_hp


# BossID member -> build. The stand-up force acts as an acceleration, so the masses only weigh
# the bosses against each other in collisions; the limbs stay light against the body so that
# the body keeps the doll upright.
BOSSES = {
    "Principal": Build(),
    "Teacher": Build(head=0.13, body=(0.26, 0.40), masses=(2.6, 0.9, 0.25, 0.45)),
    "Coach": Build(head=0.135, body=(0.36, 0.42), hand=(0.055, 0.13), masses=(3.6, 1.0, 0.35, 0.55)),
    "Zombie": Build(head=0.14, body=(0.26, 0.42), hand=(0.045, 0.15), masses=(2.6, 1.0, 0.3, 0.45)),
    "Wizard": Build(head=0.13, body=(0.30, 0.46), masses=(3.0, 0.9, 0.3, 0.5)),
    "Granny": Build(head=0.14, body=(0.30, 0.34), hand=(0.045, 0.11), foot=(0.045, 0.15), masses=(2.6, 0.9, 0.25, 0.45)),
    "Robot": Build(head=0.15, body=(0.34, 0.40), hand=(0.055, 0.12), foot=(0.055, 0.17), masses=(4.0, 1.3, 0.4, 0.7)),
    "Clown": Build(head=0.14, body=(0.34, 0.38), foot=(0.055, 0.22), masses=(3.0, 1.0, 0.3, 0.6)),
    "PhotoBoss": Build(head=0.15),
    "BossEditor": Build(head=0.15),
}
SLOTS = ["Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot"]
ANCHOR_OF = {name: f"{name}Anchor" for name in SLOTS}


def parts_of(b):
    """name, BodyPartType, position, mass, collider, joint anchor (limb-local), angular z limit, sprite."""
    bw, bh = b.body
    hand_x = round(bw / 2 + 0.065, 4)
    foot_x = round(bw * 4 / 15, 4)
    foot_y = round(-(bh / 2 + 0.07), 4)
    head_y = round(bh / 2 + b.head - 0.005, 4)

    def hand(side, sign):
        return (side, side, [sign * hand_x, 0.03, -0.02], b.hand_mass,
                {"type": "CapsuleCollider", "fields": {"radius": b.hand[0], "height": b.hand[1], "direction": 1}},
                [-sign * 0.045, 0.04, 0], 40, f"{side}0")

    def foot(side, sign):
        return (side, side, [sign * foot_x, foot_y, -0.015], b.foot_mass,
                {"type": "CapsuleCollider", "fields": {"radius": b.foot[0], "height": b.foot[1], "direction": 0}},
                [0, 0.05, 0], 25, f"{side}0")

    return [
        ("Body", "Body", [0, 0, 0], b.body_mass, {"type": "BoxCollider", "fields": {"size": [bw, bh, 0.2]}}, None, None, "Body0"),
        ("Head", "Head", [0, head_y, -0.01], b.head_mass, {"type": "SphereCollider", "fields": {"radius": b.head}},
         [0, -round(b.head - 0.01, 4), 0], 30, "Head0"),
        hand("LeftHand", -1), hand("RightHand", 1), foot("LeftFoot", -1), foot("RightFoot", 1),
    ]


def rigid_body(mass):
    return {"type": "Rigidbody", "fields": {"mass": mass, "drag": 1.0, "angularDrag": 3.0, "constraints": PLANE}}


def sprite(collection, name):
    return {"type": "SpriteRenderer", "fields": {"collection": collection, "spriteName": name}}


def part_node(collection, name, kind, pos, mass, collider, anchor, limit, sprite_name):
    # The draggable lets a finger pull the part; the part relays the drag to the boss.
    comps = [rigid_body(mass), collider, sprite(collection, sprite_name), {"type": "DraggableObject", "fields": {}}]
    script = {"type": "BodyPartHead" if kind == "Head" else "BodyPart",
              "fields": {"boss": {"object": "."}, "bodyPartType": kind}}
    if kind == "Head":
        script["fields"]["expressionSprite"] = {"object": "Head/Face", "component": "SpriteRenderer"}
        script["fields"]["accessory1"] = {"object": "Head"}
    comps.append(script)
    if anchor is not None:
        comps.append({"type": "ConfigurableJoint", "fields": {
            "connectedBody": {"object": f"Body/{ANCHOR_OF[name]}"}, "anchor": anchor,
            "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
            "angularXMotion": "Locked", "angularYMotion": "Locked", "angularZMotion": "Limited",
            "angularZLimit": [limit, 0, 0, 0]}})
    node = {"name": name, "tag": "BossPart", "transform": {"position": pos}, "components": comps}
    if kind == "Head":
        node["children"] = [{"name": "Face", "transform": {"position": [0, 0, -0.005]},
                             "components": [sprite(collection, "Face_Normal_0")]}]
    return node


def anchors(parts):
    body_pos = parts["Body"][2]
    out = []
    for name in SLOTS:
        p = parts[name]
        world = [p[2][i] + p[5][i] for i in range(3)]
        local = [round(world[i] - body_pos[i], 4) for i in range(2)] + [0]
        out.append({"name": ANCHOR_OF[name], "transform": {"position": local}, "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.05, "drag": 1.0, "angularDrag": 3.0, "constraints": PLANE}},
            {"type": "FixedJoint", "fields": {"connectedBody": {"object": "Body"}}}]})
    return out


def prefab(boss, b):
    collection = f"sprites/Boss_{boss}"
    parts = parts_of(b)
    by_name = {p[0]: p for p in parts}
    nodes = [part_node(collection, *p) for p in parts]
    nodes[0]["children"] = anchors(by_name)
    # The wizard's own class adds its rage mode.
    script = {"type": "BossWizardScript", "fields": {"ragePrefab": {"prefab": "prefabs/boss/WizardRage"}}} \
        if boss == "Wizard" else {"type": "BossScript", "fields": {}}
    script["fields"].update({
        "bossID": boss,
        "head": {"object": "Head", "component": "BodyPartHead"},
        "body": {"object": "Body"}, "leftHand": {"object": "LeftHand"}, "rightHand": {"object": "RightHand"},
        "leftFoot": {"object": "LeftFoot"}, "rightFoot": {"object": "RightFoot"},
        "jointObjects": [{"object": f"Body/{ANCHOR_OF[n]}"} for n in SLOTS],
        "maxHP": b.max_hp, "deathHP": 0, "healRate": 1.0})
    return {"name": f"Boss_{boss}", "components": [script], "children": nodes}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(path, value):
    write(path, json.dumps(value, indent=2) + "\n")


def sprite_entries(boss, drawings):
    folder = f"art/boss/{boss.lower()}"
    sprites = []
    for name, (file, anchor, *size) in drawings.items():
        entry = {"name": name, "art": file if file.startswith("art/") else f"{folder}/{file}"}
        if size:
            entry["size"] = size[0]
        if anchor is not None:
            entry["anchor"] = anchor
        sprites.append(entry)
    return sprites


def sprite_collection(boss, drawings):
    return {"pixelsPerUnit": PIXELS_PER_UNIT, "sprites": sprite_entries(boss, drawings)}


def principal_wounds(b):
    """The Principal's collection is drawn by hand; only its wounds and ice blocks come from the
    generator."""
    files, wounds = draw_wounds("Principal", b)
    for file, svg in files.items():
        write(os.path.join(DATA, "art", "boss", "principal", file), svg)
    path = os.path.join(DATA, "sprites", "Boss_Principal.sprites.json")
    with open(path, encoding="utf-8") as f:
        collection = json.load(f)
    kept = [s for s in collection["sprites"] if s["name"] not in wounds]
    collection["sprites"] = kept + sprite_entries("Principal", wounds)
    write_json(path, collection)


def main(names):
    for boss in names:
        if boss not in BOSSES:
            sys.exit(f"unknown boss {boss!r}; known: {', '.join(BOSSES)}")
        b = BOSSES[boss]
        write_json(os.path.join(DATA, "prefabs", "bosses", f"Rig_{boss}.prefab.json"), prefab(boss, b))
        if boss == "Principal":
            principal_wounds(b)
            continue
        files, drawings = draw_boss(boss, b)
        for file, svg in files.items():
            write(os.path.join(DATA, "art", "boss", boss.lower(), file), svg)
        write_json(os.path.join(DATA, "sprites", f"Boss_{boss}.sprites.json"), sprite_collection(boss, drawings))


if __name__ == "__main__":
    main(sys.argv[1:] or list(BOSSES))
