#!/usr/bin/env python3
"""Builds the music, the voices and the effects, recording only what has changed.

Recordings are kept by the digest of their recipe and of the code that renders it: beside the output
directory, or in the cache that SPARKLE_ASSET_CACHE names, if it is set.
"""

import argparse
import hashlib
import inspect
import os
import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sound_studio
from building import show_progress, write_if_changed, write_whole

RECIPES = sound_studio.SOURCES / "sounds.toml"
# What renders each kind of layer. A change to one of these remakes only the sounds that have such a
# layer; a change to the rest of the studio remakes them all.
RENDERERS = {
    "say": [sound_studio.speak],
    "tune": [sound_studio.perform],
    "notes": [sound_studio.perform, sound_studio.phrase],
    "synth": [sound_studio.synthesize],
    "scatter": [sound_studio.scatter],
}


def digest(recipe):
    layers = recipe["layers"]
    shared, used = Path(sound_studio.__file__).read_text(), set()
    for key, codes in RENDERERS.items():
        for code in map(inspect.getsource, codes):
            shared = shared.replace(code, "")
            if any(key in layer for layer in layers):
                used.add(code)
    tunes = [sound_studio.SOURCES / layer["tune"] for layer in layers if "tune" in layer]
    texts = [shared, *sorted(used), *(tune.read_text() for tune in tunes)]
    return hashlib.sha256(repr([recipe, texts]).encode()).hexdigest()[:32]


def build(out, cache, jobs):
    recipes = tomllib.loads(RECIPES.read_text())
    kept = {name: cache / (digest(recipe) + Path(name).suffix) for name, recipe in recipes.items()}
    missing = [name for name in recipes if not kept[name].exists()]

    def record(name):
        try:
            write_whole(kept[name], sound_studio.record(recipes[name], Path(name).suffix))
        except KeyError as error:
            raise sound_studio.SoundError(f"{name}: {error} is missing") from error
        except sound_studio.SoundError as error:
            raise sound_studio.SoundError(f"{name}: {error}") from error

    with ThreadPoolExecutor(jobs) as pool:
        for done, _ in enumerate(pool.map(record, missing), 1):
            show_progress("Sounds", done, len(missing))
    for name, recording in kept.items():
        write_if_changed(out / name, recording.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="where the sound files go")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    out = arguments.out.resolve()
    try:
        build(out, Path(os.environ.get("SPARKLE_ASSET_CACHE") or f"{out}-sounds"), arguments.jobs)
    except (sound_studio.SoundError, tomllib.TOMLDecodeError, OSError) as error:
        sys.exit(f"error: {RECIPES}: {error}")


if __name__ == "__main__":
    main()
