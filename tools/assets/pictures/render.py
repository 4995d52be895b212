"""Renders SVG to PNG, through the cache that SPARKLE_ASSET_CACHE names, if it is set."""

import hashlib
import os
import subprocess
from pathlib import Path

from building import write_whole

from . import PictureError


def digest(svg):
    return hashlib.sha256(svg).hexdigest()[:32]


def render(svg):
    cache = os.environ.get("SPARKLE_ASSET_CACHE")
    if not cache:
        return convert(svg)
    entry = Path(cache) / f"{digest(svg)}.png"
    if not entry.exists():
        write_whole(entry, convert(svg))
    return entry.read_bytes()


def convert(svg):
    try:
        result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg, capture_output=True)
    except FileNotFoundError as error:
        raise PictureError("rsvg-convert is not installed: run tools/setup") from error
    if result.returncode != 0:
        raise PictureError(result.stderr.decode().strip())
    return result.stdout
