#!/usr/bin/env python3
"""Writes data/scripts/playground.json: scripted touches that complete every objective the
playground's props give, each by its prop, from a save that stands in the playground with
those objectives on show (the one tests/e2e/PlaygroundRunTest.cpp seeds and leaves in
build/playground_seed).

Made by playing, like tools/gen_knockout_script.py: the game runs headless up to the end of what
is written so far, its report says where the props and the boss are on screen (propsScreen,
bossScreen, hud.coinIconScreen), and the next touches aim there.

    python3 tools/gen_playground_script.py build/release/app/brakkel build/playground_seed
    python3 tools/gen_playground_script.py build/release/app/brakkel build/playground_seed \\
        --size 1024x768 --out data/scripts/playground_4x3.json

The order: the pylon swiped up (8), the bucket tapped five times (1), a coin dragged onto the
arrived truck (11), the cone tapped for an ice cream, a pile swiped at the boss's head (20), the
boss dragged low through the four piles (2), the boss dragged under the poop maker and the maker
tapped (30), the seesaw tapped, the boss dragged into the swing tire and held there (3), the
tire pushed until it swings over the top and throws him out (52); last a gun, taken through the
weapon menu's gun tab, shoots the maker (67).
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
SIZE = "1280x720"
SCALE = 1.0  # the pixel numbers below are for the boss's size at 1280x720; other shapes scale them
BOSS_HEIGHT = 123  # pixels from the boss's torso up to his head at 1280x720
SWEEP_HEIGHT = 70    # pixels above the lowest pile the torso is swept through them
SWEEP_FRAMES = 10    # the sweep across the piles: fast enough for a hit of each
UNDER_MAKER_Y = 300  # where the boss is put down under the maker
BEHIND_MAKER = 120   # pixels past the maker, away from the boss's head, the gun is held
SEESAW_PLANK = (85, -86)
HEAD_ABOVE_TORSO = 110  # pixels below the tire's centre the torso is held, so the head is in it
PUSHES = 8
PUSH_GAP = 60
PUSH_WATCH = 240  # frames watched after a push before the next
MENU_GAP = 40
SHOTS = {}  # picture name: frame, for the run test's screenshots
GUNS = ("ChainGun", "AutoShotgun", "BBGun", "LawPistol", "FlakCannon")


class Game(ko.Game):
    """Runs from a copy of the seeded save, with an optional weapon in hand."""

    def __init__(self, exe, data, workdir, seed_dir, weapon=None):
        super().__init__(exe, data, workdir)
        self.seed_dir, self.weapon = seed_dir, weapon

    def report(self, script, frames):
        self.runs += 1
        saves = os.path.join(self.workdir, f"saves{self.runs}")
        shutil.copytree(self.seed_dir, saves)
        script_path = os.path.join(self.workdir, "script.json")
        report_path = os.path.join(self.workdir, "report.json")
        document = script.document()
        document["touches"] = sorted(document["touches"], key=lambda entry: entry["frame"])
        with open(script_path, "w") as out:
            json.dump(document, out)
        command = [self.exe, "--headless", "--frames", str(frames), "--seed", str(SEED), "--start-time", START_TIME,
                   "--data", self.data, "--save-dir", saves, "--script", script_path, "--report", report_path,
                   "--log-level", "none", "--size", SIZE]
        if self.weapon:
            command += ["--weapon", self.weapon]
        subprocess.run(command, check=True)
        shutil.rmtree(saves, ignore_errors=True)
        with open(report_path) as report:
            return json.load(report)["game"]


def px(pixels):
    return pixels * SCALE


def prop(state, name):
    point = state.get("propsScreen", {}).get(name)
    if point is None:
        sys.exit(f"no {name} on screen")
    return point


def offset(point, dx, dy):
    return (point[0] + dx, point[1] + dy)


def tap(script, frame, point):
    script.touch(frame, "began", point)
    script.touch(frame + 2, "ended", point)
    return frame + 2


def drag(script, frame, start, points, frames_each, hold=0):
    """Presses START, glides through POINTS (FRAMES_EACH a leg), holds HOLD frames, lifts."""
    script.touch(frame, "began", start)
    at = start
    for point in points:
        frame = script.glide(frame, at, point, frames_each)
        at = point
    for _ in range(hold // ko.MOVE_EVERY):
        frame += ko.MOVE_EVERY
        script.touch(frame, "moved", at)
    frame += 1
    script.touch(frame, "ended", at)
    return frame


def completed(state):
    return set(state.get("objectivesCompleted", []))


DONE = []  # the objectives the script completes, in order


def check(state, objective, what):
    done = objective in completed(state)
    if done and objective not in DONE:
        DONE.append(objective)
    print(f"objective {objective} ({what}): {'done' if done else 'NOT done'}", file=sys.stderr)
    return done


def play(game, script):
    global SCALE
    frame = 30
    state = game.report(script, frame)
    # The camera frames the stage differently at each shape (4:3 shows more of the yard, so the
    # boss is smaller on screen than the canvas's height says): the aims scale with his size.
    head = state.get("bossHeadScreen")
    if head is not None:
        SCALE = max(1.0, abs(head[1] - state["bossScreen"][1])) / BOSS_HEIGHT
    # 8: the pylon swiped up; the truck sets off.
    pylon = prop(state, "Pylon")
    start = offset(pylon, 0, px(20))
    script.touch(frame, "began", start)
    script.touch(frame + 2, "moved", offset(start, 0, px(60)))
    script.touch(frame + 4, "ended", offset(start, 0, px(140)))
    frame += 10
    check(game.report(script, frame), 8, "pylon")
    # 1: five taps on the bucket, wherever it stands.
    for _ in range(5):
        state = game.report(script, frame)
        frame = tap(script, frame, prop(state, "Bucket")) + 10
    check(game.report(script, frame), 1, "sand spots")
    # 11: a coin from the counter onto the truck, once it is there.
    frame = max(frame, 190)
    state = game.report(script, frame)
    coin = state["hud"]["coinIconScreen"]
    frame = drag(script, frame, coin, [prop(state, "Truck")], 20) + 20
    SHOTS["truck"] = frame
    state = game.report(script, frame)
    check(state, 11, "ice cream")
    # The cone hands out an ice cream.
    if "Cone" in state.get("propsScreen", {}):
        frame = tap(script, frame, prop(state, "Cone")) + 30
    # 20: a pile swiped hard at the boss's head (two frames, about 110 pixels).
    state = game.report(script, frame)
    boss = state["bossScreen"]
    head = state.get("bossHeadScreen", boss)
    piles = [prop(state, name) for name in sorted(state["propsScreen"]) if name.startswith("SandPile")]
    pile = min(piles, key=lambda p: abs(p[0] - boss[0]))
    dx, dy = head[0] - pile[0], head[1] - pile[1]
    scale = px(110.0) / max(1.0, (dx * dx + dy * dy) ** 0.5)
    script.touch(frame, "began", pile)
    script.touch(frame + 2, "ended", offset(pile, dx * scale, dy * scale))
    SHOTS["sand"] = frame + 12
    frame += 40
    check(game.report(script, frame), 20, "sand in the eyes")
    # 2: the boss dragged low and fast through the four piles (the torso is the named object).
    state = game.report(script, frame)
    piles = sorted((prop(state, name) for name in state["propsScreen"] if name.startswith("SandPile")),
                   key=lambda p: p[0])
    low = min(p[1] for p in piles) + px(SWEEP_HEIGHT)
    left, right = (piles[0][0] - px(90), low), (piles[-1][0] + px(90), low)
    SHOTS["sweep"] = frame + 30 + SWEEP_FRAMES // 2
    frame = drag(script, frame, state["bossScreen"], [left, right], SWEEP_FRAMES, hold=4) + 40
    check(game.report(script, frame), 2, "all sand piles hit")
    # 30: the boss put under the poop maker, then a tap on the maker.
    state = game.report(script, frame)
    maker = prop(state, "PoopMaker")
    frame = drag(script, frame, state["bossScreen"], [(maker[0], px(UNDER_MAKER_Y))], 30, hold=10) + 25
    frame = tap(script, frame, maker) + 50
    SHOTS["poop"] = frame - 30
    check(game.report(script, frame), 30, "poop on the boss")
    # The seesaw tipped (on its plank, below and right of the object's point).
    state = game.report(script, frame)
    frame = tap(script, frame, offset(prop(state, "Seesaw"), *map(px, SEESAW_PLANK))) + 30
    SHOTS["seesaw"] = frame - 26
    # 3: one finger holds the tire still (pushed alone it swings away and the contact breaks), the
    # other drags the boss under it, his head in the tire, and keeps him there for the second the
    # tire needs.
    state = game.report(script, frame)
    tire = prop(state, "Tire")
    script.touch(frame, "began", tire, finger=1)
    end = drag(script, frame + 2, state["bossScreen"], [offset(tire, 0, -px(HEAD_ABOVE_TORSO))], 30, hold=90)
    for at in range(frame + ko.MOVE_EVERY, end, ko.MOVE_EVERY):
        script.touch(at, "moved", tire, finger=1)
    script.touch(end, "ended", tire, finger=1)
    frame = end + 10
    SHOTS["swing"] = frame
    state = game.report(script, frame)
    check(state, 3, "boss in the swing")
    # 52: a push, then hands off while the swing may loop (every touch on the tire starts the run of
    # five big swings again); another push when it did not, until it has gone over five times.
    pushed = frame
    for _ in range(PUSHES):
        state = game.report(script, frame)
        if 52 in completed(state):
            break
        pushed = frame
        frame = tap(script, frame, prop(state, "Tire"))
        for _ in range(PUSH_WATCH // PUSH_GAP):
            frame += PUSH_GAP
            if 52 in completed(game.report(script, frame)):
                break
    check(game.report(script, frame), 52, "over the top")
    SHOTS["thrown"] = pushed + 40
    # 67: a gun taken through the menu's gun tab, fired at the maker (last: with a gun in hand a
    # tap fires instead of touching a prop).
    frame = take_gun(game, script, frame)
    state = game.report(script, frame)
    frame = drag(script, frame, behind_maker(state), [], 1, hold=60) + 40
    SHOTS["shower"] = frame - 30
    check(game.report(script, frame), 67, "poop shower")
    return frame


def behind_maker(state):
    """Where the finger holds the gun so that the maker lies between it and the boss's head,
    which the gun shoots at."""
    maker = prop(state, "PoopMaker")
    head = state.get("bossHeadScreen", state["bossScreen"])
    dx, dy = maker[0] - head[0], maker[1] - head[1]
    length = max(1.0, (dx * dx + dy * dy) ** 0.5)
    return offset(maker, dx / length * px(BEHIND_MAKER), dy / length * px(BEHIND_MAKER))


def take_gun(game, script, frame):
    """Opens the menu, taps its gun tab and takes the first gun on show (the seed owns one);
    returns the frame."""
    state = game.report(script, frame)
    frame = tap(script, frame, state["hud"]["menuButtonScreen"]) + MENU_GAP
    state = game.report(script, frame)
    tab = state["hud"].get("categoriesScreen", {}).get("Guns")
    if tab is None:
        sys.exit("no gun tab on screen")
    frame = tap(script, frame, tab) + MENU_GAP
    for _ in range(3):
        state = game.report(script, frame)
        rows = state["hud"]["rowsScreen"]
        gun = next((name for name in GUNS if name in rows), None)
        if gun is None:  # the category on show holds no gun: close the menu again
            print("no gun row on screen: %s" % sorted(rows), file=sys.stderr)
            return tap(script, frame, state["hud"]["menuButtonScreen"]) + MENU_GAP
        frame = tap(script, frame, rows[gun]) + MENU_GAP
        state = game.report(script, frame)
        if state["hud"]["weaponSelectedFromMenu"] in GUNS and not state["hud"]["menuOpen"]:
            return frame
    print("no gun taken through the menu", file=sys.stderr)
    return frame


def main():
    global SIZE, SCALE
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("seed")
    parser.add_argument("--data", default=os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data"))
    parser.add_argument("--out", default=None)
    parser.add_argument("--size", default=SIZE, help="canvas WxH: scripts for other screen shapes, to look at")
    args = parser.parse_args()
    SIZE = args.size
    SCALE = int(SIZE.split("x")[1]) / 720.0
    ko.set_canvas(SIZE)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = args.out or os.path.join(root, "data", "scripts", "playground.json")
    with tempfile.TemporaryDirectory() as work:
        game = Game(os.path.abspath(args.exe), os.path.abspath(args.data), work, os.path.abspath(args.seed))
        script = ko.Script()
        frame = play(game, script)
        final = frame + 120
        about = {"seed": SEED, "startTime": START_TIME, "size": SIZE, "frames": final, "shots": SHOTS, "objectives": DONE,
                 "replay": "tests/e2e/PlaygroundRunTest.cpp seeds the save and runs this script"}
        script.touches.sort(key=lambda entry: entry["frame"])  # two fingers' entries interleave
        with open(out, "w") as f:
            json.dump(script.document(about), f, indent=1)
        print(f"wrote {out}: {len(script.touches)} touches, {final} frames ({game.runs} runs)", file=sys.stderr)


if __name__ == "__main__":
    main()
