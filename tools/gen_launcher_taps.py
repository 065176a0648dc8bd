#!/usr/bin/env python3
"""Writes data/scripts/launcher_taps.json: ten taps on the boss, a second apart, for the guns that
throw at the touch point (the bag of balls, the chalk brush, the cerebral bore, the tank).

A ball flies for about two and a half seconds before it arms and drops, so each tap is aimed
where the boss will be then (in a headless run of the bag of balls with the taps before it),
just above its body, so the ball lands on it. Runs are seeded and start from an
empty save folder, so the script replays exactly with the same seed, start time and data.

    python3 tools/gen_launcher_taps.py build/release/app/brakkel
    python3 tools/gen_launcher_taps.py build/release/app/brakkel --lead 0 --weapon PaintballGun \
        --out data/scripts/launcher_aimed.json

The second form writes the taps for the shots that arrive at once (paintballs, stakes): each is
aimed where the boss is at the tap.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_knockout_script import Script, clamp_point, to_text  # noqa: E402

SEED = 3
START_TIME = "2026-05-01T08:00:00Z"
WEAPON = "BagOfBalls"
FIRST_TAP, TAP_EVERY, TAPS = 20, 60, 10
FRAMES = 720
# Screen pixels above the body's centre the tap lands: over the chest, under the head.
ABOVE_BODY = 30
# Frames from a tap until its ball arms and drops.
LEAD = 160


def boss_screen(exe, data, workdir, script, frame, run, weapon=WEAPON):
    """The boss body's screen point after FRAME frames of SCRIPT."""
    saves = os.path.join(workdir, f"saves{run}")
    script_path = os.path.join(workdir, "script.json")
    report_path = os.path.join(workdir, "report.json")
    with open(script_path, "w") as out:
        json.dump(script.document(), out)
    subprocess.run([exe, "--headless", "--frames", str(frame), "--seed", str(SEED), "--start-time", START_TIME,
                    "--data", data, "--save-dir", saves, "--script", script_path, "--weapon", weapon,
                    "--report", report_path, "--log-level", "none"], check=True)
    with open(report_path) as report:
        return json.load(report)["game"].get("bossScreen", [640, 330])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe", help="the built game, e.g. build/release/app/brakkel")
    parser.add_argument("--data", default="data")
    parser.add_argument("--out", default="data/scripts/launcher_taps.json")
    parser.add_argument("--lead", type=int, default=LEAD, help="frames from a tap until its shot arrives")
    parser.add_argument("--weapon", default=WEAPON, help="the weapon the aiming runs use")
    args = parser.parse_args()
    script = Script()
    with tempfile.TemporaryDirectory(prefix="brakkel-taps-") as workdir:
        for tap in range(TAPS):
            frame = FIRST_TAP + tap * TAP_EVERY
            bx, by = boss_screen(args.exe, args.data, workdir, script, frame + args.lead, tap, args.weapon)
            point = clamp_point(bx, by + ABOVE_BODY)
            script.touch(frame, "began", point)
            script.touch(frame + 2, "ended", point)
            print(f"frame {frame}: boss at ({bx:.0f}, {by:.0f}) {args.lead} frames on, tapped {point}", file=sys.stderr)
    about = {
        "what": "taps the boss ten times, a second apart, for the launchers that throw at the touch point",
        "made by": "tools/gen_launcher_taps.py",
        "replay": f"--headless --seed {SEED} --start-time {START_TIME} --frames {FRAMES} "
                  f"--save-dir EMPTY_FOLDER --script {args.out} --weapon {args.weapon}",
        "frames": FRAMES,
    }
    with open(args.out, "w") as out:
        out.write(to_text(script.document(about)))
    print(f"wrote {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
