// The entries of the pixel fonts: TrueType, WOFF2 and the OpenType bitmap font. Their
// writers and readers stand in Ttf, Woff2 and Otb; this file says what the command line,
// verify, size and the export dialog need to know of them.
#include "export/formats/Format.hpp"
#include "export/formats/Otb.hpp"
#include "export/formats/Schriftplan.hpp"
#include "export/formats/Sfnt.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/TtfLesen.hpp"
#include "export/formats/Woff2.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <charconv>

namespace Export {
namespace {

// "TT.MM.JJJJ" as seconds since 1970 at midnight UTC, so the font's dates follow --date and
// SOURCE_DATE_EPOCH like every other export's header; any other text: 0.
[[nodiscard]] std::int64_t sekunden(std::string_view datum)
{
    int tag = 0, monat = 0, jahr = 0;
    const auto zahl = [&datum](std::size_t ab, std::size_t n, int& w) {
        const char* a = datum.data() + ab;
        const auto [ende, fehler] = std::from_chars(a, a + n, w);
        return fehler == std::errc{} && ende == a + n;
    };
    if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.' || !zahl(0, 2, tag) || !zahl(3, 2, monat) ||
        !zahl(6, 4, jahr) || tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr < 1970) {
        return 0;
    }
    // Days since 1970 of the civil date (the proleptic Gregorian calendar).
    const int j = monat <= 2 ? jahr - 1 : jahr;
    const int aera = j / 400;
    const int jahrDerAera = j - aera * 400;
    const int tagDesJahres = (153 * (monat > 2 ? monat - 3 : monat + 9) + 2) / 5 + tag - 1;
    const int tagDerAera = jahrDerAera * 365 + jahrDerAera / 4 - jahrDerAera / 100 + tagDesJahres;
    const std::int64_t tage = static_cast<std::int64_t>(aera) * 146097 + tagDerAera - 719468;
    return tage * 86400;
}

[[nodiscard]] PixelschriftOptionen optionenAus(const Ausgabe& ausgabe)
{
    PixelschriftOptionen o;
    o.codes = ausgabe.codes;
    o.leereBehalten = ausgabe.leereBehalten;
    o.ersatzName = ausgabe.quelle;
    if (const auto punkt = o.ersatzName.rfind('.'); punkt != std::string::npos && punkt > 0) {
        o.ersatzName.resize(punkt);
    }
    o.zeitstempel = sekunden(ausgabe.datum);
    o.strich = ausgabe.strich;
    o.unicode = ausgabe.unicode;
    return o;
}

[[nodiscard]] Ergebnis<std::string> ttfEintragSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return ttfSchreiben(satz, optionenAus(ausgabe));
}

// A browser's sanitizer drops a strike: the web font never carries one.
[[nodiscard]] Ergebnis<std::string> woff2EintragSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    auto o = optionenAus(ausgabe);
    o.strich = false;
    return woff2Schreiben(satz, o);
}

[[nodiscard]] Ergebnis<std::string> otbEintragSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return otbSchreiben(satz, optionenAus(ausgabe));
}

// The outlines laid back on the pixel grid; a TrueType font that carries a strike too has
// it read and held against them, since Windows and FreeType draw it at the design size.
[[nodiscard]] Ergebnis<PixelschriftGlyphen> ttfGlyphen(std::string_view inhalt, const Ausgabe& ausgabe, int breite,
                                                       int hoehe, std::span<const char32_t> zusatz)
{
    using E = Ergebnis<PixelschriftGlyphen>;
    auto umrisse = ttfLesen(inhalt, breite, hoehe, ausgabe.codes, ausgabe.codeseite, zusatz);
    if (!umrisse || istWoff2(inhalt)) {
        return umrisse;
    }
    const auto v = Sfnt::verzeichnisLesen(inhalt);
    if (!v || !v->tabelle(Sfnt::kennung("EBLC"))) {
        return umrisse;
    }
    const auto strich = otbLesen(inhalt, breite, hoehe, ausgabe.codes, ausgabe.codeseite, zusatz);
    if (!strich) {
        return E::fehler("der Bitmapschnitt neben den Umrissen: " + strich.meldung());
    }
    const auto folge = ausgabe.codes.folge();
    for (std::size_t i = 0; i < umrisse->bilder.size(); ++i) {
        if (strich->bilder[i] != umrisse->bilder[i] || strich->vorschuebe[i] != umrisse->vorschuebe[i]) {
            const std::string name = i < folge.size() ? "Code " + std::to_string(folge[i])
                                                      : Glyphen::codepunktText(zusatz[i - folge.size()]);
            return E::fehler(name + ": der Bitmapschnitt zeichnet anderes als die Umrisse (Bild oder Vorschub)");
        }
    }
    return umrisse;
}

// The glyphs of the output's codes, then those of the characters `zusatz`.
[[nodiscard]] Ergebnis<PixelschriftGlyphen> pixelGlyphen(Format format, std::string_view inhalt, const Ausgabe& ausgabe,
                                                         int breite, int hoehe, std::span<const char32_t> zusatz = {})
{
    if (format == Format::Otb) {
        return otbLesen(inhalt, breite, hoehe, ausgabe.codes, ausgabe.codeseite, zusatz);
    }
    if (format == Format::Woff2 && !istWoff2(inhalt)) {
        return Ergebnis<PixelschriftGlyphen>::fehler("keine WOFF2-Datei (die Kennung wOF2 fehlt)");
    }
    return ttfGlyphen(inhalt, ausgabe, breite, hoehe, zusatz);
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>>
eintragDecodieren(const Formateintrag& eintrag, std::string_view inhalt, const Ausgabe& ausgabe, int breite, int hoehe)
{
    auto g = pixelGlyphen(eintrag.format, inhalt, ausgabe, breite, hoehe);
    if (!g) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(g.meldung());
    }
    return std::move(g->bilder);
}

template <Format F>
[[nodiscard]] Ergebnis<std::vector<int>> vorschuebe(std::string_view inhalt, const Ausgabe& ausgabe, int breite,
                                                    int hoehe)
{
    auto g = pixelGlyphen(F, inhalt, ausgabe, breite, hoehe);
    if (!g) {
        return Ergebnis<std::vector<int>>::fehler(g.meldung());
    }
    return std::move(g->vorschuebe);
}

// The glyphs of the characters beyond the codes, by their code points in `cmap`.
[[nodiscard]] Ergebnis<std::vector<Zusatzbild>> zusatzLesen(std::string_view inhalt, const Ausgabe& ausgabe,
                                                            std::span<const char32_t> gefragt, int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Zusatzbild>>;
    Ausgabe ohneCodes = ausgabe;
    ohneCodes.codes.letzter = ohneCodes.codes.erster - 1;
    ohneCodes.codes.liste.reset();
    auto g = pixelGlyphen(ausgabe.format, inhalt, ohneCodes, breite, hoehe, gefragt);
    if (!g) {
        return E::fehler(g.meldung());
    }
    std::vector<Zusatzbild> bilder;
    bilder.reserve(gefragt.size());
    for (std::size_t i = 0; i < gefragt.size(); ++i) {
        bilder.push_back({gefragt[i], g->vorhanden[i], std::move(g->bilder[i]), g->vorschuebe[i]});
    }
    return bilder;
}

// A desktop or a browser loads the file as it stands: its size is what it costs.
template <Ergebnis<std::string> (*schreiben)(const Satz&, const Ausgabe&)>
[[nodiscard]] std::size_t dateiBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto text = schreiben(satz, ausgabe);
    return text ? text->size() : 0;
}

// WOFF2 is the TrueType font packed: it takes what the TrueType writer takes, which is asked
// without packing.
[[nodiscard]] Status woff2Pruefen(const Satz& satz, const Ausgabe& ausgabe)
{
    auto o = optionenAus(ausgabe);
    o.strich = false;
    const auto ttf = ttfSchreiben(satz, o);
    return ttf ? erledigt() : Status::fehler(ttf.meldung());
}

// A preset glyph is left out unless asked for, as in BDF; an empty one draws nothing either way.
[[nodiscard]] bool laesstAus(const Satz& satz, const Ausgabe& ausgabe, int code)
{
    return !ausgabe.leereBehalten &&
           MODUL_ALLGEMEIN::istVorbelegung(satz.SYMBOLE[static_cast<std::size_t>(code)], satz.DIMENSION2);
}

[[nodiscard]] std::string_view auslassGrund(const Ausgabe& ausgabe)
{
    return ausgabe.leereBehalten ? std::string_view{} : "es ist noch die Vorbelegung";
}

} // namespace

extern const Formateintrag EINTRAG_Ttf = {
    .format = Format::Ttf,
    .name = "ttf",
    .endung = ".ttf",
    .titel = "TrueType-Pixelschrift (.ttf)",
    .beschreibung = "TrueType, deren Umrisse genau die Pixel zeichnen (Desktop, LVGL, ESPHome; --strike, --keep-empty)",
    .art = Art::Eigenform,
    .schreiben = ttfEintragSchreiben,
    .bytesLesen = keineBytes,
    .decodieren = eintragDecodieren,
    .geraeteBytes = dateiBytes<ttfEintragSchreiben>,
    .optionen = {Option::LeereBehalten, Option::Strich},
    .laesstAus = laesstAus,
    .auslassGrund = auslassGrund,
    .vorschuebeLesen = vorschuebe<Format::Ttf>,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .haeltKerning = true,
    .zusatzLesen = zusatzLesen,
};

extern const Formateintrag EINTRAG_Woff2 = {
    .format = Format::Woff2,
    .name = "woff2",
    .endung = ".woff2",
    .titel = "WOFF2-Webschrift (.woff2)",
    .beschreibung = "dieselbe TrueType-Schrift Brotli-gepackt f\xC3\xBCr @font-face im Browser (--keep-empty)",
    .art = Art::Eigenform,
    .schreiben = woff2EintragSchreiben,
    .bytesLesen = keineBytes,
    .decodieren = eintragDecodieren,
    .geraeteBytes = dateiBytes<woff2EintragSchreiben>,
    .optionen = {Option::LeereBehalten},
    .laesstAus = laesstAus,
    .auslassGrund = auslassGrund,
    .vorschuebeLesen = vorschuebe<Format::Woff2>,
    .pruefen = woff2Pruefen,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .haeltKerning = true,
    .zusatzLesen = zusatzLesen,
};

extern const Formateintrag EINTRAG_Otb = {
    .format = Format::Otb,
    .name = "otb",
    .endung = ".otb",
    .titel = "OpenType-Bitmapschrift (.otb)",
    .beschreibung = "OpenType-Bitmapschrift (EBLC/EBDT) f\xC3\xBCr GTK/Pango und Terminals (--keep-empty)",
    .art = Art::Eigenform,
    .schreiben = otbEintragSchreiben,
    .bytesLesen = keineBytes,
    .decodieren = eintragDecodieren,
    .geraeteBytes = dateiBytes<otbEintragSchreiben>,
    .optionen = {Option::LeereBehalten},
    .laesstAus = laesstAus,
    .auslassGrund = auslassGrund,
    .vorschuebeLesen = vorschuebe<Format::Otb>,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .haeltKerning = true,
    .zusatzLesen = zusatzLesen,
};

} // namespace Export
