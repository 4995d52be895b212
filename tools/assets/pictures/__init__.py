"""Turns the SVG sheets under assets/pictures into PNG files; docs/pictures.md has the format."""

from pathlib import Path

PROJECT = Path(__file__).resolve().parents[3]
SOURCES = PROJECT / "assets" / "pictures"


class PictureError(Exception):
    """A fault in a sheet, worded for whoever drew it."""
