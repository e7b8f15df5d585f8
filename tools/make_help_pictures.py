#!/usr/bin/env python3
"""Writes the delivered help pictures (HP-GL, *.plt) and their index zel13.dbh into data/.

The pictures use only the commands the program draws itself: IN, SP, PU, PD, CI, SI, DI, LB,
CS, AA and PE. The picture area is 160 x 120 mm; one plotter unit is 0.025 mm (40 per mm).
"seite" writes its wave lines as encoded polylines (PE).

Usage: tools/make_help_pictures.py [data folder]   (default: the data folder of this tree)
"""
import math
import os
import sys

UNITS_PER_MM = 40
ETX = "\x03"

# Pens and what they draw: 7 white outlines, 2 yellow dimensions, 4 cyan centre and helper
# lines, 1 red working points, 3 green titles.
OUTLINE, DIMENSION, HELPER, POINT, TITLE = 7, 2, 4, 1, 3


def pu(mm):
    return int(round(mm * UNITS_PER_MM))


class Picture:
    def __init__(self):
        self.out = ["IN;"]
        self.pen = None

    def select(self, pen):
        if pen != self.pen:
            self.out.append("SP%d;" % pen)
            self.pen = pen

    def polyline(self, points, pen=OUTLINE):
        self.select(pen)
        (x, y), rest = points[0], points[1:]
        self.out.append("PU%d,%d;" % (pu(x), pu(y)))
        self.out.append("PD" + ",".join("%d,%d" % (pu(a), pu(b)) for a, b in rest) + ";")
        self.out.append("PU;")

    def line(self, x1, y1, x2, y2, pen=OUTLINE):
        self.polyline([(x1, y1), (x2, y2)], pen)

    def rectangle(self, x1, y1, x2, y2, pen=OUTLINE):
        self.polyline([(x1, y1), (x2, y1), (x2, y2), (x1, y2), (x1, y1)], pen)

    def circle(self, x, y, r, pen=OUTLINE):
        self.select(pen)
        self.out.append("PU%d,%d;CI%d;" % (pu(x), pu(y), pu(r)))

    def arc(self, cx, cy, r, start, sweep, pen=OUTLINE):
        """Arc around (cx, cy) from the angle `start` (degrees) through `sweep`."""
        self.select(pen)
        x = cx + r * math.cos(math.radians(start))
        y = cy + r * math.sin(math.radians(start))
        self.out.append("PU%d,%d;PD;AA%d,%d,%g;PU;" % (pu(x), pu(y), pu(cx), pu(cy), sweep))

    def label(self, x, y, text, height=3.0, pen=DIMENSION, angle=0):
        """Text whose lower left corner is (x, y); `height` in mm (width 0.7 of it)."""
        self.select(pen)
        run, rise = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        self.out.append("SI%.3f,%.3f;DI%.4f,%.4f;" % (height * 0.07, height * 0.1, run, rise))
        self.out.append("PU%d,%d;LB%s%s" % (pu(x), pu(y), text, ETX))
        self.out.append("DI1,0;")

    def arrow_head(self, x, y, dx, dy, pen=DIMENSION):
        """Arrow head at (x, y) pointing along (dx, dy)."""
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        size, half = 2.5, 0.8
        left = (x - ux * size - uy * half, y - uy * size + ux * half)
        right = (x - ux * size + uy * half, y - uy * size - ux * half)
        self.polyline([left, (x, y), right], pen)

    def dimension(self, x1, y1, x2, y2, text, offset=(0, 2), pen=DIMENSION, height=3.0):
        """A dimension line with arrow heads at both ends and its text beside the middle."""
        self.line(x1, y1, x2, y2, pen)
        self.arrow_head(x2, y2, x2 - x1, y2 - y1, pen)
        self.arrow_head(x1, y1, x1 - x2, y1 - y2, pen)
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        self.label(mx + offset[0], my + offset[1], text, height, pen)

    def encoded(self, points, pen=OUTLINE):
        """A polyline as encoded data: the first point absolute with the pen up, then steps."""
        self.select(pen)
        data = "PE<=" + encode(pu(points[0][0])) + encode(pu(points[0][1]))
        x, y = pu(points[0][0]), pu(points[0][1])
        for a, b in points[1:]:
            nx, ny = pu(a), pu(b)
            data += encode(nx - x) + encode(ny - y)
            x, y = nx, ny
        self.out.append(data + ";PU;")

    def text(self):
        return "".join(self.out) + "SP0;"


def encode(number):
    """One number of an encoded polyline: base 64, the sign in the lowest bit."""
    value = abs(number) * 2 + (1 if number < 0 else 0)
    digits = ""
    while value >= 64:
        digits += chr(63 + value % 64)
        value //= 64
    return digits + chr(191 + value)


# The wave spring of the pictures: outer and inner diameter, thickness, waves, free length.
DE, DI, T, WAVES = 56.0, 40.0, 2.0, 3


def spring_picture():
    """Plan view with De, Di, b and the waves; side view with t, L0, L1, L2 and the plates."""
    p = Picture()
    p.label(4, 112, "Wellfeder", 5, TITLE)
    # Plan view.
    cx, cy = 36.0, 56.0
    p.line(cx - 34, cy, cx + 34, cy, HELPER)
    p.line(cx, cy - 34, cx, cy + 34, HELPER)
    p.circle(cx, cy, DE / 2)
    p.circle(cx, cy, DI / 2)
    # Wave crests (+) and troughs (-) around the ring.
    for k in range(2 * WAVES):
        angle = math.radians(90 + k * 180 / WAVES)
        r = (DE + DI) / 4
        x, y = cx + r * math.cos(angle), cy + r * math.sin(angle)
        sign = "+" if k % 2 == 0 else "-"
        p.label(x - 1.2, y - 1.5, sign, 3, POINT)
    p.dimension(cx - DE / 2, cy - 36, cx + DE / 2, cy - 36, "De", (-3, -5))
    p.line(cx - DE / 2, cy, cx - DE / 2, cy - 38, HELPER)
    p.line(cx + DE / 2, cy, cx + DE / 2, cy - 38, HELPER)
    p.dimension(cx - DI / 2, cy + 32, cx + DI / 2, cy + 32, "Di", (-3, 2))
    p.line(cx - DI / 2, cy, cx - DI / 2, cy + 34, HELPER)
    p.line(cx + DI / 2, cy, cx + DI / 2, cy + 34, HELPER)
    p.dimension(cx + DI / 2, cy - 4, cx + DE / 2, cy - 4, "b", (-1, -6))
    p.label(cx - 30, cy + 40, "N = 3 Wellen", 3, POINT)

    # Side view between two plates: the free spring, its height L0 = amplitude + t.
    left, right, floor = 78.0, 122.0, 30.0
    amplitude = 14.0
    top = floor + amplitude + T
    p.rectangle(left - 3, floor - 4, right + 3, floor, HELPER)
    p.rectangle(left - 3, top, right + 3, top + 4, HELPER)
    for edge in (0.0, T):
        points = []
        for i in range(0, 121):
            x = left + (right - left) * i / 120
            phase = 2 * math.pi * 1.5 * i / 120
            points.append((x, floor + edge + amplitude * (1 + math.cos(phase)) / 2))
        p.polyline(points)
    p.line(right + 3, top, right + 10, top, HELPER)
    p.dimension(right + 8, floor, right + 8, top, "L0", (1.5, 4))
    l1, l2 = floor + 12.0, floor + 8.0
    p.line(left, l1, right + 18, l1, POINT)
    p.dimension(right + 16, floor, right + 16, l1, "L1", (1.5, 2), POINT)
    p.line(left, l2, right + 26, l2, POINT)
    p.dimension(right + 24, floor, right + 24, l2, "L2", (1.5, -2), POINT)
    p.dimension(left + 4, floor + T + 6, left + 4, floor, "", (0, 0))
    p.label(left + 6, floor + 1, "t", 3)
    p.label(left - 4, 18, "L0 ungespannt,", 3, DIMENSION)
    p.label(left - 4, 13, "L1 und L2 Arbeitspunkte", 3, POINT)
    return p


def side_picture():
    """The developed side view: one turn unrolled, crests, troughs and the mean diameter."""
    p = Picture()
    p.label(4, 112, "Abwicklung der Wellfeder", 5, TITLE)
    left, right, base = 12.0, 148.0, 40.0
    amplitude = 24.0
    p.line(left, base - 6, right, base - 6, HELPER)
    for edge in (0.0, 3.0):
        points = []
        for i in range(0, 181):
            x = left + (right - left) * i / 180
            phase = 2 * math.pi * WAVES * i / 180
            points.append((x, base + edge + amplitude * (1 - math.cos(phase)) / 2))
        p.encoded(points)
    wave = (right - left) / WAVES
    p.dimension(left, base - 14, left + wave, base - 14, "eine Welle", (-8, -6))
    p.dimension(left, base - 24, right, base - 24, "Umfang = Pi * Dm", (-14, -6))
    p.dimension(left + wave / 2 - 4, base + 3, left + wave / 2 - 4, base + amplitude + 3,
                "h", (-5, 0))
    p.label(left + wave / 2 - 2, base + amplitude + 7, "Wellenberg", 3, POINT)
    p.label(left + wave - 6, base - 4, "Wellental", 3, POINT)
    p.label(12, 96, "Dm = (De + Di) / 2,  N Wellen auf dem Umfang", 3, DIMENSION)
    return p


def drawing_picture():
    """The parts of the production drawing sheet."""
    p = Picture()
    p.label(4, 112, "Fertigungszeichnung", 5, TITLE)
    p.rectangle(6, 6, 154, 104)
    p.rectangle(10, 10, 150, 100, HELPER)
    # Title block at the lower right.
    p.rectangle(96, 10, 150, 34)
    for y in (18, 26):
        p.line(96, y, 150, y)
    p.line(120, 10, 120, 34)
    p.label(98, 12, "Name, Nummer", 2.5)
    p.label(98, 28, "Logo", 2.5)
    # Plan view and side view of the spring.
    p.circle(36, 70, 20)
    p.circle(36, 70, 14)
    points = []
    for i in range(0, 61):
        x = 64 + 40 * i / 60
        points.append((x, 62 + 8 * (1 + math.cos(2 * math.pi * 1.5 * i / 60)) / 2))
    p.polyline(points)
    p.line(64, 60, 104, 60, HELPER)
    # Table of values at the lower left.
    p.rectangle(14, 14, 70, 40)
    for y in (20, 26, 32):
        p.line(14, y, 70, y)
    p.line(40, 14, 40, 40)
    labels = [(30, 94, "Draufsicht"), (70, 80, "Seitenansicht"), (18, 42, "Wertetabelle"),
              (110, 36, "Schriftfeld"), (116, 90, "Rahmen")]
    for x, y, text in labels:
        p.label(x, y, text, 3, POINT)
    p.arrow_head(150, 86, 10, -10, POINT)
    p.line(130, 94, 150, 86, POINT)
    return p


def diagram_picture():
    """The characteristic diagram: force over deflection with the working points."""
    p = Picture()
    p.label(4, 112, "Kennlinie F(s)", 5, TITLE)
    x0, y0, width, height = 22.0, 18.0, 120.0, 80.0
    p.polyline([(x0, y0 + height + 4), (x0, y0), (x0 + width + 4, y0)], OUTLINE)
    p.arrow_head(x0, y0 + height + 6, 0, 1, OUTLINE)
    p.arrow_head(x0 + width + 6, y0, 1, 0, OUTLINE)
    p.label(x0 - 10, y0 + height - 2, "F", 4, OUTLINE)
    p.label(x0 + width + 4, y0 + 3, "s", 4, OUTLINE)
    p.label(x0 + 4, y0 + height - 12, "L = L0 - s", 3, HELPER)

    def force(s):  # a slightly progressive curve over s = 0..1
        return 0.8 * s + 0.2 * s ** 3

    curve = [(x0 + width * i / 50, y0 + height * force(i / 50)) for i in range(51)]
    p.polyline(curve, DIMENSION)
    for s, name in ((0.3, "1"), (0.55, "2"), (0.8, "n"), (1.0, "c")):
        x, y = x0 + width * s, y0 + height * force(s)
        p.line(x, y0, x, y, HELPER)
        p.line(x0, y, x, y, HELPER)
        p.circle(x, y, 1.5, POINT)
        p.label(x - 6, y + 3, "F" + name, 3, POINT)
        p.label(x - 2, y0 - 6, "s" + name, 3, POINT)
    p.label(x0 + 4, y0 + height - 6, "c: Block, L = Lc", 3, HELPER)
    return p


PICTURES = [
    ("feder", "Wellfeder: De, Di, b, t, L0, L1, L2, Wellen", spring_picture),
    ("seite", "Abwicklung: Wellen, Wellenberg und Wellental", side_picture),
    ("zeichng", "Teile der Fertigungszeichnung", drawing_picture),
    ("kennlin", "Kennlinie F(s) mit den Arbeitspunkten", diagram_picture),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    index = []
    for name, description, draw in PICTURES:
        with open(os.path.join(folder, name + ".plt"), "wb") as out:
            out.write(draw().text().encode("latin-1"))
        index.append('"%s","%s"\r\n' % (name, description))
    with open(os.path.join(folder, "zel13.dbh"), "wb") as out:
        out.write("".join(index).encode("latin-1"))


if __name__ == "__main__":
    main()
