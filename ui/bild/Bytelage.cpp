/*
 * Turns a cell of the drawing grid into the text that tells where its pixel ends up in the
 * exported bytes. A row is packed eight pixels at a time, and that value is shown both as drawn
 * and as the table stores it. The shorter tooltip covers the fixed 16x24 table; the longer one
 * starts from its text and adds the byte and bit for another export target. Nothing here keeps
 * state, so each result depends on the arguments alone.
 */
#include "ui/bild/Bytelage.hpp"

#include "export/seed/Tabelle.hpp"
#include "export/seed/Tabellenform.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

namespace Bytelage {
namespace {

QString hex(int wert)
{
    // Only the digits pass through toUpper, so the prefix keeps its small x: 10 gives 0x0A.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// The leftmost of the eight pixels lands in bit 7: with only the first and last set, the result is
// 0x80 | 0x01 = 0x81.
int pixelWert(const Glyphen::Bitmap& bild, int zeile, int ersteSpalte)
{
    unsigned pixel = 0;
    for (int i = 0; i < 8; ++i) {
        if (bild.pixel(zeile, ersteSpalte + i)) {
            pixel |= 0x80U >> static_cast<unsigned>(i);
        }
    }
    return static_cast<int>(pixel);
}

int tabellenWert(const Glyphen::Bitmap& bild, int zeile, int ersteSpalte)
{
    return Export::pixelByte(static_cast<std::uint8_t>(pixelWert(bild, zeile, ersteSpalte)));
}

QString tooltip(const Glyphen::Bitmap& bild, const MODUL_ALLGEMEIN::Dimension& dimension, int code, int zelle)
{
    const int breite = dimension.BREITE;
    // Without a positive width a cell number has no row and column, so the text stays empty.
    if (breite <= 0) {
        return {};
    }
    const auto [zeile, spalte] = Glyphen::zellPunkt(zelle, breite); // from the left, as the export counts
    QString text = QStringLiteral("Zeile %1, Spalte %2 (ab 0, von oben und von links)").arg(zeile).arg(spalte);
    if (dimension.BREITE != Export::TABELLEN_BREITE || dimension.HOEHE != Export::TABELLEN_HOEHE) {
        return text + QStringLiteral("\nDer Export braucht die Dimension 16x24; bei %1x%2 gibt es keine Bytes.")
                          .arg(dimension.BREITE)
                          .arg(dimension.HOEHE);
    }
    if (code < 0 || code >= Export::TABELLEN_CODES) {
        return text + QStringLiteral("\nCode %1 steht nicht in OUT_16x24.asm (nur 0 bis 127).").arg(code);
    }
    const Export::TabellenOrt links = Export::ortInTabelle(Export::linkesByte(code, zeile));
    const Export::TabellenOrt rechts = Export::ortInTabelle(Export::rechtesByte(code, zeile));
    // Two different numbers: the pixels as drawn, and the values the table holds for them.
    text += QStringLiteral("\nPixel der Zeile, wie gezeichnet (Bit 7 links): %1 (Spalten 0–7), %2 (Spalten 8–15)")
                .arg(hex(pixelWert(bild, zeile, 0)), hex(pixelWert(bild, zeile, 8)));
    text += QStringLiteral("\nWerte in der Tabelle, Halbbytes getauscht: %1 (Spalten 0–7), %2 (Spalten 8–15)")
                .arg(hex(tabellenWert(bild, zeile, 0)), hex(tabellenWert(bild, zeile, 8)));
    // Value number and column come from the left byte alone but are stated for both lines, which
    // holds only while ortInTabelle puts both bytes of a row at the same place in their lines.
    text += QStringLiteral("\nIn OUT_16x24.asm: Zeile %1 und Zeile %2, jeweils Wert %3 (ab Spalte %4)")
                .arg(links.zeile)
                .arg(rechts.zeile)
                .arg(links.wert)
                .arg(links.spalte);
    text += spalte < 8 ? QStringLiteral("\nDieser Pixel gehört zum ersten der beiden Bytes.")
                       : QStringLiteral("\nDieser Pixel gehört zum zweiten der beiden Bytes.");
    return text;
}

QString tooltip(const Glyphen::Bitmap& bild, const MODUL_ALLGEMEIN::Dimension& dimension, int code, int zelle,
                const Pruefung::Exportziel& ziel)
{
    QString text = tooltip(bild, dimension, code, zelle);
    const int breite = dimension.BREITE;
    // For the table itself, or a size dimensionPruefen rejects, the first text stands alone.
    if (ziel.tabelle || breite <= 0 || !Export::dimensionPruefen(breite, dimension.HOEHE)) {
        return text;
    }
    if (!Pruefung::imExport(ziel, code)) {
        return text + QStringLiteral("\nExportieren als: Code %1 liegt außerhalb der Codes %2..%3.")
                          .arg(code)
                          .arg(ziel.codes.erster)
                          .arg(ziel.codes.letzter);
    }
    const auto [zeile, spalte] = Glyphen::zellPunkt(zelle, breite);
    // Rows are padded to whole bytes: at width 12 each takes 2, so row 3, column 9 is byte 3 * 2 +
    // 1 = 7, bit 6.
    const int byte = zeile * ((breite + 7) / 8) + spalte / 8;
    return text + QStringLiteral("\nExportieren als (Zeilen von oben, erstes Pixel im höchsten Bit): Byte %1 von "
                                 "Code %2, Bit %3.")
                      .arg(byte)
                      .arg(code)
                      .arg(7 - spalte % 8);
}

// Columns at which a new byte begins, without the outer edges: 16 gives 8, 20 gives 8 and 16, and
// widths up to 8 give none.
std::vector<int> grenzen(int breite)
{
    std::vector<int> aus;
    for (int s = 8; s < breite; s += 8) {
        aus.push_back(s);
    }
    return aus;
}

} // namespace Bytelage
