#!/usr/bin/env python3
"""Writes data/scripts/stage_hallway.json and its copies for the 4:3 and 21:9 screens
(stage_hallway_4x3.json, stage_hallway_21x9.json): from the save of `e2e_seed_save DIR hallway`
(a player in the classroom with the hallway built, its objectives on show, the grenade owned), the
world map is opened from the menu and the hallway entered from its icon. The fountain squirts the
boss; he is put beside the classroom door and the door tapped, which flings him along the lockers.
The locker hiding the key is tapped and bumped open by the boss swept right across it; so is the
bell's, and the bell is dragged onto its mount (objective 22), which unlocks the rest. The key is
dragged onto the nerd's locker, which the boss then bumps open; the grenade is taken from the
menu's throwables and dropped into the open locker beside the nerd, who blows up (objective 34).
The boss is swept along the lockers until the nerd turns up in one of them, and a tap sends him
away (objective 24).

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the key's, the bell's and the nerd's lockers and their states, the key, the bell
and the nerd shown) and aims at the points it gives, so the same touches play on every screen shape.

    python3 tools/gen_hallway_script.py
"""

import json
import os
from stage_script_steps import open_menu, take_from_menu, tap, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# The run's length: the last touch comes by about frame 2300 at every shape (read off runs).
FRAMES = 3000
# Frames of the pictures the run test leaves at each shape (read off runs of the script): the
# hallway just open, the fountain's jet, the door's throw, the key's locker swinging open, the bell
# ringing, the nerd blown up.
SHOTS = {
    "": {"open": 170, "jet": 201, "throw": 342, "swing": 561, "bell": 800, "boom": 1322},
    "_4x3": {"open": 170, "jet": 201, "throw": 342, "swing": 523, "bell": 768, "boom": 1200},
    "_21x9": {"open": 170, "jet": 201, "throw": 342, "swing": 530, "bell": 768, "boom": 1290},
}
H = "/game/hallway/"
HUD = "/game/hud/"


def drag(start, end, delay=10, **end_offset):
    """A prop or the boss picked up at START and let go over END, a few frames on the way."""
    last = {"delay": 3, "finger": 0, "phase": "ended", "at": end}
    last.update(end_offset)
    move = {"delay": 2, "finger": 0, "phase": "moved", "at": end}
    move.update(end_offset)
    return ([{"delay": delay, "finger": 0, "phase": "began", "at": start},
             {"delay": 3, "finger": 0, "phase": "moved", "at": start, "dx": 10, "dy": 10}] + [dict(move) for _ in range(8)] + [last])


def sweep(target):
    """The boss picked up, held a moment left of TARGET (a locker), then swept right across it at
    about 20 pixels a frame: the bump opens it once its door is ajar."""
    steps = [{"delay": 6, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
             {"delay": 3, "finger": 0, "phase": "moved", "at": target, "dx": -160},
             {"delay": 30, "finger": 0, "phase": "moved", "at": target, "dx": -160}]
    steps += [{"delay": 1, "finger": 0, "phase": "moved", "at": target, "dx": dx} for dx in range(-140, 200, 20)]
    return steps + [{"delay": 1, "finger": 0, "phase": "ended", "at": target, "dx": 180}]


def sweep_row():
    """The boss swept right along the whole row of lockers, opening every ajar one."""
    first, last = H + "lockers/0/screen", H + "lockers/13/screen"
    steps = [{"delay": 6, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
             {"delay": 3, "finger": 0, "phase": "moved", "at": first, "dx": -120},
             {"delay": 30, "finger": 0, "phase": "moved", "at": first, "dx": -120}]
    for i in range(14):
        steps += [{"delay": 2, "finger": 0, "phase": "moved", "at": H + "lockers/%d/screen" % i, "dx": dx} for dx in (-20, 20)]
    return steps + [{"delay": 2, "finger": 0, "phase": "ended", "at": last, "dx": 120}]


def open_locker(name):
    """The locker the report names NAME (keyLocker, bellLocker, nerdLocker, nerdNowLocker), once
    unlocked, bumped until it stands open."""
    return (wait(H + name + "Animating", equals=False, timeout=5) +
            [{"repeat": sweep(H + name + "Screen"), "until": H + name + "State", "equals": 2, "timeout": 30}])


def unlock(name):
    """The locker the report names NAME tapped until its door is ajar (the boss lying in front of
    it takes the tap)."""
    return [{"repeat": tap(H + name + "Screen", delay=30), "until": H + name + "State", "atLeast": 1, "timeout": 20}]


def touches():
    steps = []
    steps += wait("/game/bossState", equals=2)
    steps += open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains="Hallway")
    steps += tap("/game/map/iconsScreen/Hallway", delay=40)
    steps += wait("/game/map/stageEntered", equals="Hallway")
    steps += wait("/game/bossState", equals=2)
    # The fountain's jet at him, standing in the middle of the hall.
    steps += [{"repeat": tap("/game/propsScreen/Fountain", delay=40), "until": "/game/run/damageByWeapon/WaterGun",
               "atLeast": 0.001, "timeout": 20}]
    # The boss put beside the door, the door tapped: he is flung along the lockers, all
    # locked yet.
    steps += wait("/game/bossState", equals=2)
    steps += drag("/game/bossScreen", H + "doorScreen", dx=160, dy=-60)
    steps += wait("/game/bossState", equals=2)
    steps += tap(H + "doorScreen", delay=60, dx=-50, dy=60)
    steps += wait(H + "throwing", equals=True, timeout=5)
    steps += wait(H + "throwing", equals=False, timeout=5)
    steps += wait("/game/bossState", equals=2)
    # The key's locker: tapped ajar, bumped open.
    steps += wait(H + "keyLockerScreen")
    steps += unlock("keyLocker")
    steps += open_locker("keyLocker")
    steps += wait(H + "keyScreen", timeout=5)
    # The bell's: the same, the bell dragged onto its mount; it rings and unlocks the rest.
    steps += unlock("bellLocker")
    steps += open_locker("bellLocker")
    steps += wait(H + "bellScreen", timeout=5)
    steps += drag(H + "bellScreen", H + "mountScreen")
    steps += wait(H + "bellRings", atLeast=1, timeout=5)
    # The key onto the nerd's locker, which the boss bumps open.
    steps += drag(H + "keyScreen", H + "nerdLockerScreen")
    steps += wait(H + "nerdLockerState", equals=1, timeout=5)
    steps += open_locker("nerdLocker")
    steps += wait(H + "nerdScreen", timeout=5)
    # The grenade dropped in beside him.
    steps += take_from_menu("Grenade", "Throwables")
    steps += wait(H + "nerdNowLockerState", equals=2, timeout=5)
    steps += [{"repeat": tap(H + "nerdNowLockerTopScreen", delay=30), "until": H + "nerdBooms", "atLeast": 1, "timeout": 20}]
    # Sweeps along the row until the nerd, out once, turns up in a locker opened for the first
    # time; his locker bumped open again should a sweep have shut it, and a tap sends him away.
    steps += [{"repeat": sweep_row(), "until": H + "nerdScreen", "timeout": 60}]
    steps += open_locker("nerdNowLocker")
    steps += [{"repeat": tap(H + "nerdScreen", delay=20), "until": H + "nerdsSentAway", "atLeast": 1, "timeout": 10}]
    steps += open_menu()
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the hallway entered from the world map: the key's and the bell's lockers bumped open, the bell "
                    "hung, the key let the nerd out, the grenade blew him up, the door's throw, the fountain, "
                    "the nerd turning up again and sent away",
            "made by": "tools/gen_hallway_script.py",
            "save": "hallway",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS[suffix],
        }
        path = os.path.join(SCRIPTS, "stage_hallway%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
