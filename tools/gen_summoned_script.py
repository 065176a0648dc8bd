#!/usr/bin/env python3
"""Writes data/scripts/summoned_first.json: from the seeded save that owns them (e2e_seed_save DIR
summoned), each summoned weapon is taken from its tab in the weapon menu (the menu button, the
Creatures or Magic tab, its row) and used with its own touches until the report shows it hurting
the boss; the tank is put away (it drives off) and taken again at the end, when it must fire anew.

    python3 tools/gen_summoned_script.py [data-folder]
"""
import json
import math
import os
import sys

FRAMES = 10500
HUD = "/game/hud/"
DAMAGE = "/game/run/damageByWeapon/"
SUMMONED = "/game/summoned/"
BOSS = "/game/bossScreen"
HEAD = "/game/bossHeadScreen"


def touch(phase, delay, at=None, x=0, y=0, dx=0, dy=0):
    entry = {"delay": delay, "finger": 0, "phase": phase, "x": x, "y": y}
    if at:
        entry["at"] = at
        if dx or dy:
            entry["dx"], entry["dy"] = dx, dy
    return entry


def tap(at=None, x=0, y=0, delay=2, dx=0, dy=0):
    return [touch("began", delay, at, x, y, dx, dy), touch("ended", 2, at, x, y, dx, dy)]


ROW_LOW = 140  # the lowest screen height a row is tapped at (the list's window ends a little below)
LIST_BELOW_TAB = -250  # the list's middle, below its tab's button on every screen shape


def scroll(tab, step):
    """A slow drag along TAB's list (up for a positive STEP) with a rest before the lift, so it
    moves by the drag and stops."""
    at = HUD + "categoriesScreen/" + tab
    out = [touch("began", 2, at, dy=LIST_BELOW_TAB)]
    out += [touch("moved", 2, at, dy=LIST_BELOW_TAB + k * step) for k in range(1, 9)]
    return out + [touch("moved", 10, at, dy=LIST_BELOW_TAB + 8 * step),
                  touch("ended", 2, at, dy=LIST_BELOW_TAB + 8 * step)]


def take_from_menu(weapon, tab, scroll_timeout=10, top_scrolls=3):
    """The menu opened, the tab chosen, its list brought back to its top (it keeps its place between
    visits; TOP_SCROLLS drags back, more for a list scrolled far) and scrolled down until the row
    shows."""
    return (tap(HUD + "menuButtonScreen", delay=20) +
            [{"wait": HUD + "menuOpen", "equals": True, "timeout": 5, "delay": 1}] +
            tap(HUD + "categoriesScreen/" + tab, delay=20) + scroll(tab, -15) * top_scrolls +
            [{"repeat": scroll(tab, 10), "until": HUD + "rowsScreen/" + weapon + "/1", "atLeast": ROW_LOW,
              "timeout": scroll_timeout, "delay": 20}] +
            tap(HUD + "rowsScreen/" + weapon, delay=20) +
            [{"wait": HUD + "weaponSelectedFromMenu", "equals": weapon, "timeout": 5, "delay": 1}])


def hold(at, frames, dx=0, dy=0, every=4):
    """A finger put down at AT (offset by dx, dy) and held there, a moved event every few frames."""
    out = [touch("began", 2, at, dx=dx, dy=dy)]
    out += [touch("moved", every, at, dx=dx, dy=dy) for _ in range(frames // every)]
    return out + [touch("ended", 2, at, dx=dx, dy=dy)]


def swipe(at, dx0, dx1):
    """A quick swipe toward AT from DX0 to DX1 pixels beside it: the spell flies on through it."""
    return [touch("began", 10, at, dx=dx0), touch("moved", 2, at, dx=(dx0 + dx1) // 2), touch("ended", 2, at, dx=dx1)]


def until(cycle, path, at_least, timeout):
    return [{"repeat": cycle, "until": path, "atLeast": at_least, "timeout": timeout, "delay": 1}]


def hurt(weapon, cycle, timeout=30):
    return until(cycle, DAMAGE + weapon, 0.001, timeout)


PAUSE = [{"wait": "/game/stageName", "delay": 30}]


def spin_turret():
    """Down on the turret, then round and round beside it for three seconds: the drag spins it."""
    at = SUMMONED + "spinningTurretScreen"
    out = [touch("began", 2, at)]
    for i in range(1, 91):
        angle = i * 2 * math.pi / 30
        out.append(touch("moved", 2, at, dx=round(40 * math.cos(angle)), dy=round(30 * math.sin(angle))))
    return out + [touch("ended", 2, at)]


def breathe():
    """A finger put down beside the boss (a touch on him would take him), then moved onto his body
    and held there: the breath follows it."""
    out = [touch("began", 2, HEAD, dx=260, dy=-120)]
    out += [touch("moved", 4, BOSS) for _ in range(25)]
    return out + [touch("ended", 2, BOSS)]


def snatch():
    """Once the dragon flies on screen in the first half of its flight, the boss's head taken by a
    finger and dragged after it until it snatches the head."""
    dragon = SUMMONED + "dragonScreen"
    out = [{"wait": SUMMONED + "dragonCanSnatch", "equals": True, "timeout": 5, "delay": 1},
           {"wait": dragon + "/0", "atLeast": 0, "timeout": 5, "delay": 1},
           touch("began", 2, HEAD)]
    out += until([touch("moved", 4, dragon)], SUMMONED + "headSnatches", 1, 6)
    return out + [touch("ended", 2, dragon)]


def run():
    out = []
    # The tank: a finger held over the boss's head; shots fly once a second. It goes on until the
    # magazine is spent and the tank has driven off once (then exactly five shells have flown).
    out += take_from_menu("Tank", "Creatures", top_scrolls=6)
    out += hurt("Tank", hold(HEAD, 120, dy=60))
    out += until(hold(HEAD, 120, dy=60), SUMMONED + "tankDrivesOut", 1, 20)
    # The auto turret fights by itself: placed, then waited on.
    out += take_from_menu("AutoTurret", "Creatures", top_scrolls=6)
    out += tap(x=300, y=200, delay=10)
    out += [{"wait": DAMAGE + "AutoTurret", "atLeast": 0.001, "timeout": 15, "delay": 1}]
    # The spinning turret, while the auto turret still fires: placed left of the middle, then spun by
    # dragging until its bullets hurt.
    out += take_from_menu("SpinningTurret", "Creatures", top_scrolls=6)
    out += tap(x=560, y=300, delay=10)
    out += [{"wait": SUMMONED + "spinningTurretScreen/0", "atLeast": 0, "timeout": 3, "delay": 20}]
    out += hurt("SpinningTurret", spin_turret())
    # The shark: a tap above the floor brings one; another every few seconds until a lunge's jaws bite.
    out += take_from_menu("Shark", "Creatures", top_scrolls=6)
    out += hurt("Shark", tap(x=420, y=420, delay=10) + PAUSE * 5, timeout=40)
    # The dragon: a finger on the boss's body while it breathes, then, still early in its flight,
    # his head dragged into it so that it snatches the head.
    out += take_from_menu("Dragon", "Creatures", top_scrolls=6)
    out += hurt("Dragon", breathe(), timeout=25)
    out += snatch() + PAUSE * 2
    # The chattering teeth: put down beside his feet.
    out += take_from_menu("TeethToy", "Creatures", top_scrolls=6)
    out += hurt("TeethToy", tap(BOSS, dx=-120, dy=-60, delay=10) + PAUSE * 3)
    # Hypnosis on his head.
    out += take_from_menu("Hypnosis", "Magic", top_scrolls=6)
    out += hurt("Hypnosis", swipe(HEAD, -260, -120) + PAUSE)
    # The spinning torch at his side until its flames hurt him.
    out += take_from_menu("SpinningTorch", "Magic", top_scrolls=6)
    torch = tap(BOSS, dx=-110, dy=-50, delay=10) + PAUSE * 2
    # On one side and then the other: he may stand pressed to a wall, or lie where the last one fell.
    out += hurt("SpinningTorch", torch + tap(BOSS, dx=110, dy=-50, delay=10) + PAUSE * 2)
    # A torch burns toward the objective from its first touch of him to its last: fewer, longer-lived
    # torches, one every few seconds, until one has burnt him for ten.
    out += [{"repeat": PAUSE * 8 + torch, "until": "/game/objectivesCompleted", "contains": 58, "timeout": 60, "delay": 1}]
    # The nitrogen can held over him.
    out += take_from_menu("LiquidNitrogen", "Magic", top_scrolls=6)
    # Now over his head, now a little aside: a weapon left lying where the finger is takes the touch.
    out += hurt("LiquidNitrogen", hold(HEAD, 60, dy=120) + hold(HEAD, 60, dx=-70, dy=150))
    # The tank again: it comes back and fires.
    out += take_from_menu("Tank", "Creatures", top_scrolls=6)
    out += until(hold(HEAD, 120, dy=60), SUMMONED + "tankShots", 6, 20)
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    name = "summoned_first.json"
    script = {
        "about": {
            "what": "takes the tank, the turrets, the shark, the dragon, the teeth, hypnosis, the torch and the nitrogen "
                    "from their tabs in turn and uses each until it hurts the boss, then takes the tank again",
            "seed": 5,
            "startTime": "2026-05-01T08:00:00Z",
            "save": "summoned",
            "weapon": "Machete",
            "frames": FRAMES,
            "replay": "--headless --seed 5 --start-time 2026-05-01T08:00:00Z --frames "
                      f"{FRAMES} --save-dir A_COPY_OF_THE_SEEDED_SAVE --script data/scripts/{name} --weapon Machete",
        },
        "touches": run(),
    }
    with open(os.path.join(data, "scripts", name), "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps(script, indent=1) + "\n")


if __name__ == "__main__":
    main()
