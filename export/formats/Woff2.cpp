/*
 * Packs a TrueType font into a WOFF2 file and unpacks one again. Packing walks the font's table
 * directory once, writing a compact entry for each table while appending its bytes to one stream,
 * then compresses that stream and puts the header, whose sizes are known only by then, in front.
 * Unpacking goes the other way: header, directory, size checks, decompression, then cutting the
 * stream into tables by the directory's lengths. Both directions share the numbered tag list and
 * the size limits. No state is kept between calls, and a failure comes back as the message of an
 * Ergebnis.
 */
#include "export/formats/Woff2.hpp"

#include "export/formats/Sfnt.hpp"
#include "export/formats/Ttf.hpp"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Export {
namespace {

using Sfnt::kennung;

constexpr std::uint32_t SIGNATUR = 0x774F4632; // "wOF2"
constexpr std::uint32_t SAMMLUNG = 0x74746366; // "ttcf"
// The sum of the header fields woff2AusTtf writes; the directory begins right behind it, and the
// reader jumps there.
constexpr std::size_t KOPF = 48;
// This and the entry size below serve only to compute how large the unpacked font is.
constexpr std::size_t SFNT_KOPF = 12;
constexpr std::size_t SFNT_EINTRAG = 16;
// A font the decoder unpacks beyond this is refused rather than filling the memory: the
// largest font of the writer (65,535 glyphs of 255 x 255 checkered pixels) stays far below.
constexpr std::size_t MAX_ENTPACKT = std::size_t{512} << 20;
// Browsers refuse a file that unpacks to more than this many times its size.
constexpr std::size_t MAX_VERHAELTNIS = 100;
// All six low bits of the flag byte set: the list below ends at index 62, so this value is free to
// say that the four letters follow.
constexpr unsigned FREIE_KENNUNG = 63;
// glyf and loca: 3 is the null transform; every other table: 0.
constexpr unsigned GLYF_UNVERWANDELT = 3;

// The tables the format names by a number instead of their four letters, in its order.
constexpr std::array<std::uint32_t, 63> BEKANNTE = {
    kennung("cmap"), kennung("head"), kennung("hhea"), kennung("hmtx"), kennung("maxp"), kennung("name"),
    kennung("OS/2"), kennung("post"), kennung("cvt "), kennung("fpgm"), kennung("glyf"), kennung("loca"),
    kennung("prep"), kennung("CFF "), kennung("VORG"), kennung("EBDT"), kennung("EBLC"), kennung("gasp"),
    kennung("hdmx"), kennung("kern"), kennung("LTSH"), kennung("PCLT"), kennung("VDMX"), kennung("vhea"),
    kennung("vmtx"), kennung("BASE"), kennung("GDEF"), kennung("GPOS"), kennung("GSUB"), kennung("EBSC"),
    kennung("JSTF"), kennung("MATH"), kennung("CBDT"), kennung("CBLC"), kennung("COLR"), kennung("CPAL"),
    kennung("SVG "), kennung("sbix"), kennung("acnt"), kennung("avar"), kennung("bdat"), kennung("bloc"),
    kennung("bsln"), kennung("cvar"), kennung("fdsc"), kennung("feat"), kennung("fmtx"), kennung("fvar"),
    kennung("gvar"), kennung("hsty"), kennung("just"), kennung("lcar"), kennung("mort"), kennung("morx"),
    kennung("opbd"), kennung("prop"), kennung("trak"), kennung("Zapf"), kennung("Silf"), kennung("Glat"),
    kennung("Gloc"), kennung("Feat"), kennung("Sill"),
};

[[nodiscard]] bool glyfOderLoca(std::uint32_t k)
{
    return k == kennung("glyf") || k == kennung("loca");
}

[[nodiscard]] std::size_t aufVier(std::size_t n)
{
    // Rounds up to a multiple of four: 5 becomes 8, while 8 stays 8.
    return (n + 3) & ~std::size_t{3};
}

// A number in as few 7-bit groups as it needs, the highest first, each but the last with
// its top bit set.
void basis128(std::string& s, std::uint32_t w)
{
    int gruppen = 1;
    // Zero still takes one group. The limit of five keeps the shift at 28 or less, within the 32
    // bits. For 300 the loop stops at two groups, and the bytes are 0x82 and 0x2C.
    while (gruppen < 5 && (w >> (7 * gruppen)) != 0) {
        ++gruppen;
    }
    for (int i = gruppen - 1; i >= 0; --i) {
        const unsigned teil = (w >> (7 * i)) & 0x7FU;
        Sfnt::u8(s, i > 0 ? teil | 0x80U : teil);
    }
}

[[nodiscard]] bool basis128Lesen(Sfnt::Leser& l, std::uint32_t& w)
{
    w = 0;
    for (int i = 0; i < 5; ++i) {
        const unsigned b = l.u8();
        // The test of the top seven bits comes before the shift by seven, which would push them
        // out unnoticed.
        if (!l.ok() || (i == 0 && b == 0x80) || (w & 0xFE000000U) != 0) {
            return false; // a leading zero group, or more than 32 bits
        }
        w = (w << 7) | (b & 0x7FU);
        if ((b & 0x80U) == 0) {
            return true;
        }
    }
    // Reached when the fifth byte still announces another one.
    return false;
}

// No offset is kept: a table begins where the lengths before it add up to, so the order of the
// entries matters.
struct Eintrag {
    std::uint32_t kennung = 0;
    std::uint32_t laenge = 0;
};

// The directory of a WOFF2 file: each table's name and length in the one Brotli stream;
// the reason where a table is stored transformed, which only the reference decoder undoes.
[[nodiscard]] Ergebnis<std::vector<Eintrag>> verzeichnis(Sfnt::Leser& l, unsigned anzahl)
{
    using E = Ergebnis<std::vector<Eintrag>>;
    std::vector<Eintrag> v;
    v.reserve(anzahl);
    for (unsigned i = 0; i < anzahl; ++i) {
        const unsigned flaggen = l.u8();
        Eintrag e;
        // The low six bits choose the tag. Once 63 is taken out, the index is at most 62 and stays
        // inside the list.
        e.kennung = (flaggen & 0x3FU) == FREIE_KENNUNG ? l.u32() : BEKANNTE[flaggen & 0x3FU];
        const unsigned umformung = flaggen >> 6;
        if (!basis128Lesen(l, e.laenge)) {
            return E::fehler("Das Tabellenverzeichnis der WOFF2-Datei ist beschädigt.");
        }
        // The same two bits mean opposite things: 0 is untransformed for ordinary tables but
        // transformed for glyf and loca. An untransformed glyf, number 10, has the flag byte 0xCA.
        const bool verwandelt = glyfOderLoca(e.kennung) ? umformung != GLYF_UNVERWANDELT : umformung != 0;
        if (verwandelt) {
            const char name[5] = {static_cast<char>(e.kennung >> 24), static_cast<char>((e.kennung >> 16) & 0xFFU),
                                  static_cast<char>((e.kennung >> 8) & 0xFFU), static_cast<char>(e.kennung & 0xFFU),
                                  '\0'};
            return E::fehler(std::string("Die WOFF2-Datei speichert die Tabelle ") + name +
                             " umgeformt (Transformation " + std::to_string(umformung) +
                             "); diese Prüfung liest nur unverwandelte Tabellen, wie sft sie schreibt.");
        }
        v.push_back(e);
    }
    if (!l.ok()) {
        return E::fehler("Das Tabellenverzeichnis der WOFF2-Datei ist abgeschnitten.");
    }
    return v;
}

} // namespace

bool istWoff2(std::string_view inhalt)
{
    // A shorter input gives a shorter piece and compares unequal, so no length check is needed.
    return inhalt.substr(0, 4) == "wOF2";
}

Ergebnis<std::string> woff2AusTtf(std::string_view ttf)
{
    using E = Ergebnis<std::string>;
    const auto v = Sfnt::verzeichnisLesen(ttf);
    if (!v) {
        return E::fehler(v.meldung());
    }
    // The tables in the directory's order (by name), one after the other, unpadded.
    std::string strom;
    std::string tabellen;
    // The size of the font once unpacked, with each table padded to four bytes, although the
    // stream itself carries no padding.
    std::size_t sfntGroesse = SFNT_KOPF + SFNT_EINTRAG * v->tabellen.size();
    for (const auto& [k, daten] : v->tabellen) {
        // The position in the list is the number written, so reordering the list would change the
        // meaning of every file.
        const auto* bekannt = std::find(BEKANNTE.begin(), BEKANNTE.end(), k);
        const auto nummer =
            bekannt == BEKANNTE.end() ? FREIE_KENNUNG : static_cast<unsigned>(bekannt - BEKANNTE.begin());
        Sfnt::u8(tabellen, nummer | (glyfOderLoca(k) ? GLYF_UNVERWANDELT << 6 : 0U));
        if (nummer == FREIE_KENNUNG) {
            Sfnt::u32(tabellen, k);
        }
        basis128(tabellen, static_cast<std::uint32_t>(daten.size()));
        // Must follow the same order as the entries, since the reader finds the tables by adding
        // up lengths.
        strom.append(daten);
        sfntGroesse += aufVier(daten.size());
    }
    std::string gepackt(BrotliEncoderMaxCompressedSize(strom.size()), '\0');
    // Goes in as the room available and comes out as the bytes used, to which the buffer is then
    // cut.
    std::size_t laenge = gepackt.size();
    if (gepackt.empty() ||
        BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_FONT, strom.size(),
                              reinterpret_cast<const std::uint8_t*>(strom.data()), &laenge,
                              reinterpret_cast<std::uint8_t*>(gepackt.data())) == BROTLI_FALSE) {
        return E::fehler("Brotli hat die Tabellen der Schrift nicht gepackt.");
    }
    gepackt.resize(laenge);
    const std::size_t datenEnde = KOPF + tabellen.size() + gepackt.size();
    // A font of many equal glyphs packs so well that browsers would take it for a bomb:
    // a private block of zeros keeps the file within their ratio.
    const std::size_t mindestens = (strom.size() + MAX_VERHAELTNIS - 1) / MAX_VERHAELTNIS;
    // A stream of 1,000,000 bytes needs a file of at least 10,000. If the data end at 3,001,
    // padded to 3,004, the block gets 6,996.
    const std::size_t privat = aufVier(datenEnde) < mindestens ? mindestens - aufVier(datenEnde) : 0;
    const std::size_t gesamt = aufVier(datenEnde) + aufVier(privat);

    std::string s;
    s.reserve(gesamt);
    Sfnt::u32(s, SIGNATUR);
    // The font's own first four bytes, carried over as its kind.
    Sfnt::u32(s, static_cast<std::uint32_t>(Sfnt::Leser(ttf).u32()));
    Sfnt::u32(s, static_cast<std::uint32_t>(gesamt));
    Sfnt::u16(s, static_cast<unsigned>(v->tabellen.size()));
    Sfnt::u16(s, 0);
    Sfnt::u32(s, static_cast<std::uint32_t>(sfntGroesse));
    Sfnt::u32(s, static_cast<std::uint32_t>(gepackt.size()));
    Sfnt::u16(s, 1);
    Sfnt::u16(s, 0);
    for (int i = 0; i < 3; ++i) {
        Sfnt::u32(s, 0); // no metadata
    }
    // Without a private block both its offset and its length are zero.
    Sfnt::u32(s, privat > 0 ? static_cast<std::uint32_t>(aufVier(datenEnde)) : 0);
    Sfnt::u32(s, static_cast<std::uint32_t>(privat));
    s += tabellen;
    s += gepackt;
    // The zeros fill the padding behind the compressed data and the private block at once,
    // bringing the file to the length its header names.
    s.resize(gesamt, '\0');
    return s;
}

Ergebnis<std::string> woff2Schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const PixelschriftOptionen& optionen)
{
    const auto ttf = ttfSchreiben(satz, optionen);
    if (!ttf) {
        return ttf;
    }
    return woff2AusTtf(*ttf);
}

Ergebnis<std::string> woff2Entpacken(std::string_view woff2)
{
    using E = Ergebnis<std::string>;
    Sfnt::Leser l(woff2);
    const std::uint32_t signatur = l.u32();
    const std::uint32_t art = l.u32();
    const std::uint32_t laenge = l.u32();
    const unsigned anzahl = l.u16();
    // Skips the reserved field and the unpacked size; the lengths in the directory are used
    // instead.
    l.ueberspringen(6);
    const std::uint32_t gepackt = l.u32();
    // The version, metadata and private fields are passed over unread.
    l.springen(KOPF);
    if (!l.ok() || signatur != SIGNATUR) {
        return E::fehler("Keine WOFF2-Datei: der Kopf fehlt oder ist abgeschnitten.");
    }
    if (art == SAMMLUNG) {
        return E::fehler("Die WOFF2-Datei enthält eine Schriftsammlung; gelesen wird nur eine einzelne Schrift.");
    }
    if (laenge != woff2.size() || anzahl == 0) {
        return E::fehler("Die WOFF2-Datei ist beschädigt: ihr Kopf nennt " + std::to_string(laenge) + " Bytes und " +
                         std::to_string(anzahl) + " Tabellen, sie hat " + std::to_string(woff2.size()) + " Bytes.");
    }
    const auto eintraege = verzeichnis(l, anzahl);
    if (!eintraege) {
        return E::fehler(eintraege.meldung());
    }
    std::size_t summe = 0;
    for (const Eintrag& e : *eintraege) {
        summe += e.laenge;
    }
    // Checked before the buffer is allocated, because these lengths are only the file's claim. The
    // ratio counts the whole file, so the writer's zero block counts too.
    if (summe == 0 || summe > MAX_ENTPACKT || summe > MAX_VERHAELTNIS * woff2.size()) {
        return E::fehler("Die WOFF2-Datei nennt " + std::to_string(summe) +
                         " Bytes Tabellen: mehr, als ein Browser aus ihr entpackt.");
    }
    // The first comparison keeps the unsigned subtraction in the second from wrapping round.
    if (l.stelle() > woff2.size() || woff2.size() - l.stelle() < gepackt) {
        return E::fehler("Die WOFF2-Datei ist abgeschnitten: ihre gepackten Daten reichen über ihr Ende.");
    }
    std::string strom(summe, '\0');
    // Holds the buffer's size going in and the bytes produced coming out. A stream that ends early
    // can still decode successfully, so the count is compared as well.
    std::size_t entpackt = strom.size();
    if (BrotliDecoderDecompress(gepackt, reinterpret_cast<const std::uint8_t*>(woff2.data() + l.stelle()), &entpackt,
                                reinterpret_cast<std::uint8_t*>(strom.data())) != BROTLI_DECODER_RESULT_SUCCESS ||
        entpackt != summe) {
        return E::fehler("Die WOFF2-Datei lässt sich nicht entpacken: ihre Brotli-Daten sind beschädigt oder "
                         "ergeben nicht die Tabellen, die ihr Verzeichnis nennt.");
    }
    std::vector<Sfnt::Tabelle> tabellen;
    tabellen.reserve(eintraege->size());
    std::size_t ab = 0;
    for (const Eintrag& e : *eintraege) {
        // Stays within the stream, as its size is exactly the sum of these lengths.
        tabellen.push_back({e.kennung, strom.substr(ab, e.laenge)});
        ab += e.laenge;
    }
    return Sfnt::zusammenbauen(tabellen);
}

} // namespace Export
