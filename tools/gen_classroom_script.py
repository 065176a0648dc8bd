#!/usr/bin/env python3
"""Writes data/scripts/classroom_props.json: scripted touches that use every classroom prop a
finger works, on a 1280x720 screen (the 16:9 layout): open the desk, drag its key onto the door,
take the chalk brush, write on the board with the chalk until it is full, ring the fire alarm,
open the frog jar and swipe twenty frogs out of it, and take the trash can's lid off.

The points are the props' places in the prefab (tools/gen_classroom_prefabs.py) seen through the
play camera (orthographic size 1, centred on the origin): a world point (x, y) is the screen pixel
(640 + 360 x, 360 + 360 y), from the bottom left. The vice-principal comes in through the open door
at a time the run decides; the run test finds it in the run's log and closes the door on him.

    python3 tools/gen_classroom_script.py
"""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "scripts", "classroom_props.json")
SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
FRAMES = 4000  # long enough for the vice-principal's first visit (30 to 60 s in)


def screen(x, y):
    return round(640 + 360 * x), round(360 + 360 * y)


class Script:
    def __init__(self):
        self.touches = []

    def touch(self, frame, phase, point):
        x, y = point
        self.touches.append({"frame": frame, "finger": 0, "phase": phase, "x": x, "y": y})

    def tap(self, frame, point):
        self.touch(frame, "began", point)
        self.touch(frame + 2, "ended", point)
        return frame + 2

    def drag(self, frame, points, every=2):
        """Presses at the first point and moves through the others, EVERY frames apart."""
        self.touch(frame, "began", points[0])
        for point in points[1:]:
            frame += every
            self.touch(frame, "moved", point)
        frame += every
        self.touch(frame, "ended", points[-1])
        return frame


def chalk_path():
    """A zigzag over the board's left half (the boss stands in the middle), nine seconds long."""
    points = [screen(-0.75, -0.2)]
    for i in range(270):
        t = i / 270
        x = -0.85 + 0.75 * (0.5 + 0.5 * math.sin(t * 2 * math.pi * 6))
        y = -0.05 + 0.3 * t
        points.append(screen(x, y))
    return points


def main():
    s = Script()
    s.tap(40, screen(0.8, -0.5))                                      # the desk opens: the key shows
    key = screen(0.8, -0.31)
    door = screen(1.3, -0.1)
    s.drag(60, [key] + [(round(key[0] + (door[0] - key[0]) * k / 10), round(key[1] + (door[1] - key[1]) * k / 10))
                        for k in range(1, 11)])                        # the key onto the door
    s.tap(96, screen(0.55, -0.23))                                     # the chalk brush is taken
    s.drag(110, chalk_path())                                          # writing until the board is full
    s.tap(700, screen(-1.12, 0.6))                                     # the fire alarm
    jar = screen(-1.15, -0.48)
    s.tap(730, jar)                                                    # the jar opens
    frame = 750
    for k in range(20):                                                # twenty frogs, fanned out
        end = (jar[0] + 40 + (k % 5) * 12, jar[1] + 100)
        s.touch(frame, "began", jar)
        s.touch(frame + 3, "moved", ((jar[0] + end[0]) // 2, (jar[1] + end[1]) // 2))
        s.touch(frame + 6, "ended", end)
        frame += 10
    s.tap(frame + 20, screen(1.25, -0.5))                             # the can's lid comes off
    about = {"seed": SEED, "startTime": START_TIME, "frames": FRAMES,
             "command": "brakkel --headless --seed %d --start-time %s --frames %d --data data --save-dir DIR "
                        "--script data/scripts/classroom_props.json --report -" % (SEED, START_TIME, FRAMES)}
    with open(OUT, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps({"about": about, "touches": s.touches}, indent=1) + "\n")
    print(OUT, len(s.touches), "touches")


if __name__ == "__main__":
    main()
