#!/usr/bin/env python3
"""Writes data/scripts/stage_garage.json and its copies for the 4:3 and 21:9 screens
(stage_garage_4x3.json, stage_garage_21x9.json): from the save of `e2e_seed_save DIR hallway` (a
player in the classroom with the garage built, the chain gun and the grenade owned), the world map
is opened from the menu and the garage entered from its icon. The chain gun is taken from the
weapon menu's gun tab and fired at the boss, put down left of the car, from the car's right, so
that its bullets cross the car; at a picture's frame of each step, until the car is wrecked and
sheds junk. The boss is then laid under the car and the lift's switch tapped: the fresh car drops
on him and flattens him (again until it does). Last, the grenade from the throwables is dropped
by the headlight.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the gun in hand, the car's steps and wreck, the lift's state, the boss flattened)
and aims at the points it gives, so the same touches play on every screen shape.

    python3 tools/gen_garage_script.py
"""

import json
import os
from stage_script_steps import open_menu, take_from_menu, tap, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# The run's length (the last touch comes well before it at every shape; read off runs).
FRAMES = 16000
# Frames of the pictures the run test leaves at each shape (read off runs of the script): the
# garage just open, the car at its third, ninth and fifteenth step, just wrecked, and the boss
# flattened under the fresh car.
SHOTS = {
    "": {"open": 300, "step3": 1808, "step9": 4610, "step15": 7728, "wrecked": 9454, "flattened": 10939},
    "_4x3": {"open": 300, "step3": 2073, "step9": 5150, "step15": 8714, "wrecked": 10392, "flattened": 11182},
    "_21x9": {"open": 300, "step3": 1979, "step9": 4912, "step15": 8044, "wrecked": 9454, "flattened": 11786},
}
G = "/game/garage/"
HUD = "/game/hud/"


def drag(start, end, delay=10, **end_offset):
    """The boss picked up at START and let go over END, a few frames on the way."""
    last = {"delay": 3, "finger": 0, "phase": "ended", "at": end}
    last.update(end_offset)
    move = {"delay": 4, "finger": 0, "phase": "moved", "at": end}
    move.update(end_offset)
    return ([{"delay": delay, "finger": 0, "phase": "began", "at": start},
             {"delay": 3, "finger": 0, "phase": "moved", "at": start, "dx": 10, "dy": 10}] + [dict(move) for _ in range(6)] + [last])


def fire_through_car(until, at_least, timeout):
    """The boss put down left of the car, the gun held right of it: its bullets cross the car on
    their way to him. Again and again until UNTIL reaches AT_LEAST."""
    burst = drag("/game/bossScreen", G + "carScreen", dx=-240, dy=-40)
    burst += [{"delay": 20, "finger": 0, "phase": "began", "at": G + "carScreen", "dx": 260, "dy": 40},
              {"delay": 240, "finger": 0, "phase": "moved", "at": G + "carScreen", "dx": 260, "dy": 40},
              {"delay": 2, "finger": 0, "phase": "ended", "at": G + "carScreen", "dx": 260, "dy": 40}]
    return [{"repeat": burst, "until": until, "atLeast": at_least, "timeout": timeout}]


def touches():
    steps = []
    steps += wait("/game/bossState", equals=2)
    steps += open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains="Garage")
    steps += tap("/game/map/iconsScreen/Garage", delay=40)
    steps += wait("/game/map/stageEntered", equals="Garage")
    steps += wait("/game/bossState", equals=2)
    steps += wait(G + "carScreen")
    steps += take_from_menu("ChainGun", "Guns")
    # The car broken step by step, then wrecked and shedding junk.
    steps += fire_through_car(G + "carSteps", 1, 60)
    steps += fire_through_car(G + "carSteps", 8, 200)
    steps += fire_through_car(G + "carsWrecked", 1, 200)
    steps += fire_through_car(G + "junkShed", 1, 100)
    # The boss laid under the car, the switch tapped: the fresh car drops onto him.
    flatten = drag("/game/bossScreen", G + "carScreen", dy=-60)
    flatten += wait("/game/bossState", equals=2, timeout=5)
    flatten += wait(G + "switchPressed", equals=False, timeout=10)
    flatten += tap(G + "switchScreen", delay=20)
    flatten += wait(G + "switchPressed", equals=True, timeout=5)
    flatten += wait(G + "switchPressed", equals=False, timeout=10)
    steps += [{"repeat": flatten, "until": G + "bossFlattened", "atLeast": 1, "timeout": 120}]
    # A grenade dropped beside the headlight: its blast shoves it.
    steps += take_from_menu("Grenade", "Throwables")
    steps += wait(G + "headlightScreen")
    steps += [{"repeat": tap(G + "headlightScreen", delay=150, dx=60, dy=40), "until": G + "headlightPushes", "atLeast": 1,
               "timeout": 30}]
    steps += open_menu()
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the garage entered from the world map: the chain gun fired through the car until it is wrecked "
                    "and sheds junk, the boss laid under it and the lift run, the fresh car flattening him",
            "made by": "tools/gen_garage_script.py",
            "save": "hallway",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS[suffix],
        }
        path = os.path.join(SCRIPTS, "stage_garage%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
