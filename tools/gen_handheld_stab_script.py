#!/usr/bin/env python3
"""Writes data/scripts/handheld_stab.json: scripted touches that tap a held weapon into the room of
a fresh game, pick it up where it landed and jab it into the boss's body from either side again and again,
then lift it high, hold it there and let go, whichever weapon `--weapon` chooses (the script is
made with the pitchfork). A tool that catches the boss (the pitchfork's stab) carries it up and
leaves it to fall with the tool still in it.

The boss moves between jabs: before each jab the game runs headless up to it with the touches so
far, and the report says where the boss's body is on screen; the jab comes down on it there.

    python3 tools/gen_handheld_stab_script.py build/release/app/brakkel

The finished file says, under "about", the command line that replays it.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_handheld_hold_script import SEED, START_TIME, write_script  # noqa: E402
from gen_knockout_script import clamp_point  # noqa: E402

TAP = (440, 228)        # where the weapon is tapped in (screen, from the bottom left)
GRAB = (444, 240)       # where it stands once it may be taken (half a second after the tap)
GRAB_FRAME = 56
WEAPON = "Pitchfork"
BACK = (480, 25)        # the jab's start beside the boss's body (from the body, screen pixels)
IN = (300, 25)          # the jab's end: the working end goes through the body, under the hands
JABS = 16
LIFT = (470, 470)       # held up high with the body on it
LIFT_FRAMES = 40
HOLD_FRAMES = 80
TAIL_FRAMES = 360


def boss_at(exe, data, workdir, script, frames):
    """Where the boss's body is on screen after FRAMES frames of SCRIPT's touches."""
    path = os.path.join(workdir, "partial.json")
    with open(path, "w") as text:
        json.dump({"touches": script}, text)
    report = os.path.join(workdir, "report.json")
    subprocess.run([exe, "--headless", "--frames", str(frames), "--seed", str(SEED), "--start-time", START_TIME,
                    "--data", data, "--save-dir", os.path.join(workdir, "saves-%d" % frames), "--script", path,
                    "--weapon", WEAPON, "--report", report, "--log-level", "none"], check=True)
    with open(report) as text:
        return json.load(text)["game"]["bossScreen"]


def touches(locate):
    out = []
    frame = 0

    def touch(phase, point):
        x, y = clamp_point(*point)
        out.append({"frame": frame, "finger": 0, "phase": phase, "x": x, "y": y})

    def glide(start, end, frames):
        nonlocal frame
        for step in range(1, frames + 1):
            frame += 1
            t = step / frames
            touch("moved", (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))

    def rest(point, frames):
        nonlocal frame
        for step in range(frames // 2):
            frame += 2
            touch("moved", (point[0] + step % 2, point[1]))

    frame = 20
    touch("began", TAP)
    frame = 22
    touch("ended", TAP)
    frame = GRAB_FRAME
    touch("began", GRAB)
    at = GRAB
    for jab in range(JABS):
        bx, by = locate(out, frame)
        side = -1 if jab % 4 < 2 else 1   # two from the left, two from the right
        back, down = (bx + side * BACK[0], by + BACK[1]), (bx + side * IN[0], by + IN[1])
        glide(at, back, 12)
        rest(back, 6)
        glide(back, down, 4)     # fast in: a hit on the body
        rest(down, 8)            # the hit cool-down is over before the next jab
        at = down
    glide(at, LIFT, LIFT_FRAMES)
    rest(LIFT, HOLD_FRAMES)
    frame += 1
    touch("ended", LIFT)
    return out, frame + TAIL_FRAMES


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the brakkel executable")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as workdir:
        moves, frames = touches(lambda script, frame: boss_at(args.exe, os.path.join(root, "data"), workdir,
                                                              list(script), frame))
    write_script("handheld_stab", moves, frames)


if __name__ == "__main__":
    main()
