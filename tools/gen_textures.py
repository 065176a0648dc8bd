#!/usr/bin/env python3
"""Writes the plain textures the game loads by name into data/textures/ as PNG files.

FaceMask: 256 x 256, white inside the face oval, pure black outside (the photo cropper keeps the
pixels the mask leaves non-black). The output is checked in; standard library only.

    python3 tools/gen_textures.py [output-folder]
"""
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])  # filter: none
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def face_mask(x, y):
    # The oval of the boss's head drawing, scaled to the texture.
    dx = (x + 0.5 - 128) / 100.0
    dy = (y + 0.5 - 132) / 118.0
    inside = dx * dx + dy * dy <= 1.0
    return (255, 255, 255, 255) if inside else (0, 0, 0, 255)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "textures")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "FaceMask.png"), 256, 256, face_mask)
    print("FaceMask")


if __name__ == "__main__":
    main()
