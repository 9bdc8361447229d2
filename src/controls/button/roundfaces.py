#!/usr/bin/env python3
"""Generates roundfaces.cpp: the corner pieces and band colours of the rounded button look.

Run from anywhere: python3 roundfaces.py  (it writes roundfaces.cpp beside itself).

Each face is a picture of 34 columns by 22 rows: a pill on a white background. Where its
colours come from, in the order they are applied:

1. The middle cross is given: row 10 (the colour of each band column) and column 17 (the
   colour of each band row), below as BANDS. Picture column c of row 10 is the left band's
   column c for c <= 17 and the right band's column W-34+c for c >= 17; picture row r of
   column 17 is the top band's row r for r <= 11 and the bottom band's row H-22+r for r >= 11.
2. Every other pixel inside the outline is shaded from the cross: of its column's colour and
   its row's colour, the one that departs more from the interior colour (summed over the
   channels), where a pixel near a rounded corner takes the column and row colours for its
   depth inside the outline, so that the dark rim and the light halo follow the curve.
3. A few rows are given outright (SAMPLE_ROWS).
4. Outside the outline (OUTLINE) the picture is white. Inside, only the normal face has white
   pixels (NORMAL_WHITES); any other pixel that the shading made pure white becomes
   (254, 254, 254), so that every pixel inside the outline has an entry.

The corner pieces list every non-white pixel of their part row by row, each row from the left.
"""

from pathlib import Path

WIDTH, HEIGHT = 34, 22
MIDDLE_COLUMN, MIDDLE_ROW = 17, 10

# First and last picture column inside the outline, per row.
OUTLINE_BEGIN = [6, 5, 3, 3, 2, 1, 1, 1] + [0] * 8 + [1, 1, 2, 2, 3, 5]
OUTLINE_END = [26, 28, 29, 30, 31, 32, 32, 32] + [33] * 7 + [32, 32, 32, 31, 30, 29, 28]

# The last row of the top part; the bottom part starts on the same row.
TOP_PART_END = {"Normal": 12, "Hot": 10, "Pressed": 10}

# Band colours per face: left band columns 0..17, right band columns W-17..W-1 (picture columns
# 17..33), top band rows 0..11, bottom band rows H-11..H-1 (picture rows 11..21).
BANDS = {
    "Normal": {
        "left": [(247, 247, 247), (160, 160, 160), (153, 153, 153), (195, 195, 195), (201, 201, 201),
                 (213, 213, 213), (215, 215, 215), (223, 223, 223), (224, 224, 224), (224, 224, 224),
                 (228, 228, 228), (230, 232, 230), (231, 231, 232), (232, 231, 234), (232, 231, 234),
                 (232, 231, 234), (232, 231, 234), (232, 231, 234)],
        "right": [(232, 231, 234), (232, 231, 234), (232, 231, 234), (232, 231, 234), (231, 231, 231),
                  (230, 230, 230), (228, 228, 228), (224, 224, 224), (224, 224, 224), (222, 222, 222),
                  (217, 217, 217), (211, 211, 211), (204, 204, 204), (195, 195, 195), (163, 163, 163),
                  (156, 156, 156), (246, 246, 246)],
        "top": [(106, 105, 103), (246, 244, 245), (244, 242, 243), (238, 238, 238), (235, 235, 235),
                (234, 232, 235), (234, 232, 235), (234, 234, 234), (225, 225, 225), (227, 226, 229),
                (232, 231, 234), (233, 235, 232)],
        "bottom": [(233, 235, 232), (239, 241, 238), (242, 242, 242), (245, 245, 245), (254, 254, 255),
                   (255, 255, 255), (253, 253, 253), (254, 254, 254), (251, 251, 251), (84, 84, 84),
                   (197, 197, 197)],
    },
    "Hot": {
        "left": [(247, 247, 247), (158, 160, 176), (19, 46, 113), (20, 95, 189), (39, 115, 209),
                 (49, 127, 212), (61, 140, 217), (75, 148, 217), (79, 148, 215), (85, 156, 220),
                 (87, 155, 220), (98, 163, 227), (101, 162, 227), (103, 163, 226), (101, 161, 224),
                 (106, 166, 227), (106, 166, 227), (106, 166, 226)],
        "right": [(106, 166, 226), (106, 166, 226), (100, 164, 225), (99, 163, 224), (99, 163, 224),
                  (97, 161, 225), (91, 159, 224), (85, 152, 222), (82, 151, 220), (75, 147, 219),
                  (57, 141, 214), (45, 127, 209), (38, 116, 214), (19, 93, 192), (20, 53, 124),
                  (152, 155, 171), (246, 246, 246)],
        "top": [(8, 6, 69), (201, 212, 241), (189, 200, 229), (161, 192, 232), (152, 184, 224),
                (142, 180, 227), (139, 177, 224), (127, 180, 233), (99, 153, 206), (100, 160, 221),
                (106, 166, 226), (118, 172, 230)],
        "bottom": [(118, 172, 230), (129, 182, 241), (138, 189, 243), (146, 197, 252), (151, 206, 248),
                   (158, 213, 254), (163, 221, 247), (173, 230, 255), (197, 226, 233), (64, 93, 99),
                   (197, 197, 197)],
    },
    "Pressed": {
        "left": [(247, 247, 247), (155, 157, 169), (23, 45, 99), (29, 90, 166), (46, 108, 185),
                 (56, 119, 188), (66, 130, 193), (78, 137, 194), (82, 138, 193), (87, 145, 197),
                 (89, 145, 197), (99, 152, 204), (101, 150, 204), (103, 151, 203), (101, 149, 201),
                 (106, 154, 204), (106, 154, 204), (106, 155, 204)],
        "right": [(106, 155, 204), (106, 155, 204), (100, 152, 202), (99, 151, 201), (99, 151, 201),
                  (98, 149, 202), (93, 148, 201), (87, 142, 198), (85, 140, 196), (78, 136, 195),
                  (62, 130, 190), (52, 118, 185), (45, 109, 189), (28, 88, 168), (25, 51, 109),
                  (148, 151, 164), (246, 246, 246)],
        "top": [(10, 9, 60), (190, 199, 222), (178, 188, 211), (154, 179, 212), (146, 172, 204),
                (138, 168, 207), (135, 165, 204), (125, 167, 210), (98, 142, 185), (100, 148, 198),
                (106, 155, 204), (117, 161, 208)],
        "bottom": [(117, 161, 208), (127, 170, 218), (135, 176, 220), (142, 184, 228), (147, 191, 225),
                   (153, 198, 231), (157, 204, 226), (166, 213, 233), (186, 210, 215), (62, 86, 90),
                   (197, 197, 197)],
    },
}

_SHADOW_LEFT = {5: (252, 252, 252), 6: (245, 245, 245), 7: (235, 235, 235), 8: (225, 225, 225),
                9: (214, 214, 214), 10: (206, 206, 206), 11: (201, 201, 201), 12: (199, 199, 199),
                13: (199, 199, 199), 14: (198, 198, 198), 15: (198, 198, 198), 16: (197, 197, 197),
                17: (197, 197, 197)}
# The shadow row under the pill, the same in all three faces; the right half mirrors the left.
_SHADOW = {**_SHADOW_LEFT, **{WIDTH - 1 - c: colour for c, colour in _SHADOW_LEFT.items()}}

# Rows given outright: face -> picture row -> {picture column: colour}.
SAMPLE_ROWS = {
    "Normal": {
        0: {6: (254, 254, 254), 7: (230, 230, 230), 8: (172, 172, 172), 9: (122, 122, 122),
            10: (108, 108, 108), 11: (107, 107, 107), 12: (111, 111, 111), 13: (111, 111, 113),
            14: (112, 112, 114), 15: (102, 104, 103), 16: (107, 109, 108), 17: (106, 105, 103)},
        16: {1: (246, 246, 246), 2: (214, 214, 214), 3: (123, 123, 123), 4: (141, 141, 141),
             5: (228, 228, 228), 6: (240, 240, 240), 7: (246, 246, 246), 8: (254, 254, 254),
             9: (254, 254, 254), 10: (254, 254, 255), 12: (254, 254, 255), 14: (254, 254, 255),
             16: (254, 254, 255), 18: (254, 254, 255), 20: (254, 254, 255), 22: (254, 254, 255),
             24: (254, 254, 255)},
        21: _SHADOW,
    },
    "Hot": {
        0: {6: (254, 254, 254), 7: (229, 229, 230), 8: (165, 165, 169), 9: (94, 94, 108), 10: (41, 39, 72),
            11: (12, 13, 55), 12: (6, 7, 55), 13: (5, 6, 54), 14: (6, 6, 58), 15: (7, 8, 65), 16: (7, 7, 69),
            17: (8, 6, 69)},
        1: {5: (239, 239, 240), 6: (140, 138, 163), 7: (47, 52, 110), 8: (26, 31, 102), 9: (99, 106, 155),
            10: (157, 162, 201), 11: (189, 191, 226), 12: (198, 201, 232), 13: (204, 211, 239),
            14: (204, 211, 239), 15: (201, 213, 240), 16: (201, 213, 240), 17: (201, 212, 241)},
        21: _SHADOW,
    },
    "Pressed": {21: _SHADOW},
}

# The white highlight of the normal face's bottom edge runs on into its corners, dithered:
# (column, row) pairs left white inside the outline.
NORMAL_WHITES = {(11, 16), (13, 16), (15, 16), (17, 16), (19, 16), (21, 16), (23, 16),
                 (16, 17), (18, 17), (20, 17), (19, 18), (21, 18)}

WHITE = (255, 255, 255)


def inside(column, row):
    return OUTLINE_BEGIN[row] <= column <= OUTLINE_END[row]


def picture(face):
    bands = BANDS[face]
    by_column = bands["left"] + bands["right"][1:]   # row 10, columns 0..33
    by_row = bands["top"] + bands["bottom"][1:]      # column 17, rows 0..21
    interior = by_column[MIDDLE_COLUMN]
    assert interior == by_row[MIDDLE_ROW], face

    column_top = [min(r for r in range(HEIGHT) if inside(c, r)) for c in range(WIDTH)]
    column_bottom = [max(r for r in range(HEIGHT) if inside(c, r)) for c in range(WIDTH)]

    def shaded(c, r):
        # The column and row colours for the pixel's depth inside the outline.
        if c <= MIDDLE_COLUMN:
            equivalent_column = min(MIDDLE_COLUMN, c - OUTLINE_BEGIN[r])
        else:
            equivalent_column = max(MIDDLE_COLUMN, WIDTH - 1 - (OUTLINE_END[r] - c))
        if r <= MIDDLE_ROW:
            equivalent_row = min(MIDDLE_ROW, r - column_top[c])
        else:
            equivalent_row = max(MIDDLE_ROW + 1, HEIGHT - 1 - (column_bottom[c] - r))
        # The stronger of the two departures from the interior wins, so that the rim and the
        # halo of the sides and of the top and bottom never mix into colours of their own.
        column_delta = [a - i for a, i in zip(by_column[equivalent_column], interior)]
        row_delta = [b - i for b, i in zip(by_row[equivalent_row], interior)]
        delta = max(column_delta, row_delta, key=lambda d: sum(abs(x) for x in d))
        return tuple(max(0, min(255, i + d)) for i, d in zip(interior, delta))

    whites = NORMAL_WHITES if face == "Normal" else set()
    image = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    for r in range(HEIGHT):
        for c in range(WIDTH):
            if not inside(c, r):
                continue
            colour = shaded(c, r)
            if r == MIDDLE_ROW:
                colour = by_column[c]
            if c == MIDDLE_COLUMN:
                colour = by_row[r]
            colour = SAMPLE_ROWS[face].get(r, {}).get(c, colour)
            if (c, r) in whites:
                colour = WHITE
            elif colour == WHITE:
                colour = (254, 254, 254)
            image[r][c] = colour
    return image, interior, bands


def piece(image, rows, columns, top):
    entries = []
    for r in rows:
        for c in columns:
            if image[r][c] != WHITE:
                x = c if c <= MIDDLE_COLUMN and columns[0] == 0 else c - WIDTH
                y = r if top else r - HEIGHT
                entries.append((x, y, image[r][c]))
    return entries


def colour_ref(rgb):
    r, g, b = rgb
    return f"0x{b:02X}{g:02X}{r:02X}u"


def cpp_entries(name, entries):
    lines = [f"const RoundPieceEntry {name}[] = {{"]
    for i in range(0, len(entries), 4):
        chunk = entries[i:i + 4]
        lines.append("    " + " ".join(f"{{{x}, {y}, {colour_ref(c)}}}," for x, y, c in chunk))
    lines.append("};")
    return lines


def cpp_colours(colours):
    return "{" + ", ".join(colour_ref(c) for c in colours) + "}"


def generate():
    out = ["// Generated by roundfaces.py from the colours it holds; do not edit by hand.", "",
           '#include "controls/button/roundfaces.h"', "", "namespace {", ""]
    faces = []
    for face in ("Normal", "Hot", "Pressed"):
        image, interior, bands = picture(face)
        split = TOP_PART_END[face]
        left, right = list(range(0, MIDDLE_COLUMN + 1)), list(range(MIDDLE_COLUMN, WIDTH))
        top, bottom = list(range(0, split + 1)), list(range(split, HEIGHT))
        pieces = {
            "TopLeft": piece(image, top, left, True),
            "BottomLeft": piece(image, bottom, left, False),
            "TopRight": piece(image, top, right, True),
            "BottomRight": piece(image, bottom, right, False),
        }
        for part, entries in pieces.items():
            out += cpp_entries(f"{face}{part}", entries) + [""]
        faces.append((face, interior, bands))
    out += ["} // namespace", "", "namespace RoundFaces {", ""]
    for face, interior, bands in faces:
        out += [f"const RoundFace {face}{{",
                f"    {face}TopLeft, {face}BottomLeft, {face}TopRight, {face}BottomRight,",
                f"    {colour_ref(interior)},",
                f"    {cpp_colours(bands['left'])},",
                f"    {cpp_colours(bands['right'])},",
                f"    {cpp_colours(bands['top'])},",
                f"    {cpp_colours(bands['bottom'])},",
                "};", ""]
    out += ["} // namespace RoundFaces", ""]
    return "\n".join(out)


if __name__ == "__main__":
    target = Path(__file__).with_suffix(".cpp")
    target.write_text(generate(), encoding="utf-8")
