#!/usr/bin/env python3
"""Writes data/scripts/stage_garage.json and its copies for the 4:3 and 21:9 screens
(stage_garage_4x3.json, stage_garage_21x9.json): from the save of `e2e_seed_save DIR hallway` (a
player in the classroom with the garage built), the world map is opened from the menu and the
garage entered from its icon; the lift's switch is tapped and, once the fresh car has dropped, the
menu opened.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the lift's state) and aims at the points it gives, so the same touches play on every
screen shape.

    python3 tools/gen_garage_script.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
FRAMES = 1400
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
    steps += wait("/game/map/iconsScreen", contains="Garage")
    steps += tap("/game/map/iconsScreen/Garage", delay=40)
    steps += wait("/game/map/stageEntered", equals="Garage")
    steps += wait("/game/bossState", equals=2)
    steps += wait("/game/garage/switchScreen")
    steps += tap("/game/garage/switchScreen", delay=60)
    steps += wait("/game/garage/switchPressed", equals=True, timeout=5)
    steps += wait("/game/garage/switchPressed", equals=False, timeout=10)
    steps += tap("/game/hud/menuButtonScreen", delay=60)
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the garage entered from the world map: the lift run from its switch, the menu opened",
            "made by": "tools/gen_garage_script.py",
            "save": "hallway",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS,
        }
        path = os.path.join(SCRIPTS, "stage_garage%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
