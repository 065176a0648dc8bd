#!/usr/bin/env python3
"""Writes the playground's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_Playground: the yard, its boundaries and every prop) and the bare stage (Stage_Playground:
the boundaries only). The numbers that place and tune the props live here.

    python3 tools/gen_playground_prefabs.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Playground"


def obj(name, position=(0, 0, 0), components=(), children=(), tag=None, layer=None, scale=None, rotation=None):
    node = {"name": name}
    if tag is not None:
        node["tag"] = tag
    if layer is not None:
        node["layer"] = layer
    transform = {"position": list(position)}
    if scale is not None:
        transform["scale"] = list(scale)
    if rotation is not None:
        transform["rotation"] = list(rotation)
    node["transform"] = transform
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def sprite(name):
    fields = {"collection": ART, "spriteName": name}
    return comp("SpriteRenderer", **fields)


def box(w, h, d, trigger=False, center=None):
    fields = {"size": [w, h, d]}
    if trigger:
        fields["isTrigger"] = True
    if center is not None:
        fields["center"] = list(center)
    return comp("BoxCollider", **fields)


def ref(name, component=None):
    r = {"object": name}
    if component:
        r["component"] = component
    return r


def boundaries(roof_y):
    """Floor, roof, side walls and the back wall (layer 16) of the yard."""
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, roof_y, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


def yard():
    return [
        obj("Background", (0, 0.15, 0.9), [sprite("Background")]),
        obj("Ground", (0, -0.7, 0.85), [sprite("Floor")]),
    ]


def play_stage():
    script = comp(
        "PlaygroundStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[0, 0, -0.5],
        layoutObject1=ref("Background"), layoutObject2=ref("Ground"),
    )
    return {"name": "Play_Playground", "components": [script], "children": yard() + boundaries(1.15)}


def bare_stage():
    return {"name": "Stage_Playground", "children": boundaries(1.6)}


def write(prefab):
    path = os.path.join(STAGES, prefab["name"] + ".prefab.json")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps(prefab, indent=2) + "\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    write(bare_stage())


if __name__ == "__main__":
    main()
