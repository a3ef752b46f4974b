"""Writes the game's icon (a 32-bit BMP) as the site's PNG icons, each
logical pixel a square block, so the installed app shows the very picture
the desktop programs carry. Usage: icons.py ICON.bmp OUTDIR SIZE...; the
files are named after the BMP: icon.bmp gives icon-192.png and so on."""
import os
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, 'rb').read()
    offset, = struct.unpack_from('<I', data, 10)
    width, height, _, bits = struct.unpack_from('<iiHH', data, 18)
    if bits != 32:
        sys.exit(f'{path}: {bits} bits a pixel, not 32')
    rows = []
    for y in range(abs(height)):
        start = offset + y * width * 4
        rows.append([data[start + 4 * x:start + 4 * x + 4] for x in range(width)])
    if height > 0:
        rows.reverse()
    return width, rows


def png(size, width, rows):
    alpha = any(p[3] for row in rows for p in row)
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        src = rows[y * width // size]
        for x in range(size):
            b, g, r, a = src[x * width // size]
            raw += bytes((r, g, b, a)) if alpha else bytes((r, g, b))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    header = struct.pack('>IIBBBBB', size, size, 8, 6 if alpha else 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
            chunk(b'IEND', b''))


def main():
    width, rows = read_bmp(sys.argv[1])
    name = os.path.splitext(os.path.basename(sys.argv[1]))[0]
    for size in map(int, sys.argv[3:]):
        with open(f'{sys.argv[2]}/{name}-{size}.png', 'wb') as f:
            f.write(png(size, width, rows))


main()
