#!/usr/bin/env python3
"""Writes data/scripts/map_playground.json: a new game's player one knock-out short of level 4
(the save of `e2e_seed_save DIR map`: a new game's 3500 coins, level 3 a few points short of the
next, the ten diamonds a stage's speed-up costs) earns the level by playing: knocks the boss out
with the machete and taps the coins; buys the plank in the weapon menu, opens the world map,
builds the playground with coins, speeds it up with diamonds, enters it, opens the boss menu,
switches to a second boss and fights him.

Made by playing, like tools/gen_progression_script.py (whose fight and taps it reuses): each step
runs the game up to there and reads from the report where to tap next.

    python3 tools/gen_map_script.py build/release/app/brakkel build/release/tests/e2e_seed/e2e_seed_save
"""

import csv
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as ko  # noqa: E402
import gen_progression_script as pg  # noqa: E402

# What the plank (100) and the playground (2500) cost, with a margin (the principal and the
# teacher, the bosses switched between, are the player's from the start).
COINS_NEEDED = 2700
# The machete: its hits pay the coins (the flamethrower's pay next to none).
WEAPON = "Machete"
LEVEL_NEEDED = 4
# Bosses the playground's boss menu may switch to, in the order tried: the first that is not the
# one standing.
SECOND_BOSSES = ("Principal", "Teacher")
# The switched boss is fought with the plank in hand for this many slashes.
SLASHES = 12


def knock_out(game, script, frame):
    """Slashes the boss to a knock-out with the machete (gen_knockout_script's fight) and taps
    the coins that drop."""
    ko.SPAWN_FRAME, ko.GRAB_FRAME, ko.FIGHT_LIMIT = frame + 20, frame + 40, frame + 9000
    return ko.collect(game, script, ko.fight(game, script))


def level_up(game, script, frame):
    """Answers the level-up's panel; the level and the coins must be there then."""
    for _ in range(4):
        state = game.report(script, frame)
        dialog = state["progression"].get("dialogButtonsScreen", {})
        if not dialog:
            break
        frame = pg.tap(script, frame + 1, dialog.get("Yes", dialog.get("Close"))) + pg.GAP
    if state["level"] < LEVEL_NEEDED or state["coins"] < COINS_NEEDED:
        sys.exit("the level and the coins were not earned: %s" % json.dumps({k: state[k] for k in ("level", "coins")}))
    return frame + 60


def buy_plank(game, script, frame):
    """Buys the plank by tapping its menu row (which also takes it in hand)."""
    frame = pg.tap_menu_row(game, script, frame, "Plank")
    state = game.report(script, frame)
    if state["hud"]["weaponsBought"] < 1:
        sys.exit("the plank was not bought: %s" % json.dumps(state["hud"]))
    if state["hud"]["menuOpen"]:
        frame = pg.tap(script, frame, state["hud"]["menuButtonScreen"]) + 40
    return frame


def build_playground(game, script, frame):
    """Opens the map, builds the playground with coins, speeds it up with diamonds and enters it."""
    frame, state = pg.open_map(game, script, frame)
    frame = pg.tap(script, frame, state["map"]["iconsScreen"]["Playground"]) + 30
    state = game.report(script, frame)
    frame = pg.tap(script, frame, state["map"]["panelButtonsScreen"].get("BuildNowButton")) + 40
    state = game.report(script, frame)
    if state["map"]["stagesBuilt"] != 1:
        sys.exit("the playground was not built: %s" % json.dumps(state["map"]))
    frame = pg.tap(script, frame, state["map"]["panelButtonsScreen"].get("SpeedUpButton")) + 80
    state = game.report(script, frame)
    frame = pg.tap(script, frame, state["map"]["iconsScreen"]["Playground"]) + 120
    state = game.report(script, frame)
    if state["map"]["mapOpen"] or state["map"]["stageEntered"] != "Playground":
        sys.exit("the playground was not entered: %s" % json.dumps(state["map"]))
    return frame


def boss_names(data):
    """The English boss names by BossID member."""
    with open(os.path.join(data, "tables", "bosses.csv"), newline="") as table:
        return {row["bossID"]: row["name"] for row in csv.DictReader(table)}


def switch_boss(game, script, frame):
    """Opens the boss menu and taps a second boss's entry (a first tap buys him and switches)
    until he stands."""
    state = game.report(script, frame)
    names = boss_names(game.data)
    second = next(boss for boss in SECOND_BOSSES if names[boss] != state.get("bossName"))
    print(f"switching from {state.get('bossName')} to {second}", file=sys.stderr)
    frame = pg.tap(script, frame, state["hud"]["menuButtonScreen"]) + 40
    state = game.report(script, frame)
    frame = pg.tap(script, frame, state["map"]["bossTabScreen"]) + 30
    for _ in range(3):
        state = game.report(script, frame)
        if state["map"]["bossSwitches"] >= 1:
            break
        frame = pg.tap(script, frame, state["map"]["bossEntriesScreen"].get(second)) + 60
    if state["map"]["bossSwitches"] < 1:
        sys.exit("no boss switch: %s" % json.dumps(state["map"]))
    if state["hud"]["menuOpen"]:
        frame = pg.tap(script, frame, state["hud"]["menuButtonScreen"]) + 40
    return frame + 60


def fight_switched_boss(game, script, frame):
    """Spawns the plank beside the new boss and slashes through him SLASHES times."""
    state = game.report(script, frame)
    bx, by = state.get("bossScreen", [ko.SCREEN_W / 2, ko.SCREEN_H / 3])
    spawn = ko.clamp_point(bx - 250, 140)
    frame = pg.tap(script, frame, spawn) + 30
    grab, side = spawn, 1
    for _ in range(SLASHES):
        state = game.report(script, frame)
        bx, by = state.get("bossScreen", [ko.SCREEN_W / 2, ko.SCREEN_H / 3])
        start = ko.clamp_point(bx - side * ko.SLASH_REACH[0], by + ko.SLASH_REACH[1])
        end = ko.clamp_point(bx + side * ko.SLASH_REACH[0], by - ko.SLASH_REACH[1] / 2)
        frame += 1
        script.touch(frame, "began", grab)
        frame = script.glide(frame, grab, start, ko.SEGMENT_FRAMES // 2)
        frame = script.glide(frame, start, end, ko.SEGMENT_FRAMES // 2)
        frame += 1
        script.touch(frame, "ended", end)
        frame += ko.GRAB_GAP
        grab, side = end, -side
    state = game.report(script, frame)
    if state["map"].get("switchedBossDamage", 0) <= 0:
        sys.exit("the switched boss took no damage: %s" % json.dumps(state["map"]))
    return frame + 60


STEPS = [("knockout", knock_out), ("levelup", level_up), ("plank", buy_plank), ("playground", build_playground),
         ("boss", switch_boss), ("fight", fight_switched_boss)]


def main():
    args = pg.arguments(__doc__, "data/scripts/map_playground.json")
    about = {
        "what": "a new game's player one knock-out short of level 4 earns the level by fighting, buys the plank, "
                "builds the playground on the world map, speeds it up with diamonds, enters it, switches to a "
                "second boss in the boss menu and fights him",
        "made by": "tools/gen_map_script.py",
        "save": "map",
    }
    pg.play(args, "map", STEPS, about, lambda final, about: about.update(switchedTo=final.get("bossName", "")),
            WEAPON)


if __name__ == "__main__":
    main()
