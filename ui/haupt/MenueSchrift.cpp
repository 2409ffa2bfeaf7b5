/*
 * Builds the menu for work on the whole font from a table of rows, each naming a method of this
 * class. Views and editors open as side windows or as dialogs over the main window and work on the
 * shared session, while the imports are handed on to their own procedure. A code picked in the
 * overview or the check window, or a character just added, goes back to the main window through
 * the callback given to the constructor. Removing a character is done here, as a change to a copy
 * of the font that the session then applies.
 */
#include "ui/haupt/MenueSchrift.hpp"
#include "glyphs/Glyphschluessel.hpp"
#include "ui/fenster/Form_ZEICHEN_HINZUFUEGEN.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"

#include "ui/fenster/ExportierenAls.hpp"
#include "ui/fenster/Form_CODESEITE.hpp"
#include "ui/fenster/Form_METRIK.hpp"
#include "ui/fenster/Form_PRUEFEN.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/haupt/Seitenfenster.hpp"
#include "ui/import/Importablauf.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/zeichenflaeche/Form_DIMENSION.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// One row of the menu table. An empty `taste` leaves the entry without a shortcut; `trennerDavor`
// puts a separator above it.
struct Eintrag {
    const char* name;
    const char* text;
    QKeySequence taste;
    void (MenueSchrift::*wirkung)();
    bool trennerDavor = false;
};

// Every entry, in menu order.
std::vector<Eintrag> eintraege()
{
    using Q = QKeySequence;
    return {
        {"MENUE_UEBERSICHT", "Übersicht", Q(Qt::CTRL | Qt::SHIFT | Qt::Key_U), &MenueSchrift::uebersicht},
        {"MENUE_PRUEFEN", "Prüfen", Q(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &MenueSchrift::pruefen},
        {"MENUE_EXPORTIEREN_ALS", "Exportieren als...", Q(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
         &MenueSchrift::exportierenAls},
        {"MENUE_METRIK", "Metrik...", Q(Qt::CTRL | Qt::SHIFT | Qt::Key_M), &MenueSchrift::metrik},
        {"MENUE_CODESEITE", "Codeseite...", Q(), &MenueSchrift::codeseite},
        {"MENUE_DIMENSION_GLYPHEN", "Dimension ändern (Zeichen erhalten)...", Q(), &MenueSchrift::dimensionAendern},
        {"MENUE_ZEICHEN_HINZUFUEGEN", "Zeichen hinzufügen...", Q(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
         &MenueSchrift::zeichenHinzufuegen, true},
        {"MENUE_ZEICHEN_ENTFERNEN", "Zeichen entfernen", Q(), &MenueSchrift::zeichenEntfernen},
        {"MENUE_SCHRIFT_IMPORTIEREN", "Schrift importieren...", Q(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
         &MenueSchrift::importieren, true},
        {"MENUE_SCHRIFT_INSTALLIERT", "Installierte Schrift importieren...", Q(),
         &MenueSchrift::installiertImportieren},
    };
}

} // namespace

// `codeWaehlen` is kept and called long after construction, so whatever it captures must live as
// long as this object.
MenueSchrift::MenueSchrift(QMenuBar* leiste, QWidget* fenster, Sitzung& sitzung, Plattform& plattform,
                           std::function<void(int)> codeWaehlen)
    : QObject(leiste), fenster_(fenster), sitzung_(sitzung), plattform_(plattform), codeWaehlen_(std::move(codeWaehlen))
{
    auto* menue = leiste->addMenu(QStringLiteral("&Schrift"));
    menue->setObjectName(QStringLiteral("MENUE_SCHRIFT"));
    for (const Eintrag& e : eintraege()) {
        if (e.trennerDavor) {
            menue->addSeparator();
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcut(e.taste);
        connect(a, &QAction::triggered, this, e.wirkung);
    }
}

// The side windows have no parent, beside the main window as the character table is; they
// close with the session.
void MenueSchrift::uebersicht()
{
    Seitenfenster::einmal(uebersicht_, [this] {
        auto* f = new Form_UEBERSICHT(sitzung_);
        // The window only reports the chosen code; showing it is left to the main window, so the
        // choice takes the same way as any other passed to the callback.
        connect(f, &Form_UEBERSICHT::codeGewaehlt, this, [this](int code) { codeWaehlen_(code); });
        return f;
    });
}

void MenueSchrift::pruefen()
{
    Seitenfenster::einmal(pruefen_, [this] {
        auto* f = new Form_PRUEFEN(sitzung_);
        connect(f, &Form_PRUEFEN::codeGewaehlt, this, [this](int code) { codeWaehlen_(code); });
        return f;
    });
}

void MenueSchrift::exportierenAls()
{
    Seitenfenster::einmal(exportierenAls_, [this] { return new ExportierenAls(sitzung_, plattform_); });
}

void MenueSchrift::metrik()
{
    Seitenfenster::einmal(metrik_, [this] { return new Form_METRIK(sitzung_); });
}

// Beside DIMENSION, which presets every glyph: this one keeps them. Over the main window.
void MenueSchrift::dimensionAendern()
{
    auto* d = new Form_DIMENSION(sitzung_.satz(), fenster_);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the result is taken from this signal. The dialog can still be
    // read here, although it deletes itself on close, because that deletion waits for the event
    // loop.
    connect(d, &QDialog::accepted, this, [this, d] {
        const QString meldung = sitzung_.dimensionMitGlyphen(d->dimension(), d->verankerung());
        if (!meldung.isEmpty()) {
            plattform_.meldung(fenster_, meldung);
        }
    });
    d->open();
}

// Over the main window, modal to it; it goes when answered.
void MenueSchrift::codeseite()
{
    auto* d = new Form_CODESEITE(sitzung_, fenster_);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

// Over the main window, not modal: the code field stays usable beside it.
void MenueSchrift::zeichenHinzufuegen()
{
    // While the dialog is open, a second call brings it to the front instead of opening another.
    if (hinzufuegen_) {
        hinzufuegen_->raise();
        hinzufuegen_->activateWindow();
        return;
    }
    hinzufuegen_ = new Form_ZEICHEN_HINZUFUEGEN(sitzung_, plattform_, fenster_);
    hinzufuegen_->setAttribute(Qt::WA_DeleteOnClose);
    connect(hinzufuegen_, &Form_ZEICHEN_HINZUFUEGEN::hinzugefuegt, this, [this](int k) { codeWaehlen_(k); });
    hinzufuegen_->show();
    hinzufuegen_->activateWindow();
}

void MenueSchrift::zeichenEntfernen()
{
    const int k = sitzung_.code();
    // Null in two cases, both refused below: the code is one of the fixed 256, or it is an added
    // character's key that the font has no glyph for.
    const auto* g =
        Glyphschluessel::istZusatz(k) ? sitzung_.satz().ZUSATZ.finden(Glyphschluessel::zeichen(k)) : nullptr;
    if (g == nullptr) {
        plattform_.meldung(fenster_, QStringLiteral("Entfernen lässt sich nur ein hinzugefügtes Zeichen (U+XXXX); "
                                                    "die 256 Codes bleiben."));
        return;
    }
    const QString name = QString::fromStdString(Glyphschluessel::text(k));
    // Asks only when something drawn would be lost, either in the stored glyph or as unsaved work
    // on the grid. An empty character goes without a question, and any answer but 0, the first
    // choice, keeps it.
    if ((!g->bild.leer() || sitzung_.ungespeichert()) &&
        plattform_.frage(fenster_, QStringLiteral("%1 ist gezeichnet. Entfernen?").arg(name),
                         {QStringLiteral("Entfernen"), QStringLiteral("Abbrechen")}) != 0) {
        return;
    }
    // The removal is made on a copy, so the session's own font changes only through
    // importAnwenden. `g` points into the session's font and is not used after this.
    MODUL_ALLGEMEIN::Zeichensatz neu = sitzung_.satz();
    neu.ZUSATZ.entfernen(Glyphschluessel::zeichen(k));
    const QString text = QStringLiteral("Zeichen %1 entfernen").arg(name);
    // Stands before the changes and lives to the end of the function, so that all the calls below
    // fall within the group.
    const Schrittgruppe schritt(sitzung_, text);
    // The picture on the grid goes with its glyph: it shows the character white again.
    sitzung_.entwurfVerwerfen();
    sitzung_.importAnwenden(neu, text);
    sitzung_.codeZeigen(k);
}

void MenueSchrift::importieren()
{
    Importablauf::ausDatei(fenster_, sitzung_, plattform_);
}

void MenueSchrift::installiertImportieren()
{
    Importablauf::installiert(fenster_, sitzung_, plattform_);
}
