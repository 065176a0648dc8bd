"""The prefabs of the later summoned weapons: the fireball cluster, the ice ball, the blizzard,
the Halloween skull, the tiny spiders, Cupid, the stampede, the delivery drone and the tube man.
Called by tools/gen_summoned_prefabs.py, whose helpers it uses; one block per weapon, holding the
numbers that tune it."""
import gen_summoned_prefabs as g
from gen_summoned_prefabs import (FRONT, PLANE, PROJECTILE_LAYER, UNPICKED_LAYER, UPRIGHT, WEAPON_LAYER, comp,
                                  effect_pair, manager, obj, prefab, sprite, write)

SUMMONED = "prefabs/weapons/summoned/"


def ref(name):
    return prefab(SUMMONED + name)


def spell_effects():
    g.burst("IceShatter", g.ICE, (140, 200), (0.03, 0.08), (0.4, 0.7), (2.4, 2.4, 0), 1.2, force=(0, -3, 0))
    g.burst("SnowGust", ["#ffffff", "#ffffff", "#e6f7ff", "#bde8f7", "#bde8f700"], (40, 60), (0.04, 0.09),
            (0.3, 0.5), (0.6, 0.6, 0), 0.8)
    write("prefabs/effects/FireballFlame", g.stream("FireballFlame", g.FIRE, (40, 60), (0.03, 0.06), (0.15, 0.25),
                                                    (0, 0.5, 0), (0.15, 0.15, 0), emit=True))
    write("prefabs/effects/LightningStrike", {"name": "LightningStrike", "components": [
        sprite("LightningBolt"), comp("LightningScript"),
        comp("destroyThisTimed", destroyTime=0.45)]})


# --- fireball cluster --------------------------------------------------------------------------

def fireball():
    write(SUMMONED + "Fireball", {
        "name": "Fireball", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("SphereCollider", radius=0.055),
            sprite("FireballBall"),
            comp("FireballWeaponScript", weaponID="Fireball", lifetime=20, damage=[8, 12], coins=[1.5, 2.2],
                 woundType="Scorch", trailPrefab=prefab("prefabs/effects/FireballFlame"),
                 fireSound="sounds/FireballWhoosh", fireForce=400, colliderDelay=1.0, explosionForce=30,
                 explosionRadius=0.4, bossHitSound=["sounds/FireballHit"], wallHitSound=["sounds/FireballHit"],
                 explosionPrefabsOnBoss=effect_pair("FireHit"), explosionPrefabsOnWall=effect_pair("FireHit"))]})
    cluster = {
        "name": "FireballCluster", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            sprite("Fireball"),
            comp("FireballCluster", weaponID="Fireball", lifetime=40, damage=[0, 0], coins=[0, 0],
                 fireballPrefab=ref("Fireball"), maxBalls=[3, 6], ballInterval=1.0,
                 spawnSound=["sounds/CandleLight"])]}
    write(SUMMONED + "FireballCluster", cluster)
    manager("Fireball", "FireballWeaponManager", SUMMONED + "FireballCluster", maxWeaponCount=[2, 3],
            directPrefab=ref("FireballCluster"), launchForce=0)


# --- ice ball ----------------------------------------------------------------------------------

def ice_ball():
    write(SUMMONED + "IceBallShard", {
        "name": "IceBallShard", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            comp("Rigidbody", mass=0.1, useGravity=True, constraints=PLANE),
            comp("BoxCollider", size=[0.03, 0.09, 0.1]),
            sprite("IceShard"),
            comp("WeaponScript", weaponID="IceBall", lifetime=3.0, damage=[2, 3], coins=[0.3, 0.45],
                 woundType="Freeze", bossHitSound=["sounds/ShardClink"], wallHitSound=["sounds/ShardClink"],
                 explosionPrefabsOnBoss=effect_pair("FrostBurst"), explosionPrefabsOnWall=effect_pair("FrostBurst"))]})
    write(SUMMONED + "IceBall", {
        "name": "IceBall", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False, constraints=PLANE),
            # Wide enough to meet a cluster's orbiting balls when cast on its centre.
            comp("SphereCollider", radius=0.28, isTrigger=True),
            comp("IceBallWeaponScript", weaponID="IceBall", lifetime=30, damage=[4, 6], coins=[0.8, 1.2],
                 woundType="Freeze", hitCoolDown=0.5, spriteObject={"object": "Ball"},
                 shardPrefab=ref("IceBallShard"), shatterEffectPrefab=prefab("prefabs/effects/IceShatter"),
                 shatterDamage=[20, 30], shatterCoins=[3.0, 4.5], shatterSound="sounds/IceCrack",
                 lightningPrefab=prefab("prefabs/effects/LightningStrike"), thunderSound="sounds/ThunderStrike",
                 growSteps=10, growStep=0.05, growInterval=0.7, shardCount=10, shatterForce=700, shatterRadius=10,
                 chargedColor="#b18cffff", explosionTorque=20, spawnSound=["sounds/SnowPuff"],
                 bossHitSound=["sounds/ShardClink"], explosionPrefabsOnBoss=effect_pair("FrostBurst"))],
        "children": [obj("Ball", components=[sprite("IceBall")], scale=(0.6, 0.6, 1))]})
    manager("IceBall", "WeaponManager", SUMMONED + "IceBall", maxWeaponCount=[2, 3], tapCooldown=[0.6, 0.5],
            launchForce=0)


# --- blizzard ----------------------------------------------------------------------------------

def blizzard():
    def shard(name, art, damage, coins):
        write(SUMMONED + name, {
            "name": name, "tag": "Weapon", "layer": PROJECTILE_LAYER,
            "components": [
                comp("Rigidbody", mass=0.1, useGravity=True, constraints=PLANE),
                comp("BoxCollider", size=[0.03, 0.1, 0.1]),
                sprite(art),
                comp("IceSpellShardWeaponScript", weaponID="Blizzard", lifetime=4.0, damage=damage, coins=coins,
                     woundType="Stab", sticksLeft=1, bossHitSound=["sounds/ShardClink"],
                     wallHitSound=["sounds/ShardClink"], explosionPrefabsOnBoss=effect_pair("FrostBurst"),
                     explosionPrefabsOnWall=effect_pair("FrostBurst"))]})
    shard("BlizzardShard", "IceShard", [2, 3], [0.3, 0.45])
    shard("BlizzardIcicle", "Icicle", [3, 4], [0.45, 0.6])
    write(SUMMONED + "BlizzardGust", {
        "name": "BlizzardGust", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False, constraints=PLANE),
            comp("SphereCollider", radius=0.2, isTrigger=True),
            sprite("Blizzard"),
            comp("BlizzardGustWeaponScript", weaponID="Blizzard", lifetime=2.0, damage=[1, 1.5], coins=[0.2, 0.3],
                 woundType="Freeze", sweepSpeed=3.0, sinkSpeed=0.6, hitCoolDown=0.5,
                 explosionPrefabsOnBoss=effect_pair("SnowGust"))]})

    def emitter(name, x, yaw):
        return obj(name, (x, 1.0, 0), [comp("ParticleSystem", startLifetime=1.6, startSpeed=2.6, startSize=0.035,
                                             startColor="#ffffffdd", emissionRate=0, coneAngle=18, coneRadius=0.8,
                                             gravityModifier=0.05, enableEmission=True)], rotation=[40, yaw, 0])
    write("prefabs/weapons/managers/BlizzardManager", {
        "name": "BlizzardManager",
        "components": [
            comp("BlizzardWeaponManager", weaponID="Blizzard", weaponPrefab=ref("BlizzardGust"),
                 shardPrefabs=[ref("BlizzardShard"), ref("BlizzardIcicle")],
                 windEmitters=[{"object": "WindLeft"}, {"object": "WindRight"}], windEmissionRate=300,
                 shakeAmount=0.005, shakeFadeFactor=0.01, shardTries=5, shardChance=0.5, holdLaunchEnabled=True,
                 holdDelay=0.3, holdCooldown=[0.5, 0.4], tapCooldown=[0.5, 0.4], launchForce=220),
            comp("AudioSource", clip="sounds/BlizzardWind", loop=True, playOnAwake=False, volume=1.0)],
        "children": [emitter("WindLeft", -2.4, 90), emitter("WindRight", 2.4, -90)]})


# --- Halloween skull ----------------------------------------------------------------------------

# Weapon objects small enough to be swallowed whole.
SKULL_EATS = ["Banana", "Chocolate", "Egg", "Plates", "Caltrops", "Grenade", "Landmine", "LightBulbs", "TeethToy",
              "TinySpiders", "PotatoChips", "ChocolateBox", "PumpkinGrenade", "StickyBomb"]


def skull():
    write(SUMMONED + "HalloweenSkull", {
        "name": "HalloweenSkull", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.4, 0.4, 0.4]},
        "components": [
            comp("Rigidbody", mass=0.4, useGravity=True, constraints=UPRIGHT),
            comp("SphereCollider", radius=0.12),
            comp("DraggableObject", isDraggable=True),
            sprite("HalloweenSkull"),
            comp("HalloweenSkullWeaponScript", dragObject={"object": ""}, weaponID="HalloweenSkull", lifetime=40,
                 damage=[3, 4.5], coins=[0.6, 0.9], woundType="Stab", edibleWeapons=SKULL_EATS,
                 jawObject={"object": "Jaw"}, mouthPoint={"object": "MouthPoint"}, hopInterval=[0.9, 0.7],
                 chewTime=[0.5, 0.4], chompSound="sounds/SkullChomp", growSound="sounds/SkullGrow",
                 fullGrownSound="sounds/SkullFullGrown", fullGrownObject={"object": "FullGrown"},
                 wideOpenAngle=40, chewAngle=10, hopSpeed=1.25, minHopsBeforeTurn=10, maxHopsBeforeTurn=20,
                 bossHitSound=["sounds/SkullChomp"], spawnSound=["sounds/SkullGrow"],
                 explosionPrefabsOnBoss=effect_pair("BiteHit"), ratedRExplosionPrefabsOnBoss=effect_pair("BiteBlood"))],
        "children": [
            obj("Jaw", (0.0, -0.07, -0.002), [sprite("SkullJaw")]),
            # The mouth faces left with the art: its collider is what bites and swallows.
            obj("Mouth", (-0.12, -0.1, 0), [comp("BoxCollider", size=[0.1, 0.1, 0.2])]),
            obj("MouthPoint", (-0.06, -0.08, 0)),
            dict(obj("FullGrown", (0, 0.03, -0.003), [sprite("SkullEyes")]), active=False)]})
    manager("HalloweenSkull", "HalloweenSkullWeaponManager", SUMMONED + "HalloweenSkull", maxWeaponCount=[3, 4],
            tapCooldown=[0.6, 0.5], launchForce=40)


# --- tiny spiders ------------------------------------------------------------------------------

def spiders():
    write(SUMMONED + "TinySpider", {
        "name": "TinySpider", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.5, 0.5, 1]},
        "components": [
            comp("Rigidbody", mass=0.05, useGravity=True, constraints=PLANE),
            comp("SphereCollider", radius=0.05),
            sprite("TinySpider"),
            comp("TinySpiderWeaponScript", weaponID="TinySpiders", lifetime=20, damage=[1.5, 2.2], coins=[0.3, 0.45],
                 woundType="Stab", crawlForce=100, maxSpeed=2.0, hitCooldown=1.0, detachTime=10, retargetInterval=3,
                 bossHitSound=["sounds/SpiderNip"], explosionPrefabsOnBoss=effect_pair("BiteHit"),
                 ratedRExplosionPrefabsOnBoss=effect_pair("BiteBlood"))]})
    targets = [(-0.1, -0.16), (0.02, -0.2), (0.12, -0.14)]
    web_spiders = [obj(f"WebSpider{i + 1}", (x, -0.06, -0.001), [sprite("WebSpider")], scale=(0.5, 0.5, 1))
                   for i, (x, _) in enumerate(targets)]
    web_targets = [obj(f"WebSpiderTarget{i + 1}", (x, y, -0.001)) for i, (x, y) in enumerate(targets)]
    fields = {f"webSpider{i + 1}": {"object": f"Web/WebSpider{i + 1}"} for i in range(3)}
    fields.update({f"webSpiderTarget{i + 1}": {"object": f"Web/WebSpiderTarget{i + 1}"} for i in range(3)})
    write("prefabs/weapons/managers/TinySpidersManager", {
        "name": "TinySpidersManager", "transform": {"position": [1000, 1000, 0]},
        "components": [comp("TinySpiderWeaponManager", weaponID="TinySpiders", weaponPrefab=ref("TinySpider"),
                            webObject={"object": "Web"}, webPulseTime=0.1, webSpiderMinTime=0.2,
                            webSpiderMaxTime=0.5, maxWeaponCount=[8, 12], tapCooldown=[0.15, 0.1],
                            holdLaunchEnabled=True, holdDelay=0.4, holdCooldown=[0.3, 0.2], launchForce=30,
                            **fields)],
        "children": [obj("Web", (0, 0, 0), [sprite("SpiderWeb")], scale=(0.6, 0.6, 1),
                         children=web_spiders + web_targets)]})


# --- Cupid -------------------------------------------------------------------------------------

def cupid():
    write(SUMMONED + "CupidArrow", {
        "name": "CupidArrow", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.5, 0.5, 1]},
        "components": [
            comp("Rigidbody", mass=0.05, useGravity=False, constraints=UPRIGHT),
            comp("SphereCollider", radius=0.05, isTrigger=True),
            sprite("CupidArrow"),
            comp("CupidArrowWeaponScript", weaponID="Cupid", lifetime=8, damage=[5, 7], coins=[1.0, 1.4],
                 woundType="Stab", explosionForce=10, explosionTorque=4, explosionRadius=0.3, explosionUpwardsModifier=0,
                 bossHitSound=["sounds/ArrowThunk"], explosionPrefabsOnBoss=effect_pair("BiteHit"))]})
    write(SUMMONED + "Cupid", {
        "name": "Cupid", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.8, 0.8, 1]},
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=0.14, isTrigger=True),
            comp("CupidWeaponScript", weaponID="Cupid", lifetime=45, damage=[0, 0], coins=[0, 0],
                 bowObject={"object": "Bow"}, bodySpriteObject={"object": "Body"}, loadedImageName="Cupid",
                 firedImageName="CupidFired", eyelidObject={"object": "Body/Eyelid"},
                 arrowPrefab=ref("CupidArrow"), arrowSpawnPoint={"object": "Bow/ArrowSpawn"}, reloadTime=[1.0, 0.6],
                 shootSound="sounds/BowTwang", blinkMinInterval=5, blinkMaxInterval=15, arrowForce=400,
                 lifetimeOnScreen=30, bobSpeed=2.0, spawnSound=["sounds/Whoosh"])],
        "children": [
            obj("Body", components=[sprite("Cupid")], children=[obj("Eyelid", (-0.02, 0.1, 0.01), [sprite("CupidEyelid")])]),
            obj("Bow", (-0.1, 0.0, -0.01), [sprite("CupidBow")], children=[obj("ArrowSpawn", (0, 0.0, -0.001))])]})
    manager("Cupid", "CupidWeaponManagerScript", SUMMONED + "Cupid", maxWeaponCount=[2, 3], tapCooldown=[1.0, 0.8],
            launchForce=0)


# --- stampede ----------------------------------------------------------------------------------

def stampede():
    write(SUMMONED + "Stampede", {
        "name": "Stampede", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.75, 0.75, 1]},
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            # It runs at depth -1.5, in front of everything: its trigger reaches back to the boss's plane.
            comp("BoxCollider", size=[0.85, 0.26, 0.8], center=[0, 0, 1.3], isTrigger=True),
            sprite("Stampede"),
            comp("StampedeWeaponScript", weaponID="Stampede", lifetime=8, damage=[6, 9], coins=[1.2, 1.8],
                 woundType="Bruise", runSpeed=2.0, bossHitSound=["sounds/HitHard", "sounds/Thud"],
                 spawnSound=["sounds/StampedeRumble"], destroyEffectPrefab=prefab("prefabs/effects/DustHit"))]})
    manager("Stampede", "WeaponManager", SUMMONED + "Stampede", maxWeaponCount=[1, 2], tapCooldown=[1.5, 1.2],
            launchForce=0)


# --- delivery drone ----------------------------------------------------------------------------

def drone():
    package = obj("Package", (0, -0.16, 0), [
        comp("Rigidbody", mass=0.6, isKinematic=True, useGravity=True, constraints=PLANE),
        comp("BoxCollider", size=[0.11, 0.09, 0.1], enabled=False),
        sprite("DronePackage"),
        comp("AmazonDronePackageWeaponScript", weaponID="DeliveryDrone", lifetime=0, damage=[20, 28],
             coins=[3.0, 4.2], woundType="Smash", explosionForce=300, explosionTorque=30, explosionRadius=0.9,
             explosionUpwardsModifier=0.5, detonatesObjects=True, explosionInFront=True,
             explosionSound=["sounds/Explosion"],
             blastPrefabs=[prefab("prefabs/effects/ThrownBlast"), prefab("prefabs/effects/ThrownBlast")])],
        scale=(0.9, 0.9, 1))
    write(SUMMONED + "DeliveryDrone", {
        "name": "DeliveryDrone", "tag": "Weapon", "layer": WEAPON_LAYER,
        "transform": {"position": [0, 0, 0], "scale": [0.7, 0.7, 1]},
        "components": [
            comp("Rigidbody", isKinematic=True, useGravity=False),
            sprite("DeliveryDrone"),
            comp("AudioRepeatScript", clip="sounds/DroneBuzz", repeatInterval=0.45, volume=0.5),
            comp("AmazonDroneWeaponScript", weaponID="DeliveryDrone", lifetime=12, damage=[0, 0], coins=[0, 0],
                 package={"object": "Package"}, maxSpeed=5.0, acceleration=25.0, speed=5.0)],
        "children": [package]})
    manager("DeliveryDrone", "WeaponManager", SUMMONED + "DeliveryDrone", maxWeaponCount=[2, 3],
            tapCooldown=[1.0, 0.8], launchForce=0)


# --- tube man ----------------------------------------------------------------------------------

def tube_man():
    def arm(name, x, angle):
        return obj(name, (x, 0.42, -0.002), [
            comp("Rigidbody", mass=0.3, useGravity=False, angularDrag=3.0, drag=1.0, constraints=PLANE),
            comp("HingeJoint", axis=[0, 0, 1], anchor=[0, 0, 0], connectedBody={"object": ""}),
            comp("BoxCollider", size=[0.05, 0.26, 0.3], center=[0, 0.14, 0], isTrigger=True),
            sprite("TubeManArm"),
            comp("TubeManArmWeaponScript", weaponID="TubeMan", lifetime=0, damage=[2, 3], coins=[0.4, 0.6],
                 woundType="Bruise", hitCooldown=0.5, pushForce=50)], rotation=[0, 0, angle])
    write(SUMMONED + "TubeMan", {
        "name": "TubeMan", "tag": "Weapon", "layer": WEAPON_LAYER,
        "components": [
            comp("Rigidbody", mass=6.0, useGravity=True, constraints=UPRIGHT),
            comp("BoxCollider", size=[0.12, 0.55, 0.1], center=[0, 0.28, 0]),
            sprite("TubeMan"),
            comp("AudioRepeatScript", clip="sounds/TubeFlap", repeatInterval=0.5, volume=0.4),
            comp("TubeManWeaponScript", weaponID="TubeMan", lifetime=25, damage=[0, 0], coins=[0, 0],
                 leftArm={"object": "LeftArm"}, rightArm={"object": "RightArm"}, flingInterval=0.2,
                 flingDirection=[0, 1, 0], armForce=30, calmTime=5, attackTime=2, spawnSound=["sounds/TubeFlap"])],
        "children": [arm("LeftArm", -0.05, 40), arm("RightArm", 0.05, -40)]})
    manager("TubeMan", "WeaponManager", SUMMONED + "TubeMan", maxWeaponCount=[2, 3], tapCooldown=[0.8, 0.6],
            launchForce=0)


def build():
    spell_effects()
    fireball()
    ice_ball()
    blizzard()
    skull()
    spiders()
    cupid()
    stampede()
    drone()
    tube_man()
