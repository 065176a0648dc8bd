#!/usr/bin/env python3
"""Writes data/scripts/summoned_creatures.json and its copies for the 4:3 and 21:9 screens
(summoned_creatures_4x3.json, summoned_creatures_21x9.json): from the seeded save that owns them
(e2e_seed_save DIR summoned), the swarms, creatures and set pieces are taken from their tabs in the
weapon menu in turn and used until the report shows each one hurting the boss (the cub first fed
dumbbells until it fires them back); the last of them on the playground, entered from the map.

The run is one list of per-weapon steps (STEPS): each names the weapon, its tab and the touches
that use it, and runs until the weapon's damage shows. A weapon is added with one more entry.
Before each he is carried to the middle of the view, in the open. Every touch aims at a point the
report gives (him, his head, the middle of the view, the fire alarm, the cub's flipper, the
flowers, the fireball cluster); the copies differ in the size they are played at and in their
offsets, written in pixels of that shape from hall units.

    python3 tools/gen_summoned_creatures_script.py [data-folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_summoned_script as base  # noqa: E402

FRAMES = 36000
SIZES = {"": "1280x720", "_4x3": "960x720", "_21x9": "1680x720"}
HUD, DAMAGE, SUMMONED = base.HUD, base.DAMAGE, base.SUMMONED
BOSS, HEAD = base.BOSS, base.HEAD
touch, tap, hold, until, PAUSE = base.touch, base.tap, base.hold, base.until, base.PAUSE
# Above his head, clear of him (pixels of a wide screen): what comes at a tap is called there.
ABOVE_HEAD = 200


def wait(path, timeout, delay=1, **test):
    entry = {"wait": path, "timeout": timeout, "delay": delay}
    entry.update(test)
    return [entry]


def swing(at, dx, dy, swings=6, lies=None):
    """The held tool put down beside AT, taken again (at once, or where it came to lie when the
    report gives that, LIES) and swung across him and back."""
    out = tap(at, dx=dx, dy=dy, delay=10)
    if lies:
        out += wait(lies + "/0", 5, atLeast=0) + PAUSE + [touch("began", 4, lies)]
    else:
        out += [touch("began", 4, at, dx=dx, dy=dy)]
    for k in range(swings):
        side = 1 if k % 2 == 0 else -1
        out += [touch("moved", 2, at, dx=side * step, dy=dy + 40) for step in range(-180, 181, 60)]
    return out + [touch("ended", 2, at, dx=dx, dy=dy)]


def spin_quibbs():
    """Quibbs put down beside his feet and held at once: the finger spins him toward the boss, and
    let go he rolls into him."""
    return tap(BOSS, dx=-170, dy=-60, delay=10) + hold(BOSS, 60, dx=-170, dy=-60, every=2) + PAUSE * 2


def fling_cub():
    """A cub put down beside him and taken at once, swung across him and back: a flung cub hurts
    him; let go it walks toward him and flips him."""
    return swing(BOSS, -220, -40) + PAUSE * 4


CUB_FLIPPER = SUMMONED + "cubFlipperScreen"
VIEW_MIDDLE = SUMMONED + "viewMiddleScreen"
# Weapons used on him where the last one left him (the herd flattens him only lying low).
WHERE_HE_LIES = {"Stampede"}


def put_him_in_the_open():
    """He is taken by the body, carried to a little below the middle of the view and let go once
    still: each weapon finds him in the open, not pressed to a wall or sheltered by the furniture,
    on every screen shape."""
    out = [touch("began", 10, BOSS)]
    out += [touch("moved", 3, VIEW_MIDDLE, dy=-100) for _ in range(15)]
    return out + [{"wait": "/game/stageName", "delay": 20}, touch("ended", 2, VIEW_MIDDLE, dy=-100)]


def feed_cub():
    """A fresh cub put down on the bare floor right of the fire alarm, then dumbbells (which it eats) thrown down
    onto its flipper until the seventh meal makes it fire the six back at him and pop out its box."""
    # One whenever it has finished the last: one that lands while it eats lies on its flipper till then.
    drop = ([touch("began", 4, CUB_FLIPPER, dy=110), touch("moved", 2, CUB_FLIPPER, dy=80),
             touch("ended", 2, CUB_FLIPPER, dy=45)] + PAUSE * 2)
    return (base.take_from_menu("Cub", "Creatures", top_scrolls=11) + put_him_in_the_open() +
            tap(base.ANCHOR, dx=250, dy=-300, delay=10) +
            wait(CUB_FLIPPER + "/0", 5, atLeast=0) +
            base.take_from_menu("Dumbbell", "Throwables") +
            until(drop, SUMMONED + "cubVolleys", 1, 60))


def charge_ice_ball():
    """A fireball cluster grown above his head by a held finger (beside him it may lie in a wall he
    stands against), then the ice ball taken from the same tab while the let-go cluster still holds
    its balls and cast on its centre: the charged ice ball calls lightning (objective 64)."""
    return (hold(HEAD, 200, dy=190) +
            base.take_from_menu("IceBall", "Magic", top_scrolls=0) +
            tap(SUMMONED + "fireballClusterScreen", delay=2) + PAUSE * 6 +
            base.take_from_menu("Fireball", "Magic", top_scrolls=8))


def both_sides(dx, dy, pause):
    """A tap beside his feet on one side and then the other: he may stand pressed to a wall."""
    return (tap(BOSS, dx=-dx, dy=dy, delay=10) + PAUSE * pause +
            tap(BOSS, dx=dx, dy=dy, delay=10) + PAUSE * pause)


def enter_playground():
    return (tap(HUD + "menuButtonScreen", delay=30) + wait(HUD + "menuOpen", 5, equals=True) +
            tap("/game/map/mapButtonScreen", delay=40) +
            wait("/game/map/iconsScreen", 10, contains="Playground") +
            tap("/game/map/iconsScreen/Playground", delay=40) +
            wait("/game/map/stageEntered", 20, equals="Playground") +
            wait("/game/bossState", 30, delay=30, equals=2))


# (weapon, tab, one cycle of its use, seconds it may take, what it shows in the summoned block or
# None, and optionally a state the cycles wait for before its damage: (path, test))
STEPS = [
    # The cub fed first, while the floor is bare and it is the only one: lying weapons it cannot
    # eat (the flowers) keep its flipper busy flicking them.
    "feed the cub",
    ("Cub", "Creatures", fling_cub(), 60, "cubFlips"),
    # The hive held above his head: bees flock round it and sting.
    ("BeeSwarm", "Creatures", hold(HEAD, 150, dx=-200, dy=140), 30, "beesStung"),
    # The flowers swung beside him shed petals that swarm to his head. Each bunch is put down in
    # the open beside him (by a wall a touch may fall on a prop instead) and taken where it lies.
    ("Flowers", "Melee", put_him_in_the_open() + swing(VIEW_MIDDLE, -200, -60, lies=SUMMONED + "flowersScreen") +
     PAUSE * 2, 80, "petalStings"),
    # The drone flies to over the tap and lets its package fall on him: early, while he still stands
    # in the open (lying against the desk or the bin he is sheltered from the blasts).
    ("DeliveryDrone", "Creatures", tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 6, 40, "packagesDropped"),
    ("Quibbs", "Creatures", spin_quibbs(), 40, "quibbsDizzy"),
    # A tap above him (a touch on him would take him) sends a wave; the next one waits until the
    # last bat is gone.
    ("Bats", "Creatures", tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 3, 30, "batWaves"),
    # A cluster grown above his head and let go: its balls are hurled at him.
    ("Fireball", "Magic", hold(HEAD, 160, dy=190) + PAUSE * 6, 40, "fireballsHurled",
     (SUMMONED + "fireballsHurled", {"atLeast": 1})),
    # The fireballs and the ice ball on their cluster: until the lightning completes 64.
    ("Fireball", "Magic", charge_ice_ball(), 90, "iceBallsCharged", ("/game/objectivesCompleted", {"contains": 64})),
    # Cast above his head (a finger on him would take him), one at a time, each left to grow for its
    # seven seconds and shatter onto his head: a tap sooner would put a third in the ring, pushing
    # out the oldest before it shatters.
    ("IceBall", "Magic", tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 16, 40, "iceBallsCharged"),
    # The storm held: gusts and shards blow across him.
    ("Blizzard", "Magic", hold(BOSS, 240, dx=300, dy=200), 40, "blizzardStorms"),
    # The skull dropped at his feet hops and bites.
    ("HalloweenSkull", "Creatures", both_sides(150, -60, 6), 70, "skullBites"),
    # The web held up in the air beside him (clear of the weapons lying on the floor, which would
    # take the touch) drops spiders that fall and crawl to him.
    ("TinySpiders", "Creatures", hold(HEAD, 150, dx=-220, dy=120) + PAUSE * 3, 40, "spiderClings"),
    # Cupid comes down opposite him and shoots; every touch is one more arrow.
    ("Cupid", "Creatures", tap(BOSS, dx=250, dy=250, delay=10) + PAUSE * 4, 40, "cupidArrowsStuck"),
    # The tube man beside him flails and reaches for his head.
    ("TubeMan", "Creatures", both_sides(120, -60, 6), 40, "tubeManHits"),
    "playground",
    # The herd runs along the floor into him (and flattens him should he lie low).
    ("Stampede", "Creatures", tap(BOSS, dx=-300, delay=10) + PAUSE * 4, 40, "stampedeHits"),
    # The crow patrols above him and dives through his head.
    # One crow at a time: a new tap would put away the last one before it dives.
    ("Crow", "Creatures", tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 16, 60, "crowPecks"),
    # The pendulum hangs from the middle of the view wherever the tap is.
    ("Pendulum", "Magic", tap(HEAD, dy=ABOVE_HEAD, delay=10) + PAUSE * 3, 30, "pendulumSweeps"),
]


def damage_key(weapon):
    # The petals count as their own weapon.
    return "FlowerPetals" if weapon == "Flowers" else weapon


def run():
    out = []
    for step in STEPS:
        if step == "playground":
            out += enter_playground()
            continue
        if step == "feed the cub":
            out += feed_cub()
            continue
        weapon, tab, cycle, timeout = step[:4]
        # The melee list is long: the flowers lie far down it. A list keeps its place between
        # visits, and the creatures' is long too: back to its top from its foot (the tube man)
        # takes eleven drags.
        out += base.take_from_menu(weapon, tab, scroll_timeout=40 if tab == "Melee" else 10,
                                   top_scrolls=11 if tab == "Creatures" else 8)
        if weapon not in WHERE_HE_LIES:
            out += put_him_in_the_open()
        if len(step) > 5:
            path, test = step[5]
            out += [dict({"repeat": cycle, "until": path, "timeout": timeout, "delay": 1}, **test)]
        out += until(cycle, DAMAGE + damage_key(weapon), 0.001, timeout)
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    weapons = [s[0] for s in STEPS if isinstance(s, tuple)]
    for suffix, size in SIZES.items():
        # Offsets are written in pixels of a 720-pixel-high wide screen: a 4:3 one shows a third more
        # of the room, a hall unit is 270 pixels there.
        base.UNIT = 270 if suffix == "_4x3" else 360
        name = "summoned_creatures%s.json" % suffix
        about = {
            "what": "takes " + ", ".join(weapons) + " from their tabs in turn and uses each until it hurts the boss "
                    "(and the cub is fed until it fires back); the last ones on the playground, entered from the map",
            "made by": "tools/gen_summoned_creatures_script.py",
            "seed": 5, "startTime": "2026-05-01T08:00:00Z", "save": "summoned", "weapon": "Machete", "frames": FRAMES,
            "size": size,
            "replay": "--headless --seed 5 --start-time 2026-05-01T08:00:00Z --frames %d --size %s --save-dir "
                      "A_COPY_OF_THE_SEEDED_SAVE --script data/scripts/%s --weapon Machete" % (FRAMES, size, name)}
        path = os.path.join(data, "scripts", name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            json.dump({"about": about, "touches": run()}, f, indent=1, ensure_ascii=False)
            f.write("\n")
        print(path)


if __name__ == "__main__":
    main()
