#!/usr/bin/env python3
"""Checks the language columns of the data tables the way the game reads them.

For every table, every row the loader accepts and every language the table carries, the cell
is compared with the English cell of the same text:
  - a copy of the English text (outside the names kept in every language, docs/data.md),
  - a placeholder such as {version} or a number lost or added,
  - an empty cell where the English is not empty,
  - a row with fewer or more cells than the header (the loader reads absent cells as no text),
  - a character that a font the language draws with cannot show.
It prints cells checked and failing per table and language, then every failure, and exits 1
when anything fails.

  check_languages.py [--data DIR] [--names FILE] [--fonts DIR] [TABLE ...]
TABLE is a table name (texts, weapons, ...) or NAME=PATH to check another file as that table.
"""

import argparse
import json
import os
import re
import sys
import unicodedata
from collections import Counter

LANGUAGES = ["English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German",
             "French", "Swedish", "Spanish", "Russian", "Italian", "Danish", "Dutch", "Turkish",
             "Norwegian"]
LANGUAGE_CODES = ["en", "zh-Hans", "zh-Hant", "ja", "ko", "de", "fr", "sv", "es", "ru", "it", "da",
                  "nl", "tr", "no"]

# The game's row grammar: split at every comma, no trimming, quotes join pieces.
MAX_FIELDS = 100
QUOTE = '"'
COMMENT_MARKER = "#"
OBJECTIVE_SPLIT_MARKER = "WEAPON_OBJECTIVES"


def parse_row(row):
    """Cells of one row as the game's row parser gives them (None past the last cell)."""
    cells = []
    field = None
    in_quotes = False
    for piece in row.split(","):
        if not in_quotes:
            if len(piece) >= 2 and piece.startswith(QUOTE) and piece.endswith(QUOTE):
                field = piece[1:-1]
            elif piece.startswith(QUOTE):
                field = piece[1:]
                in_quotes = True
            else:
                field = piece
        elif piece == "":
            continue
        elif piece.endswith(QUOTE):
            field += "," + piece[:-1]
            in_quotes = False
        else:
            field += "," + piece
        if in_quotes:
            continue
        cells.append(field)
    return cells[:MAX_FIELDS], len(cells) > MAX_FIELDS


def trim(text):
    return text.strip() if text is not None else None


class Text:
    """One player-read text of a row: the columns it sits in per language."""

    def __init__(self, name, columns, trimmed=True):
        self.name = name  # e.g. "title"; empty for a table with one text per row
        self.columns = columns  # language value -> column
        self.trimmed = trimmed


def pairs(first_column, languages):
    """Title/description style pairs: language value -> (first, second) column."""
    return {lang: (first_column + 2 * i, first_column + 2 * i + 1) for i, lang in enumerate(languages)}


def one_text(column0, first_other, trimmed=True, name=""):
    columns = {0: column0}
    columns.update({lang: first_other + lang - 1 for lang in range(1, 15)})
    return [Text(name, columns, trimmed)]


def two_texts(column0_a, column0_b, pair_columns, names, trimmed=True):
    a = {0: column0_a}
    b = {0: column0_b}
    for lang, (ca, cb) in pair_columns.items():
        a[lang] = ca
        b[lang] = cb
    return [Text(names[0], a, trimmed), Text(names[1], b, trimmed)]


# Table name -> how its loader reads it.
TABLES = {
    "texts": {"texts": [Text("", {lang: 2 + lang for lang in range(15)}, trimmed=False)]},
    "weapons": {"texts": one_text(1, 12)},
    "weapon_parts": {"texts": [Text("", {lang: 7 + lang for lang in range(15)})]},
    "stages": {"texts": one_text(1, 12)},
    "bosses": {"texts": one_text(1, 7)},
    "boss_lines": {"texts": [Text("", {lang: 3 + lang for lang in range(15)}, trimmed=False)],
                   "continues_groups": True},
    "power_ups": {"texts": two_texts(1, 2, pairs(5, [1, 2, 3, 8, 6, 5, 7, 4]), ["title", "description"])},
    "objectives": {"texts": two_texts(1, 2, pairs(8, range(1, 15)), ["title", "description"]),
                   "split_marker": OBJECTIVE_SPLIT_MARKER},
    "ranks": {"texts": two_texts(1, 2, pairs(12, range(1, 15)), ["rank", "full rank"]),
              "blank_rank_inherits": True},
    "narrator_lines": {"texts": one_text(1, 5)},
}

# The fonts each language draws with (the game's font chooser): every font an element may get in
# that language must have every character.
LATIN_FONTS = ["Calibri", "Cooper", "Myriad", "MyriadBlueOutline", "MyriadBrownOutline", "Ninja"]


def fonts_of_language(lang):
    if lang in (1, 2, 3):
        return ["Heitic"]
    if lang == 4:
        return ["Korean"]
    if lang == 0:
        return LATIN_FONTS + ["FreePlay", "ContinueReplay"]
    return LATIN_FONTS


PLACEHOLDER = re.compile(r"\{[^{}]*\}")
NUMBER = re.compile(r"\d+(?:[.,]\d+)?")


def tokens(text):
    """Placeholders and numbers a translation must keep, in any order."""
    holders = PLACEHOLDER.findall(text)
    rest = PLACEHOLDER.sub(" ", text)
    numbers = [n.replace(",", ".") for n in NUMBER.findall(unicodedata.normalize("NFKC", rest))]
    return Counter(holders), Counter(numbers)


def load_names(path):
    """The names list: English text -> set of language values where it may stay as it is.

    Read from the table under the heading "Names kept as they are" in docs/data.md:
    | English text | kept in | ...   where "kept in" is "all" or language codes like "fr, nl".
    """
    names = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    inside = False
    for line in lines:
        if line.startswith("#"):
            inside = line.lstrip("#").strip().lower().startswith("names kept as they are")
            continue
        if not inside or not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not cells[0].startswith("`"):
            continue
        text = cells[0].strip("`")
        where = cells[1]
        if where == "all":
            langs = set(range(1, 15))
        else:
            langs = set()
            for code in where.split(","):
                code = code.strip()
                if code not in LANGUAGE_CODES:
                    raise ValueError(f"{path}: unknown language code '{code}' for `{text}`")
                langs.add(LANGUAGE_CODES.index(code))
        names.setdefault(text, set()).update(langs)
    return names


class FontSet:
    """Character maps of the font files named by data/fonts/<Name>.font.json."""

    def __init__(self, fonts_dir, data_dir):
        self.fonts_dir = fonts_dir
        self.data_dir = data_dir
        self.maps = {}
        self.files = {}

    def cmap(self, name):
        if name not in self.maps:
            from fontTools.ttLib import TTFont
            with open(os.path.join(self.fonts_dir, name + ".font.json"), encoding="utf-8") as f:
                definition = json.load(f)
            path = definition["file"]
            if not os.path.isabs(path):
                path = os.path.join(self.data_dir, path)
            font = TTFont(path, fontNumber=int(definition.get("faceIndex", 0)), lazy=True)
            self.maps[name] = set(font.getBestCmap().keys())
            self.files[name] = path
            font.close()
        return self.maps[name]

    def missing(self, text, lang):
        """(character, font name) pairs the language's fonts cannot draw."""
        result = []
        for name in fonts_of_language(lang):
            chars = self.cmap(name)
            for ch in dict.fromkeys(text):
                if ord(ch) not in chars:
                    result.append((ch, name))
        return result


def read_table(path):
    with open(path, "rb") as f:
        raw = f.read()
    return raw.decode("utf-8").split("\n")


def check_table(table, path, names, fonts, report):
    spec = TABLES[table]
    rows = read_table(path)
    header, _ = parse_row(rows[0])
    width = len(header)
    counts = {}  # language -> [checked, failing]
    failures = []

    def fail(line, lang, what):
        failures.append(f"{os.path.basename(path)}:{line + 1}: {LANGUAGES[lang]}: {what}")

    needed = max(c for text in spec["texts"] for c in text.columns.values()) + 1
    if width < needed:
        failures.append(f"{os.path.basename(path)}:1: header has {width} cells, the loader reads {needed}")
    for line in range(1, len(rows)):
        row = rows[line]
        if "\r" in row:
            failures.append(f"{os.path.basename(path)}:{line + 1}: carriage return in the row")
            row = row.rstrip("\r")
        if row.strip() == "":
            continue
        cells, too_many = parse_row(row)
        first = cells[0].strip()
        if first == COMMENT_MARKER:
            continue
        if first == "" and not spec.get("continues_groups"):
            continue
        if spec.get("split_marker") and first == spec["split_marker"]:
            continue
        if spec.get("continues_groups") and (len(cells) <= 3 or cells[3].strip() == ""):
            continue
        if too_many:
            failures.append(f"{os.path.basename(path)}:{line + 1}: more than {MAX_FIELDS} cells")
        if len(cells) != width:
            failures.append(f"{os.path.basename(path)}:{line + 1}: {len(cells)} cells, the header has {width}")
        for text in spec["texts"]:
            english = cells[text.columns[0]] if text.columns[0] < len(cells) else None
            if english is None:
                continue
            if text.trimmed:
                english = english.strip()
            if spec.get("blank_rank_inherits") and text.name == "rank" and english == "":
                continue  # the row keeps the previous rank's titles in every language
            label = f" {text.name}" if text.name else ""
            holders, numbers = tokens(english)
            for lang, column in text.columns.items():
                tally = counts.setdefault(lang, [0, 0])
                tally[0] += 1
                problems = []
                cell = cells[column] if column < len(cells) else None
                if cell is not None and text.trimmed:
                    cell = cell.strip()
                if fonts is not None and cell:
                    lacking = {}
                    for ch, font in fonts.missing(cell, lang):
                        lacking.setdefault(ch, []).append(font)
                    for ch, in_fonts in lacking.items():
                        problems.append(f"'{ch}' (U+{ord(ch):04X}) is not in font {', '.join(in_fonts)}")
                if lang != 0:
                    if cell is None:
                        problems.append(f"no cell{label} (row is short)")
                    elif cell.strip() == "" and english.strip() != "":
                        problems.append(f"empty{label}")
                    elif cell == english and english.strip() != "" and lang not in names.get(english.strip(), ()):
                        problems.append(f"English copy{label}: {english!r}")
                    else:
                        cell_holders, cell_numbers = tokens(cell)
                        if cell_holders != holders:
                            problems.append(f"placeholders{label} {sorted(cell_holders.elements())}, "
                                            f"English has {sorted(holders.elements())}")
                        if cell_numbers != numbers:
                            problems.append(f"numbers{label} {sorted(cell_numbers.elements())}, "
                                            f"English has {sorted(numbers.elements())}")
                if problems:
                    tally[1] += 1
                    for p in problems:
                        fail(line, lang, p)
    report.append((table, counts, failures))
    return not failures


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default=os.path.join(root, "data"))
    parser.add_argument("--names", default=os.path.join(root, "docs", "data.md"))
    parser.add_argument("--fonts", help="font definitions folder (default DATA/fonts)")
    parser.add_argument("--no-fonts", action="store_true", help="skip the font check")
    parser.add_argument("--quiet", action="store_true", help="print the figures only")
    parser.add_argument("tables", nargs="*")
    args = parser.parse_args(argv)

    names = load_names(args.names)
    fonts = None if args.no_fonts else FontSet(args.fonts or os.path.join(args.data, "fonts"), args.data)
    selected = args.tables or list(TABLES)
    report = []
    ok = True
    for entry in selected:
        table, _, path = entry.partition("=")
        if table not in TABLES:
            print(f"unknown table '{table}'; known: {', '.join(TABLES)}", file=sys.stderr)
            return 2
        path = path or os.path.join(args.data, "tables", table + ".csv")
        ok = check_table(table, path, names, fonts, report) and ok

    for table, counts, failures in report:
        print(f"{table}:")
        for lang in sorted(counts):
            checked, failing = counts[lang]
            print(f"  {LANGUAGES[lang]:<18} {checked:5d} checked {failing:5d} failing")
    for table, counts, failures in report:
        if failures and not args.quiet:
            print(f"\n{table}: {len(failures)} problems")
            for f in failures:
                print("  " + f)
    print("\nall language cells pass" if ok else "\nlanguage check FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
