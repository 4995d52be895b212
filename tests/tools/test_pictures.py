"""The picture build, run as CMake runs it, on small sheets in a temporary directory."""

import os
import struct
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

    def run_build(self, cache=""):
        command = [sys.executable, SCRIPT, "--sources", self.sources, "--out", self.out]
        environment = {**os.environ, "SPARKLE_ASSET_CACHE": cache}
        return subprocess.run(command, capture_output=True, text=True, env=environment)

    def build(self, cache=""):
        """The names of the pictures that a build writes, each in both sets."""
        for path in self.out.rglob("*.png"):
            os.utime(path, (0, 0))
        result = self.run_build(cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        written = {folder: self.written(folder) for folder in (self.out, self.out / "2x")}
        self.assertEqual(written[self.out], written[self.out / "2x"])
        return written[self.out]

    def written(self, folder):
        return {path.stem for path in folder.glob("*.png") if path.stat().st_mtime > 0}

    def png(self, name, folder=""):
        return (self.out / folder / f"{name}.png").read_bytes()

    def size(self, name, folder=""):
        return struct.unpack(">II", self.png(name, folder)[16:24])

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
        (self.out / "2x" / "Thumb.png").unlink()
        self.assertEqual(self.build(), {"Thumb"})

    def test_a_picture_goes_with_its_source_and_other_files_stay(self):
        ball = picture("Ball_{n * 10}")
        self.sheet("a.svg", f'<repeat n="1..3" when="n != 2">{ball}</repeat>')
        self.assertEqual(self.build(), {"Ball_10", "Ball_30"})
        (self.out / "tune.ogg").touch()
        (self.sources / "a.svg").unlink()
        self.build()
        self.assertEqual(list(self.out.rglob("*.png")), [])
        self.assertTrue((self.out / "tune.ogg").exists())

    def test_a_placed_picture_keeps_its_own_definitions(self):
        self.sheet("a.svg", paint("red"), picture("Red", PAINTED))
        covered = picture("Covered", PAINTED + '<picture name="Red"/>')
        self.sheet("b.svg", paint("blue"), picture("Blue", PAINTED), covered)
        self.build()
        self.assertEqual(self.png("Covered"), self.png("Red"))
        self.assertNotEqual(self.png("Blue"), self.png("Red"))

    def test_the_large_set_has_twice_the_pixels_along_each_side_also_through_the_cache(self):
        cache = self.enterContext(tempfile.TemporaryDirectory())
        body = '<circle cx="15" cy="4" r="3"/>'
        self.sheet("a.svg", f'<svg id="Wide" width="30" height="7">{body}</svg>')
        self.assertEqual(self.build(cache), {"Wide"})
        self.assertEqual(self.size("Wide"), (30, 7))
        self.assertEqual(self.size("Wide", "2x"), (60, 14))
        self.assertEqual(len(os.listdir(cache)), 2)
        design, large = self.png("Wide"), self.png("Wide", "2x")
        for path in self.out.rglob("*.png"):
            path.unlink()
        self.assertEqual(self.build(cache), {"Wide"})
        self.assertEqual((self.png("Wide"), self.png("Wide", "2x")), (design, large))


if __name__ == "__main__":
    unittest.main()
