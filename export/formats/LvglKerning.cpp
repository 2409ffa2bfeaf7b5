/*
 * Carries kerning pairs into LVGL's C source and its binary table, and reads them back from both.
 * For writing, kernPlanen turns code points into glyph ids and pixels into signed bytes under one
 * common scale; kernC and kernBin then print that same Kernplan, so the two outputs hold the same
 * pairs. For reading, kernCLesen and kernBinLesen reduce their input to id pairs and raw bytes,
 * which the local zuordnen turns into characters and whole pixels in schrift.kerning. The
 * Rohschrift must have its glyphs and its zuordnung filled by then. kernPlanen does not call
 * kernPruefen, so the check on the advance is a separate call.
 */
#include "export/formats/LvglKerning.hpp"

#include "export/CQuelltext.hpp"
#include "export/Zahltext.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Lvgl::intern {
namespace {

constexpr int BYTE_MAX = 127;
constexpr std::size_t MAX_GELESENE_PAARE = 1U << 20;

// Whole pixels in 1/16 at a scale of `skala` / 16, rounded to the nearest pixel.
[[nodiscard]] int pixel(int wert, int skala)
{
    // The division cuts toward zero, then half a pixel rounds away from zero on both sides. 80 at
    // scale 32 is 160 sixteenths, and 168 / 16 gives 10 pixels; -8 at scale 16 gives -(16 / 16),
    // so -1.
    const int sechzehntel = wert * skala / 16;
    return sechzehntel >= 0 ? (sechzehntel + 8) / 16 : -((-sechzehntel + 8) / 16);
}

// Each glyph id's characters, from the maps that were read.
[[nodiscard]] std::vector<std::vector<std::uint32_t>> zeichenJeId(const Rohschrift& roh)
{
    std::vector<std::vector<std::uint32_t>> z(roh.glyphen.size());
    for (const auto& [zeichen, id] : roh.zuordnung) {
        // An id past the glyph table is dropped here; a kerning pair that names it fails later in
        // zuordnen.
        if (id < z.size()) {
            z[id].push_back(zeichen);
        }
    }
    return z;
}

// Expects ids and werte to run in parallel, one value per pair. On an error, pairs already added
// stay in `schrift`, so a caller has to discard the font, as mitKerningC and mitKerningBin do.
Status zuordnen(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& ids, const std::vector<int>& werte,
                int skala, const Rohschrift& roh, GeraeteSchrift& schrift)
{
    const auto zeichen = zeichenJeId(roh);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto [l, r] = ids[i];
        // Id 0 is reserved and stands for no glyph, so it is as wrong here as an id beyond the
        // table. The message names the left id if that one is bad, otherwise the right.
        if (l == 0 || r == 0 || l >= zeichen.size() || r >= zeichen.size()) {
            return Status::fehler("Kerningpaar " + std::to_string(i) + ": Glyph-Nummer " +
                                  std::to_string(l == 0 || l >= zeichen.size() ? l : r) + " gibt es nicht");
        }
        const int wert = pixel(werte[i], skala);
        // Several characters may share a glyph: each pair of them is a pair, but not
        // without bound, whatever a file's maps claim.
        if (zeichen[l].size() * zeichen[r].size() > MAX_GELESENE_PAARE - schrift.kerning.size()) {
            return Status::fehler("mehr als " + std::to_string(MAX_GELESENE_PAARE) + " Kerningpaare");
        }
        for (const auto zl : zeichen[l]) {
            for (const auto zr : zeichen[r]) {
                if (wert != 0) {
                    schrift.kerning.push_back({zl, zr, wert});
                }
            }
        }
    }
    // The ids rise with the code points only in fonts numbered that way, and one glyph may carry
    // several characters, so the order is made anew by character.
    std::sort(schrift.kerning.begin(), schrift.kerning.end(),
              [](const auto& a, const auto& b) { return std::pair(a.links, a.rechts) < std::pair(b.links, b.rechts); });
    schrift.mitKerning = true;
    return erledigt();
}

} // namespace

// Looks up the advance of each pair's left character. An advance of 5 with kerning -5 leaves 0 and
// passes, with -6 it fails. A pair whose left character is not in the font is passed over, as
// kernPlanen drops it anyway.
Status kernPruefen(const GeraeteSchrift& schrift)
{
    std::vector<std::pair<std::uint32_t, int>> vorschub;
    for (const auto& g : schrift.glyphen) {
        vorschub.emplace_back(g.zeichen, g.vorschub);
    }
    std::sort(vorschub.begin(), vorschub.end());
    for (const auto& p : schrift.kerning) {
        // INT_MIN sorts before any real advance, so the search lands on the first entry of that
        // code point.
        const auto l = std::lower_bound(vorschub.begin(), vorschub.end(), std::pair(p.links, INT_MIN));
        if (l != vorschub.end() && l->first == p.links && l->second + p.wert < 0) {
            return Status::fehler("Kerning " + Zahltext::unicodeText(p.links) + " " + Zahltext::unicodeText(p.rechts) +
                                  " " + std::to_string(p.wert) + " macht den Vorschub " + std::to_string(l->second) +
                                  " negativ, LVGL rechnet ihn ohne Vorzeichen");
        }
    }
    return erledigt();
}

Kernplan kernPlanen(const GeraeteSchrift& schrift)
{
    Kernplan plan;
    const auto glyphen = nachZeichen(schrift);
    // Ids run from 1 to N, so 255 glyphs still end at id 255 and fit a byte; the 256th needs two.
    plan.breiteIds = glyphen.size() > 255;
    const auto zeichen = zeichenListe(glyphen);
    // Position in the rising list plus 1, the numbering of nachZeichen. 0 means the font lacks the
    // character. The binary search depends on the list being sorted.
    const auto id = [&](std::uint32_t z) -> std::uint32_t {
        const auto s = std::lower_bound(zeichen.begin(), zeichen.end(), z);
        return s != zeichen.end() && *s == z ? static_cast<std::uint32_t>(s - zeichen.begin()) + 1 : 0;
    };
    int groesster = 0;
    std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, int>> paare;
    for (const auto& p : schrift.kerning) {
        const auto l = id(p.links);
        const auto r = id(p.rechts);
        // Pairs that are dropped do not count toward `groesster`, so a large value on a missing
        // character cannot coarsen the scale of the others.
        if (l != 0 && r != 0 && p.wert != 0) {
            paare.push_back({{l, r}, p.wert});
            groesster = std::max(groesster, std::abs(p.wert));
        }
    }
    std::sort(paare.begin(), paare.end());
    // 16 / teiler sixteenths per pixel: exact while a value fits a signed byte.
    int teiler = 1;
    // With 7 as the largest value, 7 * 16 = 112 fits and the scale stays 16. With 8, 128 is too
    // much, so teiler becomes 2, the byte 64 and the scale 32. At teiler 16 a byte holds whole
    // pixels, up to 127.
    while (teiler < 16 && groesster * 16 / teiler > BYTE_MAX) {
        teiler *= 2;
    }
    plan.skala = 16 * teiler;
    for (const auto& [ids, wert] : paare) {
        plan.ids.push_back(ids);
        // The clamp matters for values that do not fit even at teiler 16: 200 pixels become 127.
        plan.werte.push_back(std::clamp(wert * 16 / teiler, -BYTE_MAX - 1, BYTE_MAX));
    }
    return plan;
}

// The two arrays come before the struct, since its initialiser names them. The id type and
// glyph_ids_size both follow breiteIds and must agree, because LVGL picks the width to read from
// glyph_ids_size.
std::string kernC(const Kernplan& plan)
{
    if (plan.leer()) {
        return {};
    }
    std::string s = "/* Kerning: Glyph-Nummern links, rechts; Werte in 1/16 Pixel mal kern_scale / 16 */\n";
    s += std::string("static const ") + (plan.breiteIds ? "uint16_t" : "uint8_t") + " kern_pair_glyph_ids[] = {\n";
    for (std::size_t i = 0; i < plan.ids.size(); ++i) {
        s.append("    ").append(std::to_string(plan.ids[i].first)).append(", ");
        s.append(std::to_string(plan.ids[i].second)).append(",\n");
    }
    s += "};\n\nstatic const int8_t kern_pair_values[] = {\n";
    for (std::size_t i = 0; i < plan.werte.size(); ++i) {
        s.append(i % 12 == 0 ? "    " : " ").append(std::to_string(plan.werte[i])).append(",");
        // Twelve values to a line; the second condition closes a last line that is not full.
        if (i % 12 == 11 || i + 1 == plan.werte.size()) {
            s.append("\n");
        }
    }
    s += "};\n\nstatic const lv_font_fmt_txt_kern_pair_t kern_pairs = {\n"
         "    .glyph_ids = kern_pair_glyph_ids,\n    .values = kern_pair_values,\n    .pair_cnt = " +
         std::to_string(plan.ids.size()) + ",\n    .glyph_ids_size = " + (plan.breiteIds ? "1" : "0") + "\n};\n\n";
    return s;
}

// The first 8 bytes are the length and the tag; what follows is laid out as kernBinLesen expects
// it. Two pairs with byte ids take 16 bytes up to the count, then 4 for ids and 2 for values.
std::string kernBin(const Kernplan& plan)
{
    if (plan.leer()) {
        return {};
    }
    std::string s;
    le(s, 0, 4);
    s += "kern";
    le(s, 0, 1); // format 0: pairs
    le(s, 0, 3);
    le(s, static_cast<std::uint32_t>(plan.ids.size()), 4);
    for (const auto& [l, r] : plan.ids) {
        le(s, l, plan.breiteIds ? 2 : 1);
        le(s, r, plan.breiteIds ? 2 : 1);
    }
    for (const int w : plan.werte) {
        // Two's complement in one byte: -16 is written as 0xF0.
        le(s, static_cast<std::uint32_t>(w) & 0xFFU, 1);
    }
    auf4(s);
    // Fills the length left at 0 above. It comes after auf4 so that the length covers whatever
    // that appended.
    setzenLe(s, 0, static_cast<std::uint32_t>(s.size()));
    return s;
}

// A source whose kern_dsc is missing or NULL is a success with no pairs, and the font is still
// marked as holding kerning.
Status kernCLesen(const std::string& code, const std::vector<CQuelltext::Feld>& dsc, const Rohschrift& roh,
                  GeraeteSchrift& schrift)
{
    schrift.mitKerning = true;
    const auto kernDsc = CQuelltext::wert(dsc, "kern_dsc");
    const std::string_view name = kernDsc ? CQuelltext::name(*kernDsc) : std::string_view{};
    if (name.empty() || name == "NULL") {
        return erledigt();
    }
    const auto klassen = CQuelltext::zahl(CQuelltext::wert(dsc, "kern_classes").value_or("0"));
    if (klassen.value_or(0) != 0) {
        return Status::fehler("Kerning nach Klassen wird nicht gelesen");
    }
    const auto skala = CQuelltext::zahl(CQuelltext::wert(dsc, "kern_scale").value_or(""));
    const auto paarText = CQuelltext::initialisierer(code, name);
    // The fields point into this text, so it lives as long as they are read.
    std::string geklammert;
    if (paarText) {
        geklammert.reserve(paarText->size() + 2);
        geklammert.append(1, '{').append(*paarText).append(1, '}');
    }
    const auto paar = paarText ? CQuelltext::datensatz(geklammert) : std::nullopt;
    // The bounds are those of a 16-bit kern_scale. They also keep the product in `pixel` small: at
    // most 128 * 65535 in size.
    if (!skala || *skala < 0 || *skala > 0xFFFF || !paar) {
        return Status::fehler("kern_dsc: " + std::string(name) + " oder kern_scale unlesbar");
    }
    // Two steps: the field in the pair struct gives the name of an array, and that array's
    // initialiser in the source gives the numbers, each checked against min and max.
    const auto feldArray = [&](std::string_view feld, std::int64_t min, std::int64_t max) {
        const auto w = CQuelltext::wert(*paar, feld);
        const auto inhalt = w ? CQuelltext::initialisierer(code, CQuelltext::name(*w)) : std::nullopt;
        return inhalt ? CQuelltext::zahlen(*inhalt, min, max)
                      : Ergebnis<std::vector<std::int64_t>>::fehler(std::string(feld) + " fehlt");
    };
    const auto ids = feldArray("glyph_ids", 0, 0xFFFF);
    const auto werte = feldArray("values", -128, 127);
    const auto anzahl = CQuelltext::zahl(CQuelltext::wert(*paar, "pair_cnt").value_or(""));
    if (!ids || !werte) {
        return Status::fehler("kern_pairs: " + (ids ? werte.meldung() : ids.meldung()));
    }
    // The sign is tested before the casts, as a negative count would turn into a huge one. Three
    // pairs need 6 ids and 3 values; longer arrays pass and their rest is ignored.
    if (!anzahl || *anzahl < 0 || static_cast<std::size_t>(*anzahl) * 2 > ids->size() ||
        static_cast<std::size_t>(*anzahl) > werte->size()) {
        return Status::fehler("kern_pairs: pair_cnt passt nicht zu glyph_ids und values");
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> paare;
    std::vector<int> w;
    for (std::int64_t i = 0; i < *anzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The ids lie flat, left before right: pair 2 is at positions 4 and 5.
        paare.emplace_back(static_cast<std::uint32_t>((*ids)[2 * k]), static_cast<std::uint32_t>((*ids)[2 * k + 1]));
        w.push_back(static_cast<int>((*werte)[k]));
    }
    return zuordnen(paare, w, static_cast<int>(*skala), roh, schrift);
}

Status kernBinLesen(std::span<const std::uint8_t> t, bool breiteIds, int skala, const Rohschrift& roh,
                    GeraeteSchrift& schrift)
{
    // format, 3 bytes of padding, the number of pairs, then the ids and the values. A font
    // without the table has no pairs.
    if (t.empty()) {
        schrift.mitKerning = true;
        return erledigt();
    }
    if (t.size() < 8) {
        return Status::fehler("die Tabelle kern ist abgeschnitten");
    }
    if (t[0] != 0) {
        return Status::fehler("Kerning nach Klassen (kern-Format " + std::to_string(t[0]) + ") wird nicht gelesen");
    }
    // The top byte is widened to unsigned before the shift, which could otherwise reach the sign
    // bit of an int.
    const std::uint32_t n = t[4] | (t[5] << 8) | (t[6] << 16) | (static_cast<std::uint32_t>(t[7]) << 24);
    const std::size_t idBytes = breiteIds ? 2 : 1;
    // Divides the space instead of multiplying n, so a huge count cannot overflow. A pair takes 3
    // bytes, or 5 with wide ids: 7 bytes after the head hold at most two narrow pairs, and the
    // spare byte is left unread.
    if (n > (t.size() - 8) / (2 * idBytes + 1)) {
        return Status::fehler("die Tabelle kern nennt " + std::to_string(n) + " Paare, mehr als sie fasst");
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> paare;
    std::vector<int> werte;
    const auto id = [&](std::size_t stelle) {
        return breiteIds ? static_cast<std::uint32_t>(t[stelle] | (t[stelle + 1] << 8)) : t[stelle];
    };
    for (std::size_t i = 0; i < n; ++i) {
        // The values start after the last id. With two wide pairs the ids are at 8, 10, 12 and 14
        // and the values at 16 and 17.
        paare.emplace_back(id(8 + 2 * idBytes * i), id(8 + 2 * idBytes * i + idBytes));
        werte.push_back(static_cast<std::int8_t>(t[8 + 2 * idBytes * n + i]));
    }
    return zuordnen(paare, werte, skala, roh, schrift);
}

// A font that already failed passes through with its own message, its kerning unread. If the
// kerning fails, the half-filled font is given up for the message.
Ergebnis<GeraeteSchrift> mitKerningC(Ergebnis<GeraeteSchrift> schrift, const std::string& code,
                                     const std::vector<CQuelltext::Feld>& dsc, const Rohschrift& roh)
{
    if (schrift) {
        if (auto ok = kernCLesen(code, dsc, roh, *schrift); !ok) {
            return Ergebnis<GeraeteSchrift>::fehler(ok.meldung());
        }
    }
    return schrift;
}

Ergebnis<GeraeteSchrift> mitKerningBin(Ergebnis<GeraeteSchrift> schrift, std::span<const std::uint8_t> tabelle,
                                       bool breiteIds, int skala, const Rohschrift& roh)
{
    if (schrift) {
        if (auto ok = kernBinLesen(tabelle, breiteIds, skala, roh, *schrift); !ok) {
            return Ergebnis<GeraeteSchrift>::fehler(ok.meldung());
        }
    }
    return schrift;
}

} // namespace Lvgl::intern
