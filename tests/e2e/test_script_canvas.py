#!/usr/bin/env python3
"""Touch scripts made for another screen shape keep their touches where they aim on that canvas:
the coin icon sits at the bottom edge at 4:3 and far right at 21:9, outside a 1280x720 canvas,
and a touch pulled in from there lands on the play scene instead (a stray tap, a machete)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gen_knockout_script as ko  # noqa: E402

# (canvas, a point inside it near its far corner, a point past its far corner, where that one is kept)
CASES = [
    ("1280x720", (1200, 700), (1400, 800), (1270, 710)),
    ("1024x768", (795, 731), (1100, 800), (1014, 758)),
    ("2520x1080", (1800, 1001), (2600, 1200), (2510, 1070)),
]


class ScriptCanvas(unittest.TestCase):
    def tearDown(self):
        ko.set_canvas("1280x720")

    def test_touches_stay_where_they_aim_on_each_canvas(self):
        for size, inside, outside, kept in CASES:
            with self.subTest(size=size):
                ko.set_canvas(size)
                script = ko.Script()
                script.touch(0, "began", inside)
                script.touch(1, "ended", outside)
                began, ended = script.touches
                self.assertEqual((began["x"], began["y"]), inside)
                self.assertEqual((ended["x"], ended["y"]), kept)


if __name__ == "__main__":
    unittest.main()
