/*
 * Turns pointer positions into ascent and advance values and back into lines near enough to grab.
 * A press yields a grip, moves change only the value in that grip, and the session first hears of
 * it when the drag is taken over at the end.
 */
#include "ui/zeichenflaeche/Metrikgriff.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Zusatzvorschub.hpp"

#include <algorithm>
#include <cmath>

namespace Metrikgriff {

Linien linien(const Glyphen::Metrik& metrik, std::optional<int> vorschub, const Hilfslinien& gezeigt, int hoehe)
{
    Linien l;
    if (gezeigt.grundlinie) {
        l.aufstieg = metrik.aufstiegBei(hoehe);
    }
    if (gezeigt.vorschub && vorschub) {
        l.vorschub = vorschub;
    }
    return l;
}

bool ziehen(Griff& griff, QPointF punkt, const Flaechenmass& mass, int hoehe)
{
    // The baseline can sink to the picture's lower edge; the advance is not tied to the picture's
    // width.
    const int hoechstens = griff.linie == Linie::Grundlinie ? hoehe : Glyphen::MAX_VORSCHUB;
    const int wert = wertBei(griff.linie, punkt, mass, hoechstens);
    const bool anders = wert != griff.wert;
    griff.wert = wert;
    return anders;
}

Glyphen::Metrikaenderung aenderung(const Griff& griff, int code)
{
    Glyphen::Metrikaenderung a;
    if (griff.linie == Linie::Grundlinie) {
        a.aufstieg = griff.wert;
    } else {
        a.vorschuebe.push_back({{code}, griff.wert});
    }
    return a;
}

int fangweite(int zoom)
{
    // Zoom 12 gives 3 pixels; zoom 3 divides to 0 and is raised to 1, zoom 40 is cut from 10 to 4.
    return std::clamp(zoom / 4, 1, 4);
}

std::optional<Griff> greifen(QPointF punkt, const Flaechenmass& mass, const Linien& linien)
{
    const double weite = fangweite(mass.zoom);
    if (linien.aufstieg && std::abs(punkt.y() - (mass.rand + *linien.aufstieg * mass.zoom)) <= weite) {
        // Start and current value begin equal, so a release without a move can be told from a
        // change.
        return Griff{Linie::Grundlinie, *linien.aufstieg, *linien.aufstieg};
    }
    if (linien.vorschub && std::abs(punkt.x() - (mass.rand + *linien.vorschub * mass.zoom)) <= weite) {
        return Griff{Linie::Vorschub, *linien.vorschub, *linien.vorschub};
    }
    return std::nullopt;
}

int wertBei(Linie linie, QPointF punkt, const Flaechenmass& mass, int hoechstens)
{
    const double ort = linie == Linie::Grundlinie ? punkt.y() : punkt.x();
    // With a margin of 4 and zoom 10, a pointer at 77 gives 7.3 and so border 7.
    const auto zelle = static_cast<int>(std::lround((ort - mass.rand) / mass.zoom));
    return std::clamp(zelle, 0, std::max(hoechstens, 0));
}

QString schritt(const Griff& griff, int code)
{
    return griff.linie == Linie::Grundlinie ? QStringLiteral("Grundlinie ziehen: Aufstieg %1").arg(griff.wert)
                                            : QStringLiteral("Vorschub ziehen: Code %1, Breite %2")
                                                  .arg(QString::fromStdString(Glyphschluessel::text(code)))
                                                  .arg(griff.wert);
}

int gezeigterVorschub(const Sitzung& sitzung, int breite)
{
    const int code = sitzung.code();
    return Glyphschluessel::istZusatz(code) ? Glyphschluessel::vorschub(sitzung.satz(), code)
                                            : sitzung.satz().METRIK.vorschubBei(code, breite);
}

void uebernehmen(Sitzung& sitzung, const Griff& griff)
{
    const int code = sitzung.code();
    // An extra glyph's advance is not stored in the metrics, so it takes its own way; its baseline
    // drag still changes the common ascent.
    if (griff.linie == Linie::Vorschub && Glyphschluessel::istZusatz(code)) {
        (void)Zusatzvorschub::setzen(sitzung, code, griff.wert, schritt(griff, code));
        return;
    }
    (void)sitzung.metrikAendern(aenderung(griff, code), schritt(griff, code));
}

} // namespace Metrikgriff
