#!/usr/bin/env python3
"""Writes data/scripts/map_playground.json: a new game's player one knock-out short of level 4
(the save of `e2e_seed_save DIR map`: a new game's 3500 coins, level 3 a few points short of the
next, the ten diamonds a stage's speed-up costs) earns the level by playing: knocks the boss out
with the machete and taps the coins; buys the plank in the weapon menu, opens the world map,
builds the playground with coins, speeds it up with diamonds, enters it, opens the boss menu,
switches to a second boss and fights him.

Made by playing, like tools/gen_progression_script.py (whose fight and taps it reuses): each step
runs the game up to there and reads from the report where to tap next. After each tap it looks
again every few frames until the report shows what the tap does (a panel open, the stage built,
the stage entered, the boss switched) and taps next a few frames later, so no step leans on how
long the one before it took.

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
# Waiting for what a tap does: a look every POLL frames, for at most WAIT_LIMIT frames; the next
# tap comes SETTLE frames after the look that saw it (room for a replay a little slower).
POLL = 10
WAIT_LIMIT = 900
SETTLE = 12


def wait_for(game, script, frame, done, what, limit=WAIT_LIMIT):
    """Looks at the game every POLL frames from FRAME until DONE(report) holds; returns the frame
    SETTLE frames later and that report. Stops the generator naming WHAT when it never holds."""
    end = frame + limit
    while True:
        state = game.report(script, frame)
        if done(state):
            return frame + SETTLE, state
        if frame >= end:
            sys.exit("waited %d frames for %s: %s" % (limit, what, json.dumps(state.get("map", {}))))
        frame += POLL


def tap_until(game, script, frame, point, done, what, limit=WAIT_LIMIT):
    """Taps POINT, then waits for DONE as wait_for does."""
    return wait_for(game, script, pg.tap(script, frame, point), done, what, limit)


def steady(point_of):
    """A wait_for condition: the screen point POINT_OF(report) is there and has not moved since the
    look before (a sliding menu has come to rest)."""
    last = [None]

    def done(state):
        point = point_of(state)
        was, last[0] = last[0], point
        return point is not None and point == was
    return done


def menu_opened(game, script, frame, state):
    """Taps the menu button and waits until the open menu has slid in (its boss tab at rest)."""
    at_rest = steady(lambda s: s["map"].get("bossTabScreen"))
    return tap_until(game, script, frame, state["hud"]["menuButtonScreen"],
                     lambda s: s["hud"]["menuOpen"] and at_rest(s), "the menu to open")


def button(state, name):
    """The screen point of the newest map panel's button NAME, or None."""
    return state["map"].get("panelButtonsScreen", {}).get(name)


def knock_out(game, script, frame):
    """Slashes the boss to a knock-out with the machete (gen_knockout_script's fight) and taps
    the coins that drop."""
    ko.SPAWN_FRAME, ko.GRAB_FRAME, ko.FIGHT_LIMIT = frame + 20, frame + 40, frame + 9000
    return ko.collect(game, script, ko.fight(game, script))


def dialog_of(state):
    return state["progression"].get("dialogButtonsScreen", {})


def level_up(game, script, frame):
    """Waits for the level, then answers the level-up's panel and any question after it."""
    frame, state = wait_for(game, script, frame, lambda s: s["level"] >= LEVEL_NEEDED, "level %d" % LEVEL_NEEDED)
    for _ in range(4):
        dialog = dialog_of(state)
        if not dialog:
            break
        frame, state = tap_until(game, script, frame, dialog.get("Yes", dialog.get("Close")),
                                 lambda s, before=dialog: dialog_of(s) != before, "the level-up panel to close")
    if state["coins"] < COINS_NEEDED:
        sys.exit("the coins were not earned: %s" % json.dumps({k: state[k] for k in ("level", "coins")}))
    return frame


def buy_plank(game, script, frame):
    """Buys the plank by tapping its menu row (which also takes it in hand); the menu stays open
    with the map button beside it."""
    frame = pg.tap_menu_row(game, script, frame, "Plank")
    frame, _ = wait_for(game, script, frame, lambda s: s["hud"]["weaponsBought"] >= 1, "the plank to be bought")
    return frame


def open_map(game, script, frame):
    """Opens the menu and taps its map button (the narrator's line beside it does not take the
    tap) until the map is open."""
    frame, state = wait_for(game, script, frame, lambda s: True, "a look")
    if not state["hud"]["menuOpen"]:
        frame, state = menu_opened(game, script, frame, state)
    return tap_until(game, script, frame, state["map"]["mapButtonScreen"],
                     lambda s: s["map"]["mapOpen"] and "Playground" in s["map"].get("iconsScreen", {}), "the map to open")


def build_playground(game, script, frame):
    """Opens the map, builds the playground with coins, speeds it up with diamonds and enters it."""
    frame, state = open_map(game, script, frame)
    icon = state["map"]["iconsScreen"]["Playground"]
    frame, state = tap_until(game, script, frame, icon, lambda s: button(s, "BuildNowButton") is not None,
                             "the playground's locked panel")
    frame, state = tap_until(game, script, frame, button(state, "BuildNowButton"),
                             lambda s: s["map"]["stagesBuilt"] == 1 and button(s, "SpeedUpButton") is not None,
                             "the playground to be built and its construction panel")
    diamonds = state["diamonds"]
    frame, state = tap_until(game, script, frame, button(state, "SpeedUpButton"),
                             lambda s: s["diamonds"] < diamonds and button(s, "SpeedUpButton") is None,
                             "the speed-up to be paid")
    frame, state = tap_until(game, script, frame, icon,
                             lambda s: not s["map"]["mapOpen"] and s["map"]["stageEntered"] == "Playground" and
                             s.get("bossState") == 2 and "bossScreen" in s,
                             "the playground to be entered with its boss standing")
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
    frame, state = menu_opened(game, script, frame, state)
    entry_at_rest = steady(lambda s: s["map"].get("bossEntriesScreen", {}).get(second))
    frame, state = tap_until(game, script, frame, state["map"]["bossTabScreen"], entry_at_rest, "the boss tab")
    # An owned boss's entry switches to him and closes the menu.
    frame, state = tap_until(game, script, frame, state["map"]["bossEntriesScreen"][second],
                             lambda s: s["map"]["bossSwitches"] >= 1 and not s["hud"]["menuOpen"],
                             "the boss switch and the menu to close")
    frame, state = wait_for(game, script, frame,
                            lambda s: s.get("bossName") == names[second] and s.get("bossState") == 2 and "bossScreen" in s,
                            "the second boss to stand")
    return frame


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
