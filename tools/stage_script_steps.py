"""The steps the stage runs' generators share: taps, waits on the run report, the weapon menu and
the way into a stage by the map. Each returns a list of script entries to be joined with `+`."""

HUD = "/game/hud/"


def tap(at, finger=0, delay=20, **offset):
    began = {"delay": delay, "finger": finger, "phase": "began", "at": at}
    ended = {"delay": 2, "finger": finger, "phase": "ended", "at": at}
    began.update(offset)
    ended.update(offset)
    return [began, ended]


def wait(pointer, timeout=30, **test):
    entry = {"wait": pointer, "timeout": timeout}
    entry.update(test)
    return [entry]


def pause(frames):
    """FRAMES frames without a touch (a wait on what is always there)."""
    return [{"delay": frames, "wait": "/game/bossState", "timeout": 5}]


def open_menu():
    return [{"repeat": tap(HUD + "menuButtonScreen", delay=30), "until": HUD + "menuOpen", "equals": True, "timeout": 20}]


def take_from_menu(weapon, tab, back_to_top=False):
    """WEAPON taken from TAB of the weapon menu, its list dragged up until the row shows. The list
    keeps where it was scrolled to: BACK_TO_TOP drags it down to its top first (a run that takes
    several weapons from one tab)."""
    cat = HUD + "categoriesScreen/" + tab
    at = {"at": cat, "dx": -37}
    scroll = [dict(at, delay=2, finger=0, phase="began", dy=-333)]
    scroll += [dict(at, delay=2, finger=0, phase="moved", dy=-333 + dy) for dy in range(10, 90, 10)]
    scroll += [dict(at, delay=10, finger=0, phase="moved", dy=-253), dict(at, delay=2, finger=0, phase="ended", dy=-253)]
    steps = open_menu() + wait(cat) + tap(cat, delay=20)
    if back_to_top:
        back = [dict(at, delay=2, finger=0, phase="began", dy=-333)]
        back += [dict(at, delay=2, finger=0, phase="moved", dy=-333 - dy) for dy in range(40, 320, 40)]
        back += [dict(at, delay=2, finger=0, phase="ended", dy=-613)]
        for _ in range(3):
            steps += back + pause(20)
    steps += [{"repeat": scroll, "until": HUD + "rowsScreen/" + weapon + "/1", "atLeast": 140, "timeout": 10, "delay": 20}]
    steps += tap(HUD + "rowsScreen/" + weapon, delay=20)
    return steps + wait(HUD + "weaponSelectedFromMenu", equals=weapon, timeout=5) + wait(HUD + "menuOpen", equals=False)


def enter(stage):
    """From a standing boss: the map opened from the menu, STAGE's icon tapped, the boss standing there."""
    steps = wait("/game/bossState", equals=2)
    steps += open_menu()
    steps += tap("/game/map/mapButtonScreen", delay=40)
    steps += wait("/game/map/iconsScreen", contains=stage)
    steps += tap("/game/map/iconsScreen/" + stage, delay=40)
    steps += wait("/game/map/stageEntered", equals=stage)
    return steps + wait("/game/bossState", equals=2)
