"""Reads sheets, and finds a picture or a definition by its name."""

import re
import subprocess
import sys
from xml.etree import ElementTree

from . import PictureError, repeat

_SHEET_GEOMETRY = ("id", "width", "height", "viewBox")


def find_sheets(sources):
    return sorted([*sources.rglob("*.svg"), *sources.rglob("*.svg.py")])


def parse(text):
    """An SVG document as a tree without namespaces."""
    root = ElementTree.fromstring(text)
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
    return root


class Scope:
    """Where ids are looked up: a picture, then its sheet, then the common sheet."""

    def __init__(self, path, outer=None):
        self.path = path
        self._outer = outer
        self._ids = {}

    def declare(self, tree, home):
        """Makes the ids in `tree` known here; their own references are looked up in `home`."""
        for element in tree.iter():
            if "id" in element.attrib:
                self._ids.setdefault(element.get("id"), (element, home))

    def find(self, name):
        if name in self._ids:
            return self._ids[name]
        if self._outer is None:
            raise PictureError(f'nothing has the id "{name}"')
        return self._outer.find(name)


class Picture:
    def __init__(self, element, scope):
        self.name = element.get("id", "")
        self.element = element
        self.scope = scope
        size = element.get("width", ""), element.get("height", "")
        if not re.fullmatch(r"\w[\w .()-]*", self.name) or not all(map(str.isdigit, size)):
            raise PictureError(f'picture "{self.name}" needs an id and a whole width and height')
        self.width, self.height = map(int, size)
        element.attrib.pop("x", None)
        element.attrib.pop("y", None)
        element.attrib.setdefault("viewBox", f"0 0 {self.width} {self.height}")


class Sheet:
    def __init__(self, path, common=None):
        self.scope = Scope(path, common and common.scope)
        self.pictures = {}
        try:
            (root,) = repeat.expand(parse(_source(path)), {})
            style = {key: value for key, value in root.items() if key not in _SHEET_GEOMETRY}
            for child in root:
                if child.tag == "svg":
                    child.attrib = {**style, **child.attrib}
                    self._add(Picture(child, Scope(path, self.scope)))
                else:
                    self.scope.declare(child, self.scope)
        except (PictureError, ElementTree.ParseError, OSError) as error:
            raise PictureError(f"{path}: {error}") from error
        for picture in self.pictures.values():
            self.scope.declare(picture.element, picture.scope)

    def _add(self, picture):
        if picture.name in self.pictures:
            raise PictureError(f'"{picture.name}" is drawn twice')
        self.pictures[picture.name] = picture
        picture.scope.declare(picture.element, picture.scope)


def _source(path):
    if path.suffix == ".svg":
        return path.read_bytes()
    script = subprocess.run([sys.executable, "-B", path], capture_output=True)
    if script.returncode != 0:
        raise PictureError("the script failed\n" + script.stderr.decode())
    return script.stdout


class Library:
    """Every sheet under one directory, each read when it is first needed."""

    def __init__(self, sources):
        self.common_path = sources / "common.svg"
        self.homes = {}  # The path of the sheet that draws each picture.
        self._sheets = {}

    def sheet(self, path):
        if path not in self._sheets:
            shares = path != self.common_path and self.common_path.exists()
            self._sheets[path] = Sheet(path, self.sheet(self.common_path) if shares else None)
        return self._sheets[path]

    def register(self, path, names):
        for name in names:
            if self.homes.setdefault(name, path) != path:
                raise PictureError(f'{path}: "{name}" is also drawn in {self.homes[name]}')

    def picture(self, name):
        if name not in self.homes:
            raise PictureError(f'no sheet has a picture named "{name}"')
        return self.sheet(self.homes[name]).pictures[name]
