/*
 * Holds the state of one editing session (glyph set, title, grid picture, remark, drafts) and
 * turns edits into undoable steps. A typical edit takes a snapshot, changes the state, emits
 * signals and hands a command with the old and new state to aufnehmen; undo and redo come back
 * through the appliers whose names end in Anwenden. Whether the grid holds unstored work is judged
 * against gezeigtZellen_ and gezeigtBemerkung_, so code that shows or stores a glyph must keep
 * both up to date. Drafts of codes not on the grid sit in a shared map that is replaced, not
 * edited, because snapshots in the history point to the same map.
 */
#include "ui/sitzung/Sitzung.hpp"

#include "ui/sitzung/Schrittgruppe.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// Decides in satzErsetzen whether a new set is a change at all. Two sets that differ only in a
// field not compared here count as equal, and the replacement is then dropped without a step.
bool gleich(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b)
{
    return a.SYMBOLE == b.SYMBOLE && a.BEMERKUNGEN == b.BEMERKUNGEN && a.ZUSATZ == b.ZUSATZ &&
           a.DIMENSION2.BREITE == b.DIMENSION2.BREITE && a.DIMENSION2.HOEHE == b.DIMENSION2.HOEHE &&
           a.PROJEKT_NAME == b.PROJEKT_NAME && a.PROJEKT_DATEI == b.PROJEKT_DATEI && a.METRIK == b.METRIK;
}

} // namespace

Sitzung::Sitzung(MODUL_ALLGEMEIN::Zeichensatz& satz, QObject* parent) : QObject(parent), satz_(satz)
{
    // The callback captures this session and is copied along with the grid. Code that draws on a
    // copy of raster_ therefore clears it first, or the copy would announce cell changes for the
    // real grid.
    raster_.beiAenderung = [this](int zelle) { emit zelleGeaendert(zelle); };
    // Every change comes with one of these, undo and redo too.
    for (const auto signal : {&Sitzung::bildGeaendert, &Sitzung::satzGeaendert, &Sitzung::projektGeaendert}) {
        connect(this, signal, this, &Sitzung::gesichertPruefen);
    }
    // Signals with an int argument have another pointer type and cannot join the list above.
    connect(this, &Sitzung::glyphGeaendert, this, &Sitzung::gesichertPruefen);
    connect(this, &Sitzung::metrikGeaendert, this, &Sitzung::gesichertPruefen);
    connect(this, &Sitzung::codeGeaendert, this, &Sitzung::gesichertPruefen);
    connect(this, &Sitzung::entwuerfeGeaendert, this, &Sitzung::gesichertPruefen);
    // The set as handed in is the first saved state, which fits warUngesichert_ starting as false.
    dateistand_.merken(satz_);
}

void Sitzung::layoutCodesSetzen(Export::Codes codes)
{
    if (codes != layoutCodes_) {
        layoutCodes_ = codes;
        emit exportzielGeaendert();
    }
}

QString Sitzung::dialogOrdner() const
{
    // Checked on each call, because the remembered folder may have been deleted since it was
    // chosen.
    if (!dialogOrdner_.isEmpty() && QFileInfo(dialogOrdner_).isDir()) {
        return dialogOrdner_;
    }
    if (!satz_.PROJEKT_DATEI.empty()) {
        // The project path is kept as bytes in the file system's encoding, so it is decoded the
        // way Qt decodes file names and not as plain text.
        const QFileInfo projekt(QFile::decodeName(QByteArray::fromStdString(satz_.PROJEKT_DATEI)));
        if (projekt.absoluteDir().exists()) {
            return projekt.absolutePath();
        }
    }
    return {};
}

void Sitzung::dialogOrdnerMerken(const QString& gewaehlt, bool istOrdner)
{
    if (!gewaehlt.isEmpty()) {
        // absolutePath drops the last part of a path: the file /a/b/c.txt gives /a/b. A chosen
        // folder /a/b must be kept whole, or the next dialog would open in /a.
        dialogOrdner_ = istOrdner ? QFileInfo(gewaehlt).absoluteFilePath() : QFileInfo(gewaehlt).absolutePath();
    }
}

void Sitzung::alsGesichertMerken()
{
    dateistand_.merken(satz_);
    // Taking over the saved state emits none of the signals connected in the constructor, so the
    // check is run by hand.
    gesichertPruefen();
}

void Sitzung::gesichertPruefen()
{
    const bool jetzt = ungesichert();
    if (jetzt != warUngesichert_) {
        // Stored before the signal goes out, so that a slot which leads back into this check does
        // not announce the same change twice.
        warUngesichert_ = jetzt;
        emit gesichertGeaendert(jetzt);
    }
}

Sitzung::~Sitzung()
{
    // Sent from the destructor's body, while all members still exist, so a view can still read the
    // session as it lets go.
    emit endet();
    raster_.beiAenderung = nullptr;
    // The commands refer to the session; they go before the rest of it.
    verlauf_.leeren();
}

bool Sitzung::ungespeichert() const
{
    // Compares contents and does not count edits: a pixel toggled twice leaves nothing unstored.
    // With no code shown yet (code_ is -1) there is nothing a draft could belong to, so the answer
    // is false.
    return code_ >= 0 && (raster_.zellen() != gezeigtZellen_ || bemerkung_ != gezeigtBemerkung_);
}

std::vector<int> Sitzung::entwurfCodes() const
{
    std::vector<int> codes;
    if (entwuerfe_) {
        for (const auto& [code, entwurf] : *entwuerfe_) {
            codes.push_back(code);
        }
    }
    return codes;
}

void Sitzung::entwuerfeSetzen(std::shared_ptr<const Befehle::Entwuerfe> neu)
{
    // "No drafts" has one form, the null pointer. entwuerfeSpeichern and the comparison below rely
    // on it, so an empty map is turned into null here.
    if (neu && neu->empty()) {
        neu.reset();
    }
    // Compared by content and before the move, since callers such as codeZeigen pass a fresh copy
    // even when no draft changed.
    const bool gleich = (!neu && !entwuerfe_) || (neu && entwuerfe_ && *neu == *entwuerfe_);
    entwuerfe_ = std::move(neu);
    if (!gleich) {
        emit entwuerfeGeaendert();
    }
}

// ---- States and appliers ---------------------------------------------------------------------

Befehle::Ansicht Sitzung::ansicht() const
{
    // Cells and remarks are copied, while the drafts are shared by pointer. That stays correct as
    // long as nobody alters the map behind entwuerfe_.
    return {code_,      raster_.breite, raster_.hoehe,     raster_.zellen(),
            bemerkung_, gezeigtZellen_, gezeigtBemerkung_, entwuerfe_};
}

Befehle::Satzwechsel Sitzung::satzwechsel() const
{
    return {std::make_shared<const Befehle::Satzstand>(Befehle::Satzstand{satz_, titel_}), ansicht()};
}

void Sitzung::satzAnwenden(const Befehle::Satzstand& stand)
{
    // Both comparisons must come before the assignment below, after which old and new would be
    // equal and the signals would be missed.
    const bool dimensionNeu = stand.satz.DIMENSION2.BREITE != satz_.DIMENSION2.BREITE ||
                              stand.satz.DIMENSION2.HOEHE != satz_.DIMENSION2.HOEHE;
    const bool projektNeu = stand.satz.PROJEKT_NAME != satz_.PROJEKT_NAME ||
                            stand.satz.PROJEKT_DATEI != satz_.PROJEKT_DATEI || stand.titel != titel_;
    satz_ = stand.satz;
    titel_ = stand.titel;
    // Set and title are both in place before the first signal, so a slot reads the complete new
    // state. The grid is not touched here; callers restore or lay it out separately.
    if (dimensionNeu) {
        emit dimensionGeaendert();
    }
    emit satzGeaendert();
    if (projektNeu) {
        emit projektGeaendert();
    }
}

void Sitzung::metrikAnwenden(const Glyphen::Metrik& metrik)
{
    satz_.METRIK = metrik;
    emit metrikGeaendert();
}

QString Sitzung::metrikAendern(const Glyphen::Metrikaenderung& aenderung, const QString& text)
{
    // Works out the new metrics without applying them, so a refused value leaves the session as it
    // was.
    auto neu = Glyphen::aendern(satz_, aenderung);
    if (!neu) {
        return QString::fromStdString(neu.meldung());
    }
    if (*neu == satz_.METRIK) {
        return {};
    }
    // Copied first, because metrikAnwenden overwrites the old metrics that undo needs.
    Glyphen::Metrik vorher = satz_.METRIK;
    metrikAnwenden(*neu);
    aufnehmen(std::make_unique<Befehle::Metrikbefehl>(ziel(), std::move(vorher), std::move(*neu), text));
    return {};
}

void Sitzung::eintragAnwenden(int code, const Befehle::Eintrag& eintrag)
{
    Glyphschluessel::eintragSetzen(satz_, code, eintrag);
    if (Glyphschluessel::istCode(code)) {
        emit glyphGeaendert(code);
    } else {
        // The views of the 256 codes know an extra glyph only through the whole set.
        emit satzGeaendert();
    }
}

void Sitzung::eintraegeAnwenden(const std::vector<int>& codes, const std::vector<Befehle::Eintrag>& eintraege)
{
    // The two lists run in parallel and must have the same length. A single code takes the
    // narrower path, so views can refresh one glyph instead of the whole set.
    if (codes.size() == 1) {
        eintragAnwenden(codes.front(), eintraege.front());
        return;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Glyphschluessel::eintragSetzen(satz_, codes[i], eintraege[i]);
    }
    // One announcement for them all: views read every glyph once instead of once a code.
    emit satzGeaendert();
}

void Sitzung::ansichtAnwenden(const Befehle::Ansicht& a)
{
    // Laying out the grid turns its cells white, so it has to come before the cells are set, and
    // it is skipped when the size already fits.
    if (a.rasterBreite != raster_.breite || a.rasterHoehe != raster_.hoehe) {
        Modul_ZEICHNEN::RASTER_AUFBAUEN(raster_, a.rasterBreite, a.rasterHoehe);
    }
    raster_.zellenSetzen(a.zellen);
    code_ = a.code;
    bemerkung_ = a.bemerkung;
    gezeigtZellen_ = a.gezeigtZellen;
    gezeigtBemerkung_ = a.gezeigtBemerkung;
    entwuerfeSetzen(a.entwuerfe);
    // A snapshot taken before the first code was shown has code -1, which is not announced as a
    // shown code.
    if (code_ >= 0) {
        emit codeGeaendert(code_);
    }
    emit bildGeaendert();
}

void Sitzung::bildAnwenden(const Befehle::Bildstand& bild)
{
    // The code on the grid can differ from the one the step was drawn on, because showing a code
    // without drafts involved, outside a group, makes no step.
    const bool andererCode = bild.code != code_;
    if (andererCode) {
        // Back to the code the picture was drawn on, as if it had been shown: its stored
        // remark, and what showing it draws counts as shown.
        code_ = bild.code;
        bemerkung_ = Glyphschluessel::eintrag(satz_, code_).bemerkung;
        gezeigtBemerkung_ = bemerkung_;
        // The stored glyph is drawn on a silent copy to find the cells that count as shown. The
        // real grid then gets the step's picture, and ungespeichert() can tell the two apart.
        Modul_ZEICHNEN::Raster gezeichnet = raster_;
        gezeichnet.beiAenderung = nullptr;
        gezeichnet.zellenSetzen(bild.zellen);
        Modul_ZEICHNEN::SYMBOL_ZEICHNEN(gezeichnet, Glyphschluessel::zeichenText(satz_, code_));
        gezeigtZellen_ = gezeichnet.zellen();
    }
    raster_.zellenSetzen(bild.zellen);
    if (andererCode) {
        emit codeGeaendert(code_);
    }
    emit bildGeaendert();
}

void Sitzung::aufnehmen(std::unique_ptr<Befehle::Befehl> befehl)
{
    // Stroke commands leave the stroke open so that it can grow; any other command ends it, and
    // later pointer moves find no stroke to continue.
    if (befehl->id() != Befehle::Strichbefehl::ID) {
        strich_.reset();
    }
    verlauf_.aufnehmen(std::move(befehl));
}

void Sitzung::verlaufLeeren()
{
    verlauf_.leeren();
}

// ---- The start ------------------------------------------------------------------------------

void Sitzung::vorbelegen()
{
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz_);
    emit satzGeaendert();
}

bool Sitzung::rasterAufbauen(int breite, int hoehe, const std::function<bool()>& nachJederZeile)
{
    // Set before the layout, because the session may no longer exist afterwards. The blank picture
    // matches the white grid, so a fresh layout does not count as unstored drawing.
    gezeigtZellen_ = Glyphen::Bitmap(Modul_ZEICHNEN::bildZellen(breite, hoehe), 1);
    // A local variable on purpose: it can still be read after the layout when the callback has
    // caused this session to be deleted. Without a callback it stays true.
    bool weiter = true;
    Modul_ZEICHNEN::RASTER_AUFBAUEN(raster_, breite, hoehe, [&] {
        weiter = !nachJederZeile || nachJederZeile();
        return weiter;
    });
    if (!weiter) {
        // The session may be gone with the window.
        return false;
    }
    emit bildGeaendert();
    return true;
}

// ---- Changes ---------------------------------------------------------------------------------

void Sitzung::codeZeigen(int code)
{
    if (code == code_ && ungespeichert()) {
        // The draft on the grid stays; the fields show the code again.
        emit codeGeaendert(code);
        return;
    }
    // The early return above has dealt with the same code, so when this is true the grid's picture
    // belongs to a code other than the one asked for.
    const bool behalten = ungespeichert();
    const bool holen = entwuerfe_ && code != code_ && entwuerfe_->contains(code);
    // Inside a group (a project loaded, then its code shown) the view is always part of the
    // step, so redo shows what the command showed.
    std::optional<Befehle::Ansicht> vorher;
    // Taken before anything changes. Without a draft to keep or fetch, and outside a group,
    // showing a code stays out of the history.
    if (behalten || holen || verlauf_.gruppeOffen()) {
        vorher = ansicht();
    }
    // A copy, because snapshots in the history share the current map and must not see it change.
    auto entwuerfe =
        entwuerfe_ ? std::make_shared<Befehle::Entwuerfe>(*entwuerfe_) : std::make_shared<Befehle::Entwuerfe>();
    if (behalten) {
        (*entwuerfe)[code_] = Befehle::Entwurf{raster_.zellen(), bemerkung_};
    }
    std::optional<Befehle::Entwurf> entwurf;
    // The draft leaves the map, since the code on the grid has no entry there. For example, with
    // 65 drawn but unstored on the grid and a draft kept for 66, showing 66 turns the map from
    // {66} into {65}; undo brings back {66} and the picture of 65.
    if (holen) {
        entwurf = entwuerfe->at(code);
        entwuerfe->erase(code);
    }
    const int bisher = code_;
    code_ = code;
    const std::string gespeichert = Glyphschluessel::eintrag(satz_, code).bemerkung;
    bemerkung_ = entwurf ? entwurf->bemerkung : gespeichert;
    emit codeGeaendert(code);
    // The stored glyph is drawn first even when a draft follows, because its cells are the
    // reference for ungespeichert(). Laying the draft over it afterwards keeps the draft marked as
    // unstored.
    Modul_ZEICHNEN::SYMBOL_ZEICHNEN(raster_, Glyphschluessel::zeichenText(satz_, code));
    gezeigtZellen_ = raster_.zellen();
    gezeigtBemerkung_ = gespeichert;
    if (entwurf) {
        raster_.zellenSetzen(entwurf->zellen);
    }
    entwuerfeSetzen(std::move(entwuerfe));
    emit bildGeaendert();
    // Recorded last, so that ansicht() gives the finished view that redo must show.
    if (vorher) {
        aufnehmen(std::make_unique<Befehle::Codewechselbefehl>(
            ziel(), std::move(*vorher), ansicht(), QStringLiteral("Codewechsel %1 → %2").arg(bisher).arg(code)));
    }
}

void Sitzung::entwurfVerwerfen()
{
    // Also ensures that a code is on the grid, as ungespeichert() is false for -1; the lookups
    // below need one.
    if (!ungespeichert()) {
        return;
    }
    Befehle::Ansicht vorher = ansicht();
    bemerkung_ = Glyphschluessel::eintrag(satz_, code_).bemerkung;
    emit codeGeaendert(code_);
    Modul_ZEICHNEN::SYMBOL_ZEICHNEN(raster_, Glyphschluessel::zeichenText(satz_, code_));
    gezeigtZellen_ = raster_.zellen();
    gezeigtBemerkung_ = bemerkung_;
    emit bildGeaendert();
    aufnehmen(std::make_unique<Befehle::Codewechselbefehl>(ziel(), std::move(vorher), ansicht(),
                                                           QStringLiteral("Entwurf %1 verwerfen").arg(code_)));
}

void Sitzung::entwuerfeSpeichern()
{
    if (!entwuerfe_) {
        return;
    }
    // Stored without showing them: the grid, its code and the code field stay as they are.
    std::vector<int> codes;
    std::vector<Befehle::Eintrag> vorher;
    std::vector<Befehle::Eintrag> nachher;
    // A working copy with the callback removed: each draft is laid on it and read back as a glyph
    // text while the visible grid stays still.
    Modul_ZEICHNEN::Raster gezeichnet = raster_;
    gezeichnet.beiAenderung = nullptr;
    for (const auto& [code, entwurf] : *entwuerfe_) {
        gezeichnet.zellenSetzen(entwurf.zellen);
        Befehle::Eintrag neu{Modul_ZEICHNEN::erfassen(gezeichnet, satz_.DIMENSION2), entwurf.bemerkung};
        Befehle::Eintrag alt = Glyphschluessel::eintrag(satz_, code);
        // Drafts equal to what is stored are left out. The three lists are filled together, so one
        // index means the same code in each.
        if (neu != alt) {
            codes.push_back(code);
            vorher.push_back(std::move(alt));
            nachher.push_back(std::move(neu));
        }
    }
    // Binds the storing and the removal of the drafts into one step, closed on leaving the method.
    const Schrittgruppe schritt(*this, QStringLiteral("Entwürfe speichern"));
    // When no draft differs from its stored glyph, removing the drafts is the whole step.
    if (!codes.empty()) {
        // Applied before the lists are moved into the command, which leaves them without usable
        // contents.
        eintraegeAnwenden(codes, nachher);
        aufnehmen(std::make_unique<Befehle::Glyphenbefehl>(ziel(), std::move(codes), std::move(vorher),
                                                           std::move(nachher), QStringLiteral("Entwürfe speichern")));
    }
    // The drafts are stored: gone from the view, as one part of the same step.
    Befehle::Ansicht bisher = ansicht();
    entwuerfeSetzen({});
    aufnehmen(std::make_unique<Befehle::Codewechselbefehl>(ziel(), std::move(bisher), ansicht(),
                                                           QStringLiteral("Entwürfe speichern")));
}

void Sitzung::bemerkungBearbeiten(const std::string& bemerkung)
{
    bemerkung_ = bemerkung;
    // Typing a remark emits no change signal here, so the check is called directly.
    gesichertPruefen();
}

void Sitzung::bildBearbeiten(const QString& text, const std::function<void(Modul_ZEICHNEN::Raster&)>& aenderung)
{
    // The common path of the picture edits: the change works on raster_ itself, and the cells
    // before and after decide whether there is a step. Clearing a grid that is already white, for
    // example, leaves no entry in the history.
    Befehle::Bildstand vorher = bildstand();
    aenderung(raster_);
    if (raster_.zellen() == vorher.zellen) {
        return;
    }
    emit bildGeaendert();
    aufnehmen(std::make_unique<Befehle::Bildbefehl>(ziel(), std::move(vorher), bildstand(), text));
}

void Sitzung::zelleUmschalten(int zelle)
{
    bildBearbeiten(QStringLiteral("Pixel umschalten"),
                   [zelle](Modul_ZEICHNEN::Raster& r) { Modul_ZEICHNEN::PIX2_Click(r, zelle); });
}

void Sitzung::voll()
{
    bildBearbeiten(QStringLiteral("VOLL"), [](Modul_ZEICHNEN::Raster& r) { Modul_ZEICHNEN::VOLL(r); });
}

void Sitzung::leeren()
{
    bildBearbeiten(QStringLiteral("CLEAR"), [](Modul_ZEICHNEN::Raster& r) { Modul_ZEICHNEN::CLEAR(r); });
}

void Sitzung::nachRechts()
{
    bildBearbeiten(QStringLiteral("Nach rechts schieben"),
                   [this](Modul_ZEICHNEN::Raster& r) { Modul_ZEICHNEN::RECHTS(r, satz_.DIMENSION2); });
}

void Sitzung::symbolSpeichern(int code)
{
    // The target code may differ from the one on the grid, so its old entry is read from the set
    // and not from the gezeigt fields.
    Befehle::Eintrag vorher = Glyphschluessel::eintrag(satz_, code);
    Befehle::Eintrag nachher{Modul_ZEICHNEN::erfassen(raster_, satz_.DIMENSION2), bemerkung_};
    // Stored, so showing another code drops nothing.
    gezeigtZellen_ = raster_.zellen();
    gezeigtBemerkung_ = bemerkung_;
    if (nachher == vorher) {
        // Nothing changed; still no stroke goes on over a store.
        strich_.reset();
        // The stored set is unchanged, but the grid may have stopped counting as unstored, and no
        // signal has told of that.
        gesichertPruefen();
        return;
    }
    // Comes after the gezeigt fields are updated, so the check triggered by its signal already
    // sees the grid as stored.
    eintragAnwenden(code, nachher);
    aufnehmen(std::make_unique<Befehle::Speicherbefehl>(ziel(), code, std::move(vorher), std::move(nachher)));
}

void Sitzung::glyphenSpeichern(const std::vector<std::pair<int, std::string>>& glyphen, const QString& text)
{
    std::vector<int> codes;
    std::vector<Befehle::Eintrag> vorher;
    std::vector<Befehle::Eintrag> nachher;
    for (const auto& [code, symbol] : glyphen) {
        // The range test has to come first, as it guards the array access after it. Given 65 with
        // its present text, 300 with some text and 66 with a new one, only 66 remains, and
        // eintraegeAnwenden then announces that single glyph.
        if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES ||
            satz_.SYMBOLE[static_cast<std::size_t>(code)] == symbol) {
            continue;
        }
        const auto c = static_cast<std::size_t>(code);
        codes.push_back(code);
        vorher.push_back({satz_.SYMBOLE[c], satz_.BEMERKUNGEN[c]});
        nachher.push_back({symbol, satz_.BEMERKUNGEN[c]});
    }
    if (codes.empty()) {
        return;
    }
    eintraegeAnwenden(codes, nachher);
    aufnehmen(std::make_unique<Befehle::Glyphenbefehl>(ziel(), std::move(codes), std::move(vorher), std::move(nachher),
                                                       text));
}

void Sitzung::satzErsetzen(const MODUL_ALLGEMEIN::Zeichensatz& neu, const QString& titel, const QString& text,
                           Entwurfsfolge entwuerfe)
{
    // Dropping unstored work is a change in itself: loading an identical set still makes a step
    // when drafts have to go.
    const bool verwerfen = entwuerfe == Entwurfsfolge::Verwerfen && ungespeicherteZeichen() > 0;
    if (gleich(neu, satz_) && titel == titel_ && !verwerfen) {
        return;
    }
    Befehle::Satzwechsel vorher = satzwechsel();
    auto nachher = std::make_shared<const Befehle::Satzstand>(Befehle::Satzstand{neu, titel});
    // Worked out before satzAnwenden overwrites the old dimension.
    const bool dimensionNeu =
        neu.DIMENSION2.BREITE != satz_.DIMENSION2.BREITE || neu.DIMENSION2.HOEHE != satz_.DIMENSION2.HOEHE;
    satzAnwenden(*nachher);
    if (verwerfen || dimensionNeu) {
        // Declares the present grid picture and remark as shown, so the next codeZeigen does not
        // keep them as a draft in the new set.
        gezeigtZellen_ = raster_.zellen();
        gezeigtBemerkung_ = bemerkung_;
        entwuerfeSetzen({});
    }
    if (dimensionNeu) {
        // No callback is passed, so the layout cannot be stopped and its result needs no check.
        rasterAufbauen(satz_.DIMENSION2.BREITE, satz_.DIMENSION2.HOEHE);
    }
    // ansicht() is read after the layout, so redo restores the grid in its new size.
    aufnehmen(std::make_unique<Befehle::Satzbefehl>(ziel(), std::move(vorher),
                                                    Befehle::Satzwechsel{std::move(nachher), ansicht()}, text));
}

void Sitzung::importAnwenden(const MODUL_ALLGEMEIN::Zeichensatz& neu, const QString& text)
{
    // Leaves the draft rule at Behalten: drafts survive an import unless it brings another
    // dimension.
    satzErsetzen(neu, titel_, text);
}

bool Sitzung::dimensionAendern(MODUL_ALLGEMEIN::Dimension neu, const std::function<bool()>& nachJederZeile)
{
    Befehle::Satzwechsel vorher = satzwechsel();
    // Must come before the presetting, which reads the dimension from the set. An equal dimension
    // is not filtered out: it presets every glyph again and makes a step too.
    satz_.DIMENSION2 = neu;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz_);
    entwuerfeSetzen({});
    // Recorded before the layout: the layout lets events run, and the window (and this
    // session) may be gone when it returns.
    aufnehmen(std::make_unique<Befehle::Dimensionsbefehl>(ziel(), std::move(vorher), neu));
    emit dimensionGeaendert();
    emit satzGeaendert();
    // The last action, with no member used after it, since the session may be gone when it
    // returns.
    return rasterAufbauen(neu.BREITE, neu.HOEHE, nachJederZeile);
}

QString Sitzung::dimensionMitGlyphen(MODUL_ALLGEMEIN::Dimension neu, Glyphen::Verankerung anker)
{
    // Builds the converted set beside the current one, so a refusal can return before anything has
    // changed or a group is open.
    auto wechsel = Glyphen::mitGlyphen(satz_, neu, anker);
    if (!wechsel) {
        return QString::fromStdString(wechsel.meldung());
    }
    const QString text =
        QStringLiteral("Dimension %1 mit Zeichen").arg(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(neu)));
    const int code = code_;
    std::optional<Glyphen::Bitmap> entwurf;
    // Has to happen before satzErsetzen, which clears the grid when the dimension changes. bild()
    // still reads at the old dimension here, and the offset places the picture as it did the
    // glyphs.
    if (ungespeichert()) {
        entwurf = Glyphen::inNeueZelle(bild(), neu, wechsel->versatz);
    }
    const Schrittgruppe schritt(*this, text);
    satzErsetzen(wechsel->satz, titel_, text);
    if (code >= 0) {
        codeZeigen(code);
    }
    if (entwurf) {
        // Set after the code is shown, so the converted glyph is the reference and the carried
        // picture counts as unstored again.
        bildSetzen(*entwurf, text);
    }
    return {};
}

void Sitzung::strichBeginnen(int zelle, bool loeschen)
{
    strich_.reset();
    if (zelle < 0 || zelle >= raster_.anzahl()) {
        return;
    }
    Befehle::Bildstand vorher = bildstand();
    if (loeschen) {
        raster_.setzeFarbe(zelle, Modul_ZEICHNEN::WEISS);
    } else {
        Modul_ZEICHNEN::PIX2_Click(raster_, zelle);
    }
    // The colour is read after the press and then holds for the whole stroke: pressing a white
    // cell makes it black, so the stroke paints black; pressing a black one paints white. The new
    // number sets its commands apart from those of earlier strokes.
    const Strich strich{++strichNummer_, code_, raster_.istSchwarz(zelle), loeschen};
    if (raster_.zellen() != vorher.zellen) {
        emit bildGeaendert();
        aufnehmen(
            std::make_unique<Befehle::Strichbefehl>(ziel(), strich.nummer, std::move(vorher), bildstand(), loeschen));
    }
    // Opened even if the press changed nothing: erasing may start on a white cell and still clear
    // the black cells passed later.
    strich_ = strich;
}

void Sitzung::strichZiehen(const std::vector<int>& zellen)
{
    // A code shown meanwhile (without a step) ends the stroke too.
    if (!strich_ || strich_->code != code_) {
        strich_.reset();
        return;
    }
    Befehle::Bildstand vorher = bildstand();
    const std::uint32_t farbe = strich_->schwarz ? Modul_ZEICHNEN::SCHWARZ : Modul_ZEICHNEN::WEISS;
    for (const int z : zellen) {
        // Cells already in the stroke's colour are skipped as well, so passing over them again
        // changes nothing and adds no step.
        if (!raster_.imBild(z) || raster_.istSchwarz(z) == strich_->schwarz) {
            continue;
        }
        raster_.setzeFarbe(z, farbe);
    }
    if (raster_.zellen() != vorher.zellen) {
        emit bildGeaendert();
        // Carries the number given at the press, by which the history can tell that this move
        // belongs to the same stroke.
        aufnehmen(std::make_unique<Befehle::Strichbefehl>(ziel(), strich_->nummer, std::move(vorher), bildstand(),
                                                          strich_->loeschen));
    }
}

void Sitzung::strichBeenden()
{
    strich_.reset();
}

void Sitzung::rueckgaengig()
{
    // Ended first, so a pointer still held down cannot go on drawing over the restored state.
    strich_.reset();
    verlauf_.stapel().undo();
}

void Sitzung::wiederholen()
{
    strich_.reset();
    verlauf_.stapel().redo();
}

void Sitzung::bildUmformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text)
{
    bildBearbeiten(text,
                   [this, umformen](Modul_ZEICHNEN::Raster& r) { r.bildSetzen(umformen(r.bild(satz_.DIMENSION2))); });
}

void Sitzung::bildSetzen(const Glyphen::Bitmap& bild, const QString& text)
{
    // Capturing by reference is enough, because bildBearbeiten runs the change before it returns
    // and does not keep it.
    bildBearbeiten(text, [&bild](Modul_ZEICHNEN::Raster& r) { r.bildSetzen(bild); });
}

void Sitzung::einfuegen(const Glyphen::Bitmap& bild)
{
    bildBearbeiten(QStringLiteral("Einfügen"), [this, &bild](Modul_ZEICHNEN::Raster& r) {
        Glyphen::Bitmap neu(satz_.DIMENSION2.BREITE, satz_.DIMENSION2.HOEHE);
        // Copies only the area both pictures share. A picture 5 wide and 7 high on an 8 by 8 grid
        // fills rows 0 to 6 and columns 0 to 4; from one 16 wide, columns 8 to 15 are cut off.
        for (int z = 0; z < std::min(neu.hoehe(), bild.hoehe()); ++z) {
            for (int s = 0; s < std::min(neu.breite(), bild.breite()); ++s) {
                neu.setzen(z, s, bild.pixel(z, s));
            }
        }
        r.bildSetzen(neu);
    });
}
