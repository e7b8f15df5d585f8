#!/usr/bin/env python3
"""Writes the delivered dBase tables: data/zel9wst.dbf (spring strip materials, sources in
data/materials.md) and an empty data/printout.dbf (named print settings).

Usage: tools/make_material_table.py [data folder]   (default: the data folder of this tree)
"""
import os
import struct
import sys

# dBase III, no memo; the date is fixed so that the files are reproducible.
VERSION = 0x03
DATE = (2026 - 1900, 12, 12)

# 29 fields, read by number by the program: 1-4 texts, 5 E, 6 rho, 7 Rm0, 8 DR0, 9 RmMax,
# 10 RmSlope, 27 allowable bending stress over tensile strength; 11 and 12 hold the shear
# modulus and the highest service temperature for the reader; 13-26 are kept free.
MATERIAL_FIELDS = [
    ("NAME", "C", 20, 0),
    ("STANDARD", "C", 30, 0),
    ("CONDITION", "C", 20, 0),
    ("NOTE", "C", 20, 0),
    ("E_MODULUS", "N", 7, 0),
    ("DENSITY", "N", 6, 2),
    ("RM0", "N", 5, 0),
    ("DR0", "N", 6, 3),
    ("RM_MAX", "N", 5, 0),
    ("RM_SLOPE", "N", 5, 0),
    ("G_MODULUS", "N", 8, 0),
    ("T_MAX", "N", 4, 0),
    ("RESERVE13", "N", 6, 0),
    ("RESERVE14", "N", 6, 0),
    ("RESERVE15", "N", 6, 0),
    ("RESERVE16", "N", 8, 3),
    ("RESERVE17", "N", 6, 0),
    ("RESERVE18", "N", 6, 0),
    ("RESERVE19", "N", 6, 0),
    ("RESERVE20", "N", 6, 0),
    ("RESERVE21", "N", 8, 3),
    ("RESERVE22", "N", 8, 3),
    ("RESERVE23", "N", 8, 3),
    ("RESERVE24", "N", 6, 0),
    ("RESERVE25", "N", 8, 3),
    ("RESERVE26", "N", 8, 3),
    ("SIGZUL_FAC", "N", 5, 3),
    ("BASIS", "C", 15, 0),
    ("NOTE_NO", "N", 3, 0),
]

# name, standard, condition, note, E, rho, Rm0, DR0, RmMax, RmSlope, G, Tmax, factor, basis, note no.
# BASIS says how sure Rm0 is: STD = minimum of a standard, TYP = typical value, PROXY = value of
# another product form (wire, rod), DERIVED = fitted or converted. T_MAX 0 = not found.
MATERIALS = [
    ("C75S +QT", "EN 10132-4 1.1248", "hardened+tempered", "Rm:EN10132 HV(t)",
     206000, 7.85, 1430, 1.0, 1900, 250, 80000, 121, 0.75, "DERIVED HV fit", 1),
    ("C67S +QT", "EN 10132-4 1.1231", "hardened+tempered", "Rm:EN10132 HV(t)",
     206000, 7.85, 1430, 1.0, 1700, 250, 80000, 121, 0.75, "DERIVED HV fit", 2),
    ("SAE 1074/1075 H&T", "AISI 1074/1075 spring strip", "HRC 44-50", "typical, no t-data",
     206000, 7.85, 1386, 1.0, 0, 0, 80000, 121, 0.75, "TYP HRC conv.", 3),
    ("SAE 1095 H&T", "AISI 1095 spring strip", "HRC 48-51", "typical, no t-data",
     206000, 7.85, 1531, 1.0, 0, 0, 80000, 121, 0.75, "TYP HRC conv.", 4),
    ("1.4310 +C1300", "EN 10151 X10CrNi18-8 (301)", "Rm 1300-1500", "class minimum",
     179000, 7.90, 1300, 1.0, 0, 0, 70000, 250, 0.55, "STD class min", 5),
    ("1.4310 +C1500", "EN 10151 X10CrNi18-8 (301)", "Rm 1500-1700", "class min, t<=1.0",
     181000, 7.90, 1500, 1.0, 0, 0, 70000, 250, 0.55, "STD class min", 6),
    ("1.4310 +C1700", "EN 10151 X10CrNi18-8 (301)", "Rm 1700-1900", "class min, t<=0.75",
     184000, 7.90, 1700, 1.0, 0, 0, 70000, 250, 0.55, "STD class min", 7),
    ("17-7PH C/CH900", "1.4568 X7CrNiAl17-7 / 631", "cold rolled (+aged)", "Cond.C min, CHECK",
     203000, 7.80, 1380, 1.0, 0, 0, 75000, 315, 0.75, "STD Cond.C min", 8),
    ("Inconel X-750", "UNS N07750 / 2.4669", "spring temper+aged", "wire data, typ.",
     214000, 8.28, 1241, 1.0, 0, 0, 79300, 371, 0.55, "PROXY wire typ", 9),
    ("Inconel 718", "UNS N07718 / 2.4668", "spring temper", "wire min, typ.",
     200000, 8.25, 1448, 1.0, 0, 0, 80000, 704, 0.55, "PROXY wire min", 10),
    ("Elgiloy", "UNS R30003 ASTM F1058 Gr.1", "cold worked+aged", "typical value",
     210000, 8.40, 1720, 1.0, 0, 0, 83000, 0, 0.55, "TYP", 11),
    ("CuBe2 TH04", "CW101C / UNS C17200", "TH04 (HT)", "rod spec min proxy",
     131000, 8.25, 1172, 1.0, 0, 0, 50000, 120, 0.55, "PROXY rod min", 12),
    ("CuSn8 spring hard", "CW453K / UNS C52100", "HS spring hard", "min, no t-data",
     110000, 8.80, 720, 1.0, 0, 0, 41000, 120, 0.55, "STD-like min", 13),
]

# Fields of the print settings table, one record per named setting.
PRINTOUT_FIELDS = [
    ("NAME", "C", 25, 0),
    ("XSCALE", "N", 10, 4),
    ("YSCALE", "N", 10, 4),
    ("XORIGIN", "N", 6, 0),
    ("YORIGIN", "N", 6, 0),
    ("LANDSCAPE", "L", 1, 0),
    ("MONOCHROM", "L", 1, 0),
    ("VARIABLE", "L", 1, 0),
    ("BORDERLINE", "L", 1, 0),
]


def encode(field, value):
    name, kind, length, decimals = field
    if value is None:
        text = ""
    elif kind == "C":
        text = value.encode("cp850")
        if len(text) > length:
            raise ValueError(f"{name}: {value!r} is longer than {length}")
        return text.ljust(length, b" ")
    elif kind == "L":
        text = "T" if value else "F"
    else:
        text = f"{value:.{decimals}f}"
    raw = text.encode("ascii")
    if len(raw) > length:
        raise ValueError(f"{name}: {value!r} does not fit in {length}")
    return raw.rjust(length, b" ")


def table_bytes(fields, rows):
    header_length = 32 + 32 * len(fields) + 1
    record_length = 1 + sum(f[2] for f in fields)
    out = bytearray(struct.pack("<B3BIHH20x", VERSION, *DATE, len(rows), header_length, record_length))
    for name, kind, length, decimals in fields:
        assert len(name) <= 10
        out += struct.pack("<11sc4xBB14x", name.encode("ascii"), kind.encode("ascii"), length, decimals)
    out += b"\x0d"
    for row in rows:
        record = b" " + b"".join(encode(f, v) for f, v in zip(fields, row))
        assert len(record) == record_length
        out += record
    out += b"\x1a"
    return bytes(out)


def material_row(m):
    name, std, cond, note, e, rho, rm0, dr0, rmmax, slope, g, tmax, factor, basis, number = m
    free = [None] * 14  # fields 13-26
    return [name, std, cond, note, e, rho, rm0, dr0, rmmax, slope, g, tmax, *free, factor, basis, number]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    rows = [material_row(m) for m in MATERIALS]
    assert all(len(r) == len(MATERIAL_FIELDS) for r in rows)
    with open(os.path.join(folder, "zel9wst.dbf"), "wb") as f:
        f.write(table_bytes(MATERIAL_FIELDS, rows))
    with open(os.path.join(folder, "printout.dbf"), "wb") as f:
        f.write(table_bytes(PRINTOUT_FIELDS, []))


if __name__ == "__main__":
    main()
