#!/usr/bin/env python3
"""Speaks the boss's voice clips with espeak-ng and trims and normalises them with sox.

One WAV per voiced BossSound member in each voice set, written to
data/sounds/boss/<set>/<member>.wav. The noises every boss shares (puking, farting, chewing)
are not voice: tools/gen_sounds.py makes those in data/sounds/boss/Shared/.

The clips are checked in. The build runs this script with --missing, which only makes clips
that are not there (so a fresh checkout without espeak-ng still builds); run it without
arguments to speak every clip again after changing a voice or a line.

    python3 tools/gen_boss_voices.py [--missing] [--check] [output-folder]

--check only lists clips that are missing and exits 1 when there are any.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENUM_HEADER = os.path.join(ROOT, "game", "state", "BossSound.h")
CARTOON = "Toon"

# What each voiced member says (the cartoon variants say the same, higher and faster).
LINES = {
    "KnockOutCry": "Aaaaaarrgh!",
    "Ouch0": "Ouch!",
    "Ouch1": "Ow!",
    "Ouch2": "Oof!",
    "Ouch3": "Yeowch!",
    "Cry": "Waaah! Boo hoo hoo.",
    "Scream": "Aaaaaaah!",
    "Grunt": "Hmmph.",
    "LaughShort0": "Ha ha!",
    "LaughShort1": "Heh heh heh.",
    "LaughLong": "Ha ha ha ha ha haaa!",
    "Surprise": "Whoa!",
    "Possessed": "Grrrraaah!",
    "Dumb": "Duhh?",
    "Whacked": "Bonk! Uhh.",
    "Dizzy": "Whoooa, ooooh.",
    "Yawn": "Aaaah, hmm.",
    "Sigh": "Haaaaah.",
    "Gulp": "Gulp!",
}

# Members that are noises, not voice: made by tools/gen_sounds.py into the shared folder.
NOISES = {"Silence", "Puke", "PukeToon", "Fart0", "Fart1", "Chew"}

# Each set: espeak voice, pitch (0-99), words per minute, extra sox effects.
SETS = {
    "Default": ("en-gb+m3", 38, 165, []),
    "SetA": ("en-us+f2", 62, 170, []),
    "SetB": ("en+m1", 25, 150, ["overdrive", "8", "flanger", "0", "2", "0", "71", "2", "sine", "25", "lin"]),
}


def members():
    """BossSound member names in enumeration order, read from the game's own header."""
    with open(ENUM_HEADER, encoding="utf-8") as header:
        return re.findall(r"X\((\w+), \d+\)", header.read())


def voiced(names):
    return [n for n in names if n not in NOISES]


def line_of(member):
    base = member[:-len(CARTOON)] if member.endswith(CARTOON) else member
    return LINES[base]


def speak(member, voice_set, out_path, scratch):
    voice, pitch, speed, effects = SETS[voice_set]
    toon = member.endswith(CARTOON)
    raw = os.path.join(scratch, "raw.wav")
    subprocess.run(["espeak-ng", "-v", voice, "-p", str(min(99, pitch + (30 if toon else 0))),
                    "-s", str(speed + (50 if toon else 0)), "-w", raw, line_of(member)], check=True)
    chain = ["sox", raw, "-r", "22050", "-c", "1", "-b", "16", out_path]
    if toon:
        chain += ["pitch", "300", "tempo", "1.15"]
    chain += effects
    # Trim leading and trailing quiet, then normalise to just under full scale.
    chain += ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse", "norm", "-1"]
    subprocess.run(chain, check=True, stderr=subprocess.DEVNULL)


def wanted(folder):
    for voice_set in SETS:
        for member in voiced(members()):
            yield voice_set, member, os.path.join(folder, voice_set, member + ".wav")


def main(argv):
    only_missing = "--missing" in argv
    check = "--check" in argv
    rest = [a for a in argv if not a.startswith("--")]
    folder = rest[0] if rest else os.path.join(ROOT, "data", "sounds", "boss")
    todo = [w for w in wanted(folder) if not (only_missing or check) or not os.path.exists(w[2])]
    if check:
        for _, _, path in todo:
            print("missing", path)
        return 1 if todo else 0
    if not todo:
        return 0
    if shutil.which("espeak-ng") is None or shutil.which("sox") is None:
        print("gen_boss_voices: espeak-ng and sox are needed to make %d missing boss voice clips "
              "(tools/install-deps.sh installs them)" % len(todo), file=sys.stderr)
        return 0 if only_missing else 1
    with tempfile.TemporaryDirectory() as scratch:
        for voice_set, member, path in todo:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            speak(member, voice_set, path, scratch)
            print(voice_set + "/" + member)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
