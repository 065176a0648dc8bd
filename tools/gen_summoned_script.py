#!/usr/bin/env python3
"""Writes data/scripts/summoned_first.json and its copies for the 4:3 and 21:9 screens
(summoned_first_4x3.json, summoned_first_21x9.json): from the seeded save that owns them
(e2e_seed_save DIR summoned), each summoned weapon is taken from its tab in the weapon menu (the
menu button, the Creatures or Magic tab, its row) and used with its own touches until the report
shows it hurting the boss; the tank is put away (it drives off) and taken again at the end, when it
must fire anew.

Every touch is aimed at a point the report gives (the boss, his head, the dragon, the spinning
turret, the classroom's fire alarm for the places the turrets and the shark's tap go), so the same
touches play on every screen shape; the copies differ in the size they are played at and in their
offsets, written in pixels of that shape from hall units.

    python3 tools/gen_summoned_script.py [data-folder]
"""
import json
import math
import os
import sys

FRAMES = 12000
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
# A wall prop that never moves: the turrets and the shark's tap are placed from it.
ANCHOR = "/game/propsScreen/FireAlarm"
# Pixels of a hall unit on the shape being written (360 on a 720-pixel-high wide screen, 270 on a
# 4:3 one, whose view shows a third more of the room); offsets below are written at 360.
UNIT = 360


def px(pixels):
    """An offset written for a 720-pixel-high wide screen, in pixels of the shape being written."""
    return round(pixels * UNIT / 360)
HUD = "/game/hud/"
DAMAGE = "/game/run/damageByWeapon/"
SUMMONED = "/game/summoned/"
BOSS = "/game/bossScreen"
HEAD = "/game/bossHeadScreen"


def touch(phase, delay, at=None, x=0, y=0, dx=0, dy=0, hall=True):
    """A touch at AT moved by DX, DY: pixels of the hall (scaled to the shape) unless HALL is
    false (the menu, drawn the same on every shape)."""
    entry = {"delay": delay, "finger": 0, "phase": phase, "x": x, "y": y}
    if at:
        entry["at"] = at
        if dx or dy:
            entry["dx"], entry["dy"] = (px(dx), px(dy)) if hall else (dx, dy)
    return entry


def tap(at=None, x=0, y=0, delay=2, dx=0, dy=0):
    return [touch("began", delay, at, x, y, dx, dy), touch("ended", 2, at, x, y, dx, dy)]


ROW_LOW = 140  # the lowest screen height a row is tapped at (the list's window ends a little below; the
# menu is drawn smaller on a 4:3 screen, its window lower, and this height with it)
LIST_BELOW_TAB = -250  # the list's middle, below its tab's button on every screen shape


def scroll(tab, step):
    """A slow drag along TAB's list (up for a positive STEP) with a rest before the lift, so it
    moves by the drag and stops."""
    at = HUD + "categoriesScreen/" + tab
    out = [touch("began", 2, at, dy=LIST_BELOW_TAB, hall=False)]
    out += [touch("moved", 2, at, dy=LIST_BELOW_TAB + k * step, hall=False) for k in range(1, 9)]
    return out + [touch("moved", 10, at, dy=LIST_BELOW_TAB + 8 * step, hall=False),
                  touch("ended", 2, at, dy=LIST_BELOW_TAB + 8 * step, hall=False)]


def take_from_menu(weapon, tab, scroll_timeout=10, top_scrolls=6):
    """The menu opened, the tab chosen, its list brought back to its top (it keeps its place between
    visits; TOP_SCROLLS drags back, more for a list scrolled far) and scrolled down until the row
    shows."""
    return (tap(HUD + "menuButtonScreen", delay=20) +
            [{"wait": HUD + "menuOpen", "equals": True, "timeout": 5, "delay": 1}] +
            tap(HUD + "categoriesScreen/" + tab, delay=20) + scroll(tab, -15) * top_scrolls +
            [{"repeat": scroll(tab, 10), "until": HUD + "rowsScreen/" + weapon + "/1", "atLeast": px(ROW_LOW),
              "timeout": scroll_timeout, "delay": 20}] +
            tap(HUD + "rowsScreen/" + weapon, delay=20) +
            [{"wait": HUD + "weaponSelectedFromMenu", "equals": weapon, "timeout": 5, "delay": 1}])


def hold(at, frames, dx=0, dy=0, every=4):
    """A finger put down at AT (offset by dx, dy) and held there, a moved event every few frames."""
    out = [touch("began", 2, at, dx=dx, dy=dy)]
    out += [touch("moved", every, at, dx=dx, dy=dy) for _ in range(frames // every)]
    return out + [touch("ended", 2, at, dx=dx, dy=dy)]


def swipe(at, dx0, dx1):
    """A quick swipe toward AT from DX0 to DX1 pixels beside it: the spell flies on through it."""
    return [touch("began", 10, at, dx=dx0), touch("moved", 2, at, dx=(dx0 + dx1) // 2), touch("ended", 2, at, dx=dx1)]


def until(cycle, path, at_least, timeout):
    return [{"repeat": cycle, "until": path, "atLeast": at_least, "timeout": timeout, "delay": 1}]


def hurt(weapon, cycle, timeout=30):
    return until(cycle, DAMAGE + weapon, 0.001, timeout)


PAUSE = [{"wait": "/game/stageName", "delay": 30}]


def spin_turret():
    """Down on the turret, then round and round beside it for three seconds: the drag spins it."""
    at = SUMMONED + "spinningTurretScreen"
    out = [touch("began", 2, at)]
    for i in range(1, 91):
        angle = i * 2 * math.pi / 30
        out.append(touch("moved", 2, at, dx=40 * math.cos(angle), dy=30 * math.sin(angle)))
    return out + [touch("ended", 2, at)]


def breathe():
    """A finger put down beside the boss (a touch on him would take him), then moved onto his body
    and held there: the breath follows it."""
    out = [touch("began", 2, HEAD, dx=260, dy=-120)]
    out += [touch("moved", 4, BOSS) for _ in range(25)]
    return out + [touch("ended", 2, BOSS)]


def into_the_open():
    """He is taken by the body, carried to a little below the middle of the view and let go once
    still: lying by a wall, his head is dragged into the wall rather than to the dragon."""
    middle = SUMMONED + "viewMiddleScreen"
    out = [touch("began", 10, BOSS)]
    out += [touch("moved", 3, middle, dy=-100) for _ in range(15)]
    return out + [{"wait": "/game/stageName", "delay": 20}, touch("ended", 2, middle, dy=-100)]


def snatch():
    """Once the dragon flies on screen in the first half of its flight, the boss's head taken by a
    finger and dragged after it until it snatches the head."""
    dragon = SUMMONED + "dragonScreen"
    out = [{"wait": SUMMONED + "dragonCanSnatch", "equals": True, "timeout": 5, "delay": 1},
           {"wait": dragon + "/0", "atLeast": 0, "timeout": 5, "delay": 1},
           touch("began", 2, HEAD)]
    out += until([touch("moved", 4, dragon)], SUMMONED + "headSnatches", 1, 6)
    return out + [touch("ended", 2, dragon)]


def run():
    out = []
    # The tank: a finger held over the boss's head; shots fly once a second. It goes on until the
    # magazine is spent and the tank has driven off once (then exactly five shells have flown).
    out += take_from_menu("Tank", "Creatures")
    out += hurt("Tank", hold(HEAD, 120, dy=60))
    out += until(hold(HEAD, 120, dy=60), SUMMONED + "tankDrivesOut", 1, 20)
    # The auto turret fights by itself: placed, then waited on.
    out += take_from_menu("AutoTurret", "Creatures")
    out += tap(ANCHOR, dx=63, dy=-376, delay=10)
    out += [{"wait": DAMAGE + "AutoTurret", "atLeast": 0.001, "timeout": 15, "delay": 1}]
    # The spinning turret, while the auto turret still fires: placed left of the middle, then spun by
    # dragging until its bullets hurt.
    out += take_from_menu("SpinningTurret", "Creatures")
    out += tap(ANCHOR, dx=323, dy=-276, delay=10)
    out += [{"wait": SUMMONED + "spinningTurretScreen/0", "atLeast": 0, "timeout": 3, "delay": 20}]
    out += hurt("SpinningTurret", spin_turret())
    # The shark: a tap above the floor brings one; another every few seconds until a lunge's jaws bite.
    out += take_from_menu("Shark", "Creatures")
    out += hurt("Shark", tap(ANCHOR, dx=183, dy=-156, delay=10) + PAUSE * 5, timeout=40)
    # The dragon: called by a tap beside the boss (a touch on him would take him) and, early in its
    # flight, his head dragged into it so that it snatches the head; then, once it has let go or on
    # the next flight, a finger on his body while it breathes. Breathing first could take half the
    # flight, and a dragon past its half snatches nothing.
    out += take_from_menu("Dragon", "Creatures")
    out += into_the_open()
    out += tap(HEAD, dx=260, dy=-120, delay=2)
    out += snatch() + PAUSE * 2
    out += hurt("Dragon", breathe(), timeout=50)
    # The chattering teeth: put down beside his feet.
    out += take_from_menu("TeethToy", "Creatures")
    out += hurt("TeethToy", tap(BOSS, dx=-120, dy=-60, delay=10) + PAUSE * 3)
    # Hypnosis on his head.
    out += take_from_menu("Hypnosis", "Magic")
    out += hurt("Hypnosis", swipe(HEAD, -260, -120) + PAUSE)
    # The spinning torch at his side until its flames hurt him.
    out += take_from_menu("SpinningTorch", "Magic")
    torch = tap(BOSS, dx=-110, dy=-50, delay=10) + PAUSE * 2
    # On one side and then the other: he may stand pressed to a wall, or lie where the last one fell.
    out += hurt("SpinningTorch", torch + tap(BOSS, dx=110, dy=-50, delay=10) + PAUSE * 2)
    # A torch burns toward the objective from its first touch of him to its last: fewer, longer-lived
    # torches, one every few seconds, until one has burnt him for ten.
    out += [{"repeat": PAUSE * 8 + torch, "until": "/game/objectivesCompleted", "contains": 58, "timeout": 60, "delay": 1}]
    # The nitrogen can held over him: well above his body, so that the finger is clear of him even
    # when he lies upside down with his legs up (a finger on him would take him).
    out += take_from_menu("LiquidNitrogen", "Magic")
    out += hurt("LiquidNitrogen", hold(BOSS, 60, dy=250))
    # The tank again: it comes back and fires. The Creatures list was left at its far end (the
    # teeth), and the cub's and the saucer's rows make it longer: more drags bring it back up.
    out += take_from_menu("Tank", "Creatures", top_scrolls=12)
    out += until(hold(HEAD, 120, dy=60), SUMMONED + "tankShots", 6, 20)
    return out


def main():
    global UNIT
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    for suffix, size in SIZES.items():
        UNIT = 270 if suffix == "_4x3" else 360
        name = "summoned_first%s.json" % suffix
        script = {
            "about": {
                "what": "takes the tank, the turrets, the shark, the dragon, the teeth, hypnosis, the torch and the "
                        "nitrogen from their tabs in turn and uses each until it hurts the boss, then takes the tank again",
                "made by": "tools/gen_summoned_script.py",
                "seed": 5,
                "startTime": "2026-05-01T08:00:00Z",
                "save": "summoned",
                "weapon": "Machete",
                "frames": FRAMES,
                "size": size,
                "replay": "--headless --seed 5 --start-time 2026-05-01T08:00:00Z --frames "
                          f"{FRAMES} --size {size} --save-dir A_COPY_OF_THE_SEEDED_SAVE --script data/scripts/{name} "
                          "--weapon Machete",
            },
            "touches": run(),
        }
        with open(os.path.join(data, "scripts", name), "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(script, indent=1) + "\n")


if __name__ == "__main__":
    main()
