#!/usr/bin/env python3
"""Writes data/scripts/classroom_props.json: scripted touches that complete every objective of the
classroom's props on a 1280x720 screen (the 16:9 layout), from the save the run test seeds (level
10, the classroom's objectives on show; tests/e2e/ClassroomRunTest.cpp):

- the props a finger works, at fixed points: open the desk, drag its key onto the door (4), take
  the chalk brush, write on the board until it is full (7), ring the fire alarm (5), open the
  frog jar and swipe twenty frogs out of it (50), take the trash can's lid off;
- then the boss, made by playing: the game runs headless up to the end of what is written so far
  and its report says where the boss and the props are on screen. The boss is dropped onto the
  alarm's puddles until he slips (15); swung into the right speaker until it breaks and then
  held against its live wires (10), then into the left one until it breaks and dangles; slashed
  with the machete (the can's lid back on) until he is nearly out, the last slash going with a
  frog flung from the jar (51); and once he stands again, thrown down into the open can (12).

The fixed points are the props' places in the prefab (tools/gen_classroom_prefabs.py) seen through
the play camera (orthographic size 1, centred on the origin): a world point (x, y) is the screen
pixel (640 + 360 x, 360 + 360 y), from the bottom left. The vice-principal comes in through the
open door at a time the run decides; the run test finds it in the run's log and closes the door
on him (objective 9).

    python3 tools/gen_classroom_script.py build/release/app/brakkel build/release/tests/e2e/tests_e2e
"""

import argparse
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as ko  # noqa: E402  (the stroke and file helpers)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEED = 7
START_TIME = "2026-05-01T08:00:00Z"
SIZE = "1280x720"
MIN_FRAMES = 4000  # long enough for the vice-principal's first visit (30 to 60 s in)
TAIL = 120
PUDDLE_XS = (-0.6, 0.15, 0.75)  # the alarm's puddle spots (world x)
SWINGS = 14                     # swings at the right speaker at most
SWING_BACK = (-230, -70)        # where a swing starts, from the speaker (pixels)
SWING_FRAMES = 4                # the swing itself: fast enough for a counted hit
SWING_GAP = 70                  # frames between swings: past the speaker's one-second cool-down
LOW_HP = 14.0                   # below this the slashes go with a frog
FROG_LEADS = (4, 8, 12, 16, 20, 24)  # frames from the slash's press to the frog's release
FIGHT_LIMIT = 16000
CAN_DROPS = (260, 330)  # heights above the can the throws into it start from, by turns
CAN_FRAMES = 4800  # at most this long for the throws into the can
LID_FRAMES = 1200  # at most this long for the lid to come off again
SPAWN = (560, 150)  # the first machete: on the floor between the puddles
MIDDLE = (600, 320)  # where the boss is put down for the fight
STALL_SLASHES = 10   # slashes without a hit before he is put back there
VP_LIMIT = 4000     # the vice-principal's first visit comes 30 to 60 s in
SHOTS = {}          # picture name: frame, for the run test's screenshots
SHAPES = (("960x720", "4x3"), ("1680x720", "21x9"))


def screen(x, y):
    return round(640 + 360 * x), round(360 + 360 * y)


DOOR = screen(1.3, -0.1)


class Game(ko.Game):
    """Runs from a copy of the seeded save at the run test's screen size."""

    def __init__(self, exe, data, workdir, seed_dir, size=SIZE):
        super().__init__(exe, data, workdir)
        self.seed_dir, self.size = seed_dir, size

    def report(self, script, frames, log=False):
        """The game block of the run's report; with LOG, (that, the run's log)."""
        game, text = self.play(script, frames, self.seed_dir, ("--size", self.size), "info" if log else "none")
        return (game, text) if log else game


class Script(ko.Script):
    def tap(self, frame, point, finger=0):
        self.touch(frame, "began", point, finger)
        self.touch(frame + 2, "ended", point, finger)
        return frame + 2

    def drag(self, frame, points, every=2, finger=0):
        """Presses at the first point and moves through the others, EVERY frames apart."""
        self.touch(frame, "began", points[0], finger)
        for point in points[1:]:
            frame += every
            self.touch(frame, "moved", point, finger)
        frame += every
        self.touch(frame, "ended", points[-1], finger)
        return frame

    def hold(self, frame, point, frames, finger=0):
        for _ in range(max(1, frames // ko.MOVE_EVERY)):
            frame += ko.MOVE_EVERY
            self.touch(frame, "moved", point, finger)
        return frame

    def mark(self):
        return len(self.touches)

    def undo(self, mark):
        del self.touches[mark:]


def completed(state):
    return set(state.get("objectivesCompleted", []))


def prop(state, name):
    point = state.get("propsScreen", {}).get(name)
    if point is None:
        sys.exit(f"no {name} on screen")
    return point


def boss(state):
    point = state.get("bossScreen")
    if point is None:
        sys.exit("the report has no boss")
    return point


def chalk_path(turns=1):
    """A zigzag over the board's left half (the boss stands in the middle), nine seconds a turn."""
    points = [screen(-0.75, -0.2)]
    steps = 270 * turns
    for i in range(steps):
        t = i / 270
        x = -0.85 + 0.75 * (0.5 + 0.5 * math.sin(t * 2 * math.pi * 6))
        y = -0.05 + 0.3 * (t % 1 if turns > 1 else t)
        points.append(screen(x, y))
    return points


class Places:
    """Maps the 16:9 points below onto another screen shape: a point goes with the prop it
    belongs to, from where that prop is on the 16:9 screen to where the report puts it on this
    one, its offset scaled by the pixels a world unit there. On 16:9 every point stays."""

    def __init__(self, wide, here, scale):
        self.wide, self.here, self.scale = wide, here, scale

    def __call__(self, point, name):
        w, h = self.wide[name], self.here[name]
        return (round(h[0] + (point[0] - w[0]) * self.scale), round(h[1] + (point[1] - w[1]) * self.scale))


def props_by_finger(s, at=None, chalk_turns=1):
    """The props a finger works, at their prefab places (through AT on another screen shape);
    returns the frame after and the frames to picture them at."""
    at = at or (lambda point, name: point)
    s.tap(40, at(screen(0.8, -0.5), "RightDesk"))                     # the desk opens: the key shows
    key = at(screen(0.8, -0.31), "RightDesk")
    door = at(DOOR, "RightDoor")
    s.drag(60, [key] + [(round(key[0] + (door[0] - key[0]) * k / 10), round(key[1] + (door[1] - key[1]) * k / 10))
                        for k in range(1, 11)])                        # the key onto the door
    s.tap(96, at(screen(0.55, -0.23), "ChalkBrush"))                   # the chalk brush is taken
    frame = s.drag(110, [at(p, "ChalkStick") for p in chalk_path(chalk_turns)])  # until the board is full
    shots = dict(open=30, desk=50, chalk=frame - 12)
    alarm = s.tap(frame + 48, at(screen(-1.12, 0.6), "FireAlarm"))     # the fire alarm
    jar = screen(-1.15, -0.48)
    frame = s.tap(alarm + 28, at(jar, "FrogJar")) + 18                 # the jar opens
    shots.update(alarm=alarm + 58)
    for k in range(20):                                                # twenty frogs, fanned out
        end = (jar[0] + 40 + (k % 5) * 12, jar[1] + 100)
        s.touch(frame, "began", at(jar, "FrogJar"))
        s.touch(frame + 3, "moved", at(((jar[0] + end[0]) // 2, (jar[1] + end[1]) // 2), "FrogJar"))
        s.touch(frame + 6, "ended", at(end, "FrogJar"))
        frame += 10
    shots.update(frogs=frame - 10)
    frame = s.tap(frame + 20, at(screen(1.25, -0.5), "TrashCan"))     # the can's lid comes off
    shots.update(lid_off=frame + 20)
    return frame + 120, shots


def report_objective(state, objective, what):
    done = objective in completed(state)
    print(f"objective {objective} ({what}): {'done' if done else 'NOT done'}", file=sys.stderr)
    return done


def vice_principal(game, s, frame):
    """Waits for the vice-principal's first visit through the open door and shuts it on him (9)."""
    _, log = game.report(s, VP_LIMIT, log=True)
    found = re.search(r"Vice-principal steps in at frame ([0-9]+)", log)
    if found is None:
        sys.exit(f"the vice-principal never came in by frame {VP_LIMIT}")
    SHOTS["vice_principal"] = int(found.group(1)) + 80
    frame = s.tap(max(frame, int(found.group(1)) + 90), DOOR)
    SHOTS["door_closed"] = frame + 10
    report_objective(game.report(s, frame + 30), 9, "door shut on the vice-principal")
    return frame + 60


def slip(game, s, frame):
    """Lifts the boss over each puddle in turn and lets him fall on it until he slips (15)."""
    for x in PUDDLE_XS * 2:
        state = game.report(s, frame)
        if 15 in completed(state):
            break
        over = screen(x, -0.15)
        s.touch(frame, "began", boss(state))
        frame = s.glide(frame, boss(state), over, 30)
        frame = s.hold(frame, over, 20) + 1
        s.touch(frame, "ended", over)
        frame += 120
    report_objective(game.report(s, frame), 15, "slip on a puddle")
    return frame


def swing_into(game, s, frame, name, side, done):
    """Holds the boss and swings him into the speaker NAME (from the room, SIDE 1 for one on the
    right wall, -1 on the left) until DONE(report); returns (frame after, frame it was done)."""
    state = game.report(s, frame)
    spot = prop(state, name)
    back = (spot[0] + side * SWING_BACK[0], spot[1] + SWING_BACK[1])
    into = (spot[0] + side * 10, spot[1])
    s.touch(frame, "began", boss(state))
    frame = s.glide(frame, boss(state), back, 30)
    for _ in range(SWINGS):
        frame = s.glide(frame, back, into, SWING_FRAMES)
        frame = s.hold(frame, into, 6)
        if done(game.report(s, frame + 20)):
            when = frame
            frame = s.hold(frame, into, 30) + 1
            s.touch(frame, "ended", into)
            return frame, when
        frame = s.glide(frame, into, back, 20)
        frame = s.hold(frame, back, SWING_GAP - 30)
    frame += 1
    s.touch(frame, "ended", back)
    return frame, None


def speakers(game, s, frame):
    """The boss swung into the right speaker until it breaks and shocks him (10), then into the
    left one until it breaks and dangles from its hinge."""
    frame, when = swing_into(game, s, frame, "RightSpeaker", 1, lambda state: 10 in completed(state))
    if when is not None:
        SHOTS["shock"] = when + 30
    frame += 200  # the shock runs three seconds
    report_objective(game.report(s, frame), 10, "shocked by the speaker")
    frame, when = swing_into(game, s, frame, "LeftSpeaker", -1,
                             lambda state: state.get("propsHit", {}).get("LeftSpeaker", 0) >= 5)
    if when is not None:
        SHOTS["left_speaker_broken"] = when + 40
    print(f"left speaker: {'broken' if when is not None else 'NOT broken'}", file=sys.stderr)
    return frame + 60


def slash(s, frame, grab, side, state):
    """One machete slash across the boss from GRAB; returns (frame, where the blade is left)."""
    bx, by = boss(state)
    start = ko.clamp_point(bx - side * ko.SLASH_REACH[0], by + ko.SLASH_REACH[1])
    end = ko.clamp_point(bx + side * ko.SLASH_REACH[0], by - ko.SLASH_REACH[1] / 2)
    frame += 1
    s.touch(frame, "began", grab)
    frame = s.glide(frame, grab, start, ko.SEGMENT_FRAMES // 2)
    frame = s.glide(frame, start, end, ko.SEGMENT_FRAMES // 2)
    frame += 1
    s.touch(frame, "ended", end)
    return frame + ko.GRAB_GAP, end


def frog_throw(s, frame, finger=1):
    """A frog swiped out of the jar toward the room, released at FRAME."""
    jar = screen(-1.15, -0.48)
    s.touch(frame - 6, "began", jar, finger)
    s.touch(frame - 3, "moved", (jar[0] + 30, jar[1] + 50), finger)
    s.touch(frame, "ended", (jar[0] + 60, jar[1] + 100), finger)


def knock_out_with_frog(game, s, frame):
    """Slashes the boss nearly out; then each slash goes with a frog, the frog's release tried at
    several points of the slash, until one knocks him out right after a frog is thrown (51)."""
    # The lid goes back on first: thrown about by the slashes, he would land in the open can and
    # stay welded in it, out of the blade's reach.
    frame = s.tap(frame, can_point(game.report(s, frame))) + 30
    grab, side, best, idle = None, 1, None, 0
    while frame < FIGHT_LIMIT:
        state = game.report(s, frame)
        if 51 in completed(state):
            break
        if state.get("bossState") != 2:
            frame += 60  # down: wait for him to stand again
            continue
        hp = state.get("bossHP", 0)
        best, idle = (hp, 0) if best is None or hp < best - 1.0 else (best, idle + 1)
        if grab is None or idle >= STALL_SLASHES:
            # Put him down in the middle of the room again (in a corner or on the furniture the
            # slashes miss him) and take a fresh blade.
            frame = s.drag(frame, [boss(state), MIDDLE], every=30) + 60
            frame = s.tap(frame, SPAWN) + 20
            grab, best, idle = SPAWN, None, 0
            continue
        if hp >= LOW_HP:
            frame, grab = slash(s, frame, grab, side, state)
            side = -side
            print(f"frame {frame}: boss hp {hp:.1f}", file=sys.stderr)
            continue
        mark, chosen = s.mark(), None
        for lead in FROG_LEADS:
            end_frame, end = slash(s, frame, grab, side, state)
            frog_throw(s, frame + 1 + lead)
            s.touches.sort(key=lambda t: t["frame"])
            after = game.report(s, end_frame + 30)
            if 51 in completed(after):
                SHOTS["frog_knock_out"] = end_frame + 20
                chosen = (end_frame, end)
                break
            s.undo(mark)
        if chosen is None:  # no throw and knock-out together: a plain slash, then try again
            end_frame, end = slash(s, frame, grab, side, state)
            chosen = (end_frame, end)
        frame, grab = chosen
        side = -side
    report_objective(game.report(s, frame), 51, "knock-out after a frog")
    return frame


def can_point(state):
    can = prop(state, "TrashCan")
    return (can[0], can[1] + 72)  # the can's middle, 0.2 above its foot


def into_can(game, s, frame, knocked_out=False):
    """Once the boss stands again, lifts him over the open can and throws him down into it (12).
    The throws follow the game as they play: each waits for him to stand, takes him where the
    report says he is, lifts him over the can by turns from two heights and lets him fall into
    it, until the report shows the objective (a throw that misses can leave him anywhere, or
    out cold for a while, and a script made ahead of time would aim at where he was)."""
    can = "/game/propsScreen/TrashCan"
    if knocked_out:  # the lid off again, tapped until the can counts the tap (he may stand before it)
        hits = game.report(s, frame).get("propsHit", {}).get("TrashCan", 0)
        lid = [{"delay": 30, "finger": 0, "phase": "began", "at": can, "dx": 0, "dy": 72},
               {"delay": 2, "finger": 0, "phase": "ended", "at": can, "dx": 0, "dy": 72}]
        s.touches.append({"frame": frame, "repeat": lid, "until": "/game/propsHit/TrashCan", "atLeast": hits + 1,
                          "timeout": 20})
        frame += LID_FRAMES
    SHOTS["boss_in_can"] = frame + CAN_FRAMES
    cycle = []
    for height in CAN_DROPS[:2]:
        over = {"at": can, "dx": 0, "dy": height}
        cycle += [{"wait": "/game/bossState", "equals": 2, "timeout": 12, "delay": 1},
                  {"delay": 10, "finger": 0, "phase": "began", "at": "/game/bossScreen"}]
        cycle += [dict(over, delay=3, finger=0, phase="moved") for _ in range(10)]
        cycle += [dict(over, delay=ko.MOVE_EVERY, finger=0, phase="moved") for _ in range(20 // ko.MOVE_EVERY)]
        cycle += [{"delay": 2, "finger": 0, "phase": "moved", "at": can, "dx": 0, "dy": 40},
                  {"delay": 2, "finger": 0, "phase": "ended", "at": can, "dx": 0, "dy": 40},
                  {"wait": "/game/stageName", "delay": 90}]
    s.touches.append({"frame": frame, "repeat": cycle, "until": "/game/objectivesCompleted", "contains": 12,
                      "timeout": CAN_FRAMES // 60})
    frame += CAN_FRAMES
    report_objective(game.report(s, frame), 12, "boss in the can")
    return frame


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("tests", help="the end-to-end tests, e.g. build/release/tests/e2e/tests_e2e")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "scripts", "classroom_props.json"))
    parser.add_argument("--shapes-only", action="store_true", help="only the 4:3 and 21:9 files")
    parser.add_argument("--no-knock-out", action="store_true", help="leave out the fight for objective 51")
    args = parser.parse_args()
    other_shapes(args.exe, args.data, args.tests, args.out)
    if args.shapes_only:
        return
    with tempfile.TemporaryDirectory(prefix="brakkel-classroom-") as workdir:
        seed = write_seed(args.tests, workdir)
        game = Game(args.exe, args.data, workdir, seed)
        s = Script()
        frame, shots = props_by_finger(s)
        SHOTS.update(shots)
        frame = vice_principal(game, s, frame)
        SHOTS["slip"] = frame + 50
        frame = slip(game, s, frame)
        frame = speakers(game, s, frame)
        if not args.no_knock_out:
            frame = knock_out_with_frog(game, s, frame)
        frame = into_can(game, s, frame, not args.no_knock_out)
        frames = max(MIN_FRAMES, frame + TAIL)
        final = game.report(s, frames)
    about = {"what": "every classroom prop worked by a finger, then the boss slipped, shocked" +
                     ("" if args.no_knock_out else ", knocked out after a frog") + " and thrown into the can",
             "made by": "tools/gen_classroom_script.py",
             "seed": SEED, "startTime": START_TIME, "frames": frames, "screenshots": SHOTS,
             "command": "brakkel --headless --seed %d --start-time %s --frames %d --size %s --data data --save-dir DIR "
                        "--script data/scripts/classroom_props.json --report -" % (SEED, START_TIME, frames, SIZE)}
    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        out.write(ko.to_text(s.document(about)))
    print("completed", sorted(completed(final)), "props", final.get("propsHit"), file=sys.stderr)
    print(f"wrote {args.out}: {frames} frames, {game.runs} runs", file=sys.stderr)


def other_shapes(exe, data, tests, out):
    """The props a finger works on the 4:3 and 21:9 screens, each to its own file beside OUT."""
    with tempfile.TemporaryDirectory(prefix="brakkel-classroom-") as workdir:
        seed = write_seed(tests, workdir)
        wide = Game(exe, data, workdir, seed).report(Script(), 30)["propsScreen"]
        for size, name in SHAPES:
            game = Game(exe, data, workdir, seed, size)
            here = game.report(Script(), 30)["propsScreen"]
            scale = round((here["RightDoor"][0] - here["ChalkStick"][0]) / (wide["RightDoor"][0] - wide["ChalkStick"][0]), 2)
            s = Script()
            # The 4:3 board holds more chalk before it is full.
            frame, shots = props_by_finger(s, Places(wide, here, scale), 2 if name == "4x3" else 1)
            final = game.report(s, frame)
            about = {"what": f"every classroom prop a finger works, on a {size} screen", "made by": "tools/gen_classroom_script.py",
                     "seed": SEED, "startTime": START_TIME, "frames": frame, "size": size, "screenshots": shots}
            path = out.replace(".json", f"_{name}.json")
            with open(path, "w", encoding="utf-8", newline="\n") as file:
                file.write(ko.to_text(s.document(about)))
            print(f"wrote {path}: completed {sorted(completed(final))}", file=sys.stderr)


def write_seed(tests, workdir):
    seed = os.path.join(workdir, "seed")
    subprocess.run([tests, "--gtest_also_run_disabled_tests", "--gtest_filter=ClassroomSeed.DISABLED_Write"],
                   check=True, env=dict(os.environ, CLASSROOM_SEED_DIR=seed), stdout=subprocess.DEVNULL)
    return seed


if __name__ == "__main__":
    main()
