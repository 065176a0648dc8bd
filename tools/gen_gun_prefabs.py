#!/usr/bin/env python3
"""Writes the guns' prefabs (managers, projectiles, shells, effects) and their sprite collection
as JSON under data/. The numbers that tune each gun live here, in one table per gun.

    python3 tools/gen_gun_prefabs.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
PPU = 900
PROJECTILE_LAYER = 13
BRASS_LAYER = 15
# The tank is drawn before every stage's pictures (the classroom's frog jar and the can's front
# stand where it parks) and its collider reaches back onto the weapons' front plane, where the
# boss meets it.
TANK_Z = -0.64
TANK_REACH = 0.1  # the collider's centre behind the tank: on z -0.54
GUNS = "sprites/Guns"

# name: (art file, size in pixels (w, h), anchor)
SPRITES = {
    "AutoShotgun": ("auto_shotgun", (130, 340), (0.5, 0.3)),
    "ChainGun": ("chain_gun", (150, 340), (0.5, 0.3)),
    "ChainBelt0": ("chain_belt0", (160, 50), (0.5, 0.5)),
    "ChainBelt1": ("chain_belt1", (160, 50), (0.5, 0.5)),
    "Flamethrower": ("flamethrower", (140, 340), (0.5, 0.3)),
    "FlakCannon": ("flak_cannon", (160, 340), (0.5, 0.3)),
    "BBGun": ("bb_gun", (110, 300), (0.5, 0.3)),
    "Bullet": ("bullet", (24, 56), (0.5, 0.5)),
    "Pellet": ("pellet", (24, 24), (0.5, 0.5)),
    "BB": ("bb", (24, 24), (0.5, 0.5)),
    "FlakPellet": ("flak_pellet", (32, 32), (0.5, 0.5)),
    "Shell": ("shell", (24, 48), (0.5, 0.5)),
    "ShotgunShell": ("shotgun_shell", (24, 48), (0.5, 0.5)),
    "Magazine": ("magazine", (40, 90), (0.5, 0.5)),
    "BloodGun": ("blood_gun", (130, 300), (0.5, 0.3)),
    "BloodTank": ("blood_tank", (60, 60), (0.5, 0.0)),
    "BloodDrop": ("blood_drop", (24, 24), (0.5, 0.5)),
    "LawPistol": ("law_pistol", (120, 280), (0.5, 0.3)),
    "LawLight": ("law_light", (24, 24), (0.5, 0.5)),
    "GlowBullet": ("glow_bullet", (30, 60), (0.5, 0.5)),
    "Crossbow": ("crossbow_loaded", (120, 320), (0.5, 0.3)),
    "CrossbowFired": ("crossbow_fired", (120, 320), (0.5, 0.3)),
    "Bolt": ("bolt", (20, 110), (0.5, 0.5)),
    "Arrow": ("arrow", (20, 120), (0.5, 0.5)),
    "Crayon": ("crayon", (24, 90), (0.5, 0.5)),
    "Dart": ("dart", (24, 80), (0.5, 0.5)),
    "CrayonGun": ("crayon_gun", (110, 300), (0.5, 0.3)),
    "DartGun": ("dart_gun", (110, 300), (0.5, 0.3)),
    "RainbowArrows": ("bow", (150, 320), (0.5, 0.45)),
    "BagOfBalls": ("bag", (220, 200), (0.5, 0.5)),
    "BallRed": ("ball_red", (60, 60), (0.5, 0.5)),
    "BallBlue": ("ball_blue", (60, 60), (0.5, 0.5)),
    "BallGold": ("ball_gold", (60, 60), (0.5, 0.5)),
    "ChalkBrush": ("chalk_tray", (260, 120), (0.5, 0.5)),
    "Brush": ("brush", (120, 60), (0.5, 0.5)),
    "ChalkMark": ("chalk_mark", (80, 50), (0.5, 0.5)),
    "CerebralBore": ("bore_launcher", (160, 200), (0.5, 0.5)),
    "Bore": ("bore", (70, 90), (0.5, 0.5)),
    "TankCannon": ("tank_body", (260, 110), (0.5, 0.5)),
    "Turret": ("turret", (90, 60), (0.5, 0.5)),
    "Barrel": ("barrel", (150, 30), (0.97, 0.5)),
    "Wheel": ("wheel", (40, 40), (0.5, 0.5)),
    "Cannonball": ("cannonball", (40, 40), (0.5, 0.5)),
    "PumpShotgun": ("pump_shotgun", (120, 340), (0.5, 0.3)),
    "ShotgunPump": ("shotgun_pump", (40, 80), (0.5, 0.5)),
    "ShotgunCover": ("shotgun_cover", (30, 40), (0.5, 0.5)),
    "IceGun": ("ice_gun", (140, 320), (0.5, 0.3)),
    "IceTint": ("ice_tint", (60, 40), (0.5, 0.5)),
    "IceSpike": ("ice_spike", (80, 160), (0.5, 0.0)),
    "IceImpact": ("ice_impact", (60, 60), (0.5, 0.5)),
    "MirrorPistol": ("mirror_pistol", (110, 240), (0.5, 0.3)),
    "NerfGun": ("nerf_gun", (130, 300), (0.5, 0.3)),
    "NerfBarrel": ("nerf_barrel", (40, 30), (0.5, 0.5)),
    "FoamDart": ("foam_dart", (24, 80), (0.5, 0.5)),
    "PortalGun": ("portal_gun", (140, 300), (0.5, 0.3)),
    "PortalBlue": ("portal_blue", (200, 60), (0.5, 0.5)),
    "PortalOrange": ("portal_orange", (200, 60), (0.5, 0.5)),
    "PortalShot": ("portal_shot", (30, 30), (0.5, 0.5)),
    "ChargeLight": ("charge_light", (24, 24), (0.5, 0.5)),
    "RocketLauncher": ("rocket_launcher", (150, 360), (0.5, 0.3)),
    "Rocket": ("rocket", (40, 110), (0.5, 0.5)),
    "CockingPart": ("cocking_part", (40, 30), (0.5, 0.5)),
    "WaterGun": ("water_gun", (150, 300), (0.5, 0.3)),
    "WaterTank": ("water_tank", (70, 70), (0.5, 0.5)),
    "TintedTank": ("tinted_tank", (70, 70), (0.5, 0.5)),
    "PumpHandle": ("pump_handle", (60, 30), (0.5, 0.5)),
    "WaterDrop": ("water_drop", (24, 30), (0.5, 0.5)),
    "SoundGun": ("sound_gun", (160, 300), (0.5, 0.3)),
    "SoundWave": ("sound_wave", (30, 80), (0.5, 0.5)),
    "Spinfuser": ("spinfuser", (160, 320), (0.5, 0.3)),
    "Disc": ("disc", (60, 60), (0.5, 0.5)),
    "TeslaGun": ("tesla_gun", (160, 300), (0.5, 0.3)),
    "TeslaBall": ("tesla_ball", (36, 36), (0.5, 0.5)),
    "TeslaBolt": ("tesla_rod", (140, 280), (0.5, 0.3)),
    "Lightning": ("lightning", (60, 300), (0.5, 0.0)),
    "ToiletBrushLauncher": ("brush_launcher", (140, 300), (0.5, 0.3)),
    "ToiletBrushLauncherFired": ("brush_launcher_fired", (140, 300), (0.5, 0.3)),
    "ToiletBrush": ("toilet_brush", (40, 120), (0.5, 0.5)),
    "ToiletBrushDirty": ("toilet_brush_dirty", (40, 120), (0.5, 0.5)),
    "DirtSplat": ("dirt_splat", (60, 50), (0.5, 0.5)),
    "Nutcracker": ("nutcracker", (150, 300), (0.5, 0.3)),
    "Nut": ("nut", (36, 36), (0.5, 0.5)),
    "TriggerLever": ("trigger_lever", (30, 60), (0.5, 0.8)),
    "PumpkinSeedGun": ("pumpkin_gun", (140, 300), (0.5, 0.3)),
    "Pumpkin": ("pumpkin", (90, 80), (0.5, 0.5)),
    "Seed": ("seed", (20, 30), (0.5, 0.5)),
    "VampireStakeGun": ("stake_gun", (140, 320), (0.5, 0.3)),
    "Stake": ("stake", (30, 120), (0.5, 0.5)),
    "StakeBloody": ("stake_bloody", (30, 120), (0.5, 0.5)),
    "StakeGory": ("stake_gory", (30, 120), (0.5, 0.5)),
    "Brain0": ("brain", (50, 40), (0.5, 0.5)),
    "Brain1": ("brain_second", (50, 40), (0.5, 0.5)),
    "KnifeThrower": ("knife_thrower", (130, 300), (0.5, 0.3)),
    "ThrowingKnife": ("throwing_knife", (24, 90), (0.5, 0.5)),
    "ThumbtackGun": ("thumbtack_gun", (130, 300), (0.5, 0.3)),
    "Thumbtack": ("thumbtack", (30, 30), (0.5, 0.5)),
    "NeedleGun": ("needle_gun", (120, 300), (0.5, 0.3)),
    "Needle": ("needle", (14, 70), (0.5, 0.5)),
    "BottleLauncher": ("bottle_launcher", (140, 300), (0.5, 0.3)),
    "BottleRocket": ("bottle_rocket", (24, 100), (0.5, 0.5)),
    "HammerBolt": ("hammer_bolt", (60, 300), (0.5, 0.1)),
    "PaintballGun": ("paintball_gun", (240, 200), (0.5, 0.5)),
    "Paintball": ("paintball", (40, 40), (0.5, 0.5)),
    "PaintSplat0": ("paint_splat0", (120, 100), (0.5, 0.5)),
    "PaintSplat1": ("paint_splat1", (120, 100), (0.5, 0.5)),
    "PaintSplat2": ("paint_splat2", (120, 100), (0.5, 0.5)),
    "PaintSplat3": ("paint_splat3", (120, 100), (0.5, 0.5)),
    "RainArrow": ("rain_arrow", (20, 120), (0.5, 0.5)),
    "RainArrowStuck": ("rain_arrow_stuck", (20, 70), (0.5, 0.5)),
    "RainArrowStuckTilted": ("rain_arrow_stuck_tilted", (20, 70), (0.5, 0.5)),
    "StakeLauncher": ("stake_launcher", (220, 200), (0.5, 0.5)),
    "SportLauncher": ("sport_launcher", (220, 200), (0.5, 0.5)),
    "SoccerBall": ("soccer_ball", (70, 70), (0.5, 0.5)),
    "BasketBall": ("basket_ball", (70, 70), (0.5, 0.5)),
    "TennisBall": ("tennis_ball", (50, 50), (0.5, 0.5)),
    "BeachBall": ("beach_ball", (80, 80), (0.5, 0.5)),
    "Mortar": ("mortar_body", (240, 110), (0.5, 0.5)),
    "MortarMount": ("mortar_mount", (80, 60), (0.5, 0.5)),
    "MortarTube": ("mortar_tube", (110, 44), (0.95, 0.5)),
    "MortarBall": ("mortar_ball", (50, 50), (0.5, 0.5)),
    "JuniorBall": ("junior_ball", (30, 30), (0.5, 0.5)),
    "HomingMissile": ("homing_missile", (36, 110), (0.5, 0.5)),
    "NukeConsole": ("nuke_console", (220, 200), (0.5, 0.5)),
    "NukeBomb": ("nuke_bomb", (90, 220), (0.5, 0.5)),
    "NukeRingOuter": ("nuke_ring_outer", (304, 304), (0.5, 0.5)),
    "NukeRingMiddle": ("nuke_ring_middle", (240, 240), (0.5, 0.5)),
    "NukeRingInner": ("nuke_ring_inner", (180, 180), (0.5, 0.5)),
    "NukePointer": ("nuke_pointer", (60, 60), (0.5, 0.5)),
    "NukeProgress": ("nuke_progress", (36, 16), (0.5, 0.5)),
    "NukeGlow": ("nuke_glow", (200, 200), (0.5, 0.5)),
    "RocketTruck": ("rocket_truck", (340, 150), (0.5, 0.5)),
    "RocketRack": ("rocket_rack", (170, 70), (1.0, 0.3)),
    "MiniRocket": ("mini_rocket", (16, 60), (0.5, 0.5)),
    "NNTablet": ("nn_tablet", (460, 300), (0.5, 0.5)),
    "NNButtonNaughty": ("nn_button_naughty", (180, 120), (0.5, 0.5)),
    "NNButtonNaughtyDown": ("nn_button_naughty_down", (180, 120), (0.5, 0.5)),
    "NNButtonNice": ("nn_button_nice", (180, 120), (0.5, 0.5)),
    "NNButtonNiceDown": ("nn_button_nice_down", (180, 120), (0.5, 0.5)),
    "PresentNaughty": ("present_naughty", (70, 74), (0.5, 0.5)),
    "PresentNaughtyStuck0": ("present_naughty_stuck0", (70, 74), (0.5, 0.5)),
    "PresentNaughtyStuck1": ("present_naughty_stuck1", (70, 74), (0.5, 0.5)),
    "PresentGift0": ("present_gift0", (70, 74), (0.5, 0.5)),
    "PresentGift1": ("present_gift1", (70, 74), (0.5, 0.5)),
    "PresentGiftStuck0": ("present_gift_stuck0", (70, 74), (0.5, 0.5)),
    "PresentGiftStuck1": ("present_gift_stuck1", (70, 74), (0.5, 0.5)),
    "PresentSpecial0": ("present_starred0", (70, 74), (0.5, 0.5)),
    "PresentSpecial1": ("present_starred1", (70, 74), (0.5, 0.5)),
}


def units(pixels):
    return round(pixels / PPU, 4)


def sprite(name):
    return {"type": "SpriteRenderer", "fields": {"collection": GUNS, "spriteName": name}}


def write(path, node):
    full = os.path.join(DATA, path + (".prefab.json" if path.startswith("prefabs") else ""))
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


def sprite_collection():
    sprites = []
    for name, (art, _size, anchor) in SPRITES.items():
        sprites.append({"name": name, "art": f"art/weapons/guns/{art}.svg", "anchor": list(anchor)})
    write("sprites/Guns.sprites.json", {"pixelsPerUnit": PPU, "sprites": sprites})


# --- effects -------------------------------------------------------------------------------

def particle_effect(name, colours, emission, size, energy, spread, lifetime, speed=(0, 0, 0)):
    write(f"prefabs/effects/{name}", {
        "name": name,
        "components": [
            {"type": "ParticleEmitter", "fields": {
                "minEmission": emission[0], "maxEmission": emission[1],
                "minSize": size[0], "maxSize": size[1],
                "minEnergy": energy[0], "maxEnergy": energy[1],
                "localVelocity": list(speed), "rndVelocity": list(spread),
                "doesAnimateColor": True, "colorAnimation": colours}},
            {"type": "rampDownParticle", "fields": {"emitDuration": 0.08, "rampFactor": 0.5}},
            {"type": "destroyThisTimed", "fields": {"destroyTime": lifetime}},
        ],
    })


def effects():
    fire = ["#fff7c0", "#ffd040", "#ff9020", "#c04010", "#40100000"]
    particle_effect("MuzzleFlash", fire, (120, 160), (0.02, 0.05), (0.06, 0.12), (0.8, 0.8, 0), 0.4,
                    speed=(0, 0, 0))
    particle_effect("BulletHitBlood", ["#ff4a5c", "#d7263d", "#a11d2e", "#a11d2e", "#a11d2e00"],
                    (120, 180), (0.015, 0.035), (0.25, 0.45), (1.4, 1.4, 0), 1.0)
    particle_effect("BulletHitDust", ["#ffffff", "#efe3c8", "#dccca8", "#b5835a", "#b5835a00"],
                    (80, 120), (0.01, 0.03), (0.2, 0.35), (1.0, 1.0, 0), 1.0)
    particle_effect("BoltBlast", fire, (200, 260), (0.04, 0.09), (0.3, 0.6), (2.5, 2.5, 0), 1.2)
    particle_effect("BloodSquirt", ["#ff4a5c", "#d7263d", "#a11d2e", "#a11d2e", "#a11d2e00"],
                    (60, 80), (0.02, 0.04), (0.15, 0.3), (0.3, 0.3, 0), 0.6, speed=(0, 3, 0))
    particle_effect("SplitFlash", ["#ffffff", "#bde8f7", "#5bc0eb", "#5bc0eb", "#5bc0eb00"],
                    (80, 100), (0.02, 0.05), (0.15, 0.3), (1.2, 1.2, 0), 0.6)
    write("prefabs/effects/GlowTrail", {
        "name": "GlowTrail",
        "components": [{"type": "ParticleSystem", "fields": {
            "startLifetime": 0.25, "startSpeed": 0, "startSize": 0.035, "startColor": "#5bc0eb",
            "emissionRate": 80, "coneAngle": 0}}],
    })
    write("prefabs/effects/Glow", {
        "name": "Glow",
        "components": [{"type": "ParticleEmitter", "fields": {
            "minEmission": 30, "maxEmission": 40, "minSize": 0.05, "maxSize": 0.08, "minEnergy": 0.1,
            "maxEnergy": 0.2, "doesAnimateColor": True,
            "colorAnimation": ["#ffffff", "#bde8f7", "#5bc0eb", "#5bc0eb", "#5bc0eb00"]}}],
    })
    write("prefabs/effects/FlameTrail", {
        "name": "FlameTrail",
        "components": [{"type": "ParticleEmitter", "fields": {
            "minEmission": 90, "maxEmission": 120, "minSize": 0.05, "maxSize": 0.11,
            "minEnergy": 0.18, "maxEnergy": 0.3, "rndVelocity": [0.3, 0.3, 0],
            "doesAnimateColor": True, "colorAnimation": fire}}],
    })


# --- projectiles and brass -----------------------------------------------------------------

def shell(name, art):
    write(f"prefabs/weapons/guns/{name}", {
        "name": name, "layer": BRASS_LAYER,
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 1.0, "angularDrag": 0.2, "constraints": 56}},
            {"type": "BoxCollider", "fields": {"size": [units(20), units(44), 0.02]}},
            sprite(art),
        ],
    })


def projectile(name, script, art, weapon, damage, coins, radius, sound, lifetime=3.0, gravity=False,
               extra=None, children=None, sprite_art=True, mass=0.05, drop=()):
    fields = {
        "weaponID": weapon, "spawnSound": [sound] if sound else [], "damage": damage, "coins": coins, "lifetime": lifetime,
        "woundType": "Stab", "destroyOnHit": True, "screenBloodOnHit": True,
        "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/BulletHitBlood"}] * 2,
        "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/BulletHitDust"}] * 2,
        "bossHitSound": ["sounds/BulletHit"], "wallHitSound": ["sounds/Thud"],
    }
    fields.update(extra or {})
    for key in drop:
        fields.pop(key, None)
    components = [
        {"type": "Rigidbody", "fields": {"mass": mass, "useGravity": gravity, "constraints": 56}},
        {"type": "SphereCollider", "fields": {"radius": radius}},
    ]
    if sprite_art:
        components.append(sprite(art))
    components.append({"type": script, "fields": fields})
    node = {"name": name, "tag": "Weapon", "layer": PROJECTILE_LAYER, "components": components}
    if children:
        node["children"] = children
    write(f"prefabs/weapons/guns/{name}", node)


def projectiles():
    shell("Shell", "Shell")
    shell("ShotgunShell", "ShotgunShell")
    projectile("ChainGunBullet", "GunWeaponScript", "Bullet", "ChainGun", [2, 3], [0.3, 0.45], 0.02, "sounds/ChainGunShot",
               extra={"severChance": [0.01, 0.02]})
    projectile("AutoShotgunPellet", "GunWeaponScript", "Pellet", "AutoShotgun", [2, 3], [0.25, 0.4], 0.018, "sounds/ShotgunBlast",
               extra={"severChance": [0.02, 0.04]})
    projectile("FlakPellet", "FlakCannonWeaponScript", "FlakPellet", "FlakCannon", [4, 6], [0.5, 0.75], 0.022, "sounds/FlakBlast",
               lifetime=4.0, extra={"maxBounces": 2, "randomBounceFlip": True, "severChance": [0.03, 0.05]})
    projectile("BBPellet", "BBGunWeaponScript", "BB", "BBGun", [1, 1.5], [0.2, 0.3], 0.015, "sounds/BBShot",
               gravity=True, extra={"specialChance": [0.05, 0.1], "specialSound": "sounds/CoinDrop",
                                    "specialEffectPrefab": {"prefab": "prefabs/effects/SparkBurst"},
                                    "screenBloodOnHit": False})
    projectile("FlameBall", "GunWeaponScript", None, "Flamethrower", [1, 1.5], [0.1, 0.15], 0.05, None,
               lifetime=0.6, sprite_art=False,
               extra={"woundType": "Scorch", "bulletHoles": False, "screenBloodOnHit": False,
                      "explosionPrefabsOnBoss": [None, None], "explosionPrefabsOnWall": [None, None],
                      "bossHitSound": [], "wallHitSound": []},
               children=[{"name": "Flame", "components": [
                   {"type": "ParticleEmitter", "fields": {
                       "minEmission": 90, "maxEmission": 120, "minSize": 0.05, "maxSize": 0.11,
                       "minEnergy": 0.18, "maxEnergy": 0.3, "rndVelocity": [0.3, 0.3, 0],
                       "doesAnimateColor": True,
                       "colorAnimation": ["#fff7c0", "#ffd040", "#ff9020", "#c04010", "#40100000"]}}]}])


# --- managers ------------------------------------------------------------------------------

def gun_manager(weapon, script, art, fields, muzzle_y, eject=(-0.03, 0.05), magazine=None, extra_children=None,
                shell_prefab="Shell", flash=True):
    base = {
        "weaponID": weapon,
        "weaponPrefab": {"prefab": f"prefabs/weapons/guns/{fields.pop('projectile')}"},
        "holdLaunchEnabled": True, "holdDelay": 0.05,
        "muzzle": {"object": "Muzzle"}, "shellEjectPoint": {"object": "ShellEject"},
        "reloadSound": "sounds/Reload", "reloadDoneSound": "sounds/ReloadDone",
        "kickDistance": [0.03, 0.03], "kickTime": [0.08, 0.08],
    }
    if flash:
        base["muzzleFlashPrefabs"] = [{"prefab": "prefabs/effects/MuzzleFlash"}] * 2
    if shell_prefab:
        base["shellPrefab"] = {"prefab": f"prefabs/weapons/guns/{shell_prefab}"}
    if magazine:
        base["magazine"] = {"object": "Magazine"}
    base.update(fields)
    children = [
        {"name": "Body", "components": [sprite(art)]},
        {"name": "Muzzle", "transform": {"position": [0, muzzle_y, 0]}},
        {"name": "ShellEject", "transform": {"position": [eject[0], eject[1], 0]}},
    ]
    if magazine:
        children.append({"name": "Magazine", "transform": {"position": [magazine[0], magazine[1], 0.001]},
                         "components": [sprite("Magazine")]})
    children += extra_children or []
    write(f"prefabs/weapons/managers/{weapon}Manager",
          {"name": f"{weapon}Manager", "components": [{"type": script, "fields": base}], "children": children})


def managers():
    gun_manager("ChainGun", "ChainGunWeaponManager", "ChainGun", {
        "projectile": "ChainGunBullet", "clipSize": [60, 90], "reloadTime": [2.5, 2.0],
        "holdCooldown": [0.3, 0.25], "minHoldCooldown": [0.06, 0.05], "tapCooldown": [0.1, 0.1],
        "launchForce": 900, "spreadAngle": [6, 5], "rampTime": 3.0,
        "pumpDelay": [0, 0], "pumpTime": [0.05, 0.05], "pumpObject": {"object": "Belt"},
        "ammoBeltSprite": {"object": "Belt", "component": "SpriteRenderer"},
        "beltFrameNames": ["ChainBelt0", "ChainBelt1"],
    }, muzzle_y=units(240), extra_children=[
        {"name": "Belt", "transform": {"position": [units(40), units(-20), 0]},
         "components": [sprite("ChainBelt0")]},
    ])
    gun_manager("AutoShotgun", "AA12WeaponManagerScript", "AutoShotgun", {
        "projectile": "AutoShotgunPellet", "clipSize": [8, 12], "reloadTime": [2.0, 1.6],
        "holdCooldown": [0.35, 0.28], "tapCooldown": [0.2, 0.2], "launchForce": 800,
        "spreadAngle": [18, 14], "pelletsPerShot": [5, 7], "fireOnRelease": False,
        "kickDistance": [0.06, 0.06], "kickTime": [0.15, 0.15],
    }, muzzle_y=units(240), magazine=(units(-10), units(40)), shell_prefab="ShotgunShell")
    gun_manager("Flamethrower", "FlamethrowerWeaponManager", "Flamethrower", {
        "projectile": "FlameBall", "clipSize": [80, 120], "reloadTime": [2.5, 2.0],
        "holdCooldown": [0.05, 0.04], "tapCooldown": [0.05, 0.05], "launchForce": 250,
        "spreadAngle": [12, 12], "kickDistance": [], "kickTime": [],
        "flameSound": {"object": "FlameSound", "component": "AudioRepeatScript"}, "flameClip": "sounds/FlameLoop",
    }, muzzle_y=units(240), shell_prefab=None, flash=False, extra_children=[
        {"name": "FlameSound", "components": [{"type": "AudioRepeatScript",
                                               "fields": {"repeatInterval": 0.4, "volume": 0.6}}]},
    ])
    gun_manager("FlakCannon", "FlakcannonWeaponManagerScript", "FlakCannon", {
        "projectile": "FlakPellet", "clipSize": [6, 8], "reloadTime": [2.2, 1.8],
        "holdCooldown": [0.5, 0.4], "tapCooldown": [0.3, 0.3], "launchForce": 700,
        "spreadAngle": [14, 12], "pelletsPerShot": [5, 7], "pelletSpacing": 0.05,
        "kickDistance": [0.07, 0.07], "kickTime": [0.18, 0.18], "shellEjectForce": 250,
    }, muzzle_y=units(240), shell_prefab="ShotgunShell")
    gun_manager("BBGun", "GunWeaponManager", "BBGun", {
        "projectile": "BBPellet", "clipSize": [20, 30], "reloadTime": [1.5, 1.2],
        "holdCooldown": [0.15, 0.12], "tapCooldown": [0.1, 0.1], "launchForce": 650,
        "spreadAngle": [3, 2], "fireOnRelease": True, "kickDistance": [0.01, 0.01],
    }, muzzle_y=units(210), shell_prefab=None)


RAINBOW = ["#d7263d", "#f6c453", "#3e7c59", "#5bc0eb", "#4d8fcc", "#a0673c", "#ffffff"]


def second_family():
    projectile("BloodDrop", "GunWeaponScript", "BloodDrop", "BloodGun", [2, 3], [0.3, 0.45], 0.02, None,
               gravity=True, extra={"woundType": "Gash", "severChance": [0, 0.01]})
    dredd = {"trailPrefabs": [{"prefab": "prefabs/effects/GlowTrail"}] * 2,
             "glowPrefabs": [{"prefab": "prefabs/effects/Glow"}] * 2,
             "splitEffectPrefabs": [{"prefab": "prefabs/effects/SplitFlash"}] * 2,
             "splitSpread": [30, 40], "splitCount": [3, 5], "splitDelay": [0.15, 0.12],
             "splitSound": "sounds/Pop", "shotSound": "sounds/GunShot", "destroyOnHit": False,
             "explosionForce": 40, "explosionRadius": 0.5, "lifetime": 4.0}
    # A bullet of mass 1 under gravity: the push against gravity leaves it rising gently.
    projectile("DreddSplitBullet", "DreddWeaponScript", "GlowBullet", "LawPistol", [3, 4], [0.4, 0.6], 0.02, None,
               extra=dict(dredd, canSplit=False), gravity=True, mass=1.0)
    projectile("DreddBullet", "DreddWeaponScript", "GlowBullet", "LawPistol", [5, 7], [0.6, 0.9], 0.02, None,
               extra=dict(dredd, splitBulletPrefab={"prefab": "prefabs/weapons/guns/DreddSplitBullet"}),
               gravity=True, mass=1.0)
    arrow = {"destroyAfterHit": False, "lifetime": 8.0, "woundType": "Stab", "screenBloodOnHit": None}
    def sticking(name, script, art, weapon, damage, extra):
        fields = dict(arrow, **extra)
        fields.pop("screenBloodOnHit")
        projectile(name, script, art, weapon, damage, [0.5, 0.75], 0.02, "sounds/Whoosh", gravity=True,
                   extra=fields, drop=("destroyOnHit", "screenBloodOnHit"))
    sticking("CrossbowBolt", "CrossbowArrowWeaponScript", "Bolt", "Crossbow", [8, 12],
             {"boomEffectPrefabs": [{"prefab": "prefabs/effects/BoltBlast"}] * 2, "severChance": [0.2, 0.35],
              "fuseTime": 1.0, "explosionForce": 120, "explosionRadius": 0.6, "explosionTorque": 20,
              "explosionSound": ["sounds/Explosion"], "spawnSound": [], "lifetime": 10.0})
    colours = {"colouredPart": {"object": ""}, "colours": RAINBOW, "limitColoursAtNormalLevel": True}
    sticking("RainbowArrow", "ArrowMultiColouredWeaponScript", "Arrow", "RainbowArrows", [4, 6], colours)
    sticking("Crayon", "CrayonWeaponScript", "Crayon", "CrayonGun", [3, 4], colours)
    sticking("Dart", "DartWeaponScript", "Dart", "DartGun", [3, 5],
             dict(colours, bloodPrefab={"prefab": "prefabs/effects/BulletHitBlood"}, bloodChance=0.33))

    gun_manager("BloodGun", "BloodGunWeaponManager", "BloodGun", {
        "projectile": "BloodDrop", "clipSize": [30, 45], "reloadTime": [3.0, 2.5],
        "holdCooldown": [0.08, 0.06], "tapCooldown": [0.1, 0.1], "launchForce": 350, "spreadAngle": [8, 8],
        "kickDistance": [], "kickTime": [],
        "muzzleFlashPrefabs": [{"prefab": "prefabs/effects/BloodSquirt"}] * 2,
        "bloodTank": {"object": "Tank"}, "dropletPrefab": {"prefab": "prefabs/weapons/guns/BloodDrop"},
        "blinkOutSound": "sounds/Pop", "blinkInSound": "sounds/Splat", "particleSpeed": 3.0,
    }, muzzle_y=units(200), shell_prefab=None, extra_children=[
        {"name": "Tank", "transform": {"position": [units(-40), units(-30), 0], "scale": [1, 2.5, 1]},
         "components": [sprite("BloodTank")]},
    ])
    lights = [{"name": f"Light{i}", "transform": {"position": [units(-44), units(-60 + i * 26), 0]},
               "components": [sprite("LawLight")]} for i in range(6)]
    gun_manager("LawPistol", "DreddWeaponManager", "LawPistol", {
        "projectile": "DreddBullet", "clipSize": [12, 16], "reloadTime": [2.0, 1.6],
        "holdCooldown": [0.4, 0.3], "tapCooldown": [0.2, 0.2], "launchForce": 600, "fireOnRelease": True,
        "indicatorLights": [{"object": f"Light{i}"} for i in range(6)],
        "kickDistance": [0.04, 0.04], "kickTime": [0.12, 0.12], "hammer": {"object": "Body"}, "hammerAngle": 6,
    }, muzzle_y=units(190), magazine=(units(8), units(-20)), extra_children=lights)
    gun_manager("Crossbow", "CrossbowWeaponManagerScript", "Crossbow", {
        "projectile": "CrossbowBolt", "clipSize": [1, 1], "reloadTime": [1.2, 0.9], "pumpTime": [1.0, 0.7],
        "holdCooldown": [0.3, 0.3], "tapCooldown": [0.3, 0.3], "launchForce": 650,
        "shotSound": "sounds/Whoosh", "bowSprite": {"object": "Body"},
        "loadedImageName": "Crossbow", "firedImageName": "CrossbowFired",
    }, muzzle_y=units(200), shell_prefab=None, flash=False)
    for weapon, art, shot, clip in (("RainbowArrows", "RainbowArrows", "RainbowArrow", [6, 9]),
                                    ("CrayonGun", "CrayonGun", "Crayon", [12, 18]),
                                    ("DartGun", "DartGun", "Dart", [10, 15])):
        gun_manager(weapon, "GunWeaponManager", art, {
            "projectile": shot, "clipSize": clip, "reloadTime": [1.5, 1.2], "holdCooldown": [0.25, 0.2],
            "tapCooldown": [0.2, 0.2], "launchForce": 600, "spreadAngle": [4, 3], "fireOnRelease": True,
        }, muzzle_y=units(200), shell_prefab=None, flash=False)


LAUNCHER_REST = [0, -0.78, -0.62]


def fps_manager(weapon, script, art, fields, launch_y, children=None, model_children=()):
    base = {"weaponID": weapon, "launchPoint": {"object": "Model/LaunchPoint"},
            "restPosition": LAUNCHER_REST, "restPosition4by3": LAUNCHER_REST,
            "tapCooldown": [0.25, 0.2], "launchForce": 300}
    base.update(fields)
    model = {"name": "Model", "components": [sprite(art)],
             "children": [{"name": "LaunchPoint", "transform": {"position": [0, launch_y, 0]}}] + list(model_children)}
    write(f"prefabs/weapons/managers/{weapon}Manager",
          {"name": f"{weapon}Manager", "components": [{"type": script, "fields": base}],
           "children": [model] + (children or [])})


def body_prefab(name, script, art, fields, radius, mass=0.5, components=None, children=None, kinematic=False,
                gravity=True, layer=12):
    node = {"name": name, "tag": "Weapon", "layer": layer, "components": [
        {"type": "Rigidbody", "fields": {"mass": mass, "useGravity": gravity, "isKinematic": kinematic,
                                         "constraints": 56, "angularDrag": 0.3}},
        {"type": "SphereCollider", "fields": {"radius": radius}},
        sprite(art),
    ] + (components or []) + [{"type": script, "fields": fields}]}
    if children:
        node["children"] = children
    write(f"prefabs/weapons/guns/{name}", node)


def third_family():
    particle_effect("ChalkPuff", ["#ffffff", "#ffffff", "#efe3c8", "#efe3c8", "#efe3c800"],
                    (60, 90), (0.03, 0.07), (0.3, 0.6), (0.8, 0.8, 0), 1.0)
    particle_effect("DrillBlood", ["#ff4a5c", "#d7263d", "#a11d2e", "#a11d2e", "#a11d2e00"],
                    (40, 60), (0.015, 0.03), (0.2, 0.35), (1.0, 1.0, 0), 1.2)
    bounce = {"type": "SphereCollider", "fields": {"radius": 0.03}}
    for name, art in (("BallRed", "BallRed"), ("BallBlue", "BallBlue"), ("BallGold", "BallGold")):
        body_prefab(name, "BagOfBallsWeaponScript", art, {
            "weaponID": "BagOfBalls", "damage": [4, 6], "coins": [0.6, 0.9], "woundType": "Bruise",
            "spawnSound": ["sounds/Whoosh"], "wallHitSound": ["sounds/Pop"], "bossHitSound": ["sounds/HitSoft"],
            "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2, "spawnScaleFactor": 0.5,
            "throwForceX": 50, "throwForceY": 100, "throwForceYBase": 90, "bounceForce": 10},
            radius=units(26))
    fps_manager("BagOfBalls", "BagOfBallsWeaponManager", "BagOfBalls", {
        "ballPrefabs": [{"prefab": f"prefabs/weapons/guns/{b}"} for b in ("BallRed", "BallBlue", "BallGold")],
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/BallRed"}, "maxWeaponCount": [6, 8], "aimMode": 0,
    }, launch_y=0.1)
    write("prefabs/weapons/guns/ChalkMark", {"name": "ChalkMark", "components": [
        sprite("ChalkMark"), {"type": "ChalkBrushSplatScript", "fields": {}},
        {"type": "destroyThisTimed", "fields": {"destroyTime": 12}}]})
    body_prefab("Brush", "ChalkBrushWeaponScript", "Brush", {
        "weaponID": "ChalkBrush", "damage": [5, 7], "coins": [0.7, 1.0], "woundType": "Soot",
        "spawnSound": ["sounds/Whoosh"], "wallHitSound": ["sounds/Thud"], "bossHitSound": ["sounds/HitSoft"],
        "splatPrefab": {"prefab": "prefabs/weapons/guns/ChalkMark"},
        "armEffectPrefab": {"prefab": "prefabs/effects/ChalkPuff"},
        "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/ChalkPuff"}] * 2, "bounceForce": 20},
        radius=units(40))
    fps_manager("ChalkBrush", "ChalkBrushWeaponManager", "ChalkBrush", {
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/Brush"}, "maxWeaponCount": [4, 6], "aimMode": 3,
    }, launch_y=0.06)
    write("prefabs/effects/BoreDrill", {"name": "BoreDrill", "components": [
        {"type": "ParticleSystem", "fields": {"startLifetime": 0.3, "startSpeed": 1.2, "startSize": 0.025,
                                              "startColor": "#d7263d", "emissionRate": 40, "coneAngle": 40,
                                              "gravityModifier": 0.5}},
        {"type": "destroyThisTimed", "fields": {"destroyTime": 2.0}}]})
    body_prefab("BoreHopper", "CerebralBoreSidewaysScript", "Bore", {
        "weaponID": "CerebralBore", "damage": [3, 5], "coins": [0.5, 0.75], "woundType": "Stab", "lifetime": 12,
        "drillSound": "sounds/ChainGunShot", "drillEffectPrefabs": [{"prefab": "prefabs/effects/BoreDrill"}] * 2,
        "drillTip": {"object": "DrillTip"}, "bossHitSound": ["sounds/HitSoft"],
        "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/BulletHitDust"}] * 2,
        "hopUpForce": 120, "hopSideForce": 60},
        radius=units(34), mass=0.4,
        components=[{"type": "AutoShakeScript", "fields": {"isShaking": False, "shakeInterval": 0.05,
                                                          "stepX": 0.004, "stepY": 0.004}},
                    {"type": "DraggableObject", "fields": {"isDraggable": True}}],
        children=[{"name": "DrillTip", "transform": {"position": [0, units(40), 0]}}])
    write("prefabs/weapons/guns/BoreFlying", {"name": "BoreFlying", "tag": "Weapon", "layer": 10, "components": [
        sprite("Bore"),
        {"type": "CerebralBoreFPSWeaponScript", "fields": {
            "weaponID": "CerebralBore", "damage": [0, 0], "coins": [0, 0], "lifetime": 3,
            "sidewaysBorePrefab": {"prefab": "prefabs/weapons/guns/BoreHopper"}, "boreLaunchFactor": 6,
            "flightTime": 0.3, "startScale": 1.6, "endScale": 1.0, "destroyAfterAttack": True,
            "spawnSound": ["sounds/Whoosh"]}}]})
    fps_manager("CerebralBore", "CerebralBoreWeaponManagerScript", "CerebralBore", {
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/BoreFlying"}, "maxWeaponCount": [2, 3], "aimMode": 2,
        "tapCooldown": [1.0, 0.8],
        "launchEffectPrefabs": [{"prefab": "prefabs/effects/ChalkPuff"}] * 2,
    }, launch_y=0.11)
    projectile("Cannonball", "GunWeaponScript", "Cannonball", "TankCannon", [10, 15], [1.0, 1.5], units(15),
               "sounds/FlakBlast", lifetime=5.0, gravity=True, mass=1.0,
               extra={"woundType": "Smash", "severChance": [0.05, 0.1], "explosionForce": 60,
                      "explosionRadius": 0.4})
    wheels = [{"name": f"Wheel{i}", "transform": {"position": [units(-90 + i * 60), units(-35), -0.001]},
               "components": [sprite("Wheel"), {"type": "AutoRotateScript", "fields": {"isRotating": False}}]}
              for i in range(4)]
    write("prefabs/weapons/guns/Tank", {
        "name": "Tank", "tag": "Weapon", "layer": 12, "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "SphereCollider", "fields": {"radius": units(60), "center": [0, 0, TANK_REACH]}},
            {"type": "CannonWeaponScript", "fields": {
                "weaponID": "TankCannon", "damage": [2, 3], "coins": [0.2, 0.3], "lifetime": 0,
                "cannonballPrefab": {"prefab": "prefabs/weapons/guns/Cannonball"},
                "muzzleFlashPrefab": {"prefab": "prefabs/effects/MuzzleFlash"},
                "shotIntervals": [1.0, 0.8], "reloadTimes": [2.0, 1.5], "ammoPerLoad": [5, 10],
                # On the 4:3 screen the stages stand a third lower (their roots go down, the
                # camera stays): the tank drives on their floor there too.
                "driveDirection": [-2.6, -0.62, TANK_Z], "offsetNormal": [-1.1, -0.62, TANK_Z],
                "offsetWide": [-1.3, -0.62, TANK_Z], "offsetOther": [-1.1, -0.62, TANK_Z],
                "offset4by3": [-0.9, -0.95, TANK_Z], "driveTime": 1.5, "shotForce": 450,
                "recoilDirection": [0.03, 0, 0], "spawnSound": ["sounds/Thud"], "bossHitSound": ["sounds/HitHard"],
                "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2}}],
        "children": [
            {"name": "TankBody", "components": [sprite("TankCannon")],
             "children": [{"name": "TurretMount", "transform": {"position": [0, units(45), 0]}}] + wheels},
            {"name": "Turret", "transform": {"position": [0, units(45), -0.002]}, "components": [sprite("Turret")],
             "children": [{"name": "Barrel", "transform": {"position": [0, 0, 0.001]}, "components": [sprite("Barrel")],
                           "children": [{"name": "BarrelTip", "transform": {"position": [units(-120), 0, 0]},
                                         "children": [
                                             {"name": "Fuse", "transform": {"position": [0, units(14), 0]},
                                              "components": [{"type": "ParticleEmitter", "fields": {
                                                  "emit": False, "minEmission": 40, "maxEmission": 50,
                                                  "minSize": 0.01, "maxSize": 0.025, "minEnergy": 0.15,
                                                  "maxEnergy": 0.3, "rndVelocity": [0.3, 0.3, 0],
                                                  "doesAnimateColor": True,
                                                  "colorAnimation": ["#fff7c0", "#ffd040", "#ff9020", "#c04010",
                                                                     "#40100000"]}}]},
                                             {"name": "Muzzle", "transform": {"position": [units(-30), 0, 0]}}]}]}]},
        ]})
    write("prefabs/weapons/managers/TankCannonManager", {"name": "TankCannonManager", "components": [
        {"type": "CannonWeaponManager", "fields": {"weaponID": "TankCannon",
                                                   "weaponPrefab": {"prefab": "prefabs/weapons/guns/Tank"}}}]})


# --- the touch-point guns of the second round -------------------------------------------------

ICE = "#7fd3f0"
BEAM_LAYERS = 1  # the stage, its props and the boss
SND = "sounds/"


def child(name, position, art=None, components=None, children=None, scale=None, anchor_z=0.0):
    node = {"name": name, "transform": {"position": [position[0], position[1], position[2] if len(position) > 2 else anchor_z]}}
    if scale:
        node["transform"]["scale"] = scale
    comps = ([sprite(art)] if art else []) + (components or [])
    if comps:
        node["components"] = comps
    if children:
        node["children"] = children
    return node


def beam_line(name, colour, width):
    return child(name, (0, 0), components=[{"type": "LineRenderer", "fields": {
        "useWorldSpace": True, "startWidth": width, "endWidth": width * 0.7,
        "startColor": colour, "endColor": colour}}])


def looping(name, clip, volume=0.6):
    return child(name, (0, 0), components=[{"type": "AudioSource", "fields": {
        "clip": SND + clip, "loop": True, "volume": volume}}])


def sound_list(*names):
    return [SND + n for n in names]


def touch_gun(weapon, script, art, fields, muzzle_y, children=(), projectile=None, shell=None, flash=True):
    """A gun at the touch point: its picture, muzzle and shell point, and its tuning."""
    base = {"weaponID": weapon, "holdLaunchEnabled": True, "holdDelay": 0.05,
            "muzzle": {"object": "Muzzle"}, "shellEjectPoint": {"object": "ShellEject"},
            "reloadSound": "sounds/Reload", "reloadDoneSound": "sounds/ReloadDone",
            "kickDistance": [0.03, 0.03], "kickTime": [0.08, 0.08]}
    if projectile:
        base["weaponPrefab"] = {"prefab": f"prefabs/weapons/guns/{projectile}"}
    if flash:
        base["muzzleFlashPrefabs"] = [{"prefab": "prefabs/effects/MuzzleFlash"}] * 2
    if shell:
        base["shellPrefab"] = {"prefab": f"prefabs/weapons/guns/{shell}"}
    base.update(fields)
    nodes = [child("Body", (0, 0), art), child("Muzzle", (0, muzzle_y)), child("ShellEject", (-0.03, 0.05))]
    write(f"prefabs/weapons/managers/{weapon}Manager",
          {"name": f"{weapon}Manager", "components": [{"type": script, "fields": base}], "children": nodes + list(children)})


def effect(name, components):
    write(f"prefabs/effects/{name}", {"name": name, "components": components})


def fourth_family():
    splash = ["#ffffff", "#bde8f7", "#5bc0eb", "#5bc0eb", "#5bc0eb00"]
    ice = ["#ffffff", "#e6f7fd", "#7fd3f0", "#7fd3f0", "#7fd3f000"]
    particle_effect("IceBurst", ice, (80, 120), (0.02, 0.05), (0.2, 0.4), (1.0, 1.0, 0), 0.8)
    particle_effect("WaterSplash", ["#ffffff", "#ffd0dc", "#ff8fb1", "#ff8fb1", "#ff8fb100"], (50, 70),
                    (0.02, 0.04), (0.15, 0.3), (0.6, 0.6, 0), 0.5)
    particle_effect("DirtPuff", ["#c9a47a", "#8a6a45", "#6b4a2b", "#6b4a2b", "#6b4a2b00"], (80, 120),
                    (0.02, 0.05), (0.25, 0.45), (1.0, 1.0, 0), 0.9)
    particle_effect("SeedChew", ["#ffffff", "#ffd8a8", "#f28c28", "#f28c28", "#f28c2800"], (40, 60),
                    (0.015, 0.03), (0.2, 0.35), (0.6, 0.6, 0), 0.6)
    particle_effect("PortalSwirl", ["#ffffff", "#bde8f7", "#5bc0eb", "#f28c28", "#f28c2800"], (120, 160),
                    (0.02, 0.05), (0.2, 0.4), (1.2, 1.2, 0), 0.8)
    particle_effect("SonicBurst", ["#ffffff", "#fff7c0", "#f6c453", "#f6c453", "#f6c45300"], (60, 90),
                    (0.02, 0.05), (0.15, 0.3), (1.0, 1.0, 0), 0.6)
    # Live beam ends: they stay while the gun lives, so they carry no timer of their own.
    for name, art, colours in (("IceImpact", "IceImpact", ice), ("SonicImpact", "SoundWave", splash)):
        write(f"prefabs/effects/{name}", {"name": name, "components": [sprite(art)], "children": [
            {"name": "Sparks", "components": [{"type": "ParticleEmitter", "fields": {
                "minEmission": 40, "maxEmission": 60, "minSize": 0.015, "maxSize": 0.035, "minEnergy": 0.15,
                "maxEnergy": 0.3, "rndVelocity": [0.8, 0.8, 0], "doesAnimateColor": True,
                "colorAnimation": colours}}]}]})
    write("prefabs/effects/IceMuzzle", {"name": "IceMuzzle", "components": [{"type": "ParticleEmitter", "fields": {
        "minEmission": 30, "maxEmission": 40, "minSize": 0.02, "maxSize": 0.04, "minEnergy": 0.1, "maxEnergy": 0.2,
        "rndVelocity": [0.3, 0.3, 0], "doesAnimateColor": True, "colorAnimation": ice}}]})
    write("prefabs/effects/WaterStream", {"name": "WaterStream", "components": [
        {"type": "ParticleSystem", "fields": {"startLifetime": 0.25, "startSpeed": 10, "startSize": 0.03,
                                              "startColor": "#5bc0eb", "emissionRate": 60, "coneAngle": 6,
                                              "gravityModifier": 0.5}},
        {"type": "destroyThisTimed", "fields": {"destroyTime": 0.4}}],
        "children": [{"name": "Spray", "components": [{"type": "ParticleSystem", "fields": {
            "startLifetime": 0.2, "startSpeed": 2, "startSize": 0.05, "startColor": "#bde8f7", "emissionRate": 30,
            "coneAngle": 30}}]}]})
    write("prefabs/effects/RocketSmoke", {"name": "RocketSmoke", "components": [{"type": "ParticleSystem", "fields": {
        "startLifetime": 0.6, "startSpeed": 1.5, "startSize": 0.6, "startColor": "#c9d1d9", "emissionRate": 80,
        "coneAngle": 25, "playOnAwake": False}}]})
    write("prefabs/weapons/guns/IceSpike", {"name": "IceSpike", "components": [
        {"type": "BoxCollider", "fields": {"size": [units(60), units(150), 0.3], "center": [0, units(75), 0],
                                           "isTrigger": True}},
        {"type": "IceGunSpikeScript", "fields": {"hitEffect": {"prefab": "prefabs/effects/IceBurst"}}}],
        "children": [child("Picture", (0, 0), "IceSpike")]})
    write("prefabs/weapons/guns/WaterStain", {"name": "WaterStain", "components": [
        sprite("TintedTank"), {"type": "destroyThisTimed", "fields": {"destroyTime": 6}}],
        "transform": {"position": [0, 0, 0], "scale": [0.4, 0.4, 1]}})
    write("prefabs/weapons/guns/DirtSplat", {"name": "DirtSplat", "components": [
        sprite("DirtSplat"), {"type": "destroyThisTimed", "fields": {"destroyTime": 10}}]})
    write("prefabs/weapons/guns/SoundWave", {"name": "SoundWave", "components": [sprite("SoundWave")]})
    write("prefabs/weapons/guns/Brain", {"name": "Brain", "layer": BRASS_LAYER, "components": [
        {"type": "Rigidbody", "fields": {"mass": 0.2, "constraints": 56}},
        {"type": "SphereCollider", "fields": {"radius": units(18)}},
        sprite("Brain0"), {"type": "destroyThisTimed", "fields": {"destroyTime": 3}}]})

    # Projectiles.
    projectile("ShotgunPellet", "ShotgunWeaponScript", "Pellet", "Shotgun", [2, 3], [0.3, 0.45], 0.018, None,
               lifetime=1.5, drop=("destroyOnHit", "screenBloodOnHit"))
    projectile("MirrorBullet", "MirroredGunWeaponScript", "Bullet", "MirroredGun", [3, 4], [0.4, 0.6], 0.02,
               "sounds/GunShot", extra={"screenBloodOnHit": False})
    sticking = {"destroyAfterHit": False, "lifetime": 10.0}
    projectile("FoamDart", "NerfGunWeaponScript", "FoamDart", "NerfGun", [2, 3], [0.3, 0.45], 0.02, "sounds/Pop",
               gravity=True, extra=dict(sticking, stickChance=0.5), drop=("destroyOnHit", "screenBloodOnHit"))
    write("prefabs/weapons/guns/Portal", {
        "name": "Portal", "tag": "Weapon", "layer": PROJECTILE_LAYER, "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.05, "useGravity": False, "constraints": 56}},
            {"type": "BoxCollider", "fields": {"size": [units(190), units(70), 0.2]}},
            {"type": "PortalWeaponScript", "fields": {
                "weaponID": "PortalGun", "damage": [4, 6], "coins": [0.6, 0.9], "lifetime": 0, "woundType": "Bruise",
                "destroyOnHit": False, "screenBloodOnHit": False, "bulletHoles": False,
                "spawnSound": ["sounds/Whoosh"], "bossHitSound": ["sounds/HitSoft"], "wallHitSound": [],
                "exitPoint": {"object": "ExitPoint"}, "portalSound": "sounds/PortalWarp",
                "horizontalEffectPrefab": {"prefab": "prefabs/effects/PortalSwirl"},
                "verticalEffectPrefab": {"prefab": "prefabs/effects/PortalSwirl"},
                "horizontalVisual": {"object": "FloorPicture"}, "verticalVisual": {"object": "WallPicture"}}},
            {"type": "PortalCollider", "fields": {"portal": {"object": "", "component": "PortalWeaponScript"}}}],
        "children": [child("Shot", (0, 0), "PortalShot"), child("ExitPoint", (0, -0.35)),
                     child("FloorPicture", (0, 0), "PortalBlue"), child("WallPicture", (0, 0), "PortalOrange")]})
    projectile("Rocket", "RPGWeaponScript", "Rocket", "RocketLauncher", [20, 30], [3.0, 4.5], 0.03, "sounds/RocketLaunch",
               lifetime=6.0, drop=("destroyOnHit", "screenBloodOnHit"),
               extra={"blastEffectPrefabs": [{"prefab": "prefabs/effects/BoltBlast"}] * 2, "severChance": [0.2, 0.35],
                      "explosionForce": 150, "explosionRadius": 0.6, "explosionSound": ["sounds/Explosion"],
                      "woundType": "Scorch"})
    projectile("WaterDrop", "WaterGunWeaponScript", "WaterDrop", "WaterGun", [1, 1.5], [0.15, 0.22], 0.02, None,
               gravity=True, lifetime=2.0,
               extra={"woundType": "Bruise", "screenBloodOnHit": False, "bulletHoles": False,
                      "stainPrefab": {"prefab": "prefabs/weapons/guns/WaterStain"},
                      "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/TeaSplash"}] * 2,
                      "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/TeaSplash"}] * 2,
                      "bossHitSound": ["sounds/Splash"], "wallHitSound": []})
    projectile("Disc", "SpinfuserWeaponScript", "Disc", "Spinfuser", [8, 12], [1.0, 1.5], 0.03, None, lifetime=12.0,
               extra={"destroyOnHit": False, "bounceSound": "sounds/DiscBounce", "bossHitSound": ["sounds/HitHard"],
                      "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/SparkBurst"}] * 2,
                      "explosionForce": 40, "explosionRadius": 0.4, "woundType": "Gash"})
    projectile("TeslaBall", "TeslaBallWeaponScript", "TeslaBall", "TeslaGun", [2, 3], [0.3, 0.45], 0.025,
               "sounds/TeslaZap", lifetime=2.0, extra={"woundType": "Scorch",
                                                        "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2})
    brush = {"destroyAfterHit": False, "lifetime": 5.0, "woundType": "Bruise",
             "brushSprite": {"object": "", "component": "SpriteRenderer"},
             "dirtSplatPrefabs": [{"prefab": "prefabs/weapons/guns/DirtSplat"}],
             "dirtyHitEffectPrefab": {"prefab": "prefabs/effects/DirtPuff"},
             "explosionPrefabs": [{"prefab": "prefabs/effects/BoltBlast"}] * 2, "severChances": [0.1, 0.2],
             "countdownTime": 0.3, "explosionForce": 60, "explosionTorque": 10, "explosionRadius": 0.4,
             "explosionSound": ["sounds/Explosion"], "bossHitSound": ["sounds/HitHard"], "wallHitSound": ["sounds/Thud"],
             "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2}
    projectile("ToiletBrush", "ToiletBrushArrowWeaponScript", "ToiletBrush", "ToiletBrushLauncher", [6, 9], [0.9, 1.35],
               0.035, "sounds/BrushLaunch", gravity=True, extra=brush, drop=("destroyOnHit", "screenBloodOnHit"))
    projectile("Nut", "GunWeaponScript", "Nut", "Nutcracker", [3, 4.5], [0.45, 0.7], 0.02, "sounds/NutCrack",
               gravity=True, lifetime=2.0, extra={"woundType": "Bruise", "bossHitSound": ["sounds/HitSoft"]})
    projectile("Seed", "PumpkinSeedGunWeaponScript", "Seed", "PumpkinSeedGun", [1.5, 2.2], [0.25, 0.35], 0.015, None,
               gravity=True, lifetime=10.0, drop=("destroyOnHit", "screenBloodOnHit"),
               extra={"destroyEffectPrefab": {"prefab": "prefabs/effects/SeedChew"},
                      "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/PumpkinBurst"}] * 2})
    projectile("Stake", "VampireStakeWeaponScript", "Stake", "VampireStakeGun", [6, 9], [0.9, 1.35], 0.025,
               "sounds/StakeShot", lifetime=8.0, drop=("destroyOnHit", "screenBloodOnHit"),
               extra={"stickToBoss": False, "stickChance": 0.5, "destroyAfterHit": False,
                      "pictureObject": {"object": ""}, "bloodyImageName": "StakeBloody", "goryImageName": "StakeGory",
                      "brainPrefab": {"prefab": "prefabs/weapons/guns/Brain"}, "woundType": "Stab"})
    stake = json.load(open(os.path.join(DATA, "prefabs/weapons/guns/Stake.prefab.json"), encoding="utf-8"))
    for c in stake["components"]:
        if c["type"] == "SphereCollider":
            c["fields"]["isTrigger"] = True  # a stake works through its trigger contacts
    write("prefabs/weapons/guns/Stake", stake)

    # Managers.
    touch_gun("Shotgun", "ShotgunWeaponManager", "PumpShotgun", {
        "clipSize": [6, 8], "reloadTime": [1.0, 0.8], "shellLoadTime": [0.35, 0.28], "holdCooldown": [0.6, 0.5],
        "tapCooldown": [0.3, 0.3], "launchForce": 800, "spreadAngle": [16, 12], "pelletsPerShot": 4,
        "pumpDelay": [0.15, 0.12], "pumpTime": [0.3, 0.25], "pumpObject": {"object": "Pump"}, "pumpDistance": 0.03,
        "cover": {"object": "Cover"}, "shellLoadSound": "sounds/ShellLoad", "shotSound": "sounds/ShotgunBlast",
        "reloadSound": "sounds/PumpAction", "kickDistance": [0.06, 0.06], "kickTime": [0.15, 0.15]},
        muzzle_y=units(240), projectile="ShotgunPellet", shell="ShotgunShell",
        children=[child("Pump", (units(14), units(150), -0.001), "ShotgunPump"),
                  child("Cover", (units(-12), units(90), -0.002), "ShotgunCover")])
    touch_gun("IceGun", "IceGunWeaponManager", "IceGun", {
        "clipSize": [40, 60], "reloadTime": [2.0, 1.6], "holdCooldown": [0.12, 0.1], "tapCooldown": [0.2, 0.2],
        "beamDamage": [1.5, 2.2], "beamCoins": [0.2, 0.3], "beamLayerMask": BEAM_LAYERS, "impactForce": 150,
        "spikeChance": 0.5,
        "impactEffectPrefabs": [{"prefab": "prefabs/effects/IceImpact"}] * 2,
        "muzzleEffectPrefabs": [{"prefab": "prefabs/effects/IceMuzzle"}] * 2,
        "beamRenderers": [{"object": "Beam0", "component": "LineRenderer"}, {"object": "Beam1", "component": "LineRenderer"}],
        "aimPoint": {"object": "AimPoint"}, "muzzleEffectAnchor": {"object": "Muzzle"},
        "beamAudio": {"object": "BeamSound", "component": "AudioSource"}, "beamOffSound": "sounds/FreezeOff",
        "tintedSprite": {"object": "Tint"}, "tintByLevel": ["#7fd3f0", "#4d8fcc"],
        "spikePrefab": {"prefab": "prefabs/weapons/guns/IceSpike"}, "kickDistance": [], "kickTime": []},
        muzzle_y=units(290), flash=False,
        children=[child("AimPoint", (0, units(400))), beam_line("Beam0", "#bde8f7", 0.035),
                  beam_line("Beam1", "#ffffff", 0.05), looping("BeamSound", "FreezeBeam"),
                  child("Tint", (0, units(120), -0.001), "IceTint")])
    mirrored = {
        "weaponID": "MirroredGun", "weaponPrefab": {"prefab": "prefabs/weapons/guns/MirrorBullet"},
        "holdLaunchEnabled": True, "holdDelay": 0.05, "holdCooldown": [0.3, 0.24], "tapCooldown": [0.3, 0.3],
        "launchForce": 800, "clipSize": [16, 24], "reloadTime": [1.6, 1.3], "reloadSound": "sounds/Reload",
        "muzzleFlashPrefabs": [{"prefab": "prefabs/effects/MuzzleFlash"}] * 2, "spread": [3, 2],
        "shellPrefab": {"prefab": "prefabs/weapons/guns/Shell"}, "frontPlane": True}
    sides = []
    for prefix, x, flip in (("First", -0.55, 1), ("Second", 0.55, -1)):
        mirrored.update({f"{prefix.lower()}Gun": {"object": f"{prefix}Gun"},
                         f"{prefix.lower()}Magazine": {"object": f"{prefix}Gun/Magazine"},
                         f"{prefix.lower()}Muzzle": {"object": f"{prefix}Gun/Muzzle"},
                         f"{prefix.lower()}Ejector": {"object": f"{prefix}Gun/Ejector"}})
        sides.append(child(f"{prefix}Gun", (x, 0), "MirrorPistol", scale=[flip, 1, 1], children=[
            child("Muzzle", (0, units(160))), child("Ejector", (-0.03, 0.05)),
            child("Magazine", (units(6), units(-10), 0.001), "Magazine")]))
    write("prefabs/weapons/managers/MirroredGunManager", {"name": "MirroredGunManager", "components": [
        {"type": "MirroredGunWeaponManager", "fields": mirrored}], "children": sides})
    touch_gun("NerfGun", "NerfGunWeaponManager", "NerfGun", {
        "clipSize": [12, 18], "reloadTime": [1.5, 1.2], "holdCooldown": [0.25, 0.2], "tapCooldown": [0.2, 0.2],
        "launchForce": 550, "spreadAngle": [4, 3], "fireOnRelease": True, "hammer": {"object": "Barrel"},
        "hammerAngle": 0, "dartSprite": {"object": "LoadedDart"}, "loadSound": "sounds/Reload"},
        muzzle_y=units(220), projectile="FoamDart", flash=False,
        children=[child("Barrel", (0, units(200), -0.001), "NerfBarrel"),
                  child("LoadedDart", (0, units(150), -0.002), "FoamDart")])
    lights = [child(f"Light{i}", (units(-50), units(-40 + i * 24), -0.001), "ChargeLight") for i in range(6)]
    touch_gun("PortalGun", "PortalWeaponManager", "PortalGun", {
        "clipSize": [4, 6], "reloadTime": [1.2, 1.0], "holdCooldown": [0.6, 0.5], "tapCooldown": [0.4, 0.4],
        "launchForce": 450, "fireOnRelease": True, "chargeLights": [{"object": f"Light{i}"} for i in range(6)],
        "chargeSound": "sounds/ChargeBeep", "kickDistance": [0.02, 0.02]},
        muzzle_y=units(230), projectile="Portal", flash=False, children=lights)
    touch_gun("RocketLauncher", "RPGWeaponManager", "RocketLauncher", {
        "clipSize": [1, 1], "reloadTime": [1.5, 1.2], "holdCooldown": [0.5, 0.4], "tapCooldown": [0.4, 0.4],
        "launchForce": 350, "fireOnRelease": True, "smokeSource": {"prefab": "prefabs/effects/RocketSmoke"},
        "smokeAnchor": {"object": "SmokeAnchor"}, "kickDistance": [0.08, 0.08], "kickTime": [0.2, 0.2]},
        muzzle_y=units(300), projectile="Rocket", flash=True,
        children=[child("CockingPart", (units(-30), units(120), -0.001), "CockingPart"),
                  child("SmokeAnchor", (0, units(-30)))])
    # The loaded rocket is drawn on the muzzle object.
    launcher = json.load(open(os.path.join(DATA, "prefabs/weapons/managers/RocketLauncherManager.prefab.json"), encoding="utf-8"))
    for node in launcher["children"]:
        if node["name"] == "Muzzle":
            node["components"] = [sprite("Rocket")]
            node["transform"]["position"][2] = -0.001
    write("prefabs/weapons/managers/RocketLauncherManager", launcher)
    touch_gun("WaterGun", "WaterGunWeaponManager", "WaterGun", {
        "clipSize": [30, 45], "reloadTime": [2.5, 2.0], "holdCooldown": [0.06, 0.05], "tapCooldown": [0.1, 0.1],
        "launchForce": 400, "spreadAngle": [6, 6], "kickDistance": [], "kickTime": [], "pumpDistance": 0.03,
        "muzzleFlashPrefabs": [{"prefab": "prefabs/effects/WaterStream"}] * 2,
        "pumpHandle": {"object": "PumpHandle"}, "tankSprite": {"object": "TintedTank", "component": "SpriteRenderer"},
        "specialMuzzlePrefab": {"prefab": "prefabs/effects/WaterSplash"},
        "pumpUpSound": "sounds/PumpUp", "pumpDownSound": "sounds/PumpDown", "reloadSound": "sounds/WaterSquirt"},
        muzzle_y=units(220), projectile="WaterDrop", flash=False,
        children=[child("PumpHandle", (units(20), units(150), -0.001), "PumpHandle"),
                  child("Tank", (units(-20), units(60), -0.001), "WaterTank"),
                  {"name": "TintedTank", "transform": {"position": [units(-20), units(60), -0.002]},
                   "components": [{"type": "SpriteRenderer", "fields": {"collection": GUNS, "spriteName": "TintedTank",
                                                                        "color": "#ffffff00"}}]}])
    touch_gun("SoundGun", "SoundGunWeaponManager", "SoundGun", {
        "clipSize": [40, 60], "reloadTime": [2.0, 1.6], "holdCooldown": [0.12, 0.1], "tapCooldown": [0.2, 0.2],
        "levelDamage": [1.5, 2.2], "levelCoins": [0.2, 0.3], "rayLayerMask": BEAM_LAYERS, "blastForce": 150,
        "levelBeams": [{"object": "Beam0", "component": "LineRenderer"}, {"object": "Beam1", "component": "LineRenderer"}],
        "aimPoint": {"object": "AimPoint"}, "beamLoopSource": {"object": "BeamSound", "component": "AudioSource"},
        "beamStopSound": "sounds/FreezeOff", "levelTintObject": {"object": "Tint"}, "levelTints": ["#f6c453", "#d7263d"],
        "segmentPrefabs": [{"prefab": "prefabs/weapons/guns/SoundWave"}] * 2,
        "levelImpactPrefabs": [{"prefab": "prefabs/effects/SonicImpact"}] * 2,
        "emitter": {"object": "Waves", "component": "ParticleEmitter"}, "kickDistance": [], "kickTime": []},
        muzzle_y=units(290), flash=False,
        children=[child("AimPoint", (0, units(400))), beam_line("Beam0", "#fff7c0", 0.02),
                  beam_line("Beam1", "#ff9aa8", 0.03), looping("BeamSound", "SonicDrone"),
                  child("Tint", (0, units(120), -0.001), "IceTint"),
                  child("Waves", (0, units(280)), components=[{"type": "ParticleEmitter", "fields": {
                      "minEmission": 0, "maxEmission": 0, "minSize": 0.02, "maxSize": 0.05, "minEnergy": 0.2,
                      "maxEnergy": 0.4, "localVelocity": [0, 1.5, 0], "rndVelocity": [0.4, 0.4, 0],
                      "colorAnimation": ["#ffffff", "#fff7c0", "#f6c453", "#d7263d", "#d7263d00"]}}])])
    touch_gun("Spinfuser", "SpinfuserWeaponManagerScript", "Spinfuser", {
        "clipSize": [6, 9], "reloadTime": [1.8, 1.5], "holdCooldown": [0.7, 0.6], "tapCooldown": [0.5, 0.5],
        "launchForce": 350, "launchSound": "sounds/DiscLaunch",
        "spinEmitter": {"object": "Spin", "component": "ParticleEmitter"}, "kickDistance": [0.04, 0.04]},
        muzzle_y=units(250), projectile="Disc",
        children=[child("Spin", (0, units(250)), components=[{"type": "ParticleEmitter", "fields": {
            "minEmission": 60, "maxEmission": 80, "minSize": 0.01, "maxSize": 0.025, "minEnergy": 0.1,
            "maxEnergy": 0.2, "rndVelocity": [1.0, 1.0, 0], "doesAnimateColor": True, "colorAnimation": splash}}])])
    touch_gun("TeslaGun", "TeslaGunWeaponManager", "TeslaGun", {
        "clipSize": [10, 14], "reloadTime": [2.0, 1.6], "holdCooldown": [0.4, 0.32], "tapCooldown": [0.3, 0.3],
        "launchForce": 500, "spreadAngle": [20, 16], "pelletsPerShot": [3, 4], "pelletSpacing": 0.04,
        "chargeIndicator": {"object": "Charge"}, "rechargeSound": "sounds/TeslaHum",
        "muzzleFlashPrefabs": [{"prefab": "prefabs/effects/SparkBurst"}] * 2},
        muzzle_y=units(270), projectile="TeslaBall", flash=False,
        children=[child("Charge", (0, units(140), -0.001), "ChargeLight")])
    relay = lambda: {"type": "ColliderDelegate", "fields": {}}
    kinematic = {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}
    touch_gun("TeslaBolt", "TeslaBoltWeaponManagerScript", "TeslaBolt", {
        "clipSize": [1, 1], "reloadTime": [0.5, 0.5], "holdCooldown": [0.2, 0.2], "tapCooldown": [0.2, 0.2],
        "contactRelay": {"object": "Contact", "component": "ColliderDelegate"},
        "shockRelay": {"object": "Muzzle/Bolt", "component": "ColliderDelegate"},
        "bolt": {"object": "Muzzle/Bolt"}, "kickDistance": [], "kickTime": []},
        muzzle_y=units(260), flash=False,
        children=[child("Contact", (0, 0), components=[kinematic, {"type": "SphereCollider", "fields": {
            "radius": 0.05, "isTrigger": True}}, relay()])])
    bolt = json.load(open(os.path.join(DATA, "prefabs/weapons/managers/TeslaBoltManager.prefab.json"), encoding="utf-8"))
    for node in bolt["children"]:
        if node["name"] == "Muzzle":
            node["children"] = [child("Bolt", (0, 0, -0.002), "Lightning", components=[
                kinematic, {"type": "BoxCollider", "fields": {"size": [units(50), units(300), 0.3],
                                                              "center": [0, units(150), 0], "isTrigger": True}},
                relay()])]
    write("prefabs/weapons/managers/TeslaBoltManager", bolt)
    touch_gun("ToiletBrushLauncher", "ToiletBrushLauncherWeaponManagerScript", "ToiletBrushLauncher", {
        "clipSize": [4, 6], "reloadTime": [1.6, 1.3], "holdCooldown": [0.5, 0.4], "tapCooldown": [0.4, 0.4],
        "launchForce": 500, "pumpTime": [0.5, 0.4], "launchSound": "sounds/BrushLaunch",
        "launcherImage": {"object": "Body"}, "loadedImageName": "ToiletBrushLauncher",
        "firedImageName": "ToiletBrushLauncherFired", "dirtyChance": 0.4,
        "cleanBrushShown": {"object": "CleanBrush", "component": "SpriteRenderer"},
        "dirtyBrushShown": {"object": "DirtyBrush", "component": "SpriteRenderer"}},
        muzzle_y=units(230), projectile="ToiletBrush", flash=False,
        children=[child("CleanBrush", (0, units(200), -0.001), "ToiletBrush"),
                  {"name": "DirtyBrush", "transform": {"position": [0, units(200), -0.002]}, "components": [
                      {"type": "SpriteRenderer", "fields": {"collection": GUNS, "spriteName": "ToiletBrushDirty",
                                                            "enabled": False}}]}])
    touch_gun("Nutcracker", "NutcrackerWeaponManagerScript", "Nutcracker", {
        "clipSize": [1, 1], "reloadTime": [1.0, 1.0], "holdCooldown": [0.3, 0.25], "tapCooldown": [0.25, 0.25],
        "launchForce": 600, "spreadAngle": [4, 3], "fireOnRelease": True, "hammer": {"object": "Trigger"},
        "hammerAngle": 25, "loadedNut": {"object": "LoadedNut"}},
        muzzle_y=units(220), projectile="Nut", flash=False,
        children=[child("Trigger", (units(20), units(60), -0.001), "TriggerLever"),
                  child("LoadedNut", (0, units(200), -0.002), "Nut")])
    touch_gun("PumpkinSeedGun", "PumpkinSeedGunWeaponManagerScript", "PumpkinSeedGun", {
        "clipSize": [8, 12], "reloadTime": [2.0, 1.6], "holdCooldown": [0.35, 0.3], "tapCooldown": [0.3, 0.3],
        "launchForce": 550, "spreadAngle": [14, 12], "pelletsPerShot": [3, 4], "pelletSpacing": 0.04,
        "magazine": {"object": "Magazine"}, "pumpkinPart": {"object": "Pumpkin"}},
        muzzle_y=units(220), projectile="Seed", flash=False,
        children=[child("Magazine", (units(10), units(30), 0.001), "Magazine"),
                  child("Pumpkin", (units(-10), units(110), -0.002), "Pumpkin")])
    touch_gun("VampireStakeGun", "VampireStakeWeaponManagerScript", "VampireStakeGun", {
        "clipSize": [1, 1], "reloadTime": [1.0, 1.0], "holdCooldown": [0.35, 0.3], "tapCooldown": [0.3, 0.3],
        "launchForce": 600, "fireOnRelease": True, "stakePicture": {"object": "LoadedStake"}},
        muzzle_y=units(240), projectile="Stake", flash=False,
        children=[child("LoadedStake", (0, units(220), -0.002), "Stake")])


# --- launchers, vehicles and strikes from the sky -------------------------------------------

PAINT = ["#d7263d", "#f6c453", "#3e7c59", "#5bc0eb", "#8c5bd9", "#f28c28", "#ff8fb1"]


def small_sticking():
    """Knives, thumbtacks, needles and bottle rockets, each fired by a plain gun at the touch."""
    sticking = {"destroyAfterHit": False, "lifetime": 8.0, "woundType": "Stab"}
    drop = ("destroyOnHit", "screenBloodOnHit")
    projectile("ThrowingKnife", "ThrowingKnifeWeaponScript", "ThrowingKnife", "ThrowingKnives", [5, 7], [0.7, 1.0], 0.02,
               "sounds/Whoosh", gravity=True, extra=dict(sticking, wallHitSound=["sounds/KnifeSnap"]), drop=drop)
    projectile("Thumbtack", "ThumbtackWeaponScript", "Thumbtack", "ThumbtackGun", [2, 3], [0.3, 0.45], 0.015,
               "sounds/TackShot", gravity=True,
               extra=dict(sticking, bloodPrefab={"prefab": "prefabs/effects/BulletHitBlood"}, bloodChance=0.33),
               drop=drop)
    particle_effect("NeedleBurst", ["#ffffff", "#bde8f7", "#5bc0eb", "#3a4f7a", "#3a4f7a00"], (60, 90),
                    (0.02, 0.05), (0.2, 0.4), (1.2, 1.2, 0), 0.8)
    projectile("Needle", "NeedleGunWeaponScript", "Needle", "NeedleGun", [3, 4], [0.5, 0.7], 0.012, "sounds/Whoosh",
               extra=dict(sticking, needleBlastPrefab={"prefab": "prefabs/effects/NeedleBurst"}, needleDamage=[1.5, 2.0],
                          explosionForce=30, explosionRadius=0.3, explosionSound=["sounds/NeedlePop"], lifetime=10.0),
               drop=drop)
    projectile("BottleRocket", "RocketWeaponScript", "BottleRocket", "Rockets", [6, 9], [0.8, 1.2], 0.02,
               "sounds/BottleWhistle", lifetime=5.0, drop=drop,
               extra={"woundType": "Scorch", "rocketBlastPrefabs": [{"prefab": "prefabs/effects/BoltBlast"}] * 2,
                      "rocketSeverChance": [0.05, 0.1], "explosionForce": 80, "explosionRadius": 0.45,
                      "explosionUpwardsModifier": 0.5, "explosionSound": ["sounds/Explosion"],
                      "smokeTrail": {"object": "Smoke"}},
               children=[{"name": "Smoke", "transform": {"position": [0, units(-50), 0.001]},
                          "components": [{"type": "ParticleSystem", "fields": {
                              "startLifetime": 0.4, "startSpeed": 0.6, "startSize": 0.05, "startColor": "#c9d1d9",
                              "emissionRate": 40, "coneAngle": 20}}]}])
    for weapon, art, shot, clip, reload, force, hold in (
            ("ThrowingKnives", "KnifeThrower", "ThrowingKnife", [8, 12], [1.2, 1.0], 650, [0.3, 0.25]),
            ("ThumbtackGun", "ThumbtackGun", "Thumbtack", [20, 30], [1.5, 1.2], 700, [0.12, 0.1]),
            ("NeedleGun", "NeedleGun", "Needle", [10, 15], [1.6, 1.3], 750, [0.25, 0.2]),
            ("Rockets", "BottleLauncher", "BottleRocket", [6, 9], [1.8, 1.5], 420, [0.4, 0.35])):
        touch_gun(weapon, "GunWeaponManager", art, {
            "clipSize": clip, "reloadTime": reload, "holdCooldown": hold, "tapCooldown": [0.2, 0.2],
            "launchForce": force, "spreadAngle": [4, 3], "fireOnRelease": True},
            muzzle_y=units(260), projectile=shot, flash=weapon == "Rockets")


def sky_strikes():
    """The hammer of dawn's bolts and the rain of arrows: both come down from the stage roof."""
    particle_effect("DawnFlash", ["#ffffff", "#fff7c0", "#f6c453", "#f6c453", "#f6c45300"], (80, 120),
                    (0.04, 0.09), (0.2, 0.35), (0.6, 1.6, 0), 0.6)
    write("prefabs/weapons/guns/HammerBolt", {"name": "HammerBolt", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.2, "useGravity": False, "constraints": 56}},
            {"type": "BoxCollider", "fields": {"size": [units(40), units(80), 0.2], "center": [0, units(40), 0]}},
            sprite("HammerBolt"),
            {"type": "HammerOfDawnWeaponScript", "fields": {
                "weaponID": "HammerOfDawn", "damage": [8, 12], "coins": [1.0, 1.5], "lifetime": 3.0,
                "woundType": "Scorch", "spawnSound": ["sounds/ThunderStrike"], "bossHitSound": ["sounds/HitHard"],
                "wallHitSound": ["sounds/Thud"], "explosionForce": 60, "explosionRadius": 0.3,
                "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2,
                "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/DawnFlash"}] * 2,
                "strikeEffectPrefab": {"prefab": "prefabs/effects/DawnFlash"}}}]})
    write("prefabs/weapons/managers/HammerOfDawnManager", {"name": "HammerOfDawnManager", "components": [
        {"type": "HammerOfDawnWeaponManager", "fields": {
            "weaponID": "HammerOfDawn", "weaponPrefab": {"prefab": "prefabs/weapons/guns/HammerBolt"},
            "chargesByLevel": [6, 9], "reloadTime": [2.0, 1.5], "tapCooldown": [0.25, 0.2],
            "disablePlaySceneDragging": True,
            "holdCooldown": [0.4, 0.3], "holdLaunchEnabled": True, "holdDelay": 0.4, "launchForce": 0,
            "fixedLaunchForce": True, "maxWeaponCount": [8, 12]}}]})
    write("prefabs/weapons/guns/RainArrow", {"name": "RainArrow", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.05, "useGravity": True, "constraints": 56}},
            {"type": "SphereCollider", "fields": {"radius": 0.02, "center": [0, units(-50), 0]}},
            sprite("RainArrow"),
            {"type": "RainArrowsWeaponScript", "fields": {
                "weaponID": "RainOfArrows", "damage": [3, 4], "coins": [0.4, 0.6], "lifetime": 6.0,
                "woundType": "Stab", "destroyAfterHit": False, "spawnSound": [],
                "bossHitSound": ["sounds/BulletHit"], "wallHitSound": ["sounds/Thud"],
                "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/BulletHitBlood"}] * 2,
                "alternateSpriteNames": ["RainArrowStuck", "RainArrowStuckTilted"]}}]})
    write("prefabs/weapons/managers/RainOfArrowsManager", {"name": "RainOfArrowsManager", "components": [
        {"type": "RainArrowsWeaponManager", "fields": {
            "weaponID": "RainOfArrows", "weaponPrefab": {"prefab": "prefabs/weapons/guns/RainArrow"},
            "maxWeaponCount": [50, 70], "tapCooldown": [0.6, 0.5], "holdCooldown": [0.9, 0.75],
            "disablePlaySceneDragging": True,
            "holdLaunchEnabled": True, "holdDelay": 0.5, "launchForce": 0}}]})


def paintball():
    write("prefabs/weapons/guns/PaintSplat", {"name": "PaintSplat", "components": [
        sprite("PaintSplat0"),
        {"type": "PaintballSplatScript", "fields": {"spriteNamePrefix": "PaintSplat", "minScale": 0.2,
                                                    "maxScale": 0.8, "imageCount": 4}},
        {"type": "destroyThisTimed", "fields": {"destroyTime": 15}}]})
    write("prefabs/weapons/guns/Paintball", {"name": "Paintball", "tag": "Weapon", "layer": 10, "components": [
        sprite("Paintball"),
        {"type": "PaintballGunWeaponScript", "fields": {
            "weaponID": "PaintballGun", "damage": [3, 4], "coins": [0.4, 0.6], "lifetime": 3,
            "woundType": "Bruise", "flightTime": 0.2, "startScale": 1.4, "endScale": 0.5, "destroyAfterAttack": True,
            "spawnSound": ["sounds/PaintballShot"], "bossHitSound": ["sounds/Splat"], "wallHitSound": ["sounds/Splat"],
            "remainsPrefabs": [{"prefab": "prefabs/weapons/guns/PaintSplat"}], "paintColours": PAINT}}]})
    fps_manager("PaintballGun", "FPSWeaponManager", "PaintballGun", {
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/Paintball"}, "maxWeaponCount": [12, 16], "aimMode": 1,
        # A finger on the boss aims at him instead of dragging him.
        "disablePlaySceneDragging": True,
        "tapCooldown": [0.2, 0.15], "holdLaunchEnabled": True, "holdDelay": 0.3, "holdCooldown": [0.2, 0.15],
    }, launch_y=0.09)


def throwers():
    """The sports balls and the stake launcher: first-person launchers at the bottom of the screen."""
    for name, radius in (("SoccerBall", 31), ("BasketBall", 31), ("TennisBall", 21), ("BeachBall", 36)):
        body_prefab(name, "SportBallsWeaponScript", name, {
            "weaponID": "SportsBalls", "damage": [5, 7], "coins": [0.7, 1.0], "woundType": "Bruise",
            "spawnSound": ["sounds/Whoosh"], "wallHitSound": ["sounds/Pop"], "bossHitSound": ["sounds/HitSoft"],
            "spawnScale": 1.5, "bounceForce": 100, "spinBoost": 0.5},
            radius=units(radius), mass=0.4 if name != "BeachBall" else 0.2)
    fps_manager("SportsBalls", "SportBallsWeaponManager", "SportLauncher", {
        "ballPrefabs": [{"prefab": f"prefabs/weapons/guns/{b}"} for b in ("SoccerBall", "BasketBall", "TennisBall", "BeachBall")],
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/SoccerBall"}, "maxWeaponCount": [6, 8], "aimMode": 0,
        "ballSpin": 10, "tapCooldown": [0.3, 0.25],
    }, launch_y=0.08)
    write("prefabs/weapons/guns/LauncherStake", {"name": "LauncherStake", "tag": "Weapon", "layer": 10, "components": [
        sprite("Stake"),
        {"type": "StakeLauncherWeaponScript", "fields": {
            "weaponID": "StakeLauncher", "damage": [8, 12], "coins": [1.0, 1.5], "woundType": "Stab", "lifetime": 30,
            "flightTime": 0.25, "startScale": 1.6, "endScale": 1.0, "destroyAfterAttack": False,
            "spawnSound": ["sounds/StakeShot"], "bossHitSound": ["sounds/BulletHit"], "wallHitSound": ["sounds/Thud"],
            "stickSound": "sounds/Clang", "pinChance": 0.8, "redirectChance": 0.2, "pinTime": 10,
            "explosionForce": 40, "explosionRadius": 0.3,
            "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/BulletHitBlood"}] * 2,
            "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/BulletHitDust"}] * 2}}]})
    fps_manager("StakeLauncher", "StakeLauncherWeaponManagerScript", "StakeLauncher", {
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/LauncherStake"}, "maxWeaponCount": [4, 6], "aimMode": 1,
        "disablePlaySceneDragging": True,
        "tapCooldown": [0.6, 0.45], "reloadTime": [0.6, 0.45], "loadedStake": {"object": "Model/LoadedStake"},
    }, launch_y=0.1, model_children=[{"name": "LoadedStake", "transform": {"position": [0, units(40), -0.1]},
                                      "components": [sprite("Stake")]}])


def mortar_and_missiles():
    particle_effect("MortarBurst", ["#ffffff", "#ffd040", "#f28c28", "#6b4a2b", "#6b4a2b00"], (120, 160),
                    (0.03, 0.07), (0.25, 0.5), (1.8, 1.8, 0), 1.0)
    junior = {"weaponID": "Mortar", "damage": [3, 4], "coins": [0.4, 0.6], "woundType": "Bruise", "lifetime": 3.0,
              "colliderDelay": 0.5, "spawnSound": [], "bossHitSound": ["sounds/HitSoft"], "wallHitSound": ["sounds/Pop"],
              "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2,
              "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/SparkBurst"}] * 2}
    projectile("JuniorBall", "MortarBallJuniorWeaponScript", "JuniorBall", "Mortar", [3, 4], [0.4, 0.6], units(11), None,
               gravity=True, lifetime=3.0, extra=junior, drop=("destroyOnHit", "screenBloodOnHit"), mass=0.2)
    projectile("MortarBall", "MortarBallWeaponScript", "MortarBall", "Mortar", [8, 12], [1.0, 1.5], units(20),
               "sounds/MortarThump", gravity=True, lifetime=5.0, mass=1.0, drop=("destroyOnHit", "screenBloodOnHit"),
               extra={"woundType": "Smash", "juniorPrefab": {"prefab": "prefabs/weapons/guns/JuniorBall"},
                      "juniorCount": [3, 5], "juniorSpread": 30, "explosionForce": 60, "explosionRadius": 0.4,
                      "explosionSound": ["sounds/Explosion"],
                      "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/MortarBurst"}] * 2,
                      "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/MortarBurst"}] * 2})
    wheels = [{"name": f"Wheel{i}", "transform": {"position": [units(-80 + i * 53), units(-35), -0.001]},
               "components": [sprite("Wheel"), {"type": "AutoRotateScript", "fields": {"isRotating": False}}]}
              for i in range(4)]
    write("prefabs/weapons/guns/MortarVehicle", {
        "name": "MortarVehicle", "tag": "Weapon", "layer": 12, "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "SphereCollider", "fields": {"radius": units(60), "center": [0, 0, TANK_REACH]}},
            {"type": "MortarWeaponScript", "fields": {
                "weaponID": "Mortar", "damage": [2, 3], "coins": [0.2, 0.3], "lifetime": 0,
                "cannonballPrefab": {"prefab": "prefabs/weapons/guns/MortarBall"},
                "muzzleFlashPrefab": {"prefab": "prefabs/effects/MuzzleFlash"},
                "shotIntervals": [1.2, 1.0], "reloadTimes": [2.0, 1.5], "ammoPerLoad": [4, 6],
                "driveDirection": [-2.6, -0.62, TANK_Z], "offsetNormal": [-1.1, -0.62, TANK_Z],
                "offsetWide": [-1.3, -0.62, TANK_Z], "offsetOther": [-1.1, -0.62, TANK_Z],
                "offset4by3": [-0.9, -0.95, TANK_Z], "driveTime": 1.5, "shotForce": 380,
                "recoilDirection": [0.02, 0, 0], "spawnSound": ["sounds/TreadRoll"], "bossHitSound": ["sounds/HitHard"],
                "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2}}],
        "children": [
            {"name": "TankBody", "components": [sprite("Mortar")],
             "children": [{"name": "TurretMount", "transform": {"position": [0, units(40), 0]}}] + wheels},
            {"name": "Turret", "transform": {"position": [0, units(40), -0.002]}, "components": [sprite("MortarMount")],
             "children": [{"name": "Barrel", "transform": {"position": [0, 0, 0.001]}, "components": [sprite("MortarTube")],
                           "children": [{"name": "BarrelTip", "transform": {"position": [units(-80), 0, 0]},
                                         "children": [
                                             {"name": "Fuse", "transform": {"position": [0, units(24), 0]},
                                              "components": [{"type": "ParticleEmitter", "fields": {
                                                  "emit": False, "minEmission": 40, "maxEmission": 50,
                                                  "minSize": 0.01, "maxSize": 0.025, "minEnergy": 0.15,
                                                  "maxEnergy": 0.3, "rndVelocity": [0.3, 0.3, 0],
                                                  "doesAnimateColor": True,
                                                  "colorAnimation": ["#fff7c0", "#ffd040", "#ff9020", "#c04010",
                                                                     "#40100000"]}}]},
                                             {"name": "Muzzle", "transform": {"position": [units(-20), 0, 0]}}]}]}]},
        ]})
    write("prefabs/weapons/managers/MortarManager", {"name": "MortarManager", "components": [
        {"type": "CannonWeaponManager", "fields": {"weaponID": "Mortar",
                                                   "weaponPrefab": {"prefab": "prefabs/weapons/guns/MortarVehicle"}}}]})
    projectile("HomingMissile", "RocketWeaponScript", "HomingMissile", "HomingMissiles", [12, 18], [1.5, 2.2], 0.025,
               "sounds/RocketLaunch", lifetime=8.0, drop=("destroyOnHit", "screenBloodOnHit"),
               extra={"woundType": "Scorch", "isHoming": True, "homingForce": 100, "maxSpeed": 2.0, "turnSpeed": 500,
                      "rocketBlastPrefabs": [{"prefab": "prefabs/effects/BoltBlast"}] * 2,
                      "rocketSeverChance": [0.05, 0.1], "explosionForce": 90, "explosionRadius": 0.55,
                      "explosionSound": ["sounds/Explosion"], "smokeTrail": {"object": "Smoke"}},
               children=[{"name": "Smoke", "transform": {"position": [0, units(-55), 0.001]},
                          "components": [{"type": "ParticleSystem", "fields": {
                              "startLifetime": 0.5, "startSpeed": 0.5, "startSize": 0.06, "startColor": "#c9d1d9",
                              "emissionRate": 40, "coneAngle": 20}}]}])
    write("prefabs/weapons/managers/HomingMissilesManager", {"name": "HomingMissilesManager", "components": [
        {"type": "HomingMissileWeaponManager", "fields": {
            "weaponID": "HomingMissiles", "weaponPrefab": {"prefab": "prefabs/weapons/guns/HomingMissile"},
            "maxWeaponCount": [5, 8], "tapCooldown": [0.5, 0.4], "launchForce": 150, "fixedLaunchForce": True}}]})


# The crosshair's three pieces sit on a circle about the head, each pointing at its centre.
NUKE_POINTER_TURNS = [0, 120, -120]
NUKE_PROGRESS_SEGMENTS = 7


def nuclear_strike():
    particle_effect("NukeBlast", ["#ffffff", "#fff7c0", "#ffd040", "#f28c28", "#6b4a2b00"], (260, 320),
                    (0.12, 0.3), (0.6, 1.2), (3.5, 3.5, 0), 2.0, speed=(0, 1.2, 0))
    write("prefabs/weapons/guns/NuclearBomb", {"name": "NuclearBomb", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            # Moved by the bomb itself, a fixed step a frame: nothing it meets stops it.
            {"type": "Rigidbody", "fields": {"mass": 1.0, "useGravity": False, "isKinematic": True, "constraints": 56}},
            {"type": "SphereCollider", "fields": {"radius": units(40)}},
            sprite("NukeBomb"),
            {"type": "NuclearWeaponScript", "fields": {
                "weaponID": "NuclearStrike", "damage": [12, 18], "coins": [1.5, 2.2], "woundType": "Scorch",
                "spawnSound": ["sounds/Whoosh"], "explosionSound": ["sounds/Explosion"],
                "explosionForce": 220, "explosionRadius": 2.5, "explosionUpwardsModifier": 1.0,
                "blastEffectPrefabs": [{"prefab": "prefabs/effects/NukeBlast"}] * 2,
                "detonationHeight": -0.75, "lifetimeAfterStart": 6.0, "blastInterval": 0.5}}]})
    rings = [{"name": f"Ring{i}", "transform": {"position": [0, 0, -0.001 * i]}, "components": [sprite(art)]}
             for i, art in enumerate(("NukeRingOuter", "NukeRingMiddle", "NukeRingInner"))]
    pointers = [{"name": f"Pointer{i}", "transform": {"rotation": [0, 0, turn]}, "components": [sprite("NukePointer")]}
                for i, turn in enumerate(NUKE_POINTER_TURNS)]
    half = (NUKE_PROGRESS_SEGMENTS - 1) / 2
    progress = [{"name": f"Progress{i}", "transform": {"position": [round((i - half) * units(40), 4), -0.24, -0.004]},
                 "components": [sprite("NukeProgress")]} for i in range(NUKE_PROGRESS_SEGMENTS)]
    glow = {"name": "Glow", "transform": {"position": [0, 0, 0.001]}, "components": [sprite("NukeGlow")]}
    faded = ["Glow"] + [f"Ring{i}" for i in range(3)] + [f"Pointer{i}" for i in range(3)]
    aim = {"name": "NukeAim", "components": [{"type": "NukeAimScript", "fields": {
        "rings": [{"object": f"NukeAim/Ring{i}", "component": "Transform"} for i in range(3)],
        "pointers": [{"object": f"NukeAim/Pointer{i}", "component": "Transform"} for i in range(3)],
        "progressSprites": [{"object": f"NukeAim/Progress{i}", "component": "SpriteRenderer"}
                            for i in range(NUKE_PROGRESS_SEGMENTS)],
        "fadeSprites": [{"object": f"NukeAim/{name}", "component": "SpriteRenderer"} for name in faded],
        "openRadius": 1.6, "fullAimTime": 3.5}}],
        "children": [glow] + rings + pointers + progress}
    fps_manager("NuclearStrike", "NuclearWeaponManagerScript", "NukeConsole", {
        "weaponPrefab": {"prefab": "prefabs/weapons/guns/NuclearBomb"}, "maxWeaponCount": [2, 2], "aimMode": 0,
        # A finger on the boss holds the crosshair instead of dragging him.
        "disablePlaySceneDragging": True,
        "nukeAim": {"object": "NukeAim", "component": "NukeAimScript"},
        "launchSound": "sounds/NukeLaunch", "launchSound2": "sounds/AlarmSiren", "aimStartSound": "sounds/ChargeBeep",
        "aimBeepSound": "sounds/AimBeep", "launchSound2Volume": 0.8, "nukeHeight": 2.5, "aimTimeToLaunch": 2.5,
        "launchDelay": 2.0, "relaunchDelay": 10.0, "touchBeginCooldown": 1.5,
    }, launch_y=0.08, children=[aim])


ROCKET_TUBES = 4
# The truck's pictures stand in front of the stage's props; its collider stays on the weapons' plane.
VEHICLE_ART_Z = -0.1
# The truck is drawn larger than its art, and lowered so its wheels stand on the floor (its
# position is 0.2 above it).
TRUCK_SCALE = 1.4
TRUCK_DROP = -0.09


def rocket_vehicle():
    write("prefabs/weapons/guns/MiniRocket", {"name": "MiniRocket", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            # The air's drag lets the steering pull the rocket round onto its target instead of
            # circling it at full speed.
            {"type": "Rigidbody", "fields": {"mass": 0.05, "useGravity": False, "drag": 1.5, "constraints": 56}},
            {"type": "SphereCollider", "fields": {"radius": units(12)}},
            sprite("MiniRocket"),
            {"type": "MultiRocketBulletScript", "fields": {
                "weaponID": "MultiRocket", "damage": [3, 4], "coins": [0.4, 0.6], "woundType": "Scorch", "lifetime": 30.0,
                "spawnSound": ["sounds/BottleWhistle"], "bossHitSound": ["sounds/BulletHit"], "wallHitSound": ["sounds/Thud"],
                "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/BoltBlast"}] * 2,
                "explosionPrefabsOnWall": [{"prefab": "prefabs/effects/BulletHitDust"}] * 2,
                "destroyAfterHit": True, "stickToBoss": False, "stickToOther": False,
                "isHoming": True, "homingForce": 100, "maxSpeed": 2.0, "turnSpeed": 500,
                "severChance": [0.0, 0.05], "seekBossMinDelay": 10, "seekBossMaxDelay": 15, "wanderInterval": 1.5}}]})
    # Tubes open to the left out of the rack's pivot at its back; a tube's +y is the way its rocket flies.
    tubes = [{"name": f"Tube{i}", "transform": {"position": [units(-140 + i * 34), units(14), 0], "rotation": [0, 0, 90]}}
             for i in range(ROCKET_TUBES)]
    big = [TRUCK_SCALE, TRUCK_SCALE, 1]
    at = lambda x, y, z: [units(x * TRUCK_SCALE), round(units(y * TRUCK_SCALE) + TRUCK_DROP, 4), z]
    wheel = lambda name, x: {"name": name, "transform": {"position": at(x, -52, VEHICLE_ART_Z - 0.001), "scale": big},
                             "components": [sprite("Wheel"), {"type": "AutoRotateScript", "fields": {"isRotating": False}}]}
    write("prefabs/weapons/guns/RocketVehicle", {"name": "RocketVehicle", "tag": "Weapon", "layer": 12,
        "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "BoxCollider", "fields": {"size": [units(330 * TRUCK_SCALE), units(140 * TRUCK_SCALE), 0.2],
                                               "center": [0, TRUCK_DROP, 0]}},
            {"type": "MultiRocketWeaponScript", "fields": {
                "weaponID": "MultiRocket", "damage": [3, 4], "coins": [0.3, 0.45], "woundType": "Bruise",
                # The truck leaves by itself after its four visits, however long its salvos hold it.
                "lifetime": 0,
                "spawnSound": ["sounds/TreadRoll"], "bossHitSound": ["sounds/HitHard"],
                "explosionPrefabsOnBoss": [{"prefab": "prefabs/effects/SparkBurst"}] * 2,
                "explosionForce": 40, "explosionRadius": 0.3,
                "rocketPrefab": {"prefab": "prefabs/weapons/guns/MiniRocket"},
                "tubeFlashPrefab": {"prefab": "prefabs/effects/MuzzleFlash"},
                "launcherRack": {"object": "Rack"}, "frontWheel": {"object": "FrontWheel"},
                "backWheel": {"object": "BackWheel"},
                "tubes": [{"object": f"Rack/Tube{i}", "component": "Transform"} for i in range(ROCKET_TUBES)],
                "rocketsPerSalvo": [12, 24], "rocketInterval": [0.2, 0.1], "salvoCooldown": [2, 2],
                "rackPause": [0.5, 0.25], "stayTime": 120, "driveDistance": 0.4, "driveTime": 1.0, "visits": 4}}],
        "children": [
            {"name": "Body", "transform": {"position": at(0, 0, VEHICLE_ART_Z), "scale": big},
             "components": [sprite("RocketTruck")]},
            {"name": "Rack", "transform": {"position": at(150, 36, VEHICLE_ART_Z + 0.001), "scale": big},
             "components": [sprite("RocketRack")], "children": tubes},
            wheel("FrontWheel", -110), wheel("BackWheel", 120)]})
    write("prefabs/weapons/managers/MultiRocketManager", {"name": "MultiRocketManager", "components": [
        {"type": "MultiRocketWeaponManager", "fields": {
            "weaponID": "MultiRocket", "weaponPrefab": {"prefab": "prefabs/weapons/guns/RocketVehicle"},
            # One truck at a time: a touch while it is out makes no second one.
            "maxWeaponCount": [1, 1], "refuseWhenFull": True, "tapCooldown": [0.5, 0.5]}}]})


# The panel's pictures stand this far above its position, so its bottom edge stays on the screen.
PANEL_LIFT = 0.06


def naughty_or_nice():
    particle_effect("CoalPuff", ["#ffffff", "#8a96a3", "#3a4f7a", "#2b2d42", "#2b2d4200"], (60, 90),
                    (0.02, 0.05), (0.3, 0.5), (1.0, 1.0, 0), 0.8)
    particle_effect("GiftSparkle", ["#ffffff", "#fff7c0", "#f6c453", "#d7263d", "#d7263d00"], (70, 100),
                    (0.02, 0.04), (0.3, 0.5), (1.2, 1.2, 0), 0.8)
    particle_effect("StarGiftBurst", ["#ffffff", "#f6c453", "#8c5bd9", "#5bc0eb", "#5bc0eb00"], (140, 180),
                    (0.03, 0.06), (0.4, 0.7), (1.8, 1.8, 0), 1.0)
    particle_effect("PresentBurn", ["#fff7c0", "#ffd040", "#ff9020", "#c04010", "#40100000"], (40, 60),
                    (0.02, 0.05), (0.2, 0.35), (0.6, 0.6, 0), 0.6, speed=(0, 0.6, 0))
    flame = {"name": "Flame", "active": False, "transform": {"position": [0, units(44), -0.004]}, "components": [
        {"type": "SpriteRenderer", "fields": {"collection": "sprites/Handheld", "spriteName": "CandleFlame"}},
        {"type": "SphereCollider", "fields": {"radius": 0.06, "isTrigger": True}},
        {"type": "SpinningTorchFlameScript", "fields": {}}]}
    write("prefabs/weapons/guns/Present", {"name": "Present", "tag": "Weapon", "layer": PROJECTILE_LAYER,
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.2, "useGravity": True, "constraints": 56}},
            {"type": "BoxCollider", "fields": {"size": [units(54), units(56), 0.05]}},
            sprite("PresentNaughty"),
            {"type": "NaughtyNiceWeaponScript", "fields": {
                "weaponID": "NaughtyNiceLauncher", "damage": [3, 5], "coins": [0.4, 0.7], "woundType": "Bruise",
                # Presents stay where they stick until the live cap or their time removes them.
                "lifetime": 20.0, "destroyAfterHit": False,
                "spawnSound": ["sounds/PresentDrop"], "bossHitSound": ["sounds/HitSoft"], "wallHitSound": ["sounds/Thud"],
                "explosionForce": 20, "explosionRadius": 0.2,
                "impactEffects": [{"prefab": f"prefabs/effects/{e}"} for e in ("CoalPuff", "GiftSparkle", "StarGiftBurst")],
                "flame": {"object": "Flame"}, "flameChance": 0.3, "specialGiftChance": 0.1,
                "burnEffect": {"prefab": "prefabs/effects/PresentBurn"}}}],
        "children": [flame]})

    def button(name, x, art):
        return {"name": name, "transform": {"position": [x, units(-30) + PANEL_LIFT, -0.002]}, "components": [
            sprite(art),
            # The area the weapon tests the finger against (a trigger: presents fall through it).
            {"type": "BoxCollider", "fields": {"size": [units(170), units(110), 0.2], "isTrigger": True}},
            {"type": "NaughtyNiceButton", "fields": {
                "upSpriteName": art, "downSpriteName": art + "Down", "pressedSpriteName": art,
                "downSound": "sounds/ButtonClick", "pressedSound": "sounds/PresentDrop",
                "targetScale": 1.1, "scaleTime": 0.05, "pressedWaitTime": 0.3}}]}
    write("prefabs/weapons/managers/NaughtyNiceLauncherManager", {"name": "NaughtyNiceLauncherManager", "components": [
        {"type": "NaughtyNiceWeaponManager", "fields": {
            "weaponID": "NaughtyNiceLauncher", "weaponPrefab": {"prefab": "prefabs/weapons/guns/Present"},
            # A volley is a tenth of the cap, plus one: three presents, four upgraded.
            "maxWeaponCount": [20, 35], "tapCooldown": [0.6, 0.5], "holdCooldown": [1.2, 1.0],
            "holdLaunchEnabled": True, "holdDelay": 0.5, "launchForce": 0, "fixedLaunchForce": True,
            "disablePlaySceneDragging": True, "tabletPosition": [1.0, -1.1, -5.0],
            "naughtyButton": {"object": "Naughty", "component": "NaughtyNiceButton"},
            "niceButton": {"object": "Nice", "component": "NaughtyNiceButton"},
            "naughtyArea": {"object": "Naughty", "component": "BoxCollider"},
            "niceArea": {"object": "Nice", "component": "BoxCollider"},
            "bossLabel": {"object": "Label"}}}],
        "children": [
            {"name": "Tablet", "transform": {"position": [0, PANEL_LIFT, 0]}, "components": [sprite("NNTablet")]},
            button("Naughty", units(-105), "NNButtonNaughty"), button("Nice", units(105), "NNButtonNice"),
            {"name": "Label", "transform": {"position": [0, units(110) + PANEL_LIFT, -0.002]}, "components": [
                {"type": "SpriteText", "fields": {"text": "", "font": "fonts/Myriad", "material": "fonts/Myriad",
                                                  "characterSize": 0.045, "maxWidth": units(400), "anchor": 4,
                                                  "alignment": 1, "color": "#ffffff"}}]}]})


def fifth_family():
    small_sticking()
    sky_strikes()
    paintball()
    throwers()
    mortar_and_missiles()
    nuclear_strike()
    rocket_vehicle()
    naughty_or_nice()


def main():
    sprite_collection()
    effects()
    projectiles()
    managers()
    second_family()
    third_family()
    fourth_family()
    fifth_family()


if __name__ == "__main__":
    main()
