#!/usr/bin/env python3
"""Writes the arcade's prefabs as JSON under data/prefabs/stages/: the stage played (Play_Arcade:
the hall, its boundaries, the four coin-operated machines, the hoop and the score counter), the
bare stage (Stage_Arcade) and, in data/prefabs/stages/arcade/, the pieces the machines make
(fireball, laser, flash, beam bullet, mole, hammer, ball, their puffs). The numbers that place
and tune the props live here.

    python3 tools/gen_arcade_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefab_json  # noqa: E402
from prefab_json import box, comp, obj, ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Arcade"
LIT = [1, 1, 1, 1]
DARK = [0, 0, 0, 0]


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def sound(name):
    return "sounds/" + name


def prefab(path):
    return {"prefab": "prefabs/stages/arcade/" + path}


def effect(name):
    return {"prefab": "prefabs/effects/" + name}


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


# As in the playground: the pictures hang behind the boss (z -0.5), the props' trigger boxes reach
# forward through the weapon planes (-0.54, -0.48) and stop at FRONT, behind the front of the boss's
# parts, so that a touch on the boss standing before a machine still takes the boss. The buttons a
# finger works reach a little further than the cabinet they sit on.
FRONT = -0.56
BACK_AT_LEAST = -0.44
FREEZE_Z_AND_TILT = 56
FLOOR_TOP = -0.7
MACHINE_Z = 0.45


def coin_target():
    """A touch (and so a coin dragged from the counter) picks only objects with a prop script:
    the cabinets carry one that takes no tap of its own."""
    return comp("StageObjectScript", isClickable=False)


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


def hall():
    # The back wall is tall enough for the 4:3 screen's view (the stage 0.333 lower), so nothing is stretched.
    return [
        obj("Hall", (0, 0.3, 0.92), [sprite("Hall")]),
        obj("Carpet", (0, FLOOR_TOP, 0.85), [sprite("Carpet")]),
        # A sensor just above the floor: the ball learns from it that a throw came down.
        # On the unpickable layer, as every sensor and hidden wall here: touches pass through them.
        obj("FloorLine", (0, FLOOR_TOP + 0.05, -0.5), [box(8, 0.06, 0.2, trigger=True)], layer=10),
    ]


SCOREBOARD_AT = (-0.74, 0.72, 0.6)


def scoreboard():
    return obj("Scoreboard", SCOREBOARD_AT, [sprite("Scoreboard")], children=[
        obj("Counter", (0, -0.01, -0.01), [
            comp("TextMesh", text="000000", font="fonts/FreePlay", characterSize=0.08, kerning=True,
                 color=[1.0, 0.85, 0.3, 1.0]),
        ]),
    ])


# --- fireball cabinet ---------------------------------------------------------------------------

CABINET_H = 1.04
CABINET_Y = FLOOR_TOP + CABINET_H / 2


def fireball_machine():
    return obj("FireballMachine", (-1.45, CABINET_Y, MACHINE_Z), [
        sprite("CabinetFireball"),
        deep_box(0.5, CABINET_H, MACHINE_Z),
        coin_target(),
        comp("ArcadeHadokenInsertCoinScript", coinPrice=20, shotsPerGame=10,
             buttonObject=ref("FireballMachine/FireButton"), screenObject=ref("FireballMachine/Screen")),
    ], children=[
        obj("Screen", (0, 0.24, -0.01), [sprite("ScreenFireball", DARK)]),
        obj("FireButton", (0.0, -0.06, -0.02), [
            sprite("FireButton"),
            deep_box(0.2, 0.16, MACHINE_Z - 0.02, front=FRONT - 0.02),
            comp("ArcadeHadokenStageObjectScript", hadokenPrefab=prefab("Fireball")),
        ]),
    ])


# --- laser gun cabinet --------------------------------------------------------------------------

GUN_Z = -0.44  # just behind the boss; its muzzle lies on his plane


def laser_machine():
    gun = obj("LaserGun", (0.0, 0.57, GUN_Z - MACHINE_Z), [
        sprite("LaserGun"),
        box(0.34, 0.14, 0.2, trigger=True, center=(0.06, 0, -0.06)),
        comp("ArcadeLaserGunStageObjectScript", laserPrefab=prefab("LaserRay"), muzzleFlashPrefab=prefab("LaserFlash"),
             beamBulletPrefab=prefab("LaserBolt"), muzzle=ref("LaserMachine/LaserGun/Muzzle", "Transform")),
    ], children=[obj("Muzzle", (0.22, 0.0, -0.06))])
    return obj("LaserMachine", (-0.85, CABINET_Y, MACHINE_Z), [
        sprite("CabinetLaser"),
        deep_box(0.5, CABINET_H, MACHINE_Z),
        coin_target(),
        comp("ArcadeLaserGunInsertCoinScript", coinPrice=20, gameDuration=30,
             buttonObject=ref("LaserMachine/LaserGun"), screenObject=ref("LaserMachine/Screen")),
    ], children=[obj("Screen", (0, 0.24, -0.01), [sprite("ScreenLaser", DARK)]), gun])


# --- whack-a-mole table -------------------------------------------------------------------------

TABLE_AT = (0.62, FLOOR_TOP + 0.15, MACHINE_Z)
TABLE_W = 0.96
HOLE_XS = (-0.3, 0.0, 0.3)
CARPET_PATCH_X = 40 / 288  # the left edge of the art's carpet patch, 40 pixels right of the hall's middle
HOLE_Y = 0.09  # a risen mole stands on the table top (0.15 above its centre), its feet behind the front


def mole_machine():
    holes = [obj("Hole%d" % i, (x, HOLE_Y, -0.96)) for i, x in enumerate(HOLE_XS)]
    return obj("WhackTable", TABLE_AT, [
        sprite("MoleTable"),
        # The table top carries the boss; the coin goes onto the table's front.
        deep_box(TABLE_W, 0.3, MACHINE_Z, front=FRONT - 0.02),
        coin_target(),
        comp("ArcadeMoleInsertCoinScript", coinPrice=30, gameDuration=60, molePrefab=prefab("Mole"),
             holes=[ref("WhackTable/Hole%d" % i, "Transform") for i in range(len(HOLE_XS))],
             moleSpawnEffectPrefab=effect("DustHit"), screenObject=ref("WhackTable/Screen")),
    ], children=holes + [
        obj("Top", (0, 0.0, -0.95), [box(TABLE_W, 0.3, 0.1)], tag="Wall", layer=10),
        # The table's front is drawn over the moles, which sink behind it, and behind the boss.
        obj("Front", (0, -0.05, -0.55), [sprite("MoleTableFront")]),
        # The carpet before the table, over the moles and behind the boss: a mole that starts or
        # leaves below its sunk place goes down into the floor instead of showing over the carpet.
        obj("CarpetPatch", (CARPET_PATCH_X - TABLE_AT[0], FLOOR_TOP - TABLE_AT[1], -0.5), [sprite("CarpetPatch")]),
        obj("Screen", (0, -0.04, -0.56), [sprite("ScreenMoles", DARK)]),
    ])


# --- pinball table ------------------------------------------------------------------------------

PINBALL_AT = (1.47, FLOOR_TOP + 0.6, MACHINE_Z)
TABLE_REST = (-0.32, -1.55, -0.96)  # below the floor between games; a game raises it one unit


def pinball_machine():
    flipper = obj("Flipper", (-0.05, 0.0, 0), [
        deep_box(0.36, 0.18, -0.51, front=FRONT - 0.02),
        comp("ArcadePinballStageObjectScript", flipperUpSprite=ref("PinballMachine/Table/Flipper/Up"),
             flipperDownSprite=ref("PinballMachine/Table/Flipper/Down"),
             flipPoint=ref("PinballMachine/Table/Flipper/FlipPoint", "Transform"), hitEffectPrefab=effect("BonkHit"),
             hoopObject=ref("Basket/Hoop"), flipSound=sound("FlipperClack"), dunkSound=sound("DunkSlam"),
             launchSound=sound("Whoosh"), dunkChance=0.05, flightTime=1.0, spinCount=5),
    ], children=[
        obj("Up", (0, 0.0, -0.02), [sprite("FlipperUp", DARK)]),
        obj("Down", (0, 0.0, -0.02), [sprite("FlipperDown")]),
        obj("FlipPoint", (0.02, 0.12, 0)),
    ])
    # The table moves on the boss's plane; its picture hangs just in front of the cabinet's.
    table = obj("Table", TABLE_REST, children=[obj("Playfield", (0.0, -0.28, 0.9), [sprite("PinballTable")]), flipper])
    return obj("PinballMachine", PINBALL_AT, [
        sprite("PinballCabinet"),
        deep_box(0.42, 1.2, MACHINE_Z),
        coin_target(),
        comp("ArcadePinballInsertCoinScript", coinPrice=30, gameDuration=30, tableObject=ref("PinballMachine/Table"),
             coverObject=ref("PinballMachine/Cover")),
    ], children=[
        obj("Cover", (0, 0.28, -0.01), [sprite("PinballCover")]),
        obj("FlipButton", (0.0, -0.28, -0.02), [
            sprite("FlipButton"),
            deep_box(0.2, 0.16, MACHINE_Z - 0.02, front=FRONT - 0.02),
            comp("ArcadePinballButtonStageScript", flipperObject=ref("PinballMachine/Table/Flipper")),
        ]),
        table,
    ])


# --- the basketball hoop ------------------------------------------------------------------------

# Over the boss's spawn point, where the ball is spawned: a ball lying under the hoop goes in
# with a throw straight up.
HOOP_AT = (0.0, 0.45, -0.5)


def basket():
    hoop = obj("Hoop", (0, 0, 0), [
        body(kinematic=True, gravity=False),
        sphere(0.09, trigger=True),
        sprite("Hoop"),
        comp("ArcadeHoopStageObjectScript", netOverlay=ref("Basket/NetOverlay"), attachDelay=3.0, isClickable=False),
    ])
    return obj("Basket", HOOP_AT, [], children=[
        obj("Backboard", (0.0, 0.2, 1.3), [sprite("Backboard")]),
        hoop,
        obj("NetOverlay", (0.0, -0.02, -0.12), [sprite("NetOverlay", DARK)]),
        obj("HoopRim", (0.0, 0.09, 0), [box(0.18, 0.05, 0.2, trigger=True)], layer=10),
        obj("HoopNet", (0.0, -0.13, 0), [box(0.14, 0.05, 0.2, trigger=True)], layer=10),
        # Pulling a hanging boss up to the backboard's corner drops him out of the hoop.
        obj("HoopRelease", (-0.34, 0.3, 0), [
            box(0.14, 0.2, 0.2, trigger=True),
            comp("ArcadeHoopDetachColliderScript", hoopObject=ref("Basket/Hoop"), releaseSound=sound("Pop")),
        ], layer=10),
        # The board's edge stops the boss, not the ball: the ball opens it on its way to the net.
        obj("BoardEdge", (0.2, 0.2, 0), [box(0.04, 0.4, 0.2)], tag="Wall", layer=10),
        obj("BoardGate", (0.2, 0.2, 0), [
            box(0.2, 0.5, 0.2, trigger=True),
            comp("ArcadeBallWallCollider", wallObject=ref("Basket/BoardEdge")),
        ], layer=10),
    ])


def play_stage():
    script = comp(
        "ArcadeStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[0, 0, -0.5],
        scoreDisplay=ref("Scoreboard/Counter"), ballPrefab=prefab("Ball"), maxScore=999999, scoreObjectiveTarget=200,
        ballRespawnInterval=60, layout43LocalPosition=[0, -0.333, 0],
    )
    # The camera stays put (the hall fits every screen); on 4:3 the stage shifts its bounds.
    follow = comp("CameraFollowScript", followBossX=False, followBossY=False, minX=-1.78, maxX=1.78, minY=-1.0, maxY=1.0)
    props = [scoreboard(), fireball_machine(), laser_machine(), mole_machine(), pinball_machine(), basket()]
    return {"name": "Play_Arcade", "components": [script, follow], "children": hall() + boundaries(1.15) + props}


def bare_stage():
    return {"name": "Stage_Arcade", "children": boundaries(1.6)}


# --- the pieces the machines make ---------------------------------------------------------------

def pieces():
    fireball = {"name": "Fireball", "layer": 10, "components": [
        body(kinematic=True, gravity=False),
        sphere(0.12, trigger=True, center=(0, 0, -0.5)),
        comp("ArcadeHadokenScript", hitEffectPrefab=effect("SparkBurst"), hitSound=sound("FireballHit"),
             launchSound=sound("FireballWhoosh"), speed=5, superChance=0.1, lifetime=4.0),
    ], "children": [obj("Flame", (0, 0, -0.58), [sprite("Fireball")])]}
    laser = {"name": "LaserRay", "components": [sprite("LaserRay")]}
    flash = {"name": "LaserFlash", "components": [
        sprite("LaserFlash"), comp("ArcadeLaserGunBeamScript", lifetime=0.5)]}
    bolt = {"name": "LaserBolt", "layer": 10, "components": [
        sprite("LaserBolt"),
        body(mass=0.05, gravity=False, constraints=FREEZE_Z_AND_TILT),
        sphere(0.035),
        comp("ArcadeLaserGunBeamColliderScript", hitEffectPrefab=effect("HitSpark"), spawnSound=sound("LaserZap")),
        comp("AutoDestroyObject", destroyDelay=3.0),
    ]}
    mole = {"name": "Mole", "components": [
        deep_box(0.2, 0.26, -0.51, cy=0.17),
        comp("ArcadeMoleStageObjectScript", moleBody=ref("MoleBody"), hammerPrefab=prefab("Hammer"),
             hiddenTime=5, shownTime=2, topY=0.17, bottomY=-0.2, speedStep=0.2, maxSpeedFactor=3),
    ], "children": [obj("MoleBody", (0, 0, 0), children=[obj("Picture", (0, 0, 0.5), [sprite("Mole")])])]}
    hammer = {"name": "Hammer", "layer": 10, "components": [
        body(kinematic=True, gravity=False),
        box(0.3, 0.2, 0.3, trigger=True, center=(0, -0.2, 0)),
        comp("ArcadeMoleHammerScript", hitEffectPrefab=effect("BonkHit"), bossHitSound=sound("HitHard"),
             slamEffectPrefab=effect("DustHit"), slamSound=sound("HammerSlam"), moleName="Mole"),
    ], "children": [obj("Picture", (0, 0, -0.1), [sprite("Hammer")])]}
    ball = {"name": "Ball", "children": [obj("Basketball", (0, 0, 0), [
        sprite("Ball"),
        body(mass=0.6, constraints=FREEZE_Z_AND_TILT),
        sphere(0.07),
        comp("ArcadeBallStageObjectScript", ballBody=ref("Basketball"), scoreSound=sound("BasketSwish"),
             spawnEffectPrefab=effect("GlowPuff"), vanishEffectPrefab=effect("DustHit"), maxStreak=10, idleLifetime=10,
             isSwipeable=True),
    ])]}
    return [fireball, laser, flash, bolt, mole, hammer, ball]


def write(node, folder=""):
    path = os.path.join(STAGES, folder, node["name"] + ".prefab.json")
    prefab_json.write(path, node)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(play_stage())
    write(bare_stage())
    os.makedirs(os.path.join(STAGES, "arcade"), exist_ok=True)
    for piece in pieces():
        write(piece, "arcade")


if __name__ == "__main__":
    main()
