#!/usr/bin/env python3
"""The language check finds each kind of fault in a small faulty table and passes clean rows."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_languages as check  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
FIXTURES = os.path.join(HERE, "fixtures")


def run(table, path, fonts=True):
    names = check.load_names(os.path.join(FIXTURES, "names.md"))
    font_set = check.FontSet(os.path.join(DATA, "fonts"), DATA) if fonts else None
    report = []
    ok = check.check_table(table, path, names, font_set, report)
    _, counts, failures = report[0]
    return ok, counts, failures


def failures_on_row(failures, row_id):
    """Failures of the fixture row with id ROW_ID (file line ROW_ID + 1, after the header)."""
    return [f for f in failures if f.startswith(f"texts_faulty.csv:{row_id + 1}:")]


class FaultyTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ok, cls.counts, cls.failures = run("texts", os.path.join(FIXTURES, "texts_faulty.csv"))

    def test_the_table_fails(self):
        self.assertFalse(self.ok)

    def test_each_fault_is_found_in_its_cell_and_nowhere_else(self):
        cases = [
            (2, ["Russian: English copy"]),
            (3, ["German: placeholders"]),
            (4, ["Russian: '레' (U+B808) is not in font Calibri"]),
            (5, ["Japanese: numbers ['15', '2']", "Korean: empty"]),
            (6, ["15 cells, the header has 17", "Turkish: no cell", "Norwegian: no cell"]),
        ]
        for row_id, expected in cases:
            with self.subTest(row=row_id):
                found = failures_on_row(self.failures, row_id)
                self.assertEqual(len(found), len(expected), found)
                for part in expected:
                    self.assertTrue(any(part in f for f in found), f"{part!r} not in {found}")

    def test_names_list_allows_only_its_languages(self):
        # "Options" may stay in French, "Level" in German and Dutch: row 1 passes whole, and on
        # row 4 only the Hangul character fails.
        self.assertEqual(failures_on_row(self.failures, 1), [])
        self.assertEqual(len(failures_on_row(self.failures, 4)), 1)

    def test_figures_count_every_language_of_every_row(self):
        self.assertEqual(self.counts[9], [6, 2])  # Russian: the copy and the Hangul character
        self.assertEqual(self.counts[0], [6, 0])


class RowGrammar(unittest.TestCase):
    def test_quotes_and_commas_as_the_game_reads_them(self):
        cases = [
            ('a,"Ja, klar",b', ["a", "Ja, klar", "b"]),
            ('"x,,y",z', ["x,y", "z"]),
            ('"say ""hi""",q', ['say ""hi""', "q"]),
            ("one", ["one"]),
        ]
        for row, cells in cases:
            with self.subTest(row=row):
                self.assertEqual(check.parse_row(row)[0], cells)

    def test_numbers_and_placeholders_compare_as_multisets(self):
        self.assertEqual(check.tokens("{a} 15, 2"), check.tokens("2 15 {a}"))
        self.assertNotEqual(check.tokens("15"), check.tokens("1 5"))
        # Full-width digits count as the same number.
        self.assertEqual(check.tokens("15"), check.tokens("１５"))


if __name__ == "__main__":
    unittest.main()
