"""The haunted house's crypt residents as prefab nodes, for the stage's prefab generator
(tools/gen_haunted_house_prefabs.py), which places them in the hall and writes their pieces:

    stage_objects() -> {object name: prefab node}: the skeleton hand, the coffin and two zombie
        hands, each at its own place in the hall (the stage generator may move it to its slot);
    pieces() -> [prefab node]: what they make, written into data/prefabs/stages/hauntedhouse/ (the
        finger bone a tap fires, the monster look the coffin gives the boss, the mound of earth
        over a boss pulled under).

Depths: the boss stands on z -0.5, weapons fly on -0.48 and -0.54, the hall's picture hangs far
behind. Each resident's root sits behind the boss (z 0.1 to 0.2) and reaches the boss's depth with
its children:
- the skeleton hand rises 0.35 from its place; its palm's foot then meets the floor's top (-0.7);
- the coffin's door hangs on a hinge just behind the boss, so at rest he walks in front of the
  shut coffin; the first tap brings the door 0.29 nearer, in front of him, and a boss held inside
  (placed at the inside point, 0.03 nearer) is then boxed between the coffin's back and its door.
  The coffin moves to layer 11 at that tap: drawn as before, still taken by touches (layer 10 is
  the one the touch pick leaves out) and meeting dragged boss parts and weapons, as every layer
  does but the guns' own;
- a zombie hand's reach zone and hurting part are on layer 10, so a finger on the boss above a
  hand drags the boss and not the hand; the script puts the arm's pivot at y -1.5 (-1.83 on the
  4:3 layout) and its fingers reach 0.72 above it, so at rest the arm stays under the floor's line
  and a swipe brings the fingers 0.3 over the floor;
- the floorboards are drawn once more just in front of the arms and the skeleton hand (behind the
  boss and the weapons), so what of them is under the floor's line is hidden.

    python3 tools/gen_haunted_house_prefabs.py     (writes these with the rest of the stage)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prefab_json import box, comp, obj, ref  # noqa: E402

ART = "sprites/Stage_HauntedHouse"
HIDDEN = [0, 0, 0, 0]
FREEZE_Z_AND_TILT = 56
UNPICKABLE = 10
BOSS_Z = -0.5
FRONT = -0.56

SKELETON = "HauntedHouseSkeletonHand"
COFFIN = "HauntedHouseCoffin"
ZOMBIES = ("HauntedHouseZombieHand", "HauntedHouseZombieHand2")

# Own places in the hall (16:9 local places under the stage's root).
SKELETON_AT = (-0.35, -0.8, 0.1)
COFFIN_AT = (-0.95, -0.3, 0.2)
ZOMBIE_AT = ((0.35, -0.78, 0.1), (0.95, -0.78, 0.1))

# The skeleton hand's pieces, local to its root: the palm's foot 0.27 below it (the floor's top
# once risen), the thumb (finger 0, shown with the palm in the upper half of the rise) low on the
# left, the four fingers fanned over the palm's top, turned so their shots spread over the boss.
PALM_FOOT = -0.27
FINGERS = [((-0.1, -0.2), 50.0), ((-0.06, -0.12), 22.0), ((-0.02, -0.11), 6.0), ((0.02, -0.11), -10.0),
           ((0.06, -0.12), -28.0)]

# The coffin: its box 0.5 x 0.9; the hinge's depth puts the door at z -0.31 at rest and -0.6 once
# brought to the front (the script places the door at local z -0.01 and -0.3).
COFFIN_SIZE = (0.5, 0.9)
HINGE_WORLD_Z = -0.3
INSIDE_WORLD_Z = BOSS_Z + 0.03

# A zombie hand: the reach zone over the floor beside it, the arm's pivot depth just behind the
# boss, the hurting part and the drink's hold at the fingers, and where a pulled boss's middle is
# taken before he sinks 0.8 (so his head stays just out of the floor).
REACH_ZONE = (0.9, 0.5)
REACH_CENTER_Y = 0.28
ARM_WORLD_Z = -0.45
ARM_REST_WORLD_Y = -1.5
# The floorboards repeated in front of the arms and the skeleton hand (and behind the boss and the
# weapons), their top on the top of the floor's ink line.
FLOOR_FRONT = "HauntedHouseFloorFront"
FLOOR_FRONT_AT = (0, -0.7 + 3.0 / 288, -0.46)
FINGER_REACH = 0.72
PULL_WORLD_Y = -0.05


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


# --- the skeleton hand ----------------------------------------------------------------------------

def skeleton_hand(name=SKELETON, at=SKELETON_AT):
    fingers = [obj("Finger%d" % k, (x, y, -0.002), [sprite("FingerDown", HIDDEN)], rotation=(0, 0, turn))
               for k, ((x, y), turn) in enumerate(FINGERS)]
    palm = obj("Palm", (0, PALM_FOOT, 0), [sprite("SkeletonPalm", HIDDEN)])
    # The tap area covers palm and fingers once risen (only its part above the floor is reached),
    # from the weapons' front plane back to the hand, so weapons meet it as fingers do.
    z = at[2]
    tap = box(0.3, 0.34, z - FRONT, trigger=True, center=(0, PALM_FOOT + 0.17, (FRONT + z) / 2 - z))
    script = comp("HauntedHouseSkeletonHandScript", fingers=[ref("%s/Finger%d" % (name, k)) for k in range(len(FINGERS))],
                  palmSprite=ref(name + "/Palm"), fingerProjectilePrefab=piece("SkeletonFinger"),
                  fingerUpImage="FingerUp", fingerDownImage="FingerDown", hiddenTimeBase=15.0, hiddenTimeJitter=5.0,
                  shownTimeBase=10.0, shownTimeJitter=2.0, riseHeight=0.35, riseTime=0.4, shootForce=300.0)
    return obj(name, at, [tap, script], children=[palm] + fingers)


def finger_bone():
    """A finger fired by a tap: a sticking bone that falls under gravity and goes after 8 s."""
    return {"name": "SkeletonFinger", "tag": "Weapon", "layer": 13, "components": [
        comp("Rigidbody", mass=0.05, useGravity=True, constraints=FREEZE_Z_AND_TILT),
        comp("SphereCollider", radius=0.025), sprite("FingerBone"),
        comp("ArrowWeaponScript", weaponID="HauntedSkeletonHand", damage=[5, 7], coins=[0.8, 1.1], lifetime=8.0,
             woundType="Stab", destroyAfterHit=False, bossHitSound=[sound("ArrowThunk")], wallHitSound=[sound("Thud")],
             explosionPrefabsOnBoss=[effect("BonkHit"), effect("BonkHit")],
             explosionPrefabsOnWall=[effect("DustHit"), effect("DustHit")]),
    ]}


# --- the coffin -----------------------------------------------------------------------------------

def coffin(name=COFFIN, at=COFFIN_AT):
    z = at[2]
    w, h = COFFIN_SIZE
    # The inside, from the weapons' front plane back to the coffin: meets a boss part or Quibbs
    # dragged into it, and takes the taps.
    inside = box(w - 0.14, h - 0.18, z - FRONT, trigger=True, center=(0, -0.02, (FRONT + z) / 2 - z))
    door = obj("Door", (0, 0, -0.01), [sprite("CoffinDoor"), comp("AutoShakeScript", isShaking=False)])
    hinge = obj("Hinge", (0, 0, HINGE_WORLD_Z - z), children=[door])
    smoke = obj("Smoke", (0, 0.1, FRONT - 0.06 - z), [comp(
        "ParticleEmitter", emit=False, minEmission=30, maxEmission=40, minSize=0.05, maxSize=0.12, minEnergy=0.6,
        maxEnergy=1.1, worldVelocity=[0, 0.35, 0], rndVelocity=[0.3, 0.15, 0], ellipsoid=[w, h * 0.8, 0], worldSpace=True,
        doesAnimateColor=True, colorAnimation=["#3e7c59c0", "#2f5f44a0", "#8a96a380", "#8a96a340", "#8a96a300"])])
    script = comp("HauntedHouseCoffinScript", door=ref(name + "/Hinge/Door"), insidePoint=ref(name + "/Inside"),
                  doorSound=sound("DoorOpen"), shakeSound=sound("ChainRattle"), doneSound=sound("PortalWarp"),
                  monsterPrefab=piece("CoffinMonster"), coffinParticles=ref(name + "/Smoke"), stayTimeNeeded=1.0,
                  monsterizeTime=1.0)
    return obj(name, at, [sprite("CoffinBox"), inside, script],
               children=[hinge, obj("Inside", (0, -0.06, INSIDE_WORLD_Z - z)), smoke])


def monster_look():
    """What the coffin puts behind the boss's head: horns, ears and a mane past its edge."""
    return {"name": "CoffinMonster", "components": [sprite("CoffinMonster")]}


# --- the zombie hands -----------------------------------------------------------------------------

def zombie_hand(name, at):
    x, y, z = at
    reach = box(REACH_ZONE[0], REACH_ZONE[1], 0.3, trigger=True, center=(0, REACH_CENTER_Y, BOSS_Z - z))
    hurt = obj("Weapon", (0, FINGER_REACH - 0.06, BOSS_Z - ARM_WORLD_Z), [
        comp("Rigidbody", isKinematic=True, useGravity=False), comp("SphereCollider", radius=0.12, isTrigger=True),
        comp("HauntedHouseZombieHandWeaponScript", weaponID="HauntedZombieHand", damage=[6, 8], coins=[1.0, 1.3],
             lifetime=0.0, woundType="Cut", hitCoolDown=0.5, bossHitSound=[sound("ClawRake")],
             explosionPrefabsOnBoss=[effect("DirtPuff"), effect("DirtPuff")], explosionForce=40, explosionRadius=0.3),
    ], layer=UNPICKABLE)
    arm = obj("Hand", (0, ARM_REST_WORLD_Y - y, ARM_WORLD_Z - z), children=[
        obj("Sprite", (0, 0, 0), [sprite("ZombieArm")]), hurt, obj("DrinkHold", (0, FINGER_REACH, -0.06))])
    ground = obj("Ground", (0, PULL_WORLD_Y - y, BOSS_Z - z))
    script = comp("HauntedHouseZombieHandScript", hand=ref(name + "/Hand"), handSprite=ref(name + "/Hand/Sprite"),
                  weaponObject=ref(name + "/Hand/Weapon"), groundPoint=ref(name + "/Ground"),
                  burialPrefab=piece("ZombieMound"), releasePrefab=effect("DirtPuff"),
                  drinkHoldPoint=ref(name + "/Hand/DrinkHold"), restImage="ZombieArm", attackImage="ZombieArmAttack",
                  coolDownBase=5.0, reachHeight=0.5, attackOnStay=True, hitThreshold=10, pullDepth=0.8, sinkTime=3.0,
                  sinkSteps=20)
    return obj(name, at, [reach, script], children=[arm, ground], layer=UNPICKABLE)


def mound():
    """The earth over a boss pulled under, made at his sinking place on the boss's depth; its
    picture hangs a little nearer so it covers him. It goes when he is let go (10 s)."""
    return {"name": "ZombieMound", "components": [comp("destroyThisTimed", destroyTime=10.0)],
            "children": [obj("Look", (0, 0, -0.08), [sprite("ZombieMound")])]}


# --- what the stage generator reads ---------------------------------------------------------------

def floor_front():
    return obj(FLOOR_FRONT, FLOOR_FRONT_AT, [sprite("FloorFront")])


def stage_objects():
    objects = {SKELETON: skeleton_hand(), COFFIN: coffin(), FLOOR_FRONT: floor_front()}
    for name, at in zip(ZOMBIES, ZOMBIE_AT):
        objects[name] = zombie_hand(name, at)
    return objects


def pieces():
    return [finger_bone(), monster_look(), mound()]
