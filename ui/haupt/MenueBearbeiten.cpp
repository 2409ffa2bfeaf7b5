#include "ui/haupt/MenueBearbeiten.hpp"

#include "glyphs/Transformationen.hpp"
#include "ui/haupt/Rasteransicht.hpp"
#include "ui/haupt/Zwischenablage.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <functional>
#include <vector>

namespace {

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
std::vector<Eintrag> eintraege(Sitzung& s, Rasteransicht& r)
{
    const auto umformen = [&s](Glyphen::Bitmap (*f)(const Glyphen::Bitmap&), const char* text) {
        return [&s, f, text](bool) { s.bildUmformen(f, QString::fromUtf8(text)); };
    };
    using Q = QKeySequence;
    return {
        {"MENUE_RUECKGAENGIG", "Rückgängig", {Q(Qt::CTRL | Qt::Key_Z)}, [&s](bool) { s.rueckgaengig(); }},
        {"MENUE_WIEDERHOLEN",
         "Wiederholen",
         {Q(Qt::CTRL | Qt::Key_Y), Q(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         [&s](bool) { s.wiederholen(); }},
        {"MENUE_KOPIEREN", "Kopieren", {Q(Qt::CTRL | Qt::Key_C)}, [&s](bool) { MenueBearbeiten::kopieren(s); }, true},
        {"MENUE_EINFUEGEN", "Einfügen", {Q(Qt::CTRL | Qt::Key_V)}, [&s](bool) { MenueBearbeiten::einfuegen(s); }},
        {"MENUE_NACH_LINKS",
         "Nach links schieben",
         {Q(Qt::CTRL | Qt::Key_Left)},
         umformen(&Glyphen::nachLinks, "Nach links schieben"),
         true},
        // The same as "----->".
        {"MENUE_NACH_RECHTS", "Nach rechts schieben", {Q(Qt::CTRL | Qt::Key_Right)}, [&s](bool) { s.nachRechts(); }},
        {"MENUE_NACH_OBEN",
         "Nach oben schieben",
         {Q(Qt::CTRL | Qt::Key_Up)},
         umformen(&Glyphen::nachOben, "Nach oben schieben")},
        {"MENUE_NACH_UNTEN",
         "Nach unten schieben",
         {Q(Qt::CTRL | Qt::Key_Down)},
         umformen(&Glyphen::nachUnten, "Nach unten schieben")},
        {"MENUE_WAAGERECHT_SPIEGELN",
         "Waagerecht spiegeln",
         {Q(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
         umformen(&Glyphen::waagerechtSpiegeln, "Waagerecht spiegeln")},
        {"MENUE_SENKRECHT_SPIEGELN",
         "Senkrecht spiegeln",
         {Q(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
         umformen(&Glyphen::senkrechtSpiegeln, "Senkrecht spiegeln")},
        {"MENUE_INVERTIEREN", "Invertieren", {Q(Qt::CTRL | Qt::Key_I)}, umformen(&Glyphen::invertieren, "Invertieren")},
        {"MENUE_BYTEGRENZEN",
         "Bytegrenzen zeigen",
         {Q(Qt::CTRL | Qt::Key_B)},
         [&r](bool an) { r.bytegrenzenZeigen(an); },
         true,
         true},
    };
}

} // namespace

MenueBearbeiten::MenueBearbeiten(QMenuBar* leiste, Sitzung& sitzung, Rasteransicht& raster)
    : QObject(leiste), sitzung_(sitzung)
{
    auto* menue = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    menue->setObjectName(QStringLiteral("MENUE_BEARBEITEN"));
    for (const Eintrag& e : eintraege(sitzung, raster)) {
        if (e.trennerDavor) {
            menue->addSeparator();
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcuts(e.tasten);
        a->setCheckable(e.ankreuzbar);
        connect(a, e.ankreuzbar ? &QAction::toggled : &QAction::triggered, this, e.wirkung);
    }
    const auto aktion = [menue](const char* name) { return menue->findChild<QAction*>(QString::fromLatin1(name)); };

    rueckgaengig_ = aktion("MENUE_RUECKGAENGIG");
    wiederholen_ = aktion("MENUE_WIEDERHOLEN");
    verlaufstexte();
    connect(&sitzung.verlauf(), &QUndoStack::indexChanged, this, &MenueBearbeiten::verlaufstexte);
    connect(&sitzung.verlauf(), &QUndoStack::cleanChanged, this, &MenueBearbeiten::verlaufstexte);

    QAction* einfuegen = aktion("MENUE_EINFUEGEN");
    QClipboard* ablage = QGuiApplication::clipboard();
    const auto einfuegbar = [einfuegen, ablage] {
        einfuegen->setEnabled(Zwischenablage::lesen(ablage->mimeData()).has_value());
    };
    einfuegbar();
    connect(ablage, &QClipboard::dataChanged, this, einfuegbar);

    QAction* bytegrenzen = aktion("MENUE_BYTEGRENZEN");
    bytegrenzen->setChecked(raster.bytegrenzen());
    connect(&raster, &Rasteransicht::bytegrenzenGeaendert, bytegrenzen, &QAction::setChecked);
}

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

void MenueBearbeiten::kopieren(const Sitzung& sitzung)
{
    QGuiApplication::clipboard()->setMimeData(Zwischenablage::alsMimeDaten(sitzung.bild()));
}

void MenueBearbeiten::einfuegen(Sitzung& sitzung)
{
    const auto vorlage = Zwischenablage::lesen(QGuiApplication::clipboard()->mimeData());
    if (!vorlage) {
        return;
    }
    const MODUL_ALLGEMEIN::Dimension& d = sitzung.dimension();
    sitzung.einfuegen(Zwischenablage::platzieren(*vorlage, d.BREITE, d.HOEHE));
}
