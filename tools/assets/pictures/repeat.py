"""Expands <repeat>, `when` and {expression}: a sheet's loops and arithmetic."""

import functools
import math
import random
import re
from xml.etree.ElementTree import Element

from . import PictureError

_EXPRESSION = re.compile(r"\{([^{}]+)\}")
_NUMBER = re.compile(r"-?(0|[1-9]\d*|\d*\.\d+)")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)(?:\s+by\s+(\d+))?")


def mix(first, second, share):
    """The colour that lies `share` of the way from one #rgb or #rrggbb to another."""

    def channels(color):
        digits = color[1:] if len(color) == 7 else "".join(2 * digit for digit in color[1:])
        return bytes.fromhex(digits)

    pairs = zip(channels(first), channels(second))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


_FUNCTIONS = {
    "__builtins__": {},
    **{function.__name__: function for function in (abs, int, len, max, min, round, str, mix)},
    "sqrt": math.sqrt,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "rand": lambda seed, low=0, high=1: random.Random(str(seed)).uniform(low, high),
    "dark": lambda color, share=0.4: mix(color, "#2a1030", share),
    "light": lambda color, share=0.4: mix(color, "#fff", share),
}


def expand(element, variables):
    """The elements that `element` stands for: none, one or many."""
    if element.tag == "repeat":
        rounds = ({**variables, **row} for row in _rows(_attributes(element, variables)))
        return [copy for row in rounds if _wanted(element, row) for copy in _children(element, row)]
    if not _wanted(element, variables):
        return []
    copy = Element(element.tag, _attributes(element, variables))
    copy.text = _substitute(element.text, variables)
    copy.tail = _substitute(element.tail, variables)
    copy.extend(_children(element, variables))
    return [copy]


def _children(element, variables):
    return [copy for child in element for copy in expand(child, variables)]


def _wanted(element, variables):
    return "when" not in element.attrib or _evaluate(element.get("when"), variables)


def _attributes(element, variables):
    return {key: _substitute(text, variables) for key, text in element.items() if key != "when"}


def _rows(attributes):
    """The variables of each round of a <repeat>."""
    names = attributes.pop("vars", "").split()
    table = [_values(row) for row in attributes.pop("rows", "").split(";") if row.strip()]
    for row in table:
        if len(row) != len(names):
            raise PictureError(f"<repeat>: the row {row} does not match vars {names}")
    columns = dict(zip(names, zip(*table)))
    columns.update((name, _values(text)) for name, text in attributes.items())
    lengths = {name: len(values) for name, values in columns.items()}
    if len(set(lengths.values())) != 1:
        raise PictureError(f"<repeat> needs lists of one length, not {lengths}")
    rows = enumerate(zip(*columns.values()))
    return [{"index": index, **dict(zip(columns, row))} for index, row in rows]


def _values(text):
    if span := _RANGE.fullmatch(text.strip()):
        return range(int(span[1]), int(span[2]) + 1, int(span[3] or 1))
    return [_value(word.strip()) for word in text.split("|" if "|" in text else None)]


def _value(word):
    if not _NUMBER.fullmatch(word):
        return word
    return float(word) if "." in word else int(word)


def _substitute(text, variables):
    if not text or "{" not in text:
        return text
    return _EXPRESSION.sub(lambda found: _written(_evaluate(found[1], variables)), text)


def _written(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "<sheet>", "eval")


def _evaluate(expression, variables):
    try:
        return eval(_compiled(expression), _FUNCTIONS, variables)
    except Exception as error:
        raise PictureError(f"cannot work out {{{expression}}}: {error}") from error
