"""Renders SVG to PNG, through the cache that SPARKLE_ASSET_CACHE names, if it is set."""

import hashlib
import os
import struct
import subprocess
from pathlib import Path

from building import write_whole

from . import PictureError


def digest(svg):
    return hashlib.sha256(svg).hexdigest()[:32]


def render(svg, scale=1):
    """The PNG of `svg`, `scale` times its own size."""
    cache = os.environ.get("SPARKLE_ASSET_CACHE")
    if not cache:
        return convert(svg, scale)
    entry = Path(cache) / (f"{digest(svg)}.png" if scale == 1 else f"{digest(svg)}-{scale}x.png")
    if not entry.exists():
        write_whole(entry, convert(svg, scale))
    return entry.read_bytes()


def size_of(png):
    """The width and height that a PNG's header gives."""
    return struct.unpack(">II", png[16:24]) if png[12:16] == b"IHDR" else (0, 0)


def convert(svg, scale=1):
    command = ["rsvg-convert", "--unlimited", "--zoom", str(scale)]
    try:
        result = subprocess.run(command, input=svg, capture_output=True)
    except FileNotFoundError as error:
        raise PictureError("rsvg-convert is not installed: run tools/setup") from error
    if result.returncode != 0:
        raise PictureError(result.stderr.decode().strip())
    return result.stdout
