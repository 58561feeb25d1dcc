#!/bin/sh
# Lays the generated pictures out on contact sheets (PNG) to look at them side by side.
#
#   scripts/contact_sheet.sh GAME_DIR OUT_DIR [BEFORE_DIR]
#
# GAME_DIR is a game folder (build/game). For each of its picture folders (background, anim,
# animation, objects) OUT_DIR gets <folder>.png: every picture with its name, sprites with their
# masks applied over a checker board, room pictures at half size. With BEFORE_DIR (an earlier copy
# of a game folder) each picture stands to the right of its earlier version, and only the pictures
# that differ are shown. OUT_DIR/full/ gets every shown picture at full size.
# Needs only python3 (its standard library).
set -eu
[ $# -ge 2 ] || { echo "usage: $0 GAME_DIR OUT_DIR [BEFORE_DIR]" >&2; exit 2; }
exec python3 - "$@" <<'PYTHON'
import os, struct, sys, zlib

game, out = sys.argv[1], sys.argv[2]
before = sys.argv[3] if len(sys.argv) > 3 else None
FOLDERS = {"background": 2, "anim": 1, "animation": 1, "objects": 1}  # folder: shrink factor
BACK, LABEL = (40, 40, 48), (235, 235, 235)
CHECKER = ((150, 150, 160), (175, 175, 185))

# 3x5 letters for the labels, one string of five rows of three bits per glyph.
GLYPHS = {
    "a": "010101111101101", "b": "110101110101110", "c": "011100100100011", "d": "110101101101110",
    "e": "111100110100111", "f": "111100110100100", "g": "011100101101011", "h": "101101111101101",
    "i": "111010010010111", "j": "001001001101010", "k": "101101110101101", "l": "100100100100111",
    "m": "101111111101101", "n": "110101101101101", "o": "010101101101010", "p": "110101110100100",
    "q": "010101101110011", "r": "110101110101101", "s": "011100010001110", "t": "111010010010010",
    "u": "101101101101111", "v": "101101101101010", "w": "101101111111101", "x": "101101010101101",
    "y": "101101010010010", "z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    ".": "000000000000010", "_": "000000000000111", "-": "000000111000000", "ä": "101010101111101",
    "ö": "101010101101010", " ": "000000000000000",
}


def read_bmp(path):
    """(width, height, rows of (r, g, b)) of an uncompressed 8- or 24-bit BMP, top row first."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    colours, = struct.unpack_from("<I", data, 46)
    palette = []
    if bits == 8:
        at = 14 + struct.unpack_from("<I", data, 14)[0]
        for i in range(colours or 256):
            b, g, r, _ = data[at + 4 * i: at + 4 * i + 4]
            palette.append((r, g, b))
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for y in range(abs(height)):
        src = y if height < 0 else abs(height) - 1 - y
        row = data[offset + src * stride: offset + (src + 1) * stride]
        if bits == 24:
            rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
        elif bits == 8:
            rows.append([palette[row[x]] for x in range(width)])
        else:
            raise SystemExit(f"{path}: {bits}-bit BMP not read here")
    return width, abs(height), rows


def with_mask(path, rows, width, height):
    """Puts a checker board where the picture's mask ("m" + name) is white."""
    folder, name = os.path.split(path)
    mask = os.path.join(folder, "m" + name)
    if not os.path.exists(mask) or name.startswith("m") and os.path.exists(os.path.join(folder, name[1:])):
        return rows
    mw, mh, mrows = read_bmp(mask)
    if (mw, mh) != (width, height):
        return rows
    return [[CHECKER[(x // 6 + y // 6) % 2] if mrows[y][x][0] > 128 else rows[y][x] for x in range(width)]
            for y in range(height)]


def shrink(rows, factor):
    if factor == 1:
        return rows
    return [[tuple(sum(rows[y + j][x + i][c] for j in range(factor) for i in range(factor)) // (factor * factor)
                   for c in range(3)) for x in range(0, len(rows[0]) - factor + 1, factor)]
            for y in range(0, len(rows) - factor + 1, factor)]


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


class Sheet:
    def __init__(self, width):
        self.width, self.rows, self.x, self.y, self.line = width, [], 8, 8, 0

    def ensure(self, height):
        while len(self.rows) < height:
            self.rows.append([BACK] * self.width)

    def put(self, x, y, rows):
        self.ensure(y + len(rows))
        for j, row in enumerate(rows):
            self.rows[y + j][x: x + len(row)] = row

    def label(self, x, y, caption):
        self.ensure(y + 12)
        for n, ch in enumerate(caption.lower()):
            bits = GLYPHS.get(ch, GLYPHS["_"])
            for k, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(2):
                        for dx in range(2):
                            px = x + n * 8 + (k % 3) * 2 + dx
                            if px < self.width:
                                self.rows[y + (k // 3) * 2 + dy][px] = LABEL

    def add(self, caption, pictures):
        w = sum(len(p[0]) for p in pictures) + 6 * (len(pictures) - 1)
        h = max(len(p) for p in pictures)
        if self.x + w > self.width - 8 and self.x > 8:
            self.x, self.y, self.line = 8, self.y + self.line + 8, 0
        self.label(self.x, self.y, caption)
        x = self.x
        for p in pictures:
            self.put(x, self.y + 14, p)
            x += len(p[0]) + 6
        self.x += max(w, len(caption) * 8) + 12
        self.line = max(self.line, h + 14)

    def save(self, path):
        self.ensure(self.y + self.line + 8)
        write_png(path, self.rows)


def picture(path, factor):
    width, height, rows = read_bmp(path)
    return with_mask(path, rows, width, height), shrink(with_mask(path, rows, width, height), factor)


def same(a, b):
    """Both files absent, or both present with the same bytes."""
    if not os.path.exists(a) or not os.path.exists(b):
        return os.path.exists(a) == os.path.exists(b)
    return open(a, "rb").read() == open(b, "rb").read()


os.makedirs(os.path.join(out, "full"), exist_ok=True)
for folder, factor in FOLDERS.items():
    names = sorted(n for n in os.listdir(os.path.join(game, folder)) if n.lower().endswith(".bmp"))
    names = [n for n in names if not (n.startswith("m") and n[1:] in names)]
    sheet = Sheet(1640 if factor > 1 else 1200)
    shown = 0
    for name in names:
        path = os.path.join(game, folder, name)
        old = os.path.join(before, folder, name) if before else None
        if old and same(path, old) and same(os.path.join(game, folder, "m" + name),
                                            os.path.join(before, folder, "m" + name)):
            continue
        full, small = picture(path, factor)
        pictures = [small]
        if old and os.path.exists(old):
            old_full, old_small = picture(old, factor)
            pictures = [old_small, small]
            write_png(os.path.join(out, "full", f"{folder}_{name[:-4]}_before.png"), old_full)
        write_png(os.path.join(out, "full", f"{folder}_{name[:-4]}.png"), full)
        sheet.add(name[:-4], pictures)
        shown += 1
    if shown:
        sheet.save(os.path.join(out, f"{folder}.png"))
    print(f"{folder}: {shown} picture(s)")
PYTHON
