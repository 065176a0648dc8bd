#!/usr/bin/env python3
"""Takes the pictures a player's look over the game needs, headless, at 16:9, 4:3 and 21:9 in
English, Japanese and Russian, into build/player_pass/LANG_SHAPE/NAME.png (the folder is emptied
first). Each scene is one short run from a seeded save (or a new game), its script written beside
the pictures: every step waits on the game's state and aims at the points the run report gives.

Scenes and their pictures:
- new game: first (frame 1), third (frame 3), tenth (frame 10), greeting (the narrator's first line);
- menu (the level-7 player of the progression save, 3,000 coins): classroom, menu_open, guns_tab,
  guns_tab_scrolled, boss_tab, map, playground_panel;
- chest game (the same player, from the map's pirate ship): chest_game, chest_game_playing;
- workshop (the same player, from the chainsaw's row): workshop, workshop_scrolled;
- wall speakers (the same player): the boss let go over each speaker, boss_on_left_speaker,
  boss_on_right_speaker;
- playground (the playground save): playground_5s, playground_20s.

    python3 tools/player_pass_shots.py [build/release]
"""
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHAPES = {"16x9": "1280x720", "4x3": "1024x768", "21x9": "2560x1080"}
LANGUAGES = {"en": "en_US.UTF-8", "ja": "ja_JP.UTF-8", "ru": "ru_RU.UTF-8"}
HUD = "/game/hud/"
MAP = "/game/map/"
PROGRESSION = "/game/progression/"


def tap(at, delay=20, dx=0, dy=0):
    began = {"delay": delay, "finger": 0, "phase": "began", "at": at, "dx": dx, "dy": dy}
    return [began, dict(began, delay=2, phase="ended")]


def wait(pointer, timeout=20, delay=1, **test):
    return [dict({"wait": pointer, "timeout": timeout, "delay": delay}, **test)]


def shot(name, delay=30):
    return [{"shot": name, "delay": delay}]


def until(cycle, pointer, timeout=20, **test):
    return [dict({"repeat": cycle, "until": pointer, "timeout": timeout, "delay": 1}, **test)]


def standing():
    return wait("/game/bossState", timeout=30, delay=30, equals=2)


def open_menu():
    return until(tap(HUD + "menuButtonScreen", delay=30), HUD + "menuOpen", equals=True) + wait(HUD + "categoriesScreen/Guns")


def scroll(tab, rise=250):
    at = HUD + "categoriesScreen/" + tab
    out = [{"delay": 2, "finger": 0, "phase": "began", "at": at, "dx": -37, "dy": -(rise + 80)}]
    out += [{"delay": 2, "finger": 0, "phase": "moved", "at": at, "dx": -37, "dy": -(rise + 80) + k * rise // 8}
            for k in range(1, 9)]
    return out + [{"delay": 10, "finger": 0, "phase": "ended", "at": at, "dx": -37, "dy": -80}]


def open_map():
    return (open_menu() + until(tap(MAP + "mapButtonScreen", delay=40), MAP + "mapOpen", equals=True) +
            wait(MAP + "iconsScreen", contains="Playground"))


def menu_scene():
    steps = standing() + shot("classroom", 30) + open_menu() + shot("menu_open", 40)
    steps += tap(HUD + "categoriesScreen/Guns") + shot("guns_tab", 40)
    steps += scroll("Guns") + shot("guns_tab_scrolled", 60)
    steps += tap(MAP + "bossTabScreen") + shot("boss_tab", 60)
    steps += until(tap(MAP + "mapButtonScreen", delay=40), MAP + "mapOpen", equals=True)
    steps += wait(MAP + "iconsScreen", contains="Playground") + shot("map", 60)
    steps += tap(MAP + "iconsScreen/Playground", delay=30) + shot("playground_panel", 60)
    return steps


def chest_scene():
    steps = standing() + open_map() + wait(MAP + "pirateShipScreen") + tap(MAP + "pirateShipScreen", delay=30)
    steps += wait(PROGRESSION + "chestGameScreen/play") + shot("chest_game", 60)
    steps += tap(PROGRESSION + "chestGameScreen/play", delay=10) + shot("chest_game_playing", 90)
    return steps


def workshop_scene():
    row = HUD + "rowsScreen/Chainsaw"
    steps = standing() + open_menu() + tap(HUD + "categoriesScreen/Melee")
    steps += until(scroll("Melee") + wait("/game/stageName", delay=20), row + "/1", atLeast=200)
    steps += tap(row) + wait(PROGRESSION + "workshopOpen", equals=True) + shot("workshop", 120)
    return steps


def speakers_scene():
    steps = standing()
    for side in ("LeftSpeaker", "RightSpeaker"):
        over = {"at": "/game/propsScreen/" + side, "dy": 90}
        steps += [{"delay": 20, "finger": 0, "phase": "began", "at": "/game/bossScreen"}]
        steps += [dict(over, delay=3, finger=0, phase="moved") for _ in range(15)]
        steps += [dict(over, delay=20, finger=0, phase="ended")] + shot("boss_on_" + side[:-7].lower() + "_speaker", 240)
        steps += standing()
    return steps


def new_game_scene():
    return wait(HUD + "narratorLine", equals="IntroDragBoss") + shot("greeting", 60)


def playground_scene():
    return standing() + shot("playground_5s", 300) + shot("playground_20s", 900)


# Scene: (save or None for a new game, steps, frames, frame pictures {frame: name}).
SCENES = {
    "new_game": (None, new_game_scene, 600, {1: "first", 3: "third", 10: "tenth"}),
    "menu": ("progression", menu_scene, 2400, {}),
    "chest": ("progression", chest_scene, 2400, {}),
    "workshop": ("progression", workshop_scene, 2400, {}),
    "speakers": ("progression", speakers_scene, 2400, {}),
    "playground": ("playground", playground_scene, 2400, {}),
}


def run(build, out, scene, shape, language):
    save, steps, frames, at_frames = SCENES[scene]
    work = os.path.join(out, "work", scene)
    shutil.rmtree(work, ignore_errors=True)
    saves = os.path.join(work, "saves")
    os.makedirs(os.path.join(saves, "config"))
    # The save's language is the one the preferences name beforehand, as at a first start.
    with open(os.path.join(saves, "config", "preferences.json"), "w") as prefs:
        json.dump({"Language": {"type": "string", "value": language}}, prefs)
    env = dict(os.environ, LANGUAGE=language, LC_ALL=LANGUAGES[language])
    if save:
        subprocess.run([os.path.join(build, "tests/e2e_seed/e2e_seed_save"), saves, save], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    script = os.path.join(work, "script.json")
    with open(script, "w") as file:
        json.dump({"about": {"what": "player-pass pictures: " + scene}, "touches": steps()}, file, indent=1)
    report = os.path.join(work, "report.json")
    command = [os.path.join(build, "app/brakkel"), "--headless", "--log-level", "none", "--data",
               os.path.join(ROOT, "data"), "--seed", "7", "--start-time", "2026-05-01T08:00:00Z", "--frames",
               str(frames), "--size", SHAPES[shape], "--save-dir", saves, "--script", script, "--report", report,
               "--shots", os.path.join(out, "")]
    for frame, name in at_frames.items():
        command += ["--screenshot-at", "%d:%s" % (frame, os.path.join(out, name + ".png"))]
    subprocess.run(command, check=False, env=env)
    with open(report) as file:
        game = json.load(file)["game"]
    return game.get("scriptGaveUp", 0), game.get("language")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release")
    only = sys.argv[2].split(",") if len(sys.argv) > 2 else list(SCENES)
    base = os.path.join(ROOT, "build", "player_pass")
    for language in LANGUAGES:
        for shape in SHAPES:
            out = os.path.join(base, "%s_%s" % (language, shape))
            os.makedirs(out, exist_ok=True)
            for scene in only:
                gave_up, shown = run(build, out, scene, shape, language)
                print("%s %s %s: language %s, waits given up %d" % (language, shape, scene, shown, gave_up))
            shutil.rmtree(os.path.join(out, "work"), ignore_errors=True)


if __name__ == "__main__":
    main()
