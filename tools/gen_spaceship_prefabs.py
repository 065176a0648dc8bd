#!/usr/bin/env python3
"""Writes the spaceship's prefabs as JSON under data/prefabs/stages/: the stage played
(Play_Spaceship: the space backdrop, the cabin with its windows, the floor laid in pieces round
the hatch, the hatch with its lights, sirens and suction, and the mech with its guns, lights and
missile launchers), the bare stage (Stage_Spaceship) and, in data/prefabs/stages/spaceship/, the
mech's missile and the bullet hole it leaves on the screen. The numbers that place and tune the
props live here.

    python3 tools/gen_spaceship_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Spaceship"
LIT = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]
WHITE_CLEAR = [1, 1, 1, 0]


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def prefab(path):
    return {"prefab": "prefabs/stages/spaceship/" + path}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


# The floor's top; the hatch sits in it at x 0, right under the boss's spawn point, where the
# boss is put back below the floor.
FLOOR_TOP = -0.7
FLOOR_Y = FLOOR_TOP - 0.15
HATCH_W = 0.6
ROOM_HALF = 4.0
PIECE_W = ROOM_HALF - HATCH_W / 2
# The pictures: the stars far behind the figure's plane (z 3), the cabin wall in front of it with
# the windows cut out, the deck and the mech behind the boss (z -0.5).
SPACE_Z = 4.0
CABIN_Z = 0.92
DECK_Z = 0.85
MECH_Z = 0.6


def boundaries(roof_y):
    return [
        obj("Floor", (-(HATCH_W / 2 + PIECE_W / 2), FLOOR_Y, 0), [box(PIECE_W, 0.3, 4)], tag="Wall", layer=0),
        obj("FloorRight", (HATCH_W / 2 + PIECE_W / 2, FLOOR_Y, 0), [box(PIECE_W, 0.3, 4)], tag="Wall", layer=0),
        obj("Roof", (0, roof_y, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.9, 0.4, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.4, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


def cabin():
    return [
        obj("Space", (0, 0.2, SPACE_Z), [sprite("Space")]),
        obj("Cabin", (0, 0.3, CABIN_Z), [sprite("Cabin")]),
        obj("Deck", (0, FLOOR_TOP, DECK_Z), [sprite("Deck")]),
    ]


# --- the hatch ----------------------------------------------------------------------------------

def siren(name, clip):
    return obj(name, (0, 0, 0), [comp("AudioSource", clip=sound(clip), loop=True, playOnAwake=False)])


def hatch():
    return obj("Hatch", (0, FLOOR_Y, 0), [
        # The door: solid while shut, a trigger the torso passes while open.
        box(HATCH_W, 0.3, 4),
        comp("SpaceshipHatchScript", hatchCollider=ref("Hatch", "BoxCollider"),
             sideColliderA=ref("Hatch/ShaftLeft", "BoxCollider"), sideColliderB=ref("Hatch/ShaftRight", "BoxCollider"),
             openSprite1=ref("Hatch/Hole", "SpriteRenderer"), warningSprite=ref("Hatch/WarningLight", "SpriteRenderer"),
             openSprite2=ref("Hatch/Stripes", "SpriteRenderer"), openSign=ref("Hatch/OpenSign"),
             warningSiren=ref("Hatch/WarningSiren", "AudioSource"), alarmSiren=ref("Hatch/AlarmSiren", "AudioSource"),
             hatchSound=sound("HatchSlide"), suctionParticles=ref("Hatch/Suction", "ParticleSystem"),
             knockOutsNeeded=5, openTime=10.0, suction=100.0, dropDepth=3.0, ejectScale=0.6),
    ], tag="Wall", children=[
        # The shaft's sides below the floor: solid only while the hatch is open.
        obj("ShaftLeft", (-(HATCH_W / 2 + 0.04), -0.65, 0), [box(0.08, 1.0, 4, trigger=True)], tag="Wall"),
        obj("ShaftRight", (HATCH_W / 2 + 0.04, -0.65, 0), [box(0.08, 1.0, 4, trigger=True)], tag="Wall"),
        obj("Door", (0, 0.15, DECK_Z - 0.01), [sprite("HatchDoor")]),
        obj("Hole", (0, 0.15, DECK_Z - 0.02), [sprite("HatchHole", CLEAR)]),
        obj("Stripes", (0, 0.15, DECK_Z - 0.03), [sprite("HatchStripes", WHITE_CLEAR)]),
        obj("Beacon", (-0.46, 0.21, DECK_Z - 0.02), [sprite("Beacon")]),
        obj("WarningLight", (-0.46, 0.21, DECK_Z - 0.03), [sprite("WarningLight", WHITE_CLEAR)]),
        obj("OpenSign", (0, 0.48, CABIN_Z - 0.02), [sprite("OpenSign", WHITE_CLEAR)]),
        obj("Suction", (0, 0.9, -0.5), [comp(
            "ParticleSystem", startLifetime=0.6, startSpeed=1.2, startSize=0.03, startColor="#dff3ffb0",
            emissionRate=60, coneAngle=35, coneRadius=0.3, enableEmission=False, maxParticles=200, worldSpace=True)],
            rotation=(90, 0, 0)),
        siren("WarningSiren", "HatchWarning"),
        siren("AlarmSiren", "HatchAlarm"),
    ])


# --- the mech -----------------------------------------------------------------------------------

MECH_AT = (-1.05, FLOOR_TOP + 0.6, MECH_Z)
# The launchers on the mech's shoulder pod; a missile leaves 0.2 to the right of its icon.
LAUNCHERS = [(-0.12, 0.42), (0.0, 0.46), (0.12, 0.42)]


def gun(name, y):
    flashes = obj(name + "Flashes", (0.44, y, -0.02), active=False, children=[
        obj("FlashA", (0, 0, 0), [sprite("MuzzleFlashA")]),
        obj("FlashB", (0, 0, 0), [sprite("MuzzleFlashB")]),
    ])
    smoke = obj(name + "Smoke", (0.44, y, -0.03), [comp(
        "ParticleSystem", startLifetime=0.8, startSpeed=0.4, startSize=0.08, startColor="#c9d1d980",
        emissionRate=30, coneAngle=30, enableEmission=False, maxParticles=80, worldSpace=True)], rotation=(-90, 0, 0))
    return [flashes, smoke]


def mech():
    icons = [obj("Launcher%d" % i, (x, y, -0.03), [sprite("MissileIcon")]) for i, (x, y) in enumerate(LAUNCHERS)]
    return obj("Mech", MECH_AT, [
        sprite("Mech"),
        comp("SpaceshipMechScript",
             gun1FlashA=ref("Mech/Gun1Flashes/FlashA", "Transform"), gun1FlashB=ref("Mech/Gun1Flashes/FlashB", "Transform"),
             gun2FlashA=ref("Mech/Gun2Flashes/FlashA", "Transform"), gun2FlashB=ref("Mech/Gun2Flashes/FlashB", "Transform"),
             hitEffectPrefab=effect("HitSpark"), screenHolePrefab=prefab("ScreenHole"), missilePrefab=prefab("Missile"),
             launchEffectPrefab=effect("RocketSmoke"),
             missileIconA=ref("Mech/Launcher1", "SpriteRenderer"), missileIconB=ref("Mech/Launcher2", "SpriteRenderer"),
             missileIconC=ref("Mech/Launcher0", "SpriteRenderer"),
             light1=ref("Mech/Light1", "SpriteRenderer"), light2=ref("Mech/Light2", "SpriteRenderer"),
             gunSound=sound("MechGun"), screenHoleSound=sound("GlassCrack"),
             gunSmoke1=ref("Mech/Gun1Smoke", "ParticleSystem"), gunSmoke2=ref("Mech/Gun2Smoke", "ParticleSystem"),
             spentIconColor=[1, 1, 1, 0], missileRotation=[0, 0, 270],
             burstDelayMin=120, burstDelayMax=180, salvoDelayMin=40, salvoDelayMax=60, shotsPerBurst=20,
             missileThrust=600.0, missileCooldownTime=5.0),
    ], children=gun("Gun1", 0.05) + gun("Gun2", -0.12) + icons + [
        obj("Light1", (-0.14, 0.22, -0.02), [sprite("MechLight", WHITE_CLEAR)]),
        obj("Light2", (0.14, 0.22, -0.02), [sprite("MechLight", WHITE_CLEAR)]),
    ])


def play_stage():
    script = comp(
        "SpaceshipStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        floorPieces=[ref("FloorRight")], bossSpawnPosition=[0, 0, -0.5], spaceBackground=ref("Space"),
        rootPosition43=[0, -0.33, 0], spaceTurnDegrees=30.0, spaceTurnPeriod=60.0, gravityDelay=0.1,
        headPush=[0, -100, 0],
    )
    # The camera stays put: the cabin fits every screen; on 4:3 the stage widens its bounds.
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    return {"name": "Play_Spaceship", "components": [script, follow],
            "children": cabin() + boundaries(1.15) + [hatch(), mech()]}


def bare_stage():
    return {"name": "Stage_Spaceship", "children": boundaries(1.6)}


def pieces():
    missile = {"name": "Missile", "tag": "Weapon", "layer": 13, "components": [
        comp("Rigidbody", mass=0.05, useGravity=False, constraints=56),
        comp("SphereCollider", radius=0.03),
        sprite("Missile"),
        comp("RPGWeaponScript", weaponID="RocketLauncher", spawnSound=[sound("RocketLaunch")], damage=[20, 30],
             coins=[3.0, 4.5], lifetime=6.0, woundType="Scorch",
             explosionPrefabsOnBoss=[effect("BulletHitBlood"), effect("BulletHitBlood")],
             explosionPrefabsOnWall=[effect("BulletHitDust"), effect("BulletHitDust")],
             bossHitSound=[sound("BulletHit")], wallHitSound=[sound("Thud")],
             blastEffectPrefabs=[effect("BoltBlast"), effect("BoltBlast")], severChance=[0.2, 0.35],
             explosionForce=150, explosionRadius=0.6, explosionSound=[sound("Explosion")]),
        # A missile that meets nothing goes by itself: it is not in the weapon rings.
        comp("AutoDestroyObject", destroyDelay=6.0),
    ]}
    hole = {"name": "ScreenHole", "components": [
        sprite("ScreenHole"),
        comp("AutoDestroyObject", destroyDelay=6.0, fadeOut=True, fadeTime=1.5),
    ]}
    return [missile, hole]


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    write(bare_stage())
    os.makedirs(os.path.join(STAGES, "spaceship"), exist_ok=True)
    for piece in pieces():
        write(piece, "spaceship")


if __name__ == "__main__":
    main()
