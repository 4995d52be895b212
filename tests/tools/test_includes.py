"""Includes point one way, and only the hosts see a library."""
import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# Each may include itself and those after it.
LAYERS = ["host/", "app/", "scenes/", "scenes/mechanics/", "scenes/kit/", "app/bridge/", "engine/"]


def layer(path):
    return LAYERS.index(max((name for name in LAYERS if path.startswith(name)), key=len))


def is_allowed(source, bracket, header):
    if bracket == "<":
        is_standard = "." not in header
        return is_standard or source.startswith("host/") or (
            source == "engine/particle_definition.cpp" and header == "pugixml.hpp")
    if LAYERS[layer(source)] == LAYERS[layer(header)] == "scenes/":
        return source.split("/")[1] == header.split("/")[1]
    return layer(source) <= layer(header)


class Includes(unittest.TestCase):
    def test_point_one_way(self):
        includes = [
            (file.relative_to(SOURCES).as_posix(), *include)
            for file in [*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]
            for include in re.findall(r'^#include ([<"])(.+)[>"]', file.read_text(), re.M)
        ]
        self.assertTrue(includes)
        self.assertEqual([include for include in includes if not is_allowed(*include)], [])
