#!/usr/bin/env python3
"""Writes data/scripts/face_fight.json: scripted touches that give the custom boss a face from a
photo and fight it with the machete until a limb comes off and goes back.

The run starts from the save the end-to-end test makes (a level-8 player whose last server values
turn the custom boss and gore on; tests/e2e/FaceRunTest.cpp) with --photo and --weapon Machete:
open the menu, the boss tab, the custom banner's edit button (which asks for a photo: --photo
answers), then in the face editor drag the photo, pinch it wider with two fingers, tap done; then
slash the photo boss until the report counts a severed limb, and wait for it to go back on.
Like tools/gen_knockout_script.py it is made by playing: each step runs the game headless up to
the end of what is written so far and aims by the report's screen points.

    python3 tools/gen_face_script.py build/release/app/brakkel build/release/tests/e2e/tests_e2e

The finished file says, under "about", the frames to replay and where its screenshots fall.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_knockout_script as knockout  # noqa: E402  (the shared stroke and file helpers)

SEED = knockout.SEED
START_TIME = knockout.START_TIME
TAP_FRAMES = 2
SETTLE = 40
FIGHT_LIMIT = 12000
LOOK_AHEAD = 480
# The first machete: right of the middle, so that the fight stays clear of the classroom's props.
SPAWN = (860, 140)
# A cut limb goes back after 5 to 9 s; the run goes on this long after the cut.
REATTACH_FRAMES = 720


class SeededGame(knockout.Game):
    """Runs from a copy of the seeded save with the photo given."""

    def __init__(self, exe, data, workdir, seed):
        super().__init__(exe, data, workdir)
        self.seed = seed

    def report(self, script, frames, shots=None):
        self.runs += 1
        run = os.path.join(self.workdir, f"run{self.runs}")
        shutil.copytree(os.path.join(self.seed, "saves"), os.path.join(run, "saves"))
        script_path = os.path.join(self.workdir, "script.json")
        report_path = os.path.join(self.workdir, "report.json")
        with open(script_path, "w") as out:
            json.dump(script.document(), out)
        command = [self.exe, "--headless", "--frames", str(frames), "--seed", str(SEED), "--start-time", START_TIME,
                   "--data", self.data, "--save-dir", os.path.join(run, "saves"), "--script", script_path,
                   "--report", report_path, "--log-level", "none", "--weapon", "Machete",
                   "--photo", os.path.join(self.seed, "photo.png")]
        for name, frame in (shots or {}).items():
            command += ["--screenshot-at", f"{frame}:{os.path.join(self.workdir, name + '.png')}"]
        subprocess.run(command, check=True)
        shutil.rmtree(run)
        with open(report_path) as report:
            return json.load(report)["game"]


def tap(script, frame, point):
    script.touch(frame, "began", point)
    script.touch(frame + TAP_FRAMES, "ended", point)
    return frame + TAP_FRAMES


def need(state, *keys):
    value = state
    for key in keys:
        value = value.get(key) if isinstance(value, dict) else None
    if value is None:
        sys.exit("the report has no %s" % ".".join(keys))
    return value


def open_editor(game, script):
    """Menu, boss tab, the banner's edit button; returns the frame once the editor is open."""
    frame = 10
    frame = tap(script, frame, need(game.report(script, frame), "hud", "menuButtonScreen")) + SETTLE
    frame = tap(script, frame, need(game.report(script, frame), "map", "bossTabScreen")) + SETTLE
    frame = tap(script, frame, need(game.report(script, frame), "face", "bannerEditScreen")) + SETTLE
    if not game.report(script, frame)["face"]["editorOpen"]:
        sys.exit("the editor did not open at frame %d" % frame)
    return frame


def edit(game, script, frame):
    """Drags the photo, pinches it wider, taps done; returns (frame shown, frame after done)."""
    points = need(game.report(script, frame), "face", "editorScreen")
    cx, cy = points["Background"]
    script.touch(frame, "began", (cx, cy))
    frame = script.glide(frame, (cx, cy), (cx - 20, cy + 12), 12) + 1
    script.touch(frame, "ended", (cx - 20, cy + 12))
    frame += 4
    # Two fingers 160 pixels apart spread to 190: the zoom grows by (190 / 160) squared.
    left, right = (cx - 80, cy), (cx + 80, cy)
    script.touch(frame, "began", left, finger=0)
    script.touch(frame, "began", right, finger=1)
    frame += 2
    script.touch(frame, "moved", (left[0] - 1, left[1]), finger=0)
    for step in range(1, 7):
        frame += 2
        script.touch(frame, "moved", (right[0] + 5 * step, right[1]), finger=1)
    frame += 2
    script.touch(frame, "ended", (left[0] - 1, left[1]), finger=0)
    script.touch(frame, "ended", (right[0] + 30, right[1]), finger=1)
    shown = frame + 60  # the masks have darkened again
    frame = tap(script, shown + 2, points["DoneButton"]) + 90
    state = game.report(script, frame)
    if state["customFaceSaved"] != 1:
        sys.exit("the face was not saved by frame %d" % frame)
    return shown, frame


def first_cut(game, script, lo, hi):
    """The first frame in (lo, hi] by which the report counts a cut limb (one is by hi)."""
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if game.report(script, mid)["limbsSevered"] >= 1:
            hi = mid
        else:
            lo = mid
    return hi


def fight(game, script, frame):
    """Slashes the boss until a limb is cut; returns the frame of the cut (the finger is up).

    Before each slash it looks LOOK_AHEAD frames on with no more touches: a blade left lying
    against the boss, or his fall on it, may still cut, and a further slash would only move him
    off it."""
    spawn = SPAWN
    frame = tap(script, frame, spawn) + 20
    grab, side = spawn, 1
    while frame < FIGHT_LIMIT:
        state = game.report(script, frame)
        if state["limbsSevered"] >= 1:
            return frame
        if game.report(script, frame + LOOK_AHEAD)["limbsSevered"] >= 1:
            return first_cut(game, script, frame, frame + LOOK_AHEAD)
        if state.get("bossState") != 2:  # down: wait for it to wake
            frame += 60
            continue
        bx, by = state.get("bossScreen", [knockout.SCREEN_W / 2, knockout.SCREEN_H / 3])
        start = knockout.clamp_point(bx - side * knockout.SLASH_REACH[0], by + knockout.SLASH_REACH[1] / 3)
        end = knockout.clamp_point(bx + side * knockout.SLASH_REACH[0], by - knockout.SLASH_REACH[1] / 2)
        frame += 1
        script.touch(frame, "began", grab)
        frame = script.glide(frame, grab, start, knockout.SEGMENT_FRAMES // 2)
        frame = script.glide(frame, start, end, knockout.SEGMENT_FRAMES // 2)
        frame += 1
        script.touch(frame, "ended", end)
        frame += knockout.GRAB_GAP
        grab, side = end, -side
        print(f"frame {frame}: boss at ({bx}, {by}) hp {state.get('bossHP', 0):.1f}", file=sys.stderr)
    sys.exit("no limb cut within %d frames" % FIGHT_LIMIT)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("tests", help="the end-to-end tests, e.g. build/release/tests/e2e/tests_e2e")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default="data/scripts/face_fight.json")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="brakkel-face-") as workdir:
        seed = os.path.join(workdir, "seed")
        subprocess.run([args.tests, "--gtest_also_run_disabled_tests", "--gtest_filter=FaceRun.DISABLED_WriteSeed"],
                       check=True, env=dict(os.environ, FACE_SEED_DIR=seed), stdout=subprocess.DEVNULL)
        game = SeededGame(args.exe, args.data, workdir, seed)
        script = knockout.Script()
        frame = open_editor(game, script)
        editor_frame, frame = edit(game, script, frame)
        face_frame = frame
        cut_frame = fight(game, script, frame)
        frames = cut_frame + REATTACH_FRAMES
        final = game.report(script, frames)
    about = {
        "what": "a level-8 player gives the custom boss a photo face in the face editor, then cuts it with the machete",
        "made by": "tools/gen_face_script.py",
        "replay": f"--headless --seed {SEED} --start-time {START_TIME} --frames {frames} --weapon Machete "
                  f"--photo PHOTO --save-dir SEEDED_FOLDER --script data/scripts/face_fight.json",
        "seed": SEED,
        "startTime": START_TIME,
        "frames": frames,
        "screenshots": {"face_editor": editor_frame, "photo_boss": face_frame, "severed": cut_frame + 6},
    }
    with open(args.out, "w") as out:
        out.write(knockout.to_text(script.document(about)))
    print(json.dumps({k: final[k] for k in ("customFaceSaved", "limbsSevered", "limbsReattached", "bursts")}),
          file=sys.stderr)
    print(f"wrote {args.out}: cut at frame {cut_frame}, {frames} frames, {game.runs} runs", file=sys.stderr)


if __name__ == "__main__":
    main()
