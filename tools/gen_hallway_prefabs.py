#!/usr/bin/env python3
"""Writes the school hallway's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_Hallway: the hall, its boundaries, fourteen locker spots, the bell's wall mount, the
classroom door and the drinking fountain with its water gun) and, in data/prefabs/stages/hallway/, the pieces the lockers make (the locker itself, the nerd and the
picture on his door, the key, the bell and the contents). The numbers that place and tune the
props live here.

    python3 tools/gen_hallway_prefabs.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Hallway"

# Depths. The pictures hang behind the boss (z -0.5); every prop's trigger box reaches forward
# through the weapon planes (-0.54, -0.48) and stops at FRONT, behind the front of the boss's parts.
# The lockers stand at LOCKER_Z: the box an unlock gives them (3.42 deep about their
# centre) then reaches just that far. What a finger picks out of a locker (the nerd, the key, the
# bell) hangs in it by its picture, its box a little in front of the locker's.
FRONT = -0.56
LOCKER_Z = 1.15
PICK_FRONT = -0.66
FLOOR_TOP = -0.7
LOCKER_W, LOCKER_H = 0.19, 0.82
LOCKER_Y = FLOOR_TOP + LOCKER_H / 2
LOCKER_CENTRE_X = -0.06  # the box (and the cabinet's picture) sit this far left of the origin
FIRST_LOCKER_X = -0.78
LOCKER_STEP = 0.19
LOCKER_COUNT = 14
NERD_LOCKER = 9
NOT_BELL = {NERD_LOCKER}  # the bell never hides behind the lock only the key opens

DOOR_AT = (-1.53, FLOOR_TOP + 0.48, 0.0)
FOUNTAIN_AT = (-1.12, FLOOR_TOP + 0.34, 0.0)
MOUNT_AT = (1.0, 0.5, 1.2)  # on the wall above the lockers, clear of the counters
HUNG_BELL_Z = 0.5   # behind the hall's picture until it rings
HALL_Z = 1.5


def sprite(name, color=None, scale=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    if scale is not None:
        fields["scale"] = scale
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def piece(name):
    return {"prefab": "prefabs/stages/hallway/" + name}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


def deep_box(w, h, z, cx=0.0, cy=0.0, front=FRONT):
    """A trigger box from FRONT back to the object's own depth Z (at least a little behind the boss)."""
    back = max(z, -0.44)
    return box(w, h, back - front, trigger=True, center=(cx, cy, (front + back) / 2 - z))


def pick_box(w, h, z):
    """The box of something a finger picks out of a locker: just in front of the locker's own box."""
    return box(w, h, 0.1, trigger=True, center=(0, 0, PICK_FRONT + 0.05 - z))


def boundaries(roof_y):
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, roof_y, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


# --- the lockers --------------------------------------------------------------------------------

SLOTS = [  # (anchor y in the locker, content names)
    (0.29, ["Books", "Trophy"]),
    (0.06, ["Backpack", "Jacket"]),
    (-0.14, ["Apple", "Lunchbox"]),
    (-0.32, ["Sneaker", "Ball"]),
]
CONTENT_Z = -0.004  # in front of the cabinet's inside, behind the nerd and the door
NERD_Z = -0.006
DOOR_Z = -0.012


def locker():
    """The locker the spots make, from its resource path: the cabinet, the door on its hinge at the
    left edge and four content anchors."""
    hinge = LOCKER_CENTRE_X - LOCKER_W / 2
    anchors = [obj("Anchor%d" % (i + 1), (LOCKER_CENTRE_X, y, CONTENT_Z)) for i, (y, _) in enumerate(SLOTS)]
    fields = dict(
        boomWeapon={"prefab": "prefabs/weapons/thrown/GrenadeWeapon"},
        explosionPrefab=effect("ThrownBlast"), boomSound=sound("Explosion"), hitEffectPrefab=effect("DustHit"),
        nerdOpenSounds=[sound("NerdYelp"), sound("NerdHuh"), sound("NerdGiggle")],
        nerdCloseSounds=[sound("NerdHuh"), sound("NerdGiggle"), sound("NerdYelp")],
        doorSounds=[sound("LockerClang"), sound("LockerSlam"), sound("LockerClang")],
        unlockSounds=[sound("LockerUnlock"), sound("LockerUnlock"), sound("LockerUnlock")],
        lockerDoor=ref("Door"),
        bellPrefab=piece("Bell"), keyPrefab=piece("Key"), nerdFigurePrefab=piece("NerdFigure"), nerdPrefab=piece("Nerd"),
        nerdChancePerMille=500,
    )
    for i, (_, contents) in enumerate(SLOTS):
        fields["contentAnchor%d" % (i + 1)] = ref("Anchor%d" % (i + 1))
        fields["contentPrefabs%d" % (i + 1)] = [piece(name) for name in contents]
        fields["contentChance%d" % (i + 1)] = 0.5
    return {"name": "Locker", "transform": {"position": [0, 0, 0]}, "components": [
        box(LOCKER_W, LOCKER_H, 3.42, trigger=True, center=(LOCKER_CENTRE_X, 0, 0)),
        comp("HallwayLockerScript", **fields),
    ], "children": [
        obj("Cabinet", (LOCKER_CENTRE_X, 0, 0), [sprite("LockerInside")]),
        obj("Door", (hinge, 0, DOOR_Z), [sprite("LockerDoor")]),
    ] + anchors}


def locker_spots():
    spots = []
    for i in range(LOCKER_COUNT):
        name = "LockerSpot%d" % i
        spots.append(obj(name, (FIRST_LOCKER_X + i * LOCKER_STEP, LOCKER_Y, LOCKER_Z), [
            comp("HallwayGenerateLockerScript", lockerParent=ref(name), lockerPrefab=piece("Locker"),
                 generateLocker=True, isNerdLocker=(i == NERD_LOCKER), canHoldKey=True,
                 canHoldBell=(i not in NOT_BELL), isClickable=False),
        ]))
    return spots


def nerd():
    z = LOCKER_Z + NERD_Z
    return {"name": "Nerd", "transform": {"position": [LOCKER_CENTRE_X, -0.04, NERD_Z]}, "components": [
        sprite("Nerd"),
        pick_box(0.15, 0.62, z),
        comp("HallwayNerdScript", nerdSounds=[sound("NerdYelp"), sound("NerdHuh"), sound("NerdGiggle")]),
    ]}


def nerd_figure():
    # Placed from the locker's origin onto the middle of its door, just in front of it.
    return {"name": "NerdFigure", "transform": {"position": [LOCKER_CENTRE_X, 0.16, DOOR_Z - 0.001]},
            "components": [sprite("NerdFigure")]}


def key():
    # Shown at a slot-3 anchor + (0, 0.08, -0.1): its picture in the locker, its box in front.
    z = LOCKER_Z + CONTENT_Z - 0.1
    return {"name": "Key", "components": [
        sprite("Key"),
        pick_box(0.14, 0.1, z),
        comp("HallwayKeyScript", isClickable=False, isDragApplied=True),
    ]}


def bell():
    z = LOCKER_Z + CONTENT_Z - 0.1
    hung = [MOUNT_AT[0], MOUNT_AT[1] + 0.1559176, 1.0]
    return {"name": "Bell", "components": [
        sprite("Bell", scale=[0.7, 0.7, 1]),
        pick_box(0.16, 0.14, z),
        comp("HallwayBellScript", isClickable=False, isDragApplied=True, hungPosition=hung),
        comp("AudioRepeatScript", clip=sound("SchoolBell"), repeatInterval=0.45, volume=0.8),
    ]}


def contents():
    out = []
    for _, names in SLOTS:
        for name in names:
            out.append({"name": name, "transform": {"position": [0, 0, 0]}, "components": [sprite(name)]})
    return out


# --- the bell's mount, the door and the fountain ------------------------------------------------

def bell_mount():
    return obj("BellMount", MOUNT_AT, [
        sprite("BellBracket"),
        deep_box(0.34, 0.4, MOUNT_AT[2], cy=0.08),
        comp("StageObjectScript", isClickable=False),
    ], children=[
        obj("HungBell", (0, 0.1559176, HUNG_BELL_Z), [
            sprite("Bell"), comp("AutoShakeScript", isShaking=False, stepX=0.012, stepY=0.0, shakeInterval=0.05),
        ], children=[obj("Ring", (0, 0.0, -0.02), [
            comp("ParticleEmitter", minEmission=14, maxEmission=20, minSize=0.02, maxSize=0.04, minEnergy=0.3,
                 maxEnergy=0.5, rndVelocity=[0.7, 0.5, 0], doesAnimateColor=True,
                 colorAnimation=["#fff4c2", "#f6c453", "#f6c453", "#d99a21", "#d99a2100"]),
        ])]),
        obj("ShakingPart", (0.0, 0.02, -0.02), [
            sprite("BellStriker"), comp("AutoShakeScript", isShaking=False, stepX=0.0, stepY=0.01, shakeInterval=0.05),
        ]),
    ])


def classroom_door():
    z = DOOR_AT[2]
    return obj("ClassroomDoor", DOOR_AT, [
        sprite("DoorClosed"),
        deep_box(0.42, 0.96, z),
        comp("HallwayDoorScript", hitEffectPrefab=effect("BonkHit"), openSound=sound("DoorOpen"),
             closeSound=sound("DoorClose"), bossHitSound=sound("HitHard"), objectHitSound=sound("Thud"),
             closedSprite="DoorClosed", openSprite="DoorOpen",
             openColliderCentre=ref("ClassroomDoor/OpenCentre", "Transform"), baseForce=150, bossForceFactor=3.0,
             otherForceFactor=0.2, pushesPositiveX=True, maxFlyForce=1000, baseLimbForce=-800),
    ], children=[obj("OpenCentre", (0.08, 0, (FRONT + (-0.44)) / 2 - z))])


def water_gun_manager():
    """The fountain's gun: the water gun's manager with its tuning, read from the gun's own prefab,
    without the hand-held gun's pictures and parts (the fountain is its body, the spout its muzzle)."""
    with open(os.path.join(ROOT, "data", "prefabs", "weapons", "managers", "WaterGunManager.prefab.json")) as f:
        gun = json.load(f)
    manager = copy.deepcopy(next(c for c in gun["components"] if c["type"] == "WaterGunWeaponManager"))
    for name in ("muzzle", "shellEjectPoint", "pumpHandle", "tankSprite", "specialMuzzlePrefab"):
        manager["fields"].pop(name, None)
    manager["fields"]["muzzle"] = ref("Fountain/Spout", "Transform")
    manager["fields"]["holdLaunchEnabled"] = False
    return obj("WaterGun", (0, 0, -0.5), [manager])


def fountain():
    z = FOUNTAIN_AT[2]
    return obj("Fountain", FOUNTAIN_AT, [
        sprite("Fountain"),
        deep_box(0.3, 0.5, z, cy=0.05),
        comp("HallwayWaterFountainScript", spout=ref("Fountain/Spout", "Transform"), waterGun=ref("Fountain/WaterGun")),
    ], children=[obj("Spout", (0.07, 0.2, -0.5)), water_gun_manager()])


def hall():
    return [obj("Hall", (0, 0, HALL_Z), [sprite("Hall")])]


def play_stage():
    script = comp(
        "StageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[0.3, 0, -0.5],
    )
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    props = [bell_mount(), classroom_door(), fountain()] + locker_spots()
    return {"name": "Play_Hallway", "components": [script, follow], "children": hall() + boundaries(1.15) + props}


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    os.makedirs(os.path.join(STAGES, "hallway"), exist_ok=True)
    for node in [locker(), nerd(), nerd_figure(), key(), bell()] + contents():
        write(node, "hallway")


if __name__ == "__main__":
    main()
