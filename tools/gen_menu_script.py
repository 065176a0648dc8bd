#!/usr/bin/env python3
"""Writes data/scripts/menu_pipe.json: a new game hears the narrator's greeting, opens the menu,
takes the plank the intro points at, buys the lead pipe and takes it in hand through the menu,
fights with it for FIGHT_FRAMES frames, takes the machete back through the menu, finishes the boss
with it and taps the coins that drop.

The menu's first visit follows the game's state (waits on the narrator's lines and the open menu,
taps aimed at the rows' screen points as the report gives them while the script plays), so it
holds when the intro moves the list. The fight after it is made by playing, like
tools/gen_knockout_script.py (whose fight and pickup passes it reuses): the game runs headless up
to the end of what is written so far and its report says where the menu button, the weapon rows,
the boss and the pickups are on screen.

    python3 tools/gen_menu_script.py build/release/app/brakkel
"""

import argparse
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as ko  # noqa: E402

GREETING_FRAME = 100  # the greeting is up by then
MENU_GAP = 40         # frames for the menu to slide out, and between taps on it
FIGHT_FRAMES = 900    # the pipe's part of the fight; the machete finishes it
MACHETE_FRAMES = 9000  # at most this long for the machete to knock the boss out
# The pipe is heavier than the machete: slower, shorter swings keep the boss in the room.
PIPE_SEGMENT_FRAMES = 40
PIPE_REACH = (150, 90)


def tap(script, frame, point):
    script.touch(frame, "began", point)
    script.touch(frame + 2, "ended", point)
    return frame + 2


def take_through_menu(game, script, frame, weapon):
    """Opens the menu at FRAME and taps WEAPON's row until it is in hand and the menu closed (a
    locked weapon's first tap buys it, an owned weapon's tap takes it); returns the frame after."""
    state = game.report(script, frame)
    frame = tap(script, frame, state["hud"]["menuButtonScreen"]) + MENU_GAP
    for _ in range(2):
        state = game.report(script, frame)
        row = state["hud"]["rowsScreen"].get(weapon)
        if row is None:
            sys.exit("no %s row on screen" % weapon)
        frame = tap(script, frame, row) + MENU_GAP
        state = game.report(script, frame)
        if state["hud"]["weaponSelectedFromMenu"] == weapon and not state["hud"]["menuOpen"]:
            return frame
    sys.exit("%s was not taken through the menu: %s" % (weapon, json.dumps(state["hud"])))


def wait(script, pointer, timeout, **test):
    script.touches.append({"wait": pointer, **test, "timeout": timeout})


def tap_at(script, pointer, delay):
    """A press DELAY frames after the entry before and its release, aimed where the report says
    POINTER is as they play."""
    script.touches.append({"delay": delay, "finger": 0, "phase": "began", "at": pointer})
    script.touches.append({"delay": 2, "finger": 0, "phase": "ended", "at": pointer})


def first_frame(game, script, test, start, limit, step=5):
    """The first frame from START (in steps of STEP) at which the report's game block passes TEST."""
    for frame in range(start, limit, step):
        if test(game.report(script, frame)):
            return frame
    sys.exit("the menu's first visit did not end by frame %d" % limit)


def buy_pipe(game, script):
    """The menu's first visit: opened during the greeting (which lets the drag go), the plank's
    row brought into the list's window by the intro, the plank bought and taken in hand with the
    menu left open, the list eased back, then the pipe bought and taken; returns a frame after the
    menu closed."""
    wait(script, "/game/hud/narratorLine", 10, equals="IntroDragBoss")
    tap_at(script, "/game/hud/menuButtonScreen", 20)
    # The open-menu line is said as the menu opens and goes at once: the menu is open.
    wait(script, "/game/hud/narratorSaid", 10, contains="IntroOpenMenu")
    tap_at(script, "/game/hud/rowsScreen/Plank", MENU_GAP)
    wait(script, "/game/hud/narratorSaid", 10, contains="IntroWeaponChosen")
    tap_at(script, "/game/hud/rowsScreen/Pipe", MENU_GAP)
    wait(script, "/game/hud/weaponSelectedFromMenu", 10, equals="Pipe")
    tap_at(script, "/game/hud/rowsScreen/Pipe", MENU_GAP)
    wait(script, "/game/hud/menuOpen", 10, equals=False)
    closed = first_frame(game, script, lambda state: state["hud"]["weaponSelectedFromMenu"] == "Pipe"
                         and not state["hud"]["menuOpen"], GREETING_FRAME, GREETING_FRAME + 20 * MENU_GAP)
    state = game.report(script, closed)
    if state["hud"]["weaponsBought"] != 2:
        sys.exit("the plank and the pipe were not both bought: %s" % json.dumps(state["hud"]))
    return closed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default="data/scripts/menu_pipe.json")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="brakkel-script-") as workdir:
        game = ko.Game(args.exe, args.data, workdir)
        script = ko.Script()
        frame = buy_pipe(game, script)
        ko.SPAWN_FRAME, ko.GRAB_FRAME = frame + 20, frame + 40
        ko.FIGHT_LIMIT = frame + FIGHT_FRAMES
        machete = (ko.SEGMENT_FRAMES, ko.SLASH_REACH)
        ko.SEGMENT_FRAMES, ko.SLASH_REACH = PIPE_SEGMENT_FRAMES, PIPE_REACH
        try:
            frame = ko.fight(game, script)
        except SystemExit:  # the pipe flings the boss more than it hurts him: the machete finishes
            frame = max(t["frame"] for t in script.touches if "frame" in t) + MENU_GAP
            frame = take_through_menu(game, script, frame, "Machete")
            ko.SPAWN_FRAME, ko.GRAB_FRAME = frame + 20, frame + 40
            ko.FIGHT_LIMIT = frame + MACHETE_FRAMES
            ko.SEGMENT_FRAMES, ko.SLASH_REACH = machete
            frame = ko.fight(game, script)
        knock_out_frame = frame
        frame = ko.collect(game, script, frame)
        frames = max(frame + ko.TAIL_FRAMES, knock_out_frame + ko.WAKE_FRAMES)
        final = game.report(script, frames)
    about = {
        "what": "a new game hears the greeting, takes the plank the intro asks for, buys the lead pipe through the "
                "menu, fights with it, takes the machete back through the menu, knocks the boss out and taps the "
                "coins that drop",
        "made by": "tools/gen_menu_script.py",
        "replay": f"--headless --seed {ko.SEED} --start-time {ko.START_TIME} --frames {frames} "
                  f"--save-dir EMPTY_FOLDER --script data/scripts/menu_pipe.json",
        "knockOutFrame": knock_out_frame,
        "frames": frames,
    }
    with open(args.out, "w") as out:
        out.write(ko.to_text(script.document(about)))
    print(json.dumps(final["hud"]), json.dumps(final["run"]), file=sys.stderr)
    print(f"wrote {args.out}: knock-out at frame {knock_out_frame}, {frames} frames", file=sys.stderr)


if __name__ == "__main__":
    main()
