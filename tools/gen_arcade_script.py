#!/usr/bin/env python3
"""Writes data/scripts/stage_arcade.json and its copies for the 4:3 and 21:9 screens
(stage_arcade_4x3.json, stage_arcade_21x9.json): from the save of `e2e_seed_save DIR arcade`
(a player in the classroom with the arcade built, its objectives on show), the world map is
opened from the menu and the arcade entered from its icon; a coin from the counter goes into the
whack-a-mole table, the fireball cabinet and the laser cabinet: during the moles' minute the
fireball cabinet's button is tapped for its ten shots, the laser gun fired three times and the
moles tapped as they rise until three hammers have struck; once the moles have left and the lock
is free, a coin goes into the pinball and the boss is held on the pinball's flipper while its button flips him
until he is dunked into the hoop.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the machines' counts, the moles up, the lock free) and aims at the points it gives
(the menu and map buttons, the arcade's icon, the coin counter, each machine, the boss), so the
same touches play on every screen shape; the copies differ only in the size they are played at.

    python3 tools/gen_arcade_script.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
FRAMES = 9000
# Frames of the pictures the run test leaves (read off a run of the script: the hall just open, a
# super fireball or the fireballs, the laser, the moles and a hammer, a basket, the boss hanging).
SHOTS = {"open": 420}
SWIPE_UNITS = 0.1  # a swipe this long over two frames counts weak, which throws at full strength  # a ceiling: the run ends well before it, and the waits give up past their timeouts


def tap(at, finger=0, delay=20):
    return [{"delay": delay, "finger": finger, "phase": "began", "at": at},
            {"delay": 2, "finger": finger, "phase": "ended", "at": at}]


def wait(pointer, timeout=30, **test):
    entry = {"wait": pointer, "timeout": timeout}
    entry.update(test)
    return [entry]


def coin_to(machine):
    """A coin dragged from the counter and let go over MACHINE."""
    target = "/game/propsScreen/" + machine
    return [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/hud/coinIconScreen"},
            {"delay": 3, "finger": 0, "phase": "moved", "at": "/game/hud/coinIconScreen", "dx": -30, "dy": -30},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dx": 40, "dy": 40},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target},
            {"delay": 4, "finger": 0, "phase": "ended", "at": target}]


def touches():
    steps = []
    # The map, from the menu, and the arcade's icon.
    steps += wait("/game/bossState", equals=2)
    steps += tap("/game/hud/menuButtonScreen", delay=30)
    steps += wait("/game/hud/menuOpen", equals=True)
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains="Arcade")
    steps += tap("/game/map/iconsScreen/Arcade", delay=40)
    steps += wait("/game/map/stageEntered", equals="Arcade")
    steps += wait("/game/bossState", equals=2)
    steps += wait("/game/propsScreen/FireballMachine")
    # The moles' minute runs while the two free machines are played: a coin into each of the three.
    steps += coin_to("MoleTable")
    steps += wait("/game/arcade/machinesPlayed", atLeast=1)
    steps += coin_to("FireballMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=2)
    steps += coin_to("LaserMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=3)
    # The fireball cabinet: ten shots a little over a second apart.
    steps += [{"repeat": tap("/game/propsScreen/FireButton", delay=70), "until": "/game/arcade/fireballsSent",
               "atLeast": 10, "timeout": 30}]
    # The laser: three shots of five and a half seconds.
    steps += [{"repeat": tap("/game/propsScreen/LaserGun", delay=40), "until": "/game/arcade/laserShots",
               "atLeast": 3, "timeout": 30}]
    # The moles: a tap on each one up, until three hammers have struck a mole.
    steps += [{"repeat": wait("/game/arcade/molesUpScreen/0", timeout=15) + tap("/game/arcade/molesUpScreen/0", delay=4),
               "until": "/game/arcade/moleHits", "atLeast": 3, "timeout": 40}]
    # The boss put by the laser cabinet, out of the ball's way; the ball, spawned under the hoop
    # at the minute, thrown straight up three times (a short, quick swipe throws at full strength).
    steps += [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
              {"delay": 8, "finger": 0, "phase": "moved", "at": "/game/propsScreen/LaserMachine", "dx": 120, "dy": 40},
              {"delay": 8, "finger": 0, "phase": "moved", "at": "/game/propsScreen/LaserMachine", "dx": 120, "dy": 40},
              {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/propsScreen/LaserMachine", "dx": 120, "dy": 40}]
    steps += wait("/game/arcade/ballScreen", timeout=70)
    for basket in range(1, 4):
        steps += [{"delay": 90, "finger": 0, "phase": "began", "at": "/game/arcade/ballScreen"},
                  {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/arcade/ballScreen", "dy": "SWIPE"}]
        steps += wait("/game/arcade/baskets", atLeast=basket, timeout=6)
    # The pinball, once the moles have left: the boss held on the flipper (finger 0) while the
    # button (finger 1) flips him until he is dunked.
    steps += wait("/game/arcade/machinesFree", equals=True, timeout=70)
    steps += coin_to("PinballMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=4)
    steps += [{"delay": 80, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
              {"delay": 6, "finger": 0, "phase": "moved", "at": "/game/propsScreen/Flipper", "dx": 20, "dy": 120},
              {"delay": 6, "finger": 0, "phase": "moved", "at": "/game/propsScreen/Flipper", "dx": 20, "dy": 50},
              {"delay": 20, "finger": 0, "phase": "moved", "at": "/game/propsScreen/Flipper", "dx": 20, "dy": 50}]
    # The finger lets him go as the dunk takes him.
    steps += [{"repeat": tap("/game/propsScreen/FlipButton", finger=1, delay=30), "until": "/game/arcade/dunking",
               "equals": True, "timeout": 30}]
    steps += [{"delay": 1, "finger": 0, "phase": "ended", "at": "/game/propsScreen/Flipper", "dx": 20, "dy": 50}]
    steps += wait("/game/arcade/dunks", atLeast=1, timeout=5)
    steps += wait("/game/arcade/bossHanging", equals=True, timeout=5)
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the arcade entered from the world map; a coin into each machine: ten fireballs, three laser "
                    "shots, the moles tapped as they rise, the boss flipped on the pinball until he is dunked",
            "made by": "tools/gen_arcade_script.py",
            "save": "arcade",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "None",
            "frames": FRAMES,
            "size": size,
            "shots": SHOTS,
        }
        path = os.path.join(SCRIPTS, "stage_arcade%s.json" % suffix)
        # The swipe is a tenth of a unit: 360 pixels a unit on a 720-pixel screen, 270 on a 4:3 one.
        swipe = round(SWIPE_UNITS * (270 if suffix == "_4x3" else 360))
        text = json.dumps({"about": about, "touches": touches()}, indent=1).replace('"SWIPE"', str(swipe))
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
