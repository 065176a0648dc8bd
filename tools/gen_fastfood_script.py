#!/usr/bin/env python3
"""Writes data/scripts/stage_fast_food.json and stage_candy_shop.json with their copies for the 4:3
and 21:9 screens (_4x3, _21x9): from the save of `e2e_seed_save DIR fastfood` (a player in the
classroom with the diner and the candy shop built, the diner's objectives on show, the grenade
and the bear trap owned), the world map is opened from the menu and the stage entered from its icon.

The diner: the boss dragged into the fryer's basket and held there until he fries; the soda
fountain tapped for an ice cube and the boss dropped on it; the floor tile lifted and tapped while
the mouse peeks; coins dragged onto the menu board with the boss standing under its serving point;
grenades dropped by the display case until it breaks; a bear trap dropped across the mouse's run
and the next mouse let loose into it. The shop: the ceiling button pressed, the
gumball machine tapped, the big candy taken from the shelf and swung into the boss until it
breaks, then the shop's first bomb and Muzzo waited for, Muzzo knocked into the boss.

Every step waits on the run report (the map open, the stage entered, the props' tallies and
states) and aims at the points it gives, so the same touches play on every screen shape.

    python3 tools/gen_fastfood_script.py
"""

import json
import os
from stage_script_steps import enter, open_menu, pause, take_from_menu, tap, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# Pixels a world unit takes on each shape (the 4:3 camera shows more of the room).
UNITS = {"": 360, "_4x3": 270, "_21x9": 360}
HUD = "/game/hud/"
F = "/game/fastFood/"
C = "/game/candyShop/"


def shot(name, delay=1):
    """A picture of the game as it is once the entries before it have played (saved when the run is given --shots)."""
    return [{"shot": name, "delay": delay}]


def repeat(steps, until, at_least, timeout, delay=None, contains=None):
    entry = {"repeat": steps, "until": until, "timeout": timeout}
    if contains is not None:
        entry["contains"] = contains
    else:
        entry["atLeast"] = at_least
    if delay is not None:
        entry["delay"] = delay
    return [entry]


def hold(start, at, frames, delay=10, **offset):
    """Something picked up at START, carried to AT (offset by pixels) and held there FRAMES frames."""
    moved = {"delay": 4, "finger": 0, "phase": "moved", "at": at}
    moved.update(offset)
    steps = [{"delay": delay, "finger": 0, "phase": "began", "at": start},
             {"delay": 3, "finger": 0, "phase": "moved", "at": start, "dx": 10, "dy": 10}]
    steps += [dict(moved) for _ in range(3)]
    steps += [dict(moved, delay=4) for _ in range(frames // 4)]
    last = dict(moved, phase="ended", delay=2)
    return steps + [last]


def swing(start, through, unit=360, delay=10):
    """A held weapon taken at START and swept fast to and fro through THROUGH, as far in the room (UNIT
    pixels a world unit) on every screen shape, so it hits as hard."""
    steps = [{"delay": delay, "finger": 0, "phase": "began", "at": start}]
    for k in range(4):
        side = round(160 * unit / 360) * (1 if k % 2 == 0 else -1)
        steps.append({"delay": 3, "finger": 0, "phase": "moved", "at": through, "dx": side, "dy": 20})
        steps.append({"delay": 2, "finger": 0, "phase": "moved", "at": through, "dx": -side // 4, "dy": 0})
    steps.append({"delay": 2, "finger": 0, "phase": "ended", "at": through, "dx": 0, "dy": 60})
    return steps


def coin_to(target, up=0):
    return [{"delay": 20, "finger": 0, "phase": "began", "at": HUD + "coinIconScreen"},
            {"delay": 3, "finger": 0, "phase": "moved", "at": HUD + "coinIconScreen", "dx": -30, "dy": -30},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dx": 40, "dy": up + 40},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dy": up},
            {"delay": 4, "finger": 0, "phase": "ended", "at": target, "dy": up}]


def diner(unit=360):
    steps = enter("FastFood") + wait(F + "fryerScreen") + shot("open", 30)
    # 13: the boss held in the basket a second and more.
    steps += repeat(hold("/game/bossScreen", F + "basketScreen", 90), F + "fries", 1, 40)
    steps += wait(F + "frying", equals=True, timeout=5) + shot("frying", 40)
    steps += wait(F + "frying", equals=False, timeout=10) + pause(150)
    # 19: the tile lifted, then tapped while the mouse peeks.
    steps += tap(F + "tileScreen", delay=20)
    steps += wait(F + "tileOpen", equals=True, timeout=5)
    steps += wait(F + "peeking", equals=True, timeout=20)
    steps += repeat(tap(F + "tileScreen", delay=10), F + "miceCaught", 1, 10)
    # 15: an ice cube from the fountain, the boss dropped onto it where it lies.
    steps += repeat(tap(F + "fountainScreen", delay=40), F + "iceCubes", 1, 10) + pause(90)
    slip = tap(F + "fountainScreen", delay=30) + pause(80) + hold("/game/bossScreen", F + "fountainScreen", 8, dy=-150) + pause(90)
    steps += repeat(slip, "/game/objectivesCompleted", None, 60, contains=15)
    # 14: meals served with the boss standing under the board's serving point, until he bursts.
    feed = hold("/game/bossScreen", F + "boardScreen", 8, dy=-190) + pause(20)
    for _ in range(3):
        feed += coin_to(F + "boardScreen") + pause(25)
    steps += repeat(feed + pause(40), "/game/objectivesCompleted", None, 120, contains=14)
    # 23: grenades dropped by the case until its glass breaks.
    steps += take_from_menu("Grenade", "Throwables", back_to_top=True)
    steps += repeat(tap(F + "caseScreen", delay=70, dx=70, dy=-20), F + "caseCracks", 3, 150)
    steps += shot("caseBroken", 20)
    # 21: a bear trap dropped on the floor right of the tile, across the mouse's run, and the next
    # peeking mouse let loose into it.
    steps += take_from_menu("BearTrap", "Throwables", back_to_top=True)
    trap = tap(F + "tileScreen", delay=30, dx=round(0.5 * unit), dy=round(0.3 * unit)) + pause(60)
    trap += wait(F + "peeking", equals=True, timeout=20) + tap(F + "tileScreen", delay=5) + pause(240)
    steps += repeat(trap, "/game/objectivesCompleted", None, 120, contains=21)
    steps += open_menu()
    return steps


def diner_shots():
    """Pictures of what happens beside the touches, each once the report shows it: the mouse at the
    top of its first leap over the boss (a hop takes ten frames), the boss a dozen meals fatter, the
    trap shut on a mouse (once the sparks of its snap have faded)."""
    return (wait(F + "mouseLeaps", atLeast=1, timeout=200) + shot("mouseLeaping", 8) +
            wait(F + "mealsEaten", atLeast=12, timeout=300) + shot("fed", 10) +
            wait("/game/objectivesCompleted", contains=21, timeout=400) + shot("mouseTrapped", 20))


def shop(unit=360):
    steps = enter("CandyShop") + wait(C + "buttonScreen") + shot("open", 30)
    steps += tap(C + "buttonScreen", delay=20) + wait(C + "showers", atLeast=1, timeout=5) + shot("shower", 120) + pause(80)
    steps += repeat(tap(C + "machineScreen", delay=50), C + "gumballs", 2, 20)
    steps += tap(C + "shelfScreen", delay=60) + wait(C + "bigCandyScreen", timeout=5)
    # The first pass pictured as the candy sweeps into him (a hard blow may break it at once).
    first = swing(C + "bigCandyScreen", "/game/bossScreen", unit)
    steps += first[:2] + shot("bigCandySwung", 1) + first[2:]
    steps += repeat(swing(C + "bigCandyScreen", "/game/bossScreen", unit), C + "bigCandyBreaks", 1, 150)
    steps += wait(C + "bombs", atLeast=1, timeout=200)
    steps += wait(C + "muzzoShown", equals=True, timeout=200) + pause(90) + shot("muzzo")
    steps += repeat(hold(C + "muzzoScreen", "/game/bossScreen", 12), C + "muzzoHits", 1, 30)
    steps += open_menu()
    return steps


def shop_shots():
    """A gumball's burst the moment the report counts it."""
    return wait(C + "gumballBursts", atLeast=1, timeout=200) + shot("gumballBurst", 2)


# The run's length and its pictures: shot entries in the touches (the stage at open, the boss frying,
# the case broken; the shower, the big candy swung, Muzzo up) and, waiting on their own beside them in
# the key list, those of what the stage does by itself (the mouse's leap, the boss fattened, the mouse
# trapped; a gumball's burst).
RUNS = {
    "stage_fast_food": ("the diner entered from the world map: the boss fried, a mouse let loose, an ice cube slipped on, "
                        "meals until he bursts, grenades until the display case breaks, a bear trap that catches the "
                        "next mouse", diner, diner_shots, 30000),
    "stage_candy_shop": ("the candy shop entered from the world map: a shower, gumballs, the big candy swung until it "
                         "breaks, the shop's first bomb, Muzzo up and knocked into the boss", shop, shop_shots, 30000),
}


def main():
    for name, (what, make, beside, frames) in RUNS.items():
        for suffix, size in SIZES.items():
            about = {"what": what, "made by": "tools/gen_fastfood_script.py", "save": "fastfood", "seed": 7,
                     "startTime": "2026-05-01T08:00:00Z", "weapon": "None", "frames": frames, "size": size}
            path = os.path.join(SCRIPTS, name + suffix + ".json")
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(json.dumps({"about": about, "touches": make(UNITS[suffix]), "keys": beside()}, indent=1) + "\n")
            print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
