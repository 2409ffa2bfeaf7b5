// The editing session without a window, and the rules the main window's handlers ask.
#include "project/Projektdatei.hpp"
#include "ui/haupt/Codefeld.hpp"
#include "ui/haupt/Projektwahl.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include "tests/support/Hilfen.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using MODUL_ALLGEMEIN::Zeichensatz;

// ---- The code field ----------------------------------------------------------------------------

struct CodeFall {
    // Read as UTF-8. The cases cover plain numbers, numbers outside 0 to 255 and text that is not
    // wholly a number.
    const char* text;
    int ok;        // what "ok" shows
    int speichern; // the code stored under, -1: refused
};

class Codefelder : public ::testing::TestWithParam<CodeFall> {};

// The same text goes through two rules that part ways outside 0 to 255: showing jumps to the
// opposite end of the range, storing refuses. The jump is no remainder: 40000 shows 0, although
// 40000 mod 256 is 64, and -40000 shows 255.
TEST_P(Codefelder, OkUmbrechenUndSpeichernAblehnen)
{
    const CodeFall f = GetParam();
    const QString text = QString::fromUtf8(f.text);
    EXPECT_EQ(Codefeld::zeigeCode(text), f.ok);
    const auto code = Codefeld::speicherCode(text);
    // -1 can stand for a refusal because the codes that may be stored lie between 0 and 255. Each
    // branch asserts the outcome first, so *code is not read unless there is a value.
    if (f.speichern < 0) {
        ASSERT_FALSE(code);
        EXPECT_NE(code.meldung().find("liegt nicht zwischen 0 und 255. Das Symbol wurde nicht gespeichert."),
                  std::string::npos)
            << code.meldung();
    } else {
        ASSERT_TRUE(code) << code.meldung();
        EXPECT_EQ(*code, f.speichern);
    }
}

// "abc" counts as 0 and "7abc" as 7, for showing and storing alike: leading digits count, and text
// without them is zero instead of an error.
INSTANTIATE_TEST_SUITE_P(Sitzung, Codefelder,
                         ::testing::Values(CodeFall{"65", 65, 65}, CodeFall{"0", 0, 0}, CodeFall{"255", 255, 255},
                                           CodeFall{"-1", 255, -1}, CodeFall{"256", 0, -1}, CodeFall{"40000", 0, -1},
                                           CodeFall{"-40000", 255, -1}, CodeFall{"abc", 0, 0}, CodeFall{"7abc", 7, 7}));

// The whole sentence once, with the number in it; the parameterised test looks for the part that
// follows the number.
TEST(Sitzung, SpeichernAblehnungNenntDenCode)
{
    EXPECT_EQ(Codefeld::speicherCode(QStringLiteral("300")).meldung(),
              "Der Code 300 liegt nicht zwischen 0 und 255. Das Symbol wurde nicht gespeichert.");
}

struct SchrittFall {
    const char* gebiet;
    const char* text;
    int delta;
    const char* neu; // nullptr: the text stays
};

class Codeschritte : public ::testing::TestWithParam<SchrittFall> {};

// The locale decides whether the text is a number at all. If it is not, schritt gives back no
// value instead of counting from zero, unlike zeigeCode, which takes "abc" as 0.
TEST_P(Codeschritte, ImGebietsschemaOderGarNicht)
{
    const SchrittFall f = GetParam();
    const auto neu = Codefeld::schritt(QString::fromUtf8(f.text), f.delta, QLocale(QString::fromLatin1(f.gebiet)));
    if (f.neu == nullptr) {
        EXPECT_FALSE(neu.has_value());
    } else {
        ASSERT_TRUE(neu.has_value());
        EXPECT_EQ(neu->toStdString(), f.neu);
    }
}

// The step keeps to no range: "0" less one is "-1", which zeigeCode would show as 255. In de_DE
// the comma is the decimal sign, so "2,5" becomes "3,5" while "2.5" is refused, and 9999 plus one
// comes out as "10000" without a group separator.
INSTANTIATE_TEST_SUITE_P(Sitzung, Codeschritte,
                         ::testing::Values(SchrittFall{"C", "65", +1, "66"}, SchrittFall{"C", "0", -1, "-1"},
                                           SchrittFall{"C", "abc", +1, nullptr}, SchrittFall{"de_DE", "2,5", +1, "3,5"},
                                           SchrittFall{"de_DE", "2.5", +1, nullptr},
                                           SchrittFall{"de_DE", "9999", +1, "10000"}));

// ---- Loading, creating or refusing ------------------------------------------------------------

struct WahlFall {
    const char* name;
    // Gets a path in a fresh temporary folder where nothing exists yet; doing nothing is therefore
    // the case of a missing file.
    std::function<void(const QString& pfad)> anlegen; // prepares what the user chose
    Projektwahl::Art art;
    const char* meldungEnthaelt; // for a refusal; for a load, the notes to show after it
};

// The path is encoded with QFile::encodeName, the same way the test later encodes the path it
// expects in PROJEKT_DATEI.
void schreiben(const QString& pfad, const std::string& inhalt)
{
    testhilfen::dateiSchreiben(QFile::encodeName(pfad).toStdString(), inhalt);
}

class Projektwahlen : public ::testing::TestWithParam<WahlFall> {};

// Three outcomes, told apart by what remains of the current set: a refusal keeps its glyphs and
// its file, a new project keeps the glyphs but takes the chosen path and name, a load replaces all
// of these.
TEST_P(Projektwahlen, GeladenNeuOderAbgelehnt)
{
    const WahlFall& f = GetParam();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("wahl.sft"));
    f.anlegen(pfad);
    // Marked with values that no chosen file contains, so that the checks can tell whether glyph,
    // path and name were kept or replaced.
    Zeichensatz aktuell;
    aktuell.SYMBOLE[65] = "bisher";
    aktuell.PROJEKT_DATEI = "/alt.sft";
    aktuell.PROJEKT_NAME = "alt";

    const Projektwahl::Entscheidung e = Projektwahl::entscheiden(aktuell, pfad, QStringLiteral("wahl.sft"));
    EXPECT_EQ(e.art, f.art);
    if (f.art == Projektwahl::Art::Abgelehnt) {
        EXPECT_TRUE(e.meldung.contains(QString::fromUtf8(f.meldungEnthaelt))) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.endsWith(QStringLiteral("\nEs wurde nichts geladen.")));
        // The set handed back with a refusal still has the old path and glyph, so taking it over
        // would lose nothing of these.
        EXPECT_EQ(e.satz.PROJEKT_DATEI, "/alt.sft");
        EXPECT_EQ(e.satz.SYMBOLE[65], "bisher");
        return;
    }
    // An empty hint demands an empty message. contains() alone would not check that, since every
    // string contains the empty one.
    const QString hinweis = QString::fromUtf8(f.meldungEnthaelt);
    EXPECT_TRUE(hinweis.isEmpty() ? e.meldung.isEmpty() : e.meldung.contains(hinweis)) << e.meldung.toStdString();
    EXPECT_EQ(e.satz.PROJEKT_DATEI, QFile::encodeName(pfad).toStdString());
    EXPECT_EQ(e.satz.PROJEKT_NAME, "wahl.sft");
    // "1010" comes from the file that projektMitA describes; a new project carries on with the
    // glyph that was there before.
    EXPECT_EQ(e.satz.SYMBOLE[65], f.art == Projektwahl::Art::Geladen ? "1010" : "bisher");
}

// A project text whose code 65 differs from the "bisher" of the current set; the other glyphs stay
// as a default set has them.
std::string projektMitA()
{
    Zeichensatz s;
    s.SYMBOLE[65] = "1010";
    return Projektdatei::text(s);
}

// A damaged metrics line does not stop the load, it leaves a note with the line number. An empty
// file is treated like a missing one, as a new project, while a folder under the chosen name is
// refused. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sitzung, Projektwahlen,
    ::testing::Values(WahlFall{"Vorhanden", [](const QString& p) { schreiben(p, projektMitA()); },
                               Projektwahl::Art::Geladen, ""},
                      WahlFall{"MetrikzeileSchadhaft",
                               [](const QString& p) { schreiben(p, projektMitA() + "SFT-METRICS 1\r\nascent=x\r\n"); },
                               Projektwahl::Art::Geladen, "Zeile 259"},
                      WahlFall{"Fehlt", [](const QString&) {}, Projektwahl::Art::Neu, ""},
                      WahlFall{"Leer", [](const QString& p) { schreiben(p, ""); }, Projektwahl::Art::Neu, ""},
                      WahlFall{"Ordner", [](const QString& p) { QDir().mkdir(p); }, Projektwahl::Art::Abgelehnt,
                               "keine gewöhnliche Datei"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What the session tells its views ----------------------------------------------------------

// Counts every signal of a session.
struct Zuhoerer {
    // The spies count from here on; signals sent before, for instance while the fixture sets up,
    // do not appear.
    explicit Zuhoerer(Sitzung& s)
        : bild(&s, &Sitzung::bildGeaendert), glyph(&s, &Sitzung::glyphGeaendert), satz(&s, &Sitzung::satzGeaendert),
          dimension(&s, &Sitzung::dimensionGeaendert), code(&s, &Sitzung::codeGeaendert),
          projekt(&s, &Sitzung::projektGeaendert), zelle(&s, &Sitzung::zelleGeaendert)
    {
    }
    // Signals that did not fire are left out, so an expected map lists just those that must come,
    // and an empty map means none of the six. zelleGeaendert is not reported here; it has a test
    // of its own.
    [[nodiscard]] std::map<std::string, int> anzahlen() const
    {
        std::map<std::string, int> n;
        // Pointers, because a QSignalSpy is a QObject and cannot be copied.
        const std::pair<const char*, const QSignalSpy*> alle[] = {{"bild", &bild}, {"glyph", &glyph},
                                                                  {"satz", &satz}, {"dimension", &dimension},
                                                                  {"code", &code}, {"projekt", &projekt}};
        for (const auto& [name, spion] : alle) {
            if (spion->count() > 0) {
                n[name] = static_cast<int>(spion->count());
            }
        }
        return n;
    }
    QSignalSpy bild, glyph, satz, dimension, code, projekt, zelle;
};

class SitzungOhneFenster : public ::testing::Test {
protected:
    // The start values go into the set before the session works with it, then the grid is built,
    // then code 65 is shown. The cases rely on this 16x24 grid and on 65 being the shown code.
    void SetUp() override
    {
        MODUL_ALLGEMEIN::STARTWERTE_SETZEN(satz, {2026, 12, 21}, "/tmp");
        sitzung.vorbelegen();
        // A fatal failure in SetUp keeps the test body from running on a session without a grid.
        ASSERT_TRUE(sitzung.rasterAufbauen(16, 24));
        sitzung.codeZeigen(65);
    }
    // Must stay declared before the session, which works on this very object: members are built in
    // this order and destroyed in reverse.
    Zeichensatz satz;
    Sitzung sitzung{satz};
};

struct MeldungsFall {
    const char* name;
    std::function<void(Sitzung&)> tun;
    std::map<std::string, int> erwartet;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Meldungen : public SitzungOhneFenster, public ::testing::WithParamInterface<MeldungsFall> {};

TEST_P(Meldungen, JedeAenderungSagtWasSichGeaendertHat)
{
    // Created after SetUp, so what is counted comes from the one action of the case.
    Zuhoerer z(sitzung);
    GetParam().tun(sitzung);
    EXPECT_EQ(z.anzahlen(), GetParam().erwartet);
}

// A copy of the session's own set, so the dimension stays the same and no dimension signal is due.
// The glyph has 384 digits, one for each cell of 16x24.
Zeichensatz geladen(const Sitzung& s)
{
    Zeichensatz neu = s.satz();
    neu.SYMBOLE[65] = std::string(384, '1');
    neu.PROJEKT_NAME = "neu.sft";
    return neu;
}

INSTANTIATE_TEST_SUITE_P(
    Sitzung, Meldungen,
    ::testing::Values(MeldungsFall{"Klick", [](Sitzung& s) { s.zelleUmschalten(3); }, {{"bild", 1}}},
                      MeldungsFall{"Voll", [](Sitzung& s) { s.voll(); }, {{"bild", 1}}},
                      MeldungsFall{"CodeZeigen", [](Sitzung& s) { s.codeZeigen(66); }, {{"bild", 1}, {"code", 1}}},
                      MeldungsFall{"Speichern",
                                   [](Sitzung& s) {
                                       // Filling first makes the grid differ from the stored
                                       // glyph. Without that difference storing sends nothing, as
                                       // the case UnveraendertSpeichern shows.
                                       s.voll();
                                       s.symbolSpeichern(65);
                                   },
                                   {{"bild", 1}, {"glyph", 1}}},
                      MeldungsFall{"UnveraendertSpeichern", [](Sitzung& s) { s.symbolSpeichern(65); }, {}},
                      MeldungsFall{"Dimension",
                                   [](Sitzung& s) {
                                       // Sends three signals but once each, although grid, set and
                                       // dimension change together.
                                       s.dimensionAendern({8, 12});
                                   },
                                   {{"bild", 1}, {"dimension", 1}, {"satz", 1}}},
                      MeldungsFall{"SatzErsetzen",
                                   [](Sitzung& s) {
                                       // Glyph 65 is replaced while 65 is shown, yet no
                                       // bildGeaendert is expected: exchanging the set leaves the
                                       // grid to the caller.
                                       s.satzErsetzen(geladen(s), QStringLiteral("neu.sft"), QStringLiteral("Laden"));
                                   },
                                   {{"satz", 1}, {"projekt", 1}}},
                      MeldungsFall{"Import",
                                   [](Sitzung& s) { s.importAnwenden(geladen(s), QStringLiteral("Import")); },
                                   {{"satz", 1}, {"projekt", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SitzungOhneFenster, ZellenMeldungenNurFuerGeaenderteZellen)
{
    QSignalSpy zellen(&sitzung, &Sitzung::zelleGeaendert);
    sitzung.zelleUmschalten(7);
    ASSERT_EQ(zellen.count(), 1);
    // First signal, first argument: the number of the toggled cell.
    EXPECT_EQ(zellen.at(0).at(0).toInt(), 7);
}

// The picture of an untouched grid must equal the bitmap made from the stored text under the same
// rule. One toggled cell makes it unsaved, and storing it under the shown code ends that.
TEST_F(SitzungOhneFenster, BildIstDasGlyphbildDerSichtbarenZellen)
{
    EXPECT_EQ(sitzung.bild(), Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 16, 24, Glyphen::Regel::Zeichnen));
    EXPECT_FALSE(sitzung.ungespeichert());
    sitzung.zelleUmschalten(0);
    EXPECT_TRUE(sitzung.ungespeichert());
    sitzung.symbolSpeichern(65);
    EXPECT_FALSE(sitzung.ungespeichert());
}

} // namespace

namespace {

// Dialogs open in the project's folder until the user chose a file or folder somewhere; then
// there, as long as that folder exists.
TEST(Sitzung, DialogeOeffnenImProjektordnerDannWoDerNutzerZuletztWar)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString projekte = ordner.filePath(QStringLiteral("projekte"));
    const QString anderswo = ordner.filePath(QStringLiteral("anderswo"));
    // Both folders must really exist, since a remembered folder counts just as long as it does.
    ASSERT_TRUE(QDir().mkpath(projekte) && QDir().mkpath(anderswo));
    MODUL_ALLGEMEIN::Zeichensatz satz;
    Sitzung sitzung(satz);
    EXPECT_EQ(sitzung.dialogOrdner(), QString()); // no project, no choice: the caller's folder
    // Set after the session was built; the session sees it because it refers to this set and holds
    // no copy.
    satz.PROJEKT_DATEI = QFile::encodeName(projekte + QStringLiteral("/p.sft")).toStdString();
    EXPECT_EQ(sitzung.dialogOrdner(), projekte);
    // For a file the folder around it is remembered. The file itself need not exist, and this one
    // is never created.
    sitzung.dialogOrdnerMerken(anderswo + QStringLiteral("/schrift.bdf"));
    EXPECT_EQ(sitzung.dialogOrdner(), anderswo);
    // With true the path is itself the folder, so its parent is not taken.
    sitzung.dialogOrdnerMerken(projekte, true);
    EXPECT_EQ(sitzung.dialogOrdner(), projekte);
    // Moves the memory away from the project folder again; otherwise the last check would pass
    // without any fallback.
    sitzung.dialogOrdnerMerken(anderswo + QStringLiteral("/x.sft"));
    ASSERT_TRUE(QDir(anderswo).removeRecursively());
    // The remembered folder is gone, so the project's folder steps in.
    EXPECT_EQ(sitzung.dialogOrdner(), projekte);
}

} // namespace
