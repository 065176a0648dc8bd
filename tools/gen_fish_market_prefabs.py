#!/usr/bin/env python3
"""Writes the fish market's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_FishMarket: the market hall, its boundaries and the pieces moved on the 4:3 screen, the stall
with its goods, the fish crate, the tray of the catch, the coffee stand, the octopus can) and, in data/prefabs/stages/fishmarket/, the
pieces they make (the goods the boss throws and the crack they leave on the screen, the crate's
fish, the coffee cup and its shards, the octopus and its wig, the sea creatures and the urchin flung from the tray of the catch). The numbers that place and tune the props live here.

    python3 tools/gen_fish_market_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_FishMarket"
FRONT = -0.56
FLOOR_TOP = -0.7
ROOF_Y = 1.15
FREEZE_Z_AND_TILT = 56
HIDDEN = [0, 0, 0, 0]

# The stall on the right of the hall and the goods lying on its ice: (name, sprite, x, thrown piece).
STALL_AT = (0.8, -0.45, 0.2)
STALL_TOP = -0.22
GOODS = [
    ("GoodsFish", "Fish", 0.35, "ThrownFish"),
    ("GoodsLobster", "Lobster", 0.75, "ThrownLobster"),
    ("GoodsClam", "Clam", 1.1, "ThrownClam"),
    ("GoodsGoldFish", "FishGold", 1.42, "ThrownGoldFish"),
]
# The 4:3 view is as wide as the 16:9 one and a third taller: the root goes down to its floor, the
# roof and the awning go up to its top, the wall band above the hall's picture is stretched over
# the strip the picture leaves, and the sign moves up the wall.
ROOT_43 = (0, -0.333, 0)
ROOF_43 = (0, 1.82, 0)
AWNING_AT, AWNING_43 = (0, 0.86, 0.3), (0, 1.5, 0.3)
UPPER_WALL_AT, UPPER_WALL_43, UPPER_WALL_SCALE_43 = (0, 1.2, 1.45), (0, 1.72, 1.45), (1, 2.5, 1)
SIGN_AT, SIGN_43 = (-1.45, 0.3, 1.2), (-1.45, 0.62, 1.2)
# The crate stands on the floor 0.15 inside the left edge of a 16:9 screen (its script moves it on
# narrower screens); the coffee stand on the stall's left end.
CRATE_AT = (-1.63, -0.56, 0.1)
COFFEE_AT = (-0.05, STALL_TOP + 0.1, 0.1)
# The octopus can on the stall's right end.
CAN_AT = (1.64, STALL_TOP + 0.08, 0.1)
# The tray of the catch on the floor beside the crate: each tap flings the next creature.
TRAY_AT = (-1.15, -0.64, 0.1)
# The sea creatures by kind: (prefab, sprite, collider radius, picture scale, hit effect, hit sound).
# The root's scale is the script's (2 shrinking to 1 in flight for the edge kinds, 0.7 for the eel,
# 0.4 for the fish and the crab once on the floor); the picture's scale sizes each on top of it.
CREATURES = [
    ("SeaJellyfish", "Jellyfish", 0.1, (1, 1, 1), "WaterSplash", "StickySplat"),
    ("SeaStarfish", "Starfish", 0.1, (1, 1, 1), "WaterSplash", "StickySplat"),
    ("SeaEel", "Eel", 0.2, (-1.2, 1.2, 1), "WaterSplash", "ItemSplat"),
    ("SeaPufferfish", "Pufferfish", 0.11, (1, 1, 1), "BonkStar", "ItemSplat"),
    ("SeaCrab", "Crab", 0.2, (1.6, 1.6, 1), "HitSpark", "CrabClick"),
    ("SeaFlopFish", "FlopFish", 0.2, (2.2, 2.2, 1), "WaterSplash", "FishFlop"),
    ("SeaShrimp", "Shrimp", 0.09, (1, 1, 1), "SeedChew", "QuibbsChomp"),
]


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def piece(name):
    return {"prefab": "prefabs/stages/fishmarket/" + name}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


def deep_box(w, h, z, cx=0.0, cy=0.0):
    """A trigger box from the front weapon plane back to the piece's own depth: weapons and the
    finger reach it, the boss and the weapons pass through it."""
    back = max(z, -0.44)
    return box(w, h, back - FRONT, trigger=True, center=(cx, cy, (FRONT + back) / 2 - z))


def timed(seconds):
    return comp("destroyThisTimed", destroyTime=seconds)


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
        # Thick above its face: a boss hopping hard into it must not lodge his head in it and hang there.
        obj("Roof", (0, ROOF_Y, 0), [box(8, 1.0, 4, center=(0, 0.35, 0))], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


# --- the goods the boss throws ------------------------------------------------------------------

def thrown(name, art):
    # The held item starts at 0.4 and grows to full size on its way to the screen; its own
    # kinematic body keeps its collider out of the hand's body while it is held.
    return {"name": name, "transform": {"position": [0, 0, 0], "scale": [0.4, 0.4, 1]}, "components": [
        comp("SphereCollider", radius=0.22, isTrigger=True),
        body(kinematic=True, gravity=False),
        comp("FishMarketThrowingScript", hitEffectPrefab=effect("WaterSplash"), crackPrefab=piece("ScreenCrack"),
             hitSound=sound("ScreenSmash"), windUpTime=2.0, flightTime=1.0),
    ], "children": [obj("Look", (0, 0, 0), [sprite(art)], scale=(2.5, 2.5, 1))]}


def crack():
    return {"name": "ScreenCrack", "components": [sprite("Crack"), comp("FishMarketScreenCrackScript", holdTime=5.0, fadeTime=1.0)]}


def crate_fish():
    # Lives 10 s: a fish the crate tosses is not left lying about for good.
    return {"name": "CrateFish", "components": [
        sprite("Fish"), comp("SphereCollider", radius=0.07), body(mass=0.5, constraints=FREEZE_Z_AND_TILT), timed(10.0)]}


def cup():
    return {"name": "CoffeeCup", "components": [
        sprite("Cup"), box(0.1, 0.12, 0.2), body(mass=0.3, constraints=FREEZE_Z_AND_TILT),
        comp("FishMarketCoffeeCupScript", piecePrefabs=[piece("CupShard%d" % k) for k in range(1, 4)], breakSound=sound("CupBreak")),
    ]}


def shard(k):
    # No collider (they fall through whatever they meet) and 2 s of life.
    return {"name": "CupShard%d" % k, "components": [sprite("Shard%d" % k), body(mass=0.05, constraints=FREEZE_Z_AND_TILT), timed(2.0)]}


def octopus():
    # A loose octopus (one that met a boss already wearing a wig) goes after 10 s.
    return {"name": "Octopus", "components": [
        sprite("Octopus"), comp("SphereCollider", radius=0.12, isTrigger=True),
        body(mass=0.5, constraints=FREEZE_Z_AND_TILT),
        comp("FishMarketOctopusScript", hairPrefab=piece("OctopusWig"), landSound=sound("OctoLand")), timed(10.0)]}


def wig():
    # No collider: riding on the head, it must not join the head's body.
    return {"name": "OctopusWig", "components": [
        sprite("Wig"),
        comp("FishMarketOctopusHairScript", flamePrefab=effect("FireHit"), lifetime=10.0, burntColor=[0.45, 0.25, 0.2, 1.0])]}


def creature(kind):
    # Moved by its script, so a kinematic body until a hit makes the crab, the fish and the
    # pufferfish loose bodies; the trigger meets the boss's parts.
    name, art, radius, look, hit_effect, hit_sound = CREATURES[kind]
    script = comp("FishMarketWeaponScript", creatureKind=kind, travelTime=0.3, growth=1.0,
                  hitEffectPrefab=effect(hit_effect), hitSound=sound(hit_sound))
    if kind == 3:
        script["fields"]["secondHitSound"] = sound("PufferBoing")
    return {"name": name, "components": [
        comp("SphereCollider", radius=radius, isTrigger=True), body(mass=1.0, gravity=False, kinematic=True), script,
    ], "children": [obj("Look", (0, 0, 0), [sprite(art)], scale=look)]}


def urchin():
    return {"name": "SeaUrchin", "components": [
        comp("SphereCollider", radius=0.1, isTrigger=True), body(mass=1.0, gravity=False, kinematic=True),
        comp("FishMarketUrchinScript", travelTime=0.3, growth=1.0),
    ], "children": [obj("Look", (0, 0, 0), [sprite("Urchin")])]}


def pieces():
    return ([thrown(p[3], p[1]) for p in GOODS] + [crack(), crate_fish(), cup(), octopus(), wig()] + [shard(k) for k in range(1, 4)]
            + [creature(k) for k in range(len(CREATURES))] + [urchin()])


def catch_tray():
    return obj("CatchTray", TRAY_AT, [
        sprite("Tray"), deep_box(0.42, 0.16, TRAY_AT[2]),
        comp("FishMarketCatchTrayScript", isClickable=True, traySound=sound("FishFlop"),
             creaturePrefabs=[piece(c[0]) for c in CREATURES] + [piece("SeaUrchin")]),
    ])


def crate():
    return obj("Crate", CRATE_AT, [
        deep_box(0.34, 0.28, CRATE_AT[2]),
        comp("FishMarketCrateScript", openSpriteObject=ref("Crate/Open"), closedSpriteObject=ref("Crate/Closed"),
             fishPrefab=piece("CrateFish"), crateSound=sound("CrateLid"), isOpen=False, canLaunchFish=True),
    ], children=[obj("Open", (0, 0, 0), [sprite("CrateOpen", HIDDEN)]), obj("Closed", (0, 0, -0.001), [sprite("CrateClosed")])])


def octopus_can():
    return obj("OctopusCan", CAN_AT, [
        deep_box(0.22, 0.2, CAN_AT[2]),
        comp("FishMarketOctopusCanScript", isClickable=True, isDragApplied=False,
             openCanObject=ref("OctopusCan/Open"), openCanObject2=ref("OctopusCan/Lid"), closedCanObject=ref("OctopusCan/Closed"),
             octopusPrefab=piece("Octopus"), tentacleObject=ref("OctopusCan/Tentacle"), canSound=sound("CanPop"),
             launchSound=sound("OctoLaunch"), launchWarmUpSound=sound("OctoWarmUp"), waveInterval=15.0),
    ], children=[
        obj("Tentacle", (0, 0.0, 0.002), [sprite("Tentacle", HIDDEN)]),
        obj("Closed", (0, 0, 0), [sprite("CanClosed")]),
        obj("Open", (0, 0, 0), [sprite("CanOpen", HIDDEN)]),
        obj("Lid", (0.12, 0.1, -0.001), [sprite("CanLid", HIDDEN)]),
    ])


def coffee_stand():
    return obj("CoffeeStand", COFFEE_AT, [
        sprite("CoffeeStand"), deep_box(0.16, 0.2, COFFEE_AT[2]),
        comp("FishMarketCoffeeManagerScript", isSwipeable=True, isClickable=False, cupPrefab=piece("CoffeeCup"), respawnDelay=10.0),
    ])


# --- the stage ----------------------------------------------------------------------------------

def stall():
    goods = [obj(name, (x - STALL_AT[0], STALL_TOP - STALL_AT[1] + 0.04, -0.01), [
        sprite(art), comp("FishMarketItemScript", weaponPrefab=piece(thrown_name), cooldownTime=20.0, isReady=True)])
        for name, art, x, thrown_name in GOODS]
    return obj("Stall", STALL_AT, [sprite("Stall")], children=goods)


def play_stage():
    script = comp(
        "FishMarketStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[-0.4, 0, -0.5],
        items=[ref("Stall/" + g[0]) for g in GOODS],
        layoutPiece1=ref("Roof"), layoutPiece2=ref("Awning"), layoutPiece3=ref("UpperWall"), layoutPiece4=ref("FishSign"),
        attackDelayMin=20.0, attackDelayMax=40.0, twoHandChance=0.2,
        rootPosition43=list(ROOT_43), piece1Position43=list(ROOF_43), piece2Position43=list(AWNING_43),
        piece3Position43=list(UPPER_WALL_43), piece3Scale43=list(UPPER_WALL_SCALE_43), piece4Position43=list(SIGN_43),
    )
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    children = [
        obj("Market", (0, 0.0, 1.5), [sprite("Market")]),
        obj("UpperWall", UPPER_WALL_AT, [sprite("UpperWall")]),
        obj("Awning", AWNING_AT, [sprite("Awning")]),
        obj("FishSign", SIGN_AT, [sprite("FishSign")]),
    ] + boundaries() + [stall(), crate(), coffee_stand(), octopus_can(), catch_tray()]
    return {"name": "Play_FishMarket", "components": [script, follow], "children": children}


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    os.makedirs(os.path.join(STAGES, "fishmarket"), exist_ok=True)
    for node in pieces():
        write(node, "fishmarket")


if __name__ == "__main__":
    main()
