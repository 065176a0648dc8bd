#!/usr/bin/env python3
"""Writes data/scripts/map_playground.json: a player one knock-out short of level 4 (the save of
`e2e_seed_save DIR map`: level 3 a few points short of the next, no coins, the diamonds a stage's
speed-up costs) earns the rest by playing: knocks the boss out and taps the coins until the level
and the coins for the plank, the playground and a second boss are there; buys the plank in the
weapon menu, opens the world map, builds the playground with coins, speeds it up with diamonds,
enters it, opens the boss menu, buys and switches to the second boss and fights him.

Made by playing, like tools/gen_progression_script.py (whose fight and taps it reuses): each step
runs the game up to there and reads from the report where to tap next.

    python3 tools/gen_map_script.py build/release/app/brakkel build/release/tests/e2e_seed/e2e_seed_save
"""

import argparse
import csv
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as ko  # noqa: E402
import gen_progression_script as pg  # noqa: E402

# What the plank (100), the playground (2500) and a second boss (the teacher's 5000, when the
# free principal stands) cost, with a margin.
COINS_NEEDED = 7800
LEVEL_NEEDED = 4
# Bosses the playground's boss menu may switch to, in the order tried: the first that is not the
# one standing.
SECOND_BOSSES = ("Principal", "Teacher")
# The switched boss is fought with the plank in hand for this many slashes.
SLASHES = 12


def earn(game, script, frame):
    """Fights until the level and the coins are there and no pickup is left lying."""
    def enough(state):
        return state["level"] >= LEVEL_NEEDED and state["coins"] >= COINS_NEEDED and state.get("bossState", 2) == 2
    return pg.fight(game, script, frame, enough)


def buy_plank(game, script, frame):
    state = game.report(script, frame)
    frame = pg.tap(script, frame, state["hud"]["menuButtonScreen"]) + 40
    for _ in range(3):
        state = game.report(script, frame)
        if state["hud"]["weaponsBought"] >= 1:
            break
        frame = pg.tap(script, frame, state["hud"]["rowsScreen"].get("Plank")) + 40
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


STEPS = [("earn", earn), ("plank", buy_plank), ("playground", build_playground), ("boss", switch_boss),
         ("fight", fight_switched_boss)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("seeder", help="the save seeder, e.g. build/release/tests/e2e_seed/e2e_seed_save")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default="data/scripts/map_playground.json")
    parser.add_argument("--cache", default="", help="keep each step's script here and reuse it on the next run")
    parser.add_argument("--until", default="", help="stop after this step and print the report there")
    args = parser.parse_args()
    about = {
        "what": "a player one knock-out short of level 4 earns the level and the coins by fighting, buys the plank, "
                "builds the playground on the world map, speeds it up with diamonds, enters it, buys and switches "
                "to a second boss in the boss menu and fights him",
        "made by": "tools/gen_map_script.py",
        "save": "map",
    }
    pg.play(args, "map", STEPS, about, lambda final, about: about.update(switchedTo=final.get("bossName", "")))


if __name__ == "__main__":
    main()
