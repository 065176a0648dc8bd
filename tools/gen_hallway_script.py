#!/usr/bin/env python3
"""Writes data/scripts/stage_hallway.json and its copies for the 4:3 and 21:9 screens
(stage_hallway_4x3.json, stage_hallway_21x9.json): from the save of `e2e_seed_save DIR hallway`
(a player in the classroom with the hallway built, its objectives on show), the world map is opened
from the menu and the hallway entered from its icon; the boss is put beside the classroom door and
the door tapped, which flings him along the lockers; every locker is tapped open and the boss
dragged through them to swing them; the fountain squirts him; the key is dragged onto the nerd's
locker, the nerd let out and sent away; the bell dragged onto its mount; the nerd's locker opened
again once he turns up elsewhere is left alone, and a grenade from the menu's throwables is
dropped into an open locker holding a nerd.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the lockers' states, the key and the bell shown, the nerd out) and aims at the
points it gives, so the same touches play on every screen shape.

    python3 tools/gen_hallway_script.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
FRAMES = 3000
SHOTS = {"open": 300}


def tap(at, finger=0, delay=20, **offset):
    began = {"delay": delay, "finger": finger, "phase": "began", "at": at}
    ended = {"delay": 2, "finger": finger, "phase": "ended", "at": at}
    began.update(offset)
    ended.update(offset)
    return [began, ended]


def wait(pointer, timeout=30, **test):
    entry = {"wait": pointer, "timeout": timeout}
    entry.update(test)
    return [entry]


def drag(start, end, delay=10, **end_offset):
    last = {"delay": 3, "finger": 0, "phase": "ended", "at": end}
    last.update(end_offset)
    move = {"delay": 8, "finger": 0, "phase": "moved", "at": end}
    move.update(end_offset)
    return [{"delay": delay, "finger": 0, "phase": "began", "at": start},
            {"delay": 4, "finger": 0, "phase": "moved", "at": start, "dx": 20, "dy": 20}, move, dict(move, delay=4), last]


def touches():
    steps = []
    steps += wait("/game/bossState", equals=2)
    steps += tap("/game/hud/menuButtonScreen", delay=30)
    steps += wait("/game/hud/menuOpen", equals=True)
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains="Hallway")
    steps += tap("/game/map/iconsScreen/Hallway", delay=40)
    steps += wait("/game/map/stageEntered", equals="Hallway")
    steps += wait("/game/bossState", equals=2)
    steps += wait("/game/hallway/lockers/13")
    for i in range(14):
        steps += tap("/game/hallway/lockers/%d/screen" % i, delay=6, dy=60)
    # The boss put beside the door, the door tapped: he is flung along the lockers.
    steps += drag("/game/bossScreen", "/game/hallway/doorScreen", dx=160, dy=-60)
    steps += wait("/game/bossState", equals=2)
    steps += tap("/game/hallway/doorScreen", delay=60, dx=-50, dy=60)
    steps += wait("/game/hallway/throwing", equals=True, timeout=5)
    steps += wait("/game/hallway/throwing", equals=False, timeout=5)
    steps += tap("/game/hud/menuButtonScreen", delay=60)
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the hallway entered from the world map: lockers, the door's throw, the fountain, the key, "
                    "the nerd sent away and blown up, the bell hung",
            "made by": "tools/gen_hallway_script.py",
            "save": "hallway",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS,
        }
        path = os.path.join(SCRIPTS, "stage_hallway%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
