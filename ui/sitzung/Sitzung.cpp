#include "ui/sitzung/Sitzung.hpp"

#include <QUndoCommand>

#include <algorithm>
#include <utility>

// A state a step goes back or forward to. Only the parts a step touched are set.
struct Sitzung::Satzstand {
    MODUL_ALLGEMEIN::Zeichensatz satz;
    QString titel;
};

struct Sitzung::Stand {
    struct Eintrag {
        int code = 0;
        std::string symbol, bemerkung;
    };
    // What the grid shows: the code, the layout, every cell, the remark, and what was shown.
    struct Ansicht {
        int code = -1;
        int rasterBreite = -1, rasterHoehe = -1;
        Glyphen::Bitmap zellen{Glyphen::MAX_PIXEL, 1};
        std::string bemerkung;
        Glyphen::Bitmap gezeigtZellen{Glyphen::MAX_PIXEL, 1};
        std::string gezeigtBemerkung;
    };
    // Only the cells of the picture drawn on `code` (the remark field is left alone).
    struct Bild {
        int code = -1;
        Glyphen::Bitmap zellen{Glyphen::MAX_PIXEL, 1};
    };

    std::shared_ptr<const Satzstand> satz{};
    std::optional<Eintrag> eintrag{};
    std::optional<Ansicht> ansicht{};
    std::optional<Bild> bild{};

    [[nodiscard]] std::size_t bytes() const
    {
        std::size_t n = sizeof(Stand);
        if (satz) {
            n += sizeof(Satzstand) + static_cast<std::size_t>(satz->titel.size()) * 2;
            for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
                n += satz->satz.SYMBOLE[static_cast<std::size_t>(c)].capacity();
                n += satz->satz.BEMERKUNGEN[static_cast<std::size_t>(c)].capacity();
            }
            n += satz->satz.PROJEKT_NAME.capacity() + satz->satz.PROJEKT_DATEI.capacity();
        }
        if (eintrag) {
            n += sizeof(Eintrag) + eintrag->symbol.capacity() + eintrag->bemerkung.capacity();
        }
        if (ansicht) {
            n += sizeof(Ansicht) + ansicht->bemerkung.capacity() + ansicht->gezeigtBemerkung.capacity();
        }
        if (bild) {
            n += sizeof(Bild);
        }
        return n;
    }
};

namespace {

bool gleich(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b)
{
    return a.SYMBOLE == b.SYMBOLE && a.BEMERKUNGEN == b.BEMERKUNGEN && a.DIMENSION2.BREITE == b.DIMENSION2.BREITE &&
           a.DIMENSION2.HOEHE == b.DIMENSION2.HOEHE && a.PROJEKT_NAME == b.PROJEKT_NAME &&
           a.PROJEKT_DATEI == b.PROJEKT_DATEI && a.METRIK == b.METRIK;
}

} // namespace

// One step of the history: pairs of states, applied forwards on redo and backwards on
// undo. It is recorded after its change was made, so the redo that pushing runs is skipped.
class Sitzung::Schritt : public QUndoCommand {
public:
    Schritt(Sitzung& sitzung, std::vector<std::pair<Stand, Stand>> teile, const QString& text)
        : QUndoCommand(text), sitzung_(sitzung), teile_(std::move(teile))
    {
        bytes_ = sizeof(Schritt) + static_cast<std::size_t>(text.size()) * 2;
        for (const auto& [vorher, nachher] : teile_) {
            bytes_ += vorher.bytes() + nachher.bytes();
        }
    }

    void undo() override
    {
        for (auto it = teile_.rbegin(); it != teile_.rend(); ++it) {
            sitzung_.anwenden(it->first);
        }
    }

    void redo() override
    {
        if (schonGetan_) {
            schonGetan_ = false;
            return;
        }
        for (const auto& teil : teile_) {
            sitzung_.anwenden(teil.second);
        }
    }

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] const std::vector<std::pair<Stand, Stand>>& teile() const { return teile_; }

private:
    Sitzung& sitzung_;
    std::vector<std::pair<Stand, Stand>> teile_;
    std::size_t bytes_ = 0;
    bool schonGetan_ = true;
};

Sitzung::Sitzung(MODUL_ALLGEMEIN::Zeichensatz& satz, QObject* parent) : QObject(parent), satz_(satz)
{
    raster_.beiAenderung = [this](int zelle) { emit zelleGeaendert(zelle); };
    // Every change comes with one of these, undo and redo too.
    for (const auto signal : {&Sitzung::bildGeaendert, &Sitzung::satzGeaendert, &Sitzung::projektGeaendert}) {
        connect(this, signal, this, &Sitzung::gesichertPruefen);
    }
    connect(this, &Sitzung::glyphGeaendert, this, &Sitzung::gesichertPruefen);
    connect(this, &Sitzung::codeGeaendert, this, &Sitzung::gesichertPruefen);
    dateistand_.merken(satz_);
}

void Sitzung::layoutCodesSetzen(Export::Codes codes)
{
    if (codes != layoutCodes_) {
        layoutCodes_ = codes;
        emit exportzielGeaendert();
    }
}

void Sitzung::alsGesichertMerken()
{
    dateistand_.merken(satz_);
    gesichertPruefen();
}

void Sitzung::gesichertPruefen()
{
    const bool jetzt = ungesichert();
    if (jetzt != warUngesichert_) {
        warUngesichert_ = jetzt;
        emit gesichertGeaendert(jetzt);
    }
}

Sitzung::~Sitzung()
{
    raster_.beiAenderung = nullptr;
    // The steps refer to the session; they go before the rest of it.
    verlauf_.clear();
}

bool Sitzung::ungespeichert() const
{
    return code_ >= 0 && (raster_.zellen() != gezeigtZellen_ || bemerkung_ != gezeigtBemerkung_);
}

// ---- States ------------------------------------------------------------------------------

Sitzung::Stand Sitzung::ansichtsStand() const
{
    Stand s;
    s.ansicht = Stand::Ansicht{code_,      raster_.breite, raster_.hoehe,    raster_.zellen(),
                               bemerkung_, gezeigtZellen_, gezeigtBemerkung_};
    return s;
}

Sitzung::Stand Sitzung::satzStand() const
{
    Stand s = ansichtsStand();
    s.satz = std::make_shared<const Satzstand>(Satzstand{satz_, titel_});
    return s;
}

void Sitzung::anwenden(const Stand& stand)
{
    if (wiederaufbau_) {
        return;
    }
    if (stand.satz) {
        const bool dimensionNeu = stand.satz->satz.DIMENSION2.BREITE != satz_.DIMENSION2.BREITE ||
                                  stand.satz->satz.DIMENSION2.HOEHE != satz_.DIMENSION2.HOEHE;
        const bool projektNeu = stand.satz->satz.PROJEKT_NAME != satz_.PROJEKT_NAME ||
                                stand.satz->satz.PROJEKT_DATEI != satz_.PROJEKT_DATEI || stand.satz->titel != titel_;
        satz_ = stand.satz->satz;
        titel_ = stand.satz->titel;
        if (dimensionNeu) {
            emit dimensionGeaendert();
        }
        emit satzGeaendert();
        if (projektNeu) {
            emit projektGeaendert();
        }
    }
    if (stand.eintrag) {
        const auto c = static_cast<std::size_t>(stand.eintrag->code);
        satz_.SYMBOLE[c] = stand.eintrag->symbol;
        satz_.BEMERKUNGEN[c] = stand.eintrag->bemerkung;
        emit glyphGeaendert(stand.eintrag->code);
    }
    if (stand.ansicht) {
        const Stand::Ansicht& a = *stand.ansicht;
        if (a.rasterBreite != raster_.breite || a.rasterHoehe != raster_.hoehe) {
            Modul_ZEICHNEN::RASTER_AUFBAUEN(raster_, a.rasterBreite, a.rasterHoehe);
        }
        raster_.zellenSetzen(a.zellen);
        code_ = a.code;
        bemerkung_ = a.bemerkung;
        gezeigtZellen_ = a.gezeigtZellen;
        gezeigtBemerkung_ = a.gezeigtBemerkung;
        if (code_ >= 0) {
            emit codeGeaendert(code_);
        }
        emit bildGeaendert();
    }
    if (stand.bild) {
        const bool andererCode = stand.bild->code != code_;
        if (andererCode) {
            // Back to the code the picture was drawn on, as if it had been shown: its stored
            // remark, and what showing it draws counts as shown.
            code_ = stand.bild->code;
            bemerkung_ = satz_.BEMERKUNGEN[static_cast<std::size_t>(code_)];
            gezeigtBemerkung_ = bemerkung_;
            Modul_ZEICHNEN::Raster gezeichnet;
            gezeichnet.zellenSetzen(stand.bild->zellen);
            Modul_ZEICHNEN::SYMBOL_ZEICHNEN(gezeichnet, satz_, code_);
            gezeigtZellen_ = gezeichnet.zellen();
        }
        raster_.zellenSetzen(stand.bild->zellen);
        if (andererCode) {
            emit codeGeaendert(code_);
        }
        emit bildGeaendert();
    }
}

void Sitzung::eintragen(Stand vorher, Stand nachher, const QString& text)
{
    if (gruppe_) {
        gruppe_->emplace_back(std::move(vorher), std::move(nachher));
        return;
    }
    std::vector<std::pair<Stand, Stand>> teile;
    teile.emplace_back(std::move(vorher), std::move(nachher));
    aufnehmen(new Schritt(*this, std::move(teile), text));
}

void Sitzung::aufnehmen(Schritt* schritt)
{
    // Pushing drops the steps that could be redone.
    for (int i = verlauf_.index(); i < verlauf_.count(); ++i) {
        verlaufBytes_ -= static_cast<const Schritt*>(verlauf_.command(i))->bytes();
    }
    verlaufBytes_ += schritt->bytes();
    verlauf_.push(schritt);
    if (verlaufBytes_ > HOECHSTENS_BYTES) {
        verlaufBegrenzen();
    }
}

void Sitzung::verlaufLeeren()
{
    verlauf_.clear();
    verlaufBytes_ = 0;
}

void Sitzung::schrittBeginnen(const QString& text)
{
    strichBeenden();
    if (gruppenTiefe_++ == 0) {
        gruppe_ = std::make_unique<std::vector<std::pair<Stand, Stand>>>();
        gruppenText_ = text;
    }
}

void Sitzung::schrittBeenden()
{
    if (gruppenTiefe_ == 0 || --gruppenTiefe_ > 0) {
        return;
    }
    auto teile = std::move(*gruppe_);
    gruppe_.reset();
    if (teile.empty()) {
        return;
    }
    aufnehmen(new Schritt(*this, std::move(teile), gruppenText_));
}

void Sitzung::verlaufBegrenzen()
{
    // QUndoStack cannot drop its oldest steps, so the stack is built anew from the newest
    // ones that fit in three quarters of the bound (so this does not run on every step).
    // Rebuilding changes nothing: the steps are pushed and set back without being applied.
    const int alt = verlauf_.count();
    const int index = verlauf_.index();
    int erster = alt;
    std::size_t behalten = 0;
    while (erster > 0) {
        const std::size_t b = static_cast<const Schritt*>(verlauf_.command(erster - 1))->bytes();
        if (behalten + b > HOECHSTENS_BYTES / 4 * 3 && alt - erster >= 1) {
            break;
        }
        behalten += b;
        --erster;
    }
    std::vector<std::pair<std::vector<std::pair<Stand, Stand>>, QString>> kopien;
    for (int i = erster; i < alt; ++i) {
        const auto* s = static_cast<const Schritt*>(verlauf_.command(i));
        kopien.emplace_back(s->teile(), s->text());
    }
    wiederaufbau_ = true;
    verlauf_.clear();
    for (auto& [teile, text] : kopien) {
        verlauf_.push(new Schritt(*this, std::move(teile), text));
    }
    verlauf_.setIndex(std::max(0, index - erster));
    wiederaufbau_ = false;
    verlaufBytes_ = behalten;
}

// ---- The start ------------------------------------------------------------------------------

void Sitzung::vorbelegen()
{
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz_);
    emit satzGeaendert();
}

bool Sitzung::rasterAufbauen(int breite, int hoehe, const std::function<bool()>& nachJederZeile)
{
    gezeigtZellen_ = Glyphen::Bitmap(Glyphen::MAX_PIXEL, 1);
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
    strichBeenden();
    // Inside a group (a project loaded, then its code shown) the view is always part of the
    // step, so redo shows what the command showed.
    const bool verworfen = ungespeichert() || gruppe_;
    Stand vorher = verworfen ? ansichtsStand() : Stand{};
    const int bisher = code_;
    code_ = code;
    bemerkung_ = satz_.BEMERKUNGEN[static_cast<std::size_t>(code)];
    emit codeGeaendert(code);
    Modul_ZEICHNEN::SYMBOL_ZEICHNEN(raster_, satz_, code);
    gezeigtZellen_ = raster_.zellen();
    gezeigtBemerkung_ = bemerkung_;
    emit bildGeaendert();
    if (verworfen) {
        eintragen(std::move(vorher), ansichtsStand(), QStringLiteral("Codewechsel %1 → %2").arg(bisher).arg(code));
    }
}

void Sitzung::bemerkungBearbeiten(const std::string& bemerkung)
{
    bemerkung_ = bemerkung;
    gesichertPruefen();
}

void Sitzung::bildBearbeiten(const QString& text, const std::function<void(Modul_ZEICHNEN::Raster&)>& aenderung)
{
    strichBeenden();
    Stand vorher;
    vorher.bild = Stand::Bild{code_, raster_.zellen()};
    aenderung(raster_);
    if (raster_.zellen() == vorher.bild->zellen) {
        return;
    }
    Stand nachher;
    nachher.bild = Stand::Bild{code_, raster_.zellen()};
    emit bildGeaendert();
    eintragen(std::move(vorher), std::move(nachher), text);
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
    strichBeenden();
    const auto c = static_cast<std::size_t>(code);
    Stand vorher;
    vorher.eintrag = Stand::Eintrag{code, satz_.SYMBOLE[c], satz_.BEMERKUNGEN[c]};
    Stand nachher;
    nachher.eintrag = Stand::Eintrag{code, Modul_ZEICHNEN::erfassen(raster_, satz_.DIMENSION2), bemerkung_};
    // Stored, so showing another code drops nothing.
    gezeigtZellen_ = raster_.zellen();
    gezeigtBemerkung_ = bemerkung_;
    if (nachher.eintrag->symbol == vorher.eintrag->symbol && nachher.eintrag->bemerkung == vorher.eintrag->bemerkung) {
        gesichertPruefen();
        return;
    }
    satz_.SYMBOLE[c] = nachher.eintrag->symbol;
    satz_.BEMERKUNGEN[c] = nachher.eintrag->bemerkung;
    emit glyphGeaendert(code);
    eintragen(std::move(vorher), std::move(nachher), QStringLiteral("Symbol %1 speichern").arg(code));
}

void Sitzung::satzErsetzen(const MODUL_ALLGEMEIN::Zeichensatz& neu, const QString& titel, const QString& text)
{
    strichBeenden();
    if (gleich(neu, satz_) && titel == titel_) {
        return;
    }
    Stand vorher = satzStand();
    Stand nachher;
    nachher.satz = std::make_shared<const Satzstand>(Satzstand{neu, titel});
    const bool dimensionNeu =
        neu.DIMENSION2.BREITE != satz_.DIMENSION2.BREITE || neu.DIMENSION2.HOEHE != satz_.DIMENSION2.HOEHE;
    anwenden(nachher);
    if (dimensionNeu) {
        rasterAufbauen(satz_.DIMENSION2.BREITE, satz_.DIMENSION2.HOEHE);
    }
    nachher.ansicht = ansichtsStand().ansicht;
    eintragen(std::move(vorher), std::move(nachher), text);
}

void Sitzung::importAnwenden(const MODUL_ALLGEMEIN::Zeichensatz& neu, const QString& text)
{
    satzErsetzen(neu, titel_, text);
}

bool Sitzung::dimensionAendern(MODUL_ALLGEMEIN::Dimension neu, const std::function<bool()>& nachJederZeile)
{
    strichBeenden();
    Stand vorher = satzStand();
    satz_.DIMENSION2 = neu;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz_);
    // The state after the layout, recorded before it: the layout lets events run, and the
    // window (and this session) may be gone when it returns.
    Stand nachher;
    nachher.satz = std::make_shared<const Satzstand>(Satzstand{satz_, titel_});
    nachher.ansicht = Stand::Ansicht{code_,
                                     neu.BREITE,
                                     neu.HOEHE,
                                     Glyphen::Bitmap(Glyphen::MAX_PIXEL, 1),
                                     bemerkung_,
                                     Glyphen::Bitmap(Glyphen::MAX_PIXEL, 1),
                                     gezeigtBemerkung_};
    eintragen(std::move(vorher), std::move(nachher),
              QStringLiteral("Dimension %1").arg(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(neu))));
    emit dimensionGeaendert();
    emit satzGeaendert();
    return rasterAufbauen(neu.BREITE, neu.HOEHE, nachJederZeile);
}

void Sitzung::strichBeginnen(int zelle, bool loeschen)
{
    strichBeenden();
    if (zelle < 0 || zelle >= MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        return;
    }
    strich_ = Strich{raster_.zellen(), code_, true, loeschen};
    if (loeschen) {
        raster_.setzeFarbe(zelle, Modul_ZEICHNEN::WEISS);
    } else {
        Modul_ZEICHNEN::PIX2_Click(raster_, zelle);
    }
    strich_->schwarz = raster_.istSchwarz(zelle);
    if (raster_.zellen() != strich_->vorher) {
        emit bildGeaendert();
    }
}

void Sitzung::strichZiehen(const std::vector<int>& zellen)
{
    if (!strich_) {
        return;
    }
    bool geaendert = false;
    const std::uint32_t farbe = strich_->schwarz ? Modul_ZEICHNEN::SCHWARZ : Modul_ZEICHNEN::WEISS;
    for (const int z : zellen) {
        if (z < 0 || z >= MODUL_ALLGEMEIN::ANZAHL_ZELLEN || !raster_.PIX2[static_cast<std::size_t>(z)].sichtbar ||
            raster_.istSchwarz(z) == strich_->schwarz) {
            continue;
        }
        raster_.setzeFarbe(z, farbe);
        geaendert = true;
    }
    if (geaendert) {
        emit bildGeaendert();
    }
}

void Sitzung::strichBeenden()
{
    if (!strich_) {
        return;
    }
    Stand vorher;
    vorher.bild = Stand::Bild{strich_->code, strich_->vorher};
    const bool loeschen = strich_->loeschen;
    strich_.reset();
    if (raster_.zellen() == vorher.bild->zellen) {
        return;
    }
    Stand nachher;
    nachher.bild = Stand::Bild{code_, raster_.zellen()};
    eintragen(std::move(vorher), std::move(nachher),
              loeschen ? QStringLiteral("Radieren") : QStringLiteral("Zeichnen"));
}

void Sitzung::rueckgaengig()
{
    strichBeenden();
    verlauf_.undo();
}

void Sitzung::wiederholen()
{
    strichBeenden();
    verlauf_.redo();
}

void Sitzung::bildUmformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text)
{
    bildBearbeiten(text,
                   [this, umformen](Modul_ZEICHNEN::Raster& r) { r.bildSetzen(umformen(r.bild(satz_.DIMENSION2))); });
}

void Sitzung::bildSetzen(const Glyphen::Bitmap& bild, const QString& text)
{
    bildBearbeiten(text, [&bild](Modul_ZEICHNEN::Raster& r) { r.bildSetzen(bild); });
}

void Sitzung::einfuegen(const Glyphen::Bitmap& bild)
{
    bildBearbeiten(QStringLiteral("Einfügen"), [this, &bild](Modul_ZEICHNEN::Raster& r) {
        Glyphen::Bitmap neu(satz_.DIMENSION2.BREITE, satz_.DIMENSION2.HOEHE);
        for (int z = 0; z < std::min(neu.hoehe(), bild.hoehe()); ++z) {
            for (int s = 0; s < std::min(neu.breite(), bild.breite()); ++s) {
                neu.setzen(z, s, bild.pixel(z, s));
            }
        }
        r.bildSetzen(neu);
    });
}
