#!/usr/bin/env python3
"""Writes the classroom's prefabs as JSON: the stage played (data/prefabs/stages/Play_Classroom:
the room, its boundaries and every prop) and the objects its props make
(data/prefabs/stages/classroom/: frog, puddle, chalk dust, sprinkler, sound wave). The numbers
that place and tune the props live here.

    python3 tools/gen_classroom_prefabs.py

Depths: the pictures hang where they are drawn (z 0.2 to 0.8 behind the play plane), but every
collider a weapon should meet spans the weapon planes (z -0.54 and -0.48): its centre is offset
in z to about -0.5.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prefab_json import box, comp, obj, ref, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "data", "prefabs", "stages")
ART = "sprites/Stage_Classroom"
PLANE = -0.43  # depth of the props' colliders: spanning both weapon planes (-0.54, -0.48), and
DEPTH = 0.24   # behind the boss and the weapons, so that a touch on a weapon lying over a prop picks it
DESK_Z, CAN_Z = 0.0, -0.001  # the desk's and the can's depths, on every layout


def sprite(name, color=None):
    fields = {"collection": ART, "spriteName": name}
    if color is not None:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def reach_box(w, h, z, cx=0.0, cy=0.0, trigger=True):
    """A collider of W x H around (CX, CY) for an object at depth Z, lying on the play plane. The
    props that only take touches are triggers: weapons and the boss pass through the furniture
    (still meeting it, for the props that react), rather than being stopped by a desk."""
    return box(w, h, DEPTH, trigger, (cx, cy, PLANE - z))


def sound(name):
    return "sounds/" + name


def boundaries():
    return [
        obj("Floor", (0, -0.85, 0), [box(8, 0.3, 4), sprite("Floor")], tag="Wall", layer=0),
        obj("Roof", (0, 1.15, 0), [box(8, 0.3, 4)], tag="Wall", layer=0),
        obj("LeftWall", (-1.65, 0.2, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("RightWall", (1.65, 0.2, 0), [box(0.3, 4, 4)], tag="Wall", layer=0),
        obj("BackWall", (0, 0.2, 1.0), [box(8, 4, 0.1)], tag="Wall", layer=16),
    ]


def door_and_vice_principal():
    z_door, z_vp = 0.3, 0.6
    door = obj("RightDoor", (1.3, -0.27, z_door), [
        sprite("DoorClosed"), reach_box(0.34, 0.84, z_door),
        comp("HighSchoolRightDoorScript", isClickable=False, vicePrincipal=ref("VicePrincipal", "HighSchoolVPScript"),
             openSound=sound("DoorOpen"), closeSound=sound("DoorClose"), openSprite="DoorOpen",
             closedSprite="DoorClosed", openColliderCentre=ref("RightDoor/OpenCentre", "Transform")),
    ], [obj("OpenCentre", (0.0, 0.0, PLANE - 0.7))])
    vp = obj("VicePrincipal", (2.15, -0.7, z_vp), [
        sprite("VicePrincipal"), reach_box(0.42, 0.9, z_vp, 0.0, 0.52, trigger=True),
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("HighSchoolVPScript", isClickable=False, leaveSound=sound("ManGrumble"),
             hitSounds=[sound("ManOof"), sound("ManHuh")], hitSprites=["VicePrincipalOuch", "VicePrincipalCross"],
             normalSprite="VicePrincipal", door=ref("RightDoor", "HighSchoolRightDoorScript"),
             arm=ref("VicePrincipal/Arm")),
    ], [obj("Arm", (-0.17, 0.7, -0.01), [sprite("VicePrincipalArm")])])
    wall = obj("RightWallFace", (1.5, -0.72, 0.5), [sprite("WallFace")])
    return [door, vp, wall]


def desk_and_key():
    z = DESK_Z
    return obj("RightDesk", (0.8, -0.7, z), [
        sprite("DeskClosed"), reach_box(0.52, 0.32, z, 0.0, 0.2),
        comp("HighSchoolRightDeskScript", openSprite="DeskOpen", closedSprite="DeskClosed",
             clickSound=sound("DeskLid"), key=ref("RightDesk/Key", "HighSchoolKeyScript")),
    ], [obj("Key", (0.0, 0.36, -0.1), [
        sprite("Key"), box(0.2, 0.14, 0.2, trigger=True, center=(0, 0, PLANE - 0.04 - (z - 0.1))),
        comp("HighSchoolKeyScript", isClickable=False, isDragApplied=True, door=ref("RightDoor")),
    ])])


def trash_can():
    z = CAN_Z
    return obj("TrashCan", (1.25, -0.7, z), [
        sprite("CanBack"), reach_box(0.3, 0.36, z, 0.0, 0.2, trigger=True),
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("HighSchoolCanScript", clickSound=sound("CanClang"), closedCanPicture=ref("TrashCan/Closed"),
             lidPicture=ref("TrashCan/Lid"), canFront=ref("TrashCan/Front"), weldBreakForce1=0, weldBreakForce2=0,
             headLift=0.2),  # the upside-down head hangs from its neck: inside our can, not under it
    ], [
        obj("Closed", (0, 0, -0.02), [sprite("CanClosed")]),
        obj("Front", (0, 0, -0.6), [sprite("CanFront", "#ffffff00")]),
        obj("Lid", (-0.28, 0.0, -0.02), [sprite("CanLid", "#ffffff00"),
                                         box(0.36, 0.12, DEPTH, trigger=True, center=(0, 0.05, PLANE - (z - 0.02))),
                                         comp("HighSchoolCanLidScript")]),
    ])


def chalk_and_brush():
    # The tray lies in front so that the stick, kept at local depth 1.0, rests on the play plane.
    tray_z = PLANE - 1.0
    stick = obj("ChalkStick", (-0.75, -0.245, 1.0), [
        sprite("Chalk"), comp("Rigidbody", isKinematic=True, useGravity=False, mass=0.2, drag=4.0,
                              constraints="FreezePositionZ"),
        box(0.24, 0.08, DEPTH, trigger=True, center=(0, 0, PLANE - (tray_z + 1.0))),
        comp("DraggableObject"),
        comp("HighSchoolChalkStickScript", isClickable=False, tip=ref("ChalkTray/ChalkStick/Tip", "Transform"),
             dustPrefab={"prefab": "prefabs/stages/classroom/ChalkDust"}, dragHandle=ref("ChalkTray/ChalkStick")),
    ], [obj("Tip", (-0.11, 0, 0))], rotation=(0, 0, 90))
    tray = obj("ChalkTray", (0, 0, tray_z), children=[stick])
    brush_z = -0.1
    brush = obj("ChalkBrush", (0.55, -0.23, brush_z), [
        sprite("ChalkBrush"), reach_box(0.3, 0.12, brush_z), comp("HighSchoolChalkBrushScript"),
    ])
    return [tray, brush]


def alarm():
    z = 0.0  # the normal layout re-places it at depth 0
    return obj("FireAlarm", (-1.12, 0.6, z), [
        sprite("AlarmLight", color="#00000000"), reach_box(0.26, 0.32, z),  # lit only while ringing
        comp("AudioRepeatScript", clip=sound("AlarmBell"), repeatInterval=0.5, volume=0.6),
        comp("HighSchoolAlarmScript", sirenSound=sound("AlarmSiren"), bellSound=sound("AlarmBell"),
             puddleSpot1=ref("PuddleSpot1", "Transform"), puddleSpot2=ref("PuddleSpot2", "Transform"),
             puddleSpot3=ref("PuddleSpot3", "Transform"), chalkStick=ref("ChalkTray/ChalkStick"),
             puddlePrefab={"prefab": "prefabs/stages/classroom/Puddle"},
             sprinklerPrefab={"prefab": "prefabs/stages/classroom/Sprinkler"}),
    ], [obj("Box", (0, 0, -0.01), [sprite("AlarmBox")])])


def puddle_spots():
    return [obj("PuddleSpot%d" % (i + 1), (x, -0.68, -0.54)) for i, x in enumerate((-0.6, 0.15, 0.75))]


def frog_jar():
    z = -0.2
    return obj("FrogJar", (-1.15, -0.7, z), [
        sprite("JarClosed"), reach_box(0.3, 0.42, z, 0.0, 0.22),
        comp("HighSchoolFrogJarScript", isSwipeable=True, openSound=sound("JarPop"), throwSound=sound("Whoosh"),
             openSprite="JarOpen", frogPrefab={"prefab": "prefabs/stages/classroom/Frog"},
             frogSpawnPoint=ref("FrogJar/SpawnPoint", "Transform")),
    ], [obj("SpawnPoint", (0.0, 0.5, 0))])


def speakers():
    out = []
    # Low enough on the walls to stay clear of the interface's corner buttons.
    for side, x, y, kind in (("Left", -1.33, 0.25, "HighSchoolLeftSpeakerScript"),
                             ("Right", 1.32, 0.55, "HighSchoolRightSpeakerScript")):
        fields = dict(isClickable=False, waveAnchor=ref(side + "Speaker/WaveAnchor", "Transform"), restTime=1.5,
                      hitSound=sound("SpeakerThump"), soundWavePrefab={"prefab": "prefabs/stages/classroom/SoundWave"},
                      brokenSprite="SpeakerBroken", brokenEffectPrefab={"prefab": "prefabs/effects/SparkBurst"})
        body = [comp("Rigidbody", isKinematic=True, useGravity=False)]
        if kind == "HighSchoolRightSpeakerScript":
            fields.update(zapSound=sound("ElectricZap"), sparkPrefab={"prefab": "prefabs/effects/SparkBurst"})
        else:
            # Hung on a hinge at its bracket, held still until it breaks; then it dangles from
            # it, swinging when hit, the spring easing it back.
            fields.update(brokenSprite="SpeakerDangling")
            body = [comp("Rigidbody", isKinematic=True, useGravity=False, mass=1.0, angularDrag=0.5),
                    comp("HingeJoint", axis=[0, 0, 1], useLimits=True, limits=[0, 0, 0], useSpring=True,
                         spring=[1.0, 1.0, 0])]
        out.append(obj(side + "Speaker", (x, y, 0.2), [
            sprite("Speaker"), comp("SphereCollider", radius=0.12, center=[0, 0, PLANE - 0.2]),
            *body, comp(kind, **fields),
            ], [obj("WaveAnchor", (0, -0.16, -0.05))]))
    return out


def play_stage():
    script = comp(
        "HighSchoolStageScript",
        outterWallPrefab={"prefab": "prefabs/play/OutterWall"},
        floor=ref("Floor"), roof=ref("Roof"), leftWall=ref("LeftWall"), rightWall=ref("RightWall"),
        bossSpawnPosition=[0, 0, -0.5],
        firstSpeaker=ref("LeftSpeaker", "HighSchoolSpeakerScript"),
        secondSpeaker=ref("RightSpeaker", "HighSchoolSpeakerScript"),
        mumbleSound=sound("Mumble"), mumbleDelayMin=8, mumbleDelayMax=20,
        layoutObject1=ref("RightDesk"), layoutObject2=ref("TrashCan"), layoutObject3=ref("FrogJar"),
        layoutObject4=ref("LeftSpeaker"), layoutObject5=ref("FireAlarm"), layoutShift=0.28,
        # The 4:3 view is as wide as the 16:9 one (only taller, the room lowered to its floor), so
        # the desk and the can keep their places on the floor there.
        object1Position43=[0.8, -0.7, DESK_Z], object2Position43=[1.25, -0.7, CAN_Z],
    )
    children = [obj("Background", (0, 0.15, 0.9), [sprite("Background")])] + boundaries()
    children += door_and_vice_principal() + [desk_and_key(), trash_can()] + chalk_and_brush()
    children += [alarm()] + puddle_spots() + [frog_jar()] + speakers()
    return obj("Play_Classroom", components=[script], children=children)


def frog():
    return obj("Frog", components=[
        sprite("Frog"),
        comp("Rigidbody", mass=1.0, drag=0.2, constraints="FreezePositionZ"),
        comp("SphereCollider", radius=0.07, isTrigger=True),
        comp("HighSchoolFrogScript", splatSound=sound("FrogSplat"), wallSprite="FrogWall", floorSprite="FrogFloor",
             damage=[3, 5], coins=[1, 2], lifetime=20, spawnSound=[sound("FrogCroak")],
             ),
    ])


def puddle():
    return obj("Puddle", components=[
        sprite("Puddle"),
        comp("Rigidbody", isKinematic=True, useGravity=False),
        box(0.6, 0.06, 0.3),
        comp("HighSchoolWaterScript", damage=[2, 3], coins=[1, 1], lifetime=0, explosionForce=160,
             explosionTorque=18, bossHitSound=[sound("Splash")], destroyEffectPrefab={"prefab": "prefabs/effects/DustHit"}),
    ])


def chalk_dust():
    return obj("ChalkDust", components=[comp(
        "ParticleSystem", startLifetime=600, startSpeed=0, startSize=0.022, startColor="#ffffffe6",
        emissionRate=300, coneAngle=0, maxParticles=6000, worldSpace=True)])


def sprinkler():
    return obj("Sprinkler", rotation=(90, 0, 0), components=[comp(
        "ParticleSystem", startLifetime=1.2, startSpeed=1.6, startSize=0.03, startColor="#5bc0ebd0",
        emissionRate=120, coneAngle=40, gravityModifier=0.4, maxParticles=400, worldSpace=True)])


def sound_wave():
    return obj("SoundWave", components=[sprite("SoundWave"), comp("destroyThisTimed", destroyTime=0.8)])


def main():
    write(os.path.join(STAGES, "Play_Classroom.prefab.json"), play_stage())
    parts = os.path.join(STAGES, "classroom")
    os.makedirs(parts, exist_ok=True)
    for name, make in (("Frog", frog), ("Puddle", puddle), ("ChalkDust", chalk_dust), ("Sprinkler", sprinkler),
                       ("SoundWave", sound_wave)):
        write(os.path.join(parts, name + ".prefab.json"), make())


if __name__ == "__main__":
    main()
