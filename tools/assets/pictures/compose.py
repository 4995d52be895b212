"""Makes of one picture a plain SVG document that holds all it refers to, and nothing else."""

import re
from xml.etree.ElementTree import Element, ParseError, SubElement, tostring

from . import PictureError, effects, noto
from .sheet import Scope

_URL = re.compile(r"""url\(['"]?#([^)'"]+)['"]?\)""")
_PLACEMENT = ("name", "x", "y", "cx", "cy", "width", "height", "scale", "flip", "rotate")
_LETTERING = {"font-family": "Quicksand", "font-weight": "bold"}

# What is placed looks the same whatever the group around it has set.
_PLAIN_STYLE = {
    "fill": "#000",
    "stroke": "none",
    "stroke-width": "1",
    "stroke-linecap": "butt",
    "stroke-linejoin": "miter",
}


class Document:
    """`text` is the SVG; `sheets` are the paths of the sheets that it was made from."""

    def __init__(self, picture, library):
        self.sheets = {library.common_path, picture.scope.path}
        self.width, self.height = picture.width, picture.height
        self._library = library
        self._defs = Element("defs")
        self._ids = {}
        self._unfinished = set()
        try:
            root = self._copy(picture.element, picture.scope)
        except (PictureError, ParseError, ValueError) as error:
            raise PictureError(f"{picture.scope.path}: {picture.name}: {error}") from error
        root.attrib = {"xmlns": "http://www.w3.org/2000/svg", **_LETTERING, **root.attrib}
        root.tail = None
        root.insert(0, self._defs)
        self.text = tostring(root)

    def _copy(self, element, scope):
        if element.tag in ("style", "image"):
            raise PictureError(f"<{element.tag}> cannot be used in a sheet")
        attributes = {
            key: self._relink(key, value, scope) for key, value in element.items() if key != "id"
        }
        if element.tag == "noto":
            return self._place_drawing(attributes)
        if element.tag == "picture":
            return self._place_picture(attributes)
        children = [self._copy(child, scope) for child in element if child.tag != "defs"]
        if element.tag in effects.WRAPPERS:
            effect, arguments = effects.WRAPPERS[element.tag]
            definition = effect(**_take(attributes, arguments))
            return _group(attributes, self._filtered(definition, *children))
        copy = Element(element.tag, attributes)
        copy.text, copy.tail = element.text, element.tail
        copy.extend(children)
        return copy

    def _relink(self, key, value, scope):
        if key == "href":
            return "#" + self._include(*scope.find(value.removeprefix("#")))
        return _URL.sub(lambda url: f"url(#{self._include(*scope.find(url[1]))})", value)

    def _include(self, element, scope):
        """Copies what is referred to under an id of its own, so that no two sheets' ids clash."""
        if element in self._unfinished:
            raise PictureError(f'"{element.get("id")}" refers to itself')
        if element not in self._ids:
            self.sheets.add(scope.path)
            self._unfinished.add(element)
            self._ids[element] = self._define(self._copy(element, scope))
            self._unfinished.remove(element)
        return self._ids[element]

    def _define(self, element):
        element.set("id", f"d{len(self._defs)}")
        self._defs.append(element)
        return element.get("id")

    def _filtered(self, definition, *children):
        return _group({"filter": f"url(#{self._define(definition)})"}, *children)

    def _place_picture(self, attributes):
        placement = _take(attributes, _PLACEMENT)
        picture = self._library.picture(placement.get("name"))
        view = attributes.pop("viewBox", f"0 0 {picture.width} {picture.height}")
        box = _box(placement, *map(float, view.split()[2:]))
        fit = {"viewBox": view, **_take(attributes, ["preserveAspectRatio"])}
        content = self._include(picture.element, picture.scope)
        return _group(attributes, _placed(content, box, fit, placement))

    def _place_drawing(self, attributes):
        placement = _take(attributes, _PLACEMENT)
        drawing = noto.drawing(placement.get("name", ""))
        scope = Scope(self._library.common_path)
        scope.declare(drawing, scope)
        line = float(attributes.pop("outline", "2").replace("none", "0"))
        color = attributes.pop("outline-color", None)

        # The outline is kept inside the box, which may be the whole picture.
        x, y, width, height = _box(placement, noto.BOX, noto.BOX)
        inner = x + line, y + line, width - 2 * line, height - 2 * line
        fit = {"viewBox": f"0 0 {noto.BOX} {noto.BOX}"}
        placed = _placed(self._include(drawing, scope), inner, fit, placement)
        if line > 0:
            reach = 0.75 * max(width, height)
            region = x + width / 2 - reach, y + height / 2 - reach, 2 * reach, 2 * reach
            placed = self._filtered(effects.outline(line, color, region), placed)
        return _group(attributes, placed)


def _take(attributes, keys):
    return {key: attributes.pop(key) for key in keys if key in attributes}


def _group(attributes, *children):
    group = Element("g", attributes)
    group.extend(children)
    return group


def _box(placement, natural_width, natural_height):
    """The x, y, width and height that a placement asks for; a missing side keeps the shape."""
    given = {key: float(value) for key, value in placement.items() if key not in ("name", "flip")}
    scale = given.get("scale", 1)
    if "width" in given:
        scale = given["width"] / natural_width
    elif "height" in given:
        scale = given["height"] / natural_height
    width = given.get("width", natural_width * scale)
    height = given.get("height", natural_height * scale)
    x = given["cx"] - width / 2 if "cx" in given else given.get("x", 0)
    y = given["cy"] - height / 2 if "cy" in given else given.get("y", 0)
    return x, y, width, height


def _placed(content, box, fit, placement):
    """The definition `content`, clipped to its view, fitted into `box`, flipped and turned."""
    x, y, width, height = box
    flip = placement.get("flip")
    mirror = "1 1" if flip in (None, "", "0", "no") else "1 -1" if flip == "y" else "-1 1"
    transform = (
        f"translate({x + width / 2} {y + height / 2}) rotate({placement.get('rotate', 0)}) "
        f"scale({mirror}) translate({-width / 2} {-height / 2})"
    )
    view = Element("svg", {"width": str(width), "height": str(height), **fit})
    left, top, view_width, view_height = fit["viewBox"].split()
    window = {"x": left, "y": top, "width": view_width, "height": view_height}
    clipped = SubElement(view, "svg", window, viewBox=fit["viewBox"])
    SubElement(clipped, "use", href=f"#{content}")
    return _group({"transform": transform, **_PLAIN_STYLE}, view)
