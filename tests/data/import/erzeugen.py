#!/usr/bin/env python3
"""Writes the two smallest fonts the import tests and fuzz seeds need that no Debian
package ships: klein.ttf (TrueType outlines: "A" a filled square, "B" a bar) and
klein.fnt (a Windows 2.x raster font: "A" and "B" of 6 x 8 pixels, ascent 6) and
klein.fon (that font twice, 8 and 12 pixels high, as the two faces of a Windows .FON).
Run from this folder; the output is committed."""
import struct


def ttf():
    upem = 1000

    def glyph(punkte):
        if not punkte:
            return b""
        xs = [p[0] for p in punkte]
        ys = [p[1] for p in punkte]
        d = struct.pack(">hhhhh", 1, min(xs), min(ys), max(xs), max(ys))
        d += struct.pack(">H", len(punkte) - 1) + struct.pack(">H", 0)
        d += bytes([0x01] * len(punkte))
        x0 = y0 = 0
        dx = b""
        dy = b""
        for x, y in punkte:
            dx += struct.pack(">h", x - x0)
            dy += struct.pack(">h", y - y0)
            x0, y0 = x, y
        d += dx + dy
        return d + (b"\0" if len(d) % 2 else b"")

    # Clockwise outer contours.
    glyphen = [glyph([]), glyph([(100, 0), (100, 700), (600, 700), (600, 0)]),
               glyph([(250, -200), (250, 800), (350, 800), (350, -200)])]
    glyf = b"".join(glyphen)
    loca = b""
    pos = 0
    for g in glyphen:
        loca += struct.pack(">H", pos // 2)
        pos += len(g)
    loca += struct.pack(">H", pos // 2)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, upem, 0, 0,
                       0, -200, 600, 800, 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 700, 100, 100, 600, 1, 0, 0, 0, 0, 0,
                       0, 0, 3)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 3, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = struct.pack(">HhHhHh", 700, 0, 700, 100, 700, 250)
    seg = struct.pack(">HHHHHHH", 4, 4, 2, 0, 0x42, 0xFFFF, 0)
    seg += struct.pack(">HH", 0x41, 0xFFFF) + struct.pack(">hh", 1 - 0x41, 1) + struct.pack(">HH", 0, 0)
    sub = struct.pack(">HHH", 4, 6 + len(seg), 0) + seg
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    tabellen = {b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx, b"loca": loca,
                b"maxp": maxp}
    n = len(tabellen)
    kopf = struct.pack(">IHHHH", 0x00010000, n, 64, 2, n * 16 - 64)
    versatz = 12 + 16 * n
    verzeichnis = b""
    daten = b""
    for tag in sorted(tabellen):
        t = tabellen[tag]
        summe = sum(struct.unpack(">%dI" % ((len(t) + 3) // 4), t + b"\0" * (-len(t) % 4))) & 0xFFFFFFFF
        verzeichnis += struct.pack(">4sIII", tag, summe, versatz + len(daten), len(t))
        daten += t + b"\0" * (-len(t) % 4)
    return kopf + verzeichnis + daten


def fnt(hoehe=8):
    breite, erstes, letztes = 6, 0x41, 0x42
    leer = ["......"] * (hoehe - 8)
    bilder = {
        0x41: ["..##..", ".#..#.", "#....#", "######", "#....#", "#....#", "......", "......"] + leer,
        0x42: ["#####.", "#....#", "#####.", "#....#", "#....#", "#####.", "......", "......"] + leer,
    }
    kopf_laenge = 118
    anzahl = letztes - erstes + 2  # and the extra entry FNT files carry
    tabelle_laenge = anzahl * 4
    bits = kopf_laenge + tabelle_laenge
    glyphdaten = b""
    eintraege = b""
    for c in list(range(erstes, letztes + 1)) + [None]:
        eintraege += struct.pack("<HH", breite, bits + len(glyphdaten))
        zeilen = bilder.get(c, ["." * breite] * hoehe)
        # Columns of 8 pixels, each stored top to bottom.
        glyphdaten += bytes(int(z.replace("#", "1").replace(".", "0").ljust(8, "0"), 2) for z in zeilen)
    name = b"Klein\0"
    groesse = bits + len(glyphdaten) + len(name)
    h = struct.pack("<HI60sHHHHHHHBBBHBHHBHHBBBBHIIIIB", 0x0200, groesse, b"Test", 0, 6, 96, 96, 6, 0, 0,
                    0, 0, 0, 400, 0, breite, hoehe, 0x31, breite, breite, erstes, letztes, 0, 0, 2, 0,
                    bits + len(glyphdaten), 0, bits, 0)
    assert len(h) == kopf_laenge, len(h)
    return h + eintraege + glyphdaten + name


def fon(schriften):
    """A Windows .FON: an NE executable whose RT_FONT resources are the FNT files."""
    schiebung = 4  # offsets and lengths in units of 16 bytes
    tabelle_laenge = 2 + 8 + 12 * len(schriften) + 2
    mz = b"MZ" + b"\0" * 58 + struct.pack("<I", 64)
    # The resource table right after the 64-byte NE header; the resident names follow it.
    ne = b"NE" + b"\0" * 34 + struct.pack("<HH", 64, 64 + tabelle_laenge) + b"\0" * 24
    tabelle_ort = 64 + 64
    ort = (tabelle_ort + tabelle_laenge + 15) // 16 * 16
    eintraege = b""
    daten = b""
    for f in schriften:
        f = f + b"\0" * (-len(f) % 16)
        eintraege += struct.pack("<HHHHHH", (ort + len(daten)) >> schiebung, len(f) >> schiebung, 0x1030,
                                 0x8001 + len(eintraege) // 12, 0, 0)
        daten += f
    tabelle = struct.pack("<H", schiebung) + struct.pack("<HHI", 0x8008, len(schriften), 0) + eintraege
    tabelle += struct.pack("<H", 0)
    kopf = mz + ne + tabelle
    return kopf + b"\0" * (ort - len(kopf)) + daten


open("klein.ttf", "wb").write(ttf())
open("klein.fnt", "wb").write(fnt())
open("klein.fon", "wb").write(fon([fnt(8), fnt(12)]))
