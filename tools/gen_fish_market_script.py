#!/usr/bin/env python3
"""Writes data/scripts/stage_fish_market.json and its copies for the 4:3 and 21:9 screens
(stage_fish_market_4x3.json, stage_fish_market_21x9.json): from the save of
`e2e_seed_save DIR fish_market` (a player in the classroom with the market built and the landmine
owned), the world map is opened from the menu and the market entered from its icon. The boss's
first thrown item is tapped out of the air, the next one let through to crack the screen.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, an item in flight, the taps and hits counted) and aims at the points it gives, so
the same touches play on every screen shape.

    python3 tools/gen_fish_market_script.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# The run's length: two attacks of at most 40 s each and the boss's hops to the stall.
FRAMES = 9000
# Frames of the pictures the run test leaves at each shape: the market just open.
SHOTS = {"": {"open": 300}, "_4x3": {"open": 300}, "_21x9": {"open": 300}}
F = "/game/fishMarket/"
HUD = "/game/hud/"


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


def open_menu():
    return [{"repeat": tap(HUD + "menuButtonScreen", delay=30), "until": HUD + "menuOpen", "equals": True, "timeout": 20}]


def touches():
    steps = []
    steps += wait("/game/bossState", equals=2)
    steps += open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains="FishMarket")
    steps += tap("/game/map/iconsScreen/FishMarket", delay=40)
    steps += wait("/game/map/stageEntered", equals="FishMarket")
    steps += wait("/game/bossState", equals=2)
    # The first item in flight tapped (again, should a tap miss it, until one is caught).
    catch = wait(F + "thrownScreen/0", timeout=60) + tap(F + "thrownScreen/0", delay=4)
    steps += [{"repeat": catch, "until": F + "itemsTapped", "atLeast": 1, "timeout": 70}]
    # The next one let through to the screen.
    steps += wait(F + "screenHits", atLeast=1, timeout=70)
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the fish market entered from the world map: a thrown item tapped out of the air, the next one "
                    "cracking the screen",
            "made by": "tools/gen_fish_market_script.py",
            "save": "fish_market",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS[suffix],
        }
        path = os.path.join(SCRIPTS, "stage_fish_market%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
