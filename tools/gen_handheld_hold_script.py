#!/usr/bin/env python3
"""Writes data/scripts/handheld_hold.json: scripted touches that tap a held weapon into the room of
a fresh game, pick it up where it landed and hold it nearly still, first a reach away from the
boss's head and then pressed down on the head from above, for a few seconds each, whichever weapon
`--weapon` chooses. Tools that act while held get their time: the blunderbuss shoots at the boss from both
places, the grapple chainsaw shoots its hook from afar (it needs a reach of 0.7 to 2.6 from the
head), the bike pump takes the head once it has been pressed on the boss for a second.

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
# The boss stands with its body at (640, 228) and its head at (640, 342); 360 pixels are a unit.
# Each hold: the point, the frames to get there and the frames held there.
HOLDS = [
    (300, 300, 20, 150),    # a reach (about 0.95) left of the head, 2.5 s
    (650, 620, 40, 10),     # lifted over the boss
    (650, 470, 60, 180),    # let down slowly onto the head and pressed there 3 s: pressed from
                            # the side the boss is only shoved away, from above it stays under
]
TAIL_FRAMES = 60


def touches():
    out = []

    def touch(frame, phase, x, y):
        out.append({"frame": frame, "finger": 0, "phase": phase, "x": round(x), "y": round(y)})

    touch(20, "began", *TAP)
    touch(22, "ended", *TAP)
    touch(GRAB_FRAME, "began", *GRAB)
    frame, at = GRAB_FRAME, GRAB
    for x, y, move, frames in HOLDS:
        for step in range(1, move + 1):
            frame += 1
            t = step / move
            touch(frame, "moved", at[0] + (x - at[0]) * t, at[1] + (y - at[1]) * t)
        # Nearly still: a pixel to and fro, as a resting finger.
        for step in range(frames // 2):
            frame += 2
            touch(frame, "moved", x + step % 2, y)
        at = (x, y)
    touch(frame + 1, "ended", *at)
    return out, frame + 1 + TAIL_FRAMES


def write_script(name, moves, frames):
    """Writes data/scripts/NAME.json: the touches and, under "about", the command line that replays
    them (the seed, start time and frame count)."""
    about = {"seed": SEED, "startTime": START_TIME, "frames": frames,
             "command": f"brakkel --headless --seed {SEED} --start-time {START_TIME} --frames {frames} "
                        f"--data data --save-dir DIR --script data/scripts/{name}.json --weapon NAME --report -"}
    out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "scripts", name + ".json")
    with open(out, "w") as text:
        json.dump({"about": about, "touches": moves}, text, indent=1)
        text.write("\n")
    print(out, frames, "frames")


def main():
    moves, frames = touches()
    write_script("handheld_hold", moves, frames)


if __name__ == "__main__":
    main()
