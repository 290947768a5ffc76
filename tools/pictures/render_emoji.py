#!/usr/bin/env python3
"""Renders chosen emoji of the Noto Color Emoji font into PNG files.

The font (Debian's fonts-noto-color-emoji, SIL Open Font License) keeps every
emoji as a ready-made colour bitmap (its CBDT/CBLC tables), so a picture is the
font's own PNG of that emoji, taken out unchanged. Only the standard library
is used.

    tools/pictures/render_emoji.py            # every picture of pictures.json
    tools/pictures/render_emoji.py --check    # only tell what would change

pictures.json beside this script maps each output file (under assets/) to
the emoji's code points, for example {"pictures/kinds/question.png": "2753"}.
"""
import argparse
import json
import os
import shutil
import struct
import sys

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
LICENSE = "/usr/share/doc/fonts-noto-color-emoji/copyright"
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (offset, length)
        for needed in ("cmap", "CBLC", "CBDT"):
            if needed not in self.tables:
                raise ValueError(f"{path} has no {needed} table: not a colour bitmap font")
        self.cmap = self._read_cmap()

    def u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def u32(self, at):
        return struct.unpack(">I", self.data[at:at + 4])[0]

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        mapping = {}
        for i in range(self.u16(base + 2)):
            offset = base + self.u32(base + 4 + 8 * i + 4)
            fmt = self.u16(offset)
            if fmt == 12:
                for g in range(self.u32(offset + 12)):
                    start, end, glyph = struct.unpack(">III", self.data[offset + 16 + 12 * g:offset + 28 + 12 * g])
                    for c in range(start, end + 1):
                        mapping.setdefault(c, glyph + c - start)
            elif fmt == 4:
                segs = self.u16(offset + 6) // 2
                ends = offset + 14
                starts = ends + 2 * segs + 2
                deltas = starts + 2 * segs
                ranges = deltas + 2 * segs
                for s in range(segs):
                    end, start = self.u16(ends + 2 * s), self.u16(starts + 2 * s)
                    delta, rng = self.u16(deltas + 2 * s), self.u16(ranges + 2 * s)
                    for c in range(start, end + 1):
                        if c == 0xFFFF:
                            continue
                        if rng == 0:
                            glyph = (c + delta) & 0xFFFF
                        else:
                            at = ranges + 2 * s + rng + 2 * (c - start)
                            glyph = self.u16(at)
                            if glyph:
                                glyph = (glyph + delta) & 0xFFFF
                        if glyph:
                            mapping.setdefault(c, glyph)
        return mapping

    def png_of_glyph(self, glyph):
        cblc = self.tables["CBLC"][0]
        cbdt = self.tables["CBDT"][0]
        for s in range(self.u32(cblc + 4)):
            size = cblc + 8 + 48 * s
            array = cblc + self.u32(size)
            for i in range(self.u32(size + 8)):
                first, last, extra = struct.unpack(">HHI", self.data[array + 8 * i:array + 8 * i + 8])
                if not first <= glyph <= last:
                    continue
                sub = array + extra
                index_format, image_format, image_offset = struct.unpack(">HHI", self.data[sub:sub + 8])
                k = glyph - first
                if index_format == 1:
                    start = self.u32(sub + 8 + 4 * k)
                elif index_format == 3:
                    start = self.u16(sub + 8 + 2 * k)
                else:
                    raise ValueError(f"index format {index_format} is not read by this tool")
                return self._png_at(cbdt + image_offset + start, image_format)
        raise KeyError(f"glyph {glyph} has no bitmap")

    def _png_at(self, at, image_format):
        if image_format == 17:
            at += 5
        elif image_format == 18:
            at += 8
        elif image_format != 19:
            raise ValueError(f"image format {image_format} is not a PNG")
        length = self.u32(at)
        png = self.data[at + 4:at + 4 + length]
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("bitmap is not a PNG")
        return png

    def png_of(self, code_points):
        first = int(code_points.split()[0], 16)
        if first not in self.cmap:
            raise KeyError(f"U+{first:04X} is not in the font")
        return self.png_of_glyph(self.cmap[first])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report files that would change, write nothing")
    parser.add_argument("--font", default=FONT)
    args = parser.parse_args()
    with open(os.path.join(HERE, "pictures.json")) as f:
        wanted = json.load(f)
    font = Font(args.font)
    changed = 0
    for name, code_points in sorted(wanted.items()):
        png = font.png_of(code_points)
        path = os.path.join(ASSETS, name)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == png:
            continue
        changed += 1
        print(("would write " if args.check else "wrote ") + name)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(png)
    license_path = os.path.join(ASSETS, "pictures", "LICENSE-NotoColorEmoji.txt")
    if not args.check and os.path.exists(LICENSE):
        shutil.copyfile(LICENSE, license_path)
    print(f"{len(wanted)} pictures, {changed} changed")
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
