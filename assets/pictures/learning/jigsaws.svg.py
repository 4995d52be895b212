"""Cuts each letter's plaque into one piece around each of the letter's target points.

Prints the pieces, their thumbnails and the outline that they fit. A piece's canvas is centred on
its target, so a piece that is held where it fits is also where the game looks for it. Points are
complex numbers, in design units from the plaque's centre, with y running down.
"""

import itertools
import math

# The same points as in src/scenes/learning/letters.h; a test checks that the pieces fit there.
TARGETS = {
    "A": [(410, 451.2), (292, 322), (396, 280)],
    "B": [(434, 442), (362, 310), (382.3, 362.4)],
    "C": [(438, 462), (304, 338), (364, 290), (424, 282)],
    "D": [(380, 462.3), (298, 348), (420, 320), (392, 214), (414, 312)],
    "E": [(328, 428), (548, 328), (474, 256), (348, 248), (384, 304)],
    "F": [(504, 362), (306, 234), (274, 348), (342, 398)],
    "G": [(304, 444), (404, 424), (394, 294)],
    "H": [(310, 432), (414, 214), (432, 372), (396, 354)],
    "I": [(382, 481.5), (328, 356), (428, 354), (382, 232)],
    "J": [(286, 442), (412, 410), (374, 282)],
    "K": [(454, 426), (296, 280)],
    "L": [(422, 434), (278, 328), (416, 206), (414, 284)],
    "M": [(378, 460), (406, 228.4), (514, 312), (282, 358), (422, 310)],
    "N": [(374, 456), (330, 300), (436, 338)],
    "O": [(290, 320), (462, 320), (456, 452)],
    "P": [(368, 492), (444, 390), (318, 334), (432, 314)],
    "Q": [(376, 478), (334, 354), (382, 240), (436, 320)],
    "R": [(262, 456), (392, 450), (326, 288), (478, 298)],
    "S": [(448, 466), (314, 414), (394, 294)],
    "T": [(344, 466), (466, 290), (344, 352), (354, 236)],
    "U": [(314, 452), (492, 394), (296, 262), (424, 356)],
    "V": [(360, 468), (358, 344), (454, 432), (376, 266)],
    "W": [(370, 488), (398, 402), (330, 280), (418, 312)],
    "X": [(322, 330), (498, 488), (470, 282), (420, 418)],
    "Y": [(264, 366), (354, 360), (452, 254), (572, 360), (482, 344)],
    "Z": [(314, 438), (298, 276), (398, 316), (512, 360), (408, 240), (440, 272)],
}
CENTRE_X, CENTRE_Y = 382, 360
HALF_WIDTH, HALF_HEIGHT, CORNER_RADIUS = 220, 180, 30
PLAQUE_PIXELS = 740, 610
SCALE = 0.6  # Design units to a pixel.
THUMB_PIXELS = 164
THUMB_PIECE_PIXELS = 154  # The rest is the card's margin.
TARGET_MARGIN = 22  # How far inside its piece a target stays: the finger holds the piece there.
CUT_COLOR = "#5a4478"

# Half of a knob, from its foot to its crown, as two cubic curves: along the cut + 1j * out of it.
HALF_KNOB = [-17, -6, -7 + 7j, -12 + 13j, -22 + 26j, -12 + 35j, 35j]
KNOB_CENTRE = 20j
KNOB_ROOM = 27  # What a knob's centre keeps clear of other cuts and of the rim.


def dot(a, b):
    return (a * b.conjugate()).real


def sides(corners):
    return list(zip(corners, corners[1:] + corners[:1]))


def nearer(point, own, other):
    """How far the point lies on `own`'s side of the line midway between two seeds."""
    return dot(point - (own + other) / 2, own - other) / abs(own - other)


def cell(own, seeds):
    """The corners, clockwise, of what lies nearer to `own` than to any other seed."""
    signs = (-1, -1), (1, -1), (1, 1), (-1, 1)
    corners = [complex(x * HALF_WIDTH, y * HALF_HEIGHT) for x, y in signs]
    for other in seeds:
        if other == own:
            continue
        kept = []
        for a, b in sides(corners):
            depth_a, depth_b = nearer(a, own, other), nearer(b, own, other)
            if depth_a >= 0:
                kept.append(a)
            if depth_a * depth_b < 0:
                kept.append(a + (b - a) * depth_a / (depth_a - depth_b))
        corners = kept
    return corners


def area(corners):
    return sum((a.conjugate() * b).imag for a, b in sides(corners)) / 2


def depth_inside(point, side):
    a, b = side
    return dot(point - a, (b - a) * 1j) / abs(b - a)


def centroid(corners):
    return sum((a + b) * (a.conjugate() * b).imag for a, b in sides(corners)) / (6 * area(corners))


def chunky_cells(targets):
    """One cell around each target. Seeds creep to their cells' middles, to round out slivers."""

    def margin(seeds):
        cuts = itertools.permutations(range(len(seeds)), 2)
        return min(TARGET_MARGIN, *(nearer(targets[a], seeds[a], seeds[b]) for a, b in cuts))

    seeds = list(targets)
    for _, index, turn in itertools.product(range(60), range(len(seeds)), (1, 1 + 2j, 1 - 2j)):
        moved = list(seeds)
        moved[index] += (centroid(cell(seeds[index], seeds)) - seeds[index]) * turn * 0.04
        if margin(moved) >= margin(seeds):
            seeds = moved
    return [cell(seed, seeds) for seed in seeds]


def same_side(one, other):
    return abs(one[0] - other[1]) + abs(one[1] - other[0]) < 1e-6


def place_knob(side, host, obstacles):
    """A knob's curve on a side, reaching into the host cell; None if it has no room there."""
    a, b = side
    along = (b - a) / abs(b - a)
    for share in (0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8):
        foot = a + (b - a) * share
        centre = foot + along * KNOB_CENTRE.conjugate()
        walls = [wall for wall in sides(host) if not same_side(wall, side)]
        if (
            min(abs(foot - a), abs(foot - b)) > KNOB_ROOM
            and all(depth_inside(centre, wall) > KNOB_ROOM for wall in walls)
            and all(abs(centre - point) > room for point, room in obstacles)
        ):
            obstacles.append((centre, 2 * KNOB_ROOM))
            whole = HALF_KNOB + [-point.conjugate() for point in HALF_KNOB[-2::-1]]
            return [foot + along * point.conjugate() for point in whole]
    return None


def cut(targets):
    """Each piece as a list of (corner, the knob or socket on the side that follows it)."""
    cells = chunky_cells(targets)
    curves = {}
    obstacles = [(target, KNOB_ROOM) for target in targets]
    for small, large in itertools.combinations(sorted(cells, key=area), 2):
        for side, twin in itertools.product(sides(small), sides(large)):
            if not same_side(side, twin):
                continue
            if knob := place_knob(side, large, obstacles):
                curves[side], curves[twin] = knob, knob[::-1]
            elif knob := place_knob(twin, small, obstacles):
                curves[twin], curves[side] = knob, knob[::-1]
    return [[(side[0], curves.get(side, [])) for side in sides(corners)] for corners in cells]


def path(piece):
    def pairs(points):
        return " ".join(f"{point.real:.1f},{point.imag:.1f}" for point in points)

    steps = [
        pairs([corner, *curve[:1]]) + (f"C{pairs(curve[1:])}" if curve else "")
        for corner, curve in piece
    ]
    return "M" + "L".join(steps) + "Z"


def bounds(piece):
    points = [point for corner, curve in piece for point in (corner, *curve)]
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return complex(min(xs) - 3, min(ys) - 3), complex(max(xs) + 3, max(ys) + 3)


def picture(name, pixels, centre, units_per_pixel, content):
    width, height = (side * units_per_pixel for side in pixels)
    view = f"{centre.real - width / 2:.2f} {centre.imag - height / 2:.2f} {width:.2f} {height:.2f}"
    print(f'<svg id="{name}" width="{pixels[0]}" height="{pixels[1]}" viewBox="{view}">')
    print(content, "</svg>")


def plaque(letter):
    return f'<picture name="A_Object_{letter}" cx="0" cy="0" scale="{SCALE}"/>'


def piece_drawing(letter, piece, line):
    """The piece's bevel and dark edge lie inside its cut, so that neighbours do not overlap."""
    edge = f'<path d="{path(piece)}"/><use href="#rim"/>'
    return f"""<clipPath id="piece"><path d="{path(piece)}"/></clipPath>
      <g clip-path="url(#plaque)"><g clip-path="url(#piece)" fill="none">
        {plaque(letter)}
        <g stroke="#fff" stroke-width="{2 * line + 5}" opacity=".45"
           transform="translate(1 1)">{edge}</g>
        <g stroke="{CUT_COLOR}" stroke-width="{2 * line}">{edge}</g>
      </g></g>"""


def print_piece(letter, number, piece, target):
    low, high = bounds(piece)
    reach = (
        max(target.real - low.real, high.real - target.real),
        max(target.imag - low.imag, high.imag - target.imag),
    )
    pixels = [2 * math.ceil(side / SCALE) for side in reach]
    picture(f"A_Part_{letter}_{number}", pixels, target, SCALE, piece_drawing(letter, piece, 1.6))


def print_thumbnail(letter, number, piece):
    """The piece on a card, which shows even a slim one as a full-sized thing to take."""
    low, high = bounds(piece)
    middle = (low + high) / 2
    shrink = max((high - low).real, (high - low).imag) / THUMB_PIECE_PIXELS
    card = f'<use href="#card" transform="translate({middle.real} {middle.imag}) scale({shrink})"/>'
    content = card + piece_drawing(letter, piece, 2.6 * shrink)
    picture(f"A_ThmbPart_{letter}_{number}", [THUMB_PIXELS] * 2, middle, shrink, content)


def print_outline(letter, pieces):
    cuts = "".join(map(path, pieces))
    content = f"""<g clip-path="url(#plaque)" fill="none">
      <recolor saturation=".85" lightness=".66">{plaque(letter)}</recolor>
      <g stroke="#8d7aa8">
        <use href="#rim" stroke-width="18" opacity=".25"/><use href="#rim" stroke-width="6"/>
        <path d="{cuts}" stroke-width="3.5"/>
      </g></g>"""
    picture(f"A_Shadow_{letter}", PLAQUE_PIXELS, 0j, SCALE, content)


def main():
    print(f"""<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round"><defs>
      <rect id="rim" x="{-HALF_WIDTH}" y="{-HALF_HEIGHT}" width="{2 * HALF_WIDTH}"
            height="{2 * HALF_HEIGHT}" rx="{CORNER_RADIUS}"/>
      <clipPath id="plaque"><use href="#rim"/></clipPath>
      <g id="card" transform="translate({-THUMB_PIXELS / 2} {-THUMB_PIXELS / 2})">
        <rect width="{THUMB_PIXELS}" height="{THUMB_PIXELS}" rx="22" fill="#ffd45e"/>
        <rect x="4" y="4" width="{THUMB_PIXELS - 8}" height="{THUMB_PIXELS - 8}" rx="18"
              fill="#fffdf6"/>
      </g></defs>""")
    for letter, points in enumerate(TARGETS.values(), start=1):
        targets = [complex(x - CENTRE_X, CENTRE_Y - y) for x, y in points]
        pieces = cut(targets)
        print_outline(letter, pieces)
        for number, (piece, target) in enumerate(zip(pieces, targets), start=1):
            print_piece(letter, number, piece, target)
            print_thumbnail(letter, number, piece)
    print("</svg>")


main()
