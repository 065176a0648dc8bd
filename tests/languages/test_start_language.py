#!/usr/bin/env python3
"""A new game started from a system language plays in it: the run report names the language and
the stage and boss names shown in it.

  test_start_language.py BRAKKEL_EXE DATA_DIR
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

EXE, DATA = sys.argv[1], sys.argv[2]

# (environment, the language the game must choose, the classroom's name in it)
CASES = [
    ({"LANG": "en_US.UTF-8"}, "English", "Classroom"),
    ({"LANG": "zh_CN.UTF-8"}, "ChineseSimplified", "教室"),
    ({"LANG": "zh_TW.UTF-8"}, "ChineseTraditional", "教室"),
    ({"LANG": "ja_JP.UTF-8"}, "Japanese", "教室"),
    ({"LANG": "ko_KR.UTF-8"}, "Korean", "교실"),
    ({"LANG": "de_DE.UTF-8"}, "German", "Klassenzimmer"),
    ({"LANG": "fr_FR.UTF-8"}, "French", "Salle de classe"),
    ({"LANG": "sv_SE.UTF-8"}, "Swedish", "Klassrum"),
    ({"LANG": "es_ES.UTF-8"}, "Spanish", "Aula"),
    ({"LANG": "ru_RU.UTF-8"}, "Russian", "Класс"),
    ({"LANG": "it_IT.UTF-8"}, "Italian", "Aula"),
    ({"LANG": "da_DK.UTF-8"}, "Danish", "Klasseværelse"),
    ({"LANG": "nl_NL.UTF-8"}, "Dutch", "Klaslokaal"),
    ({"LANG": "tr_TR.UTF-8"}, "Turkish", "Sınıf"),
    ({"LANG": "nb_NO.UTF-8"}, "Norwegian", "Klasserom"),
    # LANGUAGE wins over LANG; a language the game lacks falls back to English.
    ({"LANGUAGE": "ru_RU:en", "LANG": "de_DE.UTF-8"}, "Russian", "Класс"),
    ({"LANG": "pt_BR.UTF-8"}, "English", "Classroom"),
]


def run(env_extra):
    with tempfile.TemporaryDirectory(prefix="brakkel_lang_") as folder:
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        env.update(env_extra)
        env.update({"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"})
        report = os.path.join(folder, "report.json")
        subprocess.run([EXE, "--data", DATA, "--headless", "--frames", "5", "--seed", "1",
                        "--start-time", "2026-05-01T08:00:00Z", "--save-dir", os.path.join(folder, "saves"),
                        "--report", report], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120, check=True)
        with open(report, encoding="utf-8") as f:
            return json.load(f)["game"]


class StartLanguage(unittest.TestCase):
    def test_each_system_language_starts_the_game_in_it(self):
        with ThreadPoolExecutor(max_workers=4) as pool:
            reports = list(pool.map(run, [env for env, _, _ in CASES]))
        english_boss = reports[0]["bossName"]
        for (env, language, stage), game in zip(CASES, reports):
            with self.subTest(env=env):
                self.assertEqual(game["language"], language)
                self.assertEqual(game["stageName"], stage)
                if language != "English":
                    self.assertNotEqual(game["bossName"], english_boss)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
