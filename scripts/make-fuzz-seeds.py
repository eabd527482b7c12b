#!/usr/bin/env python3
"""Writes the seed files of the libFuzzer targets into fuzz/corpus/<target>/.

Every seed is made here from a few formulas (grey and colour ramps, a shading
table computed from them), so the files are the same on every run and owe
nothing to any other program. Run it from anywhere after changing this file:

    scripts/make-fuzz-seeds.py

It replaces the seed folders' contents, so a seed dropped here disappears there.
Commit the folders with it: make fuzz reads them and needs no Python.
"""

import pathlib
import shutil
import struct
import zlib

CORPUS = pathlib.Path(__file__).resolve().parent.parent / "fuzz" / "corpus"

LIGHTS = 32  # rows of a colour map, light 0 first
TAIL_SIZE = 128  # bytes after the rows of a colour map

# Hues of the colour ramps as 6-bit (red, green, blue) at full brightness.
HUES = [
    (63, 12, 8), (63, 36, 6), (63, 60, 10), (30, 63, 10), (6, 50, 14),
    (8, 63, 48), (8, 44, 63), (10, 20, 63), (28, 10, 63), (52, 10, 63),
    (63, 10, 40), (44, 28, 16), (56, 44, 32), (36, 40, 44), (20, 36, 24),
]


def palette_entries():
    """256 entries of 6-bit channels: 16 greys from black to white, then 15
    ramps of 16 entries, each from near black up to its full hue."""
    entries = [(g * 63 // 15,) * 3 for g in range(16)]
    for hue in HUES:
        for step in range(16):
            entries.append(tuple(round(c * (step + 1) / 16) for c in hue))
    return entries


def nearest(entries, color):
    """The index of the entry closest to `color`, the lowest index on a tie."""
    def distance(i):
        return sum((a - b) ** 2 for a, b in zip(entries[i], color))
    return min(range(len(entries)), key=distance)


def color_map_rows(entries):
    """32 rows of 256 indices: row `light` maps each entry to the entry nearest
    to it dimmed to light / 31 of its brightness, so row 0 is all black and
    row 31 is the identity."""
    rows = bytearray()
    for light in range(LIGHTS):
        for color in entries:
            dimmed = tuple(c * light / (LIGHTS - 1) for c in color)
            rows.append(nearest(entries, dimmed))
    return bytes(rows)


def color_map_tail():
    """The 128-byte ramp that follows the rows: i / 4.2, rounded half to even."""
    return bytes(round(i / 4.2) for i in range(TAIL_SIZE))


def eight_bit(entries):
    """The entries on the 0..255 scale of the interchange formats."""
    return [tuple(c * 255 // 63 for c in color) for color in entries]


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, bit_depth, color_type, rows, palette=None, transparency=None):
    """A PNG file of `rows` (each a bytes object of packed samples)."""
    header = struct.pack(">IIBBBBB", width, height, bit_depth, color_type, 0, 0, 0)
    chunks = png_chunk(b"IHDR", header)
    if palette is not None:
        chunks += png_chunk(b"PLTE", b"".join(bytes(color) for color in palette))
    if transparency is not None:
        chunks += png_chunk(b"tRNS", transparency)
    raw = b"".join(b"\0" + row for row in rows)  # filter type 0 on every row
    chunks += png_chunk(b"IDAT", zlib.compress(raw, 9))
    chunks += png_chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


def indexed_png(colors):
    """A 16 x 16 indexed PNG, one pixel per entry in reading order."""
    rows = [bytes(range(16 * y, 16 * y + 16)) for y in range(16)]
    return png(16, 16, 8, 3, rows, palette=colors)


def four_bit_png(colors):
    """A 16 x 8 indexed PNG of 4 bits a pixel over the first 16 colours, the
    first of them transparent."""
    rows = [bytes(((2 * x + y) % 16) << 4 | ((2 * x + 1 + y) % 16) for x in range(8))
            for y in range(8)]
    return png(16, 8, 4, 3, rows, palette=colors[:16], transparency=b"\0")


def grey_png():
    """A 16 x 4 grey PNG of 2 bits a pixel: few grey levels, yet not indexed."""
    rows = [bytes((x % 4) << 6 | ((x + 1) % 4) << 4 | ((x + 2) % 4) << 2 | (x + 3) % 4
                  for x in range(4)) for _ in range(4)]
    return png(16, 4, 2, 0, rows)


def rgb_png(colors):
    """A 16 x 16 true-colour PNG showing every colour once."""
    rows = [b"".join(bytes(colors[16 * y + x]) for x in range(16)) for y in range(16)]
    return png(16, 16, 8, 2, rows)


def rgba_png(colors):
    """An 8 x 8 true-colour PNG with an alpha channel that fades along each row."""
    rows = [b"".join(bytes(colors[16 + 8 * y + x]) + bytes([x * 36]) for x in range(8))
            for y in range(8)]
    return png(8, 8, 8, 6, rows)


def indexed_bmp(colors):
    """A 16 x 16 BMP of 8 bits a pixel with a 256-entry colour table."""
    width = height = 16
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in colors)
    pixels = b"".join(bytes(range(16 * y, 16 * y + 16)) for y in reversed(range(height)))
    offset = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835,
                       256, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + table + \
        pixels


def ppm(colors):
    """An 8 x 4 binary PPM picture."""
    pixels = b"".join(bytes(colors[40 + i]) for i in range(32))
    return b"P6\n8 4\n255\n" + pixels


def gif(colors):
    """A 16 x 16 GIF with a 256-entry colour table, one pixel per entry. Its
    codes are all literals of 9 bits, a clear code before every 250 of them
    keeping the code table from growing to 10 bits."""
    codes = []
    for start in range(0, 256, 250):
        codes += [256] + list(range(start, min(start + 250, 256)))  # 256 clears the table
    codes.append(257)  # end of the picture
    bits = sum(code << (9 * i) for i, code in enumerate(codes))
    packed = bits.to_bytes((9 * len(codes) + 7) // 8, "little")
    blocks = b"".join(bytes([len(packed[i:i + 255])]) + packed[i:i + 255]
                      for i in range(0, len(packed), 255))
    screen = struct.pack("<HHBBB", 16, 16, 0xF7, 0, 0)  # global table of 2^(7+1) entries
    table = b"".join(bytes(color) for color in colors)
    image = b"," + struct.pack("<HHHHB", 0, 0, 16, 16, 0)
    return b"GIF89a" + screen + table + image + bytes([8]) + blocks + b"\0;"


def xpm(colors):
    """An 8 x 4 XPM picture of four colours."""
    keys = " .+@"
    lines = ['"8 4 4 1",']
    lines += ['"%s c #%02X%02X%02X",' % ((keys[i],) + colors[16 * (4 * i + 3) + 12])
              for i in range(4)]
    lines += ['"%s",' % "".join(keys[(x // 2 + y) % 4] for x in range(8)) for y in range(4)]
    return ("/* XPM */\nstatic char *ramps[] = {\n" + "\n".join(lines) + "\n};\n").encode()


def xbm():
    """A 16 x 4 XBM picture: a checkerboard of two-pixel squares."""
    rows = [0x33, 0x33, 0xCC, 0xCC] * 2
    return ("#define checks_width 16\n#define checks_height 4\n"
            "static unsigned char checks_bits[] = {\n  " +
            ", ".join("0x%02x" % b for b in rows) + " };\n").encode()


def jasc(colors, line_end):
    lines = ["JASC-PAL", "0100", str(len(colors))] + ["%d %d %d" % c for c in colors]
    return "".join(line + line_end for line in lines).encode()


def gimp(colors):
    lines = ["GIMP Palette", "Name: Ramps", "Columns: 16", "# greys first, then 15 ramps"]
    for i, (r, g, b) in enumerate(colors):
        if i % 16 == 0:
            lines.append("")
        lines.append("%3d %3d %3d\tRamp %d step %d" % (r, g, b, i // 16, i % 16))
    return "".join(line + "\n" for line in lines).encode()


def act(colors, count=None, transparent=None):
    table = b"".join(bytes(color) for color in colors[:256])
    table += bytes(768 - len(table))
    if count is None:
        return table
    return table + struct.pack(">HH", count, transparent)


def gob(entries):
    """A GOB archive: the signature, the directory's offset, the entries' bytes,
    then the directory: the count and per entry its offset, length and 13-byte
    NUL-padded name."""
    body = b"".join(data for _, data in entries)
    directory = struct.pack("<I", len(entries))
    offset = 8
    for name, data in entries:
        directory += struct.pack("<II", offset, len(data)) + name.ljust(13, b"\0")
        offset += len(data)
    return b"GOB\n" + struct.pack("<I", 8 + len(body)) + body + directory


def settings(flag, pairs, line_end):
    lines = [str(flag), str(len(pairs))]
    for palette, color_map in pairs:
        lines += [palette, color_map]
    return "".join(line + line_end for line in lines).encode()


def settings_lines(lines, line_ends):
    """A settings file of raw byte lines, each ended by the next of `line_ends`
    in turn (b"" for a last line without its end)."""
    return b"".join(line + line_ends[i % len(line_ends)] for i, line in enumerate(lines))


def settings_seeds(recent):
    """Settings files in the shapes the write-back has to keep: Windows-1252
    paths, a byte order mark, both numbers on line one, lone CRs and mixed
    line ends, more pairs than are kept, a count below zero, a Windows-1252
    file whose kept lines alone would be UTF-8, and an empty line after a
    lone CR."""
    pairs = [line.encode() for pair in recent for line in pair]
    return {
        "Tintory-1252.dat": settings_lines(
            [b"1", b"2", b"C:\\DF\\caf\xe9.PAL", b"C:\\DF\\caf\xe9.CMP", b"\x80\x81\x9f.PAL",
             b"d.CMP"], [b"\r\n"]),
        "Tintory-bom.dat": settings_lines(
            [b"\xef\xbb\xbf0", b"1", "/home/\u00e9l\u00e8ve/\u2713.PAL".encode(), b"b.CMP"],
            [b"\n"]),
        "Tintory-commas.dat": b"0,2,\r\n" + settings_lines(pairs[:4], [b"\r\n"]),
        "Tintory-mixed-ends.dat": settings_lines([b"1", b"3"] + pairs[:2] + pairs[:2] + pairs[2:4],
                                                 [b"\r", b"\n", b"\r\n"]),
        "Tintory-beyond.dat": settings_lines([b"1", b"9"] + pairs * 3 + [b"last"],
                                             [b"\r\n"])[:-2],
        "Tintory-negative.dat": settings_lines([b"1", b"-3"] + pairs[:2], [b"\n"]),
        "Tintory-1252-as-utf8.dat": settings_lines(
            [b"1", b"1", b"caf\xc3\xa9.PAL", b"b.CMP", b"\xe9"], [b"\r\n"]),
        "Tintory-lone-cr.dat": b"1\n2\nY\n\nX\rZ\n",
    }


def color_lines(colors, line_end, hash_sign=True, upper=False):
    form = ("#" if hash_sign else "") + ("%02X%02X%02X" if upper else "%02x%02x%02x")
    return "".join(form % color + line_end for color in colors).encode()


def exact_values(entries):
    return "".join("%d %d %d\n" % entry for entry in entries).encode()


def bm_header(width, height, idem_x, idem_y, transparency, compression, data_size):
    """The 32-byte header of a BM texture."""
    log_height = max(height, 1).bit_length() - 1
    return (b"BM\x20\x1e" + struct.pack("<hhhhBBHI", width, height, idem_x, idem_y,
                                         transparency, log_height, compression, data_size)
            + bytes(12))


def bm_columns(width, height):
    """The columns of a texture of ramps, each from the bottom up: whole runs of
    one index and of zeros, for the two compressions to shorten."""
    return [bytes(0 if y < x % 3 else 16 + (x * 16 + y // 4) % 240 for y in range(height))
            for x in range(width)]


def bm_runs(column, zeros):
    """One column in runs: runs of zeros (RLE0) or of one index (RLE), the
    rest copied."""
    out = bytearray()
    at = 0
    while at < len(column):
        same = 1
        while at + same < len(column) and column[at + same] == column[at] and same < 127:
            same += 1
        if zeros and column[at] == 0:
            out.append(128 + same)
            at += same
        elif not zeros and same >= 3:
            out += bytes([128 + same, column[at]])
            at += same
        else:
            end = at + 1
            while end < len(column) and end - at < 127 and not (
                    (zeros and column[end] == 0) or
                    (not zeros and column[end:end + 3] == bytes([column[end]]) * 3)):
                end += 1
            out.append(end - at)
            out += column[at:end]
            at = end
    return bytes(out)


def bm(width, height, transparency=0x36, compression=0):
    columns = bm_columns(width, height)
    if compression == 0:
        return bm_header(width, height, width, height, transparency, 0, 0) + b"".join(columns)
    data = bytearray()
    offsets = bytearray()
    for column in columns:
        offsets += struct.pack("<I", len(data))
        data += bm_runs(column, compression == 2)
    return (bm_header(width, height, width, height, transparency, compression, len(data))
            + bytes(data) + bytes(offsets))


def bm_frames(sizes, frames_per_second, transparency=0x36):
    """A texture of several frames, none compressed."""
    table = bytearray()
    bodies = bytearray()
    for width, height in sizes:
        table += struct.pack("<I", 4 * len(sizes) + len(bodies))
        bodies += struct.pack("<hhhhIB", width, height, width, height, width * height,
                              max(height, 1).bit_length() - 1)
        bodies += bytes(11) + bytes([transparency]) + bytes(3)
        bodies += b"".join(bm_columns(width, height))
    header = bm_header(1, 2 + len(table) + len(bodies), -2, len(sizes), 0x36, 0, 0)
    return header + bytes([frames_per_second, 2]) + bytes(table) + bytes(bodies)


def sprite_cell(width, height, compressed, literal_zeros=False):
    """A sprite cell: its 24-byte header and its columns, compressed ones as
    runs of left-out zeros (or, with literal_zeros, every pixel literal) behind
    one offset per column counted from the cell's start."""
    columns = bm_columns(width, height)
    if not compressed:
        data = b"".join(columns)
    else:
        table = bytearray()
        runs = bytearray()
        for column in columns:
            table += struct.pack("<I", 24 + 4 * width + len(runs))
            if literal_zeros:
                runs += bytes([len(column)]) + column
            else:
                runs += bm_runs(column, True)
        data = bytes(table) + bytes(runs)
    return struct.pack("<IIIIII", width, height, 1 if compressed else 0,
                       len(data) if compressed else 0, 0, 0) + data


def sprite_frame(insert_x, insert_y, flip, cell):
    return struct.pack("<iiII", insert_x, insert_y, flip, cell) + bytes(16)


def fme(width, height, compressed, flip=0, literal_zeros=False):
    return sprite_frame(-width // 2, -height, flip, 32) + \
        sprite_cell(width, height, compressed, literal_zeros)


def wax(version, actions, views, frames):
    """A WAX file of `actions` actions of `views` views (in slots 0..31, each
    view repeated to fill them) of `frames` frames, the frames of one view
    sharing cells with the others and every second one mirrored."""
    out = bytearray(struct.pack("<IIII", version, actions, actions * views * frames, frames)
                    + bytes(16) + bytes(4 * 32))
    cells = []
    for f in range(frames):
        cells.append(len(out))
        out += sprite_cell(4 + f, 8, f % 2 == 1, f == 2)
    frame_at = []
    for f in range(frames):
        frame_at.append(len(out))
        out += sprite_frame(-2, -8, f % 2, cells[f])
    view_at = []
    for v in range(views):
        view_at.append(len(out))
        pointers = [frame_at[(v + f) % frames] for f in range(frames)]
        out += bytes(16) + struct.pack("<32I", *(pointers + [0] * (32 - len(pointers))))
    for a in range(actions):
        action_at = len(out)
        pointers = [view_at[slot % views] for slot in range(32)]
        out += struct.pack("<III", 40, 60, 8 + a) + bytes(16) + struct.pack("<32I", *pointers)
        out[32 + 4 * a:36 + 4 * a] = struct.pack("<I", action_at)
    return bytes(out)


def seeds():
    entries = palette_entries()
    palette_file = bytes(c for color in entries for c in color)
    rows = color_map_rows(entries)
    colors = eight_bit(entries)
    pictures = {
        "indexed.png": indexed_png(colors),
        "four-bit.png": four_bit_png(colors),
        "grey.png": grey_png(),
        "rgb.png": rgb_png(colors),
        "rgba.png": rgba_png(colors),
    }
    recent = [("/home/user/levels/RAMPS.PAL", "/home/user/levels/RAMPS.CMP"),
              ("/home/user/levels/dusk.pal", "/home/user/levels/dusk.cmp"),
              ("Untitled.PAL", "Untitled.CMP")]
    return {
        "fuzz_document_readers": {
            "ramps.pal": palette_file,
            "ramps.cmp": rows + color_map_tail(),
            "rows-only.cmp": rows,
            "Tintory-lf.dat": settings(1, recent, "\n"),
            "Tintory-crlf.dat": settings(0, recent * 2, "\r\n"),
            **settings_seeds(recent),
        },
        "fuzz_palette_interchange": {
            "ramps-crlf.jasc.pal": jasc(colors, "\r\n"),
            "greys-lf.jasc.pal": jasc(colors[:16], "\n"),
            "ramps.gpl": gimp(colors),
            "ramps.act": act(colors),
            "greys-counted.act": act(colors[:16], 16, 0),
            "too-many-counted.act": act(colors, 300, 0),
            "ramps.pal": palette_file,
            "one-colour.png": png(8, 1, 1, 3, [b"\0"], palette=colors[16:17]),
            "wide-table.png": png(4, 1, 2, 3, [b"\x1b"], palette=colors[:16]),
            "twenty.png": png(20, 1, 8, 3, [bytes(range(20))], palette=colors[32:52]),
            **pictures,
        },
        "fuzz_clipboard_entries": {
            "ramps-lf.txt": color_lines(colors[:32], "\n"),
            "greys-crlf-upper.txt": color_lines(colors[:16], "\r\n", upper=True),
            "bare-blank-lines.txt": b"\n  " + color_lines(colors[40:44], "\n\n", hash_sign=False),
            "not-a-colour.txt": color_lines(colors[:2], "\n") + b"#12345g\n",
            "exact-ramps.txt": exact_values([tuple(4 * c for c in e) for e in entries]),
            "exact-above-file-bytes.txt": b"1020 1020 1020\n253 254 255\n0 1 2\n",
            "exact-out-of-range.txt": b"1021 0 0\n",
        },
        "fuzz_gob_reader": {
            "level.gob": gob([(b"RAMPS.PAL", palette_file), (b"RAMPS.CMP", rows + color_map_tail()),
                              (b"EMPTY.TXT", b"")]),
            "names.gob": gob([(b"ABCDEFGH.IJK", b"twelve"), (b"x", b"\0"), (b"", b"no name")]),
            "empty.gob": gob([]),
        },
        "fuzz_bm_reader": {
            "plain.bm": bm(8, 16),
            "transparent.bm": bm(4, 8, 0x3E),
            "rle.bm": bm(16, 32, 0x36, 1),
            "rle0.bm": bm(16, 32, 0x3E, 2),
            "switch.bm": bm_frames([(4, 8), (4, 8)], 0),
            "animated.bm": bm_frames([(8, 8), (4, 16), (2, 2)], 10, 0x3E),
        },
        "fuzz_fme_reader": {
            "plain.fme": fme(6, 10, False),
            "compressed.fme": fme(8, 16, True),
            "literal-zeros.fme": fme(5, 9, True, 0, True),
            "flipped.fme": fme(4, 4, True, 1),
        },
        "fuzz_wax_reader": {
            "walker.wax": wax(0x00011000, 2, 8, 4),
            "older.wax": wax(0x00010000, 1, 1, 3) + bytes(24),
        },
        "fuzz_commit_record": {
            "pair.rec": commit_record(4242, ["/home/user/levels/SECBASE.PAL",
                                             "/home/user/levels/SECBASE.CMP"]),
            "textures.rec": commit_record(7, ["/home/user/levels/A.PAL", "/home/user/other/A.CMP",
                                              "/home/user/levels/TEX.GOB", "/home/user/Wall 1.BM"]),
            "old-form.rec": b"Tintory pair commit\n/a/A.PAL\n/a/.A.PAL.tintory-1-x\n/a/A.CMP\n"
                            b"/a/.A.CMP.tintory-1-x\n",
        },
        "fuzz_picture_reader": {
            **pictures,
            "indexed.bmp": indexed_bmp(colors),
            "colors.ppm": ppm(colors),
            "indexed.gif": gif(colors),
            "colors.xpm": xpm(colors),
            "checks.xbm": xbm(),
        },
    }


def commit_record(writer, targets):
    """A record of a commit as the writer puts it beside each of its files."""
    def encoded(name):
        out = ""
        for b in name.encode():
            c = chr(b)
            out += c if c.isalnum() or c in "-._~/:" else "%%%02X" % b
        return out.encode()
    lines = [b"Tintory commit record 2", b"writer %d" % writer, b"files %d" % len(targets)]
    for target in targets:
        folder, _, name = target.rpartition("/")
        lines.append(b"target " + encoded(target))
        lines.append(b"prepared " + encoded("%s/.%s.tintory-%d-1k2x9q" % (folder, name, writer)))
    return b"\n".join(lines) + b"\n"


def main():
    for target, files in seeds().items():
        folder = CORPUS / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for name, data in files.items():
            (folder / name).write_bytes(data)
        print("%s: %d seeds" % (folder.relative_to(CORPUS.parent.parent), len(files)))


if __name__ == "__main__":
    main()
