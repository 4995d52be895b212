#!/usr/bin/env python3
"""Builds a PNG file for every picture of every sheet, rendering only what has changed."""

import argparse
import os
import sys
from functools import partial
from pathlib import Path

from building import show_progress
from pictures import SOURCES
from pictures.build import Build


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="where the PNG files go")
    parser.add_argument("--sources", type=Path, default=SOURCES, help="where the sheets are")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()

    report = partial(show_progress, "Pictures")
    build = Build(arguments.sources.resolve(), arguments.out.resolve(), report)
    build.run(arguments.jobs)
    for error in build.errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if build.errors else 0


if __name__ == "__main__":
    sys.exit(main())
