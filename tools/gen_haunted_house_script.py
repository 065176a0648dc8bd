#!/usr/bin/env python3
"""Writes data/scripts/stage_haunted_house.json and its copies for the 4:3 and 21:9 screens
(stage_haunted_house_4x3.json, stage_haunted_house_21x9.json): from the save of
`e2e_seed_save DIR haunted_house` (a player in the classroom with the house built, the foam finger,
the chain gun, the bottles and Quibbs owned), the world map is opened from the menu and the house
entered from its icon. The three bats are tapped off through the boss's head, the foam finger is
taken from the weapon menu and waved at the owl until it laughs, the chain gun is taken and fired
through the witch until she falls.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the residents' tallies, the witch's place) and aims at the points it gives, so the
same touches play on every screen shape.

    python3 tools/gen_haunted_house_script.py
"""

import json
import os
from stage_script_steps import enter, open_menu, pause, take_from_menu, tap, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
HUD = "/game/hud/"
H = "/game/hauntedHouse/"
PROPS = "/game/propsScreen/"
FRAMES = 9000


def shot(name, delay):
    """A picture named NAME, DELAY frames on (left by the run given --shots PREFIX)."""
    return [{"shot": name, "delay": delay}]


def repeat(steps, until, timeout, at_least=None, contains=None):
    entry = {"repeat": steps, "until": until, "timeout": timeout}
    if contains is not None:
        entry["contains"] = contains
    else:
        entry["atLeast"] = at_least
    return [entry]


def wave(at):
    """A held weapon taken beside AT and swept to and fro through it."""
    steps = [{"delay": 10, "finger": 0, "phase": "began", "at": at, "dx": -90, "dy": 30}]
    for k in range(4):
        side = 70 if k % 2 == 0 else -70
        steps.append({"delay": 4, "finger": 0, "phase": "moved", "at": at, "dx": side, "dy": 0})
    return steps + [{"delay": 2, "finger": 0, "phase": "ended", "at": at, "dx": 90, "dy": 30}]


def shoot_through(pointer):
    """The gun held at POINTER, following it, a third of a second: it fires from there at the boss's
    head. Short, so the picture of her fall comes soon after the shot (she is out of view in a
    second)."""
    steps = [{"delay": 6, "finger": 0, "phase": "began", "at": pointer}]
    steps += [{"delay": 4, "finger": 0, "phase": "moved", "at": pointer} for _ in range(3)]
    return steps + [{"delay": 2, "finger": 0, "phase": "ended", "at": pointer}]


def touches():
    steps = enter("HauntedHouse")
    steps += wait(PROPS + "Bat1") + pause(60) + shot("open", 1)
    # The bats tapped off one after another, each through the boss's head (the first flies
    # through it a quarter of a second after setting off).
    for k, bat in enumerate(("Bat1", "Bat2", "Bat3")):
        steps += repeat(tap(PROPS + bat, delay=20), H + "batFlights", 10, at_least=k + 1)
        if k == 0:
            steps += shot("bat", 14)
    steps += pause(120)
    # 56: the foam finger waved through the owl until it laughs.
    steps += take_from_menu("FoamFinger", "Melee", back_to_top=True)
    steps += repeat(wave(PROPS + "Owl"), H + "owlLaughs", 30, at_least=1) + shot("owl", 4)
    steps += pause(90)
    # One of the witch's throws on its way (she throws at most every 2 s: 14 lies ahead of the
    # 20 s or so played by now on every shape).
    steps += wait(H + "witchThrows", timeout=60, atLeast=14) + shot("witch_throw", 8)
    # 65: the chain gun fired through the witch while she flies, until she falls.
    steps += take_from_menu("ChainGun", "Guns", back_to_top=True)
    aim = wait(H + "witchAimScreen", timeout=10) + shoot_through(H + "witchAimScreen")
    steps += repeat(aim, H + "witchShotDown", 60, at_least=1) + shot("witch_fall", 1)
    steps += pause(200)
    steps += open_menu()
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the haunted house entered from the world map: the bats tapped off through the boss's head, the "
                    "foam finger waved at the owl until it laughs, the witch shot down with the chain gun",
            "made by": "tools/gen_haunted_house_script.py",
            "save": "haunted_house",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
        }
        path = os.path.join(SCRIPTS, "stage_haunted_house%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": touches()}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
