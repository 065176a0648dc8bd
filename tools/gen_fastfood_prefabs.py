#!/usr/bin/env python3
"""Writes the diner's prefabs as JSON under data/prefabs/stages/: the stage played (Play_FastFood:
the room, its boundaries, the counter with the deep fryer, the display case and its blast
detonater, the menu board, the soda fountain and the loose floor tile with what lies under it)
and, in data/prefabs/stages/fastfood/, the pieces its props make (the three dishes, the running
mouse, the fryer's batter coating, the bubbling oil). The numbers that place and tune the props
live here.

    python3 tools/gen_fastfood_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_FastFood"
# As in the arcade: pictures hang behind the boss (z -0.5), the props' trigger boxes reach forward
# through the weapon planes and stop at FRONT, behind the front of the boss's parts, so that a touch
# on the boss standing before a prop still takes the boss.
FRONT = -0.56
BACK_AT_LEAST = -0.44
FREEZE_Z_AND_TILT = 56
FLOOR_TOP = -0.7
PROP_Z = 0.45
ROOT_43 = -0.333
CASE_NAME = "DinerCase"  # the case objective 23 names (fastfood::kCaseName)
MOUSE_NAME = "FastFoodMouse"  # what the bear trap catches (BearTrapWeaponScript::kCatchName)


def sprite(name, color=None, collection=ART):
    fields = {"collection": collection, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def piece(name):
    return {"prefab": "prefabs/stages/fastfood/" + name}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


def body(mass=1.0, gravity=True, kinematic=False, constraints=None):
    fields = {"mass": mass, "useGravity": gravity}
    if kinematic:
        fields["isKinematic"] = True
    if constraints is not None:
        fields["constraints"] = constraints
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


# --- the pieces the props make ------------------------------------------------------------------

HIT_EFFECTS = [effect("HitSpark"), effect("HitSpark")]


def dish(name, art):
    return {"name": name, "tag": "Weapon", "layer": 12, "components": [
        body(mass=0.3, constraints=FREEZE_Z_AND_TILT - 32),
        box(0.18, 0.14, 0.1),
        sprite(art),
        comp("DraggableObject", isDraggable=True),
        comp("FastFoodFoodWeaponScript", weaponID="FastFoodMeal", damage=[0, 0], coins=[0, 0], lifetime=20,
             destroyEffectPrefab=effect("SeedChew"), spawnSound=[sound("Plop")], wallHitSound=[sound("Plop")]),
    ]}


def mouse():
    return {"name": MOUSE_NAME, "tag": "Weapon", "layer": 12, "components": [
        body(mass=0.2, gravity=False, kinematic=True),
        box(0.2, 0.12, 0.12),
        sprite("RunningMouse"),
        comp("FastFoodMouseWeaponScript", weaponID="FastFoodMouse", damage=[4, 6], coins=[1, 1.5], lifetime=12,
             spawnSound=[sound("MouseSqueak"), sound("NerdYelp")], bossHitSound=[sound("DragonBite")],
             wallHitSound=[sound("MouseSqueak")], explosionPrefabsOnBoss=[effect("BiteHit"), effect("BiteBlood")],
             explosionPrefabsOnWall=HIT_EFFECTS,
             # The run's far ends: across the diner's floor on every screen, the 4:3 one lower with the room.
             runTarget=[1.35, -0.76, -0.54], runTarget43=[1.2, -0.76 + ROOT_43, -0.54]),
    ]}


def oil():
    return {"name": "FryerOil", "components": [comp(
        "ParticleEmitter", emit=False, minEmission=30, maxEmission=50, minSize=0.03, maxSize=0.07, minEnergy=0.3,
        maxEnergy=0.6, localVelocity=[0, 0.5, 0], rndVelocity=[0.4, 0.2, 0], ellipsoid=[0.25, 0.02, 0],
        worldSpace=True, doesAnimateColor=True,
        colorAnimation=["#f6c453", "#e8b23a", "#fff7d6", "#fff7d6", "#fff7d600"])]}


def pieces():
    return [dish("Burger", "Burger"), dish("Fries", "Fries"), dish("HotDog", "HotDog"), mouse(),
            {"name": "Batter", "components": [sprite("Batter")]}]


# --- the stage ----------------------------------------------------------------------------------

FRYER_AT = (-1.3, FLOOR_TOP + 0.31, PROP_Z)
CASE_AT = (-0.45, -0.2, PROP_Z - 0.01)
BOARD_AT = (0.35, 0.55, PROP_Z)
COUNTER_AT = (0.35, FLOOR_TOP + 0.25, PROP_Z + 0.01)
FOUNTAIN_AT = (1.25, -0.14, PROP_Z - 0.01)
# On the floor's far edge, above the floor's box, which a touch would take first.
TILE_AT = (-0.85, FLOOR_TOP + 0.04, 0.3)


def fryer():
    x, y, z = FRYER_AT
    return [obj("DeepFryer", FRYER_AT, [
        sprite("Fryer"),
        # The basket: the top of the fryer, where a dragged part is held.
        deep_box(0.56, 0.3, z, cy=0.2),
        comp("FastFoodDeepFryerScript", isClickable=False, fryPoint=ref("DeepFryer/FryPoint"), oilEffect=ref("DeepFryer/FryerOil"),
             frySound=sound("FryerSizzle"), doneSound=sound("FryerDing"), coatingPrefab=piece("Batter"),
             holdTimeNeeded=1.0, fryDuration=1.0, blowDamage=15, blowCoins=3),
    ], children=[
        # Where the shrunk boss sits in the oil, his front drawn over by the fryer's front panel.
        obj("FryPoint", (0.0, 0.1, -0.5 - z)),
        obj("FryerFront", (0.0, -0.06, -0.62 - z), [sprite("FryerFront")]),
        dict(oil(), transform={"position": [0.0, 0.18, -0.63 - z]}),
    ])]


def display_case():
    z = CASE_AT[2]
    return obj("DisplayCase", CASE_AT, [
        sprite(CASE_NAME + "0"),
        deep_box(0.58, 0.42, z),
        comp("FastFoodDisplayCaseScript", isClickable=False, weaponPartObject=ref("DisplayCase/CasePart"),
             spriteNamePrefix=CASE_NAME, crackSound=sound("GlassCrack"), blastsPerCrack=5, crackStageCount=3),
    ], children=[
        # The part on show, in front of the glass: a tap takes it once the glass is broken.
        obj("CasePart", (0.0, 0.02, -0.005), [
            sprite("Part_GoldenBolt", collection="sprites/Parts"),
            deep_box(0.22, 0.22, z - 0.005, front=FRONT - 0.02),
            comp("WeaponPartStageObjectScript", isClickable=False, weaponPartID="GoldenBolt"),
        ], scale=(0.5, 0.5, 1)),
        # Set off by the blasts that reach the case; on the unpickable layer, so touches pass it.
        obj("CaseDetonater", (0.0, 0.0, 0.0), [
            deep_box(0.62, 0.46, z),
            comp("FastFoodDisplayCaseDetonaterScript", displayCase=ref("DisplayCase", "FastFoodDisplayCaseScript"),
                 isDetonatable=True, destroyOnDetonate=False, detonateDelay=0.4),
        ], layer=10),
    ])


def menu_board():
    z = BOARD_AT[2]
    return obj("MenuBoard", BOARD_AT, [
        sprite("MenuBoard"),
        deep_box(1.1, 0.52, z),
        # A touch (and so a coin dragged from the counter) picks only objects with a prop script.
        comp("StageObjectScript", isClickable=False),
        comp("FastFoodMenuInsertCoinScript", coinPrice=30, spawnPoint=ref("ServePoint"),
             foodPrefabs=[piece("Burger"), piece("Fries"), piece("HotDog")]),
    ])


def fountain():
    z = FOUNTAIN_AT[2]
    return obj("SodaFountain", FOUNTAIN_AT, [
        sprite("SodaFountain"),
        deep_box(0.4, 0.58, z),
        comp("AutoShakeScript", isShaking=False, isRandomShake=True, shakeMagnitude=0.012, shakeInterval=0.04),
        comp("FastFoodSodaFountainStageObjectScript", shaker=ref("SodaFountain", "AutoShakeScript"),
             dispensePoint=ref("SodaFountain/Spout"), iceCubePrefab={"prefab": "prefabs/weapons/thrown/FastFoodIceCubeWeapon"},
             pourSound=sound("SodaPour"), pourEffectPrefab=effect("FizzSpray")),
    ], children=[obj("Spout", (0.0, -0.08, 0.0))])


def tile():
    z = TILE_AT[2]
    return obj("MouseTile", TILE_AT, [
        deep_box(0.4, 0.12, z),
        comp("FastFoodMouseTileScript", openTileObject=ref("MouseTile/TileOpen"), closedTileObject=ref("MouseTile/TileClosed"),
             peekingMouseObject=ref("MouseTile/PeekingMouse"), hiddenObject=ref("MouseTile/TilePart"), mousePrefab=piece(MOUSE_NAME),
             openSound=sound("TileLift"), peekIntervalMean=10, peekIntervalSpread=3, peekDuration=3.5),
    ], children=[
        obj("TileOpen", (0, 0, 0.002), [sprite("TileOpen")]),
        obj("TilePart", (-0.1, 0.0, 0.001), [
            sprite("Part_Spring", collection="sprites/Parts"),
            comp("BoxCollider", size=[0.2, 0.2, 0.9], center=[0, 0, -0.45], isTrigger=True, enabled=False),
            comp("WeaponPartStageObjectScript", isClickable=False, weaponPartID="Spring"),
        ], scale=(0.35, 0.35, 1)),
        obj("PeekingMouse", (0.02, 0.06, 0.0), [sprite("PeekingMouse")]),
        obj("TileClosed", (0, 0, -0.002), [sprite("TileClosed")]),
    ])


def play_stage():
    script = comp(
        "FastFoodStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[0.25, 0, -0.5], layout43LocalPosition=[0, ROOT_43, 0],
    )
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    room = [obj("Diner", (0, 0.3, 0.92), [sprite("Diner")]),
            obj("Counter", COUNTER_AT, [sprite("Counter")]),
            obj("ServePoint", (BOARD_AT[0], COUNTER_AT[1] + 0.3, -0.54))]
    props = fryer() + [display_case(), menu_board(), fountain(), tile()]
    return {"name": "Play_FastFood", "components": [script, follow], "children": room + boundaries(1.15) + props}


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    os.makedirs(os.path.join(STAGES, "fastfood"), exist_ok=True)
    for node in pieces():
        write(node, "fastfood")


if __name__ == "__main__":
    main()
