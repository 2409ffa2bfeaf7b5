/*
 * Shows the stored glyphs in two lists, the extra glyphs below them, a legend and a preview line,
 * and keeps them in step with the session. Both lists are built on one model and one delegate, so
 * the zoom and the export target are set once for the two. Session signals take three paths: one
 * glyph changed (glyphNeuZeigen), the whole font or its target changed (allesNeuZeigen), or the
 * grid, the code or the drafts changed (rasterGeaendert), where the first two also end. Clicks
 * leave as codeGewaehlt, and a pair dragged in the preview goes back into the session. The slots
 * tied to the session return early once sitzung_ is null.
 */
#include "ui/fenster/Form_UEBERSICHT.hpp"

#include "check/Pruefung.hpp"
#include "glyphs/Bitmap.hpp"
#include "ui/bild/GlyphDelegate.hpp"
#include "ui/bild/Glyphenliste.hpp"
#include "ui/bild/UebersichtModell.hpp"
#include "ui/bild/VorschauZeile.hpp"
#include "ui/bild/Zusatzansicht.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Sitzungsfenster.hpp"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int SPALTEN = Glyphenliste::SPALTEN;
// Rows of one list. With 16 columns a list holds 16 * 8 = 128 codes, which is why Liste_OBEN
// starts at 128.
constexpr int ZEILEN_JE_TEIL = 8;
constexpr int MIN_ZOOM = 2;
constexpr int MAX_ZOOM = 12;

// The content is put in as HTML, unescaped. The default uses non-breaking spaces because rich text
// would collapse ordinary ones and leave the colour patch without its width.
[[nodiscard]] QString farbfeld(const QColor& farbe, const QString& inhalt = QStringLiteral("&nbsp;&nbsp;&nbsp;"))
{
    return QStringLiteral("<span style=\"background-color:%1\">%2</span>").arg(farbe.name(), inhalt);
}

[[nodiscard]] QString zeichen(const QColor& farbe, const QString& text)
{
    return QStringLiteral("<b><span style=\"color:%1\">%2</span></b>").arg(farbe.name(), text);
}

} // namespace

Form_UEBERSICHT::Form_UEBERSICHT(Sitzung& sitzung, QWidget* parent)
    : QMainWindow(parent), sitzung_(&sitzung), satz_(sitzung.satz())
{
    setWindowTitle(QStringLiteral("\u00dcbersicht"));
    setObjectName(QStringLiteral("Form_UEBERSICHT"));
    modell_ = new UebersichtModell(satz_, this);
    delegate_ = new GlyphDelegate(this);

    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(innen);
    auto* spalte = new QVBoxLayout(innen);

    // These two create the widgets that the layout takes below. startgroesseSetzen needs them as
    // well: it ends in zoomAnpassen, which reads Text_OBEN and sizes the lists and Zusatz_ANSICHT.
    glyphenbereichAnlegen(innen);
    texteUndVorschauAnlegen(innen);

    spalte->addWidget(Text_FREMD);
    spalte->addWidget(Bereich_GLYPHEN, 1);
    spalte->addWidget(Text_LEGENDE);
    spalte->addWidget(Vorschau);

    startgroesseSetzen();

    // Signals report only later changes, so the present state is pushed to the model, the preview
    // and the legend by hand after connecting.
    sitzungVerbinden();
    modell_->zielSetzen(sitzung_->exportziel());
    Vorschau->zielSetzen(sitzung_->exportziel());
    legendeSetzen();
    fremdPruefen();
    rasterGeaendert();
}

void Form_UEBERSICHT::glyphenbereichAnlegen(QWidget* innen)
{
    // Built without a parent: the layout puts the lists and labels under this widget, and
    // setWidget below hands it to the scroll area, which then owns it.
    auto* glyphen = new QWidget;
    glyphen->setObjectName(QStringLiteral("Inhalt_GLYPHEN"));
    auto* glyphSpalte = new QVBoxLayout(glyphen);
    glyphSpalte->setContentsMargins(0, 0, 0, 0);
    glyphSpalte->setSpacing(4);
    Liste_TABELLE = ansicht(QStringLiteral("Liste_TABELLE"), 0);
    Text_OBEN = new QLabel(QStringLiteral("Codes 128..255: nicht in der Export-Tabelle"));
    Text_OBEN->setObjectName(QStringLiteral("Text_OBEN"));
    Liste_OBEN = ansicht(QStringLiteral("Liste_OBEN"), 128);
    glyphSpalte->addWidget(Liste_TABELLE, 0, Qt::AlignHCenter);
    glyphSpalte->addSpacing(6);
    glyphSpalte->addWidget(Text_OBEN, 0, Qt::AlignHCenter);
    glyphSpalte->addWidget(Liste_OBEN, 0, Qt::AlignHCenter);
    Text_ZUSATZ = new QLabel;
    Text_ZUSATZ->setObjectName(QStringLiteral("Text_ZUSATZ"));
    Zusatz_ANSICHT = new Zusatzansicht(satz_);
    // The keys of the extra glyphs leave through the same signal as the codes of the two lists, so
    // a receiver must cope with both.
    connect(Zusatz_ANSICHT, &Zusatzansicht::schluesselGewaehlt, this, &Form_UEBERSICHT::codeGewaehlt);
    glyphSpalte->addSpacing(6);
    glyphSpalte->addWidget(Text_ZUSATZ, 0, Qt::AlignHCenter);
    glyphSpalte->addWidget(Zusatz_ANSICHT, 0, Qt::AlignHCenter);
    glyphSpalte->addStretch(1);
    zusatzZeigen();
    Bereich_GLYPHEN = new QScrollArea(innen);
    Bereich_GLYPHEN->setObjectName(QStringLiteral("Bereich_GLYPHEN"));
    Bereich_GLYPHEN->setWidget(glyphen);
    // The content grows with the viewport, so the centred lists stay in the middle; the stretch
    // above takes up spare height.
    Bereich_GLYPHEN->setWidgetResizable(true);
    Bereich_GLYPHEN->setFrameShape(QFrame::NoFrame);
}

void Form_UEBERSICHT::texteUndVorschauAnlegen(QWidget* innen)
{
    Text_LEGENDE = new QLabel(innen);
    Text_LEGENDE->setObjectName(QStringLiteral("Text_LEGENDE"));
    Text_LEGENDE->setWordWrap(true);
    Text_FREMD = new QLabel(innen);
    Text_FREMD->setObjectName(QStringLiteral("Text_FREMD"));
    Text_FREMD->setWordWrap(true);
    Text_FREMD->setStyleSheet(QStringLiteral("color: #b00000;"));
    Text_FREMD->hide();
    legendeSetzen();
    Vorschau = new VorschauZeile(satz_, innen);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
}

void Form_UEBERSICHT::startgroesseSetzen()
{
    delegate_->massSetzen(satz_.DIMENSION2.BREITE, satz_.DIMENSION2.HOEHE, MIN_ZOOM);
    const QSize zelle = delegate_->zellenGroesse(MIN_ZOOM);
    // With 16 columns and a cell of 20 x 30 this asks for 16 * 20 + 40 = 360 by 2 * 8 * 30 + 220 =
    // 700. On a screen with 800 x 600 available the bound is 720 x 540, so the window opens at 360
    // x 540 and the glyphs scroll.
    QSize wunsch(SPALTEN * zelle.width() + 40, 2 * ZEILEN_JE_TEIL * zelle.height() + 220);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        wunsch = wunsch.boundedTo(schirm->availableSize() * 9 / 10);
    }
    resize(wunsch);
    // A hidden window gets its resize event only when it is shown, so the zoom is fitted here once
    // already.
    zoomAnpassen();
}

void Form_UEBERSICHT::sitzungVerbinden()
{
    connect(sitzung_, &Sitzung::glyphGeaendert, this, &Form_UEBERSICHT::glyphNeuZeigen);
    connect(sitzung_, &Sitzung::exportzielGeaendert, this, &Form_UEBERSICHT::allesNeuZeigen);
    connect(sitzung_, &Sitzung::satzGeaendert, this, &Form_UEBERSICHT::allesNeuZeigen);
    connect(sitzung_, &Sitzung::metrikGeaendert, this, &Form_UEBERSICHT::allesNeuZeigen);
    connect(sitzung_, &Sitzung::bildGeaendert, this, &Form_UEBERSICHT::rasterGeaendert);
    connect(sitzung_, &Sitzung::codeGeaendert, this, &Form_UEBERSICHT::rasterGeaendert);
    connect(sitzung_, &Sitzung::entwuerfeGeaendert, this, &Form_UEBERSICHT::rasterGeaendert);
    // A pair dragged in the preview line is one step of the session, as every metric is.
    connect(Vorschau, &VorschauZeile::kernpaarGezogen, this, [this](int links, int rechts, int wert) {
        if (sitzung_ == nullptr) {
            return;
        }
        Glyphen::Metrikaenderung a;
        a.kerning = {{links, rechts, wert}};
        // metrikAendern answers with an error text, empty when the change was taken. Nothing is
        // redrawn here: that is left to allesNeuZeigen, which is connected to metrikGeaendert.
        const QString fehler = sitzung_->metrikAendern(a, QString::fromStdString(Glyphen::kernpaarText(links, rechts)));
        if (!fehler.isEmpty()) {
            statusBar()->showMessage(fehler);
        }
    });
    wache_ = new QFileSystemWatcher(this);
    // The watcher goes with the session, before anything of it can be read again.
    Sitzungsfenster::binden(this, *sitzung_, [this] {
        sitzung_ = nullptr;
        // Deleting the watcher also ends its connection to fremdPruefen. That method tests
        // sitzung_ before it touches wache_, so a late call does not meet the null pointer.
        delete wache_;
        wache_ = nullptr;
    });
    // A save renames a new file over the old one: the watch then ends and is set again.
    connect(wache_, &QFileSystemWatcher::fileChanged, this, &Form_UEBERSICHT::fremdPruefen);
    connect(sitzung_, &Sitzung::projektGeaendert, this, &Form_UEBERSICHT::fremdPruefen);
    connect(sitzung_, &Sitzung::gesichertGeaendert, this, &Form_UEBERSICHT::fremdPruefen);
}

QListView* Form_UEBERSICHT::ansicht(const QString& name, int ersterCode)
{
    QListView* v = Glyphenliste::neu(name, modell_, delegate_, ersterCode, SPALTEN * ZEILEN_JE_TEIL);
    // The row goes out as the code without adding ersterCode: both lists use the whole model,
    // where the row number is the code, so the first cell of Liste_OBEN sends 128.
    connect(v, &QListView::clicked, this, [this](const QModelIndex& i) { emit codeGewaehlt(i.row()); });
    return v;
}

int Form_UEBERSICHT::zoom() const
{
    return delegate_->zoom();
}

// Runs on each resize and after changes to the whole font, since another cell size can ask for
// another zoom. The extra glyphs do not count towards the fit; they may always need scrolling.
void Form_UEBERSICHT::zoomAnpassen()
{
    // The largest zoom at which both halves fit the visible area, at least 2: below that
    // the area scrolls.
    const QSize platz = Bereich_GLYPHEN->viewport()->size();
    const int textHoehe = Text_OBEN->sizeHint().height() + 16;
    int zoom = MIN_ZOOM;
    // Searching downwards makes the first fit the largest. With 16 columns, a viewport of 700 x
    // 1000 and a text height of 30, cells of 44 x 66 need 704 in width and are passed over, while
    // cells of 40 x 60 need 640 x 990 and are taken. MIN_ZOOM itself is not tested; it is what
    // remains when nothing fits.
    for (int z = MAX_ZOOM; z > MIN_ZOOM; --z) {
        const QSize zelle = delegate_->zellenGroesse(z);
        if (SPALTEN * zelle.width() <= platz.width() &&
            2 * ZEILEN_JE_TEIL * zelle.height() + textHoehe <= platz.height()) {
            zoom = z;
            break;
        }
    }
    // The delegate gets the new zoom before the lists are sized, because groesseSetzen works from
    // the delegate.
    delegate_->massSetzen(satz_.DIMENSION2.BREITE, satz_.DIMENSION2.HOEHE, zoom);
    for (QListView* v : {Liste_TABELLE, Liste_OBEN}) {
        Glyphenliste::groesseSetzen(v, *delegate_, ZEILEN_JE_TEIL);
    }
    Zusatz_ANSICHT->zoomSetzen(zoom);
}

void Form_UEBERSICHT::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    zoomAnpassen();
}

// Only one cell of the model is renewed, but the preview is told as well, since its line may
// contain this glyph. rasterGeaendert follows because the stored picture is one side of its
// comparison: once the grid's picture is stored, the mark for a change must go.
void Form_UEBERSICHT::glyphNeuZeigen(int code)
{
    if (sitzung_ == nullptr) {
        return;
    }
    modell_->glyphNeu(code);
    Vorschau->satzNeu();
    rasterGeaendert();
}

void Form_UEBERSICHT::legendeSetzen()
{
    if (sitzung_ == nullptr) {
        return;
    }
    const Pruefung::Exportziel ziel = sitzung_->exportziel();
    // For the table the required length is fixed. Otherwise it follows from the cell: 12 x 20 asks
    // for 240 characters. The cast comes before the multiplication, so the product is formed in
    // long long and does not overflow an int.
    const QString abgelehnt = ziel.tabelle
                                  ? QStringLiteral(" nicht 384 Zeichen, der Export lehnt ab &nbsp; ")
                                  : QStringLiteral(" nicht %1 Zeichen, der Export (Exportieren als) lehnt ab &nbsp; ")
                                        .arg(static_cast<long long>(satz_.DIMENSION2.BREITE) * satz_.DIMENSION2.HOEHE);
    const QString aussen =
        ziel.tabelle ? QStringLiteral(" nicht in der Tabelle")
                     : QStringLiteral(" nicht im Export (Codes %1..%2)").arg(ziel.codes.erster).arg(ziel.codes.letzter);
    Text_LEGENDE->setText(farbfeld(GlyphDelegate::VORBELEGT) + QStringLiteral(" noch die Vorbelegung &nbsp; ") +
                          zeichen(GlyphDelegate::LAENGE, QStringLiteral("\u2260")) +
                          QStringLiteral(" L\u00e4nge ist nicht BREITE \u00d7 HOEHE &nbsp; ") +
                          zeichen(GlyphDelegate::ABGELEHNT, QStringLiteral("!")) + abgelehnt +
                          zeichen(GlyphDelegate::AKTUELL, QStringLiteral("\u25a1")) +
                          QStringLiteral(" aktueller Code &nbsp; ") +
                          zeichen(GlyphDelegate::GEAENDERT, QStringLiteral("*")) +
                          QStringLiteral(" gezeichnet, nicht gespeichert (im Raster oder als Entwurf) &nbsp; ") +
                          farbfeld(GlyphDelegate::AUSSERHALB) + aussen);
    if (Text_OBEN) {
        Text_OBEN->setText(ziel.tabelle ? QStringLiteral("Codes 128..255: nicht in der Export-Tabelle")
                                        : QStringLiteral("Codes 128..255"));
    }
}

void Form_UEBERSICHT::fremdPruefen()
{
    if (sitzung_ == nullptr) {
        return;
    }
    // Another program wrote the project file: the next save asks, and this says so now.
    const std::string& pfad = satz_.PROJEKT_DATEI;
    const bool fremd = sitzung_->dateistand().vonAussenGeaendert(pfad);
    Text_FREMD->setText(fremd ? QStringLiteral("Die Projektdatei wurde von einem anderen Programm geändert; "
                                               "vor dem nächsten Speichern fragt der Editor.")
                              : QString());
    Text_FREMD->setVisible(fremd);
    const QString p = Pfadtext::text(pfad);
    // True after the project got another path, and also after a save ended the watch on the same
    // path. Old paths are removed first so that one file at most is watched; the inner test is
    // there because removePaths complains about an empty list.
    if (!wache_->files().contains(p)) {
        if (!wache_->files().isEmpty()) {
            wache_->removePaths(wache_->files());
        }
        // A file that does not exist cannot be watched. A project without a path, or one whose
        // file is missing, stays unwatched until a later call finds the file.
        if (!p.isEmpty() && QFileInfo::exists(p)) {
            wache_->addPath(p);
        }
    }
}

void Form_UEBERSICHT::allesNeuZeigen()
{
    if (sitzung_ == nullptr) {
        return;
    }
    legendeSetzen();
    // The target is set before allesNeu and satzNeu, so that what they renew already goes by it.
    // rasterGeaendert comes last and sets the current code and the change mark on the renewed
    // cells.
    modell_->zielSetzen(sitzung_->exportziel());
    Vorschau->zielSetzen(sitzung_->exportziel());
    modell_->allesNeu();
    zusatzZeigen();
    zoomAnpassen();
    Vorschau->satzNeu();
    rasterGeaendert();
}

// Reads only the font, not the session, so the constructor can call it early. With no extra glyphs
// the heading is hidden, but the view is still renewed, so that glyphs taken away by an undo
// disappear from it.
void Form_UEBERSICHT::zusatzZeigen()
{
    const std::size_t n = satz_.ZUSATZ.anzahl();
    Text_ZUSATZ->setText(QStringLiteral("Weitere Zeichen nach Unicode-Block: %1").arg(n));
    Text_ZUSATZ->setVisible(n > 0);
    Zusatz_ANSICHT->allesNeu();
}

void Form_UEBERSICHT::rasterGeaendert()
{
    if (sitzung_ == nullptr) {
        return;
    }
    Zusatz_ANSICHT->aktuellSetzen(sitzung_->code());
    modell_->entwuerfeSetzen(sitzung_->entwurfCodes());
    const int code = sitzung_->code();
    // Outside the 256 codes neither list has a cell to mark. The -1 takes away the old mark and
    // the preview's draft, which would otherwise stay on the code left behind.
    if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        modell_->aktuellSetzen(-1, false);
        Vorschau->entwurfSetzen(-1, {});
        return;
    }

    const MODUL_ALLGEMEIN::Dimension& d = sitzung_->dimension();
    // The stored text is read at the grid's own size, so the two pictures can be compared pixel by
    // pixel. Content decides, not history: a pixel set and then cleared again leaves the glyph
    // unchanged.
    const auto gespeichert = Glyphen::Bitmap::ausBittext(satz_.SYMBOLE[static_cast<std::size_t>(code)], d.BREITE,
                                                         d.HOEHE, Glyphen::Regel::Zeichnen);
    const bool geaendert = sitzung_->bild() != gespeichert;
    modell_->aktuellSetzen(code, geaendert);
    // The preview sets the grid's picture where it is not what is stored.
    Vorschau->entwurfSetzen(geaendert ? code : -1, sitzung_->bild());
}
