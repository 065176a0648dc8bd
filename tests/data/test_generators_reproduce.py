#!/usr/bin/env python3
"""The checked-in drawings, sprite collections, prefabs and sounds are what their generators make:
every generator that needs no game run is run over a copy of the source tree, and the copy's
data/ must come out byte for byte the same as the checked-in one (no file changed, none added).
A generator that drifted from what is checked in would otherwise change the game's art the next
time anyone runs it for another reason."""

import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Generators that read what other generators write (the menu icons are made from the weapons'
# drawings, the face editor's and the map's pictures from the bosses'): they run after the rest.
READERS = ("tools/gen_hud_art.py", "tools/gen_face_editor_art.py", "tools/gen_map_art.py")


def generators():
    found = set(glob.glob("tools/gen_*_art.py", root_dir=ROOT)) | set(glob.glob("tools/gen_*_prefabs.py", root_dir=ROOT))
    found |= {"tools/gen_textures.py", "tools/gen_sounds.py"}
    found |= set(glob.glob("game/**/make_*.py", root_dir=ROOT, recursive=True))
    first = sorted(found - set(READERS))
    return first, [r for r in READERS if r in found]


def copy_tree(to):
    """The data, the tools and what the generators read from the game's sources."""
    shutil.copytree(os.path.join(ROOT, "data"), os.path.join(to, "data"))
    shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(to, "tools"), ignore=shutil.ignore_patterns("__pycache__"))
    shutil.copytree(os.path.join(ROOT, "game"), os.path.join(to, "game"),
                    ignore=lambda folder, names: [n for n in names if not (n.endswith((".py", ".h")) or os.path.isdir(os.path.join(folder, n)))])


def run_all(root, scripts):
    """Runs SCRIPTS side by side in ROOT; returns the ones that failed with their output."""
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    running = [(s, subprocess.Popen([sys.executable, os.path.join(root, s)], cwd=root, env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)) for s in scripts]
    failed = []
    for script, process in running:
        output, _ = process.communicate()
        if process.returncode != 0:
            failed.append(f"{script}: exit {process.returncode}\n{output}")
    return failed


def differences(made, checked_in):
    """Paths under data/ that a generator changed or added."""
    out = []
    compare = filecmp.dircmp(made, checked_in)
    stack = [("", compare)]
    while stack:
        prefix, node = stack.pop()
        out += [prefix + n + " (added)" for n in node.left_only]
        _, mismatch, errors = filecmp.cmpfiles(node.left, node.right, node.common_files, shallow=False)
        out += [prefix + n + " (changed)" for n in mismatch + errors]
        stack += [(prefix + name + "/", sub) for name, sub in node.subdirs.items()]
    return sorted(out)


class GeneratorsReproduce(unittest.TestCase):
    def test_every_generator_makes_the_checked_in_files(self):
        first, readers = generators()
        self.assertIn("tools/gen_hud_art.py", readers)
        with tempfile.TemporaryDirectory() as work:
            copy_tree(work)
            failed = run_all(work, first)
            failed += run_all(work, readers)
            self.assertEqual(failed, [])
            self.assertEqual(differences(os.path.join(work, "data"), os.path.join(ROOT, "data")), [])


if __name__ == "__main__":
    unittest.main()
