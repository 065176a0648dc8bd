#!/usr/bin/env python3
"""Writes data/scripts/knockout.json: scripted touches that fight the boss to a knock-out in a
fresh game, then tap the coin pickups that drop.

The script is made by playing: the game runs headless up to the end of what is written so far,
its report says where the boss's body and the pickups are on screen, and the next strokes aim
there. Runs are seeded and start from an empty save folder, so the script replays exactly with
the same seed, start time and data.

    python3 tools/gen_knockout_script.py build/release/app/brakkel

The finished file says, under "about", the command line that replays it.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
SCREEN_W, SCREEN_H = 1280, 720
# The first machete is spawned by a tap near the floor, then picked up where it lies.
SPAWN = (420, 140)
# This script's own first machete, in the middle of the classroom's floor: from the spawn above
# the fight ends with the boss getting up astride a lying blade, which pulls his joints apart.
KNOCKOUT_SPAWN = (640, 140)
SPAWN_FRAME = 20
GRAB_FRAME = 40
# Each slash re-aims at the boss: from the machete to one side above the body, then across it
# (SLASH_REACH pixels each way) in this many frames, with a moved entry every MOVE_EVERY frames.
SEGMENT_FRAMES = 24
SLASH_REACH = (220, 150)
MOVE_EVERY = 2
# Frames between a slash's release and the press that picks up the machete it left there.
GRAB_GAP = 2
FIGHT_LIMIT = 9000
# After the knock-out: tap each pickup on screen; wait for thrown ones to come back while any is
# left, for at most PICKUP_LIMIT frames.
TAP_GAP = 12
WAIT_GAP = 30
PICKUP_LIMIT = 1200
# The run goes on until the last tap is paid and the boss has woken (a knock-out lasts 15 s at
# level 1): at least this long after the knock-out.
TAIL_FRAMES = 300
WAKE_FRAMES = 1500


def set_canvas(size):
    """Makes the scripts for a canvas of SIZE ("WxH"): touches are kept inside that one."""
    global SCREEN_W, SCREEN_H
    SCREEN_W, SCREEN_H = (int(n) for n in size.split("x"))


def clamp_point(x, y):
    return (min(max(round(x), 10), SCREEN_W - 10), min(max(round(y), 10), SCREEN_H - 10))


class Script:
    def __init__(self):
        self.touches = []

    def touch(self, frame, phase, point, finger=0):
        x, y = clamp_point(*point)
        self.touches.append({"frame": frame, "finger": finger, "phase": phase, "x": x, "y": y})

    def glide(self, frame, start, end, frames):
        """Moved entries from start to end over FRAMES frames; returns the frame after."""
        steps = max(1, frames // MOVE_EVERY)
        for step in range(1, steps + 1):
            t = step / steps
            frame += MOVE_EVERY
            self.touch(frame, "moved", (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
        return frame

    def document(self, about=None):
        doc = {}
        if about:
            doc["about"] = about
        doc["touches"] = self.touches
        return doc


class Game:
    def __init__(self, exe, data, workdir):
        self.exe, self.data, self.workdir = exe, data, workdir
        self.runs = 0

    def report(self, script, frames):
        """The game block of a run of FRAMES frames with SCRIPT, from an empty save folder."""
        return self.play(script, frames)[0]

    def play(self, script, frames, seed_dir=None, extra=(), log_level="none"):
        """A run of FRAMES frames with SCRIPT from an empty save folder, or from a copy of
        SEED_DIR, with EXTRA arguments: (the report's game block, the run's log)."""
        self.runs += 1
        saves = os.path.join(self.workdir, f"saves{self.runs}")
        if seed_dir:
            saves = os.path.join(self.workdir, "saves")
            shutil.rmtree(saves, ignore_errors=True)
            shutil.copytree(seed_dir, saves)
        script_path = os.path.join(self.workdir, "script.json")
        report_path = os.path.join(self.workdir, "report.json")
        with open(script_path, "w") as out:
            json.dump(script.document(), out)
        command = [self.exe, "--headless", "--frames", str(frames), "--seed", str(SEED), "--start-time", START_TIME,
                   "--data", self.data, "--save-dir", saves, "--script", script_path, "--report", report_path,
                   "--log-level", log_level, *extra]
        run = subprocess.run(command, check=True, capture_output=log_level != "none", text=True)
        with open(report_path) as report:
            return json.load(report)["game"], (run.stdout or "") + (run.stderr or "")


def fight(game, script, spawn=None):
    """Slashes through the boss until it is knocked out; returns the frame (the finger is up).

    Each slash picks up the machete lying where the last one ended (a release within a second
    of its press spawns a fresh one there), so a blade knocked out of the hand costs one slash
    at most."""
    spawn = spawn or SPAWN
    script.touch(SPAWN_FRAME, "began", spawn)
    script.touch(SPAWN_FRAME + 2, "ended", spawn)
    frame, grab, side = GRAB_FRAME, spawn, 1
    while frame < FIGHT_LIMIT:
        state = game.report(script, frame)
        if state["run"]["knockOuts"] >= 1:
            return frame
        bx, by = state.get("bossScreen", [SCREEN_W / 2, SCREEN_H / 3])
        start = clamp_point(bx - side * SLASH_REACH[0], by + SLASH_REACH[1])
        end = clamp_point(bx + side * SLASH_REACH[0], by - SLASH_REACH[1] / 2)
        frame += 1
        script.touch(frame, "began", grab)
        frame = script.glide(frame, grab, start, SEGMENT_FRAMES // 2)
        frame = script.glide(frame, start, end, SEGMENT_FRAMES // 2)
        frame += 1
        script.touch(frame, "ended", end)
        frame += GRAB_GAP
        grab, side = end, -side
        print(f"frame {frame}: boss at ({bx}, {by}) hp {state.get('bossHP', 0):.1f}", file=sys.stderr)
    sys.exit("no knock-out within %d frames" % FIGHT_LIMIT)


def collect(game, script, frame):
    """Taps every pickup on screen; returns the last frame used."""
    frame += 30  # let the knock-out's pickups fall and settle
    limit = frame + PICKUP_LIMIT
    while frame < limit:
        state = game.report(script, frame)
        pickups = state.get("pickups", [])
        on_screen = [p for p in pickups if 0 <= p[0] < SCREEN_W and 0 <= p[1] < SCREEN_H]
        if not pickups:
            return frame
        if not on_screen:
            frame += WAIT_GAP
            continue
        target = on_screen[0]
        script.touch(frame + 1, "began", target)
        script.touch(frame + 3, "ended", target)
        frame += TAP_GAP
        print(f"frame {frame}: tapped pickup at {target}, {len(on_screen)} on screen", file=sys.stderr)
    return frame


def to_text(doc):
    """The document with one touch per line, so a regenerated script diffs readably."""
    lines = ["{", '  "about": ' + json.dumps(doc["about"]) + ",", '  "touches": [']
    entries = [json.dumps(touch, separators=(", ", ": ")) for touch in doc["touches"]]
    lines += ["    " + entry + ("," if i + 1 < len(entries) else "") for i, entry in enumerate(entries)]
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default="data/scripts/knockout.json")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="brakkel-script-") as workdir:
        game = Game(args.exe, args.data, workdir)
        script = Script()
        frame = fight(game, script, KNOCKOUT_SPAWN)
        knock_out_frame = frame
        frame = collect(game, script, frame)
        frames = max(frame + TAIL_FRAMES, knock_out_frame + WAKE_FRAMES)
        final = game.report(script, frames)
    about = {
        "what": "fights the boss to a knock-out in a new game, then taps the coins that drop",
        "made by": "tools/gen_knockout_script.py",
        "replay": f"--headless --seed {SEED} --start-time {START_TIME} --frames {frames} "
                  f"--save-dir EMPTY_FOLDER --script data/scripts/knockout.json",
        "knockOutFrame": knock_out_frame,
        "frames": frames,
    }
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w") as out:
        out.write(to_text(script.document(about)))
    print(json.dumps(final["run"]), file=sys.stderr)
    print(f"wrote {args.out}: knock-out at frame {knock_out_frame}, {frames} frames, {game.runs} runs",
          file=sys.stderr)


if __name__ == "__main__":
    main()
