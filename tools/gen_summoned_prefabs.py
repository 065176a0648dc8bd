#!/usr/bin/env python3
"""Writes the prefabs of the summoned creatures, vehicles and spells (their managers, actors,
shots and effects) and the dragon's two flight paths as JSON under data/. The numbers that tune
each weapon live here, in one block per weapon.

    python3 tools/gen_summoned_prefabs.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
PPU = 900
WEAPON_LAYER = 12
PROJECTILE_LAYER = 13
UNPICKED_LAYER = 10
SUMMONED = "sprites/Summoned"
FRONT = -0.54
# Rigid-body locks: the play plane (position z, rotation x and y), and the same with no turning.
PLANE = 56
UPRIGHT = 120


def units(pixels):
    return round(pixels / PPU, 4)


def sprite(name):
    return {"type": "SpriteRenderer", "fields": {"collection": SUMMONED, "spriteName": name}}


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def obj(name, position=(0, 0, 0), components=(), children=(), scale=None, rotation=None, tag=None, layer=None):
    node = {"name": name}
    if tag:
        node["tag"] = tag
    if layer is not None:
        node["layer"] = layer
    transform = {"position": list(position)}
    if scale is not None:
        transform["scale"] = list(scale)
    if rotation is not None:
        transform["rotation"] = list(rotation)
    node["transform"] = transform
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def prefab(path):
    return {"prefab": path}


def both(value):
    return [value, value]


def effect_pair(name):
    return [prefab(f"prefabs/effects/{name}")] * 2


def write(path, node):
    full = os.path.join(DATA, path + (".prefab.json" if path.startswith("prefabs") else ""))
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


def manager(weapon, kind, weapon_prefab, children=(), **fields):
    node = {"name": f"{weapon}Manager", "components": [
        comp(kind, weaponID=weapon, weaponPrefab=prefab(weapon_prefab), **fields)]}
    if children:
        node["children"] = list(children)
    write(f"prefabs/weapons/managers/{weapon}Manager", node)


# --- effects -------------------------------------------------------------------------------------

FIRE = ["#fff7c0", "#ffd040", "#ff9020", "#c04010", "#40100000"]
ICE = ["#ffffff", "#e6f7ff", "#bde8f7", "#5bc0eb", "#5bc0eb00"]
BLOOD = ["#ff4a5c", "#d7263d", "#a11d2e", "#a11d2e", "#a11d2e00"]


def burst(name, colours, emission, size, energy, spread, lifetime, speed=(0, 0, 0), force=None):
    emitter = {"minEmission": emission[0], "maxEmission": emission[1], "minSize": size[0], "maxSize": size[1],
               "minEnergy": energy[0], "maxEnergy": energy[1], "localVelocity": list(speed),
               "rndVelocity": list(spread), "doesAnimateColor": True, "colorAnimation": colours}
    if force:
        emitter["force"] = list(force)
    write(f"prefabs/effects/{name}", {"name": name, "components": [
        comp("ParticleEmitter", **emitter),
        comp("rampDownParticle", emitDuration=0.08, rampFactor=0.5),
        comp("destroyThisTimed", destroyTime=lifetime)]})


def stream(name, colours, emission, size, energy, speed, spread, emit=False):
    return {"name": name, "components": [comp(
        "ParticleEmitter", emit=emit, minEmission=emission[0], maxEmission=emission[1], minSize=size[0],
        maxSize=size[1], minEnergy=energy[0], maxEnergy=energy[1], localVelocity=list(speed),
        rndVelocity=list(spread), doesAnimateColor=True, colorAnimation=colours)]}


def effects():
    burst("FireHit", FIRE, (60, 90), (0.03, 0.06), (0.2, 0.4), (1.0, 1.0, 0), 0.8)
    burst("FrostBurst", ICE, (60, 90), (0.02, 0.05), (0.3, 0.5), (1.0, 1.0, 0), 1.0)
    burst("SharkSplash", ["#ffffff", "#bde8f7", "#5bc0eb", "#3a6fa3", "#3a6fa300"], (160, 220), (0.03, 0.07),
          (0.4, 0.7), (2.0, 1.5, 0), 1.2, speed=(0, 1.5, 0), force=(0, -4, 0))
    burst("BiteHit", ["#ffffff", "#fff0f3", "#ff8fa3", "#d7263d", "#d7263d00"], (50, 80), (0.02, 0.05),
          (0.2, 0.35), (1.2, 1.2, 0), 0.8)
    burst("BiteBlood", BLOOD, (90, 140), (0.02, 0.05), (0.3, 0.5), (1.4, 1.4, 0), 1.0, force=(0, -3, 0))
    burst("HypnoBurst", ["#ffffff", "#e3d0ff", "#9b5de5", "#5a2d91", "#5a2d9100"], (80, 120), (0.03, 0.07),
          (0.4, 0.6), (1.2, 1.2, 0), 1.0)
    burst("BeeStingHit", ["#ffffff", "#fff7c0", "#f6c453", "#d99a21", "#d99a2100"], (30, 50), (0.015, 0.03),
          (0.15, 0.3), (0.8, 0.8, 0), 0.6)
    # The glow of a flower strike or a petal's sting or fall, as a puff that ends (Glow itself keeps
    # emitting, so each hit left a glow hanging where it was for the rest of the play).
    burst("GlowPuff", ["#ffffff", "#bde8f7", "#5bc0eb", "#5bc0eb", "#5bc0eb00"], (60, 80), (0.05, 0.08),
          (0.1, 0.2), (0.2, 0.2, 0), 0.8)
    burst("CrowFeathers", ["#ffffff", "#8a96a3", "#2f3440", "#1b1e26", "#1b1e2600"], (40, 60), (0.03, 0.06),
          (0.6, 1.0), (1.0, 1.0, 0), 1.5, force=(0, -1, 0))
    burst("QuibbsHit", ["#ffffff", "#e3d0ff", "#9b5de5", "#5a2d91", "#5a2d9100"], (50, 80), (0.02, 0.05),
          (0.2, 0.35), (1.4, 1.4, 0), 0.8)
    burst("ShellPop", ["#fff7c0", "#f6c453", "#d99a21", "#7a4a26", "#7a4a2600"], (120, 160), (0.04, 0.08),
          (0.3, 0.5), (1.6, 1.6, 0), 1.0)
    write("prefabs/effects/FireBreath", stream("FireBreath", FIRE, (120, 160), (0.05, 0.12), (0.3, 0.45),
                                               (0, 2.2, 0), (0.4, 0.4, 0)))
    write("prefabs/effects/IceBreath", stream("IceBreath", ICE, (120, 160), (0.04, 0.1), (0.35, 0.5),
                                              (0, 2.0, 0), (0.4, 0.4, 0)))
    write("prefabs/effects/NitrogenMist", {"name": "NitrogenMist", "components": [comp(
        "ParticleSystem", startLifetime=0.5, startSpeed=0.5, startSize=0.06, startColor="#e6f7ffcc",
        emissionRate=70, coneAngle=25, gravityModifier=0.2, enableEmission=False)]})


# --- tank ----------------------------------------------------------------------------------------

def tank():
    wheels = [obj(f"Wheel{i}", (x, -0.07, -0.002), [sprite("SummonTankWheel"), comp("AutoRotateScript", isRotating=False)])
              for i, x in enumerate((-0.11, -0.037, 0.037, 0.11))]
    body = obj("Body", components=[sprite("SummonTankHull")], children=[
        obj("Treads", (0, 0, -0.001), [sprite("SummonTankTread0"),
                                       comp("SpriteAnimationScript", framePrefix="SummonTankTread", firstFrame=0,
                                            lastFrame=1, frameTime=0.08, isPlaying=False)]),
        obj("Mount", (0.01, 0.035, 0))] + wheels)
    turret = obj("TurretPivot", (0.01, 0.035, -0.003), children=[
        obj("Turret", components=[sprite("SummonTankTurret")], children=[
            obj("Barrel", (0, 0.035, 0.001), [sprite("SummonTankBarrel")], children=[obj("Muzzle", (-0.18, 0, 0))])])])
    write("prefabs/weapons/summoned/ArmyTank", {
        "name": "ArmyTank", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=0.11, center=[0, -0.02, 0.1]),
            comp("AudioRepeatScript", clip="sounds/TankEngine", repeatInterval=0.45, volume=0.5),
            comp("TankWeaponScript", weaponID="Tank", damage=[3, 4], coins=[0.4, 0.6], lifetime=0,
                 woundType="Bruise", shellPrefab=prefab("prefabs/weapons/summoned/TankShell"),
                 reloadTime=[1.5, 1.0], clipSize=[5, 10], fireInterval=[1.0, 1.0],
                 startPosition=[2.7, -0.62, -0.64], stagePosition=[1.15, -0.62, -0.64], driveTime=1.5,
                 arcLowAngle=15, arcHighAngle=160, recoilOffset=[0.03, 0, 0], hitCooldown=0.2, shellForce=220,
                 explosionForce=60, explosionRadius=0.4, spawnSound=["sounds/TankEngine"],
                 bossHitSound=["sounds/HitHard", "sounds/Thud"], explosionPrefabsOnBoss=effect_pair("SparkBurst"))],
        "children": [body, turret]})
    write("prefabs/weapons/summoned/TankShell", {
        "name": "TankShell", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.2, useGravity=True, constraints=PLANE),
            comp("SphereCollider", radius=0.025),
            sprite("SummonTankShell"),
            comp("GunWeaponScript", weaponID="Tank", damage=[8, 12], coins=[1.0, 1.5], lifetime=3.0,
                 woundType="Bruise", destroyOnHit=True, screenBloodOnHit=False, bulletHoles=False,
                 spawnSound=["sounds/TankShot"], bossHitSound=["sounds/Explosion"], wallHitSound=["sounds/Explosion"],
                 explosionForce=40, explosionRadius=0.5,
                 explosionPrefabsOnBoss=effect_pair("ShellPop"), explosionPrefabsOnWall=effect_pair("ShellPop"))]})
    manager("Tank", "TankWeaponManager", "prefabs/weapons/summoned/ArmyTank")


# --- dragon --------------------------------------------------------------------------------------

def dragon():
    head = obj("DragonHead", (0.17, 0.06, -0.01),
               [comp("Rigidbody", isKinematic=True, useGravity=False), sprite("DragonHead")], children=[
                   obj("Jaw", (0.02, 0.02, 0.001), [sprite("DragonJaw")], rotation=[0, 0, 350]),
                   obj("Mouth", (0, 0.19, -0.002)),
                   obj("GrabPoint", (0, 0.24, 0))])
    write("prefabs/weapons/summoned/Dragon", {
        "name": "Dragon", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [1.5, 1.5, 1]},
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=0.16, isTrigger=True),
            sprite("Dragon"),
            comp("AudioRepeatScript", clip="sounds/FireBreath", repeatInterval=0.4, volume=0.6),
            comp("DragonScript", weaponID="Dragon", timeLeft=20.0, fireBreathPrefab=prefab("prefabs/effects/FireBreath"),
                 iceBreathPrefab=prefab("prefabs/effects/IceBreath"),
                 bulletPrefab=prefab("prefabs/weapons/summoned/DragonBullet"), bulletForce=160, bulletInterval=0.12,
                 biteEffectPrefab=prefab("prefabs/effects/BiteHit"),
                 goryBiteEffectPrefab=prefab("prefabs/effects/BiteBlood"),
                 entrySound="sounds/DragonRoar", biteSound="sounds/DragonBite", spawnSound=["sounds/Whoosh"])],
        "children": [head]})
    write("prefabs/weapons/summoned/DragonBullet", {
        "name": "DragonBullet", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.05, useGravity=False, constraints=PLANE),
            comp("SphereCollider", radius=0.03),
            sprite("DragonFire"),
            comp("DragonBulletScript", weaponID="Dragon", damage=[1.5, 2.0], coins=[0.2, 0.3], lifetime=2.0,
                 woundType="Scorch", stickToOther=False, pushForce=40,
                 hitEffectPrefab=prefab("prefabs/effects/FireHit"), bossHitSound=["sounds/TorchBurn"],
                 explosionPrefabsOnBoss=effect_pair("FireHit"))]})
    manager("Dragon", "DragonWeaponManager", "prefabs/weapons/summoned/Dragon", deathSeverMode=1)
    # The two flights, drawn from a start at the view's left edge (the right one is its mirror):
    # in over the stage, a dip toward the boss, a climb, and out past the other edge.
    left = [(-2.33, 1.0), (-1.8, 0.6), (-1.3, 0.25), (-0.8, 0.1), (-0.3, 0.15), (0.2, 0.35), (0.7, 0.55),
            (1.1, 0.45), (1.5, 0.3), (1.9, 0.45), (2.4, 0.75), (3.0, 1.1)]
    for name, sign in (("DragonLeft", 1), ("DragonRight", -1)):
        write(f"paths/{name}.path.json", {"nodes": [[round(sign * x, 3), y, -0.75] for x, y in left]})


# --- shark and teeth -----------------------------------------------------------------------------

def teeth_values(**extra):
    values = dict(damage=[4, 6], coins=[0.8, 1.2], woundType="Stab", hopSideForce=40, hopUpForce=120,
                  biteCooldown=[1.0, 0.8], bossHitSound=["sounds/TeethChatter"], spawnSound=["sounds/TeethChatter"],
                  explosionPrefabsOnBoss=effect_pair("BiteHit"), ratedRExplosionPrefabsOnBoss=effect_pair("BiteBlood"))
    values.update(extra)
    return values


def shark():
    write("prefabs/weapons/summoned/TeethToy", {
        "name": "TeethToy", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=1.0, useGravity=True, constraints=PLANE),
            comp("BoxCollider", size=[0.17, 0.14, 0.1]),
            sprite("TeethToy"),
            comp("TeethToyWeaponScript", weaponID="TeethToy", lifetime=20, **teeth_values())]})
    manager("TeethToy", "WeaponManager", "prefabs/weapons/summoned/TeethToy", maxWeaponCount=[3, 5],
            tapCooldown=[0.4, 0.3], launchForce=60)
    write("prefabs/weapons/summoned/SharkJaws", {
        "name": "SharkJaws", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=1.0, useGravity=True, constraints=PLANE),
            comp("SphereCollider", radius=0.05),
            sprite("SharkJaws"),
            comp("SharkAttackWeaponScript", weaponID="Shark", lifetime=6, headThrow=[0, 150, 0],
                 **teeth_values(damage=[10, 14], coins=[2.0, 3.0], bossHitSound=["sounds/DragonBite"]))],
        "children": [obj("Bite", components=[comp("BoxCollider", size=[0.17, 0.13, 0.3], isTrigger=True)])]})
    write("prefabs/weapons/summoned/Shark", {
        "name": "Shark", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.7, 0.7, 1]},
        "components": [
            comp("SphereCollider", radius=0.12, isTrigger=True),
            sprite("Shark"),
            comp("SharkWeaponScript", weaponID="Shark", damage=[3, 4], coins=[0.5, 0.7], lifetime=30,
                 spawnOffset=[2.9, -0.45, FRONT], waypoints=[[-0.7, 0, FRONT], [0.8, 0, FRONT], [-3.3, 0, FRONT]],
                 swimTime=2.0, turnTime=0.8, attackRange=1.1,
                 jawsPrefab=prefab("prefabs/weapons/summoned/SharkJaws"), jawsSideForce=60, jawsUpForce=150,
                 jawsEatHeadChance=[0.1, 0.2], attackSound="sounds/SharkLunge", spawnSound=["sounds/Splash"],
                 explosionPrefabsOnBoss=effect_pair("SharkSplash"))]})
    manager("Shark", "SharkWeaponManager", "prefabs/weapons/summoned/Shark", maxWeaponCount=[3, 4])


# --- turrets -------------------------------------------------------------------------------------

def spinner(name, art, children=(), mass=0.2, drag=0.35, radius=0.08):
    # On the layer no finger picks: a touch on the wheel lands on the placed object and drags it.
    return dict(obj(name, (0, 0.05, -0.002), [
        comp("Rigidbody", mass=mass, useGravity=False, angularDrag=drag, constraints=PLANE),
        comp("SphereCollider", radius=radius, isTrigger=True),
        comp("HingeJoint", axis=[0, 0, 1], connectedBody={"object": ""}),
        sprite(art)], children=children), layer=UNPICKED_LAYER)


def turrets():
    muzzles = [obj(f"Muzzle{i}", (x, y, 0), rotation=[0, 0, angle])
               for i, (x, y, angle) in enumerate(((0, 0.11, 0), (-0.11, 0, 90), (0, -0.11, 180), (0.11, 0, 270)))]
    write("prefabs/weapons/summoned/SpinningTurretWeapon", {
        "name": "SpinningTurretWeapon", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=3.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.16, 0.2, 0.1], center=[0, -0.02, 0]),
            comp("DraggableObject", isDraggable=True),
            comp("AudioRepeatScript", clip="sounds/TurretSpinLoop", repeatInterval=0.38, volume=0.5),
            comp("SpinningTurretWeaponScript", weaponID="SpinningTurret", lifetime=12, damage=[2, 3], coins=[0.3, 0.45],
                 muzzles=[{"object": "Spinner/" + m["name"]} for m in muzzles],
                 bulletPrefab=prefab("prefabs/weapons/summoned/SpinningTurretBullet"),
                 muzzleFlashPrefab=prefab("prefabs/effects/MuzzleFlash"), shotSound="sounds/TurretShot",
                 spinUpSound="sounds/TurretSpinUp", spinDownSound="sounds/TurretSpinDown", shotInterval=[0.4, 0.3],
                 maxSpin=9.0, minFiringSpin=6.0, spinAcceleration=2.0, bulletForce=400, spawnSound=["sounds/ToolDrop"],
                 explosionPrefabsOnWall=effect_pair("DustHit"))],
        "children": [obj("Stand", (0, -0.05, 0), [sprite("SpinningTurretStand")]),
                     spinner("Spinner", "SpinningTurret", muzzles)]})
    write("prefabs/weapons/summoned/SpinningTurretBullet", {
        "name": "SpinningTurretBullet", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.05, useGravity=False, constraints=PLANE),
            comp("SphereCollider", radius=0.018),
            sprite("TurretBullet"),
            comp("SpinningTurretBulletWeaponScript", weaponID="SpinningTurret", damage=[2, 3], coins=[0.3, 0.45],
                 lifetime=2.0, woundType="Stab", destroyOnHit=True, screenBloodOnHit=False,
                 bossHitSound=["sounds/BulletHit"], wallHitSound=["sounds/Thud"],
                 explosionPrefabsOnBoss=effect_pair("BulletHitBlood"), explosionPrefabsOnWall=effect_pair("BulletHitDust"))]})
    manager("SpinningTurret", "SpinningTurretWeaponManager", "prefabs/weapons/summoned/SpinningTurretWeapon",
            maxWeaponCount=[2, 3], tapCooldown=[0.5, 0.5], launchForce=40)

    write("prefabs/weapons/summoned/AutoTurretWeapon", {
        "name": "AutoTurretWeapon", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=3.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.2, 0.16, 0.1]),
            comp("AutoShakeScript", isShaking=False, isRandomShake=True, shakeMagnitude=0.004, shakeInterval=0.03),
            comp("AutoTurretWeaponScript", weaponID="AutoTurret", lifetime=20, damage=[0.5, 0.75], coins=[0.06, 0.09],
                 bulletPrefab=prefab("prefabs/weapons/summoned/AutoTurretBullet"), magazineSize=100, reloadDelay=2.0,
                 fireInterval=0.03, restartDelay=2.0, effectInterval=0.2, bulletForce=1000,
                 spawnSound=["sounds/ToolDrop"])],
        "children": [
            obj("TurretBase", components=[sprite("AutoTurret")]),
            obj("Gun", (0, 0.04, -0.002), [sprite("AutoTurretGun")], children=[
                obj("SpinBarrel", (0, 0.2, 0), [sprite("AutoTurretBarrel0"),
                                                comp("OrloSpriteAnimationScript", framePrefix="AutoTurretBarrel",
                                                     firstFrame=0, lastFrame=2, frameTime=0.3)]),
                dict(stream("Muzzle", ["#ffffff", "#fff7c0", "#ffd040", "#ff9020", "#ff902000"], (60, 80),
                            (0.03, 0.06), (0.04, 0.08), (0, 0.6, 0), (0.4, 0.2, 0)),
                     transform={"position": [0, 0.34, 0]}),
                dict(stream("ShellEjector", ["#f6c453", "#f6c453", "#d99a21", "#d99a21", "#d99a2100"], (20, 30),
                            (0.015, 0.02), (0.4, 0.6), (0.8, 0.6, 0), (0.3, 0.3, 0)),
                     transform={"position": [0.03, 0.12, 0]})])]})
    write("prefabs/weapons/summoned/AutoTurretBullet", {
        "name": "AutoTurretBullet", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.05, useGravity=False, constraints=PLANE),
            comp("SphereCollider", radius=0.015),
            sprite("TurretBullet"),
            comp("GunWeaponScript", weaponID="AutoTurret", damage=[0.5, 0.75], coins=[0.06, 0.09], lifetime=1.5,
                 woundType="Stab", destroyOnHit=True, screenBloodOnHit=False, spawnSound=["sounds/MinigunShot"],
                 bossHitSound=["sounds/BulletHit"], wallHitSound=["sounds/Thud"],
                 explosionPrefabsOnBoss=effect_pair("BulletHitBlood"), explosionPrefabsOnWall=effect_pair("BulletHitDust"))]})
    manager("AutoTurret", "WeaponManager", "prefabs/weapons/summoned/AutoTurretWeapon", maxWeaponCount=[1, 2],
            tapCooldown=[0.5, 0.5], launchForce=40)


# --- torch, hypnosis, nitrogen -------------------------------------------------------------------

def torch():
    flames = []
    for i, angle in enumerate((0, 120, 240)):
        import math
        a = math.radians(angle + 90)
        x, y = round(0.12 * math.cos(a), 4), round(0.12 * math.sin(a), 4)
        flame = stream(f"Flame{i}", FIRE, (60, 80), (0.04, 0.08), (0.2, 0.3), (0, 0.4, 0), (0.2, 0.2, 0), emit=True)
        flame["components"] += [comp("SphereCollider", radius=0.05, isTrigger=True), comp("SpinningTorchFlameScript")]
        flame["transform"] = {"position": [x, y, -0.001]}
        flames.append(flame)
    write("prefabs/weapons/summoned/SpinningTorchWeapon", {
        "name": "SpinningTorchWeapon", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=3.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.14, 0.28, 0.1], center=[0, -0.12, 0]),
            comp("DraggableObject", isDraggable=True),
            comp("SpinningTorchWeaponScript", weaponID="SpinningTorch", lifetime=20, damage=[4, 6], coins=[0.8, 1.2],
                 woundType="Scorch", damageCooldown=[1.0, 0.7], maxSpin=18.0, burnSpinImpulse=0.6,
                 soundCooldownScale=1.0, explosionForce=20, explosionRadius=0.3,
                 bossHitSound=["sounds/TorchBurn"], spawnSound=["sounds/CandleLight"],
                 explosionPrefabsOnBoss=effect_pair("FireHit"), explosionPrefabsOnWall=effect_pair("DustHit"))],
        "children": [obj("Stand", (0, -0.05, 0), [sprite("SpinningTorchStand")]),
                     spinner("Spinner", "SpinningTorch", flames, drag=0.15, radius=0.03)]})
    manager("SpinningTorch", "WeaponManager", "prefabs/weapons/summoned/SpinningTorchWeapon", maxWeaponCount=[2, 3],
            tapCooldown=[0.5, 0.5], launchForce=40)


def hypnosis():
    write("prefabs/weapons/summoned/HypnosisSpell", {
        "name": "HypnosisSpell", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=0.1, useGravity=False, constraints=PLANE),
            comp("SphereCollider", radius=0.12, isTrigger=True),
            sprite("Hypnosis"),
            comp("AutoRotateScript", rotationSpeed=[0, 0, -360]),
            comp("HypnosisWeaponScript", weaponID="Hypnosis", lifetime=2.5, damage=[5, 8], coins=[1.0, 1.5],
                 woundType="NoWound", hypnosisTime=6.0, hitCoolDown=0.5, spawnSound=["sounds/HypnoHum"],
                 bossHitSound=["sounds/HypnoHum"], explosionPrefabsOnBoss=effect_pair("HypnoBurst"))]})
    manager("Hypnosis", "WeaponManager", "prefabs/weapons/summoned/HypnosisSpell", maxWeaponCount=[2, 3],
            tapCooldown=[0.6, 0.5], launchForce=120)


def nitrogen():
    write("prefabs/weapons/summoned/NitrogenDrop", {
        "name": "NitrogenDrop", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.05, useGravity=True, constraints=PLANE),
            comp("SphereCollider", radius=0.02),
            sprite("NitrogenDrop"),
            comp("LiquidNitrogenWeaponScript", weaponID="LiquidNitrogen", lifetime=3.0, damage=[3, 4.5],
                 coins=[0.5, 0.75], woundType="Freeze", bossHitSound=["sounds/NitrogenDrip"],
                 wallHitSound=["sounds/NitrogenDrip"], explosionPrefabsOnBoss=effect_pair("FrostBurst"),
                 explosionPrefabsOnWall=effect_pair("FrostBurst"))]})
    write("prefabs/weapons/managers/LiquidNitrogenManager", {
        "name": "LiquidNitrogenManager",
        "components": [comp("LiquidNitrogenWeaponManager", weaponID="LiquidNitrogen",
                            weaponPrefab=prefab("prefabs/weapons/summoned/NitrogenDrop"),
                            sprayPrefab=prefab("prefabs/effects/NitrogenMist"), nozzle={"object": "Nozzle"},
                            tiltAngle=-30, holdLaunchEnabled=True, holdDelay=0.3, holdCooldown=[0.15, 0.1],
                            tapCooldown=[0.15, 0.1], maxWeaponCount=[20, 30], launchForce=0),
                       comp("AudioRepeatScript", clip="sounds/NitrogenHiss", repeatInterval=0.35, volume=0.4)],
        "children": [obj("Can", (0, 0.16, 0), [sprite("LiquidNitrogen")]), obj("Nozzle", (0, 0.0, -0.001))]})


# --- bees and petals -----------------------------------------------------------------------------

def swarm_body(mass=1.0, drag=5.0):
    # Heavy and draggy for its size: the steering pushes with 10 (20 upgraded) at every frame and
    # only a drag holds a swarm member to a bee's pace.
    return comp("Rigidbody", mass=mass, drag=drag, useGravity=False, constraints=PLANE)


def bees():
    write("prefabs/weapons/summoned/Bee", {
        "name": "Bee", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            swarm_body(),
            comp("SphereCollider", radius=0.025),
            sprite("Bee0"),
            comp("OrloSpriteAnimationScript", framePrefix="Bee", firstFrame=0, lastFrame=1, frameTime=0.05),
            comp("AudioRepeatScript", clip="sounds/BeeBuzz", autoStart=True, repeatInterval=0.4, volume=0.15,
                 playAtPosition=True),
            comp("BeeWeaponScript", weaponID="BeeSwarm", lifetime=30, damage=[2, 3], coins=[0.3, 0.45],
                 woundType="Stab", maxBossHits=1, downedDelay=2.0, bossHitSound=["sounds/BeeSting"],
                 explosionSound=["sounds/BeeSting"], explosionPrefabsOnBoss=effect_pair("BeeStingHit"))]})
    write("prefabs/weapons/summoned/HiveShell", {
        "name": "HiveShell", "layer": 15,
        "components": [
            comp("Rigidbody", mass=0.2, angularDrag=0.2, constraints=PLANE),
            comp("BoxCollider", size=[0.025, 0.025, 0.02]),
            sprite("HiveShell"),
            comp("destroyThisTimed", destroyTime=3.0)]})
    manager("BeeSwarm", "BeeWeaponManager", "prefabs/weapons/summoned/Bee", children=[
        obj("Hive", (0, 0, 0), [sprite("BeeHive")]),
        obj("BeeSpawn", (0, -0.08, -0.001)),
        obj("ShellEject", (0, -0.1, -0.001))],
        clipSize=[12, 20], reloadTime=[1.5, 1.0], shellPrefab=prefab("prefabs/weapons/summoned/HiveShell"),
        beeSpawnPoint={"object": "BeeSpawn"}, shellEjectPoint={"object": "ShellEject"}, hiveObject={"object": "Hive"},
        isFrontPlane=True, shellEjectForce=200, holdLaunchEnabled=True, holdDelay=0.2, holdCooldown=[0.25, 0.15],
        tapCooldown=[0.3, 0.3], launchForce=60)
    # The flowers' petals (prefabs/weapons/handheld/FlowersWeapon releases them), drawn with the
    # bouquet's own blossom sprites; counted as their own weapon.
    write("prefabs/weapons/summoned/FlowerPetal", {
        "name": "FlowerPetal", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            swarm_body(),
            comp("SphereCollider", radius=0.03),
            {"type": "SpriteRenderer", "fields": {"collection": "sprites/Handheld", "spriteName": "FlowerBlossom1"}},
            comp("FlowerPetalScript", weaponID="FlowerPetals", lifetime=30, damage=[1, 2], coins=[0.5, 0.75],
                 woundType="Bruise", maxBossHits=1, bossHitSound=["sounds/PetalPat"],
                 explosionSound=["sounds/PetalPat"], explosionPrefabsOnBoss=effect_pair("GlowPuff"))]})


# --- bats ----------------------------------------------------------------------------------------

def bats():
    # Homing stars dressed as bats: no spin, a short rest before they home, gone at their hit.
    wings = [obj("LeftWing", (-0.02, 0.01, 0.001), [sprite("BatWingLeft")]),
             obj("RightWing", (0.02, 0.01, 0.001), [sprite("BatWingRight")])]
    write("prefabs/weapons/summoned/Bat", {
        "name": "Bat", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.3, useGravity=False, constraints=PLANE),
            comp("SphereCollider", radius=0.05, isTrigger=True),
            sprite("Bat"),
            comp("BatsWeaponScript", weaponID="Bats", lifetime=30, damage=[6, 9], coins=[1.0, 1.5], woundType="Stab",
                 leftWing={"object": "LeftWing"}, rightWing={"object": "RightWing"}, wingFlapTime=0.125,
                 collideCooldown=[0.3, 0.3], stickToBoss=False, stickToOther=False, destroyAfterHit=True,
                 homingForce=100, homingForceSpread=0.2, maxSpeed=2.2, spinSpeed=0.0, pushFactor=2.0,
                 bossHitSound=["sounds/BatScreech"], explosionPrefabsOnBoss=effect_pair("BiteHit"),
                 ratedRExplosionPrefabsOnBoss=effect_pair("BiteBlood"))],
        "children": wings})
    manager("Bats", "BatsWeaponManagerScript", "prefabs/weapons/summoned/Bat", maxWeaponCount=[5, 7],
            tapCooldown=[0.5, 0.5], launchForce=0, launchSound="sounds/BatFlock")


# --- crow ----------------------------------------------------------------------------------------

def crow():
    # Cruising, the crow is turned a quarter about the view axis: its sprite is turned back.
    write("prefabs/weapons/summoned/Crow", {
        "name": "Crow", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, FRONT]},
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=0.07, isTrigger=True),
            comp("CrowWeaponScript", weaponID="Crow", lifetime=30, damage=[7, 10], coins=[1.2, 1.8], woundType="Stab",
                 spriteObject={"object": "Sprite"}, attackSound="sounds/CrowCaw", attackSprite="CrowAttack",
                 patrolSpanMin=2.0, patrolSpanMax=3.0, legTime=2.0, returnTimePerUnit=0.1, patrolTimeMin=2.0,
                 patrolTimeMax=4.0, swoopSteps=50, swoopTime=1.0, maxPecks=5, cruiseHeight=0.8,
                 explosionForce=60, explosionRadius=0.3, spawnSound=["sounds/CrowCaw"], bossHitSound=["sounds/CrowPeck"],
                 destroyEffectPrefab=prefab("prefabs/effects/CrowFeathers"))],
        "children": [obj("Sprite", rotation=[0, 0, -90], components=[
            sprite("Crow0"), comp("OrloSpriteAnimationScript", framePrefix="Crow", firstFrame=0, lastFrame=1,
                                  frameTime=0.12)])]})
    manager("Crow", "WeaponManager", "prefabs/weapons/summoned/Crow", maxWeaponCount=[1, 2], tapCooldown=[0.6, 0.5],
            launchForce=0)


# --- pendulum ------------------------------------------------------------------------------------

def pendulum():
    # The object's origin is the blade; the rod reaches up 3.5 to the pivot above the view.
    write("prefabs/weapons/summoned/Pendulum", {
        "name": "Pendulum", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("BoxCollider", size=[0.6, 0.16, 0.3], center=[0, -0.06, 0], isTrigger=True),
            sprite("PendulumBlade"),
            comp("PendulumWeaponScript", weaponID="Pendulum", lifetime=5, damage=[30, 45], coins=[5, 7.5],
                 woundType="Gash", halfSwingTime=1.0, pivotHeight=3.0, shinkuPause=0.2, shinkuHits=4,
                 swingAngles=[75, 80], shinkuChances=[0.1, 0.25],
                 strikeSounds=[f"sounds/PendulumSaw{k}" for k in range(4)], bossHitSound=["sounds/PendulumStrike"],
                 spawnSound=["sounds/PendulumSwoosh"], explosionPrefabsOnBoss=effect_pair("BulletHitBlood"))],
        "children": [obj("Rod", (0, 1.79, 0.002), [sprite("PendulumRod")], scale=[1, 10.5, 1])]})
    manager("Pendulum", "PendulumWeaponManagerScript", "prefabs/weapons/summoned/Pendulum", maxWeaponCount=[2, 3],
            tapCooldown=[0.5, 0.4], launchForce=0)


# --- Quibbs --------------------------------------------------------------------------------------

def quibbs():
    sparks = stream("Sparks", ["#ffffff", "#fff7c0", "#ffd040", "#ff9020", "#ff902000"], (60, 90), (0.015, 0.03),
                    (0.15, 0.3), (0, 0, 0), (1.2, 1.2, 0))
    sparks["transform"] = {"position": [0, -0.07, -0.002]}
    write("prefabs/weapons/summoned/Quibbs", {
        "name": "Quibbs", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            # Spun up to 180 about the view axis; the body lets it turn fast enough to look it.
            comp("Rigidbody", mass=25.0, useGravity=True, constraints=PLANE, angularDrag=0.3, maxAngularVelocity=40),
            comp("SphereCollider", radius=0.08),
            comp("DraggableObject", isDraggable=True),
            sprite("Quibbs"),
            comp("QuibbsWeaponScript", weaponID="Quibbs", dragObject={"object": ""}, lifetime=30, damage=[12, 18],
                 coins=[2.0, 3.0], woundType="Bruise", walkFriction=0.6, walkBounciness=0.0, spinFriction=1.0,
                 spinBounciness=0.4, walkSound="sounds/QuibbsPatter", nearSound="sounds/QuibbsGiggle",
                 spinSound="sounds/QuibbsWhirr", eatSound="sounds/QuibbsChomp",
                 hitSounds=["sounds/QuibbsSlam", "sounds/QuibbsBump"], normalSprite="Quibbs",
                 dizzySprite="QuibbsDizzy", nearSprite="QuibbsNear", sparksObject={"object": "Sparks"},
                 spinStep=3.0, dizzySpeed=5.0, maxSpin=180.0, wallPushFactor=1.0, wallPushScale=10.0,
                 bossLiftForce=300.0, bossSpinTorque=20.0, bossPushForce=500.0, walkInterval=1.0, nearDistance=0.55,
                 spawnSound=["sounds/QuibbsGiggle"], explosionPrefabsOnBoss=effect_pair("QuibbsHit"))],
        "children": [sparks]})
    manager("Quibbs", "WeaponManager", "prefabs/weapons/summoned/Quibbs", maxWeaponCount=[2, 3],
            tapCooldown=[0.6, 0.5], launchForce=40)


# --- the cub and its garbage box -----------------------------------------------------------------

CUB_EATS = ["Banana", "Chocolate", "Egg", "Plates", "Grenade", "CartoonBomb", "PumpkinGrenade", "LightBulbs",
            "StickyBomb", "Football", "Dumbbell", "MingVase"]


def cub():
    # Drawn facing right, the way it first walks; the flipper lies in front of its feet, its
    # collider (named Flipper) reaching past the body so that what comes at it from the front
    # touches the flipper first.
    slots = [obj(f"Slot{i + 1}", (-0.075 + 0.03 * i, 0.15, -0.002), [sprite("CubBarSlot")], scale=(0.6, 0.6, 1))
             for i in range(6)]
    write("prefabs/weapons/summoned/Cub", {
        "name": "Cub", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=2.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.17, 0.2, 0.2]),
            comp("DraggableObject", isDraggable=True),
            sprite("Cub"),
            comp("CubWeaponScript", weaponID="Cub", dragObject={"object": ""}, lifetime=40, damage=[10, 15],
                 coins=[1.8, 2.7], woundType="Bruise", edibleWeapons=CUB_EATS, aimObject={"object": "Arm"},
                 mouthPoint={"object": "Mouth"}, flipperObject={"object": "Flipper"},
                 flipperUpSprite="CubFlipperUp", flipperDownSprite="CubFlipperDown",
                 flipperSound="sounds/CubFlipper", walkStepTime=[1.0, 0.8], eatTime=[1.0, 0.7],
                 barSlots=[{"object": f"Bar/Slot{i + 1}"} for i in range(6)],
                 garbageBoxPrefab=prefab("prefabs/weapons/summoned/CubGarbageBox"),
                 garbageBoxSpawnPoint={"object": "BoxSpawn"}, barSound="sounds/CubBarPing",
                 garbageBoxSound="sounds/CubBoxPop", eatSound="sounds/CubGulp", walkSpeed=0.5, minWalkSteps=10,
                 maxWalkSteps=20, bossFlipForce=600, itemFlickForce=150, bossHitSound=["sounds/QuibbsBump"],
                 spawnSound=["sounds/CubGulp"], explosionPrefabsOnBoss=effect_pair("QuibbsHit"))],
        "children": [
            # The arm at the side of its belly, clear of its face.
            obj("Arm", (0.05, -0.035, -0.003), [sprite("CubArm")]),
            obj("Flipper", (0.085, -0.075, -0.002), [sprite("CubFlipperDown"),
                                                     comp("BoxCollider", size=[0.13, 0.05, 0.2], center=[0.06, 0, 0])]),
            obj("Mouth", (0.013, -0.006, -0.004)),
            obj("Bar", (0, 0, 0), children=slots),
            obj("BoxSpawn", (-0.2, 0.05, 0))]})
    # The box drops where it pops out and goes after a while; its six slots show the eaten weapons.
    box_slots = [obj(f"Item{i + 1}", (-0.11 + 0.044 * i, 0.005 + 0.02 * (i % 2), -0.002), [sprite("CubGarbageScrap")])
                 for i in range(6)]
    write("prefabs/weapons/summoned/CubGarbageBox", {
        "name": "CubGarbageBox", "layer": UNPICKED_LAYER,
        "components": [
            comp("Rigidbody", mass=1.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.36, 0.2, 0.2], center=[0, -0.03, 0]),
            sprite("CubGarbageBox"),
            comp("CubGarbageBox", garbageSprites=[{"object": f"Item{i + 1}"} for i in range(6)]),
            comp("destroyThisTimed", destroyTime=8)],
        "children": box_slots})
    manager("Cub", "WeaponManager", "prefabs/weapons/summoned/Cub", maxWeaponCount=[2, 3],
            tapCooldown=[0.6, 0.5], launchForce=40)


def main():
    effects()
    tank()
    dragon()
    shark()
    turrets()
    torch()
    hypnosis()
    nitrogen()
    bees()
    bats()
    crow()
    pendulum()
    quibbs()
    cub()
    import summoned_spells_critters
    summoned_spells_critters.build()


if __name__ == "__main__":
    main()
