#!/usr/bin/env python3
"""Writes data/scripts/handheld_hold.json: scripted touches that tap a held weapon into the room of
a fresh game, pick it up where it landed, bring it beside the boss and hold it there nearly still
for a few seconds, whichever weapon `--weapon` chooses. Tools that act while held (the
blunderbuss's shots, the pump's hold, a sword's charge) get their time.

    python3 tools/gen_handheld_hold_script.py

The finished file says, under "about", the command line that replays it.
"""

import json
import os

SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
TAP = (440, 228)        # where the weapon is tapped in (screen, from the bottom left)
GRAB = (456, 230)       # where it lies a second later
GRAB_FRAME = 70
HOLD_AT = (520, 260)    # beside the boss
MOVE_FRAMES = 20
HOLD_STEPS = 150        # two frames each
TAIL_FRAMES = 60


def touches():
    out = []

    def touch(frame, phase, x, y):
        out.append({"frame": frame, "finger": 0, "phase": phase, "x": round(x), "y": round(y)})

    touch(20, "began", *TAP)
    touch(22, "ended", *TAP)
    touch(GRAB_FRAME, "began", *GRAB)
    frame = GRAB_FRAME
    for step in range(1, MOVE_FRAMES + 1):
        frame += 1
        t = step / MOVE_FRAMES
        touch(frame, "moved", GRAB[0] + (HOLD_AT[0] - GRAB[0]) * t, GRAB[1] + (HOLD_AT[1] - GRAB[1]) * t)
    for step in range(HOLD_STEPS):
        frame += 2
        touch(frame, "moved", HOLD_AT[0] + step % 2, HOLD_AT[1])
    touch(frame + 1, "ended", *HOLD_AT)
    return out, frame + 1 + TAIL_FRAMES


def main():
    moves, frames = touches()
    about = {"seed": SEED, "startTime": START_TIME, "frames": frames,
             "command": f"brakkel --headless --seed {SEED} --start-time {START_TIME} --frames {frames} "
                        "--data data --save-dir DIR --script data/scripts/handheld_hold.json --weapon NAME --report -"}
    out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "scripts", "handheld_hold.json")
    with open(out, "w") as text:
        json.dump({"about": about, "touches": moves}, text, indent=1)
        text.write("\n")
    print(out, frames, "frames")


if __name__ == "__main__":
    main()
