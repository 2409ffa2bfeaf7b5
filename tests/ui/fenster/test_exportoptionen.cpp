// The export dialog's rules: which options a format shows, and what it says of the picture
// a file draws back.
#include "ui/fenster/Exportoptionen.hpp"

#include "export/formats/Formate.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <gtest/gtest.h>

namespace {

// Eight 8 x 8 glyphs every format takes (HD44780 too: nothing right of column 4): four
// drawn, each differently, and four empty, which BDF leaves out unless asked; the last
// without an advance, which the pixel fonts leave out unless asked.
MODUL_ALLGEMEIN::Zeichensatz achtZeichen()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 8};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    for (int code = 0; code < 8; ++code) {
        Glyphen::Bitmap b(8, 8);
        if (code < 4) {
            b.setzen(code, 0, true);
            b.setzen(7, code + 1, true);
            b.setzen(2, 4, true);
        }
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    satz.METRIK.vorschub[7] = 0;
    return satz;
}

// A control is shown exactly where the writer reads its option: changing the option
// changes the file, and a hidden one changes nothing. Asked of every writer, so a format
// that starts reading an option shows where the dialog forgets it.
TEST(Exportoptionen, JedeGezeigteOptionAendertDieDateiUndKeineVerborgene)
{
    const MODUL_ALLGEMEIN::Zeichensatz satz = achtZeichen();
    for (const Export::Formateintrag& e : Export::formate()) {
        SCOPED_TRACE(std::string(e.name));
        Export::Ausgabe basis;
        basis.format = e.format;
        basis.codes = {0, 7};
        basis.quelle = "probe.sft";
        basis.datum = "22.12.2026";
        const auto ohne = Export::ausgabeText(satz, basis);
        ASSERT_TRUE(ohne) << ohne.meldung();
        const auto aendert = [&](auto&& setzen) {
            Export::Ausgabe a = basis;
            setzen(a);
            const auto mit = Export::ausgabeText(satz, a);
            EXPECT_TRUE(mit) << mit.meldung();
            return mit && *mit != *ohne;
        };
        const Exportoptionen::Optionen o = Exportoptionen::optionen(e.format);
        EXPECT_EQ(aendert([](Export::Ausgabe& a) {
                      a.layout = {Export::Anordnung::Spalten, Export::Bitfolge::Lsb};
                  }),
                  o.layout);
        // Kept glyphs are asked of a set whose last code still holds the preset, where the
        // writer takes it (HD44780 cannot: the stripes reach beyond its five columns).
        auto mitVorbelegung = satz;
        mitVorbelegung.SYMBOLE[7] = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
        const auto ohneLeere = Export::ausgabeText(mitVorbelegung, basis);
        Export::Ausgabe behalten = basis;
        behalten.leereBehalten = true;
        const auto mitLeeren = Export::ausgabeText(ohneLeere ? mitVorbelegung : satz, behalten);
        ASSERT_TRUE(mitLeeren) << mitLeeren.meldung();
        EXPECT_EQ(*mitLeeren != (ohneLeere ? *ohneLeere : *ohne), o.leereBehalten);
        EXPECT_EQ(aendert([](Export::Ausgabe& a) { a.skala = 2; }), o.bogen);
        EXPECT_EQ(aendert([](Export::Ausgabe& a) { a.spalten = 3; }), o.bogen);
        EXPECT_EQ(aendert([](Export::Ausgabe& a) { a.gitter = true; }), o.bogen);
        EXPECT_EQ(aendert([](Export::Ausgabe& a) { a.strich = true; }), e.liest(Export::Option::Strich));
        // Every file is named after the name; only some carry it inside.
        Export::Ausgabe benannt = basis;
        benannt.name = "probe_name";
        const auto mitName = Export::ausgabeText(satz, benannt);
        ASSERT_TRUE(mitName) << mitName.meldung();
        EXPECT_EQ(mitName->find("probe_name") != std::string::npos, o.nameImInhalt);
    }
}

TEST(Exportoptionen, VergleichSagtWarumEinZeichenFehlt)
{
    using F = Export::Format;
    struct Fall {
        F format;
        bool leereBehalten;
        Exportoptionen::Vergleich v;
        const char* text;
    };
    const Fall faelle[] = {
        {F::C, false, {}, "Die Bytes zeichnen das Zeichen im Raster."},
        {F::Bin, false, {false, false, false, true}, "Die Bytes zeichnen die gespeicherte Glyphe, nicht das Raster."},
        {F::Asm, false, {true, false, true, false}, "Die Bytes zeichnen ein anderes Bild!"},
        {F::Bdf,
         false,
         {true, false, true, false},
         "Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung oder leer und nimmt keinen Platz."},
        // Kept, a glyph the file still leaves out is a fault, not the user's wish.
        {F::Bdf, true, {true, false, true, false}, "Die Datei zeichnet ein anderes Bild!"},
        {F::Lvgl,
         false,
         {true, false, true, false},
         "Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung, oder der Code hat in der Codeseite kein "
         "Zeichen."},
        {F::LvglBin,
         true,
         {true, false, true, true},
         "Die Datei lässt dieses Zeichen aus: der Code hat in der Codeseite kein Zeichen."},
        {F::Gfx, false, {true, false, true, false}, "Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung."},
        // GFX keeps every code of its range when the presets are kept too.
        {F::Gfx, true, {true, false, true, false}, "Die Datei zeichnet ein anderes Bild!"},
        {F::Png, false, {true, true, false, false}, "Die Datei zeichnet das Zeichen im Raster."},
        {F::Psf, false, {false, false, false, true}, "Die Datei zeichnet die gespeicherte Glyphe, nicht das Raster."},
    };
    for (const Fall& f : faelle) {
        Export::Ausgabe a;
        a.format = f.format;
        a.leereBehalten = f.leereBehalten;
        EXPECT_EQ(Exportoptionen::vergleichText(a, f.v), QString::fromUtf8(f.text)) << Export::name(f.format);
    }
}

} // namespace

// The flash table's remark: a refusal's reason, what BDF's figure is, nothing for the rest.
TEST(Exportoptionen, FlashAnmerkungNachDemFormat)
{
    struct Fall {
        Export::Flashzeile zeile;
        const char* anmerkung;
    };
    const Fall faelle[] = {
        {{"bdf", "BDF", 120, ""}, "Bitmaps für ein Umsetzwerkzeug"},
        {{"c", "C", 120, ""}, ""},
        {{"tabelle", "Tabelle", 6144, ""}, ""},
        {{"psf1", "PSF1", std::nullopt, "PSF1 hält nur Zeichen von 8 Pixel Breite"},
         "PSF1 hält nur Zeichen von 8 Pixel Breite"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Exportoptionen::flashAnmerkung(f.zeile).toStdString(), f.anmerkung) << f.zeile.name;
    }
}

// The extra glyphs as runs of code points, and the box's title naming the count and the
// first runs.
TEST(Exportoptionen, ZusatzglyphenAlsLaeufeImTitel)
{
    struct Fall {
        std::vector<char32_t> zeichen;
        std::vector<Codeauswahl::Bereich> laeufe;
        const char* titel;
    };
    const Fall faelle[] = {
        {{0x2191}, {{0x2191, 0x2191}}, "Zusatzglyphe mitnehmen (1 Zeichen: U+2191)"},
        {{0x410, 0x411, 0x412, 0x2190},
         {{0x410, 0x412}, {0x2190, 0x2190}},
         "Zusatzglyphen mitnehmen (4 Zeichen in U+0410–U+0412, U+2190)"},
        // As many runs as keep the title short (a box does not wrap); the rest is the tooltip's.
        {{0x100, 0x102, 0x104, 0x106, 0x107, 0x1F600},
         {{0x100, 0x100}, {0x102, 0x102}, {0x104, 0x104}, {0x106, 0x107}, {0x1F600, 0x1F600}},
         "Zusatzglyphen mitnehmen (6 Zeichen in U+0100, U+0102, U+0104, …)"},
        {{0x10000, 0x10001, 0x10003, 0x10004},
         {{0x10000, 0x10001}, {0x10003, 0x10004}},
         "Zusatzglyphen mitnehmen (4 Zeichen in U+10000–U+10001, U+10003–U+10004)"},
        {{0x10000, 0x10001, 0x10003, 0x10004, 0x10006},
         {{0x10000, 0x10001}, {0x10003, 0x10004}, {0x10006, 0x10006}},
         "Zusatzglyphen mitnehmen (5 Zeichen in U+10000–U+10001, …)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        Glyphen::Zusatzglyphen zusatz;
        for (const char32_t c : f.zeichen) {
            ASSERT_TRUE(zusatz.einsetzen({c, Glyphen::Bitmap(8, 8), std::nullopt, {}}, Glyphen::STANDARD_CODESEITE));
        }
        const auto laeufe = Exportoptionen::zusatzBereiche(zusatz);
        EXPECT_EQ(laeufe, f.laeufe);
        EXPECT_EQ(Exportoptionen::zusatzTitel(laeufe, zusatz.anzahl()).toStdString(), f.titel);
    }
    EXPECT_TRUE(Exportoptionen::zusatzBereiche(Glyphen::Zusatzglyphen{}).empty());
}
