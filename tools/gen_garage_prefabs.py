#!/usr/bin/env python3
"""Writes the garage's prefabs as JSON under data/prefabs/stages/: the stage played (Play_Garage:
the workshop, its boundaries, the lift with its wall switch and the overlay drawn over the car, and
the loose headlight) and, in data/prefabs/stages/garage/, the pieces it makes (the car with its seven
breakable parts and two swing pieces, the part-3 replacement, the pieces thrown off, the junk). The
numbers that place and tune the props live here.

    python3 tools/gen_garage_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Garage"
FRONT = -0.56
FLOOR_TOP = -0.7
FREEZE_Z_AND_TILT = 56
DARK = [0, 0, 0, 0]
HIDDEN = [1, 1, 1, 0]

# The car's seven parts: (name, sprite prefix, first local position, last level). Parts 0 and 1 go
# no higher than 3, parts 3 and 5 no higher than 4 (their offset tables end there); part 0 falls off
# at 3, part 3 and part 5 at 4; part 2 reaches 3 (its swing pieces), part 6 4 (its glass).
PARTS = [
    ("Bumper", "CarBumper", (-0.29, -0.22, -0.0001), 3),
    ("Hood", "CarHood", (0.645, 0.095, -0.0001), 3),
    ("Panel", "CarPanel", (0.0, -0.05, -0.00005), 3),
    ("Trunk", "CarTrunk", (-0.14, 0.17, -0.0001), 4),
    ("Roof", "CarRoof", (0.08, 0.27, -0.0002), 3),
    ("Fender", "CarFender", (0.43, -0.13, -0.0001), 4),
    ("Window", "CarWindow", (0.3, 0.2, -0.00015), 4),
]
CAR_W, CAR_H = 1.5, 0.62


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def piece(name):
    return {"prefab": "prefabs/stages/garage/" + name}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


def deep_box(w, h, z, cx=0.0, cy=0.0, front=FRONT):
    back = max(z, -0.44)
    return box(w, h, back - front, trigger=True, center=(cx, cy, (front + back) / 2 - z))


def body(mass=1.0, gravity=True, kinematic=False, constraints=None):
    fields = {"mass": mass, "useGravity": gravity}
    if kinematic:
        fields["isKinematic"] = True
    if constraints is not None:
        fields["constraints"] = constraints
    return comp("Rigidbody", **fields)


def boundaries(roof_y):
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, roof_y, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


# --- the car ------------------------------------------------------------------------------------

def car():
    parts = []
    for i, (name, prefix, at, _) in enumerate(PARTS):
        comps = [sprite(prefix + "1")]
        if i in (0, 3):
            comps.append(body(kinematic=True, gravity=True, constraints=FREEZE_Z_AND_TILT))
        if i == 0:
            comps.append(comp("FixedJoint", connectedBody=ref("", "Rigidbody")))
        parts.append(obj(name, at, comps))
    swings = []
    for k, at in enumerate([(-0.5, -0.02, -0.0003), (0.05, -0.02, -0.0003)]):
        swings.append(obj("Swing%d" % (k + 1), at, [sprite("SwingBolt", HIDDEN)], children=[
            obj("Hinge", (0, 0, 0), [
                sprite("SwingWire", HIDDEN),
                body(mass=0.2, gravity=True, constraints=FREEZE_Z_AND_TILT - 32),
                comp("ConfigurableJoint", connectedBody=ref("", "Rigidbody"), xMotion="Locked", yMotion="Locked",
                     zMotion="Locked", angularXMotion="Locked", angularYMotion="Locked", angularZMotion="Locked"),
            ]),
        ]))
    fields = dict(
        hitEffectPrefab=effect("HitSpark"), part5DebrisPrefab=piece("Hubcap"),
        swingPiece1=ref("Swing1"), swingPiece2=ref("Swing2"), part3Anchor=ref("TrunkAnchor"),
        part3ReplacementPrefab=piece("TrunkHole"), part6DebrisPrefab=piece("Glass"), junkPrefab=piece("Junk"),
        wreckExplosionPrefab=effect("ThrownBlast"),
        hitSounds=[sound("CarDent"), sound("Clang"), sound("CarDent")], part6Sound=sound("CarGlass"), popSound=sound("Pop"),
        partLevels=[1] * 7, partMaxLevels=[p[3] for p in PARTS], partSpritePrefixes=[p[1] for p in PARTS],
        part6DebrisPrefix="Glass", junkPrefix="Junk", fistName="Fist", swingHingeName="Hinge",
        hitsPerStep=6, hitCooldown=0.5, bulletHitChance=0.3, meleeHitChance=0.5, blastHitChance=0.7,
        wreckTint=[0.5, 0.5, 0.5, 1.0], isDetonatable=True, destroyOnDetonate=False,
    )
    for i, (name, _, _, _) in enumerate(PARTS):
        fields["carPart%d" % i] = ref(name)
    return {"name": "Car", "transform": {"position": [0, 0, 0]}, "components": [
        sprite("CarChassis"),
        # The car's box reaches the weapon planes from its picture's depth (z 0 under the stage).
        box(CAR_W - 0.1, CAR_H - 0.1, 0.56 + 0.06, trigger=True, center=(0, 0.0, (FRONT + 0.06) / 2)),
        body(kinematic=True, gravity=False),
        comp("GarageCarScript", **fields),
    ], "children": parts + swings + [obj("TrunkAnchor", (-0.2, 0.33, 0), [body(kinematic=True, gravity=False)])]}


def thrown_piece(name, art):
    return {"name": name, "components": [sprite(art), body(mass=0.3, constraints=FREEZE_Z_AND_TILT)]}


def pieces():
    return [car(), thrown_piece("Hubcap", "Hubcap"), thrown_piece("Glass", "Glass1"), thrown_piece("Junk", "Junk1"),
            {"name": "TrunkHole", "components": [sprite("TrunkHole")]}]


# --- the stage ----------------------------------------------------------------------------------

LIFT_AT = (0.178, -0.28, 0)  # the first car's place under the root (carLocalPosition)
SWITCH_AT = (-1.45, -0.05, 0.0)
HEADLIGHT_AT = (-0.95, FLOOR_TOP + 0.06, -0.5)


def lift():
    x = LIFT_AT[0]
    return [
        obj("LiftPosts", (x, -0.2, 0.6), [sprite("LiftPosts")]),
        obj("LiftPlatform", (x, -0.64, 0.01), [sprite("LiftPlatform")]),
        # Drawn over the car's wheels; faded while the lift is up.
        obj("LiftArms", (x, -0.58, -0.001), [sprite("LiftArms")]),
    ]


def lift_switch():
    return obj("LiftSwitch", SWITCH_AT, [
        sprite("SwitchLit", DARK),
        deep_box(0.2, 0.28, SWITCH_AT[2]),
        comp("GarageLiftSwitchStageObjectScript"),
    ], children=[obj("Plate", (0, 0, 0.001), [sprite("SwitchPlate")])])


def headlight():
    return obj("Headlight", HEADLIGHT_AT, [
        sprite("Headlight"),
        body(mass=0.4, constraints=FREEZE_Z_AND_TILT),
        comp("SphereCollider", radius=0.06),
        comp("GarageCarHeadLightScript", isDetonatable=True, destroyOnDetonate=False),
    ])


def play_stage():
    script = comp(
        "GarageStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[-0.6, 0, -0.5],
        carPrefab=piece("Car"), liftSwitch=ref("LiftSwitch", "GarageLiftSwitchStageObjectScript"),
        liftSound=sound("LiftMotor"), landingEffectPrefab=effect("DustHit"), landingSound=sound("CarLand"),
        liftOverlay=ref("LiftArms"), rootPosition43=[0, -0.128, 0], carLocalPosition=list(LIFT_AT),
    )
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    children = [obj("Workshop", (0, 0.0, 1.5), [sprite("Workshop")])] + boundaries(1.15) + lift() + [lift_switch(), headlight()]
    return {"name": "Play_Garage", "components": [script, follow], "children": children}


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    os.makedirs(os.path.join(STAGES, "garage"), exist_ok=True)
    for node in pieces():
        write(node, "garage")


if __name__ == "__main__":
    main()
