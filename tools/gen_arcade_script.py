#!/usr/bin/env python3
"""Writes data/scripts/stage_arcade.json and its copies for the 4:3 and 21:9 screens
(stage_arcade_4x3.json, stage_arcade_21x9.json): from the save of `e2e_seed_save DIR arcade`
(a player in the classroom with the arcade built and never entered, its objectives on show), the
world map is opened from the menu and the arcade entered from its icon; a coin from the counter
goes into the whack-a-mole table, the laser cabinet and the fireball cabinet. During the moles'
minute the laser gun is fired four times and the fireball cabinet's button tapped for its ten
shots, the boss put under the hoop before each; then he is held beside the fireball cabinet while
the moles are tapped as they rise, until the stage's first ball drops under the hoop, and the ball
is thrown up through the ring until three baskets in a row are made and the counter passes 200
(rolled back under the ring first whenever it has rolled away).
Once the moles have left and the lock is free, a coin goes into the pinball; the boss is held by
its flipper while its button is tapped until a flip dunks him into the hoop, where he hangs; the
fireball cabinet is then paid and played at him as he hangs until a super fireball holds him.
Each moment leaves a picture (`{"shot": ...}`, in the key list beside the touches) under the run's
--shots prefix: the hall at open, the laser shining, a fireball in flight, a hammer on a mole, a
basket, the dunk, the boss hanging and the super fireball; `about.pictures` names them.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the machines' counts, the moles up, the ball, the baskets, the lock free, the dunk)
and aims at the points it gives (the menu and map buttons, the arcade's icon, the coin counter,
each machine, the flipper, the hoop, the ball, the boss), so the same touches play on every screen
shape; the copies differ in the size they are played at and in their offsets, written in pixels
of that shape.

    python3 tools/gen_arcade_script.py
"""

import json
import os
from stage_script_steps import pause, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# The run's length: the last touch comes by about frame FRAMES - 300 on every shape (read off runs
# of the script), and the waits give up past their timeouts.
FRAMES = 13800
PINBALL_WINDOW = 100  # pixels above the pinball cabinet's middle: its window


# Offsets in hall units, written in pixels for each shape: the boss 0.65 below the hoop; over the
# flipper's kick point, on its left (in its reach, clear of its button); the ball's throw, 0.573 in
# a tenth of a second: a swipe of 0.82 strength, which lifts it from the floor to just above the
# ring, so that it drops back slowly through the net (a throw at full strength bounces off the roof
# and comes down too fast to be seen by the ring now and then).
PLACES = {"BELOW_HOOP": -0.65, "BESIDE_FLIPPER": -0.3, "ON_FLIPPER": 0.12, "THROW": 0.573, "HALF_THROW": 0.287}


def shot(name, delay=2):
    """A picture of the moment the steps before it waited for, DELAY frames on."""
    return [{"shot": name, "delay": delay}]


def tap(at, finger=0, delay=20):
    return [{"delay": delay, "finger": finger, "phase": "began", "at": at},
            {"delay": 2, "finger": finger, "phase": "ended", "at": at}]


def coin_to(machine, up=0):
    """A coin dragged from the counter and let go over MACHINE, UP pixels above its middle (the
    pinball's window, above where the boss may stand in front of it)."""
    target = "/game/propsScreen/" + machine
    return [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/hud/coinIconScreen"},
            {"delay": 3, "finger": 0, "phase": "moved", "at": "/game/hud/coinIconScreen", "dx": -30, "dy": -30},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dx": 40, "dy": up + 40},
            {"delay": 4, "finger": 0, "phase": "moved", "at": target, "dy": up},
            {"delay": 4, "finger": 0, "phase": "ended", "at": target, "dy": up}]


def boss_to(at, dx=0, dy=0, hold=8):
    """The boss taken by his body, carried to AT (offset by DX, DY pixels) and let go there."""
    return [{"delay": 10, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
            {"delay": 8, "finger": 0, "phase": "moved", "at": at, "dx": dx, "dy": dy},
            {"delay": hold, "finger": 0, "phase": "moved", "at": at, "dx": dx, "dy": dy},
            {"delay": 2, "finger": 0, "phase": "ended", "at": at, "dx": dx, "dy": dy}]


def boss_to_middle():
    """The boss put in the middle of the hall, under the hoop: out of the way of the cabinets'
    buttons, in the way of their shots."""
    return boss_to("/game/arcade/hoopScreen", dy="BELOW_HOOP")


def throw_up():
    """The ball, lying under the hoop, swiped straight up with a second finger (the first holds
    the boss): it rises through the ring and drops back through it. The finger moves THROW pixels
    in six frames."""
    return [{"delay": 10, "finger": 1, "phase": "began", "at": "/game/arcade/ballScreen"},
            {"delay": 3, "finger": 1, "phase": "moved", "at": "/game/arcade/ballScreen", "dy": "HALF_THROW"},
            {"delay": 3, "finger": 1, "phase": "ended", "at": "/game/arcade/ballScreen", "dy": "THROW"}]


def roll_under_hoop():
    """A ball rolled away from under the ring (off a blade or the boss) is swiped gently back, a
    short swipe toward the ring at a time, each left to roll, until it lies under it again: 0.08
    of the hall in six frames, a swipe of 0.16 strength, which rolls it about a tenth of the hall."""
    nudge = [{"delay": 2, "finger": 1, "phase": "began", "at": "/game/arcade/ballScreen"},
             {"delay": 3, "finger": 1, "phase": "moved", "at": "/game/arcade/ballNudgeScreen"},
             {"delay": 3, "finger": 1, "phase": "ended", "at": "/game/arcade/ballNudgeScreen"},
             {"delay": 40, "wait": "/game/arcade/ballScreen", "timeout": 5}]
    return [{"repeat": nudge, "until": "/game/arcade/ballUnderHoop", "equals": True, "timeout": 30}]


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
    steps += coin_to("LaserMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=2)
    steps += coin_to("FireballMachine")
    steps += wait("/game/arcade/machinesPlayed", atLeast=3)
    # The laser first, its half minute running: shots of five and a half seconds at the boss.
    steps += [{"repeat": boss_to_middle() + tap("/game/propsScreen/LaserGun", delay=40), "until": "/game/arcade/laserShots",
               "atLeast": 4, "timeout": 28}]
    # The fireball cabinet: ten shots a little over a second apart.
    steps += [{"repeat": boss_to_middle() + tap("/game/propsScreen/FireButton", delay=40), "until": "/game/arcade/fireballsSent",
               "atLeast": 10, "timeout": 30}]
    # The boss taken to the fireball cabinet and held there by one finger (let go, he would walk
    # back to the middle), out of the way of the ball that drops under the hoop after the stage's
    # first minute; another finger taps the moles as they rise until the ball comes.
    steps += [{"delay": 10, "finger": 0, "phase": "began", "at": "/game/bossScreen"},
              {"delay": 8, "finger": 0, "phase": "moved", "at": "/game/propsScreen/FireballMachine"},
              {"delay": 8, "finger": 0, "phase": "moved", "at": "/game/propsScreen/FireballMachine"}]
    # A tap every sixth of a second at the first risen mole (at the table while none is up, which
    # does nothing), so the ball is seen as soon as it comes, the moles' game over or not.
    whack = tap("/game/arcade/whackScreen", finger=1, delay=8)
    steps += [{"repeat": whack, "until": "/game/arcade/ballScreen", "timeout": 70}]
    # Baskets: the ball thrown up each time it lies still under the hoop again, three in a row and
    # on until the counter passes 200.
    # The ball has come to rest before each throw: a swipe on a ball still rolling would be aimed
    # from where it was.
    steps += [{"delay": 150, "wait": "/game/arcade/ballScreen"}]
    basket = roll_under_hoop() + throw_up() + [{"delay": 110, "wait": "/game/arcade/ballScreen", "timeout": 5}]
    steps += [{"repeat": basket, "until": "/game/objectivesCompleted", "contains": 37, "timeout": 40}]
    steps += [{"repeat": basket, "until": "/game/arcade/score", "atLeast": 200, "timeout": 100}]
    steps += [{"delay": 2, "finger": 0, "phase": "ended", "at": "/game/propsScreen/FireballMachine"}]
    # The pinball, once the moles have left: its table rises, the boss is put on its flipper and
    # flipped until it dunks him into the hoop.
    steps += wait("/game/arcade/machinesFree", equals=True, timeout=70)
    steps += coin_to("PinballMachine", up=PINBALL_WINDOW)
    steps += wait("/game/arcade/machinesPlayed", atLeast=4)
    # One finger holds him over the flipper, clear of its button, which another finger taps until
    # a flip launches him at the hoop; he is let go at once.
    at, beside = "/game/propsScreen/Flipper", {"dx": "BESIDE_FLIPPER", "dy": "ON_FLIPPER"}
    steps += [dict({"delay": 70, "finger": 0, "phase": "began", "at": "/game/bossScreen"}),
              dict({"delay": 8, "finger": 0, "phase": "moved", "at": at}, **beside),
              dict({"delay": 8, "finger": 0, "phase": "moved", "at": at}, **beside)]
    steps += [{"delay": 20, "repeat": tap("/game/propsScreen/FlipButton", finger=1, delay=26), "until": "/game/arcade/dunking",
               "equals": True, "timeout": 28}]
    steps += [dict({"delay": 1, "finger": 0, "phase": "ended", "at": at}, **beside)]
    steps += wait("/game/arcade/dunks", atLeast=1, timeout=5)
    # He hangs from the hoop by the head.
    steps += wait("/game/arcade/bossHanging", equals=True, timeout=5)
    # Fireballs at him as he hangs, a new game paid whenever the last is spent (a coin on the
    # running cabinet is ignored), until one is a super fireball and holds him.
    volley = coin_to("FireballMachine") + tap("/game/propsScreen/FireButton", delay=30)
    steps += [{"repeat": volley, "until": "/game/arcade/fireballHolding", "equals": True, "timeout": 150}]
    return steps + pause(90)


def pictures():
    """The pictures, each taken when the report shows its moment. They wait in the key list, which
    runs beside the touches (the run presses no key), so taking one never holds back a touch: the
    hall at open with its counter, the laser shining, a fireball in flight, a hammer on a mole, a
    basket in the net, the dunk, the boss hanging and a super fireball holding him."""
    A = "/game/arcade/"
    steps = wait("/game/map/stageEntered", equals="Arcade", timeout=60)
    steps += wait("/game/propsScreen/FireballMachine") + shot("open", 30)
    steps += wait(A + "laserShots", atLeast=1, timeout=60) + shot("laser", 80)
    steps += wait(A + "fireballsSent", atLeast=1, timeout=60) + shot("fireball", 25)
    steps += wait(A + "moleHits", atLeast=1, timeout=90) + shot("moles", 2)
    steps += wait(A + "baskets", atLeast=1, timeout=90) + shot("basket", 2)
    steps += wait(A + "dunking", equals=True, timeout=150) + shot("dunk", 115)
    steps += wait(A + "bossHanging", equals=True, timeout=10) + shot("hanging", 10)
    return steps + wait(A + "fireballHolding", equals=True, timeout=150) + shot("super_fireball", 20)


def shots_in(steps):
    """The names of the pictures STEPS ask for, in order (repeated blocks' once)."""
    names = []
    for step in steps:
        if "shot" in step and step["shot"] not in names:
            names.append(step["shot"])
        names += [name for name in shots_in(step.get("repeat", [])) if name not in names]
    return names


def main():
    for suffix, size in SIZES.items():
        steps, shots = touches(), pictures()
        about = {
            "what": "the arcade entered from the world map; a coin into each machine: four laser shots, ten "
                    "fireballs, the moles tapped as they rise, the ball thrown through the hoop until three baskets "
                    "in a row and a score past 200, the pinball flipped until it dunks the boss into the hoop, fireballs at "
                    "him hanging until a super fireball holds him",
            "made by": "tools/gen_arcade_script.py",
            "save": "arcade",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "weapon": "Machete",
            "frames": FRAMES,
            "size": size,
            "pictures": shots_in(shots),
        }
        path = os.path.join(SCRIPTS, "stage_arcade%s.json" % suffix)
        # Distances in the hall, in pixels: 360 a unit on a 720-pixel screen, 270 on a 4:3 one.
        unit = 270 if suffix == "_4x3" else 360
        text = json.dumps({"about": about, "touches": steps, "keys": shots}, indent=1)
        for name, units in PLACES.items():
            text = text.replace('"%s"' % name, str(round(units * unit)))
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
