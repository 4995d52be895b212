"""The picture build, run as CMake runs it, on small sheets in a temporary directory."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build_pictures.py"


def picture(name, body='<rect width="8" height="8"/>'):
    return f'<svg id="{name}" width="8" height="8">{body}</svg>'


def paint(color):
    return f'<linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>'


PAINTED = '<rect width="8" height="8" fill="url(#paint)"/>'


class PictureBuild(unittest.TestCase):
    def setUp(self):
        self.sources = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = Path(self.enterContext(tempfile.TemporaryDirectory())) / "assets"

    def sheet(self, name, *content):
        text = f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(content)}</svg>'
        (self.sources / name).write_text(f"print({text!r})" if name.endswith(".py") else text)

    def run_build(self):
        command = [sys.executable, SCRIPT, "--sources", self.sources, "--out", self.out]
        environment = {**os.environ, "SPARKLE_ASSET_CACHE": ""}
        return subprocess.run(command, capture_output=True, text=True, env=environment)

    def build(self):
        """The names of the pictures that a build writes."""
        for path in self.out.glob("*.png"):
            os.utime(path, (0, 0))
        result = self.run_build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.stem for path in self.out.glob("*.png") if path.stat().st_mtime > 0}

    def png(self, name):
        return (self.out / f"{name}.png").read_bytes()

    def test_faults_fail_every_build_and_name_the_sheet(self):
        self.sheet("good.svg", picture("Taken"))
        self.build()
        cases = {
            "good.svg": picture("Taken"),
            "drawn twice": picture("A") + picture("A"),
            "no-such-drawing": picture("A", '<noto name="no-such-drawing"/>'),
            "Missing": picture("A", '<picture name="Missing"/>'),
            "paint": picture("A", PAINTED),
            "itself": picture("A", '<picture name="A"/>'),
            "typo": picture("A{typo}"),
            "one length": '<repeat a="1..3" b="x y"/>',
            "mismatched tag": "<g>",
        }
        for clue, content in cases.items():
            self.sheet("wrong.svg", content)
            for attempt in range(2):
                with self.subTest(clue, attempt=attempt):
                    result = self.run_build()
                    self.assertEqual(result.returncode, 1)
                    self.assertRegex(result.stderr, f"^error: .*wrong.svg.*{clue}")

    def test_only_what_a_change_reaches_is_rendered_again(self):
        self.sheet("common.svg", paint("red"))
        self.sheet("a.svg", picture("Painted", PAINTED), picture("Plain"))
        self.sheet("b.svg.py", picture("Thumb", '<picture name="Plain" width="4"/>'))
        self.assertEqual(self.build(), {"Painted", "Plain", "Thumb"})
        self.assertEqual(self.build(), set())

        self.sheet("common.svg", paint("green"))
        self.assertEqual(self.build(), {"Painted"})
        self.sheet("a.svg", picture("Painted", PAINTED), picture("Plain", '<circle r="4"/>'))
        self.assertEqual(self.build(), {"Plain", "Thumb"})
        (self.out / "Thumb.png").unlink()
        self.assertEqual(self.build(), {"Thumb"})

    def test_a_picture_goes_with_its_source_and_other_files_stay(self):
        ball = picture("Ball_{n * 10}")
        self.sheet("a.svg", f'<repeat n="1..3" when="n != 2">{ball}</repeat>')
        self.assertEqual(self.build(), {"Ball_10", "Ball_30"})
        (self.out / "tune.ogg").touch()
        (self.sources / "a.svg").unlink()
        self.build()
        self.assertEqual(os.listdir(self.out), ["tune.ogg"])

    def test_a_placed_picture_keeps_its_own_definitions(self):
        self.sheet("a.svg", paint("red"), picture("Red", PAINTED))
        covered = picture("Covered", PAINTED + '<picture name="Red"/>')
        self.sheet("b.svg", paint("blue"), picture("Blue", PAINTED), covered)
        self.build()
        self.assertEqual(self.png("Covered"), self.png("Red"))
        self.assertNotEqual(self.png("Blue"), self.png("Red"))


if __name__ == "__main__":
    unittest.main()
