#!/usr/bin/env python3
"""Writes data/scripts/new_game.json: a new game played as a new player would, following the
game's state rather than the clock, so the script survives changes to the fight and the physics.

The player drags the boss and opens the menu as the intro asks, takes the plank the narrator
points at, buys the Viking sword with the rest of the starting coins, switches the language to German in the options and back to
English, and then fights: slashes aimed at where the boss is now, repeated until the next level
a tutorial wants, answering the playground's tutorial by tapping what the narrator points at (the
menu and map buttons, the playground's icon and its build button), and fights on.

Every step waits on the run report's state (the narrator's line, the open panels, the level, the
tutorials completed; see docs/engine-base.md, "Scripted input"), and every tap is aimed at a
screen point the report gives, so nothing here depends on where the boss happens to fall.

    python3 tools/gen_new_game_script.py [--check build/release/app/brakkel]

With --check the script is played once and the report's tutorials, level-ups and language
switches are printed.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
# An hour at 60 frames a second: level 4 comes after about twelve knock-outs, level 6 after
# 35 (25 experience each), with the playground's build and the chainsaw's assembly between; the
# boss spends whole minutes by a wall, where the slashes do little.
FRAMES = 60 * 60 * 60
# The slash: from where the last one ended up above the boss's side, then across his body. With
# the boss by the classroom's right wall a longer reach starts the slash behind the wall, where
# the blade it leaves stays out of reach (a reach of 200 kept him there, unhurt, for half an hour).
REACH_X, HIGH_Y, LOW_Y = 140, 150, -75
SEGMENT_FRAMES = 12
MOVE_EVERY = 2
GRAB_GAP = 2
# The weapon the player buys with the starting coins and fights with.
WEAPON = "VikingSword"
# Its first upgrade (the weapon table's costUpgrade), bought once the coins are there.
UPGRADE_COST = 2350
# Drags of the weapon list (screen pixels from the bottom left) that bring its lower rows up and
# its upper rows back down; between the columns of rows, in the list's window.
LIST_UP = ((1035, 180), (1035, 430))
LIST_DOWN = ((1035, 430), (1035, 180))
# Frames for a panel to slide in before its buttons are tapped.
SETTLE = 40


class Script:
    def __init__(self):
        self.touches = []

    def add(self, entry):
        self.touches.append(entry)

    def wait(self, pointer, timeout, **test):
        self.add({"wait": pointer, **test, "timeout": timeout})

    def touch(self, delay, phase, at=None, dx=0, dy=0, finger=0):
        entry = {"delay": delay, "finger": finger, "phase": phase}
        if at is not None:
            entry["at"] = at
            if dx:
                entry["dx"] = dx
            if dy:
                entry["dy"] = dy
        self.add(entry)

    def tap(self, at, delay=SETTLE):
        """A press and release on the point the report holds at AT."""
        self.touch(delay, "began", at)
        self.touch(2, "ended", at)


def wake_with_heart():
    """While the boss is out cold the heart button wakes him at once, as the revive tutorial
    teaches, while hearts last (after that the taps do nothing and he wakes by himself)."""
    return {"repeat": [{"delay": 10, "finger": 0, "phase": "began", "at": "/game/hud/heartButtonScreen"},
                       {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/hud/heartButtonScreen"}],
            "until": "/game/bossState", "atLeast": 2, "timeout": 60}


def close_menu():
    """The menu closed by its tab if something opened it: a boss thrown up to the top right takes
    a slash's first touch onto the menu button or the coin counter, and a pickup floating up there
    takes the tap meant for it; the slashes and the pickups behind the open menu are out of reach.
    Nothing happens while the menu is closed."""
    return {"repeat": [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/hud/closeMenuScreen"},
                       {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/hud/closeMenuScreen"}],
            "until": "/game/hud/menuOpen", "equals": False, "timeout": 10}


def pick_up(points):
    """Taps what lies at the first of POINTS until none is left (pickups in the way of the slashes'
    first touch; weapon parts are kept by a tap on their icon), the menu closed before each tap."""
    return {"repeat": [close_menu(),
                       {"delay": 6, "finger": 0, "phase": "began", "at": points + "/0"},
                       {"delay": 2, "finger": 0, "phase": "ended", "at": points + "/0"}],
            "until": points, "equals": [], "timeout": 30}


def slashes():
    """The boss woken if he is out, then two slashes through him, each picking up the blade the
    one before left (a release within a second of its press spawns a fresh one where the finger
    lifts)."""
    body = [wake_with_heart(), close_menu(), pick_up("/game/progression/partIconsScreen"), pick_up("/game/pickups")]
    for side in (1, -1):
        grab, high, low = (side * REACH_X, LOW_Y), (side * REACH_X, HIGH_Y), (-side * REACH_X, LOW_Y)
        body.append({"delay": GRAB_GAP, "finger": 0, "phase": "began", "at": "/game/bossScreen",
                     "dx": grab[0], "dy": grab[1]})
        for start, end in ((grab, high), (high, low)):
            steps = SEGMENT_FRAMES // MOVE_EVERY
            for step in range(1, steps + 1):
                t = step / steps
                body.append({"delay": MOVE_EVERY, "finger": 0, "phase": "moved", "at": "/game/bossScreen",
                             "dx": round(start[0] + (end[0] - start[0]) * t),
                             "dy": round(start[1] + (end[1] - start[1]) * t)})
        body.append({"delay": 1, "finger": 0, "phase": "ended", "at": "/game/bossScreen", "dx": low[0], "dy": low[1]})
    return body


def fight_until(script, level, timeout):
    script.add({"repeat": slashes(), "until": "/game/level", "atLeast": level, "timeout": timeout})


def fight_until_said(script, line, timeout):
    script.add({"repeat": slashes(), "until": "/game/hud/narratorSaid", "contains": line, "timeout": timeout})


def tap_until(script, at, pointer, timeout, delay=SETTLE, **test):
    """Taps the point the report holds at AT until POINTER passes the test."""
    script.add({"repeat": [{"delay": delay, "finger": 0, "phase": "began", "at": at},
                           {"delay": 2, "finger": 0, "phase": "ended", "at": at}],
                "until": pointer, **test, "timeout": timeout})


def intro(script):
    script.wait("/game/hud/narratorLine", 10, equals="IntroDragBoss")
    # A drag of the boss's body.
    script.touch(20, "began", "/game/bossScreen")
    for dx in (30, 60, 90):
        script.touch(4, "moved", "/game/bossScreen", dx=dx)
    script.touch(4, "ended", "/game/bossScreen")
    script.wait("/game/hud/narratorLine", 10, equals="IntroOpenMenu")
    script.tap("/game/hud/highlightScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=True)
    # The plank's row the narrator points at (the intro brings it into the list's window, which
    # holds still until the plank is taken), bought and taken in hand with the menu left open.
    take_from_list(script, "Plank", LIST_UP)
    script.wait("/game/hud/narratorSaid", 10, contains="IntroWeaponChosen")
    # The list eases back to its top; the rest of the starting coins buy the Viking sword, which
    # knocks the boss out about twice as fast as the machete.
    take_from_list(script, WEAPON, LIST_DOWN)
    script.tap("/game/hud/closeMenuScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=False)
    script.wait("/game/hud/tutorialsCompleted", 30, contains="intro")


def take_from_list(script, weapon, drag):
    """Taps WEAPON's row until the weapon is in hand (a first tap buys it and takes it in hand)."""
    take_from_list_until(script, weapon, drag, "/game/weaponInHand", equals=weapon)


def take_from_list_until(script, weapon, drag, pointer, **test):
    """Taps WEAPON's row where it is now, dragging the list by DRAG while the row is out of reach,
    until POINTER passes the test."""
    (x, y0), (_, y1) = drag
    body = [{"delay": SETTLE, "finger": 0, "phase": "began", "at": "/game/hud/rowsScreen/" + weapon},
            {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/hud/rowsScreen/" + weapon},
            {"delay": 20, "finger": 0, "phase": "began", "x": x, "y": y0}]
    steps = 8
    for step in range(1, steps + 1):
        body.append({"delay": 2, "finger": 0, "phase": "moved", "x": x, "y": round(y0 + (y1 - y0) * step / steps)})
    body.append({"delay": 30, "finger": 0, "phase": "ended", "x": x, "y": y1})
    script.add({"repeat": body, "until": pointer, **test, "timeout": 30})


def switch_language(script, flag, language):
    script.tap("/game/hud/menuButtonScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=True)
    script.tap("/game/hud/optionButtonScreen")
    script.wait("/game/hud/optionPanelOpen", 10, equals=True)
    script.tap("/game/hud/optionButtonsScreen/language")
    script.wait("/game/hud/languagePanelOpen", 10, equals=True)
    script.tap("/game/hud/flagsScreen/" + flag)
    script.wait("/game/language", 10, equals=language)
    script.wait("/game/hud/optionPanelOpen", 10, equals=False)
    script.tap("/game/hud/closeMenuScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=False)


def close_level_up(script):
    """A new rank's level-up panel takes the taps meant for what is under it: its tick first."""
    script.add({"repeat": [{"delay": SETTLE, "finger": 0, "phase": "began", "at": "/game/hud/levelUpOkScreen"},
                           {"delay": 2, "finger": 0, "phase": "ended", "at": "/game/hud/levelUpOkScreen"}],
                "until": "/game/hud/levelUpPanelOpen", "equals": False, "timeout": 10})


def playground(script):
    """Level 4: menu, map, the playground's icon and its build button; the yard builds meanwhile,
    and the player goes back to the classroom."""
    script.wait("/game/hud/narratorLine", 10, equals="PlaygroundOpenMenu")
    close_level_up(script)
    script.tap("/game/hud/highlightScreen", delay=10)
    script.wait("/game/hud/menuOpen", 10, equals=True)
    script.tap("/game/hud/highlightScreen")  # the map button
    script.wait("/game/map/mapOpen", 10, equals=True)
    script.tap("/game/hud/highlightScreen")  # the playground's icon
    script.wait("/game/map/panelButtonsScreen/BuildNowButton", 10)
    script.tap("/game/map/panelButtonsScreen/BuildNowButton", delay=20)
    script.wait("/game/hud/tutorialsCompleted", 240, contains="playground")
    # Entering a stage is the map's only way out: back to the classroom, where the fights are.
    script.tap("/game/map/iconsScreen/Classroom")
    script.wait("/game/map/mapOpen", 20, equals=False)
    script.wait("/game/hud/menuOpen", 10, equals=False)


def upgrade(script, weapon):
    """The weapon in hand upgraded once from the menu, when the coins are there (fought for
    otherwise): the upgrade button, the weapon's row (at the
    top of the list, where the menu opens), the upgrade button again to leave, the menu closed."""
    script.add({"repeat": slashes(), "until": "/game/coins", "atLeast": UPGRADE_COST, "timeout": 1800})
    script.tap("/game/hud/menuButtonScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=True)
    script.tap("/game/hud/upgradeButtonScreen")
    script.wait("/game/hud/upgradeMode", 10, equals=True)
    take_from_list_until(script, weapon, LIST_DOWN, "/game/weaponLevels/" + weapon, equals=1)
    script.tap("/game/hud/upgradeButtonScreen")
    script.wait("/game/hud/upgradeMode", 10, equals=False)
    script.tap("/game/hud/closeMenuScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=False)


def workshop(script):
    """Level 5's workshop tutorial: the part the boss drops tapped and its icon kept, the workshop
    opened from the chainsaw's row in the menu, the chainsaw assembled (sped up with diamonds when
    the question comes, else waited for) and collected; then the sword back in hand."""
    fight_until_said(script, "WorkshopPartDropped", 600)
    tap_until(script, "/game/pickups/0", "/game/progression/partIconsScreen/0", 30, delay=20)
    tap_until(script, "/game/progression/partIconsScreen/0", "/game/hud/narratorSaid", 30, delay=20,
              contains="WorkshopOpen")
    script.tap("/game/hud/menuButtonScreen", delay=20)
    script.wait("/game/hud/menuOpen", 10, equals=True)
    take_from_list_until(script, "Chainsaw", LIST_UP, "/game/progression/workshopOpen", equals=True)
    script.wait("/game/hud/narratorLine", 20, equals="WorkshopAssemble")
    script.tap("/game/progression/workshopRowsScreen/Chainsaw/assemble")
    script.wait("/game/hud/narratorLine", 10, equals="WorkshopAssembling")
    script.tap("/game/progression/workshopRowsScreen/Chainsaw/assemble")  # the speed-up question
    script.tap("/game/progression/dialogButtonsScreen/Yes")
    script.wait("/game/hud/narratorLine", 6 * 60, equals="WorkshopCollect")
    script.tap("/game/progression/workshopRowsScreen/Chainsaw/assemble")
    script.wait("/game/hud/tutorialsCompleted", 10, contains="workshop")
    script.wait("/game/progression/workshopOpen", 10, equals=False)
    tap_until(script, "/game/hud/menuButtonScreen", "/game/hud/menuOpen", 20, equals=True)
    take_from_list(script, WEAPON, LIST_DOWN)
    script.wait("/game/hud/menuOpen", 10, equals=False)


def objectives(script):
    """Level 6's objectives tutorial: the objective button the narrator points at, then the panel
    it opens closed again."""
    script.wait("/game/hud/narratorLine", 10, equals="ObjectivesTutorial")
    close_level_up(script)
    script.tap("/game/hud/highlightScreen", delay=20)
    script.wait("/game/hud/tutorialsCompleted", 10, contains="objectives")
    script.wait("/game/progression/objectivePanelOpen", 10, equals=True)
    script.tap("/game/progression/objectiveCloseScreen")
    script.wait("/game/progression/objectivePanelOpen", 10, equals=False)


def build():
    script = Script()
    intro(script)
    switch_language(script, "German", "German")
    switch_language(script, "English", "English")
    fight_until(script, 2, 600)
    fight_until(script, 4, 1800)
    playground(script)
    upgrade(script, WEAPON)
    fight_until(script, 5, 1800)
    workshop(script)
    fight_until(script, 6, 1800)
    objectives(script)
    fight_until(script, 7, 1800)
    return script


def to_text(doc):
    """One entry per line (a block's entries on its own line), so a regenerated script diffs
    readably."""
    lines = ["{", '  "about": ' + json.dumps(doc["about"]) + ",", '  "touches": [']
    entries = [json.dumps(entry, separators=(", ", ": ")) for entry in doc["touches"]]
    lines += ["    " + entry + ("," if i + 1 < len(entries) else "") for i, entry in enumerate(entries)]
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def check(exe, data, path):
    with tempfile.TemporaryDirectory(prefix="brakkel-new-game-") as workdir:
        report_path = os.path.join(workdir, "report.json")
        subprocess.run([exe, "--headless", "--frames", str(FRAMES), "--seed", str(SEED), "--start-time", START_TIME,
                        "--data", data, "--save-dir", os.path.join(workdir, "saves"), "--script", path,
                        "--report", report_path, "--log-level", "error"], check=True)
        with open(report_path) as report:
            game = json.load(report)["game"]
    hud = game["hud"]
    print(json.dumps({"level": game["level"], "knockOuts": game["knockOuts"], "levelUps": hud["levelUps"],
                      "languageSwitches": hud["languageSwitches"], "tutorialsCompleted": hud["tutorialsCompleted"],
                      "narratorSaid": hud["narratorSaid"]}), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="data/scripts/new_game.json")
    parser.add_argument("--data", default="data")
    parser.add_argument("--check", metavar="EXE", help="play the script once with the built game")
    args = parser.parse_args()
    about = {
        "what": "a new game played as a new player would: the intro, a language switch to German and back, "
                "fights to level 4 and its playground tutorial answered by tapping what the narrator points at",
        "made by": "tools/gen_new_game_script.py",
        "replay": f"--headless --seed {SEED} --start-time {START_TIME} --frames {FRAMES} "
                  f"--save-dir EMPTY_FOLDER --script data/scripts/new_game.json",
        "seed": SEED,
        "startTime": START_TIME,
        "frames": FRAMES,
    }
    doc = {"about": about, "touches": build().touches}
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w") as out:
        out.write(to_text(doc))
    print(f"wrote {args.out}: {len(doc['touches'])} entries", file=sys.stderr)
    if args.check:
        check(args.check, args.data, args.out)


if __name__ == "__main__":
    main()
