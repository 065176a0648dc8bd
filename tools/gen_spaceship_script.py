#!/usr/bin/env python3
"""Writes data/scripts/stage_spaceship.json and its copies for the 4:3 and 21:9 screens
(stage_spaceship_4x3.json, stage_spaceship_21x9.json): from the save of `e2e_seed_save DIR
spaceship` (a level-26 player in the classroom with the spaceship built, hearts and the shotgun),
the world map is opened from the menu and the spaceship entered from its icon; the shotgun is
taken from the weapon menu's gun tab; the floating boss is shot, and woken with the heart button
after each knock-out, until the floor hatch has taken him and ejected him; the next boss is
fought the same way through the mech's first burst and first salvo; then the map takes the
player back to the classroom.

The script follows the game, not the clock: every step waits on the run report (the map open,
the stage entered, the gun in hand, the boss's state, the spaceship block's counts) and aims at
the points it gives (the menu and map buttons, the spaceship's icon, the gun tab and row, the
boss, the heart button), so the same touches play on every screen shape; the copies differ only
in the size they are played at.

    python3 tools/gen_spaceship_script.py
"""

import json
import os
from stage_script_steps import wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# The run's length: the mech's first burst comes two to three minutes after the ship appears; the
# last touch comes by about frame FRAMES - 600 (read off runs of the script).
FRAMES = 27000
# Frames of the pictures the run test leaves (read off a run of the script): the cabin just open,
# the boss floating with the gun in hand.
SHOTS = {"open": 520, "floating": 900}


def tap(at, finger=0, delay=20, **offset):
    began = {"delay": delay, "finger": finger, "phase": "began", "at": at}
    began.update(offset)
    ended = {"delay": 2, "finger": finger, "phase": "ended", "at": at}
    ended.update(offset)
    return [began, ended]


def wake_with_heart():
    """While the boss is out cold the heart button wakes him at once."""
    return {"repeat": tap("/game/hud/heartButtonScreen", delay=10), "until": "/game/bossState", "atLeast": 2, "timeout": 60}


def hold_gun(dx):
    """The finger held DX pixels beside the boss: the gun, between finger and boss, fires at his head."""
    return [{"delay": 6, "finger": 0, "phase": "began", "at": "/game/bossScreen", "dx": dx, "dy": 40},
            {"delay": 45, "finger": 0, "phase": "moved", "at": "/game/bossScreen", "dx": dx, "dy": 40},
            {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/bossScreen", "dx": dx, "dy": 40}]


def fight(until, at_least, timeout):
    """Shotgun blasts at the boss from either side, the boss woken after each knock-out, until
    UNTIL reaches AT_LEAST."""
    return [{"repeat": [wake_with_heart()] + hold_gun(-230) + [wake_with_heart()] + hold_gun(230), "until": until,
             "atLeast": at_least, "timeout": timeout}]


def open_menu():
    """The menu button tapped until the menu is open: without gravity the coins and weapon parts
    float over the interface, and a tap on one that drifted over the button takes it instead."""
    return [{"repeat": tap("/game/hud/menuButtonScreen", delay=40), "until": "/game/hud/menuOpen", "equals": True,
             "timeout": 30}]


def to_stage(name):
    steps = open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains=name)
    steps += tap("/game/map/iconsScreen/" + name, delay=40)
    steps += wait("/game/map/stageEntered", equals=name)
    return steps


def touches():
    steps = []
    steps += wait("/game/bossState", equals=2)
    steps += to_stage("Spaceship")
    steps += wait("/game/spaceship/bossStandable", equals=False)
    # The shotgun, from the menu's gun tab.
    steps += open_menu()
    steps += wait("/game/hud/categoriesScreen/Guns")
    steps += tap("/game/hud/categoriesScreen/Guns", delay=30)
    steps += wait("/game/hud/rowsScreen/Shotgun")
    steps += [{"repeat": tap("/game/hud/rowsScreen/Shotgun", delay=30), "until": "/game/weaponInHand", "equals": "Shotgun",
               "timeout": 20}]
    steps += wait("/game/hud/menuOpen", equals=False)
    # Knock-outs until the hatch has taken the boss out.
    steps += fight("/game/spaceship/bossesEjected", 1, 400)
    # The next boss, through a burst and a salvo of the mech's after the ejection; the figure
    # meanwhile drifts past the windows and out.
    steps += fight("/game/spaceship/burstsSinceEjection", 1, 400)
    steps += fight("/game/spaceship/missilesSinceEjection", 1, 90)
    steps += fight("/game/spaceship/figuresRemoved", 1, 60)
    steps += [wake_with_heart()]
    steps += to_stage("Classroom")
    steps += wait("/game/spaceship/bossStandable", equals=True)
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the spaceship entered from the world map; the shotgun taken from the weapon menu; the floating boss "
                    "shot and revived until the hatch ejects him, the next one through the mech's burst and salvo; "
                    "back to the classroom by the map",
            "made by": "tools/gen_spaceship_script.py",
            "save": "spaceship",
            "seed": 8,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS,
        }
        path = os.path.join(SCRIPTS, "stage_spaceship%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
