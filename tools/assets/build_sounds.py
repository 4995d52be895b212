"""Builds the music, voices and effects from assets/sounds/. Only what has changed is made again."""

import argparse
import hashlib
import json
import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sound_studio

RECIPES = sound_studio.SOURCES / "sounds.toml"


def fingerprint(recipe):
    tunes = [sound_studio.SOURCES / layer["tune"] for layer in recipe["layers"] if "tune" in layer]
    files = [path.read_text() for path in [Path(sound_studio.__file__), *tunes]]
    return hashlib.sha256(json.dumps([recipe, files]).encode()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the directory of built assets")
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)
    state = out.parent / "sounds-built.json"
    built = json.loads(state.read_text()) if state.exists() else {}
    recipes = tomllib.loads(RECIPES.read_text())
    wanted = {name: fingerprint(recipe) for name, recipe in recipes.items()}
    stale = [name for name in wanted if built.get(name) != wanted[name] or not (out / name).exists()]

    def record(name):
        try:
            sound_studio.record(recipes[name], out / name)
        except sound_studio.SoundError as error:
            sys.exit(f"{RECIPES}: {name}: {error}")

    with ThreadPoolExecutor() as pool:
        list(pool.map(record, stale))
    state.write_text(json.dumps(wanted))


if __name__ == "__main__":
    main()
