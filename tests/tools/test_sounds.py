"""Decodes the built sounds, found in $SPARKLE_ASSETS, and looks for what would hurt the ear."""

import math
import os
import subprocess
import tomllib
import unittest
from array import array
from pathlib import Path

RECIPES = Path(__file__).resolve().parents[2] / "assets/sounds/sounds.toml"
RATE = 44100
MILLISECOND = RATE // 1000
NEAR_SILENCE = 0.004


def decode(name):
    """The left channel."""
    path = Path(os.environ["SPARKLE_ASSETS"]) / name
    command = ["sox", path, "-t", "f32", "-r", str(RATE), "-", "remix", "1"]
    return array("f", subprocess.run(command, capture_output=True, check=True).stdout)


def peak(samples):
    return max(max(samples), -min(samples))


def strength(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def steps(samples):
    return [after - before for before, after in zip(samples, samples[1:])]


def without_padding(samples):
    """As the game loops an effect: without the silence that MP3 puts around it."""
    audible = [index for index, sample in enumerate(samples) if abs(sample) > NEAR_SILENCE]
    return samples[audible[0] : audible[-1] + 1]


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        recipes = tomllib.loads(RECIPES.read_text())
        cls.sounds = {name: decode(name) for name in recipes}
        cls.loops = {name: recipe["loop"] for name, recipe in recipes.items() if "loop" in recipe}

    def test_every_sound_is_audible_and_none_clips(self):
        for name, samples in self.sounds.items():
            with self.subTest(name):
                self.assertGreater(peak(samples), 0.1)
                self.assertLess(peak(samples), 0.9)

    def test_a_single_sound_starts_promptly_and_dies_away(self):
        for name in self.sounds.keys() - self.loops.keys():
            with self.subTest(name):
                samples = self.sounds[name]
                self.assertLess(abs(samples[0]), NEAR_SILENCE)
                self.assertGreater(peak(samples[: 120 * MILLISECOND]), NEAR_SILENCE)
                self.assertLess(peak(without_padding(samples)[-MILLISECOND:]), 4 * NEAR_SILENCE)

    def test_a_loop_has_neither_click_nor_gap_at_its_seam(self):
        for name, seconds in self.loops.items():
            with self.subTest(name):
                samples = self.sounds[name]
                loop = without_padding(samples) if name.endswith(".mp3") else samples
                self.assertAlmostEqual(len(loop) / RATE, seconds, delta=0.003)
                tail, head = loop[-20 * MILLISECOND :], loop[: 20 * MILLISECOND]
                self.assertLessEqual(abs(head[0] - tail[-1]), peak(steps(tail) + steps(head)))
                self.assertGreater(min(strength(tail), strength(head)), strength(loop) / 8)


if __name__ == "__main__":
    unittest.main()
