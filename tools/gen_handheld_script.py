#!/usr/bin/env python3
"""Writes data/scripts/handheld_swings.json: scripted touches that play one held weapon against
the boss of a fresh game, whichever weapon `--weapon` chooses.

The game runs headless once with no touches; its report says where the boss stands on screen.
The script then taps the weapon into the room beside the boss, presses on it where it lies and
swings it back and forth through the boss: every swing first pulls back to one side above the
boss, then cuts down across it. A tool a swing loses is picked up again where the swing ended
(a release within a second of its press spawns another one there). Weapons that follow the
finger (the slash weapons) follow the same strokes.

    python3 tools/gen_handheld_script.py build/release/app/brakkel

The finished file says, under "about", the command line that replays it.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as ko  # noqa: E402

SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
SPAWN_FRAME = 20
GRAB_FRAME = 50
SWINGS = 14
SWING_FRAMES = 24
REACH = (200, 140)
GRAB_GAP = 2
TAIL_FRAMES = 60


def boss_screen(exe, data, workdir):
    report = os.path.join(workdir, "report.json")
    subprocess.run([exe, "--headless", "--frames", "30", "--seed", str(SEED), "--start-time", START_TIME,
                    "--data", data, "--save-dir", os.path.join(workdir, "saves"), "--report", report,
                    "--log-level", "none"], check=True)
    with open(report) as text:
        return json.load(text)["game"]["bossScreen"]


def swings(boss):
    script = ko.Script()
    touch, glide, clamp_point = script.touch, script.glide, ko.clamp_point
    bx, by = boss
    spawn = clamp_point(bx - REACH[0], by)
    touch(SPAWN_FRAME, "began", spawn)
    touch(SPAWN_FRAME + 2, "ended", spawn)
    # Pressed right away the tool is still where it was let go.
    frame, grab, side = SPAWN_FRAME + 4, spawn, 1
    for _ in range(SWINGS):
        start = clamp_point(bx - side * REACH[0], by + REACH[1])
        end = clamp_point(bx + side * REACH[0], by - REACH[1] / 2)
        touch(frame, "began", grab)
        frame = glide(frame, grab, start, SWING_FRAMES // 2)
        frame = glide(frame, start, end, SWING_FRAMES // 2)
        frame += 1
        touch(frame, "ended", end)
        frame += GRAB_GAP
        grab, side = end, -side
    return script.touches, frame + TAIL_FRAMES


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("exe")
    parser.add_argument("--data", default=os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as workdir:
        boss = boss_screen(args.exe, args.data, workdir)
    touches, frames = swings(boss)
    about = {"seed": SEED, "startTime": START_TIME, "frames": frames, "bossScreen": boss,
             "command": f"brakkel --headless --seed {SEED} --start-time {START_TIME} --frames {frames} "
                        "--data data --save-dir DIR --script data/scripts/handheld_swings.json --weapon NAME --report -"}
    out = os.path.join(args.data, "scripts", "handheld_swings.json")
    with open(out, "w") as text:
        json.dump({"about": about, "touches": touches}, text, indent=1)
        text.write("\n")
    print(out, frames, "frames")


if __name__ == "__main__":
    sys.exit(main())
