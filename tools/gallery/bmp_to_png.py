"""Converts the gallery's 32-bit BGRA bitmaps to PNG files with the standard library, cropped
to what the window shows.

Usage: bmp_to_png.py INPUT_FOLDER OUTPUT_FOLDER
"""
import pathlib
import struct
import sys
import zlib


def read_bgra(path):
    data = path.read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 32:
        raise ValueError(f"{path}: {bits} bits per pixel, 32 expected")
    rows = [data[offset + y * width * 4: offset + (y + 1) * width * 4] for y in range(abs(height))]
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def crop_to_shown(width, rows):
    """Cuts away the rows and columns where every pixel is transparent."""
    shown = [[row[x * 4 + 3] != 0 for x in range(width)] for row in rows]
    ys = [y for y, line in enumerate(shown) if any(line)]
    xs = [x for x in range(width) if any(line[x] for line in shown)]
    if not ys:
        return width, rows
    left, right = xs[0], xs[-1] + 1
    return right - left, [rows[y][left * 4:right * 4] for y in range(ys[0], ys[-1] + 1)]


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def write_png(path, width, height, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for i in range(0, len(row), 4):
            b, g, r, a = row[i:i + 4]
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
                     + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def main(source, target):
    target.mkdir(parents=True, exist_ok=True)
    for bmp in sorted(source.glob("*.bmp")):
        width, _, rows = read_bgra(bmp)
        width, rows = crop_to_shown(width, rows)
        write_png(target / (bmp.stem + ".png"), width, len(rows), rows)
        print(target / (bmp.stem + ".png"))


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
