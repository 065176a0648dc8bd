#!/usr/bin/env python3
"""Writes data/scripts/handheld_slashes.json: quick strokes across the boss of a fresh game, for
the weapons that follow the finger and cut only while they move fast (the craft knife, the foam
finger, the smash hammer) and the throwing stars, which fly off where a stroke ends.

Every stroke starts beside the boss, crosses it in ten frames and ends past it: left to right,
right to left, and down and up both diagonals, in turn.

    python3 tools/gen_slash_script.py

The boss stands where the swing script (handheld_swings.json) found it.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_knockout_script import clamp_point  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "data", "scripts")
FIRST_FRAME = 20
STROKES = 40
STROKE_FRAMES = 10
GAP_FRAMES = 4
# Start and end of each kind of stroke, as offsets from the boss in pixels.
PATTERNS = [((-260, 40), (260, 40)), ((260, -40), (-260, -40)), ((-240, 180), (240, -120)), ((240, 180), (-240, -120))]


def strokes(boss):
    touches, frame = [], FIRST_FRAME

    def touch(phase, point):
        x, y = clamp_point(*point)
        touches.append({"frame": frame, "finger": 0, "phase": phase, "x": x, "y": y})

    for n in range(STROKES):
        (sx, sy), (ex, ey) = PATTERNS[n % len(PATTERNS)]
        start, end = (boss[0] + sx, boss[1] + sy), (boss[0] + ex, boss[1] + ey)
        touch("began", start)
        for step in range(1, STROKE_FRAMES + 1):
            frame += 1
            t = step / STROKE_FRAMES
            touch("moved", (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
        frame += 1
        touch("ended", end)
        frame += GAP_FRAMES
    return touches, frame + 40


def main():
    with open(os.path.join(SCRIPTS, "handheld_swings.json")) as text:
        boss = json.load(text)["about"]["bossScreen"]
    touches, frames = strokes(boss)
    about = {"what": "quick strokes across the boss, for the finger-following cutters and the throwing stars",
             "replay": "--headless --seed 3 --start-time 2026-05-01T08:00:00Z --frames 640 --save-dir EMPTY_FOLDER "
                       "--script data/scripts/handheld_slashes.json --weapon CraftKnife",
             "frames": frames, "bossScreen": boss}
    out = os.path.join(SCRIPTS, "handheld_slashes.json")
    with open(out, "w") as text:
        json.dump({"about": about, "touches": touches}, text, indent=1)
        text.write("\n")
    print(out, frames, "frames")


if __name__ == "__main__":
    main()
