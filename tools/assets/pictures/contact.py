"""Lays pictures out side by side, each over its name and size."""

import base64
from concurrent.futures import ThreadPoolExecutor

from . import render
from .compose import Document

_PAGE_WIDTH = 1400
_GAP = 12
_LABEL_HEIGHT = 34
_LETTER_WIDTH = 7.5
_CHECKS = (
    '<pattern id="checks" width="24" height="24" patternUnits="userSpaceOnUse">'
    '<path d="M0 0h24v24H0z" fill="#b9c4cf"/><path d="M0 0h12v24h12V12H0z" fill="#c6d0da"/>'
    "</pattern>"
)


def contact_picture(pictures, library, longest_side):
    """A PNG of all `pictures`; those with a side over `longest_side` are shown smaller."""
    documents = [Document(picture, library).text for picture in pictures]
    with ThreadPoolExecutor(4) as pool:
        images = list(pool.map(render.render, documents))

    cells = []
    x = y = right = bottom = _GAP
    for picture, image in zip(pictures, images):
        scale = min(1, longest_side / max(picture.width, picture.height))
        width, height = round(picture.width * scale), round(picture.height * scale)
        room = max(width, round(_LETTER_WIDTH * max(len(picture.name), 8)))
        if x > _GAP and x + room > _PAGE_WIDTH:
            x, y = _GAP, bottom
        cell = _cell(picture, image, width, height)
        cells.append(f'<g transform="translate({x} {y})">{cell}</g>')
        x += room + _GAP
        right, bottom = max(right, x), max(bottom, y + height + _LABEL_HEIGHT + _GAP)

    return render.convert(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{right}" height="{bottom}" '
        f'font-family="Quicksand" font-weight="bold" font-size="13">{_CHECKS}'
        f'<rect width="100%" height="100%" fill="#39404d"/>{"".join(cells)}</svg>'.encode()
    )


def _cell(picture, image, width, height):
    size = f'width="{width}" height="{height}"'
    return (
        f'<rect {size} fill="url(#checks)"/>'
        f'<image {size} href="data:image/png;base64,{base64.b64encode(image).decode()}"/>'
        f'<text y="{height + 15}" fill="#fff">{picture.name}</text>'
        f'<text y="{height + 30}" fill="#aab4c4">{picture.width}×{picture.height}</text>'
    )
