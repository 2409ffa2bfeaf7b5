/*
 * Pins down the optional block of font metrics that follows the 257 lines of a project file: a
 * header line and one line for each of the 256 codes. Metrikzeilen turns that block into a
 * Glyphen::Metrik and back, while Projektdatei handles the whole file around it; most tests write,
 * read and write again and compare bytes or values. Faulty lines are skipped and come back as
 * hints with their line number in the file, so the tests can check both what was kept and what was
 * reported. Limits on foreign lines and kerning pairs are tested at their edge and beyond it.
 */
#include "project/Dateistand.hpp"
#include "project/Metrikzeilen.hpp"
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

using namespace MODUL_ALLGEMEIN;
using testhilfen::TempOrdner;

namespace {

// The directory of the test files, which the build passes in as a macro.
const std::string DATEN = ZEICHENSATZ_TESTDATEN;

// Gives each code its own text, "S65" and "B65" for code 65, so that a record shifted by one line
// shows up in a comparison. The texts are no pixel pictures; these tests need only the file's
// lines.
[[nodiscard]] Zeichensatz unterscheidbar()
{
    Zeichensatz satz;
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        satz.SYMBOLE[code] = testhilfen::verketten({"S", std::to_string(code)});
        satz.BEMERKUNGEN[code] = testhilfen::verketten({"B", std::to_string(code)});
    }
    return satz;
}

// Sets a few metrics on top of the distinguishable glyphs, among them the highest code, 255, and
// an advance of 0. Zero is a set value and must be written, unlike an advance that is not set.
[[nodiscard]] Zeichensatz mitMetrik()
{
    Zeichensatz satz = unterscheidbar();
    satz.METRIK.aufstieg = 19;
    satz.METRIK.abstand = 2;
    satz.METRIK.name = "Klein \xC4rger"; // Windows-1252
    satz.METRIK.vorschub[32] = 6;
    satz.METRIK.vorschub[65] = 12;
    satz.METRIK.vorschub[255] = 0;
    return satz;
}

// The reading of the 257-line format, step by step as it was before metrics: the first
// line ignored, then records by position; a record beyond code 255 cannot be stored and
// is skipped.
void alterLeser(Zeichensatz& satz, const std::string& inhalt)
{
    std::size_t k = 0;
    bool erste = true;
    for (std::string zeile : testhilfen::crlfZeilen(inhalt)) {
        if (erste) {
            erste = false;
            continue;
        }
        // This bound is what lets the old reader take a file with metrics: the marker line arrives
        // as record 256 and it and all later lines fall away.
        if (k < ANZAHL_CODES) {
            // Only the first semicolon separates, so a remark may contain more of them. A line
            // without one is all glyph, and the remark becomes the code number.
            const auto p = zeile.find(';');
            satz.SYMBOLE[k] = p == std::string::npos ? zeile : zeile.substr(0, p);
            satz.BEMERKUNGEN[k] = p == std::string::npos ? std::to_string(k) : zeile.substr(p + 1);
        }
        ++k;
    }
}

TEST(Metrikzeilen, OhneMetrikWieVorher)
{
    // A file written before there were metrics comes back byte for byte.
    for (const char* datei : {"/16x24_export.sft"}) {
        const std::string roh = testhilfen::dateiLesen(DATEN + datei);
        auto satz = Projektdatei::mitEigenerDimension(roh);
        ASSERT_TRUE(satz) << satz.meldung();
        EXPECT_TRUE(satz->METRIK.standard());
        EXPECT_EQ(Projektdatei::text(*satz), roh) << datei;
    }
    // Metrics that are all default give no text at all, not even the marker line.
    EXPECT_EQ(Metrikzeilen::text(Glyphen::Metrik{}, Dimension{}), "");
}

TEST(Metrikzeilen, KleinesBeispielWieGeschrieben)
{
    const std::string text = Projektdatei::text(mitMetrik());
    const auto zeilen = testhilfen::crlfZeilen(text);
    // The seven extra lines are the marker and the six metrics of mitMetrik.
    ASSERT_EQ(zeilen.size(), 257U + 7U);
    // Index 0 is the header line, so code 255 stands at index 256.
    EXPECT_EQ(zeilen[256], "S255;B255");
    const std::string metrik = "SFT-METRICS 1\r\n"
                               "ascent=19\r\n"
                               "spacing=2\r\n"
                               "name=Klein \xC4rger\r\n"
                               "advance 32=6\r\n"
                               "advance 65=12\r\n"
                               "advance 255=0\r\n";
    // Compares the tail of the file only; the glyph lines before it are covered by the count and
    // the last record above.
    EXPECT_EQ(text.substr(text.size() - metrik.size()), metrik);
}

// The guides stand after the code page and before the advances, each only when set.
TEST(Metrikzeilen, HilfslinienNachDerCodepage)
{
    Glyphen::Metrik m;
    m.versalhoehe = 15;
    EXPECT_EQ(Metrikzeilen::text(m, Dimension{}), "SFT-METRICS 1\r\ncapheight=15\r\n");
    m.xhoehe = 11;
    m.unterlaenge = 4;
    m.vorschub[65] = 9;
    m.codeseite = Glyphen::Codeseite::Cp437;
    const std::string text = Metrikzeilen::text(m, Dimension{});
    // capheight was set first but stands after xheight: the order comes from the writer, not from
    // the order in which values were set.
    EXPECT_EQ(text, "SFT-METRICS 1\r\ncodepage=CP437\r\nxheight=11\r\ncapheight=15\r\ndescender=4\r\n"
                    "advance 65=9\r\n");
    const std::vector<std::string> gelesen = testhilfen::crlfZeilen(text);
    // The views point into gelesen, which must live and stay unchanged until lesen has returned.
    const std::vector<std::string_view> zeilen(gelesen.begin(), gelesen.end());
    EXPECT_EQ(Metrikzeilen::lesen(zeilen).metrik, m);
}

TEST(Metrikzeilen, RundreiseUndDerAlteLeserSiehtDieselbenGlyphen)
{
    TempOrdner ordner;
    const std::string pfad = ordner.datei("m.sft");
    Zeichensatz satz = mitMetrik();
    // "kerning" is not the known key "kern", so this line counts as foreign, as the remark does.
    // Both must survive the round trip unread.
    satz.METRIK.fremdeZeilen = {"kerning 65 86=-1", "# von Hand"};
    ASSERT_TRUE(Projektdatei::schreiben(satz, pfad));

    Zeichensatz neu;
    std::vector<std::string> hinweise;
    ASSERT_TRUE(Projektdatei::lesen(neu, pfad, &hinweise));
    EXPECT_TRUE(hinweise.empty());
    EXPECT_EQ(neu.METRIK, satz.METRIK);
    EXPECT_EQ(neu.SYMBOLE, satz.SYMBOLE);
    EXPECT_EQ(neu.BEMERKUNGEN, satz.BEMERKUNGEN);
    // Writing what was read gives the bytes on disk again, so opening and saving changes nothing.
    EXPECT_EQ(Projektdatei::text(neu), testhilfen::dateiLesen(pfad));

    Zeichensatz alt;
    // Reads the same file as a program without metrics would, and must get the same glyphs and
    // remarks.
    alterLeser(alt, testhilfen::dateiLesen(pfad));
    EXPECT_EQ(alt.SYMBOLE, satz.SYMBOLE);
    EXPECT_EQ(alt.BEMERKUNGEN, satz.BEMERKUNGEN);
}

TEST(Metrikzeilen, UnbekannteZeilenBleibenUndSchadhafteWerdenGemeldet)
{
    const std::string glyphen = Projektdatei::text(unterscheidbar());
    const std::string roh = glyphen + "SFT-METRICS 1\r\n"       // 258
                                      "ascent = 20\r\n"         // 259
                                      "advance 65=zw\xF6lf\r\n" // 260
                                      "kerning 65 86=-1\r\n"    // 261
                                      "\r\n"                    // 262
                                      "# Kommentar\r\n"         // 263
                                      "advance 66=9\r\n";       // 264
    std::vector<std::string> hinweise;
    auto satz = Projektdatei::mitEigenerDimension(roh, nullptr, &hinweise);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->SYMBOLE, unterscheidbar().SYMBOLE);
    EXPECT_EQ(satz->METRIK.aufstieg, 20);
    // The faulty line leaves code 65 unset instead of giving it 0, and reading goes on with the
    // next line.
    EXPECT_EQ(satz->METRIK.vorschub[65], std::nullopt);
    EXPECT_EQ(satz->METRIK.vorschub[66], 9);
    ASSERT_EQ(hinweise.size(), 1U);
    // The file's byte F6 appears in the hint as UTF-8, C3 B6. The literal is split because a hex
    // escape would otherwise swallow a following 'a' or 'b' as another digit.
    EXPECT_EQ(hinweise[0], "Zeile 260 (\xE2\x80\x9E"
                           "advance 65=zw\xC3\xB6lf\xE2\x80\x9C): nennt keine Breite 0..9999; "
                           "\xC3\xBC"
                           "bersprungen.");
    // Writing puts the block in order: spaces around '=' go, the empty and the faulty line are
    // gone, known keys come first and the foreign lines follow in their old order.
    EXPECT_EQ(Projektdatei::text(*satz), glyphen + "SFT-METRICS 1\r\nascent=20\r\nadvance 66=9\r\n"
                                                   "kerning 65 86=-1\r\n# Kommentar\r\n");
}

// An empty warum selects the branch for good lines. If zurueck is empty as well, the line was
// accepted but states a default, as "codepage=Windows-1252" does, and nothing is written back.
struct Zeilenfall {
    const char* name;
    const char* zeile;
    const char* warum;        // empty: a good line
    const char* zurueck = ""; // a good line as written back after the marker
};

class MetrikzeilenEinzeln : public ::testing::TestWithParam<Zeilenfall> {};

TEST_P(MetrikzeilenEinzeln, GutOderGemeldet)
{
    const auto g = Metrikzeilen::lesen({"SFT-METRICS 1", GetParam().zeile});
    const std::string warum = GetParam().warum;
    if (warum.empty()) {
        EXPECT_TRUE(g.hinweise.empty());
        const std::string zurueck = GetParam().zurueck;
        EXPECT_EQ(Metrikzeilen::text(g.metrik, Dimension{}),
                  zurueck.empty() ? "" : "SFT-METRICS 1\r\n" + zurueck + "\r\n");
    } else {
        ASSERT_EQ(g.hinweise.size(), 1U);
        EXPECT_NE(g.hinweise[0].find("Zeile 259 "), std::string::npos);
        EXPECT_NE(g.hinweise[0].find(warum), std::string::npos) << g.hinweise[0];
        // A refused line must not leave a partly stored value behind.
        EXPECT_TRUE(g.metrik.standard());
    }
}

// Good lines show how loosely a key is read and how strictly it is written: " advance 7 = 300 "
// loses its outer spaces and "cp437" becomes "CP437", while the space inside "Terminus Bold"
// stays. The refused ones sit just past a limit, such as code 256 or spacing 256, or have a code
// too many, too few or not numeric. A key that is not known, like "bearing", is no fault.
INSTANTIATE_TEST_SUITE_P(Faelle, MetrikzeilenEinzeln,
                         ::testing::Values(Zeilenfall{"Aufstieg", "ascent=0", "", "ascent=0"},
                                           Zeilenfall{"GrosserVorschub", " advance\t7 = 300 ", "", "advance 7=300"},
                                           Zeilenfall{"CodepageIstDieVorgabe", "codepage=Windows-1252", "", ""},
                                           Zeilenfall{"Codepage", "codepage=cp437", "", "codepage=CP437"},
                                           Zeilenfall{"Name", "name= Terminus Bold", "", "name=Terminus Bold"},
                                           Zeilenfall{"Fremd", "bearing 65=2", "", "bearing 65=2"},
                                           Zeilenfall{"CodeZuGross", "advance 256=5", "keinen Code"},
                                           Zeilenfall{"OhneCode", "advance=5", "keinen Code"},
                                           Zeilenfall{"CodeAlsZeichen", "advance A=5", "keinen Code"},
                                           Zeilenfall{"Negativ", "ascent=-1", "keinen Aufstieg"},
                                           Zeilenfall{"Riesig", "advance 5=99999999999", "keine Breite"},
                                           Zeilenfall{"CodeZuViel", "ascent 3=4", "einen Code"},
                                           Zeilenfall{"AbstandZuGross", "spacing=256", "keinen Abstand"},
                                           Zeilenfall{"FremdeCodepage", "codepage=klingonisch",
                                                      "keine bekannte Codepage"},
                                           Zeilenfall{"OhneGleich", "ascent 19", "Schl\xC3\xBCssel=Wert"},
                                           Zeilenfall{"OhneSchluessel", "=5", "keinen Schl\xC3\xBCssel"},
                                           Zeilenfall{"XHoehe", " xheight = 11", "", "xheight=11"},
                                           Zeilenfall{"Versalhoehe", "capheight=15", "", "capheight=15"},
                                           Zeilenfall{"UnterlaengeNull", "descender=0", "", "descender=0"},
                                           Zeilenfall{"XHoeheOhneZahl", "xheight=elf", "keine Zeilenzahl"},
                                           Zeilenfall{"UnterlaengeMitCode", "descender 3=4", "einen Code"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kerning pairs: two codes and a signed number of pixels, 0 and beyond ±127 refused.
INSTANTIATE_TEST_SUITE_P(Kerning, MetrikzeilenEinzeln,
                         ::testing::Values(Zeilenfall{"Kern", " kern 65	86 = -1 ", "", "kern 65 86=-1"},
                                           Zeilenfall{"KernWeiter", "kern 0 255=127", "", "kern 0 255=127"},
                                           Zeilenfall{"KernNull", "kern 65 86=0", "kein Kerning"},
                                           Zeilenfall{"KernZuWeit", "kern 65 86=-128", "kein Kerning"},
                                           Zeilenfall{"KernPlusZeichen", "kern 65 86=+1", "kein Kerning"},
                                           Zeilenfall{"KernEinCode", "kern 65=-1", "zwei Codes"},
                                           Zeilenfall{"KernCodeZuGross", "kern 65 256=-1", "zwei Codes"},
                                           Zeilenfall{"KernDreiCodes", "kern 65 86 87=-1", "zwei Codes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Metrikzeilen, OhneKennungWieVorherUndNeuereVersionMitHinweis)
{
    // Lines after the 257th that a file had before metrics are not looked at.
    auto ohne = Metrikzeilen::lesen({"ascent=3", "advance 65=1"});
    // The first line is not the marker, so the whole block is passed over without a hint, though
    // its lines would be valid metrics.
    EXPECT_TRUE(ohne.metrik.standard());
    EXPECT_TRUE(ohne.hinweise.empty());

    // Here the marker is present but its version is no number. The marker line itself is reported
    // and the ascent after it is not taken.
    auto kaputt = Metrikzeilen::lesen({"SFT-METRICS eins", "ascent=3"});
    EXPECT_TRUE(kaputt.metrik.standard());
    ASSERT_EQ(kaputt.hinweise.size(), 1U);
    EXPECT_NE(kaputt.hinweise[0].find("Zeile 258 "), std::string::npos);

    // A higher version is still read as far as its keys are known, the rest is kept as foreign
    // lines, and a single hint names the version.
    auto neuer = Metrikzeilen::lesen({"SFT-METRICS 2", "ascent=3", "kerning 65 86=-1"});
    EXPECT_EQ(neuer.metrik.aufstieg, 3);
    EXPECT_EQ(neuer.metrik.fremdeZeilen, std::vector<std::string>{"kerning 65 86=-1"});
    ASSERT_EQ(neuer.hinweise.size(), 1U);
    EXPECT_NE(neuer.hinweise[0].find("Version 2"), std::string::npos);
}

TEST(Metrikzeilen, NameOhneZeilenendeGeschrieben)
{
    Glyphen::Metrik m;
    m.name = "A\r\nascent=3";
    // CR and LF each become a space, hence the two spaces. Written as they are, they would end the
    // line, and the rest of the name would be read back as an ascent of 3.
    EXPECT_EQ(Metrikzeilen::text(m, Dimension{}), "SFT-METRICS 1\r\nname=A  ascent=3\r\n");
}

TEST(Metrikzeilen, LesenBegrenzt)
{
    std::string roh = Projektdatei::text(unterscheidbar()) + "SFT-METRICS 1\r\n";
    // Goes 100 lines past MAX_ZEILEN, so that the limit on lines read is exceeded as well as the
    // limit on foreign lines kept.
    for (std::size_t k = 0; k < Metrikzeilen::MAX_ZEILEN + 100; ++k) {
        roh += testhilfen::verketten({"# ", std::to_string(k), "\r\n"});
    }
    TempOrdner ordner;
    const std::string pfad = ordner.datei("lang.sft");
    testhilfen::dateiSchreiben(pfad, roh);
    std::vector<std::string> hinweise;
    auto satz = Projektdatei::mitEigenerDimensionLesen(pfad, &hinweise);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->METRIK.fremdeZeilen.size(), Metrikzeilen::MAX_FREMDE);
    ASSERT_EQ(hinweise.size(), 1U);
    // Reading from a path puts the path before the hint, and however many lines are dropped there
    // is only one hint.
    EXPECT_EQ(hinweise[0].rfind(pfad + ": ", 0), 0U);
}

TEST(Metrikzeilen, NullBytesNachDenGlyphenBeendenNurDieMetrik)
{
    TempOrdner ordner;
    const std::string pfad = ordner.datei("n.sft");
    // The explicit length 3 is needed, since a plain literal would end at the zero byte. The
    // metrics end with a line break, so these bytes form a line of their own and leave the metrics
    // before them intact.
    testhilfen::dateiSchreiben(pfad, Projektdatei::text(mitMetrik()) + std::string("x\0y", 3));
    Zeichensatz satz;
    ASSERT_TRUE(Projektdatei::lesen(satz, pfad));
    EXPECT_EQ(satz.SYMBOLE, mitMetrik().SYMBOLE);
    EXPECT_EQ(satz.METRIK, mitMetrik().METRIK);
}

TEST(Metrikzeilen, LadenOhneMetrikSetztSieZurueck)
{
    Zeichensatz satz = mitMetrik();
    // The target already has metrics. Reading a file without any must clear them, or the old
    // font's values would cling to the new glyphs.
    Projektdatei::einlesen(satz, Projektdatei::text(unterscheidbar()));
    EXPECT_TRUE(satz.METRIK.standard());
}

// Values equal to what they default to at the project's size are not written: an import
// that sets every advance to the width, or an ascent set to the height, leaves the file as
// a project without metrics.
TEST(Metrikzeilen, StandardwerteNichtGeschrieben)
{
    Zeichensatz schmal = unterscheidbar();
    schmal.DIMENSION2 = {8, 16};
    const std::string ohne = Projektdatei::text(schmal);
    // At 8x16 the default advance is the width, 8, and the default ascent the height, 16. Both are
    // set here explicitly and still leave no trace in the file.
    schmal.METRIK.vorschub.fill(8);
    schmal.METRIK.aufstieg = 16;
    EXPECT_EQ(Projektdatei::text(schmal), ohne);

    // One pixel off the default is enough, and only code 65 is written; the other 255 advances
    // still equal the width.
    schmal.METRIK.vorschub[65] = 7;
    schmal.METRIK.aufstieg = 15;
    EXPECT_EQ(Projektdatei::text(schmal), ohne + "SFT-METRICS 1\r\nascent=15\r\nadvance 65=7\r\n");

    Glyphen::Metrik hoch;
    hoch.aufstieg = 24;
    // Whether a value is a default depends on the size passed in: an ascent of 24 is one at height
    // 24 but not at height 32.
    EXPECT_EQ(Metrikzeilen::text(hoch, Dimension{16, 24}), "");
    EXPECT_EQ(Metrikzeilen::text(hoch, Dimension{16, 32}), "SFT-METRICS 1\r\nascent=24\r\n");
}

// A file full of foreign lines: what is kept of it, written back with every known key
// set, reads back whole; the lines not kept are named once.
TEST(Metrikzeilen, WasGeschriebenWirdWirdGanzGelesen)
{
    std::string roh = Projektdatei::text(unterscheidbar()) + "SFT-METRICS 1\r\n";
    for (std::size_t k = 0; k < Metrikzeilen::MAX_ZEILEN; ++k) {
        // Two kinds of foreign line alternate, an unknown key and a remark, and each carries its
        // number, so that the last line kept can be identified.
        roh += testhilfen::verketten({k % 2 == 0 ? "kerning " : "# ", std::to_string(k), "=1\r\n"});
    }
    std::vector<std::string> hinweise;
    auto satz = Projektdatei::mitEigenerDimension(roh, nullptr, &hinweise);
    ASSERT_TRUE(satz) << satz.meldung();
    ASSERT_EQ(satz->METRIK.fremdeZeilen.size(), Metrikzeilen::MAX_FREMDE);
    EXPECT_EQ(satz->METRIK.fremdeZeilen.back(),
              testhilfen::verketten({"# ", std::to_string(Metrikzeilen::MAX_FREMDE - 1), "=1"}));
    ASSERT_EQ(hinweise.size(), 1U);
    // ERSTE_ZEILE is the marker's line and the foreign line with k = 0 stands one below it, so the
    // first line dropped, k = MAX_FREMDE, is at ERSTE_ZEILE + 1 + MAX_FREMDE.
    const int erste = Metrikzeilen::ERSTE_ZEILE + 1 + static_cast<int>(Metrikzeilen::MAX_FREMDE);
    EXPECT_NE(hinweise[0].find(testhilfen::verketten({"Ab Zeile ", std::to_string(erste), " werden ",
                                                      std::to_string(Metrikzeilen::MAX_EIGENE),
                                                      " unbekannte Metrikzeilen nicht behalten"})),
              std::string::npos)
        << hinweise[0];

    // The kept foreign lines already fill their quota. These values add many lines of the format's
    // own, 256 of them advances, and the sum must still fit within what the reader accepts.
    satz->METRIK.aufstieg = 3;
    satz->METRIK.abstand = 2;
    satz->METRIK.name = "N";
    satz->METRIK.codeseite = Glyphen::Codeseite::Cp437;
    satz->METRIK.vorschub.fill(5);
    auto zurueck = Projektdatei::mitEigenerDimension(Projektdatei::text(*satz), nullptr, &hinweise);
    ASSERT_TRUE(zurueck) << zurueck.meldung();
    // hinweise still held the hint of the first reading when it was passed in again, so this also
    // expects the reader to empty the vector first.
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    EXPECT_EQ(zurueck->METRIK, satz->METRIK);
}

// A changed ascent or advance is unsaved work, as a changed glyph is.
TEST(Metrikzeilen, GeaenderteMetrikIstUngesichert)
{
    Zeichensatz satz = unterscheidbar();
    satz.PROJEKT_DATEI = "/nirgends/m.sft";
    Dateistand stand;
    // merken records the state to compare with, so it has to come before the change. The check in
    // between shows that an unchanged set does not count as different.
    stand.merken(satz);
    EXPECT_FALSE(stand.weichtAb(satz));
    satz.METRIK.vorschub[65] = 3;
    EXPECT_TRUE(stand.weichtAb(satz));
}

} // namespace

namespace {

TEST(Metrikzeilen, KerningRundreiseSortiertUndNurMitPaaren)
{
    // Without pairs a set's file is what it was; with them the pairs follow the advances,
    // by rising pair whatever order the file had.
    Zeichensatz satz = mitMetrik();
    const std::string ohne = Projektdatei::text(satz);
    satz.METRIK.fremdeZeilen = {"# von Hand"};
    const std::string roh = Projektdatei::text(unterscheidbar()) + "SFT-METRICS 1\r\n"
                                                                   "kern 86 65=-2\r\n"
                                                                   "kern 65 86=-1\r\n"
                                                                   "kern 65 86=-3\r\n"
                                                                   "kern 84 111=3\r\n";
    std::vector<std::string> hinweise;
    auto gelesen = Projektdatei::mitEigenerDimension(roh, nullptr, &hinweise);
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(hinweise.size(), 1U);
    EXPECT_NE(hinweise[0].find("Zeile 261 "), std::string::npos) << hinweise[0];
    EXPECT_NE(hinweise[0].find("zweites Mal"), std::string::npos) << hinweise[0];
    const std::vector<Glyphen::Kernpaar> erwartet{{65, 86, -1}, {84, 111, 3}, {86, 65, -2}};
    EXPECT_EQ(gelesen->METRIK.kerning, erwartet);
    EXPECT_EQ(Projektdatei::text(*gelesen), Projektdatei::text(unterscheidbar()) + "SFT-METRICS 1\r\n"
                                                                                   "kern 65 86=-1\r\n"
                                                                                   "kern 84 111=3\r\n"
                                                                                   "kern 86 65=-2\r\n");
    // With the last pair gone the marker goes too, and the file is again the one without metrics.
    gelesen->METRIK.kerning.clear();
    EXPECT_EQ(Projektdatei::text(*gelesen), Projektdatei::text(unterscheidbar()));
    EXPECT_NE(ohne.find("advance 65=12"), std::string::npos);
    EXPECT_EQ(ohne.find("kern"), std::string::npos);
}

TEST(Metrikzeilen, KerningBegrenztUndVollGeschriebenWiederGelesen)
{
    // Every pair the model can hold comes back, and beside them every foreign line kept.
    Glyphen::Metrik m;
    // k / 256 and k % 256 give distinct pairs in rising order: 0 0, 0 1, up to 3 255 for 1024
    // pairs. The order matters because the reader returns pairs sorted and the result is compared
    // with m. The value is -1 because 0 would be refused.
    for (std::size_t k = 0; k < Glyphen::MAX_KERNPAARE; ++k) {
        m.kerning.push_back({static_cast<int>(k / 256), static_cast<int>(k % 256), -1});
    }
    m.fremdeZeilen.assign(Metrikzeilen::MAX_FREMDE, "# fremd");
    for (int c = 0; c < Glyphen::ANZAHL_VORSCHUEBE; ++c) {
        m.vorschub[static_cast<std::size_t>(c)] = 3;
    }
    const std::string text = Metrikzeilen::text(m, Dimension{});
    const std::vector<std::string> zeilen = testhilfen::crlfZeilen(text);
    const std::vector<std::string_view> sichten(zeilen.begin(), zeilen.end());
    const auto g = Metrikzeilen::lesen(sichten);
    EXPECT_TRUE(g.hinweise.empty()) << g.hinweise.front();
    EXPECT_EQ(g.metrik, m);

    std::vector<std::string> mehr = {"SFT-METRICS 1"};
    // The <= makes one pair more than allowed. The surplus pair is dropped with a single hint, and
    // the full number before it is kept.
    for (std::size_t k = 0; k <= Glyphen::MAX_KERNPAARE; ++k) {
        mehr.push_back("kern " + std::to_string(k / 256) + " " + std::to_string(k % 256) + "=2");
    }
    const std::vector<std::string_view> mehrSichten(mehr.begin(), mehr.end());
    const auto zuViel = Metrikzeilen::lesen(mehrSichten);
    EXPECT_EQ(zuViel.metrik.kerning.size(), Glyphen::MAX_KERNPAARE);
    ASSERT_EQ(zuViel.hinweise.size(), 1U);
    EXPECT_NE(zuViel.hinweise[0].find("H\xC3\xB6"
                                      "chstzahl 1024"),
              std::string::npos)
        << zuViel.hinweise[0];
}

} // namespace
