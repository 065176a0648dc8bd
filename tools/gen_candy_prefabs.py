#!/usr/bin/env python3
"""Writes the candy shop's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_CandyShop: the shop, its boundaries, the ceiling button and the shower's drop points, the
gumball machine, the shelf of candies, the counter and Muzzo below it) and, in
data/prefabs/stages/candy/, the weapon objects the shop makes (the big candy, the gumball and its
splat, the gumball bomb). The numbers that place and tune the props live here.

    python3 tools/gen_candy_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_CandyShop"
FRONT = -0.56
BACK_AT_LEAST = -0.44
FREEZE_Z_AND_TILT = 56
FLOOR_TOP = -0.7
PROP_Z = 0.45
ROOT_43 = -0.297
# The colours a gumball and a gumball bomb can take.
COLOURS = [[0.84, 0.15, 0.24, 1], [0.96, 0.77, 0.33, 1], [0.24, 0.62, 0.35, 1], [0.36, 0.75, 0.92, 1],
           [0.96, 0.6, 0.76, 1], [0.6, 0.45, 0.85, 1]]


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def piece(name):
    return {"prefab": "prefabs/stages/candy/" + name}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


def body(mass=1.0, gravity=True, kinematic=False, constraints=None, drag=None):
    fields = {"mass": mass, "useGravity": gravity}
    if kinematic:
        fields["isKinematic"] = True
    if constraints is not None:
        fields["constraints"] = constraints
    if drag is not None:
        fields["angularDrag"] = drag
    return comp("Rigidbody", **fields)


def deep_box(w, h, z, cx=0.0, cy=0.0, front=FRONT):
    back = max(z, BACK_AT_LEAST)
    return box(w, h, back - front, trigger=True, center=(cx, cy, (front + back) / 2 - z))


def boundaries(roof_y):
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, roof_y, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


def burst(name, colour, count=0):
    """A particle burst: a child effect that plays once it is detached, and is then removed."""
    return obj(name, (0, 0, -0.05), [
        comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.3, startLifetime=0.6, startSpeed=1.2,
             startSize=0.05, startColor=colour, emissionRate=count, gravityModifier=0.5, coneAngle=180),
    ])


HIT = [effect("HitSpark"), effect("HitSpark")]


def big_candy():
    return {"name": "BigCandy", "tag": "Weapon", "layer": 12, "components": [
        body(mass=0.4, constraints=FREEZE_Z_AND_TILT),
        box(0.1, 0.55, 0.06),
        sprite("BigCandy"),
        comp("DraggableObject", isDraggable=True),
        comp("CandyShopCandyWeaponScript", weaponID="CandyShopCandy", damage=[8, 12], coins=[2, 3], lifetime=60,
             woundType="Bump", bossHitSound=[sound("HitHard"), sound("PlankWhack")], wallHitSound=[sound("PipeBonk")],
             explosionPrefabsOnBoss=[effect("BonkHit"), effect("BonkHit")], explosionPrefabsOnWall=HIT,
             breakEffect=ref("BreakEffect", "ParticleSystem"), breakSound=sound("CandyCrack"), durability=2500,
             bossHitSqrSpeed=5, hitCoolDownTime=0.3, maxSwingSpeed=90, minSwingSpeed=4, rotateWithDrag=True),
    ], "children": [burst("BreakEffect", [0.84, 0.15, 0.24, 1])]}


def gumball():
    return {"name": "Gumball", "tag": "Weapon", "layer": 12, "components": [
        body(mass=0.2, constraints=FREEZE_Z_AND_TILT),
        comp("SphereCollider", radius=0.05),
        sprite("Gumball"),
        comp("DraggableObject", isDraggable=True),
        comp("CandyShopGumballWeaponScript", weaponID="CandyShopGumball", damage=[4, 6], coins=[1, 1.5], lifetime=20,
             woundType="Bump", bossHitSound=[sound("Splat")], wallHitSound=[sound("Plop")], explosionSound=[sound("Pop")],
             faceRemainsPrefabs=[piece("GumballSplat")], partRemainsPrefabs=[piece("GumballSplat")],
             objectRemainsPrefabs=[piece("GumballSplat")], minImpactSqrSpeed=4, colours=COLOURS,
             burstEffect=ref("BurstEffect", "ParticleSystem")),
    ], "children": [burst("BurstEffect", [1, 1, 1, 1])]}


def gumball_bomb():
    return {"name": "GumballBomb", "tag": "Weapon", "layer": 12, "components": [
        body(mass=0.5, constraints=FREEZE_Z_AND_TILT, drag=0.3),
        comp("SphereCollider", radius=0.07),
        sprite("GumballBomb"),
        comp("DraggableObject", isDraggable=True),
        comp("CandyShopGumballBomb", weaponID="CandyShopGumball", damage=[14, 20], coins=[2, 3], lifetime=20,
             woundType="Scorch", bossHitSound=[sound("Thud")], wallHitSound=[sound("ToolDrop")],
             explosionSound=[sound("Explosion")], spawnSound=[sound("FuseHiss")],
             blastEffectPrefabs=[effect("ThrownBlast"), effect("ThrownBlast")], severChance=[0.1, 0.15], fuseTime=3,
             dragEnableDelay=0.5, explosionForce=300, explosionTorque=20, explosionRadius=0.8, explosionUpwardsModifier=1.0,
             detonatesObjects=True, explosionPrefabsOnBoss=[effect("DustHit")] * 2, explosionPrefabsOnWall=[effect("DustHit")] * 2,
             colours=COLOURS, fuseObject=ref("Fuse"), fuseStep=0.0001),
    ], "children": [obj("Fuse", (0.0, 0.1, -0.001), [comp("SpriteRenderer", collection="sprites/Thrown", spriteName="BombFuse")])]}


def splat():
    return {"name": "GumballSplat", "components": [sprite("GumballSplat")]}


def pieces():
    return [big_candy(), gumball(), gumball_bomb(), splat()]


# --- the stage ----------------------------------------------------------------------------------

# Under the ceiling between the interface's corner buttons.
BUTTON_AT = (0.1, 0.86, PROP_Z)
DROP_POINTS = [(-1.3, 0.75), (-0.5, 0.78), (0.3, 0.75), (1.1, 0.78)]
MACHINE_AT = (1.3, FLOOR_TOP + 0.35, PROP_Z)
SHELF_AT = (-0.55, 0.32, PROP_Z + 0.02)
COUNTER_AT = (0.4, FLOOR_TOP + 0.22, PROP_Z - 0.05)
MUZZO_X = 0.4
MUZZO_SHOWN = (MUZZO_X, -0.12, 0.0)
MUZZO_HIDDEN = (MUZZO_X, -1.9, 0.2)


def ceiling_button():
    z = BUTTON_AT[2]
    return obj("CeilingButton", BUTTON_AT, [
        sprite("CeilingButtonLit"),
        deep_box(0.26, 0.26, z),
        comp("CandyShopCeilingButtonScript", stageScript=ref("", "CandyShopStageScript")),
    ], children=[obj("Plate", (0, 0, 0.001), [sprite("CeilingButton")])])


def machine():
    z = MACHINE_AT[2]
    return obj("GumballMachine", MACHINE_AT, [
        sprite("GumballMachine"),
        deep_box(0.42, 0.68, z),
        comp("CandyShopBallMachineButton", machineSprite=ref("GumballMachine", "SpriteRenderer"),
             stageScript=ref("", "CandyShopStageScript"), turnSound1=sound("GumballCrank"), turnSound2=sound("GumballCrank"),
             restingFrame="GumballMachine", turningFrame1="GumballMachineTurn1", turningFrame2="GumballMachineTurn2"),
    ], children=[obj("Outlet", (-0.1, -0.22, -0.54 - z))])


def particle_child(name, colour):
    return obj(name, (0, 0.05, -0.1), [
        comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.3, startLifetime=0.7, startSpeed=0.9,
             startSize=0.04, startColor=colour, emissionRate=0, gravityModifier=0.3, coneAngle=180)])


def shelf():
    z = SHELF_AT[2]
    return obj("CandyShelf", SHELF_AT, [
        sprite("ShelfCandies"),
        deep_box(0.86, 0.3, z),
        comp("CandyShopBackgroundCandiesScript", stageScript=ref("", "CandyShopStageScript"),
             takeEffect=ref("CandyShelf/TakeEffect", "ParticleSystem"),
             refillEffect=ref("CandyShelf/RefillEffect", "ParticleSystem")),
    ], children=[obj("Planks", (0, 0, 0.002), [sprite("Shelf")]),
                 particle_child("TakeEffect", [1, 0.85, 0.9, 1]), particle_child("RefillEffect", [1, 0.95, 0.6, 1]),
                 obj("CandySpawn", (0.0, -0.35, -0.54 - z))])


def muzzo():
    # Six pieces in a fixed order: head, body, arms, legs; hinged to the body. The head's lift
    # (100 a frame, up to 120 a physics step at 60 frames a second) carries head, body and arms
    # (9 of 14) with room to spare, never all 14 (137): he stands on his legs, head up.
    def piece_obj(name, at, art, size, mass, extra=()):
        comps = [sprite(art), box(size[0], size[1], 0.1), body(mass=mass, constraints=FREEZE_Z_AND_TILT - 32, drag=2.0),
                 comp("CandyShopMuzzoChunkScript"), comp("DraggableObject", isDraggable=True)]
        if name != "MuzzoBody":
            anchor = [0, size[1] / 2 - 0.02, 0] if name != "MuzzoHead" else [0, -size[1] / 2 + 0.02, 0]
            comps.append(comp("HingeJoint", connectedBody=ref("Muzzo/MuzzoBody", "Rigidbody"), axis=[0, 0, 1], anchor=anchor,
                              useLimits=True, limits=[-70, 70, 0]))
        return obj(name, at, comps + list(extra), layer=0)
    head = piece_obj("MuzzoHead", (0, 0.3, 0), "MuzzoFace1", (0.22, 0.22), 2.0,
                     [comp("CandyShopMuzzoHead", headSprite=ref("Muzzo/MuzzoHead", "SpriteRenderer"), faceSpritePrefix="MuzzoFace")])
    parts = [head,
             piece_obj("MuzzoBody", (0, 0.02, 0), "MuzzoBody", (0.26, 0.32), 5.0),
             piece_obj("MuzzoLeftArm", (-0.17, 0.05, 0.001), "MuzzoArm", (0.07, 0.22), 1.0),
             piece_obj("MuzzoRightArm", (0.17, 0.05, 0.001), "MuzzoArm", (0.07, 0.22), 1.0),
             piece_obj("MuzzoLeftLeg", (-0.07, -0.26, 0.001), "MuzzoLeg", (0.07, 0.22), 2.5),
             piece_obj("MuzzoRightLeg", (0.07, -0.26, 0.001), "MuzzoLeg", (0.07, 0.22), 2.5)]
    names = ["MuzzoHead", "MuzzoBody", "MuzzoLeftArm", "MuzzoRightArm", "MuzzoLeftLeg", "MuzzoRightLeg"]
    fields = {"partObject%d" % (i + 1): ref("Muzzo/" + n) for i, n in enumerate(names)}
    # On the play plane: the pieces at z 0 under a root at -0.5, as the boss is.
    return obj("Muzzo", (MUZZO_HIDDEN[0], MUZZO_HIDDEN[1], -0.5), [
        comp("CandyShopMuzzoScript", hiddenLocalPosition=[MUZZO_HIDDEN[0], MUZZO_HIDDEN[1], -0.5 + MUZZO_HIDDEN[2]],
             shownLocalPosition=[MUZZO_SHOWN[0], MUZZO_SHOWN[1], -0.5 + MUZZO_SHOWN[2]], **fields),
    ], children=parts)


def play_stage():
    script = comp(
        "CandyShopStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[-0.2, 0, -0.5], layout43LocalPosition=[0, ROOT_43, 0],
        gumballPrefab=piece("Gumball"), gumballBombPrefab=piece("GumballBomb"), gumballSpawnPoint=ref("GumballMachine/Outlet"),
        bigCandyPrefab=piece("BigCandy"), bigCandySpawnPoint=ref("CandyShelf/CandySpawn"),
        backgroundCandies=ref("CandyShelf", "CandyShopBackgroundCandiesScript"),
        candyPrefabs=[{"prefab": "prefabs/weapons/thrown/Candy1"}, {"prefab": "prefabs/weapons/thrown/ChocolateCoin"}],
        candySpawnPoints=[ref("DropPoint%d" % (i + 1)) for i in range(len(DROP_POINTS))],
        shopCharacter=ref("Muzzo", "CandyShopMuzzoScript"),
    )
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    room = [obj("Shop", (0, 0.3, 0.92), [sprite("CandyShop")]),
            obj("ShopCounter", COUNTER_AT, [sprite("ShopCounter")])]
    drops = [obj("DropPoint%d" % (i + 1), (x, y, -0.54)) for i, (x, y) in enumerate(DROP_POINTS)]
    props = [ceiling_button(), machine(), shelf(), muzzo()]
    return {"name": "Play_CandyShop", "components": [script, follow], "children": room + boundaries(1.15) + drops + props}


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    os.makedirs(os.path.join(STAGES, "candy"), exist_ok=True)
    for node in pieces():
        write(node, "candy")


if __name__ == "__main__":
    main()
