#!/usr/bin/env python3
"""Writes the prefabs of the summoned set pieces and the last spells (piano drop, party speakers,
witch cauldron and brew, scary lantern, Santa sleigh, flying saucer with its beam bomb and black
hole, dark magic, earth spell, rope line): their managers, actors and effects as JSON under data/.
The numbers that tune each weapon live here, in one block per weapon; the shared helpers are those
of tools/gen_summoned_prefabs.py.

    python3 tools/gen_setpiece_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_summoned_prefabs import (FRONT, PLANE, UPRIGHT, WEAPON_LAYER, PROJECTILE_LAYER, burst, comp, effect_pair,  # noqa: E402
                                  manager, obj, prefab, stream, write)

SET_PIECES = "sprites/SetPieces"


def sprite(name, **fields):
    return {"type": "SpriteRenderer", "fields": {"collection": SET_PIECES, "spriteName": name, **fields}}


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


def main():
    effects()
    piano()
    speakers()
    cauldron()
    lantern()
    sleigh()


if __name__ == "__main__":
    main()
