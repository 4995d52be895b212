"""The drawings of the installed @iconify-json/noto package."""

import difflib
import functools
import json

from . import PROJECT, PictureError, sheet

PACKAGE = PROJECT / "node_modules" / "@iconify-json" / "noto" / "icons.json"
BOX = 128


@functools.cache
def _package():
    if not PACKAGE.exists():
        raise PictureError("the drawings are not installed: run `npm ci`")
    return json.loads(PACKAGE.read_bytes())


def names():
    return list(_package()["icons"])


@functools.cache
def drawing(name):
    """The named drawing as a group that fills a square of side BOX."""
    package = _package()
    icon = package["icons"].get(package["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        near = ", ".join(difflib.get_close_matches(name, names())) or "tools/contact --noto WORD"
        raise PictureError(f'there is no drawing named "{name}" (try {near})')
    return sheet.parse(f'<g xmlns:xlink="http://www.w3.org/1999/xlink">{icon["body"]}</g>')
