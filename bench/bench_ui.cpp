// The editor window: laying the grid out, showing a code, and the start to the working
// state next to a bare window shown the same way.
#include "ui/bild/UebersichtModell.hpp"
#include "ui/bild/VorschauZeile.hpp"
#include "ui/bild/Zusatzansicht.hpp"
#include "ui/bild/Zwischenablage.hpp"
#include "ui/fenster/ExportierenAls.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/haupt/Form_HAUPT.hpp"
#include "ui/haupt/Pixelzelle.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/start/MODUL_ALLGEMEIN.hpp"
#include "ui/start/QtPlattform.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"
#include "ui/zeichenflaeche/Vorlage.hpp"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void warten(const bool& fertig)
{
    while (!fertig) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

struct Arbeitsfenster {
    MODUL_ALLGEMEIN::Zeichensatz satz;
    QtPlattform plattform;
    std::unique_ptr<Form_HAUPT> fenster;

    Arbeitsfenster()
    {
        fenster = std::make_unique<Form_HAUPT>(satz, plattform);
        fenster->show();
        fenster->Timer_START_Timer();
        QCoreApplication::processEvents();
    }
};

void BM_Aufbau16x24(benchmark::State& state)
{
    Arbeitsfenster a;
    for (auto _ : state) {
        state.PauseTiming();
        a.fenster->Command_VOLL2_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(a.fenster->RASTER_AUFBAUEN(16, 24));
    }
}
BENCHMARK(BM_Aufbau16x24)->Unit(benchmark::kMillisecond);

// The first layout after the start: every cell leaves its design place.
void BM_Aufbau16x24VomEntwurfsplatz(benchmark::State& state)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    QtPlattform plattform;
    for (auto _ : state) {
        state.PauseTiming();
        auto fenster = std::make_unique<Form_HAUPT>(satz, plattform);
        fenster->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(fenster->RASTER_AUFBAUEN(16, 24));
        state.PauseTiming();
        fenster.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Aufbau16x24VomEntwurfsplatz)->Unit(benchmark::kMillisecond)->Iterations(30);

// "ok" until the grid is painted, alternating two codes whose glyphs differ in every pixel.
void BM_CodeZeigen(benchmark::State& state)
{
    Arbeitsfenster a;
    std::string umgekehrt = a.satz.SYMBOLE[66];
    for (char& c : umgekehrt) {
        c = c == '1' ? '0' : '1';
    }
    a.satz.SYMBOLE[66] = umgekehrt;
    auto* zahl = a.fenster->findChild<QLineEdit*>(QStringLiteral("Text_ASCII_ZAHL"));
    bool gerade = false;
    for (auto _ : state) {
        zahl->setText(gerade ? QStringLiteral("65") : QStringLiteral("66"));
        gerade = !gerade;
        a.fenster->Command_ASCII_OK_Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CodeZeigen)->Unit(benchmark::kMicrosecond);

// One move event of a stroke along a row, handled and painted: the pressed cell gets the
// move, the cell under it turns black, the area is repainted.
void BM_StrichBewegung(benchmark::State& state)
{
    Arbeitsfenster a;
    a.fenster->Command_CLEAR2_Click();
    QCoreApplication::processEvents();
    const auto zellen = a.fenster->findChildren<Pixelzelle*>(QStringLiteral("PIX2"));
    Pixelzelle* start = nullptr;
    for (Pixelzelle* z : zellen) {
        if (z->index() == 16 * 10) {
            start = z;
        }
    }
    int schritt = 0;
    for (auto _ : state) {
        if (schritt % 15 == 0) {
            // A fresh stroke on a white row, so that every event paints a new cell.
            state.PauseTiming();
            QTest::mouseRelease(start, Qt::LeftButton, {}, start->rect().center());
            a.fenster->Command_CLEAR2_Click();
            QTest::mousePress(start, Qt::LeftButton, {}, start->rect().center());
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        ++schritt;
        // 15 px is one cell to the left.
        const QPoint lokal = start->rect().center() - QPoint(15 * (schritt % 15 == 0 ? 15 : schritt % 15), 0);
        QMouseEvent bewegung(QEvent::MouseMove, lokal, start->mapToGlobal(lokal), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(start, &bewegung);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(start, Qt::LeftButton, {}, start->rect().center());
}
BENCHMARK(BM_StrichBewegung)->Unit(benchmark::kMicrosecond);

// Undo of a dimension change (every glyph, the grid laid out again, the picture back) until
// painted, and its redo.
void BM_DimensionRueckgaengig(benchmark::State& state)
{
    Arbeitsfenster a;
    Sitzung& sitzung = a.fenster->sitzung();
    sitzung.dimensionAendern({8, 12});
    QCoreApplication::processEvents();
    for (auto _ : state) {
        sitzung.rueckgaengig();
        QCoreApplication::processEvents();
        state.PauseTiming();
        sitzung.wiederholen();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DimensionRueckgaengig)->Unit(benchmark::kMillisecond);

double editorStarten()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    QtPlattform plattform;
    QElapsedTimer uhr;
    uhr.start();
    QPointer<Form_HAUPT> fenster = MODUL_ALLGEMEIN::Main(satz, plattform);
    bool fertig = false;
    fenster->beiArbeitsbereit = [&] { fertig = true; };
    warten(fertig);
    QCoreApplication::processEvents(); // paints code 65
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    delete fenster.data();
    return ms;
}

double leeresFensterStarten(QSize groesse)
{
    QElapsedTimer uhr;
    uhr.start();
    auto fenster = std::make_unique<QMainWindow>();
    fenster->resize(groesse);
    fenster->show();
    bool fertig = false;
    QTimer::singleShot(100, fenster.get(), [&] { fertig = true; });
    warten(fertig);
    QCoreApplication::processEvents();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// From Main to code 65 drawn, against a bare main window of the same size with a 100 ms
// single-shot timer. The time reported is the editor's; the counters hold both and the ratio.
void BM_StartBisArbeitszustand(benchmark::State& state)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    QtPlattform plattform;
    const QSize groesse = Form_HAUPT(satz, plattform).size();
    double editor = 0;
    double leer = 0;
    for (auto _ : state) {
        const double e = editorStarten();
        const double l = leeresFensterStarten(groesse);
        editor += e;
        leer += l;
        state.SetIterationTime(e / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["editor_ms"] = editor / n;
    state.counters["leer_ms"] = leer / n;
    state.counters["ueber_zeitgeber_ms"] = editor / n - 100.0;
    state.counters["verhaeltnis"] = editor / leer;
}
BENCHMARK(BM_StartBisArbeitszustand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole overview painted: both halves with all 256 glyphs, the legend and the
// preview (goal: at most 8 ms). "neu" paints after every glyph changed, so each
// picture is made again; otherwise the pictures come from the model's cache.
void BM_UebersichtMalen(benchmark::State& state)
{
    Arbeitsfenster a;
    for (int code = 0; code < 256; ++code) {
        std::string& s = a.satz.SYMBOLE[static_cast<std::size_t>(code)];
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = (i * 7 + static_cast<std::size_t>(code)) % 3 == 0 ? '1' : '0';
        }
    }
    a.fenster->MENUE_UEBERSICHT_Click();
    Form_UEBERSICHT* uebersicht = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* u = qobject_cast<Form_UEBERSICHT*>(w)) {
            uebersicht = u;
        }
    }
    if (uebersicht == nullptr) {
        state.SkipWithError("keine Uebersicht");
        return;
    }
    uebersicht->resize(1100, 1400); // large enough that no glyph is scrolled out of view
    QCoreApplication::processEvents();
    QImage bild(uebersicht->size(), QImage::Format_ARGB32_Premultiplied);
    const bool neu = state.range(0) != 0;
    for (auto _ : state) {
        if (neu) {
            uebersicht->modell().allesNeu();
        }
        uebersicht->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetLabel("Zoom " + std::to_string(uebersicht->zoom()));
    delete uebersicht;
}
BENCHMARK(BM_UebersichtMalen)->Arg(0)->Arg(1)->ArgName("neu")->Unit(benchmark::kMillisecond);

// The overview scrolled through 65,536 glyphs (the 256 codes and 65,280 extra glyphs of
// the Basic Multilingual Plane and the first of the next), one frame a step of a third of the window
// (goal: at most 16 ms a frame): the scroll, and the rows that come into view painted, each
// glyph's picture made as it first shows.
void BM_UebersichtZusatzRollen(benchmark::State& state)
{
    Arbeitsfenster a;
    MODUL_ALLGEMEIN::Zeichensatz neu = a.fenster->sitzung().satz();
    Glyphen::Zusatzglyphen::Liste liste;
    for (char32_t c = 0x100; c <= 0x1FFFF && liste.size() < 65536 - 256; ++c) {
        if (!Glyphen::unicodeSkalar(c) || Glyphen::codeDerSeite(neu.METRIK.codeseite, c)) {
            continue;
        }
        Glyphen::Zusatzglyphe g;
        g.codepunkt = c;
        g.bild = Glyphen::Bitmap(16, 24);
        for (int z = 0; z < 24; ++z) {
            g.bild.setzen(z, static_cast<int>((c + static_cast<char32_t>(z)) % 16), true);
        }
        liste.push_back(std::move(g));
    }
    if (!neu.ZUSATZ.alleSetzen(std::move(liste), neu.METRIK.codeseite)) {
        state.SkipWithError("Zusatzglyphen");
        return;
    }
    a.fenster->sitzung().importAnwenden(neu, QStringLiteral("Zeichen"));
    a.fenster->MENUE_UEBERSICHT_Click();
    Form_UEBERSICHT* uebersicht = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* u = qobject_cast<Form_UEBERSICHT*>(w)) {
            uebersicht = u;
        }
    }
    if (uebersicht == nullptr) {
        state.SkipWithError("keine Uebersicht");
        return;
    }
    uebersicht->resize(1100, 1000);
    QCoreApplication::processEvents();
    auto* bereich = uebersicht->findChild<QScrollArea*>(QStringLiteral("Bereich_GLYPHEN"));
    QScrollBar* leiste = bereich->verticalScrollBar();
    const int schritt = bereich->viewport()->height() / 3;
    int wert = 0;
    for (auto _ : state) {
        wert = wert + schritt > leiste->maximum() ? 0 : wert + schritt;
        leiste->setValue(wert);
        bereich->viewport()->repaint();
    }
    state.counters["Bloecke"] = static_cast<double>(uebersicht->zusatz().ueberschriften().size());
    state.SetLabel(std::to_string(a.fenster->sitzung().satz().ZUSATZ.anzahl() + 256) + " Glyphen, Zoom " +
                   std::to_string(uebersicht->zoom()));
    delete uebersicht;
}
BENCHMARK(BM_UebersichtZusatzRollen)->Unit(benchmark::kMillisecond);

// The device preview's line drawn again: 40 characters set with their advances on the
// baseline, the grid's unstored picture among them, at zoom 1..4 (goal: at most 2 ms),
// the picture made and handed to the label, then the widget painted.
void BM_VorschauZeileNeu(benchmark::State& state)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (int code = 0; code < 256; ++code) {
        std::string& s = satz.SYMBOLE[static_cast<std::size_t>(code)];
        s.assign(384, '0');
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = (i * 7 + static_cast<std::size_t>(code)) % 3 == 0 ? '1' : '0';
        }
        satz.METRIK.vorschub[static_cast<std::size_t>(code)] = 6 + code % 9;
    }
    satz.METRIK.aufstieg = 19;
    VorschauZeile zeile(satz);
    zeile.resize(1400, 160);
    zeile.show();
    auto* text = zeile.findChild<QLineEdit*>(QStringLiteral("Text_VORSCHAU"));
    auto* zoom = zeile.findChild<QSpinBox*>(QStringLiteral("Zoom_VORSCHAU"));
    text->setText(QStringLiteral("Zeichensatz 0123456789 Grundlinie gpqy!?"));
    zoom->setValue(static_cast<int>(state.range(0)));
    Glyphen::Bitmap entwurf(16, 24);
    entwurf.setzen(3, 3, true);
    zeile.entwurfSetzen('e', entwurf);
    QCoreApplication::processEvents();
    QImage bild(zeile.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        zeile.bildNeu();
        zeile.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_VorschauZeileNeu)->DenseRange(1, 4)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// The drawing surface of the working window, 1600 x 1000 at zoom 32 (the 16 x 24 picture
// is 512 x 768 screen pixels), with a reference glyph and every guide on.
struct Zeichenfenster {
    Arbeitsfenster a;
    Form_ZEICHENFLAECHE* form = nullptr;
    Zeichenflaeche* flaeche = nullptr;

    // `seite` > 0: a seite x seite cell (beyond the grid from 23 on), the glyph kept.
    explicit Zeichenfenster(int seite = 0)
    {
        if (seite > 0) {
            (void)a.fenster->sitzung().dimensionMitGlyphen(
                {static_cast<std::int16_t>(seite), static_cast<std::int16_t>(seite)}, Glyphen::Verankerung::Oben);
        }
        a.fenster->MENUE_ZEICHENFLAECHE_Click();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<Form_ZEICHENFLAECHE*>(w)) {
                form = f;
            }
        }
        if (form == nullptr) {
            return;
        }
        form->resize(1600, 1000);
        QCoreApplication::processEvents();
        flaeche = &form->flaeche();
        // 16 x 24 at 32 is 512 x 768; 64 x 64 at 14 is 896 x 896: each fills the window.
        flaeche->zoomSetzen(seite > 0 ? 14 : 32);
        flaeche->vorlageSetzen(Vorlage::ausCode(a.satz, 66));
        Zeichenflaeche::Hilfslinien h;
        h.mitte = true;
        flaeche->hilfslinienSetzen(h);
        QCoreApplication::processEvents();
    }
    ~Zeichenfenster() { delete form; }
};

// One pointer move of a pen stroke along a row, handled and painted (goal: at most 1 ms):
// the cell under it turns black through the session, both views repaint what changed.
void BM_FlaecheStiftBewegung(benchmark::State& state)
{
    Zeichenfenster z(static_cast<int>(state.range(0)));
    if (z.flaeche == nullptr) {
        state.SkipWithError("keine Zeichenflaeche");
        return;
    }
    const auto mitte = [&z](int spalte) { return z.flaeche->zellRechteck({10, spalte}).center(); };
    const auto maus = [&z](QEvent::Type typ, QPoint ort, Qt::MouseButtons gehalten) {
        QMouseEvent e(typ, ort, z.flaeche->mapToGlobal(ort), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      gehalten, {});
        QCoreApplication::sendEvent(z.flaeche, &e);
    };
    int schritt = 0;
    for (auto _ : state) {
        if (schritt % 15 == 0) {
            // A fresh stroke on a white picture, so that every move paints a new cell.
            state.PauseTiming();
            maus(QEvent::MouseButtonRelease, mitte(0), Qt::NoButton);
            z.a.fenster->Command_CLEAR2_Click();
            maus(QEvent::MouseButtonPress, mitte(0), Qt::LeftButton);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        ++schritt;
        maus(QEvent::MouseMove, mitte(schritt % 15 == 0 ? 15 : schritt % 15), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    maus(QEvent::MouseButtonRelease, mitte(0), Qt::NoButton);
    state.SetLabel("Zoom " + std::to_string(z.flaeche->zoom()));
}
// 0: 16 x 24 on the grid's frame; 64: a 64 x 64 glyph, which only the surface shows.
BENCHMARK(BM_FlaecheStiftBewegung)->Arg(0)->Arg(64)->ArgName("seite")->Unit(benchmark::kMicrosecond);

// The whole surface painted at once (goal: at most 4 ms).
void BM_FlaecheGanzMalen(benchmark::State& state)
{
    Zeichenfenster z(static_cast<int>(state.range(0)));
    if (z.flaeche == nullptr) {
        state.SkipWithError("keine Zeichenflaeche");
        return;
    }
    for (auto _ : state) {
        z.flaeche->repaint();
    }
    state.SetLabel("Zoom " + std::to_string(z.flaeche->zoom()) + ", " + std::to_string(z.flaeche->width()) + "x" +
                   std::to_string(z.flaeche->height()) + " px");
}
BENCHMARK(BM_FlaecheGanzMalen)->Arg(0)->Arg(64)->ArgName("seite")->Unit(benchmark::kMicrosecond);

// "Auf Bereich anwenden" over all 256 glyphs in the editor (goal: at most 5 ms): the edit,
// the one step of the history, and both views following until painted. Invert changes
// every glyph each time.
void BM_FlaecheAufBereichAnwenden(benchmark::State& state)
{
    Zeichenfenster z;
    if (z.flaeche == nullptr) {
        state.SkipWithError("keine Zeichenflaeche");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(z.form->bereichAnwenden(0, 255, Glyphen::Bereichsaenderung::Invertieren));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FlaecheAufBereichAnwenden)->Unit(benchmark::kMicrosecond);

// "Exportieren als..." on a large project: a change of the codes, as the user makes it (the
// GUI thread's time, goal: at most 100 ms), and the flash table's rows until every format's
// figure is in ("Tabelle_ms"). 0: 16 x 16 with 5,000 extra glyphs (the box that takes them
// checked); 1: 255 x 255, every code drawn.
void BM_ExportierenAlsFlash(benchmark::State& state)
{
    const bool gross = state.range(0) != 0;
    const int seite = gross ? 255 : 16;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::STARTWERTE_SETZEN(satz, {2026, 12, 21}, "/tmp");
    Sitzung sitzung(satz);
    sitzung.vorbelegen();
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    neu.DIMENSION2 = {static_cast<std::int16_t>(seite), static_cast<std::int16_t>(seite)};
    // A pattern in every glyph, different for each: nothing is a preset or empty.
    const auto muster = [seite](unsigned n) {
        Glyphen::Bitmap b(seite, seite);
        for (int z = 0; z < seite; ++z) {
            for (int s = 0; s < seite; ++s) {
                b.setzen(z, s, (static_cast<unsigned>(s) * (n + 1) + static_cast<unsigned>(z) * 3) % 7 == 0);
            }
        }
        return b;
    };
    for (unsigned c = 0; c < 256; ++c) {
        neu.SYMBOLE[c] = muster(c).alsBittext();
    }
    if (!gross) {
        Glyphen::Zusatzglyphen::Liste liste;
        for (char32_t c = 0x3400; c < 0x3400 + 5000; ++c) {
            liste.push_back({c, muster(static_cast<unsigned>(c)), std::nullopt, {}});
        }
        if (!neu.ZUSATZ.alleSetzen(std::move(liste), neu.METRIK.codeseite)) {
            state.SkipWithError("Zusatzglyphen");
            return;
        }
    }
    sitzung.importAnwenden(neu, QStringLiteral("Zeichen"));
    QtPlattform plattform;
    ExportierenAls dialog(sitzung, plattform);
    dialog.show();
    // BDF takes the extra glyphs: the box is checked, every format that does takes them.
    auto* format = dialog.findChild<QComboBox*>(QStringLiteral("cboFormat"));
    format->setCurrentIndex(format->findData(static_cast<int>(Export::Format::Bdf)));
    auto* von = dialog.findChild<QSpinBox*>(QStringLiteral("spnVon"));
    const auto warten = [&dialog] {
        while (!dialog.flashFertig()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    };
    warten();
    double tabelle = 0;
    int wert = 0;
    for (auto _ : state) {
        wert = 1 - wert;
        QElapsedTimer uhr;
        uhr.start();
        von->setValue(wert);
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) * 1e-9);
        warten();
        tabelle += static_cast<double>(uhr.nsecsElapsed()) * 1e-6;
    }
    state.counters["Tabelle_ms"] = benchmark::Counter(tabelle, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(seite) + "x" + std::to_string(seite) + ", " + std::to_string(satz.ZUSATZ.anzahl()) +
                   " Zusatzglyphen");
}
// Each step waits for the whole table, which the manual time does not count: a fixed number.
BENCHMARK(BM_ExportierenAlsFlash)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gross")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

// What the editor does each time the clipboard changes, for a picture text and for 100 MB
// of text another program offers (goal: no parse, no freeze; it used to cost seconds).
void BM_ZwischenablageGeaendert(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    QByteArray text;
    text.reserve(static_cast<qsizetype>(bytes));
    while (static_cast<std::size_t>(text.size()) + 17 <= bytes) {
        text.append("0101010101010101\n");
    }
    QMimeData daten;
    daten.setData(QStringLiteral("text/plain"), text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zwischenablage::einfuegbar(&daten));
    }
    state.SetLabel(std::to_string(bytes) + " Bytes Text");
}
BENCHMARK(BM_ZwischenablageGeaendert)->Arg(24 * 17)->Arg(100 << 20)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
