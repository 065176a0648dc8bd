#!/usr/bin/env python3
"""Writes the boss rag-doll prefab (data/prefabs/bosses/Rig_<Boss>.prefab.json); run from anywhere.

The rig: six parts under the root, the body as the hub; five joint anchors under the body, each
with a light body held to the body by a fixed joint; every limb held to its anchor by a
configurable joint (linear axes locked, turning in the stage plane limited).
"""
import json
import os
import sys

BOSS = sys.argv[1] if len(sys.argv) > 1 else "Principal"
SPRITES = f"sprites/Boss_{BOSS}"
PLANE = 56  # FreezePositionZ + FreezeRotationX + FreezeRotationY

# name, BodyPartType, position, mass, collider, joint anchor (limb-local), angular z limit, sprite
PARTS = [
    ("Body", "Body", [0, 0, 0], 3.0, {"type": "BoxCollider", "fields": {"size": [0.30, 0.40, 0.2]}}, None, None, "Body0"),
    ("Head", "Head", [0, 0.335, -0.01], 1.0, {"type": "SphereCollider", "fields": {"radius": 0.14}}, [0, -0.13, 0], 30, "Head0"),
    ("LeftHand", "LeftHand", [-0.215, 0.03, -0.02], 0.3,
     {"type": "CapsuleCollider", "fields": {"radius": 0.05, "height": 0.12, "direction": 1}}, [0.045, 0.04, 0], 40, "LeftHand0"),
    ("RightHand", "RightHand", [0.215, 0.03, -0.02], 0.3,
     {"type": "CapsuleCollider", "fields": {"radius": 0.05, "height": 0.12, "direction": 1}}, [-0.045, 0.04, 0], 40, "RightHand0"),
    ("LeftFoot", "LeftFoot", [-0.08, -0.27, -0.015], 0.5,
     {"type": "CapsuleCollider", "fields": {"radius": 0.05, "height": 0.16, "direction": 0}}, [0, 0.05, 0], 25, "LeftFoot0"),
    ("RightFoot", "RightFoot", [0.08, -0.27, -0.015], 0.5,
     {"type": "CapsuleCollider", "fields": {"radius": 0.05, "height": 0.16, "direction": 0}}, [0, 0.05, 0], 25, "RightFoot0"),
]
ANCHOR_OF = {"Head": "HeadAnchor", "LeftHand": "LeftHandAnchor", "RightHand": "RightHandAnchor",
             "LeftFoot": "LeftFootAnchor", "RightFoot": "RightFootAnchor"}
SLOTS = ["Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot"]


def body_of(mass):
    return {"type": "Rigidbody", "fields": {"mass": mass, "drag": 1.0, "angularDrag": 3.0, "constraints": PLANE}}


def sprite(name):
    return {"type": "SpriteRenderer", "fields": {"collection": SPRITES, "spriteName": name}}


def part_node(name, kind, pos, mass, collider, anchor, limit, sprite_name):
    comps = [body_of(mass), collider, sprite(sprite_name)]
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
                             "components": [sprite("Face_Normal_0")]}]
    return node


def anchors(parts):
    body_pos = parts["Body"][2]
    out = []
    for name in SLOTS:
        p = parts[name]
        world = [p[2][i] + p[5][i] for i in range(3)]
        local = [world[i] - body_pos[i] for i in range(2)] + [0]
        out.append({"name": ANCHOR_OF[name], "transform": {"position": local}, "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.05, "drag": 1.0, "angularDrag": 3.0, "constraints": PLANE}},
            {"type": "FixedJoint", "fields": {"connectedBody": {"object": "Body"}}}]})
    return out


def main():
    by_name = {p[0]: p for p in PARTS}
    nodes = [part_node(*p) for p in PARTS]
    nodes[0]["children"] = anchors(by_name)
    root = {"name": f"Boss_{BOSS}", "components": [{"type": "BossScript", "fields": {
        "bossID": BOSS,
        "head": {"object": "Head", "component": "BodyPartHead"},
        "body": {"object": "Body"}, "leftHand": {"object": "LeftHand"}, "rightHand": {"object": "RightHand"},
        "leftFoot": {"object": "LeftFoot"}, "rightFoot": {"object": "RightFoot"},
        "jointObjects": [{"object": f"Body/{ANCHOR_OF[n]}"} for n in SLOTS],
        "maxHP": 200, "deathHP": 0, "healRate": 1.0}}], "children": nodes}
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "data", "prefabs", "bosses", f"Rig_{BOSS}.prefab.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(root, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
