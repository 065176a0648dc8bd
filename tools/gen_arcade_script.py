#!/usr/bin/env python3
"""Writes data/scripts/stage_arcade.json and its copies for the 4:3 and 21:9 screens
(stage_arcade_4x3.json, stage_arcade_21x9.json): from the save of `e2e_seed_save DIR arcade`
(a player in the classroom with the arcade built, its objectives on show), the world map is
opened from the menu and the arcade entered from its icon; a coin from the counter goes into the
whack-a-mole table, the fireball cabinet and the laser cabinet: during the moles' minute the
fireball cabinet's button is tapped for its ten shots, the laser gun fired three times and the
moles tapped as they rise until the counter shows 200; once the moles have left and the lock is
free, a coin goes into the pinball, whose table rises, and its button is tapped.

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
# The run's length: the last touch comes by about frame FRAMES - 300 on every shape (read off runs
# of the script), and the waits give up past their timeouts.
FRAMES = 5400
# Frames of the pictures the run test leaves (read off a run of the script): the hall just open,
# the fireballs flying, the laser shining, the moles up, the pinball's table risen.
SHOTS = {"open": 420, "fireball": 640, "laser": 1500, "moles": 2600}
PINBALL_WINDOW = 100  # pixels above the pinball cabinet's middle: its window


def tap(at, finger=0, delay=20):
    return [{"delay": delay, "finger": finger, "phase": "began", "at": at},
            {"delay": 2, "finger": finger, "phase": "ended", "at": at}]


def wait(pointer, timeout=30, **test):
    entry = {"wait": pointer, "timeout": timeout}
    entry.update(test)
    return [entry]


def coin_to(machine, up=0):
    """A coin dragged from the counter and let go over MACHINE, UP pixels above its middle (the
    pinball's window, above where the boss may stand in front of it)."""
    target = "/game/propsScreen/" + machine
    return [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/hud/coinIconScreen"},
            {"delay": 3, "finger": 0, "phase": "moved", "at": "/game/hud/coinIconScreen", "dx": -30, "dy": -30},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dx": 40, "dy": up + 40},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dy": up},
            {"delay": 4, "finger": 0, "phase": "ended", "at": target, "dy": up}]


def boss_to_middle():
    """The boss dragged to the middle of the hall, under the hoop, and let go: out of the way of
    the cabinets' buttons, in the way of their shots."""
    return [{"delay": 10, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
            {"delay": 8, "finger": 0, "phase": "moved", "at": "/game/arcade/hoopScreen", "dy": "BELOW_HOOP"},
            {"delay": 8, "finger": 0, "phase": "moved", "at": "/game/arcade/hoopScreen", "dy": "BELOW_HOOP"},
            {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/arcade/hoopScreen", "dy": "BELOW_HOOP"}]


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
    steps += coin_to("WhackTable")
    steps += wait("/game/arcade/machinesPlayed", atLeast=1)
    steps += coin_to("FireballMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=2)
    steps += coin_to("LaserMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=3)
    # The fireball cabinet: ten shots a little over a second apart.
    steps += [{"repeat": boss_to_middle() + tap("/game/propsScreen/FireButton", delay=40), "until": "/game/arcade/fireballsSent",
               "atLeast": 10, "timeout": 30}]
    # The laser: three shots of five and a half seconds.
    steps += [{"repeat": boss_to_middle() + tap("/game/propsScreen/LaserGun", delay=40), "until": "/game/arcade/laserShots",
               "atLeast": 3, "timeout": 30}]
    # The moles: a tap on each one up, until the counter shows 200.
    steps += [{"repeat": wait("/game/arcade/molesUpScreen/0", timeout=15) + tap("/game/arcade/molesUpScreen/0", delay=4),
               "until": "/game/arcade/score", "atLeast": 200, "timeout": 50}]
    # The pinball, once the moles have left.
    steps += wait("/game/arcade/machinesFree", equals=True, timeout=70)
    steps += coin_to("PinballMachine", up=PINBALL_WINDOW)
    steps += wait("/game/arcade/machinesPlayed", atLeast=4)
    # The table rises for its game.
    steps += [{"delay": 90, "finger": 0, "phase": "began", "at": "/game/propsScreen/FlipButton"},
              {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/propsScreen/FlipButton"}]
    return steps


def main():
    for suffix, size in SIZES.items():
        about = {
            "what": "the arcade entered from the world map; a coin into each machine: ten fireballs, three laser "
                    "shots, the moles tapped as they rise until the score passes 200, the pinball raised and flipped",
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
        # The boss is put 0.65 below the hoop: 360 pixels a unit on a 720-pixel screen, 270 on a 4:3 one.
        below = -round(0.65 * (270 if suffix == "_4x3" else 360))
        text = json.dumps({"about": about, "touches": touches()}, indent=1).replace('"BELOW_HOOP"', str(below))
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
