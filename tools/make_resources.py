#!/usr/bin/env python3
"""Draws Tessmar's icons and cursors and writes them as .ico and .cur files.

Usage: make_resources.py OUTDIR

Every picture is plain geometry sampled at pixel centres, so each run writes the same bytes.
Directions are degrees clockwise from pointing right, with y pointing down, as on the screen.
res/Tessmar.rc gives the files their resource ids.
"""

import math
import os
import struct
import sys

GREEN = (0, 255, 0, 255)
DARK_GREEN = (0, 128, 0, 255)
BLACK = (0, 0, 0, 255)
CLEAR = (0, 0, 0, 0)

ICON_SIZE = 16
# Radii chosen so that every turned shape fits the 16-pixel square: a half disc is two radii
# wide, a quarter disc turned by 45 degrees is a radius times the square root of two. Larger
# icons scale them.
HALF_RADIUS = 7.75
QUARTER_RADIUS = 10.5
FULL_RADIUS = 7.75
# The small icon's size on displays scaled to 125, 150 and 200 %.
SCALED_ICON_SIZES = (20, 24, 32)

CURSOR_SIZE = 32
HOT_SPOT = 15
# Cursor sizes on scaled displays (125 to 200 %); the pictures scale, the hot spot stays in
# the middle.
SCALED_CURSOR_SIZES = (40, 48, 56, 64)


# Shapes: a disc sector from `start` over `sweep` degrees, placed so that its bounding box sits
# in the middle of the picture; a shape is a function telling whether a point lies inside.

def sector_box(start, sweep, radius):
    """Bounding box (left, top, right, bottom) of a sector whose corner is at the origin."""
    if sweep >= 360:
        return -radius, -radius, radius, radius
    angles = [start, start + sweep] + [a for a in range(0, 720, 90) if start < a < start + sweep]
    # Rounded, so that cos 90 is 0: a shape turned by a quarter then samples the same pixels.
    xs = [0.0] + [round(radius * math.cos(math.radians(a)), 9) for a in angles]
    ys = [0.0] + [round(radius * math.sin(math.radians(a)), 9) for a in angles]
    return min(xs), min(ys), max(xs), max(ys)


def sector(size, start, sweep, radius):
    left, top, right, bottom = sector_box(start, sweep, radius)
    cx = size / 2 - (left + right) / 2
    cy = size / 2 - (top + bottom) / 2

    def inside(x, y):
        dx, dy = x - cx, y - cy
        if dx * dx + dy * dy > radius * radius:
            return False
        # The corner itself has no direction; it belongs to every sector.
        return sweep >= 360 or (dx == 0 and dy == 0) or (math.degrees(math.atan2(dy, dx)) - start) % 360 <= sweep

    return inside


DOME = 180  # start of a half disc lying on its straight edge


def half_disc(start, size=ICON_SIZE, radius=None):
    return sector(size, start, 180, HALF_RADIUS * size / ICON_SIZE if radius is None else radius)


def quarter_disc(start, size=ICON_SIZE):
    return sector(size, start, 90, QUARTER_RADIUS * size / ICON_SIZE)


def full_disc(size=ICON_SIZE):
    return sector(size, 0, 360, FULL_RADIUS * size / ICON_SIZE)


def tray_shape(index, size=ICON_SIZE):
    """The gauge's picture for tray icon index 0..32: 16 half discs, 16 quarter discs, one full."""
    if index < 16:
        return half_disc(index * 22.5, size)
    if index < 32:
        return quarter_disc((index - 16) * 22.5, size)
    return full_disc(size)


# Pictures: rows of RGBA tuples, top row first.

def sample(shape, size):
    return [[shape(x + 0.5, y + 0.5) for x in range(size)] for y in range(size)]


def outlined(shape, fill, size=ICON_SIZE):
    """Black one-pixel outline along the inside of the shape's edge, fill(x, y) within."""
    inside = sample(shape, size)

    def at(x, y):
        return 0 <= x < size and 0 <= y < size and inside[y][x]

    def pixel(x, y):
        if not inside[y][x]:
            return CLEAR
        if not (at(x - 1, y) and at(x + 1, y) and at(x, y - 1) and at(x, y + 1)):
            return BLACK
        return fill(x, y)

    return [[pixel(x, y) for x in range(size)] for y in range(size)]


def shown(shape, size=ICON_SIZE):
    return outlined(shape, lambda x, y: GREEN, size)


def hidden(shape, size=ICON_SIZE):
    return outlined(shape, lambda x, y: GREEN if (x + y) % 2 == 0 else DARK_GREEN, size)


def smooth_dome(size):
    """Large program icon: the dome with its edge shaded by coverage (4 x 4 samples a pixel).

    A radius of half the size puts the straight edge on a pixel boundary, so it stays sharp.
    """
    shape = half_disc(DOME, size, size / 2)
    steps = [(i + 0.5) / 4 for i in range(4)]

    def pixel(x, y):
        covered = sum(shape(x + sx, y + sy) for sx in steps for sy in steps)
        return (0, 255, 0, round(255 * covered / 16)) if covered else CLEAR

    return [[pixel(x, y) for x in range(size)] for y in range(size)]


# Cursors: rows of True (black), False (white) or None (clear). A white rim around the black
# keeps them visible on any background. Shapes are drawn in the 32-pixel picture's units and
# sampled at `size` pixels, the rim growing with the size.

def hot_spot(size):
    return size // 2 - 1


def with_rim(black, size=CURSOR_SIZE):
    scale = size / CURSOR_SIZE
    rim = max(1, int(scale + 0.5))
    hot = hot_spot(size)

    def black_at(x, y):
        return black((x - hot) / scale, (y - hot) / scale)

    def near_black(x, y):
        return any(black_at(x + dx, y + dy) for dx in range(-rim, rim + 1) for dy in range(-rim, rim + 1))

    def pixel(x, y):
        if black_at(x, y):
            return True
        return False if near_black(x, y) else None

    return [[pixel(x, y) for x in range(size)] for y in range(size)]


def spiral(turns, outer_radius, half_width=0.75):
    """A line winding outwards from the hot spot, its radius growing evenly with the angle.

    Shapes are functions of (dx, dy), the offset from the hot spot pixel's centre."""
    pitch = outer_radius / turns

    def black(dx, dy):
        r = math.hypot(dx, dy)
        turn = (math.atan2(dy, dx) / (2 * math.pi)) % 1
        radii = (pitch * (turn + n) for n in range(turns + 1) if turn + n <= turns)
        return any(abs(r - radius) <= half_width for radius in radii)

    return black


ARROW_HALF_LENGTH = 12
HEAD_LENGTH = 6
HEAD_HALF_WIDTH = 5
SHAFT_HALF_WIDTH = 0.6


def double_arrow(angle):
    """A double-headed arrow through the hot spot along `angle`."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def black(dx, dy):
        along = abs(dx * c + dy * s)
        across = abs(dy * c - dx * s)
        to_tip = ARROW_HALF_LENGTH - along
        if to_tip < 0:
            return False
        if to_tip <= HEAD_LENGTH:
            # Half a pixel wider than the triangle, so turned tips do not end in a lone pixel.
            return across <= 0.5 + HEAD_HALF_WIDTH * to_tip / HEAD_LENGTH
        return across <= SHAFT_HALF_WIDTH

    return black


# File formats: an .ico holds 32-bit images with an AND mask; a .cur holds monochrome (colour 0
# black, 1 white), 16- and 256-colour images, whose AND mask marks the clear pixels.

def bit_rows(rows, bit):
    """1-bit rows, bottom row first, each padded to 32 bits."""
    out = bytearray()
    for row in reversed(rows):
        stride = (len(row) + 31) // 32 * 4
        packed = bytearray(stride)
        for x, value in enumerate(row):
            if bit(value):
                packed[x // 8] |= 0x80 >> (x % 8)
        out += packed
    return bytes(out)


def index_rows(rows, bits, index):
    """Rows of palette indices at 4 or 8 bits a pixel, bottom row first, padded to 32 bits."""
    out = bytearray()
    per_byte = 8 // bits
    for row in reversed(rows):
        stride = (len(row) * bits + 31) // 32 * 4
        packed = bytearray(stride)
        for x, value in enumerate(row):
            shift = (per_byte - 1 - x % per_byte) * bits
            packed[x // per_byte] |= index(value) << shift
        out += packed
    return bytes(out)


def dib_header(size, bit_count, image_bytes):
    return struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, bit_count, 0, image_bytes, 0, 0, 0, 0)


def palette(colours, bits):
    """RGBQUADs of the colours (r, g, b), padded with black to 2 ** bits entries."""
    entries = list(colours) + [(0, 0, 0)] * (2 ** bits - len(colours))
    return b''.join(bytes((b, g, r, 0)) for r, g, b in entries)


def icon_image(pixels):
    colour = b''.join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask = bit_rows(pixels, lambda p: p[3] == 0)
    return dib_header(len(pixels), 32, len(colour) + len(mask)) + colour + mask


def cursor_image(pixels, bits=1):
    colours = [(0, 0, 0), (255, 255, 255)]
    if bits == 1:
        colour = bit_rows(pixels, lambda p: p is False)
    else:
        colour = index_rows(pixels, bits, lambda p: 1 if p is False else 0)
    mask = bit_rows(pixels, lambda p: p is None)
    return dib_header(len(pixels), bits, len(colour) + len(mask)) + palette(colours, bits) + colour + mask


def directory(kind, entries):
    """ICONDIR for kind 1 (icon) or 2 (cursor); entries are (size, colours, field1, field2,
    image), colours 0 for 256 colours and more."""
    head = struct.pack('<HHH', 0, kind, len(entries))
    offset = len(head) + 16 * len(entries)
    table, data = b'', b''
    for size, colours, field1, field2, image in entries:
        table += struct.pack('<BBBBHHII', size % 256, size % 256, colours, 0, field1, field2,
                             len(image), offset + len(data))
        data += image
    return head + table + data


def ico(*pictures):
    return directory(1, [(len(p), 0, 1, 32, icon_image(p)) for p in pictures])


def small_ico(picture_at):
    """The 16-pixel picture, then the same drawing at the scaled displays' small icon sizes.

    32-bit like the first: Wine's tray bar draws the lower rows of a 16-colour icon black."""
    return ico(*(picture_at(size) for size in (ICON_SIZE,) + SCALED_ICON_SIZES))


def cur(black):
    """Monochrome first (what a loader takes when it cannot choose), then 16 and 256 colours
    at 32 pixels, then the larger sizes."""
    picture = with_rim(black)
    entries = [(CURSOR_SIZE, 0, HOT_SPOT, HOT_SPOT, cursor_image(picture, bits)) for bits in (1, 4, 8)]
    for size in SCALED_CURSOR_SIZES:
        entries.append((size, 0, hot_spot(size), hot_spot(size), cursor_image(with_rim(black, size))))
    return directory(2, entries)


def resource_files():
    """(file name, bytes) of every icon and cursor the resource script uses."""
    def dome(size):
        return shown(half_disc(DOME, size), size)

    yield 'tessmar.ico', ico(smooth_dome(48), smooth_dome(32), dome(ICON_SIZE), smooth_dome(64),
                             smooth_dome(40), dome(24), dome(20))
    yield 'tessmar_small.ico', small_ico(dome)
    yield 'shape_half.ico', small_ico(dome)
    yield 'shape_quarter.ico', small_ico(lambda size: shown(quarter_disc(270, size), size))
    yield 'shape_full.ico', small_ico(lambda size: shown(full_disc(size), size))
    for index in range(33):
        yield f'tray_shown_{index:02}.ico', small_ico(lambda size: shown(tray_shape(index, size), size))
        yield f'tray_hidden_{index:02}.ico', small_ico(lambda size: hidden(tray_shape(index, size), size))
    yield 'turn.cur', cur(spiral(3, 14))
    yield 'turn_pressed.cur', cur(spiral(2, 7))
    for step in range(8):
        angle = step * 22.5
        yield f'size_{int(angle)}.cur', cur(double_arrow(angle))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: make_resources.py OUTDIR\n')
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, data in resource_files():
        with open(os.path.join(argv[1], name), 'wb') as out:
            out.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
