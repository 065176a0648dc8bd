#!/usr/bin/env python3
"""Writes data/scripts/stage_haunted_house.json and its copies for the 4:3, 21:9 and 3:2 screens
(stage_haunted_house_4x3.json, stage_haunted_house_21x9.json, stage_haunted_house_3x2.json): from the save of
`e2e_seed_save DIR haunted_house` (a player in the classroom with the house built, the foam finger,
the chain gun, the bottles and Quibbs owned), the world map is opened from the menu and the house
entered from its icon. The three bats are tapped off through the boss's head, the foam finger is
taken from the weapon menu and waved at the owl until it laughs, the chain gun is taken and fired
through the witch until she falls. Then the risen skeleton hand is tapped; the coffin is opened and
the boss, shot until he is knocked out, is held in it until he comes out a monster; a bottle is held
over a zombie hand until the hand snatches it; Quibbs is put into the coffin and held there until he
comes out twice his size; and the boss, awake, is put down over a zombie hand again and again until
it pulls him under.

The script follows the game, not the clock: every step waits on the run report (the map open, the
stage entered, the residents' tallies, the objectives, the witch's and the risen hand's places, the
coffin's door, the boss's state) and aims at the points it gives, so the
same touches play on every screen shape.

    python3 tools/gen_haunted_house_script.py
"""

import json
import os
from stage_script_steps import enter, open_menu, pause, take_from_menu, tap, wait

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720", "_3x2": "1080x720"}
# Pixels a world unit takes on each shape (the 4:3 camera shows more of the room).
UNITS = {"": 360, "_4x3": 270, "_21x9": 360, "_3x2": 360}
HUD = "/game/hud/"
H = "/game/hauntedHouse/"
PROPS = "/game/propsScreen/"
DONE = "/game/objectivesCompleted"
FRAMES = 20000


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


def touches(unit):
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
    steps += crypt(unit)
    steps += open_menu()
    return steps


def hold(start, at, frames, delay=10, shot_at=None, **offset):
    """Something picked up at START, carried to AT (offset by pixels) and held there FRAMES frames;
    with SHOT_AT, a picture named so that many frames into the hold."""
    moved = {"delay": 4, "finger": 0, "phase": "moved", "at": at}
    moved.update(offset)
    steps = [{"delay": delay, "finger": 0, "phase": "began", "at": start},
             {"delay": 3, "finger": 0, "phase": "moved", "at": start, "dx": 10, "dy": 10}]
    steps += [dict(moved) for _ in range(3)]
    for k in range(frames // 4):
        steps.append(dict(moved))
        if shot_at is not None and k == shot_at[1] // 4:
            steps += shot(shot_at[0], 1)
    return steps + [dict(moved, phase="ended", delay=2)]


def held_at(at, frames, delay=10, **offset):
    """A finger put down at AT (offset by pixels) and kept there FRAMES frames."""
    still = {"delay": 4, "finger": 0, "phase": "moved", "at": at}
    still.update(offset)
    steps = [dict(still, delay=delay, phase="began")] + [dict(still) for _ in range(frames // 4)]
    return steps + [dict(still, phase="ended", delay=2)]


def wake():
    """A knocked-out boss woken with the heart (shown only then), then stood up."""
    heart = [{"repeat": tap(HUD + "heartButtonScreen", delay=10), "until": "/game/bossState", "atLeast": 1,
              "timeout": 20, "delay": 1}]
    return heart + wait("/game/bossState", timeout=40, equals=2)


def crypt(unit):
    """The skeleton hand, the coffin and the zombie hands (UNIT pixels a world unit)."""
    zombie, other = PROPS + "HauntedHouseZombieHand", PROPS + "HauntedHouseZombieHand2"
    coffin = PROPS + "HauntedHouseCoffin"
    # The skeleton hand tapped once it is up: its fingers fly as arrows.
    steps = wait(H + "skeletonUp", timeout=40, equals=True)
    steps += repeat(tap(H + "skeletonScreen", delay=10), H + "fingersFired", 10, at_least=1) + shot("fingers", 5)
    # 40: the coffin opened; the boss shot with the chain gun until he is knocked out (the gun held
    # over his head fires at it), then held in the coffin until he comes out a monster.
    steps += [{"repeat": tap(coffin, delay=20) + pause(70), "until": H + "coffinOpen", "equals": True, "timeout": 20}]
    # (The boss may have been through it already, awake: the run waits on the objective.)
    knock = held_at("/game/bossHeadScreen", 180, dx=round(0.9 * unit), dy=round(0.5 * unit))
    boxed = [{"repeat": knock, "until": "/game/bossState", "equals": 0, "timeout": 90}]
    boxed += hold("/game/bossScreen", coffin, 100, delay=4) + pause(90)
    steps += repeat(boxed, DONE, 120, contains=40) + shot("monster", 1) + pause(200) + wake() + pause(60)
    # 57: a bottle held over the right zombie hand until the hand snatches it and takes it under.
    steps += take_from_menu("LiquorBottles", "Throwables", back_to_top=True)
    # A tap leaves a bottle there; a finger put down on it at once holds it (or it falls into reach).
    near = {"dx": round(0.05 * unit), "dy": round(0.3 * unit)}
    snatch = held_at(other, 200, delay=2, **near)
    snatch = tap(other, delay=20, **near) + snatch[:26] + shot("drink", 1) + snatch[26:]
    steps += repeat(snatch + pause(60), DONE, 40, contains=57)
    # 54: Quibbs let fall right of the coffin (the boss is let out on its left; higher up the witch
    # may fly through the tap, lower down the boss's dropped parts lie) and held in it until he
    # comes out twice his size.
    steps += take_from_menu("Quibbs", "Creatures", back_to_top=True)
    put = tap(coffin, delay=20, dx=round(0.4 * unit), dy=round(0.3 * unit)) + pause(40) + wait(H + "creatureScreen", timeout=5)
    steps += put + repeat(hold(H + "creatureScreen", coffin, 100, delay=4) + pause(40), DONE, 30, contains=54)
    steps += shot("creature", 20) + pause(120)
    # The boss, awake, put down over the left zombie hand again and again until it pulls him under.
    over = wake() + hold("/game/bossScreen", zombie, 30, delay=4, dy=round(0.6 * unit)) + pause(240)
    steps += [{"repeat": over, "until": H + "bossPulledUnder", "equals": True, "timeout": 400}]
    steps += wait(H + "bossBuried", timeout=10, equals=True) + shot("buried", 20) + pause(600)
    return steps


def main():
    for suffix, size in SIZES.items():
        unit = UNITS[suffix]
        about = {
            "what": "the haunted house entered from the world map: the bats tapped off through the boss's head, the "
                    "foam finger waved at the owl until it laughs, the witch shot down with the chain gun, the risen "
                    "skeleton hand tapped, the knocked-out boss and Quibbs held in the coffin, a bottle handed to a zombie "
                    "hand, the boss kept over a zombie hand until it pulls him under",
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
            out.write(json.dumps({"about": about, "touches": touches(unit)}, indent=1) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
