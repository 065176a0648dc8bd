#!/usr/bin/env python3
"""Writes the prefabs of the summoned set pieces and the last spells (piano drop, party speakers,
witch cauldron and brew, scary lantern, Santa sleigh, flying saucer with its beam bomb and black
hole, dark magic, earth spell, rope line): their managers, actors and effects as JSON under data/.
The numbers that tune each weapon live here, in one block per weapon; the shared helpers are those
of tools/gen_summoned_prefabs.py.

    python3 tools/gen_stunt_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_summoned_prefabs import (FRONT, PLANE, UPRIGHT, WEAPON_LAYER, PROJECTILE_LAYER, burst, comp, effect_pair,  # noqa: E402
                                  manager, obj, prefab, stream, write)

STUNTS_SHEET = "sprites/Stunts"


def sprite(name, **fields):
    return {"type": "SpriteRenderer", "fields": {"collection": STUNTS_SHEET, "spriteName": name, **fields}}


def sounds(*names):
    return [f"sounds/{n}" for n in names]


# --- effects -------------------------------------------------------------------------------------

def effects():
    burst("PianoDust", ["#ffffff", "#efe3c8", "#dccca8", "#a0673c", "#a0673c00"], (140, 200), (0.05, 0.1),
          (0.4, 0.7), (2.2, 0.8, 0), 1.2, speed=(0, 0.6, 0), force=(0, -1.5, 0))
    burst("MusicBurst", ["#ffffff", "#ffe066", "#ff8fa3", "#9b5de5", "#9b5de500"], (40, 60), (0.03, 0.06),
          (0.3, 0.5), (1.5, 1.5, 0), 0.8)
    burst("BrewSplash", ["#e6ffe6", "#8fd694", "#3e7c59", "#2f5f44", "#2f5f4400"], (50, 80), (0.02, 0.05),
          (0.3, 0.5), (0.8, 1.2, 0), 0.9, speed=(0, 0.8, 0), force=(0, -3, 0))
    burst("LanternBurst", ["#fff7c0", "#f6c453", "#f28c28", "#c0651a", "#c0651a00"], (100, 140), (0.03, 0.07),
          (0.3, 0.6), (1.8, 1.8, 0), 1.0)
    burst("SleighCrash", ["#ffffff", "#ffe066", "#d7263d", "#a11d2e", "#a11d2e00"], (120, 160), (0.04, 0.08),
          (0.3, 0.6), (2.0, 2.0, 0), 1.0)
    burst("DarkBlast", ["#e3d0ff", "#9b5de5", "#5a2d91", "#2b1a4a", "#2b1a4a00"], (120, 180), (0.04, 0.09),
          (0.3, 0.6), (1.6, 1.6, 0), 1.0)
    burst("RockBurst", ["#efe3c8", "#9a8f83", "#6f655b", "#4a4239", "#4a423900"], (60, 90), (0.03, 0.07),
          (0.3, 0.5), (1.5, 1.2, 0), 1.0, speed=(0, 1.0, 0), force=(0, -4, 0))
    burst("ZapSpark", ["#ffffff", "#e6f7ff", "#c8ffb0", "#5bc0eb", "#5bc0eb00"], (30, 50), (0.02, 0.04),
          (0.2, 0.3), (1.2, 1.2, 0), 0.6)
    burst("SkyStar", ["#ffffff", "#fff7c0", "#f6c453", "#f6c453", "#f6c45300"], (30, 40), (0.03, 0.06),
          (0.4, 0.6), (0.6, 0.6, 0), 1.0)
    write("prefabs/effects/MusicNotes", stream("MusicNotes", ["#ffffff", "#ffe066", "#ff8fa3", "#9b5de5", "#9b5de500"],
                                               (10, 16), (0.03, 0.05), (0.8, 1.2), (0, 0.5, 0), (0.4, 0.2, 0)))


# --- piano ---------------------------------------------------------------------------------------

def piano():
    crush = obj("Crush", (0, -0.12, 0), [
        comp("BoxCollider", size=[0.5, 0.12, 0.3], isTrigger=True),
        comp("PianoPassthroughDamageScript", weaponID="Piano", lifetime=12, damage=[30, 45], coins=[6, 9],
             woundType="Smash", explosionForce=60, explosionRadius=0.4, spawnSound=sounds("BottleWhistle"),
             bossHitSound=sounds("PianoCrash"), explosionPrefabsOnBoss=effect_pair("BonkHit"))], layer=WEAPON_LAYER)
    write("prefabs/weapons/summoned/Piano", {
        "name": "Piano", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [1.6, 1.6, 1]},
        "components": [
            comp("Rigidbody", mass=20.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.3, 0.3, 0.1]),
            sprite("Piano"),
            comp("PianoWeaponScript", weaponID="Piano", lifetime=10, damage=[0, 0], coins=[0, 0],
                 explosionForce=180, explosionRadius=1.2, explosionUpwardsModifier=0.5,
                 alternateLookSprite="PianoWhite", damageTrigger={"object": "Crush"},
                 landingEffectPrefab=prefab("prefabs/effects/PianoDust"), wallHitSound=sounds("PianoCrash"),
                 defaultLookLandingSound="sounds/PianoChord", explosionSound=sounds("SpeakerThump"))],
        "children": [crush]})
    manager("Piano", "PianoWeaponManager", "prefabs/weapons/summoned/Piano", maxWeaponCount=[-1, 2],
            tapCooldown=[0.8, 0.6])


# --- speakers ------------------------------------------------------------------------------------

def speakers():
    notes = stream("Notes", ["#ffffff", "#ffe066", "#ff8fa3", "#9b5de5", "#9b5de500"], (12, 18), (0.03, 0.05),
                   (0.6, 0.9), (0, 0.6, 0), (0.5, 0.2, 0))
    notes["transform"] = {"position": [0, 0.15, -0.01]}
    write("prefabs/weapons/summoned/PartySpeaker", {
        "name": "PartySpeaker", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [1.1, 1.1, 1]},
        "components": [
            comp("Rigidbody", mass=2.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.2, 0.29, 0.1]),
            sprite("PartySpeaker"),
            comp("DraggableObject", isDraggable=True),
            comp("AudioRepeatScript", volume=0.6),
            comp("SpeakersWeaponScript", weaponID="PartySpeakers", lifetime=25, damage=[3, 4.5], coins=[0.6, 0.9],
                 woundType="Bruise", explosionForce=90, explosionRadius=0.7, explosionUpwardsModifier=0.5,
                 blastIntervals=[0.5, 0.4], musicTime=10.0, musicClips=sounds("PartyTuneA", "PartyTuneB"),
                 colliderDelay=0.5, spawnSound=sounds("SpeakerThump"),
                 removalEffectPrefab=prefab("prefabs/effects/MusicBurst"))],
        "children": [notes]})
    manager("PartySpeakers", "SpeakerWeaponManager", "prefabs/weapons/summoned/PartySpeaker", maxWeaponCount=[2, 3],
            tapCooldown=[0.5, 0.5])


# --- cauldron ------------------------------------------------------------------------------------

def cauldron():
    brew = obj("Brew", (0, 0.09, -0.002), [
        sprite("WitchBrew"),
        comp("BoxCollider", size=[0.26, 0.08, 0.3], isTrigger=True),
        comp("WitchCauldronTriggerBoxWeaponScript", weaponID="WitchCauldron", lifetime=0, damage=[2, 3],
             coins=[0.4, 0.6], woundType="Scorch", damageOnStay=True, hitCoolDown=0.5, enterEffectReady=True,
             startSounds=sounds("CauldronBubble"), startSound="sounds/CandleLight",
             bossHitSound=sounds("CauldronBubble"), explosionPrefabsOnBoss=effect_pair("BrewSplash"))],
        layer=WEAPON_LAYER)
    mouth = obj("Mouth", (0, 0.12, 0), [comp("BoxCollider", size=[0.26, 0.05, 0.1])], layer=WEAPON_LAYER)
    write("prefabs/weapons/summoned/WitchCauldron", {
        "name": "WitchCauldron", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=4.0, useGravity=True, constraints=PLANE),
            comp("BoxCollider", size=[0.3, 0.2, 0.1], center=[0, -0.03, 0]),
            sprite("WitchCauldron"),
            comp("DraggableObject", isDraggable=True),
            comp("WitchCauldronWeaponScript", weaponID="WitchCauldron", lifetime=20, damage=[4, 6], coins=[0.8, 1.2],
                 woundType="Bruise", headLift=0.1, mouthName="Mouth", bossHitSound=sounds("CauldronBubble"),
                 wallHitSound=sounds("CanClang"), explosionPrefabsOnBoss=effect_pair("BrewSplash"),
                 explosionPrefabsOnWall=effect_pair("DustHit"), spawnSound=sounds("CauldronBubble"))],
        "children": [mouth, brew]})
    manager("WitchCauldron", "WeaponManager", "prefabs/weapons/summoned/WitchCauldron", maxWeaponCount=[1, 2],
            tapCooldown=[0.6, 0.5], launchForce=160)


# --- lantern and sleigh ---------------------------------------------------------------------------

def lantern():
    trail = {"name": "Trail", "transform": {"position": [0, 0, 0.01]}, "components": [
        comp("ParticleSystem", startLifetime=0.6, startSpeed=0.05, startSize=0.07, startColor="#f6c453aa",
             emissionRate=60, coneAngle=10, gravityModifier=0.0, worldSpace=True),
        comp("destroyThisTimed", destroyTime=12.0)]}
    write("prefabs/weapons/summoned/ScaryLantern", {
        "name": "ScaryLantern", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.9, 0.9, 1]},
        "components": [
            comp("Rigidbody", mass=0.5, useGravity=False, constraints=PLANE, drag=0.0),
            comp("SphereCollider", radius=0.1, isTrigger=True),
            sprite("ScaryLantern"),
            comp("ScaryLanternWeaponScript", weaponID="ScaryLantern", lifetime=8, damage=[16, 24], coins=[3, 4.5],
                 woundType="Scorch", explosionForce=120, explosionRadius=0.7, explosionUpwardsModifier=0.5,
                 burstPieceCount=5, burstPiecePrefab=prefab("prefabs/effects/FireHit"), trailParticles={"object": "Trail"},
                 bossHitSound=sounds("LanternBurst"), wallHitSound=sounds("LanternBurst"), spawnSound=sounds("BottleWhistle"),
                 explosionSound=sounds("SpeakerThump"), explosionPrefabsOnBoss=effect_pair("LanternBurst"),
                 explosionPrefabsOnWall=effect_pair("LanternBurst"))],
        "children": [trail]})
    manager("ScaryLantern", "ScaryLanternWeaponManagerScript", "prefabs/weapons/summoned/ScaryLantern",
            maxWeaponCount=[3, 4], tapCooldown=[0.5, 0.4], launchForce=300, spinTorqueFactor=50)


def sleigh():
    arm = obj("Arm", (0.04, 0.03, -0.002), [sprite("SantaArm")])
    waving = obj("WavingSanta", (0.05, 0.06, -0.001), [sprite("SantaWaving")], children=[arm])
    waving["active"] = False
    write("prefabs/weapons/summoned/SantaSleigh", {
        "name": "SantaSleigh", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=1.0, useGravity=False, constraints=PLANE, drag=0.0),
            comp("BoxCollider", size=[0.4, 0.18, 0.2], isTrigger=True),
            sprite("SantaSleigh"),
            comp("SantaSleighWeaponScript", weaponID="SantaSleigh", lifetime=8, damage=[18, 27], coins=[3.5, 5],
                 woundType="Bruise", explosionForce=150, explosionRadius=0.8, explosionUpwardsModifier=0.5,
                 santaFigure={"object": "Santa"}, wavingSantaFigure={"object": "WavingSanta"}, wavingArm={"object": "WavingSanta/Arm"},
                 waveSound="sounds/HoHoHo", waveStepTime=0.2, waveAngle=15.0, wallArmDelay=0.4,
                 bossHitSound=sounds("SleighCrash"), wallHitSound=sounds("SleighCrash"), spawnSound=sounds("SleighBells"),
                 explosionSound=sounds("SpeakerThump"), explosionPrefabsOnBoss=effect_pair("SleighCrash"),
                 explosionPrefabsOnWall=effect_pair("SleighCrash"))],
        "children": [obj("Santa", (0.05, 0.06, -0.001), [sprite("Santa")]), waving]})
    manager("SantaSleigh", "SantaSleighWeaponManagerScript", "prefabs/weapons/summoned/SantaSleigh",
            maxWeaponCount=[2, 3], tapCooldown=[0.8, 0.6], launchForce=300, spinTorqueFactor=0.1, wavingSlowdown=1.5)


# --- dark magic and the earth spell ----------------------------------------------------------------

def dark_magic():
    write("prefabs/weapons/summoned/DarkMagicBlast", {
        "name": "DarkMagicBlast", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("DarkMagicWeaponScript", weaponID="DarkMagic", lifetime=2, damage=[12, 18], coins=[2, 3],
                 woundType="Soot", explosionForce=60, explosionRadius=0.45, explosionUpwardsModifier=0.5,
                 severChance=[0.05, 0.1], blastEffectPrefabs=effect_pair("DarkBlast"), explosionSound=sounds("DarkBlast"),
                 darkenTime=0.2, darkColor="#505050ff")]})
    manager("DarkMagic", "DarkMagicWeaponManager", "prefabs/weapons/summoned/DarkMagicBlast", maxWeaponCount=[-1, -1],
            tapCooldown=[0.35, 0.3], launchForce=0, colorReturnDelay=3.0, colorReturnTime=0.5)


def earth_spell():
    write("prefabs/weapons/summoned/EarthFist", {
        "name": "EarthFist", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [1, 1, 1]},
        "components": [
            comp("Rigidbody", mass=10.0, isKinematic=True, useGravity=False),
            comp("BoxCollider", size=[0.22, 0.4, 0.2], center=[0, 0.02, 0]),
            sprite("EarthFist"),
            comp("EarthSpellWeaponScript", weaponID="EarthSpell", lifetime=6, damage=[20, 30], coins=[4, 6],
                 woundType="Bruise", explosionForce=40, explosionRadius=0.3, spawnDepth=0.6, targetLift=0.25,
                 spawnSpread=2.0, riseTime=0.2, holdTime=0.1, sinkTime=0.5, outdoorStages=[10, 0, 4],
                 exitEffectPrefab=prefab("prefabs/effects/RockBurst"), topEffectPrefab=prefab("prefabs/effects/DirtPuff"),
                 flightTrailPrefab=prefab("prefabs/weapons/handheld/SmashFlightTrail"), flightSound="sounds/Whoosh",
                 skyStarPrefab=prefab("prefabs/effects/SkyStar"), skyStarSound="sounds/SkyTwinkle",
                 screenCrackPrefab=prefab("prefabs/weapons/handheld/ScreenCrack"), screenHitSound="sounds/GlassCrack",
                 spawnSound=sounds("EarthRumble"), bossHitSound=sounds("Thud"),
                 explosionPrefabsOnBoss=effect_pair("RockBurst"))]})
    manager("EarthSpell", "EarthSpellWeaponManager", "prefabs/weapons/summoned/EarthFist", maxWeaponCount=[3, 4],
            tapCooldown=[0.5, 0.4], launchForce=0)


# --- the saucer, its beam bomb and black hole ------------------------------------------------------

def black_hole():
    def ring(name, colour, rate, emit):
        node = {"name": name, "components": [comp(
            "ParticleSystem", startLifetime=1.0, startSpeed=-0.4, startSize=0.05, startColor=colour, emissionRate=rate,
            coneAngle=180, coneRadius=0.35, gravityModifier=0.0, enableEmission=emit)]}
        return node
    pulls = [ring(f"Pull{i}", c, 30, False) for i, c in enumerate(("#9b5de5cc", "#5a2d91cc", "#e3d0ffaa", "#2b1a4acc"))]
    ambient = [ring(f"Ambient{i}", c, 8, True) for i, c in enumerate(("#9b5de566", "#e3d0ff44"))]
    bursts = {"name": "Bursts", "components": [comp("ParticleSystem", startLifetime=0.6, startSpeed=1.2, startSize=0.12,
                                                    startColor="#e3d0ffff", emissionRate=0, coneAngle=180)]}
    write("prefabs/weapons/summoned/UFOBlackHole", {
        "name": "UFOBlackHole", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("SphereCollider", radius=0.35, isTrigger=True),
            sprite("UFOBlackHole", color="#ffffff00"),
            comp("AudioRepeatScript", clip="sounds/BlackHoleHum", repeatInterval=1.0, volume=0.5),
            comp("UFOBlackHolePSScript", weaponID="UFOBlackHole", lifetime=0, damage=[6, 9], coins=[1.2, 1.8],
                 woundType="Bruise", holeSprite={"object": "", "component": "SpriteRenderer"},
                 pullSound={"object": "", "component": "AudioRepeatScript"}, burstSound="sounds/BlackHoleBurst",
                 burstParticles={"object": "Bursts", "component": "ParticleSystem"},
                 pullParticles=[{"object": n["name"], "component": "ParticleSystem"} for n in pulls],
                 ambientParticles=[{"object": n["name"], "component": "ParticleSystem"} for n in ambient],
                 fadeInTime=6.0, fadeOutTime=3.0)],
        "children": pulls + ambient + [bursts]})
    # Bought on its own, the black hole opens at the tap and glides to the middle as the saucer's does.
    manager("UFOBlackHole", "WeaponManager", "prefabs/weapons/summoned/UFOBlackHole", maxWeaponCount=[1, 1],
            refuseWhenFull=True, tapCooldown=[1.0, 1.0], launchForce=0)


def ufo():
    write("prefabs/weapons/summoned/UFOBeamBomb", {
        "name": "UFOBeamBomb", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=1.0, useGravity=True, constraints=UPRIGHT),
            comp("SphereCollider", radius=0.05),
            sprite("UFOBeamBomb"),
            comp("UFOBeamWeaponScript", weaponID="UFO", lifetime=5, damage=[15, 22], coins=[3, 4.5], woundType="Scorch",
                 explosionForce=120, explosionRadius=0.5, explosionUpwardsModifier=0.5, severChance=[0.05, 0.1],
                 dragEnableDelay=0.8, blastEffectPrefabs=effect_pair("ZapSpark"), explosionSound=sounds("DarkBlast"),
                 spawnSound=sounds("BeamBombDrop"), launchEffectPrefab=prefab("prefabs/effects/ZapSpark"))]})
    beam = obj("Beam", (0, -0.25, 0.002), [
        comp("BoxCollider", size=[0.3, 1.6, 0.4], center=[0, -0.5, 0], isTrigger=True),
        comp("AudioRepeatScript", clip="sounds/UFOBeam", repeatInterval=0.55, volume=0.4),
        comp("UFOTractorBeamScript", beamEffectPrefab=prefab("prefabs/weapons/summoned/UFOBeamLight"),
             beamSound={"object": "Beam", "component": "AudioRepeatScript"})], layer=WEAPON_LAYER)
    write("prefabs/weapons/summoned/UFOBeamLight", {
        "name": "UFOBeamLight", "transform": {"position": [0, 0, 0], "scale": [1.2, 1.6, 1]},
        "components": [sprite("UFOBeam")]})
    write("prefabs/weapons/summoned/UFO", {
        "name": "UFO", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=5.0, isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=0.18, isTrigger=True),
            sprite("UFO"),
            comp("UFOWeaponScript", weaponID="UFO", lifetime=0, lifetimeInScene=30.0, damage=[3, 4.5], coins=[0.6, 0.9],
                 woundType="NoWound", autoActionInterval=10.0, hoverSpeed=2.0, zapSound="sounds/ElectricZap",
                 tractorBeam={"object": "Beam", "component": "UFOTractorBeamScript"}, lights={"object": "Lights"},
                 beamBombPrefab=prefab("prefabs/weapons/summoned/UFOBeamBomb"),
                 blackHolePrefab=prefab("prefabs/weapons/summoned/UFOBlackHole"), spawnSound=sounds("UFOHum"))],
        "children": [obj("Lights", (0, -0.06, -0.001), [sprite("UFOLights")]), beam]})
    manager("UFO", "UFOWeaponManagerScript", "prefabs/weapons/summoned/UFO", maxWeaponCount=[1, 1],
            refuseWhenFull=True, tapCooldown=[1.0, 1.0])


# --- rope line -------------------------------------------------------------------------------------

def rope():
    links, count = [], 8
    for k in range(count):
        above = "" if k == 0 else f"Link{k - 1}"
        links.append(obj(f"Link{k}", (0, -0.07 * (k + 1), 0), [
            sprite("RopeLink"),
            comp("Rigidbody", mass=0.1, useGravity=True, constraints=PLANE, angularDrag=0.5),
            comp("SphereCollider", radius=0.02),
            comp("HingeJoint", axis=[0, 0, 1], anchor=[0, 0.035, 0], connectedBody={"object": above, "component": "Rigidbody"})],
            layer=WEAPON_LAYER))
    points = [{"object": ""}] + [{"object": f"Link{k}"} for k in range(count)]
    write("prefabs/weapons/summoned/RopeLine", {
        "name": "RopeLine", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=0.5, isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=0.04),
            comp("DraggableObject", isDraggable=True),
            comp("LineRenderer", useWorldSpace=True, startWidth=0.025, endWidth=0.02, startColor="#a0673cff",
                 endColor="#7a4a26ff"),
            comp("TestRopeWeaponScript", ropePoints=points, refreshInterval=0.02),
            comp("WeaponScript", weaponID="RopeLine", lifetime=20, damage=[0, 0], coins=[0, 0])],
        "children": links})
    # Bought on its own, the rope line hangs a rope of jointed links from the tap, drawn through them.
    manager("RopeLine", "WeaponManager", "prefabs/weapons/summoned/RopeLine", maxWeaponCount=[3, 4],
            tapCooldown=[0.5, 0.5], launchForce=0)


def main():
    effects()
    piano()
    speakers()
    cauldron()
    lantern()
    sleigh()
    dark_magic()
    earth_spell()
    black_hole()
    ufo()
    rope()


if __name__ == "__main__":
    main()
