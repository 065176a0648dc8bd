#!/usr/bin/env python3
"""Writes data/scripts/progression.json: from a seasoned player's save (tests/e2e_seed, level 7,
the chainsaw's motor and chain held), knocks the boss out until a weapon part drops, picks it up,
opens the workshop from the chainsaw's row in the weapon menu, buys the missing blade in the part
pop-up, assembles the chainsaw, speeds it up with diamonds, collects it (it is then in hand), plays
one round of the chest game from the world map's pirate ship and collects an objective's reward.

Made by playing, like tools/gen_knockout_script.py: the game runs headless up to the end of what
is written so far and its report says where to tap next (the boss, the pickups, the menu rows,
the workshop's rows and pop-up, the question panels, the map's pirate ship, the chests and the
objectives panel).

    python3 tools/gen_progression_script.py build/release/app/brakkel \\
        build/release/tests/e2e_seed/e2e_seed_save
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as ko  # noqa: E402

SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
# The fight: a flamethrower held left or right of the boss at the height of his body, re-aimed
# every HOLD_FRAMES frames, until a knock-out drops a weapon part (at most KNOCK_OUTS of them).
WEAPON = "Flamethrower"
HOLD_FRAMES = 90
HOLD_OFFSET = 260
KNOCK_OUTS = 6
FIGHT_LIMIT = 40000
GAP = 30  # frames between a tap and the next look at the screen


class Game(ko.Game):
    """Runs from a copy of the seeded save instead of an empty folder."""

    def __init__(self, exe, data, workdir, seed_dir, weapon=WEAPON):
        super().__init__(exe, data, workdir)
        self.seed_dir, self.weapon = seed_dir, weapon

    def run(self, script, frames, extra=()):
        self.runs += 1
        saves = os.path.join(self.workdir, "run")
        shutil.rmtree(saves, ignore_errors=True)
        shutil.copytree(self.seed_dir, saves)
        script_path = os.path.join(self.workdir, "script.json")
        report_path = os.path.join(self.workdir, "report.json")
        with open(script_path, "w") as out:
            json.dump(script.document(), out)
        command = [self.exe, "--headless", "--frames", str(frames), "--seed", str(SEED), "--start-time", START_TIME,
                   "--data", self.data, "--save-dir", saves, "--script", script_path, "--report", report_path,
                   "--weapon", self.weapon, "--log-level", "none", *extra]
        subprocess.run(command, check=True)
        with open(report_path) as report:
            return json.load(report)["game"]

    def report(self, script, frames):
        return self.run(script, frames)


def tap(script, frame, point):
    if point is None:
        sys.exit("nothing to tap at frame %d" % frame)
    script.touch(frame, "began", point)
    script.touch(frame + 2, "ended", point)
    return frame + 2


def on_screen(point):
    return point is not None and 0 <= point[0] < ko.SCREEN_W and 0 <= point[1] < ko.SCREEN_H


def fight(game, script, frame, done):
    """Holds the flamethrower at the boss, taps the pickups while he is down and answers any
    question panel with yes (a level-up's panel), until DONE(report) holds; returns the frame."""
    while frame < FIGHT_LIMIT:
        state = game.report(script, frame)
        if done(state):
            return frame
        dialog = state["progression"].get("dialogButtonsScreen", {})
        if dialog:
            frame = tap(script, frame + 1, dialog.get("Yes", dialog.get("Close"))) + GAP
            continue
        if state.get("bossState", 2) != 2:  # knocked out or waking: tap the pickups, wait
            pickups = [p for p in state.get("pickups", []) if on_screen(p)]
            if pickups:
                frame = tap(script, frame + 1, pickups[0]) + 10
            else:
                frame += GAP
            continue
        bx, by = state.get("bossScreen", [ko.SCREEN_W / 2, ko.SCREEN_H / 3])
        side = -1 if bx > ko.SCREEN_W / 2 else 1
        at = ko.clamp_point(bx - side * HOLD_OFFSET, by)
        script.touch(frame + 1, "began", at)
        script.touch(frame + 3, "moved", (at[0] - side * 5, at[1]))
        script.touch(frame + HOLD_FRAMES, "ended", (at[0] - side * 5, at[1]))
        frame += HOLD_FRAMES + 2
        print(f"frame {frame}: boss at ({bx}, {by}) hp {state.get('bossHP', 0):.1f} "
              f"knock-outs {state['run']['knockOuts']} level {state['level']} coins {state['coins']:.0f}",
              file=sys.stderr)
    sys.exit("the fight did not get there within %d frames" % FIGHT_LIMIT)


def fight_until_a_part_drops(game, script, frame):
    """Fights until a knock-out's weapon part has been tapped into its icon."""
    return fight(game, script, frame, lambda state: state["progression"]["partIconsScreen"] or
                 state["run"]["knockOuts"] >= KNOCK_OUTS)


def take_part(game, script, frame):
    """Taps the part icon twice (reveal, keep) and waits for it to fly to the menu button."""
    state = game.report(script, frame)
    for _ in range(4):
        icons = state["progression"]["partIconsScreen"]
        if not icons:
            return frame + GAP
        frame = tap(script, frame, icons[0]) + GAP
        state = game.report(script, frame)
    sys.exit("the part icon was not taken: %s" % json.dumps(state["progression"]))


def drag(script, frame, start, end, frames=20):
    script.touch(frame, "began", start)
    frame = script.glide(frame, start, end, frames)
    script.touch(frame + 1, "ended", end)
    return frame + 1


def tap_menu_row(game, script, frame, weapon):
    """Opens the weapon menu, scrolls the list until WEAPON's row shows in the middle of the screen
    and taps it; returns the frame 40 frames after the tap."""
    state = game.report(script, frame)
    frame = tap(script, frame, state["hud"]["menuButtonScreen"]) + 40
    for _ in range(12):
        state = game.report(script, frame)
        rows = state["hud"]["rowsScreen"]
        row = rows.get(weapon)
        if row is None:
            sys.exit("no %s row: %s" % (weapon, json.dumps(rows)))
        if 80 <= row[1] <= ko.SCREEN_H - 120:
            return tap(script, frame, row) + 40
        # Drag the list so the row comes up (or down) toward the middle of the screen.
        x = row[0]
        rise = max(-300, min(300, ko.SCREEN_H / 2 - row[1]))
        y0 = ko.SCREEN_H / 2 - rise / 2
        frame = drag(script, frame, (x, y0), (x, y0 + rise)) + 40
    sys.exit("the %s row never came on screen" % weapon)


SETTLE = 90  # frames for the workshop list to stop on the opened weapon


def open_workshop(game, script, frame):
    """Taps the chainsaw's menu row: the workshop opens on the chainsaw (it may close again only
    1 s after its rows are built)."""
    frame = tap_menu_row(game, script, frame, "Chainsaw") + 50
    state = game.report(script, frame)
    if not state["progression"]["workshopOpen"]:
        sys.exit("the workshop did not open: %s" % json.dumps(state["progression"]))
    return frame


def buy_missing_part(game, script, frame):
    """Taps the chainsaw's blade slot and buys it in the pop-up, once the list has settled on the
    chainsaw (a long list of workshop weapons scrolls for a while)."""
    frame += SETTLE
    state = game.report(script, frame)
    row = state["progression"]["workshopRowsScreen"]["Chainsaw"]
    frame = tap(script, frame, row["parts"]["Blade"]) + GAP
    state = game.report(script, frame)
    buttons = state["progression"]["workshopButtonsScreen"]
    if "Buy" not in buttons:
        sys.exit("no part pop-up: %s" % json.dumps(state["progression"]))
    return tap(script, frame, buttons["Buy"]) + GAP


def assemble(game, script, frame):
    """Assembles the chainsaw, speeds it up (yes in the question) and collects it."""
    state = game.report(script, frame)
    row = state["progression"]["workshopRowsScreen"]["Chainsaw"]
    assembled = state["progression"]["weaponsAssembled"]
    frame = tap(script, frame, row["assemble"]) + GAP
    state = game.report(script, frame)
    if state["progression"]["weaponsAssembled"] != assembled + 1:
        sys.exit("the chainsaw was not assembled: %s" % json.dumps(state["progression"]))
    frame = tap(script, frame, row["assemble"]) + GAP  # the speed-up question
    state = game.report(script, frame)
    dialog = state["progression"].get("dialogButtonsScreen", {})
    diamonds = state["diamonds"]
    frame = tap(script, frame, dialog.get("Yes")) + 80
    state = game.report(script, frame)
    if state["diamonds"] >= diamonds:
        sys.exit("the speed-up was not paid: %s" % json.dumps(state["progression"]))
    frame = tap(script, frame, row["assemble"]) + GAP  # collect
    state = game.report(script, frame)
    if state["progression"]["workshopOpen"]:
        sys.exit("the workshop stayed open after the collect: %s" % json.dumps(state["progression"]))
    return frame


def open_map(game, script, frame):
    """Opens the menu when it is closed and taps its map button until the map is open; returns
    the frame and the report there."""
    state = game.report(script, frame)
    if not state["hud"]["menuOpen"]:
        frame = tap(script, frame, state["hud"]["menuButtonScreen"]) + 40
        state = game.report(script, frame)
    # The narrator's bubble lies over the map button: a tap there first dismisses its line.
    for _ in range(4):
        frame = tap(script, frame, state["map"]["mapButtonScreen"]) + 60
        state = game.report(script, frame)
        if state["map"]["mapOpen"]:
            return frame, state
    sys.exit("the map did not open: %s" % json.dumps(state["map"]))


def chest_game(game, script, frame):
    """Opens the map from the menu, taps the pirate ship, plays one round (a token pays), picks
    the middle chest, collects its prize and closes the game from the continue offer."""
    frame, state = open_map(game, script, frame)
    if "pirateShipScreen" not in state["map"]:
        sys.exit("no pirate ship on the map: %s" % json.dumps(state["map"]))
    frame = tap(script, frame, state["map"]["pirateShipScreen"]) + 60
    state = game.report(script, frame)
    chests = state["progression"].get("chestGameScreen")
    if chests is None:
        sys.exit("the chest game did not open")
    frame = tap(script, frame, chests["play"]) + 60
    state = game.report(script, frame)
    chests = state["progression"]["chestGameScreen"]
    if chests["state"] != 1:
        sys.exit("the chest game is not waiting for a pick: %s" % json.dumps(chests))
    frame = tap(script, frame, chests["chests"][4]) + 80
    state = game.report(script, frame)
    chests = state["progression"]["chestGameScreen"]
    if chests["state"] != 3 or chests["picked"] < 0:
        sys.exit("no chest opened: %s" % json.dumps(chests))
    frame = tap(script, frame, chests["chests"][chests["picked"]]) + 110
    state = game.report(script, frame)
    chests = state["progression"]["chestGameScreen"]
    if chests["state"] != 5:
        sys.exit("no continue offer: %s" % json.dumps(chests))
    frame = tap(script, frame, chests["close"]) + 40
    state = game.report(script, frame)
    if "chestGameScreen" in state["progression"]:
        sys.exit("the chest game did not close")
    return frame


def collect_objective(game, script, frame):
    """Leaves the map into the classroom, opens the objectives panel and collects the first
    completed objective's reward."""
    state = game.report(script, frame)
    if state["map"]["mapOpen"]:
        frame = tap(script, frame, state["map"]["iconsScreen"]["Classroom"]) + 90
        state = game.report(script, frame)
    if "objectiveButtonScreen" not in state["progression"]:
        sys.exit("no objective button: %s" % json.dumps(state["progression"]))
    frame = tap(script, frame, state["progression"]["objectiveButtonScreen"]) + 60
    state = game.report(script, frame)
    ready = state["progression"].get("objectiveCollectScreen", {})
    if not ready:
        sys.exit("no objective to collect: %s" % json.dumps(state["progression"]))
    name = sorted(ready)[0]
    print(f"collecting objective {name}", file=sys.stderr)
    frame = tap(script, frame, ready[name]) + 120
    state = game.report(script, frame)
    if state["progression"]["objectivesCollected"] != 1:
        sys.exit("the reward was not collected: %s" % json.dumps(state["progression"]))
    if "objectiveCloseScreen" in state["progression"]:
        frame = tap(script, frame, state["progression"]["objectiveCloseScreen"]) + GAP
    return frame


STEPS = [("fight", fight_until_a_part_drops),
         ("part", take_part), ("workshop", open_workshop), ("buy", buy_missing_part), ("assemble", assemble),
         ("chests", chest_game), ("objective", collect_objective)]


def play(args, save, steps, about, finish=None, weapon=WEAPON):
    """Seeds SAVE, plays STEPS (reusing the cached ones), writes the script with ABOUT (to which
    FINISH(final report, about) may add)."""
    with tempfile.TemporaryDirectory(prefix="brakkel-script-") as workdir:
        seed_dir = os.path.join(workdir, "seed")
        subprocess.run([args.seeder, seed_dir, save], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        game = Game(args.exe, args.data, workdir, seed_dir, weapon)
        script = ko.Script()
        frame = 60
        for name, step in steps:
            cached = os.path.join(args.cache, name + ".json") if args.cache else ""
            if cached and os.path.exists(cached):
                with open(cached) as saved:
                    kept = json.load(saved)
                script.touches, frame = kept["touches"], kept["frame"]
            else:
                frame = step(game, script, frame)
                if cached:
                    os.makedirs(args.cache, exist_ok=True)
                    with open(cached, "w") as out:
                        json.dump({"touches": script.touches, "frame": frame}, out)
            print(f"{name}: done at frame {frame}", file=sys.stderr)
            if name == args.until:
                print(json.dumps(game.report(script, frame), indent=1))
                return
        frames = frame + 120
        final = game.report(script, frames)
    if finish is not None:
        finish(final, about)
    script_name = os.path.relpath(args.out, os.path.dirname(os.path.dirname(os.path.abspath(args.out))))
    about.update({
        "replay": f"--headless --seed {SEED} --start-time {START_TIME} --frames {frames} --weapon {weapon} "
                  f"--save-dir COPY_OF_SEEDED_SAVE --script data/{script_name}",
        "seed": SEED,
        "startTime": START_TIME,
        "weapon": weapon,
        "frames": frames,
    })
    with open(args.out, "w") as out:
        out.write(ko.to_text(script.document(about)))
    print(json.dumps(final["progression"]), json.dumps(final["map"]), file=sys.stderr)
    print(f"wrote {args.out}: {frames} frames, {game.runs} runs", file=sys.stderr)


def arguments(doc, out):
    """The command line of a script generator whose description is DOC and output OUT."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("seeder", help="the save seeder, e.g. build/release/tests/e2e_seed/e2e_seed_save")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default=out)
    parser.add_argument("--cache", default="", help="keep each step's script here and reuse it on the next run")
    parser.add_argument("--until", default="", help="stop after this step and print the report there")
    return parser.parse_args()


def main():
    args = arguments(__doc__, "data/scripts/progression.json")
    about = {
        "what": "from a seasoned player's save, knocks the boss out until a weapon part drops and takes it, buys the "
                "chainsaw's missing blade in the workshop, assembles it, speeds it up with diamonds and collects it, "
                "plays one round of the chest game from the map's pirate ship and collects an objective's reward",
        "made by": "tools/gen_progression_script.py",
        "save": "progression",
    }
    play(args, "progression", STEPS, about)


if __name__ == "__main__":
    main()
