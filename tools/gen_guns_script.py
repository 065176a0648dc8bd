#!/usr/bin/env python3
"""Writes data/scripts/guns_touch_point.json and its copies for the 4:3 and 21:9 screens
(guns_touch_point_4x3.json, guns_touch_point_21x9.json, whose pictures the run test takes): from the seeded save that owns them (e2e_seed_save
DIR guns), the fifteen guns of the second round are taken from their tab in the weapon menu (the
menu button, the Guns or Launchers tab, the list scrolled until the row shows, the row) and fired
at the touch point: a clip and its reload at the boss's head, each until the report shows what
the gun does (its damage, the shotgun's two reloads, darts shaken off his head, discs fired at
the floor for ten seconds, the tesla bolt's shock, seeds he chews, a dirty brush, a brain spurt).
The portals go on the two side walls and the boss is flung into one. Then the playground is
entered from the world map and the rest are fired there, the freeze ray's spikes among them.

The script follows the game, not the clock: every step waits on the run report and aims at the
points it gives (the menu's rows and tabs, the boss's head and body, the walls).

    python3 tools/gen_guns_script.py [data-folder]
"""
import json
import os
import sys

# Each screen shape: its size, the frames its run may take, how high a menu row must have come up
# before it is tapped (the menu's bottom band is taller on a taller screen) and where the disc
# launcher stands from the left wall, clear of the props there.
SHAPES = {"": ("1280x720", 14000, 150, (60, 0)), "_4x3": ("1024x768", 20000, 150, (60, 120)),
          "_21x9": ("2560x1080", 20000, 250, (60, 0))}
HUD = "/game/hud/"
GUNS = "/game/guns/"
DAMAGE = "/game/run/damageByWeapon/"
BOSS = "/game/bossScreen"
HEAD = "/game/bossHeadScreen"
WALLS = GUNS + "portalsScreen/"
GUN = GUNS + "gunScreen"
# The gun is put down this far left of the head (it stands a little nearer him than the finger).
STAND = 300


def touch(phase, delay, at=None, x=0, y=0, dx=0, dy=0):
    entry = {"delay": delay, "finger": 0, "phase": phase}
    if at:
        entry["at"] = at
        if dx or dy:
            entry["dx"], entry["dy"] = dx, dy
    else:
        entry["x"], entry["y"] = x, y
    return entry


def tap(at, delay=20, dx=0, dy=0):
    return [touch("began", delay, at, dx=dx, dy=dy), touch("ended", 2, at, dx=dx, dy=dy)]


def wait(pointer, timeout=10, delay=1, **test):
    entry = {"wait": pointer, "timeout": timeout, "delay": delay}
    entry.update(test)
    return [entry]


def until(cycle, path, timeout, **test):
    entry = {"repeat": cycle, "until": path, "timeout": timeout, "delay": 1}
    entry.update(test or {"atLeast": 1})
    return [entry]


def scroll_up(tab):
    """One drag of the open menu's list upward, from low on the list (below the tab's button) to
    high."""
    at = HUD + "categoriesScreen/" + tab
    return [touch("began", 6, at, dy=-420), touch("moved", 3, at, dy=-320), touch("moved", 3, at, dy=-200),
            touch("ended", 3, at, dy=-200)]


def take_from_menu(weapon, tab, row_at=150):
    """The menu opened, TAB tapped, the list dragged up until WEAPON's row is well on screen (the
    guns are taken in the list's order, so it only ever scrolls one way), the row tapped."""
    row = HUD + "rowsScreen/" + weapon
    return (tap(HUD + "menuButtonScreen", delay=20) +
            wait(HUD + "menuOpen", equals=True, timeout=5) +
            tap(HUD + "categoriesScreen/" + tab, delay=20) +
            wait(row, timeout=5, delay=20) +
            until(scroll_up(tab) + [{"wait": "/game/stageName", "delay": 20}], row + "/1", 10, atLeast=row_at) +
            tap(row, delay=10) +
            wait(HUD + "weaponSelectedFromMenu", equals=weapon, timeout=5) +
            wait(HUD + "menuOpen", equals=False, timeout=5, delay=10))


def hold(at, frames, stand, away, every=4):
    """A finger put down at AT moved by STAND, which puts the gun down there, then held AWAY from
    the gun (the report's point of it), for FRAMES frames: the gun fires the other way, at what
    it has on its far side from the finger."""
    ax, ay = away
    out = [touch("began", 4, at, dx=stand[0], dy=stand[1])]
    out += [touch("moved", every, GUN, dx=ax, dy=ay) for _ in range(frames // every)]
    return out + [touch("ended", 2, GUN, dx=ax, dy=ay)]


def at_head(frames=120):
    """A clip at the head from his left and a little above."""
    return hold(HEAD, frames, stand=(-STAND, 40), away=(-200, 30))


def hurt(weapon, cycle=None, timeout=30):
    return until(cycle or at_head(), DAMAGE + weapon, timeout, atLeast=0.001)


def shake_head():
    """His head taken and swung hard left and right, then let go."""
    out = [touch("began", 6, HEAD)]
    for i in range(6):
        out.append(touch("moved", 2, HEAD, dx=(-160 if i % 2 else 160), dy=40))
    return out + [touch("ended", 2, HEAD)]


def portals():
    """A portal shot at the left wall from right of it (not so far that the gun stands on the
    boss: a shot started inside him is thrown out the other way), one at the right wall (high, over
    the classroom's door), then the boss flung at the left one until he comes out of the other."""
    out = hold(WALLS + "left", 24, stand=(250, 100), away=(200, 0))
    out += [{"wait": "/game/stageName", "delay": 40}]
    out += hold(WALLS + "right", 24, stand=(-320, 235), away=(-200, 0))
    out += [{"wait": "/game/stageName", "delay": 30}]
    def fling(side):
        return [touch("began", 20, BOSS), touch("moved", 4, BOSS, dx=side * 60, dy=60),
                touch("moved", 2, BOSS, dx=side * 180, dy=120), touch("ended", 1, BOSS, dx=side * 300, dy=160),
                {"wait": "/game/stageName", "delay": 60}]
    return out + fling(-1)


def floor_discs(disc_stand):
    """Discs fired straight down beside the left wall, well away from the boss, for thirteen
    seconds: they bounce between floor and roof there, and ten seconds of them without one
    bursting on him completes the streak."""
    return hold(WALLS + "left", 780, stand=disc_stand, away=(0, 300))


def mirrored():
    """The pair stands at the screen's sides and fires at the finger, held beside his head: the
    right-hand gun's shots pass through him on their way."""
    out = [touch("began", 4, HEAD, dx=-170)]
    out += [touch("moved", 4, HEAD, dx=-170) for _ in range(30)]
    return out + [touch("ended", 2, HEAD, dx=-170)]


def enter_playground():
    return (tap(HUD + "menuButtonScreen", delay=30) + wait(HUD + "menuOpen", equals=True, timeout=5) +
            tap("/game/map/mapButtonScreen", delay=40) +
            wait("/game/map/iconsScreen", contains="Playground", timeout=10) +
            tap("/game/map/iconsScreen/Playground", delay=40) +
            wait("/game/map/stageEntered", equals="Playground", timeout=20) +
            wait("/game/bossState", equals=2, timeout=30, delay=30))


def run(row_at, disc_stand):
    def take(weapon, tab="Guns"):
        return take_from_menu(weapon, tab, row_at)

    out = wait("/game/bossState", equals=2, timeout=30)
    # The classroom, in the Guns tab's order.
    out += take("Shotgun")
    out += hurt("Shotgun")
    out += until(at_head(), GUNS + "reloadsByWeapon/Shotgun", 40, atLeast=2)
    out += take("NerfGun")
    out += hurt("NerfGun")
    out += until(at_head(60) + shake_head(), GUNS + "dartsDropped", 40)
    out += take("TeslaGun")
    out += hurt("TeslaGun")
    out += take("PortalGun")
    out += until(portals(), GUNS + "portalTeleports", 60)
    out += take("WaterGun")
    out += hurt("WaterGun")
    out += until(at_head(), GUNS + "reloadsByWeapon/WaterGun", 30, atLeast=2)
    out += take("Nutcracker")
    out += hurt("Nutcracker")
    out += take("Spinfuser")
    out += until(floor_discs(disc_stand), "/game/objectivesCompleted", 90, contains=60)
    out += hurt("Spinfuser")
    out += take("TeslaBolt")
    out += until(hold(HEAD, 90, stand=(-150, 20), away=(-200, 0)), GUNS + "boltShocks", 30)
    out += take("PumpkinSeedGun")
    out += hurt("PumpkinSeedGun")
    out += until(at_head(), GUNS + "seedsEaten", 40)
    out += take("RocketLauncher", "Launchers")
    out += hurt("RocketLauncher")
    # The playground, entered from the world map; the list goes on where it was.
    out += enter_playground()
    out += take("IceGun")
    out += hurt("IceGun")
    # Spikes grow where the beam strikes the room: it is aimed down at the floor before his feet.
    out += until(hold(BOSS, 120, stand=(-260, 80), away=(-150, 150)), GUNS + "iceSpikes", 30)
    out += take("MirroredGun")
    out += hurt("MirroredGun", mirrored())
    out += take("ToiletBrushLauncher")
    out += hurt("ToiletBrushLauncher")
    out += until(at_head(), GUNS + "dirtyBrushes", 40)
    out += take("VampireStakeGun")
    out += hurt("VampireStakeGun")
    out += until(at_head(), GUNS + "brainSpurts", 40)
    out += take("SoundGun")
    out += hurt("SoundGun")
    # The water gun's tint has gone long since; the run ends once the last of it is back.
    out += wait(GUNS + "bossTinted", equals=False, timeout=10)
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    for suffix, (size, frames, row_at, disc_stand) in SHAPES.items():
        name = "guns_touch_point%s.json" % suffix
        script = {
            "about": {
                "what": "takes the fifteen guns of the second round from their tabs in turn and fires each at the "
                        "boss until the report shows what it does; the portals on the two walls, the discs at the "
                        "floor, the freeze ray in the playground entered from the map",
                "made by": "tools/gen_guns_script.py",
                "seed": 5,
                "startTime": "2026-05-01T08:00:00Z",
                "save": "guns",
                "weapon": "Machete",
                "frames": frames,
                "size": size,
                "replay": "--headless --seed 5 --start-time 2026-05-01T08:00:00Z --frames "
                          f"{frames} --size {size} --save-dir A_COPY_OF_THE_SEEDED_SAVE --script data/scripts/{name} "
                          "--weapon Machete",
            },
            "touches": run(row_at, disc_stand),
        }
        with open(os.path.join(data, "scripts", name), "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(script, indent=1) + "\n")


if __name__ == "__main__":
    main()
