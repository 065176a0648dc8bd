#!/usr/bin/env python3
"""Writes data/scripts/stage_fish_market.json and its copies for the 4:3 and 21:9 screens
(stage_fish_market_4x3.json, stage_fish_market_21x9.json): from the save of
`e2e_seed_save DIR fish_market` (a player in the classroom with the market built and the landmine
owned), the world map is opened from the menu and the market entered from its icon. The boss's
first thrown item is tapped out of the air (its reward collected in the objectives panel, which
brings the back-to-back catch on show), then every item in flight caught until a throw from both
hands gives two catches within 3 s, and the next one let through to crack the screen. The octopus
can is opened and, while the tentacle peeks, dragged onto the boss for the wig; the tray sends
creatures until each kind has hit him and the urchin sits on his head; the crate is tapped until
it tosses a fish, the coffee cup swiped at him until one hits; last, a landmine taken from the menu is dropped into the can from above, and the
next launch goes by itself with a burning wig. Each of these leaves a picture (`{"shot": ...}`),
saved under the run's --shots prefix; `about.pictures` names them.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, an item in flight, the taps and hits counted) and aims at the points it gives, so
the same touches play on every screen shape.

    python3 tools/gen_fish_market_script.py
"""

import json
import os
from stage_script_steps import open_menu, take_from_menu, tap, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# The run's length: the first attacks (at most 40 s apart, with the boss's hops to the stall), the
# wait for a throw from both hands (one attack in several; at one shape and language more than ten
# minutes), the peeks of the tentacle (15 s apart) and the props, with room to spare.
FRAMES = 66000
F = "/game/fishMarket/"
HUD = "/game/hud/"
P = "/game/progression/"
PROPS = "/game/propsScreen/"
HIT = "/game/propsHit/"


def drag(start, end, delay=10, **end_offset):
    """A piece picked up at START and let go over END, a few frames on the way."""
    last = {"delay": 3, "finger": 0, "phase": "ended", "at": end}
    last.update(end_offset)
    move = {"delay": 2, "finger": 0, "phase": "moved", "at": end}
    move.update(end_offset)
    return ([{"delay": delay, "finger": 0, "phase": "began", "at": start},
             {"delay": 3, "finger": 0, "phase": "moved", "at": start, "dx": 10, "dy": 10}] + [dict(move) for _ in range(8)] + [last])


def swipe(start, end):
    """A quick stroke from START toward END."""
    return [{"delay": 20, "finger": 0, "phase": "began", "at": start},
            {"delay": 2, "finger": 0, "phase": "moved", "at": end},
            {"delay": 2, "finger": 0, "phase": "ended", "at": end}]


def catch(count, pointer, **test):
    """Thrown items tapped out of the air as they fly until POINTER passes TEST. The finger lifts
    the next frame: each touch is aimed at where the item is then, and a fast item would have
    carried the lift past a tap's reach in two frames."""
    at = F + "thrownScreen/0"
    one = wait(at, timeout=120) + [{"delay": 4, "finger": 0, "phase": "began", "at": at},
                                   {"delay": 1, "finger": 0, "phase": "ended", "at": at}]
    entry = {"repeat": one, "until": pointer, "timeout": count}
    entry.update(test)
    return [entry]


def collect(name):
    """The objectives panel opened from its button, NAME's reward collected, the panel shut."""
    steps = [{"repeat": tap(P + "objectiveButtonScreen", delay=30), "until": P + "objectivePanelOpen", "equals": True,
              "timeout": 20}]
    steps += wait(P + "objectiveCollectScreen/" + name, timeout=10)
    steps += [{"repeat": tap(P + "objectiveCollectScreen/" + name, delay=30), "until": P + "objectivesCollected", "atLeast": 1,
               "timeout": 20}]
    steps += [{"repeat": tap(P + "objectiveCloseScreen", delay=30), "until": P + "objectivePanelOpen", "equals": False,
               "timeout": 20}]
    return steps


def pause(frames):
    """Nothing for FRAMES frames: a wait on what the report always holds."""
    return [{"wait": "/game/stageName", "delay": frames}]


def shot(name, delay=2):
    return [{"shot": name, "delay": delay}]


def until(body, pointer, timeout, **test):
    entry = {"repeat": body, "until": pointer, "timeout": timeout}
    entry.update(test)
    return [entry]


def creatures():
    """The tray tapped for the next creature until each kind in turn has hit him (a miss sends the
    next kind, so a kind comes round again after the other seven), a picture of each on him as the
    report shows it there; then the urchin until one sits on his head."""
    steps = []
    for kind in range(7):
        hits = F + "creatureHits/%d" % kind
        steps += until(tap(PROPS + "CatchTray", delay=10) + pause(50), hits, 90, atLeast=1)
        # The creatures that stick ride on him: their picture waits until one shows on screen (a
        # hit can throw him up past the top). The others are pictured at the hit, as they leave
        # him or are eaten.
        if kind in (0, 1):
            steps += wait(F + "creatureAtBoss/%d" % kind, timeout=8)
        steps += shot("creature%d" % kind, 4)
    steps += until(tap(PROPS + "CatchTray", delay=10) + pause(50), F + "urchinsStuck", 90, atLeast=1)
    return steps + shot("urchin", 20)


def touches():
    steps = []
    steps += wait("/game/bossState", equals=2)
    steps += open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains="FishMarket")
    steps += tap("/game/map/iconsScreen/FishMarket", delay=40)
    steps += wait("/game/map/stageEntered", equals="FishMarket")
    steps += wait("/game/bossState", equals=2) + shot("open", 60)
    # The first throw: the item spinning in his hand, then in flight and tapped out of the air: 16.
    steps += wait(F + "bossThrows", atLeast=1, timeout=90) + shot("held", 40)
    steps += wait(F + "thrownScreen/0", timeout=10) + shot("flying", 15)
    steps += catch(90, F + "itemsTapped", atLeast=1)
    # Its reward collected in the objectives panel brings 18 on show.
    steps += collect("TapThrownFish")
    steps += wait(P + "objectivesShowing", contains=18, timeout=5)
    # 18: two catches within 3 s. Every item in flight is tapped until a throw from both hands
    # gives two at once (the left one flies a second or so after the right one).
    steps += catch(2400, "/game/objectivesCompleted", contains=18) + shot("back_to_back", 2)
    # The next one let through to the screen: the crack, the coins falling from the counter.
    steps += wait(F + "screenHits", atLeast=1, timeout=90) + shot("crack", 25)
    # The can opened; once the tentacle peeks, a drag from it onto the boss: the octopus wig, 17.
    steps += until(tap(PROPS + "OctopusCan", delay=30), HIT + "OctopusCan", 20, atLeast=1)
    steps += wait(F + "tentacleOut", equals=True, timeout=40) + shot("tentacle", 60)
    launch = wait(F + "tentacleOut", equals=True, timeout=40) + drag(PROPS + "OctopusCan", "/game/bossHeadScreen", delay=4)
    steps += until(launch, F + "octopusLanded", 90, atLeast=1) + shot("wig", 20)
    # The sea creatures: each tap on the tray sends the next kind, the urchin last.
    steps += creatures()
    # The crate opened and shut until it tosses a fish.
    steps += until(tap(PROPS + "Crate", delay=20), F + "crateFish", 90, atLeast=1) + shot("crate_fish", 20)
    # The cup swiped off its stand at him until one hits (a new one stands there 10 s later).
    cup = wait(PROPS + "CoffeeStand", timeout=15) + swipe(PROPS + "CoffeeStand", "/game/bossHeadScreen")
    steps += until(cup, F + "cupHits", 60, atLeast=1) + shot("cup", 2)
    # A landmine from the menu dropped into the open can from above: the next launch goes by
    # itself (53), and the octopus, landing within 3 s of it, is a burning wig; again, should it
    # miss his head.
    steps += take_from_menu("Landmine", "Throwables")
    drop = tap(PROPS + "OctopusCan", delay=40, dy=120) + pause(300)
    steps += until(drop, F + "wigsBurnt", 150, atLeast=1) + shot("burning", 10)
    return steps


def shots_in(steps):
    """The names of the pictures STEPS ask for, in order (repeated blocks' too)."""
    names = []
    for step in steps:
        if "shot" in step:
            names.append(step["shot"])
        names += shots_in(step.get("repeat", []))
    return names


def main():
    for suffix, size in SIZES.items():
        steps = touches()
        about = {
            "what": "the fish market entered from the world map: thrown items tapped out of the air and one let "
                    "through to crack the screen, the octopus can opened and its octopus launched onto the boss as a "
                    "wig, every sea creature and the urchin sent from the tray, a fish from the crate, a cup swiped "
                    "at him, and a landmine from the menu dropped into the can for "
                    "a burning wig",
            "made by": "tools/gen_fish_market_script.py",
            "save": "fish_market",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "pictures": shots_in(steps),
        }
        path = os.path.join(SCRIPTS, "stage_fish_market%s.json" % suffix)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps({"about": about, "touches": steps}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
