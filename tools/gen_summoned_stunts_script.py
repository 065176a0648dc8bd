#!/usr/bin/env python3
"""Writes data/scripts/summoned_stunts.json and its copies for the 4:3 and 21:9 screens
(summoned_stunts_4x3.json, summoned_stunts_21x9.json): from the seeded save that owns them
(e2e_seed_save DIR summoned), the piano, the speakers, the cauldron, the lantern, the sleigh, dark
magic, the earth spell, the black hole, the rope line and the saucer are each taken from their tab
in the weapon menu and used with their own touches until the report shows each hurting the boss
(the rope until it is drawn; the boss the cauldron catches is torn out of it by a finger); then the
rock fist knocks him out in the classroom (he flies at the screen) and on the playground entered
from the map (he flies into the sky).

Every touch aims at a point the report gives (the boss, his head, the newest speaker, the
classroom's fire alarm, the cauldron holding him) and every step waits on the game's state; the
copies differ in the size they are played at and in their offsets, written in pixels of that shape
from hall units.

A touch on the boss is his: it takes him by the finger. Whatever is called at the touch's x (the
piano, the rock fist) or blasts around it (dark magic) is called from just above his head.

    python3 tools/gen_summoned_stunts_script.py [data-folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_summoned_script as summoned  # noqa: E402
from gen_summoned_script import BOSS, DAMAGE, HEAD, HUD, PAUSE, SUMMONED, scroll, until  # noqa: E402

FRAMES = 36000
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# Pixels of a hall unit on the shape being written: 360 on a 720-pixel-high wide screen, 270 on a
# 4:3 one, whose view shows a third more of the room. Offsets below are written at 360.
UNIT = 360
# The lowest screen height a menu row is tapped at; the menu is drawn smaller on a 4:3 screen.
ROW_LOW = 140

# A wall prop that never moves: to its right the floor is bare, for a piano dropped away from him.
ANCHOR = "/game/propsScreen/FireAlarm"
# Above his head, clear of him, at his x: the piano and the fist come there.
ABOVE_HEAD = 170
# The cauldron holding him (while it does): he is pulled this far above it to tear him out.
CAULDRON = SUMMONED + "cauldronScreen"
TEAR_ABOVE = 120
# Near enough above his head for the dark blast's reach, still off him.
BLAST_ABOVE_HEAD = 85
# Above the middle of the view, over the board: the speakers are dropped at its x.
MIDDLE_ABOVE = 120


def px(pixels):
    return round(pixels * UNIT / 360)


def touch(phase, delay, at, dx=0, dy=0):
    return summoned.touch(phase, delay, at, dx=px(dx), dy=px(dy))


def tap(at, delay=2, dx=0, dy=0):
    return [touch("began", delay, at, dx, dy), touch("ended", 2, at, dx, dy)]


def take(weapon, tab):
    """The menu opened, the tab chosen, its list dragged back to its top (it keeps its place between
    visits, and the Creatures list is long) and on down until the row shows."""
    return (tap(HUD + "menuButtonScreen", delay=20) +
            [{"wait": HUD + "menuOpen", "equals": True, "timeout": 5, "delay": 1}] +
            tap(HUD + "categoriesScreen/" + tab, delay=20) + scroll(tab, -15) * 9 +
            [{"repeat": scroll(tab, 10), "until": HUD + "rowsScreen/" + weapon + "/1", "atLeast": px(ROW_LOW),
              "timeout": 10, "delay": 20}] +
            tap(HUD + "rowsScreen/" + weapon, delay=20) +
            [{"wait": HUD + "weaponSelectedFromMenu", "equals": weapon, "timeout": 5, "delay": 1}])


def hurt(weapon, cycle, timeout=30):
    return until(cycle, DAMAGE + weapon, 0.001, timeout)


def count(name, cycle, at_least=1, timeout=30):
    return until(cycle, SUMMONED + name, at_least, timeout)


def drag_speaker():
    """The newest speaker, once its collider is on, taken by a finger and rocked to and fro: a drag
    starts its music, and its blasts reach him beside it."""
    at = SUMMONED + "speakerScreen"
    out = [{"wait": at + "/0", "atLeast": 0, "timeout": 5, "delay": 50}, touch("began", 2, at)]
    out += [touch("moved", 4, at, dx=(-12 if k % 2 else 12)) for k in range(20)]
    return out + [touch("ended", 2, at)]


def piano():
    # Dropped on him until one crushes him, then beside him until one lands on the floor (one that
    # comes to rest on him has not landed).
    on_him = tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 3
    beside = tap(ANCHOR, dx=220, delay=10) + PAUSE * 3 + tap(ANCHOR, dx=360, delay=10) + PAUSE * 3
    return take("Piano", "Magic") + hurt("Piano", on_him) + count("pianosLanded", beside, timeout=20)


def speakers():
    # He is carried into the open, the speaker dropped over the middle of the view (it lands on him
    # or beside him) and dragged there, so that its blasts reach his body. The tap is not aimed
    # above his head: where he lies or stands under the fire alarm, a wall speaker or the desk, a
    # tap there is the prop's and drops nothing.
    drop = (summoned.into_the_open() + tap(SUMMONED + "viewMiddleScreen", dy=MIDDLE_ABOVE, delay=10) +
            drag_speaker() + PAUSE * 2)
    return (take("PartySpeakers", "Creatures") + count("speakerBlasts", drop, timeout=40) +
            hurt("PartySpeakers", drop, timeout=40))


def tear_from_cauldron():
    """The caught boss taken by his body at once, pulled up above the cauldron that holds him and
    held there, the finger still, until the catch tears: it cannot in its first second, a small
    pull does after it. (A finger following the cauldron would carry both off the top.) A grab
    that misses him, or a catch that holds, is tried again from where he is then."""
    pull = [touch("began", 2, BOSS), touch("moved", 4, CAULDRON, dy=TEAR_ABOVE),
            {"wait": "/game/stageName", "delay": 40}, touch("ended", 2, BOSS)]
    return until(pull, SUMMONED + "cauldronReleases", 1, 10)


def cauldron():
    # Thrown down at his head until its mouth catches him, then torn off him by a finger.
    throw = [touch("began", 10, HEAD, dy=160), touch("moved", 2, HEAD, dy=80), touch("ended", 2, HEAD, dy=40)]
    # A short rest after each throw: the finger must come while the catch still holds (its passes
    # are tested only at their ends).
    rest = [{"wait": "/game/stageName", "delay": 20}]
    return (take("WitchCauldron", "Magic") + count("cauldronCatches", throw + rest, timeout=30) +
            tear_from_cauldron() + hurt("WitchCauldron", throw + PAUSE * 2))


def lantern():
    swipe = [touch("began", 10, HEAD, dx=-200, dy=120), touch("moved", 2, HEAD, dx=-100, dy=60),
             touch("ended", 2, HEAD, dx=-50, dy=30)]
    return take("ScaryLantern", "Magic") + hurt("ScaryLantern", swipe + PAUSE * 2)


def sleigh():
    # It swoops from the upper corner across from the tap toward it and on: a tap just above his
    # head on either side sends it down through him.
    send = tap(HEAD, dx=60, dy=60, delay=10) + PAUSE * 3 + tap(HEAD, dx=-60, dy=60, delay=10) + PAUSE * 3
    return take("SantaSleigh", "Creatures") + hurt("SantaSleigh", send)


def dark_magic():
    blast = tap(HEAD, dy=BLAST_ABOVE_HEAD, delay=20)
    return (take("DarkMagic", "Magic") + hurt("DarkMagic", blast + PAUSE) +
            count("darkenings", blast + PAUSE, timeout=15))


def earth_spell():
    punch = tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 2
    return take("EarthSpell", "Magic") + hurt("EarthSpell", punch)


def black_hole():
    hole = tap(BOSS, dx=150, delay=10) + PAUSE * 8
    return take("UFOBlackHole", "Magic") + hurt("UFOBlackHole", hole, timeout=40)


def rope():
    return take("RopeLine", "Magic") + count("ropeRedraws", tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 2,
                                                       timeout=10)


def saucer():
    # It hovers over him and every ten seconds, or at a touch, beams him up or drops a beam bomb, by
    # chance: called on until it has done both (a tap after it has left brings a new one).
    call = tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 6
    return (take("UFO", "Creatures") + hurt("UFO", call, timeout=150) + count("ufoAbductions", call, timeout=240) +
            count("beamBombs", call, timeout=120))


def wait(path, timeout, delay=1, **test):
    entry = {"wait": path, "timeout": timeout, "delay": delay}
    entry.update(test)
    return [entry]


def knock_out_indoors():
    # Rock fists under him until one lands the knock-out blow: indoors it flies him at the screen.
    punch = tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE
    return (take("EarthSpell", "Magic") + count("screenLaunches", punch, timeout=120) +
            wait("/game/bossRig/busy", 20, equals=False))


def knock_out_outdoors():
    # The playground, entered from the world map: there the knock-out blow flies him into the sky.
    punch = tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE
    enter = (tap(HUD + "menuButtonScreen", delay=30) + wait(HUD + "menuOpen", 5, equals=True) +
             tap("/game/map/mapButtonScreen", delay=40) + wait("/game/map/iconsScreen", 10, contains="Playground") +
             tap("/game/map/iconsScreen/Playground", delay=40) + wait("/game/map/stageEntered", 20, equals="Playground") +
             wait("/game/bossState", 30, delay=30, equals=2))
    return (enter + take("EarthSpell", "Magic") + count("skyLaunches", punch, timeout=120) +
            wait("/game/bossRig/busy", 20, equals=False) + PAUSE * 4)


STEPS = [piano, speakers, cauldron, lantern, sleigh, dark_magic, earth_spell, black_hole, rope, saucer,
         knock_out_indoors, knock_out_outdoors]


def script(steps=STEPS, frames=FRAMES, size="1280x720", name="summoned_stunts.json"):
    touches = []
    for step in steps:
        touches += step()
    return {
        "about": {
            "what": "takes the piano, the speakers, the cauldron, the lantern, the sleigh, dark magic, the earth spell, "
                    "the black hole, the rope line and the saucer from their tabs in turn and uses each until it hurts "
                    "the boss (the rope until it is drawn; the caught boss is torn out of the cauldron by a finger), then knocks him out with the rock fist in the classroom "
                    "and on the playground entered from the map",
            "made by": "tools/gen_summoned_stunts_script.py",
            "seed": 7,
            "startTime": "2026-05-01T08:00:00Z",
            "save": "summoned",
            "weapon": "Machete",
            "frames": frames,
            "size": size,
            "replay": "--headless --seed 7 --start-time 2026-05-01T08:00:00Z --frames "
                      f"{frames} --size {size} --save-dir A_COPY_OF_THE_SEEDED_SAVE --script data/scripts/{name} "
                      "--weapon Machete",
        },
        "touches": touches,
    }


def set_shape(suffix):
    global UNIT
    UNIT = 270 if suffix == "_4x3" else 360


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    for suffix, size in SIZES.items():
        set_shape(suffix)
        name = "summoned_stunts%s.json" % suffix
        with open(os.path.join(data, "scripts", name), "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(script(size=size, name=name), indent=1) + "\n")
    set_shape("")


if __name__ == "__main__":
    main()
