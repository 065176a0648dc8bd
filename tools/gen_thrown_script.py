#!/usr/bin/env python3
"""Writes data/scripts/thrown_swipes.json (and thrown_taps.json, below): throws at the boss for the thrown objects. Every 80
frames a finger lands to one side of the screen and swipes toward the boss (a throw), between
them a quick tap on the boss (a drop or placement where the weapon spawns at the finger). The
spacing lets a fused grenade go off before the cap of live grenades evicts it. The same script
serves every object of the thrown family: run it with --weapon NAME.

    python3 tools/gen_thrown_script.py [data-folder]
"""
import json
import math
import os
import sys

# Throws stop here. The rest until the reset lets the last ones play out: the fuses of the grenades
# dropped on the boss burn down, and he gets up and walks over the peels. Then the menu's reset
# reloads the stage, which takes every shard with it; the run ends soon after, well inside a stuck
# shard's own lifetime.
THROWS_END = 840
RESET_AT = 1140
FRAMES = 1260
HUD = "/game/hud/"
BOSS = (860, 260)
STARTS = [(400, 520), (1200, 520), (460, 200), (1220, 240), (860, 640)]


def throws():
    out = []
    frame = 20
    k = 0
    while frame < THROWS_END:
        sx, sy = STARTS[k % len(STARTS)]
        # A throw: down, two moves toward the boss within a few frames, up.
        out.append({"frame": frame, "finger": 0, "phase": "began", "x": sx, "y": sy})
        mx, my = (sx + BOSS[0]) // 2, (sy + BOSS[1]) // 2
        out.append({"frame": frame + 2, "finger": 0, "phase": "moved", "x": mx, "y": my})
        out.append({"frame": frame + 4, "finger": 0, "phase": "ended", "x": BOSS[0], "y": BOSS[1]})
        # A tap on the boss.
        tx, ty = BOSS[0] + (k % 3 - 1) * 30, BOSS[1] + 20
        out.append({"frame": frame + 40, "finger": 0, "phase": "began", "x": tx, "y": ty})
        out.append({"frame": frame + 42, "finger": 0, "phase": "ended", "x": tx, "y": ty})
        frame += 80
        k += 1
    return out


def tap_at(pointer, delay=2, timing="delay"):
    return [{timing: delay, "finger": 0, "phase": "began", "at": pointer, "x": 0, "y": 0},
            {"delay": 2, "finger": 0, "phase": "ended", "at": pointer, "x": 0, "y": 0}]


def menu_reset(delay=1, timing="delay"):
    """The menu's reset: the menu button, then (once the menu is open and its panel has slid in) the
    reset button where the report shows it; then waits until the stage has reloaded and no shard
    is left (they go with the stage, not by time)."""
    return (tap_at(HUD + "menuButtonScreen", delay, timing) +
            [{"wait": HUD + "menuOpen", "equals": True, "timeout": 5, "delay": 1}] +
            tap_at(HUD + "resetButtonScreen", 30) +
            [{"wait": "/game/stageResets", "atLeast": 1, "timeout": 2, "delay": 1},
             {"wait": "/game/liveShards", "equals": 0, "timeout": 1, "delay": 1}])


def reset_tap():
    return menu_reset(RESET_AT, "frame")


# The objects that go off at a tap (the balloon bomb): a tap beside the boss's head places one, a
# second tap on the same spot a few frames later sets it off.
TAP_SPOTS = [(760, 360), (540, 360), (700, 460), (600, 300)]


def tap_pairs():
    out = []
    frame = 20
    k = 0
    while frame < THROWS_END:
        x, y = TAP_SPOTS[k % len(TAP_SPOTS)]
        for start in (frame, frame + 8):
            out.append({"frame": start, "finger": 0, "phase": "began", "x": x, "y": y})
            out.append({"frame": start + 2, "finger": 0, "phase": "ended", "x": x, "y": y})
        frame += 60
        k += 1
    return out


# The pinata: a tap above the boss hangs one under the roof over him; then a long drag (longer
# than a swipe, so it makes no second pinata) lifts him by his body under it and swings him from
# side to side, so his head and arms knock it until it bursts and its candy rains on him.
PINATA_FRAMES = 720
PINATA_TAP = (640, 560)
PINATA_GRAB = (640, 250)
PINATA_LIFT_Y = 480
PINATA_SWING = 160


def pinata_run():
    out = [{"frame": 60, "finger": 0, "phase": "began", "x": PINATA_TAP[0], "y": PINATA_TAP[1]},
           {"frame": 62, "finger": 0, "phase": "ended", "x": PINATA_TAP[0], "y": PINATA_TAP[1]}]
    frame = 100
    x, y = PINATA_GRAB
    out.append({"frame": frame, "finger": 0, "phase": "began", "x": x, "y": y})
    for i in range(1, 31):
        y = PINATA_GRAB[1] + (PINATA_LIFT_Y - PINATA_GRAB[1]) * i // 30
        out.append({"frame": frame + i, "finger": 0, "phase": "moved", "x": x, "y": y})
    frame += 30
    for i in range(1, 241):
        x = PINATA_GRAB[0] + round(PINATA_SWING * math.sin(i * 2 * math.pi / 40))
        out.append({"frame": frame + i, "finger": 0, "phase": "moved", "x": x, "y": y})
    out.append({"frame": frame + 241, "finger": 0, "phase": "ended", "x": x, "y": y})
    return out


# The light bulbs: two thrown at the boss from the left (the bulbs alternate their looks, so one of
# them splits into halves as it breaks), then the first free half is dragged into the boss's body,
# again until a half is stuck in him; then the menu's reset.
BULB_FRAMES = 1500
BULB_START = (380, 420)
HALF = "/game/thrownParts/bulbHalvesScreen/0"


def bulb_run():
    at_boss = {"at": "/game/bossScreen", "x": BOSS[0], "y": BOSS[1]}
    throw = [{"delay": 30, "finger": 0, "phase": "began", "x": BULB_START[0], "y": BULB_START[1]},
             {"delay": 2, "finger": 0, "phase": "moved", "x": (BULB_START[0] + BOSS[0]) // 2,
              "y": (BULB_START[1] + BOSS[1]) // 2},
             dict({"delay": 2, "finger": 0, "phase": "ended"}, **at_boss)]
    # The half is picked up where it lies and swung in from the boss's left, through his body.
    drag = [{"delay": 40, "finger": 0, "phase": "began", "at": HALF, "x": BULB_START[0], "y": 160}]
    drag += [dict({"delay": 2, "finger": 0, "phase": "moved", "dx": dx, "dy": 0}, **at_boss)
             for dx in (-240, -180, -120, -60, 0, 40)]
    drag.append(dict({"delay": 2, "finger": 0, "phase": "ended", "dx": 40}, **at_boss))
    out = [{"repeat": throw + throw + drag, "until": "/game/thrownParts/bulbHalvesStuck", "atLeast": 1,
            "timeout": 15}]
    return out + menu_reset(60)


# The whole family in one run, from the seeded save that owns every object (e2e_seed_save DIR
# thrown): the stage's ice cube is in hand at the start (it has no row in the menu); every other
# object is taken the way a player takes it: the menu button, the Throwables tab, the list dragged
# up until the object's row is well inside the window, its row tapped. Each object is then used
# with its own touches until the report shows it hurting the boss (the vortex, which only pulls,
# for a fixed time), a short pause lets fuses and shards finish, and the next object follows.
# At the end the menu's reset button reloads the stage while shards are about; they go with it.
EVERY_FRAMES = 8400
ROW_LOW = 140  # the lowest screen height a row is tapped at (the window's bottom lies near 110)
LIST = (1035, 250)
DAMAGE = "/game/run/damageByWeapon/"
# In the menu's order, so the list only ever scrolls one way (it keeps its place between visits).
EVERY_OBJECT = [("Dumbbell", "swipes"), ("Banana", "swipes"), ("Plates", "swipes"), ("PopBottles", "taps"),
                ("LiquorBottles", "swipes"), ("MingVase", "swipes"), ("Grenade", "fused"),
                ("LightBulbs", "swipes"), ("Teapot", "swipes"), ("BalloonBomb", "taps"), ("Pinata", "pinata"),
                ("Stickers", "swipes"), ("Vortex", "swipes"), ("PumpkinGrenade", "fused"), ("RandomGrenade", "fused"),
                ("CartoonBomb", "fused"), ("VortexGrenade", "fused"),
                # Two rows above the last, still in the window: its burning shards are the ones
                # alive when the stage reloads.
                ("Molotov", "swipes")]


def relative(moves, first=2):
    """Frame-stamped touches as entries each due a number of frames after the one before."""
    out, last = [], None
    for move in sorted(moves, key=lambda entry: entry["frame"]):
        entry = {key: value for key, value in move.items() if key != "frame"}
        entry = dict({"delay": first if last is None else move["frame"] - last}, **entry)
        out.append(entry)
        last = move["frame"]
    return out


def take_from_menu(weapon, tab="Throwables"):
    x, y = LIST
    # A slow drag up with a rest before the lift, so the list moves by the drag and does not fly on.
    scroll = [{"delay": 2, "finger": 0, "phase": "began", "x": x, "y": y}]
    scroll += [{"delay": 2, "finger": 0, "phase": "moved", "x": x, "y": y + dy} for dy in range(10, 90, 10)]
    scroll += [{"delay": 10, "finger": 0, "phase": "moved", "x": x, "y": y + 80},
               {"delay": 2, "finger": 0, "phase": "ended", "x": x, "y": y + 80}]
    return (tap_at(HUD + "menuButtonScreen", 20) +
            [{"wait": HUD + "menuOpen", "equals": True, "timeout": 5, "delay": 1}] +
            tap_at(HUD + "categoriesScreen/" + tab, 20) +
            [{"repeat": scroll, "until": HUD + "rowsScreen/" + weapon + "/1", "atLeast": ROW_LOW, "timeout": 10,
              "delay": 20}] +
            tap_at(HUD + "rowsScreen/" + weapon, 20) +
            [{"wait": HUD + "weaponSelectedFromMenu", "equals": weapon, "timeout": 5, "delay": 1}])


def use(weapon, how):
    if how == "taps":  # placed beside his head wherever he is, then touched at the same spot
        cycle = []
        for dx in (110, -110):
            pair = relative([m for m in tap_pairs() if m["frame"] < 80], 20)
            for entry in pair:
                entry.update({"at": "/game/bossHeadScreen", "dx": dx, "dy": -60, "x": 0, "y": 0})
            cycle += pair
    elif how == "pinata":
        cycle = relative(pinata_run(), 20)
        cycle[2] = dict(cycle[2], at="/game/bossScreen")  # the grab: on the boss wherever he lies
    elif how == "fused":  # one throw at a time, so each goes off before the cap of live ones takes it
        cycle = throw_and_tap()[:3] + PAUSE + PAUSE
    else:
        cycle = throw_and_tap()
    if weapon == "Vortex":  # it pulls and bursts and hurts no one itself: a few throws, timed
        return cycle * 4
    return [{"repeat": cycle, "until": DAMAGE + weapon, "atLeast": 0.001, "timeout": 25, "delay": 1}]


# Nothing for a while: a wait on what is always in the report.
PAUSE = [{"wait": "/game/stageName", "delay": 90}]


def throw_and_tap():
    """One throw and one tap of throws(), aimed at the boss wherever he is now: from one side of
    the screen or the other by turns (the block's passes alternate between two throws)."""
    cycle = []
    for k in (0, 1):
        moves = relative([m for m in throws() if 80 * k <= m["frame"] < 80 * (k + 1)], 20)
        for entry in (moves[2], moves[3], moves[4]):
            entry["at"] = "/game/bossScreen"
        moves[3]["dx"], moves[3]["dy"] = (k * 2 - 1) * 30, 20
        moves[4]["dx"], moves[4]["dy"] = (k * 2 - 1) * 30, 20
        cycle += moves
    return cycle


def every_object_run():
    out = throw_and_tap()
    out = [{"repeat": out, "until": DAMAGE + "FastFoodIceCube", "atLeast": 0.001, "timeout": 25, "delay": 1}]
    for weapon, how in EVERY_OBJECT:
        out += take_from_menu(weapon) + use(weapon, how) + (PAUSE if weapon != EVERY_OBJECT[-1][0] else [])
    # The reset is tapped while shards are about (a run that gives up here made none).
    return out + [{"wait": "/game/liveShards", "atLeast": 1, "timeout": 5, "delay": 1}] + menu_reset()


REST_FRAMES = 26000
# The rest run's screen shapes: the size, the pixels a world unit takes on it (the 4:3 camera shows
# more of the room) and the file's suffix.
REST_SHAPES = [("1280x720", 360, ""), ("960x720", 270, "_4x3"), ("1680x720", 360, "_21x9")]
PARTS = "/game/thrownParts/"
# The rest of the family, in the Throwables tab's order, with how each is used and the tally that
# shows it at work (damage, or the object's own deed where it hurts nobody itself).
REST = [("Landmine", "swipes", DAMAGE + "Landmine"), ("Chocolate", "swipes", DAMAGE + "Chocolate"),
        ("BearTrap", "feet", PARTS + "trapHolds"), ("Egg", "swipes", DAMAGE + "Egg"),
        ("Caltrops", "swipes", DAMAGE + "Caltrops"), ("StickyBomb", "swipes", PARTS + "bombsStuck"),
        ("C4", "charges", DAMAGE + "C4"), ("ChocolateBox", "fused", DAMAGE + "ChocolateBox"),
        ("ChristmasTree", "boss", DAMAGE + "ChristmasTree"), ("PotatoChips", "chips", PARTS + "zitsMade"),
        ("FireHydrant", "beside", PARTS + "hydrantRides"), ("Football", "swipes", DAMAGE + "Football"),
        ("Balloons", "crown", PARTS + "balloonsTied"), ("SnowmanBomb", "fused", DAMAGE + "SnowmanBomb")]


def tap_on(pointer, dx=0, dy=0, delay=20):
    return [{"delay": delay, "finger": 0, "phase": "began", "at": pointer, "dx": dx, "dy": dy, "x": 0, "y": 0},
            {"delay": 2, "finger": 0, "phase": "ended", "at": pointer, "dx": dx, "dy": dy, "x": 0, "y": 0}]


def scroll_list(tab):
    """One slow drag of the open menu's list upward from low on it (below the tab's button, so the
    drag finds the list on every screen shape), with a rest before the lift so it does not fly on."""
    at = HUD + "categoriesScreen/" + tab
    drag = [{"delay": 2, "finger": 0, "phase": "began", "at": at, "dx": 0, "dy": -420, "x": 0, "y": 0}]
    drag += [{"delay": 2, "finger": 0, "phase": "moved", "at": at, "dx": 0, "dy": -420 + dy, "x": 0, "y": 0}
             for dy in range(10, 90, 10)]
    return drag + [{"delay": 10, "finger": 0, "phase": "moved", "at": at, "dx": 0, "dy": -340, "x": 0, "y": 0},
                   {"delay": 2, "finger": 0, "phase": "ended", "at": at, "dx": 0, "dy": -340, "x": 0, "y": 0}]


def take_row(weapon, tab="Throwables"):
    return (tap_at(HUD + "menuButtonScreen", 20) +
            [{"wait": HUD + "menuOpen", "equals": True, "timeout": 5, "delay": 1}] +
            tap_at(HUD + "categoriesScreen/" + tab, 20) +
            [{"wait": HUD + "rowsScreen/" + weapon, "timeout": 5, "delay": 20}] +
            [{"repeat": scroll_list(tab), "until": HUD + "rowsScreen/" + weapon + "/1", "atLeast": ROW_LOW,
              "timeout": 10, "delay": 20}] +
            tap_at(HUD + "rowsScreen/" + weapon, 20) +
            [{"wait": HUD + "weaponSelectedFromMenu", "equals": weapon, "timeout": 5, "delay": 1}])


def chips_hold(unit=360):
    """The bag held above and right of his head, so the chips it drops (0.45 left of and 0.4 below
    the finger, UNIT pixels a world unit) fall on his face, for a second and a half."""
    at = {"at": "/game/bossHeadScreen", "dx": round(0.45 * unit), "dy": round(0.42 * unit), "x": 0, "y": 0}
    hold = [dict({"delay": 20, "finger": 0, "phase": "began"}, **at)]
    hold += [dict({"delay": 3, "finger": 0, "phase": "moved"}, **at) for _ in range(30)]
    return hold + [dict({"delay": 2, "finger": 0, "phase": "ended"}, **at)]


def drop_on_head(unit):
    return tap_on("/game/bossHeadScreen", 0, round(0.3 * unit)) + PAUSE + PAUSE + PAUSE


def use_rest(weapon, how, tally, unit=360):
    if how == "charges":  # three charges on him, then the detonator where the report draws it
        cycle = tap_on("/game/bossScreen", -40) + tap_on("/game/bossScreen", 40) + tap_on("/game/bossHeadScreen")
        cycle += tap_on(PARTS + "detonatorScreen", delay=30) + PAUSE
    elif how == "feet":  # put down on the floor, then he is carried by his head and let go over it, feet first
        cycle = [{"wait": "/game/bossState", "equals": 2, "timeout": 20, "delay": 1}]
        cycle += tap_on("/game/propsScreen/FrogJar", round(1.1 * unit), round(0.3 * unit))
        over = {"at": "/game/propsScreen/FrogJar", "dx": round(1.1 * unit), "dy": round(1.05 * unit), "x": 0, "y": 0}
        cycle += [{"delay": 40, "finger": 0, "phase": "began", "at": "/game/bossHeadScreen", "x": 0, "y": 0}]
        # held still over it a while, so he hangs from his head with his feet down before he is let go
        cycle += [dict({"delay": 3, "finger": 0, "phase": "moved"}, **over) for _ in range(30)]
        cycle += [dict({"delay": 2, "finger": 0, "phase": "ended"}, **over)] + PAUSE
    elif how == "crown":  # tied at the top of his head, so the balloon rises clear of him at once
        cycle = tap_on("/game/bossHeadScreen", 0, round(0.12 * unit)) + PAUSE
    elif how == "boss":  # put down on him by a tap
        cycle = tap_on("/game/bossScreen") + PAUSE
    elif how == "beside":  # he is carried to the room's middle, then the hydrant stood left of him once he is up,
        # until its jet has held him long enough for a ride (it points right; a knocked-out boss is not caught, nor one
        # pressed into a corner). The jet wears him down before it catches him unless he is well: out cold, the
        # heart (shown only then) wakes him at his full strength for the next try.
        wake = [{"repeat": tap_on(HUD + "heartButtonScreen", delay=10), "until": "/game/bossState", "atLeast": 1,
                 "timeout": 20, "delay": 1}]
        cycle = []
        for reach in (0.25, 0.44):
            cycle += wake + [{"wait": "/game/bossState", "equals": 2, "timeout": 40, "delay": 1}]
            # carried by his body to the floor's middle (right of the frog jar, wherever he stood) and let go there
            middle = {"at": "/game/propsScreen/FrogJar", "dx": round(1.2 * unit), "dy": round(0.7 * unit), "x": 0, "y": 0}
            cycle += [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/bossScreen", "x": 0, "y": 0}]
            cycle += [dict({"delay": 3, "finger": 0, "phase": "moved"}, **middle) for _ in range(10)]
            cycle += [dict({"delay": 2, "finger": 0, "phase": "ended"}, **middle)] + PAUSE
            cycle += [{"wait": "/game/bossState", "equals": 2, "timeout": 40, "delay": 1}]
            cycle += tap_on("/game/bossScreen", -round(reach * unit), -round(0.11 * unit)) + PAUSE * 4
    elif how == "chips":
        cycle = chips_hold(unit)
    elif how == "fused":  # dropped on his head from just above, to go off there
        cycle = drop_on_head(unit)
    else:
        cycle = throw_and_tap()
    return [{"repeat": cycle, "until": tally, "atLeast": 0.001 if tally.startswith(DAMAGE) else 1,
             "timeout": 90 if how == "beside" else 30, "delay": 1}]


def quiet():
    """Waits until the narrator's line (the tip a newly taken object brings) has gone and its bubble
    has faded, so that it covers nothing the object then does."""
    return [{"wait": HUD + "narratorLine", "equals": "", "timeout": 12, "delay": 1},
            {"wait": "/game/stageName", "delay": 30}]


def take_quietly(weapon, tab="Throwables"):
    return take_row(weapon, tab) + quiet()


def mine_tower(unit):
    """Mines dropped one on another on the floor right of the frog jar (away from where he stands),
    each once the one below has landed, until their links have held a tower of three. The live
    count comes and goes between the drops (the oldest mine goes as a new one comes, a hard landing
    breaks a link), so the drops stop on the most it has held."""
    drop = tap_on("/game/propsScreen/FrogJar", round(0.55 * unit), round(0.9 * unit), delay=40)
    return [{"repeat": drop, "until": PARTS + "towerLinksMost", "atLeast": 2, "timeout": 20, "delay": 1}]


PART_ICONS = "/game/progression/partIconsScreen"


def keep_parts():
    """A workshop part he dropped, once picked up (by a tap near it or by itself after a while), waits in the middle
    of the screen as a "?" until it is tapped: tapped, as a player does, until it has shown itself and gone to the
    stock, so it hides nothing the next object does."""
    return [{"repeat": tap_on(PART_ICONS + "/0", delay=10), "until": PART_ICONS, "equals": [], "timeout": 10,
             "delay": 1}]


def thrown_rest_run(unit=360):
    out = []
    for weapon, how, tally in REST:
        out += keep_parts() + take_quietly(weapon)
        if weapon == "Landmine":
            out += mine_tower(unit) + PAUSE
        out += use_rest(weapon, how, tally, unit)
        if weapon == "StickyBomb":  # stuck ones go off on him: thrown on until one has hurt him
            out += use_rest(weapon, how, DAMAGE + weapon, unit)
        if weapon == "ChristmasTree":  # it catches fire shortly before its time is up
            out += [{"wait": PARTS + "treesBurnt", "atLeast": 1, "timeout": 30, "delay": 1}]
        out += PAUSE
        if weapon == "PotatoChips":  # a box's blast at his face while zits of the second stage are on it
            blast = (take_quietly("ChocolateBox") + drop_on_head(unit) +
                     take_quietly("PotatoChips") + chips_hold(unit) + chips_hold(unit))
            out += [{"repeat": blast, "until": PARTS + "zitsBlasted", "atLeast": 1, "timeout": 80, "delay": 1}]
    # The statue comes from the Magic tab; then the menu's reset.
    out += keep_parts() + take_quietly("GiantBuddha", "Magic") + use_rest("GiantBuddha", "boss", DAMAGE + "GiantBuddha") + PAUSE
    return out + menu_reset()


# The rest run's pictures, in the order the run reaches them: each the first moment the report
# shows (a pointer and the least it must reach, or none for being there: the menu open on the
# thrown tab), then frames to let it play out on screen.
REST_SHOTS = [("throwablesTab", HUD + "rowsScreen/Landmine", None, 10), ("mineTower", PARTS + "towerLinks", 2, 30),
              ("minesArmed", PARTS + "minesArmed", 1, 10), ("trapHold", PARTS + "trapHolds", 1, 20),
              ("bombsStuck", PARTS + "bombsStuck", 1, 6), ("chargesGoingOff", DAMAGE + "C4", 0.001, 2),
              ("droppings", DAMAGE + "ChocolateBox", 0.001, 20), ("burningTree", PARTS + "treesBurnt", 1, 8),
              ("zitsBursting", PARTS + "zitsBlasted", 1, 1), ("hydrantRide", PARTS + "hydrantRides", 1, 45),
              ("balloonLift", PARTS + "balloonsTied", 1, 60), ("snowballs", DAMAGE + "SnowmanBomb", 0.001, 2),
              ("statue", DAMAGE + "GiantBuddha", 0.001, 2)]


def rest_shots():
    """Beside the touches, a picture of each of the run's moments once the report shows it (saved when
    the run is given --shots)."""
    out = []
    for name, pointer, least, delay in REST_SHOTS:
        wait = {"wait": pointer, "timeout": 400, "delay": 1}
        if least is not None:
            wait["atLeast"] = least
        out += [wait, {"shot": name, "delay": delay}]
    return out


def write(data, name, what, weapon, moves, frames=FRAMES, save=None, reset_at=None, size=None, keys=None):
    script = {
        "about": {
            "what": what,
            "seed": 5,
            "startTime": "2026-05-01T08:00:00Z",
            "replay": "--headless --seed 5 --start-time 2026-05-01T08:00:00Z --frames "
                      f"{frames} --save-dir EMPTY_FOLDER --script data/scripts/{name} --weapon {weapon}",
            "frames": frames,
        },
        "touches": moves,
    }
    if keys:
        script["keys"] = keys
    if size:
        script["about"]["size"] = size
        script["about"]["replay"] = script["about"]["replay"].replace(" --save-dir", f" --size {size} --save-dir")
    if reset_at:  # the frame the menu is opened for the reset (a run cut there has its shards about)
        script["about"]["resetAt"] = reset_at
    if save:
        script["about"]["save"] = save
        script["about"]["weapon"] = weapon
        script["about"]["replay"] = script["about"]["replay"].replace("EMPTY_FOLDER", "A_COPY_OF_THE_SEEDED_SAVE")
    with open(os.path.join(data, "scripts", name), "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps(script, indent=1) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    write(data, "thrown_swipes.json", "throws at the boss from five sides and taps on him in turn, for the thrown "
          "objects, then resets the stage from the menu and waits until it has reloaded and no shard is left",
          "Banana", throws() + reset_tap(), reset_at=RESET_AT)
    write(data, "thrown_taps.json", "taps beside the boss's head, each spot twice a few frames apart (a placed object, "
          "then a tap that sets it off), then resets the stage from the menu", "BalloonBomb", tap_pairs() + reset_tap(), reset_at=RESET_AT)
    write(data, "thrown_pinata.json", "hangs a pinata over the boss, then lifts him under it by his body and swings "
          "him from side to side until it bursts and its candy rains on him", "Pinata", pinata_run(), PINATA_FRAMES)
    write(data, "thrown_bulbs.json", "throws light bulbs at the boss until a split one leaves its halves, drags a half "
          "into his body until one is stuck in him, then resets the stage from the menu", "LightBulbs", bulb_run(), BULB_FRAMES)
    write(data, "thrown_every_object.json", "from a save that owns them all, uses every thrown, dropped and placed "
          "object on the boss in turn, each taken through the weapon menu (the stage's ice cube in hand at the start) "
          "until it hurts him, then resets the stage from the menu and waits until no shard is left", "FastFoodIceCube",
          every_object_run(), EVERY_FRAMES, save="thrown")
    for size, unit, suffix in REST_SHAPES:
        write(data, f"thrown_rest{suffix}.json", "from a save that owns them, takes each of the traps, bombs, snacks, "
              "balloons, the hydrant, the tree and the statue from the weapon menu and uses it on the boss until the "
              "report shows it at work (the chips until zits grow, then chocolate boxes thrown at his face until a "
              f"blast bursts one), then resets the stage from the menu; at {size}", "Landmine", thrown_rest_run(unit),
              REST_FRAMES, save="thrown-rest", size=size, keys=rest_shots())


if __name__ == "__main__":
    main()
