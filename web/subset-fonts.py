#!/usr/bin/python3
"""Cuts the page's fonts down to the characters the game can draw.

    subset-fonts.py OUT_DIR FONT... --scan DIR...

Kept: printable ASCII, Latin-1, the Greek block (every accented letter), the usual
punctuation, and every character written in a source or data file under the scanned
folders (symbols of the screens, puzzle texts). Each FONT is written to OUT_DIR under
its own name, with OUT_DIR/characters.txt listing what was kept.
"""
import argparse
import os
import sys

from fontTools import subset

BASE_RANGES = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1
    (0x370, 0x3FF),    # Greek and Coptic (tonos, dialytika)
    (0x2010, 0x2027),  # dashes, quotes, bullets, ellipsis
    (0x2030, 0x203A),  # per mille, primes, angle quotes
    (0x20AC, 0x20AC),  # euro
]
TEXT_SUFFIXES = {'.cpp', '.h', '.json', '.txt', '.csv'}
MAX_FILE_BYTES = 16 << 20


def scanned_characters(folders):
    found = set()
    for folder in folders:
        for top, _, names in os.walk(folder):
            for name in names:
                if os.path.splitext(name)[1] not in TEXT_SUFFIXES:
                    continue
                path = os.path.join(top, name)
                if os.path.getsize(path) > MAX_FILE_BYTES:
                    continue
                with open(path, 'rb') as f:
                    text = f.read().decode('utf-8', errors='ignore')
                found.update(c for c in text if ord(c) >= 0xA0)
    return found


def write_if_changed(path, data):
    """Replaces `path` atomically, and only when its bytes change (its time then stays)."""
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path + '.tmp', 'wb') as f:
        f.write(data)
    os.replace(path + '.tmp', path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('out_dir')
    parser.add_argument('fonts', nargs='+')
    parser.add_argument('--scan', nargs='+', default=[])
    args = parser.parse_args()

    characters = set()
    for first, last in BASE_RANGES:
        characters.update(chr(c) for c in range(first, last + 1))
    characters.update(scanned_characters(args.scan))
    # Control, format and private-use characters draw nothing.
    characters = sorted(c for c in characters if ord(c) >= 0x20 and not 0xE000 <= ord(c) <= 0xF8FF)

    os.makedirs(args.out_dir, exist_ok=True)
    write_if_changed(os.path.join(args.out_dir, 'characters.txt'), ''.join(characters).encode())

    options = subset.Options()
    options.layout_features = []  # SDL_ttf draws without shaping
    options.drop_tables += ['GSUB', 'GPOS', 'GDEF', 'FFTM']
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.notdef_outline = True
    unicodes = [ord(c) for c in characters]
    for path in args.fonts:
        font = subset.load_font(path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        out = os.path.join(args.out_dir, os.path.basename(path))
        subset.save_font(font, out + '.tmp', options)
        with open(out + '.tmp', 'rb') as f:
            data = f.read()
        os.remove(out + '.tmp')
        write_if_changed(out, data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
