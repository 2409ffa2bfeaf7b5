/*
 * Reads a TrueType font back into one picture and one advance for each code or character asked
 * for. ttfLesen unpacks WOFF2, checks that the em and the ascender divide into whole pixels and
 * looks up the glyph indices. For each distinct glyph, glyphRastern finds its bytes through
 * `loca`, glyphLesen decodes them into directed straight edges, and rastern samples those at the
 * pixel centres. The tables are views into the font's bytes, which have to stay alive until the
 * last glyph is drawn. The first error ends the reading, with no partial result.
 */
#include "export/formats/TtfLesen.hpp"

#include "export/formats/Woff2.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace Export {
namespace {

using Sfnt::kennung;
using Sfnt::Leser;

// A directed edge in font units, y upwards. The direction matters: rastern counts an edge going up
// as +1 and one going down as -1.
struct Kante {
    double x0, y0, x1, y1;
};

// The outline of one glyph as straight edges; curves are cut into short straight pieces.
struct Glyphumriss {
    std::vector<Kante> kanten;
    // The box as the glyph's header states it, not computed from the edges; glyphRastern holds it
    // against the cell.
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Straight pieces to each quadratic curve.
constexpr int KURVENSTUECKE = 16;

// Appends one contour as a closed chain of edges, each beginning where the one before ended. `p`
// and `aufKurve` run in parallel; a point off the curve is the control point of a quadratic curve.
void konturAnhaengen(std::vector<Kante>& kanten, const std::vector<std::pair<double, double>>& p,
                     const std::vector<bool>& aufKurve)
{
    using P = std::pair<double, double>;
    const std::size_t n = p.size();
    if (n == 0) {
        return;
    }
    // Start at a point on the curve, else at the one implied between the last and first
    // control points; between two control points lies one implicitly.
    std::size_t start = 0;
    while (start < n && !aufKurve[start]) {
        ++start;
    }
    const bool mitAnfang = start < n;
    const P anfang = mitAnfang ? p[start] : P{(p[0].first + p[n - 1].first) / 2, (p[0].second + p[n - 1].second) / 2};
    P stueck = anfang;
    std::optional<P> steuer;
    auto linie = [&](P ziel) {
        kanten.push_back({stueck.first, stueck.second, ziel.first, ziel.second});
        stueck = ziel;
    };
    // Walks the curve from the current point at t = 1/16, 2/16 and so on; at t = 1 the last piece
    // ends exactly on `ziel`. The start is copied because linie moves `stueck` with each piece.
    auto kurve = [&](P s, P ziel) {
        const P a = stueck;
        for (int k = 1; k <= KURVENSTUECKE; ++k) {
            const double t = static_cast<double>(k) / KURVENSTUECKE;
            const double u = 1 - t;
            linie({u * u * a.first + 2 * u * t * s.first + t * t * ziel.first,
                   u * u * a.second + 2 * u * t * s.second + t * t * ziel.second});
        }
    };
    // Takes the next point. One on the curve ends a line, or a curve if a control point is
    // waiting. One off the curve waits as the control point; if another is already waiting, that
    // one's curve first ends halfway between the two.
    auto zu = [&](P q, bool an) {
        if (an) {
            if (steuer) {
                kurve(*steuer, q);
                steuer.reset();
            } else {
                linie(q);
            }
            return;
        }
        if (steuer) {
            kurve(*steuer, {(steuer->first + q.first) / 2, (steuer->second + q.second) / 2});
        }
        steuer = q;
    };
    // A start on the curve is already used up, so the walk begins behind it and wraps: with 4
    // points and start 1 it visits 2, 3, 0. With an implied start, every point is still to be
    // visited.
    const std::size_t erster = mitAnfang ? start + 1 : 0;
    const std::size_t anzahl = mitAnfang ? n - 1 : n;
    for (std::size_t k = 0; k < anzahl; ++k) {
        const std::size_t i = (erster + k) % n;
        zu(p[i], aufKurve[i]);
    }
    // Closes the contour and draws the curve of a control point still waiting.
    zu(anfang, true);
}

// Decodes the simple glyph in bytes `ab` to `bis` of `glyf`. An empty range is a glyph without
// ink, such as a space, and gives no edges and no error.
[[nodiscard]] Ergebnis<Glyphumriss> glyphLesen(std::string_view glyf, std::size_t ab, std::size_t bis)
{
    using E = Ergebnis<Glyphumriss>;
    Glyphumriss g;
    if (bis <= ab) {
        return g;
    }
    // Cut off at `bis` but not at `ab`, so that offsets stay those of the table and reading past
    // the glyph's end shows in ok() instead of running into the next glyph.
    Leser l(glyf.substr(0, bis), ab);
    const int konturen = l.i16();
    g.xMin = l.i16();
    g.yMin = l.i16();
    g.xMax = l.i16();
    g.yMax = l.i16();
    if (konturen < 0) {
        return E::fehler("Zusammengesetzte Glyphen liest diese Prüfung nicht.");
    }
    std::vector<unsigned> enden(static_cast<std::size_t>(konturen));
    for (auto& e : enden) {
        e = l.u16();
    }
    const unsigned punkte = enden.empty() ? 0 : enden.back() + 1;
    l.ueberspringen(l.u16()); // instructions
    // A count of points greater than the glyph's bytes is taken as cut off before the vectors
    // below are sized by it.
    if (!l.ok() || punkte > bis - ab) {
        return E::fehler("Eine Glyphe der Schrift ist abgeschnitten.");
    }
    std::vector<unsigned> flaggen;
    flaggen.reserve(punkte);
    while (flaggen.size() < punkte && l.ok()) {
        const unsigned f = l.u8();
        flaggen.push_back(f);
        // The repeat byte counts further copies: flag and 255 stand for 256 points. Copies beyond
        // the number of points are dropped.
        for (unsigned wdh = (f & 0x08U) != 0 ? l.u8() : 0; wdh > 0 && flaggen.size() < punkte; --wdh) {
            flaggen.push_back(f);
        }
    }
    if (flaggen.size() < punkte) {
        return E::fehler("Eine Glyphe der Schrift ist abgeschnitten.");
    }
    std::vector<std::pair<double, double>> p(punkte);
    // First the x values of all points, then the y values, as the table stores them. Each is a
    // step added to `wert`: one byte with its sign in the `gleich` bit, two signed bytes, or
    // nothing where `gleich` stands alone and the value stays.
    for (int achse = 0; achse < 2; ++achse) {
        const unsigned kurz = achse == 0 ? 0x02U : 0x04U;
        const unsigned gleich = achse == 0 ? 0x10U : 0x20U;
        int wert = 0;
        for (unsigned i = 0; i < punkte; ++i) {
            const unsigned f = flaggen[i];
            if ((f & kurz) != 0) {
                const int d = static_cast<int>(l.u8());
                wert += (f & gleich) != 0 ? d : -d;
            } else if ((f & gleich) == 0) {
                wert += l.i16();
            }
            (achse == 0 ? p[i].first : p[i].second) = wert;
        }
    }
    if (!l.ok()) {
        return E::fehler("Eine Glyphe der Schrift ist abgeschnitten.");
    }
    unsigned von = 0;
    for (const unsigned e : enden) {
        // Ends are the numbers of the contours' last points and have to rise: 3 and 7 make the
        // contours 0 to 3 and 4 to 7. An end below `von` would give a negative length to the copy
        // below.
        if (e < von || e >= punkte) {
            return E::fehler("Die Konturen einer Glyphe der Schrift enden nicht aufsteigend.");
        }
        std::vector<std::pair<double, double>> kp(p.begin() + von, p.begin() + e + 1);
        std::vector<bool> an;
        for (unsigned i = von; i <= e; ++i) {
            an.push_back((flaggen[i] & 0x01U) != 0);
        }
        konturAnhaengen(g.kanten, kp, an);
        von = e + 1;
    }
    return g;
}

// The pixels whose centres the edges enclose with a winding number other than zero.
[[nodiscard]] Glyphen::Bitmap rastern(const Glyphumriss& u, int breite, int hoehe, int aufstieg, int e)
{
    Glyphen::Bitmap b(breite, hoehe);
    std::vector<std::pair<double, int>> schnitte;
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        // The height of the row's centre above the baseline: with ascent 12 and 100 units to a
        // pixel, row 0 lies at 1150 and row 12 at -50.
        const double y = (aufstieg - zeile - 0.5) * e;
        schnitte.clear();
        for (const Kante& k : u.kanten) {
            // Half open, so that a corner lying exactly on the line counts once for the two edges
            // meeting there. A horizontal edge never passes, which also keeps the division below
            // from being by zero.
            if ((k.y0 <= y && y < k.y1) || (k.y1 <= y && y < k.y0)) {
                const double x = k.x0 + (y - k.y0) * (k.x1 - k.x0) / (k.y1 - k.y0);
                schnitte.emplace_back(x, k.y1 > k.y0 ? 1 : -1);
            }
        }
        // Sorted by x, so the columns step through the crossings once from left to right.
        std::sort(schnitte.begin(), schnitte.end());
        std::size_t i = 0;
        int windung = 0;
        for (int spalte = 0; spalte < breite; ++spalte) {
            const double x = (spalte + 0.5) * e;
            // Sums the crossings left of the pixel's centre; one exactly on the centre does not
            // count for this pixel yet.
            while (i < schnitte.size() && schnitte[i].first < x) {
                windung += schnitte[i++].second;
            }
            b.setzen(zeile, spalte, windung != 0);
        }
    }
    return b;
}

// What every glyph of one font is drawn with: its tables, the cell, the baseline in pixels
// and the font units to a pixel.
struct Schriftraster {
    // References and views into what ttfLesen holds; not to be kept beyond that call.
    const Sfnt::Verzeichnis& v;
    const SfntLesen::Kopfwerte& k;
    std::string_view glyf, loca;
    int breite, hoehe, aufstieg, e;
};

// Glyph `g`, drawn for the code or character `name`: its pixels and its advance in pixels (-1: none). A glyph that
// leaves the cell or an advance between two pixels is refused: it would not come out as drawn.
[[nodiscard]] Ergebnis<std::pair<Glyphen::Bitmap, int>> glyphRastern(const Schriftraster& r, int g,
                                                                     const std::string& name)
{
    using E = Ergebnis<std::pair<Glyphen::Bitmap, int>>;
    const int e = r.e;
    // Entry `g` is the glyph's start and the next entry its end. In the short form glyph 5 has
    // bytes 10 to 13, and both values are doubled, since halves are stored.
    Leser l(r.loca, static_cast<std::size_t>(g) * (r.k.langeLoca ? 4 : 2));
    const std::size_t ab = r.k.langeLoca ? l.u32() : 2 * std::size_t{l.u16()};
    const std::size_t bis = r.k.langeLoca ? l.u32() : 2 * std::size_t{l.u16()};
    if (!l.ok() || bis > r.glyf.size()) {
        return E::fehler("Die Tabelle loca der Schrift zeigt über glyf hinaus.");
    }
    const auto umriss = glyphLesen(r.glyf, ab, bis);
    if (!umriss) {
        return E::fehler(name + ": " + umriss.meldung());
    }
    // The cell in font units: with 16 rows, ascent 12 and 100 units to a pixel, y may run from
    // -400 to 1200. A glyph without edges has nothing to leave the cell with.
    if (!umriss->kanten.empty() && (umriss->xMin < 0 || umriss->xMax > r.breite * e || umriss->yMax > r.aufstieg * e ||
                                    umriss->yMin < (r.aufstieg - r.hoehe) * e)) {
        return E::fehler(name + ": die Glyphe ragt aus der Zelle " + std::to_string(r.breite) + "x" +
                         std::to_string(r.hoehe) + ".");
    }
    const int vorschub = SfntLesen::vorschub(r.v, r.k, g);
    if (vorschub % e != 0) {
        return E::fehler(name + ": der Vorschub endet zwischen zwei Pixeln.");
    }
    return std::pair{rastern(*umriss, r.breite, r.hoehe, r.aufstieg, e), vorschub < 0 ? -1 : vorschub / e};
}

} // namespace

Ergebnis<PixelschriftGlyphen> ttfLesen(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                       Glyphen::Codeseite seite, std::span<const char32_t> zusatz)
{
    using E = Ergebnis<PixelschriftGlyphen>;
    // Declared out here because `inhalt` is made to view it and is read until the end.
    std::string entpackt;
    if (istWoff2(inhalt)) {
        auto t = woff2Entpacken(inhalt);
        if (!t) {
            return E::fehler(t.meldung());
        }
        entpackt = std::move(*t);
        inhalt = entpackt;
    }
    const auto v = Sfnt::verzeichnisLesen(inhalt);
    if (!v) {
        return E::fehler(v.meldung());
    }
    const auto k = SfntLesen::kopfwerte(*v);
    if (!k) {
        return E::fehler(k.meldung());
    }
    // The height is tested first, as it divides next. 1600 units over 16 rows give 100 units to a
    // pixel.
    if (hoehe < 1 || k->einheitenJeEm % hoehe != 0) {
        return E::fehler("Das Geviert der Schrift (" + std::to_string(k->einheitenJeEm) +
                         " Einheiten) ist kein Vielfaches der Zellhöhe " + std::to_string(hoehe) +
                         ": ihre Pixel liegen nicht auf dem Raster.");
    }
    const int e = k->einheitenJeEm / hoehe;
    if (k->aufstieg % e != 0) {
        return E::fehler("Die Grundlinie der Schrift liegt zwischen zwei Pixelzeilen.");
    }
    const auto glyf = v->tabelle(kennung("glyf"));
    const auto loca = v->tabelle(kennung("loca"));
    if (!glyf || !loca) {
        return E::fehler("Die Schrift hat keine Umrisse (Tabellen glyf und loca).");
    }
    auto indizes = SfntLesen::glyphIndizes(*v, codes, seite);
    const auto zusatzIndizes = SfntLesen::glyphIndizes(*v, zusatz);
    if (!indizes || !zusatzIndizes) {
        return E::fehler(indizes ? zusatzIndizes.meldung() : indizes.meldung());
    }
    // Codes and extra characters go through one loop from here; `name` tells them apart by
    // position, so the codes have to stay in front.
    indizes->insert(indizes->end(), zusatzIndizes->begin(), zusatzIndizes->end());
    const Schriftraster raster{*v, *k, *glyf, *loca, breite, hoehe, k->aufstieg / e, e};
    PixelschriftGlyphen ergebnis;
    const auto folge = codes.folge();
    const auto name = [&](std::size_t n) {
        return n < folge.size() ? "Code " + std::to_string(folge[n]) : Glyphen::codepunktText(zusatz[n - folge.size()]);
    };
    // A glyph drawn for several codes is rasterised once.
    std::unordered_map<int, std::size_t> gelesen;
    for (std::size_t n = 0; n < indizes->size(); ++n) {
        const int g = (*indizes)[n];
        // An index past `maxp`'s count is treated like a missing glyph, so `loca` is not asked for
        // it.
        ergebnis.vorhanden.push_back(g >= 0 && g < k->glyphen);
        if (!ergebnis.vorhanden.back()) {
            ergebnis.bilder.emplace_back(breite, hoehe);
            ergebnis.vorschuebe.push_back(-1);
            continue;
        }
        if (const auto it = gelesen.find(g); it != gelesen.end()) {
            ergebnis.bilder.push_back(ergebnis.bilder[it->second]);
            ergebnis.vorschuebe.push_back(ergebnis.vorschuebe[it->second]);
            continue;
        }
        // Each pass of the loop appends exactly one picture and one advance, so `n` is also the
        // place of this glyph's results in both vectors.
        gelesen.emplace(g, n);
        auto glyphe = glyphRastern(raster, g, name(n));
        if (!glyphe) {
            return E::fehler(glyphe.meldung());
        }
        ergebnis.bilder.push_back(std::move(glyphe->first));
        ergebnis.vorschuebe.push_back(glyphe->second);
    }
    return ergebnis;
}

Ergebnis<std::vector<Glyphen::Bitmap>> ttfDecodieren(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                                     Glyphen::Codeseite seite)
{
    auto g = ttfLesen(inhalt, breite, hoehe, codes, seite);
    if (!g) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(g.meldung());
    }
    return std::move(g->bilder);
}

} // namespace Export
