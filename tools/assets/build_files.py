#!/usr/bin/env python3
"""Builds the assets that are neither picture nor sound: the particle definitions and the font."""

import argparse
import plistlib
import sys
import tomllib
from pathlib import Path

from building import write_if_changed

PARTICLES = Path(__file__).resolve().parents[2] / "assets/particles/particles.toml"
FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")

TEXT_KEYS = {"picture", "colors"}
NUMBER_KEYS = set(
    """duration rate burst life lifeSpread areaX areaY offsetX offsetY angle angleSpread speed
    speedSpread gravityX gravityY drag startSize endSize sizeSpread spin spinSpread rotationSpread
    startOpacity endOpacity fadeFrom""".split()
)


def particle_files():
    effects = {}
    for name, table in tomllib.loads(PARTICLES.read_text()).items():
        like = table.pop("like", None)
        if like and like not in effects:
            raise ValueError(f"[{name}] is like '{like}', which does not stand above it")
        if unknown := table.keys() - TEXT_KEYS - NUMBER_KEYS:
            raise ValueError(f"[{name}] has the unknown key '{min(unknown)}'")
        own = {key: value if key in TEXT_KEYS else float(value) for key, value in table.items()}
        effects[name] = effects.get(like, {}) | own
    return {f"{name}.plist": plistlib.dumps(effect) for name, effect in effects.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the directory of built assets")
    out = parser.parse_args().out
    if not FONT.exists():
        sys.exit(f"error: {FONT} is missing: run tools/setup")
    try:
        files = particle_files() | {"ARLRDBD_0.TTF": FONT.read_bytes()}
    except ValueError as error:
        sys.exit(f"error: {PARTICLES}: {error}")
    for name, content in files.items():
        write_if_changed(out / name, content)


if __name__ == "__main__":
    main()
