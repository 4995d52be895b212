"""Decodes the built sounds, found in $SPARKLE_ASSETS, looks for what would hurt the ear, and listens
to the praise."""

import math
import os
import re
import subprocess
import tempfile
import tomllib
import unittest
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy
from numpy.lib.stride_tricks import sliding_window_view

RECIPES = Path(__file__).resolve().parents[2] / "assets/sounds/sounds.toml"
RATE = 44100
MILLISECOND = RATE // 1000
MP3_FRAME = 1152
NEAR_SILENCE = 0.004
SPEECH_MODEL = Path("/usr/share/pocketsphinx/model/en-us")
RAISED_VOICE = 195  # Hz; the voice speaks at about 172 Hz at its own pitch


def convert(name, *encoding):
    """The left channel, in that encoding."""
    path = Path(os.environ["SPARKLE_ASSETS"]) / name
    # sox plays the first frame of an MP3, which only tells a decoder how much of its ends to drop,
    # as a frame of silence.
    told = path.suffix == ".mp3" and path.read_bytes()[36:40] == b"Info"
    skip = ["trim", f"{MP3_FRAME}s"] if told else []
    command = ["sox", "-R", path, *map(str, encoding), "-", *skip, "remix", "1"]
    return subprocess.run(command, capture_output=True, check=True).stdout


def decode(name):
    return array("f", convert(name, "-t", "f32", "-r", RATE))


def words(text):
    return " ".join(re.sub(r"[^\w' ]", "", text.lower()).split())


def recognise(name, grammar=None):
    """What a speech recogniser hears in a clip: choosing among the phrases of a grammar, or, without
    one, among all the words of English."""
    sound = convert(name, "-t", "s16", "-r", 16000)
    model = ["-hmm", SPEECH_MODEL / "en-us", "-dict", SPEECH_MODEL / "cmudict-en-us.dict"]
    language = ["-jsgf", grammar] if grammar else ["-lm", SPEECH_MODEL / "en-us.lm.bin"]
    command = ["pocketsphinx_continuous", *model, *language, "-infile", "/dev/stdin"]
    heard = subprocess.run(
        [*command, "-logfn", os.devnull], input=sound, capture_output=True, check=True
    )
    return words(heard.stdout.decode())


def median_pitch(samples):
    """The median of the pitches of the voiced 30 ms frames, in Hz.

    A frame's pitch is the first lag, between 2 and 12.5 ms, at which it dips under 0.15 in its
    difference from its own shifted self, normalised by the mean difference over the shorter lags.
    """
    length, shortest, longest = 30 * MILLISECOND, RATE // 500, RATE // 80
    frames = sliding_window_view(numpy.frombuffer(samples, numpy.float32), length + longest)[::441]
    frames = frames[numpy.sqrt(numpy.mean(frames[:, :length] ** 2, axis=1)) > 0.03 * peak(samples)]
    lags = numpy.arange(1, longest + 1)
    shifted = [frames[:, lag : lag + length] - frames[:, :length] for lag in lags]
    difference = numpy.stack([numpy.sum(change**2, axis=1) for change in shifted], axis=1)
    normalised = difference * lags / numpy.maximum(numpy.cumsum(difference, axis=1), 1e-12)
    pitches = []
    for curve in normalised:
        dips = numpy.flatnonzero(curve[shortest - 1 :] < 0.15)
        if dips.size:
            index = dips[0] + shortest - 1
            while index + 1 < longest and curve[index + 1] < curve[index]:
                index += 1
            pitches.append(RATE / lags[index])
    return numpy.median(pitches)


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


class PraiseTest(unittest.TestCase):
    """The praise, spoken alone, as a listener who knows every phrase of the game hears it."""

    @classmethod
    def setUpClass(cls):
        recipes = tomllib.loads(RECIPES.read_text())
        layers = [layer for recipe in recipes.values() for layer in recipe["layers"]]
        cls.praise = {
            name: words(recipe["layers"][0]["say"])
            for name, recipe in recipes.items()
            if len(recipe["layers"]) == 1 and "say" in recipe["layers"][0]
        }
        phrases = " | ".join(sorted({words(layer["say"]) for layer in layers if "say" in layer}))
        with tempfile.TemporaryDirectory() as scratch:
            grammar = Path(scratch, "phrases.gram")
            grammar.write_text(f"#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = {phrases};\n")
            with ThreadPoolExecutor() as pool:
                heard = pool.map(lambda name: recognise(name, grammar), cls.praise)
                heard_freely = pool.map(recognise, cls.praise)
                pitches = pool.map(lambda name: median_pitch(decode(name)), cls.praise)
                cls.heard = dict(zip(cls.praise, heard))
                cls.heard_freely = dict(zip(cls.praise, heard_freely))
                cls.pitches = dict(zip(cls.praise, pitches))

    def test_every_word_is_understood(self):
        self.assertEqual(len(self.praise), 12)
        for name, phrase in self.praise.items():
            with self.subTest(name):
                self.assertEqual(self.heard[name], phrase)

    def test_most_praise_is_understood_by_a_listener_who_does_not_know_it(self):
        # "Wow" alone is heard as "well" or "while" at most pitches and paces.
        understood = [name for name, phrase in self.praise.items() if self.heard_freely[name] == phrase]
        self.assertGreaterEqual(len(understood), 10, self.heard_freely)

    def test_the_voice_is_raised(self):
        for name in self.praise:
            with self.subTest(name):
                self.assertGreaterEqual(self.pitches[name], RAISED_VOICE)


if __name__ == "__main__":
    unittest.main()
