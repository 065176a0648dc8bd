#!/usr/bin/env python3
"""Writes the haunted house's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_HauntedHouse: the hall, its boundaries, the pieces moved by screen shape, the bats under their
beam, the owl on its perch, the witch) and, in data/prefabs/stages/hauntedhouse/, what they throw and
drop; and the named paths the bats and the witch fly (data/paths/). The numbers that place and tune
the residents live here.

The crypt's residents (skeleton hand, coffin, zombie hands) come from tools/haunted_house_crypt.py
when it is there:
    haunted_house_crypt.stage_objects() -> {object name: prefab node}: placed in the hall at the
        slot of CRYPT_SLOTS with that name (a name without a slot keeps its own position);
    haunted_house_crypt.pieces() -> [prefab node]: written into data/prefabs/stages/hauntedhouse/.
Without the module the slots stay empty.

    python3 tools/gen_haunted_house_prefabs.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

try:
    import haunted_house_crypt  # noqa: E402
except ImportError:
    haunted_house_crypt = None

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
PATHS = os.path.join(ROOT, "data", "paths")
ART = "sprites/Stage_HauntedHouse"
FRONT = -0.56
FLIGHT_Z = -0.6
FREEZE_Z_AND_TILT = 56
HIDDEN = [0, 0, 0, 0]

# The 16:9 hall: floor top at -0.7, roof at 1.0. On narrower screens (up to 16:10) the owl's perch
# and the tombstone by the right wall come in; on the 4:3 screen the root goes 0.297 down to its
# floor and the bats' beam and the owl's perch go up toward the taller view's top.
PERCH_AT, PERCH_NORMAL, PERCH_43 = (1.42, 0.28, 0.2), (1.12, 0.28, 0.2), (1.42, 0.62, 0.2)
TOMB_AT, TOMB_NORMAL = (1.45, -0.58, 0.3), (1.18, -0.58, 0.3)
BEAM_AT, BEAM_43 = (-0.55, 0.74, 0.2), (-0.55, 1.05, 0.2)
ROOT_43 = (0, -0.297, 0)
# The bats hang under the beam (x along it).
BAT_XS = (-0.45, -0.15, 0.15)
# Where the crypt's residents stand (16:9 local places; the 4:3 root shift carries them down).
CRYPT_SLOTS = {
    "HauntedHouseSkeletonHand": (-0.35, -0.8, 0.1),
    "HauntedHouseCoffin": (-0.95, -0.3, 0.2),
    "HauntedHouseZombieHand": (0.35, -0.78, 0.1),
    "HauntedHouseZombieHand2": (0.95, -0.78, 0.1),
}
# The witch waits out of sight here after a fall, until her next flight.
WITCH_PARK = (3, 3, 1.357913)

# Flight paths in world units, in view at every shape (x within the 3:2 screen's 1.5, y within
# the 16:9 screen's 1). A bat's node 0 becomes its perch and nodes 1 or 2 and 5 the boss's head.
BAT_PATH_A = [(-0.85, 0.64), (-0.4, 0.2), (0.5, 0.55), (1.1, 0.1), (0.6, -0.3), (-0.4, 0.2), (-1.1, 0.55)]
BAT_PATH_B = [(-0.55, 0.64), (-1.2, 0.3), (-0.4, 0.2), (0.4, 0.75), (1.2, 0.4), (-0.4, 0.2), (0.2, 0.85)]
WITCH_PATH = [(1.3, 0.5), (0.8, 0.32), (0.2, 0.52), (-0.4, 0.34), (-0.95, 0.54), (-1.3, 0.42)]


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def piece(name):
    return {"prefab": "prefabs/stages/hauntedhouse/" + name}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


def deep_box(w, h, z, cx=0.0, cy=0.0):
    """A trigger box from the front weapon plane back to the piece's own depth: weapons and the
    finger reach it, the boss and the weapons pass through it."""
    back = max(z, -0.44)
    return box(w, h, back - FRONT, trigger=True, center=(cx, cy, (FRONT + back) / 2 - z))


def body(mass=1.0, gravity=True, kinematic=False, constraints=None):
    fields = {"mass": mass, "useGravity": gravity}
    if kinematic:
        fields["isKinematic"] = True
    if constraints is not None:
        fields["constraints"] = constraints
    return comp("Rigidbody", **fields)


def boundaries():
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, 1.15, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


# --- what the owl and the witch throw and drop ----------------------------------------------------

def missile(name, art, radius, damage, coins, lifetime, mass=0.3, gravity=True, hit_effect="BonkHit"):
    """A weapon object that hurts the boss at its first contact and goes after LIFETIME seconds."""
    return {"name": name, "tag": "Weapon", "layer": 12, "components": [
        sprite(art), comp("SphereCollider", radius=radius), body(mass=mass, gravity=gravity, constraints=FREEZE_Z_AND_TILT),
        comp("WeaponScript", damage=[damage, damage], coins=[coins, coins], lifetime=lifetime,
             explosionPrefabsOnBoss=[effect(hit_effect), effect(hit_effect)], bossHitSound=[sound("PipeBonk")]),
    ]}


def pieces():
    return [
        # The owl's pellet flies straight (no gravity) and is gone 4 s after the throw.
        missile("OwlPellet", "OwlPellet", 0.04, 4, 1, 4.0, mass=0.1, gravity=False),
        missile("WitchPotion", "Potion", 0.06, 8, 2, 6.0, gravity=False, hit_effect="BrewSplash"),
        missile("WitchPumpkin", "Pumpkin", 0.08, 10, 2, 6.0, gravity=False, hit_effect="PumpkinBurst"),
        missile("WitchSkull", "Skull", 0.07, 12, 3, 60.0, mass=0.5),
        missile("WitchBrick", "Brick", 0.07, 15, 3, 60.0, mass=0.8, hit_effect="RockBurst"),
    ]


# --- the residents --------------------------------------------------------------------------------

def bat(k, x):
    name = "Bat%d" % (k + 1)
    return obj(name, (x, -0.1, -0.8), [
        sprite("BatRest"), deep_box(0.2, 0.16, BEAM_AT[2] - 0.8),
        comp("OrloSpriteAnimationScript", framePrefix="BatFly", firstFrame=0, lastFrame=1, frameTime=0.08, isPlaying=False),
        comp("BatAttackScript", screechSound=sound("BatScreech"), restingSprite="BatRest"),
    ])


def bat_beam():
    return obj("BatBeam", BEAM_AT, [sprite("Beam")], children=[bat(k, x) for k, x in enumerate(BAT_XS)])


def owl_perch():
    owl = obj("Owl", (0, 0.14, -0.7), [
        deep_box(0.26, 0.3, PERCH_AT[2] - 0.7),
        comp("OwlAttackScript", owlParts=[ref("OwlPerch/Owl/Look")], projectilePrefab=piece("OwlPellet"),
             throwPoint=ref("OwlPerch/Owl/ThrowPoint"), attackSound=sound("OwlHoot"), laughSound=sound("OwlLaugh"),
             restingSprite="Owl", throwingSprite="OwlThrow", attackInterval=2.0),
    ], children=[obj("Look", (0, 0, 0), [sprite("Owl")]), obj("ThrowPoint", (-0.1, 0.02, 0), [])])
    return obj("OwlPerch", PERCH_AT, [sprite("Perch")], children=[owl])


def witch():
    return obj("Witch", WITCH_PATH[0] + (FLIGHT_Z,), [
        sprite("Witch"), comp("SphereCollider", radius=0.16, isTrigger=True), body(kinematic=True, gravity=False),
        comp("WitchAttackScript", cackleSound=sound("WitchCackle"),
             throwPrefabs=[piece("WitchPotion"), piece("WitchPumpkin")], dropPrefabs=[piece("WitchSkull"), piece("WitchBrick")],
             effectPrefab=effect("GlowTrail"), container=ref("Thrown"), attackInterval=2.0, parkPosition=list(WITCH_PARK)),
    ])


def crypt_objects():
    if haunted_house_crypt is None:
        return []
    placed = []
    for name, node in haunted_house_crypt.stage_objects().items():
        node = dict(node, name=name)
        if name in CRYPT_SLOTS:
            node.setdefault("transform", {})["position"] = list(CRYPT_SLOTS[name])
        placed.append(node)
    return placed


def play_stage():
    script = comp(
        "HauntedHouseStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[-0.2, 0, -0.5],
        layoutObject1=ref("OwlPerch"), layoutObject2=ref("Tombstone"), layoutObject3=ref("BatBeam"), layoutObject4=ref("OwlPerch"),
        rootPosition43=list(ROOT_43), object1PositionNormal=list(PERCH_NORMAL), object2PositionNormal=list(TOMB_NORMAL),
        object3Position43=list(BEAM_43), object4Position43=list(PERCH_43),
    )
    follow = comp("CameraFollowScript", followBossX=False, followBossY=True, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    children = [
        obj("House", (0, 0.0, 1.5), [sprite("House")]),
        obj("Tombstone", TOMB_AT, [sprite("Tombstone")]),
        obj("Thrown", (0, 0, 0), []),
    ] + boundaries() + [bat_beam(), owl_perch(), witch()] + crypt_objects()
    return {"name": "Play_HauntedHouse", "components": [script, follow], "children": children}


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def write_path(name, nodes):
    path = os.path.join(PATHS, name + ".path.json")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps({"nodes": [[x, y, FLIGHT_Z] for x, y in nodes]}, indent=2) + "\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    os.makedirs(os.path.join(STAGES, "hauntedhouse"), exist_ok=True)
    made = pieces() + (haunted_house_crypt.pieces() if haunted_house_crypt is not None else [])
    for node in made:
        write(node, "hauntedhouse")
    write_path("batPathA", BAT_PATH_A)
    write_path("batPathB", BAT_PATH_B)
    write_path("witchPath", WITCH_PATH)


if __name__ == "__main__":
    main()
