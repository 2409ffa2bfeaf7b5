/*
 * Builds the menu whose entries undo, redo, copy, paste and reshape the picture on the grid, and
 * keeps those entries in step with what they act on. The constructor turns each row of a table
 * into a QAction, then finds some of them again by object name and ties them to the undo stack,
 * the clipboard and the grid. Changes to the picture go through the session; no picture is held
 * here. The drawing surface opens from its entry, or by itself when the grid reports that it does
 * not show the dimension.
 */
#include "ui/haupt/MenueBearbeiten.hpp"

#include "glyphs/Transformationen.hpp"
#include "ui/bild/Zwischenablage.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/haupt/Rasteransicht.hpp"
#include "ui/haupt/Seitenfenster.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUndoStack>

#include <functional>
#include <vector>

namespace {

// One row of the menu table. The strings are literals, so plain pointers to them stay valid;
// `text` is read as UTF-8 because of its umlauts, `name` as Latin-1.
struct Eintrag {
    const char* name;
    const char* text;
    QList<QKeySequence> tasten;
    // Gets the check state of an entry that has one (`ankreuzbar`).
    std::function<void(bool)> wirkung;
    bool trennerDavor = false;
    bool ankreuzbar = false;
};

// Every entry, in menu order. Only these entries of the window carry shortcuts; a text field
// with the focus takes its own Ctrl+Z, Ctrl+C and Ctrl+V first.
std::vector<Eintrag> eintraege(MenueBearbeiten& m, Sitzung& s, Rasteransicht& r)
{
    // Makes a menu effect out of a glyph transformation. `f` and `text` are captured by value
    // because the effect is called long after this function has returned.
    const auto umformen = [&s](Glyphen::Bitmap (*f)(const Glyphen::Bitmap&), const char* text) {
        return [&s, f, text](bool) { s.bildUmformen(f, QString::fromUtf8(text)); };
    };
    using Q = QKeySequence;
    const auto strg = [](int taste) { return Q(Qt::CTRL | taste); };
    const auto strgUmschalt = [](int taste) { return Q(Qt::CTRL | Qt::SHIFT | taste); };
    // clang-format off
    return {
        {"MENUE_RUECKGAENGIG", "Rückgängig", {strg(Qt::Key_Z)}, [&s](bool) { s.rueckgaengig(); }},
        {"MENUE_WIEDERHOLEN", "Wiederholen", {strg(Qt::Key_Y), strgUmschalt(Qt::Key_Z)}, [&s](bool) { s.wiederholen(); }},
        {"MENUE_KOPIEREN", "Kopieren", {strg(Qt::Key_C)}, [&m](bool) { m.kopieren(); }, true},
        {"MENUE_EINFUEGEN", "Einfügen", {strg(Qt::Key_V)}, [&m](bool) { m.einfuegen(); }},
        // A drawing left unstored is kept as its code's draft; this drops it.
        {"MENUE_ENTWURF_VERWERFEN", "Entwurf verwerfen", {}, [&s](bool) { s.entwurfVerwerfen(); }},
        {"MENUE_NACH_LINKS", "Nach links schieben", {strg(Qt::Key_Left)}, umformen(&Glyphen::nachLinks, "Nach links schieben"), true},
        // The same as "----->".
        {"MENUE_NACH_RECHTS", "Nach rechts schieben", {strg(Qt::Key_Right)}, [&s](bool) { s.nachRechts(); }},
        {"MENUE_NACH_OBEN", "Nach oben schieben", {strg(Qt::Key_Up)}, umformen(&Glyphen::nachOben, "Nach oben schieben")},
        {"MENUE_NACH_UNTEN", "Nach unten schieben", {strg(Qt::Key_Down)}, umformen(&Glyphen::nachUnten, "Nach unten schieben")},
        {"MENUE_WAAGERECHT_SPIEGELN", "Waagerecht spiegeln", {strgUmschalt(Qt::Key_H)}, umformen(&Glyphen::waagerechtSpiegeln, "Waagerecht spiegeln")},
        {"MENUE_SENKRECHT_SPIEGELN", "Senkrecht spiegeln", {strgUmschalt(Qt::Key_V)}, umformen(&Glyphen::senkrechtSpiegeln, "Senkrecht spiegeln")},
        {"MENUE_INVERTIEREN", "Invertieren", {strg(Qt::Key_I)}, umformen(&Glyphen::invertieren, "Invertieren")},
        // Ctrl+Shift+Z is redo; F for "Fläche".
        {"MENUE_ZEICHENFLAECHE", "Zeichenfläche", {strgUmschalt(Qt::Key_F)}, [&m](bool) { m.zeichenflaeche(); }, true},
        {"MENUE_BYTEGRENZEN", "Bytegrenzen zeigen", {strg(Qt::Key_B)}, [&r](bool an) { r.bytegrenzenZeigen(an); }, false, true},
        {"MENUE_SCHRIFTLINIEN", "Schriftlinien zeigen", {strgUmschalt(Qt::Key_L)}, [&r](bool an) { r.schriftlinienZeigen(an); }, false, true},
    };
    // clang-format on
}

} // namespace

// The menu bar is the parent, so this object goes with it. The table's effects keep references to
// the session and the grid, which must therefore outlive the actions.
MenueBearbeiten::MenueBearbeiten(QMenuBar* leiste, QWidget* fenster, Sitzung& sitzung, Plattform& plattform,
                                 Rasteransicht& raster)
    : QObject(leiste), fenster_(fenster), sitzung_(sitzung), plattform_(plattform)
{
    auto* menue = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    menue->setObjectName(QStringLiteral("MENUE_BEARBEITEN"));
    for (const Eintrag& e : eintraege(*this, sitzung, raster)) {
        if (e.trennerDavor) {
            menue->addSeparator();
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcuts(e.tasten);
        a->setCheckable(e.ankreuzbar);
        // Both signals carry a bool, so one connection serves either kind. A checkable entry uses
        // toggled, which also fires when code changes the check, so the lines on the grid follow
        // however the check was set; the other effects ignore the bool.
        connect(a, e.ankreuzbar ? &QAction::toggled : &QAction::triggered, this, e.wirkung);
    }
    // Finds an entry by the object name its table row gave it. The names used below must match the
    // table: findChild answers null for an unknown one, and the results are used unchecked.
    const auto aktion = [menue](const char* name) { return menue->findChild<QAction*>(QString::fromLatin1(name)); };

    rueckgaengig_ = aktion("MENUE_RUECKGAENGIG");
    wiederholen_ = aktion("MENUE_WIEDERHOLEN");
    // The signals below report changes only, so the texts are set once here for the stack as it
    // stands.
    verlaufstexte();
    connect(&sitzung.verlauf(), &QUndoStack::indexChanged, this, &MenueBearbeiten::verlaufstexte);
    connect(&sitzung.verlauf(), &QUndoStack::cleanChanged, this, &MenueBearbeiten::verlaufstexte);

    QAction* einfuegen = aktion("MENUE_EINFUEGEN");
    QClipboard* ablage = QGuiApplication::clipboard();
    // A disabled entry says why in its tooltip, so Ctrl+V doing nothing is not a riddle.
    menue->setToolTipsVisible(true);
    const auto einfuegbar = [einfuegen, ablage] {
        const bool ok = Zwischenablage::einfuegbar(ablage->mimeData());
        einfuegen->setEnabled(ok);
        einfuegen->setToolTip(ok ? QStringLiteral("Einfügen") : Zwischenablage::keineGlyphe(ablage->mimeData()));
    };
    // Run once for what the clipboard already holds; after that dataChanged repeats it.
    einfuegbar();
    connect(ablage, &QClipboard::dataChanged, this, einfuegbar);

    QAction* bytegrenzen = aktion("MENUE_BYTEGRENZEN");
    bytegrenzen->setChecked(raster.bytegrenzen());
    // The grid can switch its lines without the menu, so the check follows it back. This does not
    // go round in circles: setChecked emits toggled only when the state really changes.
    connect(&raster, &Rasteransicht::bytegrenzenGeaendert, bytegrenzen, &QAction::setChecked);
    QAction* schriftlinien = aktion("MENUE_SCHRIFTLINIEN");
    schriftlinien->setChecked(raster.schriftlinien());
    connect(&raster, &Rasteransicht::schriftlinienGeaendert, schriftlinien, &QAction::setChecked);

    // Lines between the grid's cells need the grid; above its 512 pixels the drawing
    // surface is the editor, opened with the project.
    const auto rasterFolgen = [this, bytegrenzen, schriftlinien](bool gezeigt) {
        const QString grund =
            gezeigt ? QString()
                    : QStringLiteral("Das Raster zeigt diese Dimension nicht; die Zeichenfläche zeigt ihre Linien.");
        for (QAction* a : {bytegrenzen, schriftlinien}) {
            a->setEnabled(gezeigt);
            // Once the grid is shown again, the entry's own text replaces the reason in the
            // tooltip.
            a->setToolTip(gezeigt ? a->text() : grund);
        }
        if (!gezeigt) {
            zeichenflaeche();
        }
    };
    connect(&raster, &Rasteransicht::dimensionGezeigt, this, rasterFolgen);
}

// Puts the name of the next step behind each entry: with "Invertieren" on top of the stack the
// entry reads "Rückgängig: Invertieren", with nothing to undo just "Rückgängig", disabled.
void MenueBearbeiten::verlaufstexte()
{
    const QUndoStack& verlauf = sitzung_.verlauf();
    const QString r = verlauf.undoText();
    const QString w = verlauf.redoText();
    rueckgaengig_->setText(r.isEmpty() ? QStringLiteral("Rückgängig") : QStringLiteral("Rückgängig: ") + r);
    wiederholen_->setText(w.isEmpty() ? QStringLiteral("Wiederholen") : QStringLiteral("Wiederholen: ") + w);
    rueckgaengig_->setEnabled(verlauf.canUndo());
    wiederholen_->setEnabled(verlauf.canRedo());
}

void MenueBearbeiten::kopieren()
{
    // The clipboard takes ownership of the data handed to it, so nothing is deleted here.
    QGuiApplication::clipboard()->setMimeData(Zwischenablage::alsMimeDaten(sitzung_.bild()));
}

void MenueBearbeiten::einfuegen()
{
    // Reads the clipboard again instead of relying on the entry being enabled, since the main
    // window also calls this directly.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    const auto vorlage = Zwischenablage::lesen(daten);
    if (!vorlage) {
        plattform_.meldung(fenster_, Zwischenablage::keineGlyphe(daten));
        return;
    }
    const MODUL_ALLGEMEIN::Dimension& d = sitzung_.dimension();
    sitzung_.einfuegen(Zwischenablage::platzieren(*vorlage, d.BREITE, d.HOEHE));
    // Said after the paste: the picture is already placed, and this only tells what did not fit.
    // An empty text means there is nothing to tell.
    if (const QString cut = Zwischenablage::beschnitt(*vorlage, d.BREITE, d.HOEHE); !cut.isEmpty()) {
        plattform_.meldung(fenster_, cut);
    }
}

void MenueBearbeiten::zeichenflaeche()
{
    Seitenfenster::einmal(zeichenflaeche_, [this] {
        auto* flaeche = new Form_ZEICHENFLAECHE(sitzung_, plattform_);
        // The surface's keys for the previous and next code and "Symbol speichern" do what
        // the main window's buttons do.
        const auto knopf = [this](const char* name) {
            // The button is looked up at each signal, not kept. Going through click() means a
            // disabled button does nothing here either, and a name that is not found is passed
            // over.
            return [this, name] {
                if (auto* k = fenster_->findChild<QAbstractButton*>(QString::fromLatin1(name)); k != nullptr) {
                    k->click();
                }
            };
        };
        connect(flaeche, &Form_ZEICHENFLAECHE::vorigerCodeGewuenscht, this, knopf("Command_ASCII_MINUS"));
        connect(flaeche, &Form_ZEICHENFLAECHE::naechsterCodeGewuenscht, this, knopf("Command_ASCII_PLUS"));
        connect(flaeche, &Form_ZEICHENFLAECHE::symbolSpeichernGewuenscht, this, knopf("Command_SYMBOL2_speichern"));
        return flaeche;
    });
}
