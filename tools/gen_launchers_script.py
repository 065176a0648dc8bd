#!/usr/bin/env python3
"""Writes data/scripts/launchers_menu.json and its copies for the 4:3 and 21:9 screens (_4x3,
_21x9): from the save of `e2e_seed_save DIR launchers` (a
level-10 player in the classroom with hearts, owning the fourteen launchers, vehicles and strikes from the
sky, the naughty-or-nice panel upgraded, the burning objective on show, the playground built),
each weapon is taken from its tab of the weapon menu and used on the boss: the touch guns held
beside his head, the launchers and strikes tapped at his head, the nuclear strike's crosshair held
on him until the bomb falls, the rocket truck called and tapped where it stands, the
naughty-or-nice panel's buttons tapped until a burning present has kept at him. Then the world map
takes the player to the playground, where the rain of arrows and the mortar are used, and the run
waits for the truck's second visit, the stakes' pins and the flash to end.

The script follows the game, not the clock: every step waits on the run report (the menu open,
the row on show, the weapon in hand, the damage each weapon has done, the launchers block's
counts and points) and aims at the points it gives (the menu and its rows, the boss's head, the
truck, the panel's buttons, the map's icons), so the same touches play on every screen shape.
Each tab's rows are taken in the menu's order, so its list only ever scrolls one way. Once a
weapon has hurt him the script asks for a picture named after it (its "shot" entries), so the run
test leaves one of each weapon at work at every shape.

    python3 tools/gen_launchers_script.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
HUD = "/game/hud/"
DAMAGE = "/game/run/damageByWeapon/"
LAUNCHERS = "/game/launchers/"
HEAD = "/game/bossHeadScreen"
FRAMES = 30000
# The lowest screen height a row is tapped at: the list's window ends near 110 on wide screens; on
# 4:3 it ends near 85 and the last row, the list scrolled to its end, rests at about 130.
ROW_LOW = {"": 140, "_4x3": 120, "_21x9": 140}

# (weapon, tab, use), in each tab's menu order.
CLASSROOM = [("ThumbtackGun", "Guns", "beside"), ("NeedleGun", "Guns", "beside"), ("ThrowingKnives", "Melee", "beside"),
             ("HammerOfDawn", "Magic", "taps"), ("MultiRocket", "Launchers", "vehicle"),
             ("NuclearStrike", "Launchers", "nuke"), ("SportsBalls", "Launchers", "lob")]
PLAYGROUND = [("RainOfArrows", "Magic", "taps"), ("Mortar", "Launchers", "mortar"), ("StakeLauncher", "Launchers", "taps"),
              ("PaintballGun", "Launchers", "taps"), ("HomingMissiles", "Launchers", "empty"),
              ("NaughtyNiceLauncher", "Launchers", "panel"), ("Rockets", "Launchers", "beside")]


def touch(phase, at, delay, **offset):
    entry = {"delay": delay, "finger": 0, "phase": phase, "at": at}
    entry.update(offset)
    return entry


def tap(at, delay=20, **offset):
    return [touch("began", at, delay, **offset), touch("ended", at, 2, **offset)]


def wait(pointer, timeout=30, delay=1, **test):
    entry = {"wait": pointer, "timeout": timeout, "delay": delay}
    entry.update(test)
    return [entry]


def until(steps, pointer, timeout, **test):
    entry = {"repeat": steps, "until": pointer, "timeout": timeout}
    entry.update(test)
    return [entry]


def open_menu():
    return until(tap(HUD + "menuButtonScreen", delay=40), HUD + "menuOpen", 30, equals=True)


def take_from_menu(weapon, tab, row_low):
    # A slow drag up on the list below the tab's button, with a rest before the lift, so the list
    # moves by the drag and does not fly on.
    at = {"at": HUD + "categoriesScreen/" + tab, "dx": -37}
    scroll = [dict(at, delay=2, finger=0, phase="began", dy=-333)]
    scroll += [dict(at, delay=2, finger=0, phase="moved", dy=-333 + dy) for dy in range(10, 90, 10)]
    scroll += [dict(at, delay=10, finger=0, phase="moved", dy=-253), dict(at, delay=2, finger=0, phase="ended", dy=-253)]
    steps = open_menu()
    steps += wait(HUD + "categoriesScreen/" + tab)
    steps += tap(HUD + "categoriesScreen/" + tab, delay=30)
    steps += wait(HUD + "rowsScreen/" + weapon)
    steps += until(scroll, HUD + "rowsScreen/" + weapon + "/1", 15, atLeast=row_low)
    steps += until(tap(HUD + "rowsScreen/" + weapon, delay=30), "/game/weaponInHand", 20, equals=weapon)
    steps += wait(HUD + "menuOpen", equals=False)
    return steps


def wake_with_heart():
    """A knocked-out boss takes no damage: the heart button wakes him at once."""
    return until(tap(HUD + "heartButtonScreen", delay=10), "/game/bossState", 60, atLeast=2)


def hurt(weapon, steps, timeout=60):
    return until(wake_with_heart() + steps, DAMAGE + weapon, timeout, atLeast=0.001)


def shot(weapon):
    """A picture of WEAPON at work, a few frames after its first damage."""
    return [{"shot": weapon, "delay": 8}]


def carry_into_the_open(width):
    """He is carried by the body to the left of the middle of the view and let go: by the wall or
    under the swing's frame the presents stick to the wall or the frame instead of to him."""
    spot = {"x": width * 2 // 5, "y": 330}
    out = [touch("began", "/game/bossScreen", 10)]
    out += [dict(spot, delay=3, finger=0, phase="moved") for _ in range(10)]
    return out + [dict(spot, delay=20, finger=0, phase="ended")]


def use(weapon, how, width):
    if how == "beside":  # a gun at the finger, held beside his head, fires at him
        hold = [touch("began", HEAD, 10, dx=-220, dy=0), touch("moved", HEAD, 40, dx=-220, dy=0),
                touch("moved", HEAD, 40, dx=-220, dy=0), touch("ended", HEAD, 2, dx=-220, dy=0)]
        return hurt(weapon, hold)
    if how == "nuke":  # the crosshair held on his head past its launch time, then the bomb's blasts
        hold = [touch("began", HEAD, 10)] + [touch("moved", HEAD, 10) for _ in range(20)] + [touch("ended", HEAD, 2)]
        steps = until(wake_with_heart() + hold, LAUNCHERS + "nukeBlasts", 40, atLeast=1)
        steps += wait(LAUNCHERS + "nukeBlasts", timeout=20, atLeast=8)
        return steps + wait(LAUNCHERS + "flashAlpha", timeout=10, equals=0.0) + hurt(weapon, hold)
    if how == "vehicle":  # a tap calls the truck; once it stands ready, taps on it fire its salvos
        steps = tap(HEAD, delay=20, dx=-250, dy=-150)
        steps += wait(LAUNCHERS + "vehicleScreen", timeout=20)
        return steps + hurt(weapon, tap(LAUNCHERS + "vehicleScreen", delay=60), timeout=90)
    if how == "panel":  # naughty and nice in turn until a present sticks, then naughty until one has burnt long enough
        both = tap(LAUNCHERS + "panelScreen/naughty", delay=40) + tap(LAUNCHERS + "panelScreen/nice", delay=40)
        steps = wait(LAUNCHERS + "panelScreen", timeout=10) + carry_into_the_open(width)
        steps += until(both, LAUNCHERS + "presentsStuck", 60, atLeast=1)
        steps += hurt(weapon, both)
        # A volley every three seconds: a burning present lives beyond its ten seconds on him
        # before the cap of live presents takes it.
        return steps + until(wake_with_heart() + carry_into_the_open(width) + tap(LAUNCHERS + "panelScreen/naughty", delay=180),
                             "/game/objectivesCompleted", 240, contains=58)
    if how == "mortar":  # the mortar parks at the bottom and lobs rightward: the boss is flung right of it first
        fling = [touch("began", "/game/bossScreen", 20), touch("moved", "/game/bossScreen", 3, dx=60, dy=40),
                 {"delay": 3, "finger": 0, "phase": "moved", "x": width - 280, "y": 380},
                 {"delay": 2, "finger": 0, "phase": "ended", "x": width - 280, "y": 380}]
        # The mortar itself hurts a boss who falls on it: the lobs go on until a ball has burst
        # into its juniors.
        lob = fling + tap(HEAD, delay=60) + [{"wait": "/game/stageName", "delay": 120}]
        return hurt(weapon, lob) + until(wake_with_heart() + lob, LAUNCHERS + "juniorBalls", 60, atLeast=1)
    if how == "empty":  # tapped in the air beside him: the missiles find him themselves
        return hurt(weapon, tap(HEAD, delay=40, dx=-200, dy=120))
    if how == "lob":  # the ball arrives where the finger was and drops: tapped above his head, it falls on him
        return hurt(weapon, tap(HEAD, delay=40, dx=0, dy=80))
    return hurt(weapon, tap(HEAD, delay=40))


def to_stage(name):
    steps = open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains=name)
    steps += tap("/game/map/iconsScreen/" + name, delay=40)
    return steps + wait("/game/map/stageEntered", equals=name)


def touches(width, row_low):
    steps = wait("/game/bossState", equals=2)
    for weapon, tab, how in CLASSROOM:
        steps += take_from_menu(weapon, tab, row_low) + use(weapon, how, width) + shot(weapon)
    # The truck's second visit before the classroom is left (its stage goes with it).
    steps += wait(LAUNCHERS + "vehicleVisits", timeout=120, atLeast=2)
    steps += to_stage("Playground")
    for weapon, tab, how in PLAYGROUND:
        steps += take_from_menu(weapon, tab, row_low) + use(weapon, how, width) + shot(weapon)
    # The stakes letting go and the flash gone before the end.
    steps += wait(LAUNCHERS + "pinsHeld", timeout=15, equals=0)
    return steps + wait(LAUNCHERS + "flashAlpha", timeout=10, equals=0.0)


def main():
    for suffix, size in SIZES.items():
        write(suffix, size)


def write(suffix, size):
    about = {
        "what": "the fourteen launchers, vehicles and strikes from the sky, each taken from its tab of the weapon menu "
                "and used on the boss, the rain of arrows and the mortar in the playground, entered from the map",
        "made by": "tools/gen_launchers_script.py",
        "save": "launchers",
        "seed": 9,
        "startTime": "2026-05-01T08:00:00Z",
        "weapon": "None",
        "frames": FRAMES,
        "size": size,
    }
    path = os.path.join(SCRIPTS, "launchers_menu" + suffix + ".json")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps({"about": about, "touches": touches(int(size.split("x")[0]), ROW_LOW[suffix])}, indent=1) + "\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
