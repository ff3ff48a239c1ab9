"""scripts/make-content --check, on a small project of three steps: texts, the fonts made from the
texts, and two continents, each with a module of its own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RECORD = Path(__file__).resolve().parents[1] / "content" / "record.py"

FILES = {
    "content/texts/make.py": "import split\n",
    "content/texts/split.py": "from modelling import rows\n",
    "content/modelling/rows.py": "COLUMNS = 2\n",
    "content/texts/texts.toml": "hello = ['hello', 'ni hao']\n",
    "assets/texts/english.txt": "hello hello\n",
    "content/fonts/make.py": "SIZE = 64\n",
    "assets/fonts/english.fnt": "glyphs\n",
    "content/continents/make.py": "import importlib\n",
    "content/continents/places/one.py": "TREES = 1\n",
    "content/continents/places/two.py": "TREES = 2\n",
    "assets/continents/one.glb": "model one\n",
    "assets/continents/two.glb": "model two\n",
}


class Project:
    def __init__(self, folder):
        self.root = Path(folder)
        for path, text in FILES.items():
            self.write(path, text)
        shutil.copy(RECORD, self.root / "content" / "record.py")

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def run(self, *arguments, notes=()):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as file:
            file.writelines(json.dumps(note) + "\n" for note in notes)
        env = {**os.environ, "CONTENT_SOURCES": file.name}
        done = subprocess.run([sys.executable, "content/record.py", *arguments], cwd=self.root,
                              env=env, capture_output=True, text=True)
        os.unlink(file.name)
        return done

    def make(self, step):
        """Records the step as having just made every asset that it has."""
        notes = [{"made": f"assets/continents/{name}.glb",
                  "from": [f"content/continents/places/{name}.py"]} for name in ("one", "two")]
        done = self.run("record", step, "0", notes=notes if step == "continents" else ())
        assert done.returncode == 0, done.stderr

    def check(self):
        done = self.run("check")
        return done.returncode, done.stderr


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.project = Project(self.folder.name)
        for step in ("texts", "fonts", "continents"):
            self.project.make(step)

    def tearDown(self):
        self.folder.cleanup()

    def test_passes_when_every_asset_is_as_made(self):
        self.assertEqual(self.project.check(), (0, ""))

    def test_names_each_stale_asset_and_the_step_to_run(self):
        cases = [
            ("a source that the step reads", "content/texts/texts.toml", "hello = []\n",
             "assets/texts/english.txt: changed: content/texts/texts.toml", "make-content texts"),
            ("a module imported through another", "content/modelling/rows.py", "COLUMNS = 3\n",
             "changed: content/modelling/rows.py", "make-content texts"),
            ("the step's own code", "content/fonts/make.py", "SIZE = 48\n",
             "assets/fonts/english.fnt: changed: content/fonts/make.py", "make-content fonts"),
            ("an asset changed by hand", "assets/fonts/english.fnt", "other glyphs\n",
             "english.fnt: changed since it was made", "make-content fonts"),
            ("an asset that no step has recorded", "assets/fonts/chinese.fnt", "glyphs\n",
             "assets/fonts/chinese.fnt: not in the record", "make-content fonts"),
            ("a module of one continent", "content/continents/places/two.py", "TREES = 3\n",
             "assets/continents/two.glb: changed", "make-content continents -- two"),
        ]
        for what, path, text, reason, command in cases:
            with self.subTest(what):
                before = (self.project.root / path).read_text() if (
                    self.project.root / path).exists() else None
                self.project.write(path, text)
                status, report = self.project.check()
                self.assertEqual(status, 1)
                self.assertIn(reason, report)
                self.assertIn(command, report)
                if before is None:
                    (self.project.root / path).unlink()
                else:
                    self.project.write(path, before)
                self.assertEqual(self.project.check()[0], 0)

    def test_a_continents_module_names_that_continent_alone(self):
        self.project.write("content/continents/places/one.py", "TREES = 5\n")
        _, report = self.project.check()
        self.assertIn("assets/continents/one.glb", report)
        self.assertNotIn("two.glb", report)

    def test_what_is_made_from_a_stale_asset_is_stale_and_comes_later(self):
        self.project.write("content/texts/texts.toml", "hello = []\n")
        _, report = self.project.check()
        self.assertIn("assets/fonts/english.fnt: made from assets/texts/english.txt", report)
        self.assertLess(report.index("make-content texts"), report.index("make-content fonts"))

    def test_remaking_a_step_brings_the_record_up_to_date(self):
        self.project.write("content/texts/texts.toml", "hello = []\n")
        self.project.write("assets/texts/english.txt", "remade\n")
        self.project.make("texts")
        _, report = self.project.check()
        self.assertNotIn("assets/texts/english.txt:", report)
        self.assertIn("english.fnt: changed: assets/texts/english.txt", report)
        self.project.make("fonts")
        self.assertEqual(self.project.check(), (0, ""))


if __name__ == "__main__":
    unittest.main()
