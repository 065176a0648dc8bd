#!/usr/bin/env python3
"""Writes the playground's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_Playground: the yard, its boundaries and every prop) and the bare stage (Stage_Playground:
the boundaries only). The numbers that place and tune the props live here.

    python3 tools/gen_playground_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Playground"


def sprite(name):
    fields = {"collection": ART, "spriteName": name}
    return comp("SpriteRenderer", **fields)


def boundaries(roof_y):
    """Floor, roof, side walls and the back wall (layer 16) of the yard."""
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, roof_y, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


def sound(name):
    return "sounds/" + name


def prefab(path):
    return {"prefab": "prefabs/stages/playground/" + path}


def sphere(r, trigger=False, center=None):
    fields = {"radius": r}
    if trigger:
        fields["isTrigger"] = True
    if center is not None:
        fields["center"] = list(center)
    return comp("SphereCollider", **fields)


def body(mass=1.0, gravity=True, kinematic=False, constraints=None):
    fields = {"mass": mass, "useGravity": gravity}
    if kinematic:
        fields["isKinematic"] = True
    if constraints is not None:
        fields["constraints"] = constraints
    return comp("Rigidbody", **fields)


# Props sit behind the boss (at z -0.5) for the look, but their colliders reach forward through
# the weapons' planes (-0.54 and -0.48). They stop at FRONT, behind the front of the boss's parts
# (about -0.62), so that a touch on the boss standing before a prop still picks the boss.
FRONT = -0.56
BACK_AT_LEAST = -0.44
FREEZE_Z_AND_TILT = 56  # z position, x and y rotation


def reach(z):
    """Local z centre and depth of a collider of an object at world depth Z that spans from
    FRONT back to the object (at least to BACK_AT_LEAST)."""
    back = max(z, BACK_AT_LEAST)
    return (FRONT + back) / 2 - z, back - FRONT


def deep_box(w, h, z, cx=0.0, cy=0.0, front=FRONT):
    """A trigger box W x H around (CX, CY) on an object at world depth Z, reaching the play planes."""
    back = max(z, BACK_AT_LEAST)
    return box(w, h, back - front, trigger=True, center=(cx, cy, (front + back) / 2 - z))


def yard():
    return [
        # The sky and the ground stretch to fill a 4:3 screen; the scenery between keeps its shape.
        obj("Sky", (0, 0.15, 0.92), [sprite("Sky")]),
        obj("Background", (0, 0.15, 0.9), [sprite("Background")]),
        obj("Ground", (0, -0.7, 0.85), [sprite("Floor")]),
    ]


TRUCK_Z = 0.45
ROUTE = [(-2.9, 0.0), (-1.8, 0.0), (-0.62, 0.0)]


def ice_cream_props():
    truck = obj("Truck", (ROUTE[0][0], ROUTE[0][1], TRUCK_Z), [
        sprite("Truck"),
        deep_box(0.9, 0.5, TRUCK_Z),
        comp("PlaygroundTruckScript", startSound=sound("TruckJingle"), signObject=ref("Truck/Sign"),
             coneObject=ref("Truck/Cone")),
        comp("WaypointMovingScript", speed=1.4,
             waypoints=[ref("TruckWaypoint%d" % i, "Transform") for i in range(len(ROUTE))]),
        comp("PlaygroundTruckInsertCoinScript", coinPrice=10),
    ], children=[
        obj("Sign", (1000, 1000, 0), [sprite("IceCreamSign"), comp("PlaygroundIceCreamSignScript", animateSound=sound("Pop"))]),
        # The cone's collider reaches a little in front of the truck's so that a touch on it is the cone's.
        obj("Cone", (1000, 1000, 0), [
            sprite("IceCreamCone"),
            deep_box(0.14, 0.24, TRUCK_Z - 0.06, front=FRONT - 0.02),
            comp("PlaygroundIceCreamConeScript", animateSound=sound("Pop"), managerPrefab=prefab("IceCreamManager"),
                 coneLimit=3, isSwipeable=False),
        ]),
    ])
    waypoints = [obj("TruckWaypoint%d" % i, (x, y, TRUCK_Z)) for i, (x, y) in enumerate(ROUTE)]
    pylon = obj("Pylon", (-1.5, -0.26, 0.3), [
        sprite("Pylon"),
        deep_box(0.2, 0.28, 0.3, cy=0.13),
        comp("PlaygroundPylonScript", truckObject=ref("Truck"), clickSound=sound("Thud"), swipeSound=sound("Whoosh"),
             riseTime=0.8, isSwipeable=True),
    ])
    return [truck, pylon] + waypoints


# The bucket and its piles stand in a sandbox just behind the boss's plane; the bucket's box
# reaches the weapon planes at its full size and at the half size it rests at.
SANDBOX_Z = -0.45
# The spots lie just above the floor's collider (its top is at -0.7), which a touch would meet first.
SANDBOX_LIFT = 0.16
# The resting bucket: on the ground at the yard's right end, between the swing's legs, clear of
# the seesaw's plank and of the spots, and above the floor's collider.
FAR_END = [0.93, -0.78, 0]


def sand_props():
    return [obj("Sandbox", (0, SANDBOX_LIFT, SANDBOX_Z), children=[obj("Bucket", tuple(FAR_END), [
        sprite("Bucket"),
        box(0.24, 0.24, 0.3, trigger=True, center=(0, 0, -0.1)),
        comp("PlaygroundBucketScript", pilePrefab=prefab("SandPile"), clickSound=sound("SandPour"),
             farEndPosition=FAR_END),
    ])])]


SEESAW_AT = (-1.486, -0.3, -0.5)
PLANK_CENTER = (0.236, -0.22, 0)


def seesaw_props():
    return [obj("Seesaw", SEESAW_AT, [
        box(0.7, 0.1, 0.2, center=(PLANK_CENTER[0], PLANK_CENTER[1] - 0.02, 0)),
        comp("PlaygroundSeesawScript", seesawSprite=ref("Seesaw/Plank", "SpriteRenderer"),
             launchPoint=ref("Seesaw/LaunchPoint"), clickSound=sound("SeesawCreak"), launchSound=sound("Whoosh"),
             launchForce=12),  # an impulse: about 6 m/s for the whole boss lying on the end
        comp("PlaygroundSeesawColliderScript", seesawObject=ref("Seesaw"), flipThreshold=18),
    ], children=[
        obj("Plank", PLANK_CENTER, [sprite("Seesaw")]),
        obj("LaunchPoint", (-0.076, -0.276, 0)),
    ])]


SWING_PIVOT = (1.15, 0.45, -0.5)  # the tire clears the roof over the top and the right wall


def swing_props():
    tire = obj("Tire", (0, -0.38, 0), [
        sprite("Tire"),
        body(mass=1.0, constraints=FREEZE_Z_AND_TILT),
        sphere(0.13),
        comp("DraggableObject", isDraggable=True),
        comp("PlaygroundSwingTireScript", flySound=sound("Thud"), tireOverlay=ref("SwingPivot/Tire/Overlay"),
             overlayPosition=[0, -0.01, -0.1]),
    ], children=[obj("Overlay", (1000, 1000, 0), [sprite("TireOverlay")])])
    pivot = obj("SwingPivot", SWING_PIVOT, [
        body(kinematic=True, gravity=False),
        comp("HingeJoint", connectedBody=ref("SwingPivot/Tire", "Rigidbody"), axis=[0, 0, 1]),
    ], children=[tire])
    frame = obj("SwingFrame", (SWING_PIVOT[0], SWING_PIVOT[1] + 0.05, 0.6), [sprite("SwingFrame")])
    top_bar = obj("SwingBreak", (SWING_PIVOT[0], SWING_PIVOT[1] + 0.1, -0.5), [
        box(0.6, 0.08, 0.4, trigger=True),
        comp("PlaygroundSwingBreakScript", swing=ref("SwingPivot/Tire", "PlaygroundSwingTireScript")),
    ])
    return [frame, pivot, top_bar]


PERCH_A = (-0.75, 0.74, 0)
PERCH_B = (0.7, 0.52, 0)


def poop_props():
    maker = obj("PoopMaker", PERCH_B, [
        sprite("PoopMaker"),
        box(0.3, 0.26, 0.2, trigger=True),
        comp("PlaygroundPoopMakerScript", poopPrefab=prefab("Poop"), expressionObject=ref("PoopMachine/PoopMaker/Face"),
             poopSpawnPoint=ref("PoopMachine/PoopMaker/PoopSpawn", "Transform"), poopSound=sound("Plop"),
             attackedSound=sound("Clang"), perchA=ref("PoopMachine/PerchA", "Transform"),
             perchB=ref("PoopMachine/PerchB", "Transform")),
    ], children=[
        obj("Face", (0.1, 0.02, -0.01), [comp("SpriteRenderer", collection=ART, spriteName="MakerFace", color=[0, 0, 0, 0])]),
        obj("PoopSpawn", (0, -0.16, 0)),
        obj("Propeller", (0, 0.17, -0.01), children=[
            obj("Frame1", (0, 0, 0), [sprite("PropellerFrame1")]),
            obj("Frame2", (1000, 1000, 0), [sprite("PropellerFrame2")]),
        ]),
        # Catches bullets; on the unpickable layer so that taps go to the maker itself.
        obj("Interceptor", (0, 0, 0), [
            sphere(0.24, trigger=True),
            comp("PlaygroundPoopMakerWeaponInterceptorScript", maker=ref("PoopMachine/PoopMaker", "PlaygroundPoopMakerScript")),
        ], layer=10),
    ])
    perches = [obj("PerchA", PERCH_A, [sprite("Perch")]), obj("PerchB", PERCH_B, [sprite("Perch")])]
    return [obj("PoopMachine", (0, 0, -0.5), [
        comp("PlaygroundPoopMachineScript", startObject=ref("PoopMachine/PoopMaker"),
             startPoint=ref("PoopMachine/PerchB", "Transform"), maker=ref("PoopMachine/PoopMaker", "PlaygroundPoopMakerScript"),
             propeller=ref("PoopMachine/PoopMaker/Propeller"), flyIntervalBase=60, flyIntervalJitter=15, flyDuration=5),
    ], children=perches + [maker])]


def play_stage():
    script = comp(
        "PlaygroundStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[0, 0, -0.5],
        layoutObject1=ref("Sky"), layoutObject2=ref("Ground"),
    )
    props = ice_cream_props() + sand_props() + seesaw_props() + swing_props() + poop_props()
    return {"name": "Play_Playground", "components": [script], "children": yard() + boundaries(1.15) + props}


def bare_stage():
    return {"name": "Stage_Playground", "children": boundaries(1.6)}


# --- the pieces the props make -----------------------------------------------------------------

def fading(name, sprite_name, scale, delay=0.2, fade=0.3, rise=0.2):
    return {"name": name, "transform": {"position": [0, 0, 0], "scale": [scale, scale, 1]}, "components": [
        sprite(sprite_name),
        comp("AutoDestroyObject", destroyDelay=delay, fadeOut=True, fadeTime=fade, waitForFade=True),
        comp("moveThis", speed=[0, rise, 0]),
    ]}


def pieces():
    sand_pile = {"name": "SandPile", "components": [
        sprite("SandPile"),
        deep_box(0.3, 0.34, SANDBOX_Z + 0.1, cy=0.12),
        comp("PlaygroundSandScript", smallPuffPrefab=prefab("SandPuffSmall"), mediumPuffPrefab=prefab("SandPuffMedium"),
             bigPuffPrefab=prefab("SandPuffBig"), sandWeaponPrefab=prefab("SandThrow"), spritePrefix="SandPile",
             namedObject="Body", isSwipeable=True),
    ]}
    sand_throw = {"name": "SandThrow", "tag": "Weapon", "layer": 12, "components": [
        sprite("SandThrow"),
        body(mass=0.1, gravity=False, constraints=FREEZE_Z_AND_TILT),  # a handful thrown straight
        sphere(0.09, trigger=True),
        comp("SandPileWeaponScript", weaponID="PlaygroundSandPile", lifetime=3, damage=[0, 0], coins=[0, 0]),
    ]}
    ice_cream = {"name": "IceCreamWeapon", "tag": "Weapon", "layer": 12, "components": [
        body(mass=0.3, constraints=FREEZE_Z_AND_TILT),
        comp("BoxCollider", size=[0.1, 0.2, 0.05]),
        sprite("IceCream"),
        comp("DraggableObject", isDraggable=True),
        comp("FoodWeaponScript", weaponID="PlaygroundIceCream", damage=[4, 6], coins=[1, 1.5], lifetime=20,
             woundType="Bump", bossHitSound=[sound("Splat")], wallHitSound=[sound("Splat")],
             faceRemainsPrefabs=[prefab("IceCreamSplat")], partRemainsPrefabs=[prefab("IceCreamSplat")],
             objectRemainsPrefabs=[prefab("IceCreamSplat")], minImpactSqrSpeed=6),
    ]}
    manager = {"name": "IceCreamManager", "components": [
        comp("PlaygroundIceCreamWeaponManager", weaponPrefab=prefab("IceCreamWeapon"), weaponID="PlaygroundIceCream",
             maxWeaponCount=[3, 5], registerWeapons=True),
    ]}
    poop = {"name": "Poop", "components": [
        body(mass=0.2, constraints=FREEZE_Z_AND_TILT),
        sphere(0.045),
        sprite("Poop"),
        comp("DetonatableObjectScript"),
        comp("PlaygroundPoopScript", splatSound=sound("Splat"), bossHitSound=sound("HitSoft"),
             stainPrefabs=[prefab("PoopStain")], splashEffectPrefab=prefab("PoopSplash"), headStainObject="Head"),
    ]}
    return [
        sand_pile, sand_throw, ice_cream, manager, poop,
        fading("SandPuffSmall", "SandPuff", 0.6), fading("SandPuffMedium", "SandPuff", 1.0),
        fading("SandPuffBig", "SandPuff", 1.6, delay=0.3),
        {"name": "IceCreamSplat", "components": [sprite("IceCreamSplat")]},
        {"name": "PoopStain", "components": [sprite("PoopStain"), comp("AutoDestroyObject", destroyDelay=8.0, fadeOut=True,
                                                                          fadeTime=1.0, waitForFade=True)]},
        fading("PoopSplash", "PoopSplash", 1.0, rise=0.0),
    ]


def write(prefab, folder=""):
    path = os.path.join(STAGES, folder, prefab["name"] + ".prefab.json")
    prefab_json.write(path, prefab)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    write(bare_stage())
    os.makedirs(os.path.join(STAGES, "playground"), exist_ok=True)
    for piece in pieces():
        write(piece, "playground")


if __name__ == "__main__":
    main()
