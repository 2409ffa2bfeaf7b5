#include "ui/fenster/ExportierenAls.hpp"

#include "export/CQuelltext.hpp"
#include "export/Flashbedarf.hpp"
#include "export/formats/Bogen.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "export/formats/Optionen.hpp"
#include "glyphs/Glyphschluessel.hpp"
#include "project/Datei.hpp"
#include "ui/bild/Pixelbild.hpp"
#include "ui/fenster/Exportdatei.hpp"
#include "ui/fenster/Exportoptionen.hpp"
#include "ui/fenster/Flashtabelle.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Sitzungsfenster.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A control with its name, which is its objectName.
template <class W> W* benannt(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// What a window manager adds around the dialog: title bar and borders.
constexpr QSize RAHMEN(16, 48);

// The length is passed along, so the text is converted whole and not just up to a first zero byte.
[[nodiscard]] QString text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Padded to eight digits so that the bits of all bytes stand in the same columns: 0x0A gives
// 00001010.
[[nodiscard]] QString binaer(std::uint8_t wert)
{
    return QStringLiteral("%1").arg(wert, 8, 2, QLatin1Char('0'));
}

} // namespace

ExportierenAls::ExportierenAls(Sitzung& sitzung, Plattform& plattform, QWidget* parent)
    : QDialog(parent), sitzung_(&sitzung), plattform_(plattform), ordner_(plattform.programmOrdner())
{
    setObjectName(QStringLiteral("ExportierenAls"));
    setWindowTitle(QStringLiteral("Exportieren als"));
    aufbauen();
    // The flash table reads a copy of the set on another thread; a change of the set makes
    // the next copy (these come before the updates below, which start the table).
    for (const auto signal : {&Sitzung::satzGeaendert, &Sitzung::metrikGeaendert, &Sitzung::projektGeaendert}) {
        connect(&sitzung, signal, this, [this] { stand_.reset(); });
    }
    connect(&sitzung, &Sitzung::glyphGeaendert, this, [this] { stand_.reset(); });
    // The view follows the grid and the glyph set as they change. Drawing on the grid or
    // showing another code leaves the file as it is: only the preview follows, so a click
    // on the grid never waits for every writer (a large PNG sheet takes a while).
    connect(&sitzung, &Sitzung::bildGeaendert, this, &ExportierenAls::vorschauZeigen);
    connect(&sitzung, &Sitzung::codeGeaendert, this, &ExportierenAls::vorschauZeigen);
    connect(&sitzung, &Sitzung::satzGeaendert, this, &ExportierenAls::aktualisieren);
    connect(&sitzung, &Sitzung::glyphGeaendert, this, &ExportierenAls::aktualisieren);
    connect(&sitzung, &Sitzung::metrikGeaendert, this, &ExportierenAls::aktualisieren);
    connect(&sitzung, &Sitzung::projektGeaendert, this, &ExportierenAls::aktualisieren);
    // Opened beside the main window without a parent, it closes with the session.
    Sitzungsfenster::binden(this, sitzung, [this] { sitzung_ = nullptr; });
    aktualisieren();
    // Room for the widest format's options and the flash table from the start, so the
    // window does not jump as the format changes; never more than the screen holds with
    // the window's frame (a netbook's 1024 x 600).
    QSize groesse = sizeHint().expandedTo(QSize(1040, 700));
    if (const QScreen* bildschirm = screen()) {
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - RAHMEN);
    }
    resize(groesse.expandedTo(minimumSizeHint()));
}

void ExportierenAls::aufbauen()
{
    auswahlAufbauen();
    auto* bereich = bereichAufbauen();
    name_ = benannt(new QLineEdit(QString::fromLatin1(Export::STANDARD_NAME.data(),
                                                      static_cast<qsizetype>(Export::STANDARD_NAME.size()))),
                    "txtName");
    ordnerText_ = benannt(new QLabel, "lblOrdner");
    ordnerText_->setWordWrap(true);
    auto* ordnerKnopf = benannt(new QPushButton(QStringLiteral("Ordner...")), "cmdOrdner");
    dateiText_ = benannt(new QLabel, "lblDatei");
    hinweis_ = benannt(new QLabel, "lblHinweis");
    hinweis_->setWordWrap(true);
    hinweis_->setStyleSheet(QStringLiteral("color: #b00000;"));
    ergebnis_ = benannt(new QLabel, "lblErgebnis");
    ergebnis_->setWordWrap(true);
    ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    schreibenKnopf_ = benannt(new QPushButton(QStringLiteral("Schreiben")), "cmdSchreiben");
    schreibenKnopf_->setDefault(true);
    auto* schliessen = benannt(new QPushButton(QStringLiteral("Schlie\u00dfen")), "cmdSchliessen");

    auto* ordnerZeile = new QHBoxLayout;
    ordnerZeile->addWidget(ordnerText_, 1);
    ordnerZeile->addWidget(ordnerKnopf);

    auto* formular = formular_ = new QFormLayout;
    formular->addRow(benannt(new QLabel(QStringLiteral("Format:")), "lblFormat"), format_);
    formular->addRow(benannt(new QLabel(QStringLiteral("Layout:")), "lblLayout"), anordnung_);
    formular->addRow(benannt(new QLabel(QStringLiteral("Bitfolge:")), "lblBitfolge"), bitfolge_);
    formular->addRow(benannt(new QLabel(QStringLiteral("Codes:")), "lblCodes"), bereich);
    formular->addRow(QString(), zusatz_);
    optionenAufbauen(*formular);
    formular->addRow(benannt(new QLabel(QStringLiteral("Name:")), "lblName"), name_);
    formular->addRow(benannt(new QLabel(QStringLiteral("Ordner:")), "lblOrdnerTitel"), ordnerZeile);
    formular->addRow(benannt(new QLabel(QStringLiteral("Datei:")), "lblDateiTitel"), dateiText_);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schreibenKnopf_);
    knoepfe->addWidget(schliessen);

    auto* flashGruppe = flashAufbauen();

    auto* links = new QVBoxLayout;
    links->addLayout(formular);
    links->addWidget(hinweis_);
    links->addWidget(ergebnis_);
    links->addWidget(flashGruppe, 1);
    links->addLayout(knoepfe);

    auto* vorschau = vorschauAufbauen();

    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links, 1);
    ganz->addWidget(vorschau, 1);

    connect(format_, &QComboBox::currentIndexChanged, this, &ExportierenAls::aktualisieren);
    connect(anordnung_, &QComboBox::currentIndexChanged, this, &ExportierenAls::anordnungGewechselt);
    connect(bitfolge_, &QComboBox::currentIndexChanged, this, &ExportierenAls::aktualisieren);
    connect(zusatz_, &QCheckBox::toggled, this, [this](bool an) {
        zusatzGewuenscht_ = an;
        aktualisieren();
    });
    // Each end is the user's: typing in one field never moves the other (32, Tab, 127 is
    // 32..127 whatever passed on the way); a range from above to below is shown as an error.
    connect(von_, &QSpinBox::valueChanged, this, &ExportierenAls::aktualisieren);
    connect(bis_, &QSpinBox::valueChanged, this, &ExportierenAls::aktualisieren);
    connect(name_, &QLineEdit::textChanged, this, &ExportierenAls::aktualisieren);
    connect(ordnerKnopf, &QPushButton::clicked, this, &ExportierenAls::ordnerWaehlen);
    connect(schreibenKnopf_, &QPushButton::clicked, this, &ExportierenAls::schreiben);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
}

// The codes' range, and the box that takes the extra glyphs along.
QHBoxLayout* ExportierenAls::bereichAufbauen()
{
    von_ = benannt(new QSpinBox, "spnVon");
    bis_ = benannt(new QSpinBox, "spnBis");
    for (QSpinBox* s : {von_, bis_}) {
        s->setRange(0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    }
    bis_->setValue(MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    zusatz_ = benannt(new QCheckBox, "chkZusatzglyphen");
    auto* bereich = new QHBoxLayout;
    bereich->addWidget(von_);
    bereich->addWidget(benannt(new QLabel(QStringLiteral("bis")), "lblBis"));
    bereich->addWidget(bis_);
    bereich->addStretch();
    return bereich;
}

void ExportierenAls::auswahlAufbauen()
{
    format_ = benannt(new QComboBox, "cboFormat");
    // Every format of the one table of formats, in its order; C chosen first, as before.
    for (const Export::Formateintrag& f : Export::formate()) {
        format_->addItem(QString::fromUtf8(f.titel.data(), static_cast<qsizetype>(f.titel.size())),
                         static_cast<int>(f.format));
        format_->setItemData(format_->count() - 1, text(std::string(f.beschreibung)), Qt::ToolTipRole);
    }
    format_->setCurrentIndex(format_->findData(static_cast<int>(Export::Format::C)));
    anordnung_ = benannt(new QComboBox, "cboLayout");
    // German words; the command line's term in the tooltip, for whoever knows the driver's.
    anordnung_->addItem(QStringLiteral("Zeilen von oben"), static_cast<int>(Export::Anordnung::Zeilen));
    anordnung_->setItemData(0, QStringLiteral("rows (sft export --layout rows)"), Qt::ToolTipRole);
    anordnung_->addItem(QStringLiteral("Spalten von links"), static_cast<int>(Export::Anordnung::Spalten));
    anordnung_->setItemData(1, QStringLiteral("columns (sft export --layout columns)"), Qt::ToolTipRole);
    anordnung_->addItem(QStringLiteral("Seiten zu 8 Zeilen (SSD1306)"), static_cast<int>(Export::Anordnung::Seiten));
    anordnung_->setItemData(2, QStringLiteral("pages (sft export --layout pages)"), Qt::ToolTipRole);
    bitfolge_ = benannt(new QComboBox, "cboBitfolge");
    bitfolge_->addItem(QStringLiteral("erstes Pixel im höchsten Bit (Bit 7)"), static_cast<int>(Export::Bitfolge::Msb));
    bitfolge_->setItemData(0, QStringLiteral("msb, most significant bit (sft export --bit-order msb)"),
                           Qt::ToolTipRole);
    bitfolge_->addItem(QStringLiteral("erstes Pixel im niedrigsten Bit (Bit 0)"),
                       static_cast<int>(Export::Bitfolge::Lsb));
    bitfolge_->setItemData(1, QStringLiteral("lsb, least significant bit (sft export --bit-order lsb)"),
                           Qt::ToolTipRole);
}

QGroupBox* ExportierenAls::flashAufbauen()
{
    // What each format costs on the device, for the codes chosen: `sft size` in the dialog.
    flash_ = new Flashtabelle;
    // Whether the chosen format takes the set is known once its row is in.
    connect(flash_, &Flashtabelle::gewaehltBerechnet, this, &ExportierenAls::hinweisZeigen);
    auto* flashGruppe = benannt(new QGroupBox(QStringLiteral("Bytes im Flash des Geräts")), "grpFlash");
    auto* flashSpalte = new QVBoxLayout(flashGruppe);
    flashSpalte->addWidget(flash_);
    return flashGruppe;
}

QGroupBox* ExportierenAls::vorschauAufbauen()
{
    // The glyph on the grid: its picture, the picture its bytes draw, and the bytes.
    raster_ = benannt(new Pixelbild, "bildRaster");
    zurueck_ = benannt(new Pixelbild, "bildZurueck");
    const auto mitTitel = [](QWidget* w, const QString& titel, const char* name) {
        auto* spalte = new QVBoxLayout;
        auto* t = benannt(new QLabel(titel), name);
        t->setAlignment(Qt::AlignHCenter);
        spalte->addWidget(t);
        spalte->addWidget(w, 1);
        return spalte;
    };
    auto* bilder = new QHBoxLayout;
    bilder->addLayout(mitTitel(raster_, QStringLiteral("im Raster"), "lblImRaster"), 1);
    bilder->addLayout(mitTitel(zurueck_, QStringLiteral("aus den Bytes"), "lblAusDenBytes"), 1);
    zeichen_ = benannt(new QLabel, "lblZeichen");
    vergleich_ = benannt(new QLabel, "lblVergleich");
    vergleich_->setWordWrap(true); // a writer's refusal can be long
    bytes_ = benannt(new QListWidget, "lstBytes");
    bytes_->setFont(QFont(QStringLiteral("Courier")));
    bytes_->setMinimumWidth(380);
    auto* vorschau = benannt(new QGroupBox(QStringLiteral("Glyphe im Raster")), "grpZeichen");
    auto* rechts = new QVBoxLayout(vorschau);
    rechts->addWidget(zeichen_);
    rechts->addLayout(bilder, 2);
    rechts->addWidget(vergleich_);
    rechts->addWidget(bytes_, 3);
    return vorschau;
}

void ExportierenAls::optionenAufbauen(QFormLayout& formular)
{
    Export::Ausgabe standard;
    for (const Export::Optionseintrag& e : Export::optionen()) {
        const QString kennung = text(std::string(e.kennung));
        const QString titel = text(std::string(e.titel));
        QWidget* feld = nullptr;
        if (e.schalter) {
            auto* kasten = new QCheckBox(titel);
            kasten->setChecked(e.wert(standard) != 0);
            connect(kasten, &QCheckBox::toggled, this, &ExportierenAls::aktualisieren);
            formular.addRow(QString(), kasten);
            feld = kasten;
            feld->setObjectName(QStringLiteral("chk") + kennung);
        } else {
            auto* zahl = new QSpinBox;
            zahl->setRange(e.min, e.max);
            zahl->setValue(e.wert(standard));
            connect(zahl, &QSpinBox::valueChanged, this, &ExportierenAls::aktualisieren);
            auto* titelText = new QLabel(titel + QStringLiteral(":"));
            titelText->setObjectName(QStringLiteral("lbl") + kennung);
            formular.addRow(titelText, zahl);
            feld = zahl;
            feld->setObjectName(QStringLiteral("spn") + kennung);
        }
        // The command line's name in the tooltip, for whoever scripts the same export.
        feld->setToolTip(text(std::string(e.hilfe)) + QStringLiteral(" (sft export ") + text(std::string(e.name)) +
                         QStringLiteral(")"));
        optionsFelder_.push_back(feld);
    }
}

void ExportierenAls::anordnungGewechselt()
{
    // Each layout starts with the order its drivers usually want; the user may change it.
    const auto a = static_cast<Export::Anordnung>(anordnung_->currentData().toInt());
    bitfolge_->setCurrentIndex(bitfolge_->findData(static_cast<int>(Export::ueblicheBitfolge(a))));
    // Needed although bitfolge_ has a connection of its own: when the usual order is already
    // selected, setCurrentIndex emits nothing, and the new layout would go unnoticed. When the
    // order does change, the refresh simply runs twice.
    aktualisieren();
}

Export::Ausgabe ExportierenAls::ausgabe() const
{
    Export::Ausgabe a;
    a.format = static_cast<Export::Format>(format_->currentData().toInt());
    a.layout = {static_cast<Export::Anordnung>(anordnung_->currentData().toInt()),
                static_cast<Export::Bitfolge>(bitfolge_->currentData().toInt())};
    a.codes = {von_->value(), bis_->value()};
    if (zusatz_->isEnabled() && zusatz_->isChecked()) {
        a.unicode = zusatzBereiche_;
    }
    a.name = name_->text().toStdString();
    const auto optionen = Export::optionen();
    for (std::size_t i = 0; i < optionen.size() && i < optionsFelder_.size(); ++i) {
        if (const auto* kasten = qobject_cast<const QCheckBox*>(optionsFelder_[i])) {
            optionen[i].setzen(a, kasten->isChecked() ? 1 : 0);
        } else if (const auto* zahl = qobject_cast<const QSpinBox*>(optionsFelder_[i])) {
            optionen[i].setzen(a, zahl->value());
        }
    }
    if (sitzung_) {
        a.quelle = QFileInfo(Pfadtext::text(sitzung_->satz().PROJEKT_DATEI)).fileName().toStdString();
    }
    a.datum = plattform_.kurzesDatum().toStdString();
    return a;
}

QString ExportierenAls::zielPfad() const
{
    return QDir(ordner_).filePath(QString::fromStdString(Exportdatei::name(ausgabe())));
}

void ExportierenAls::optionenZeigen()
{
    const Export::Format format = ausgabe().format;
    const Exportoptionen::Optionen o = Exportoptionen::optionen(format);
    // Hidden rows and disabled controls both: whatever a hidden control holds is not used.
    const auto zeile = [this](QWidget* feld, bool an) {
        formular_->setRowVisible(feld, an);
        feld->setEnabled(an);
    };
    zeile(anordnung_, o.layout);
    zeile(bitfolge_, o.layout);
    const auto optionen = Export::optionen();
    for (std::size_t i = 0; i < optionen.size() && i < optionsFelder_.size(); ++i) {
        zeile(optionsFelder_[i], Export::formatEintrag(format).liest(optionen[i].option));
    }
    if (auto* titel = findChild<QLabel*>(QStringLiteral("lblName"))) {
        // Where the name stands only in the file's name, the label says so.
        titel->setText(o.nameImInhalt ? QStringLiteral("Name:") : QStringLiteral("Dateiname:"));
    }
    name_->setToolTip(
        o.nameImInhalt
            ? QStringLiteral("Name in der Datei (Array, Marke, Schrift) und der Datei selbst (sft export --name)")
            : QStringLiteral("Name der Datei, ohne Endung"));
    if (auto* titel = findChild<QLabel*>(QStringLiteral("lblAusDenBytes"))) {
        titel->setText(o.layout ? QStringLiteral("aus den Bytes") : QStringLiteral("aus der Datei"));
    }
    // Only a layout's bytes say which pixels they hold.
    bytes_->setVisible(o.layout);
}

void ExportierenAls::zusatzZeigen()
{
    const Glyphen::Zusatzglyphen& zusatz = sitzung_->satz().ZUSATZ;
    zusatzBereiche_ = Exportoptionen::zusatzBereiche(zusatz);
    const auto format = static_cast<Export::Format>(format_->currentData().toInt());
    const bool nimmt = Export::formatEintrag(format).nimmtZusatzglyphen;
    formular_->setRowVisible(zusatz_, !zusatz.leer());
    // Set here, not by the user: the wish stays as it was.
    const QSignalBlocker still(zusatz_);
    zusatz_->setEnabled(nimmt && !zusatz.leer());
    zusatz_->setChecked(zusatz_->isEnabled() && zusatzGewuenscht_);
    zusatz_->setText(Exportoptionen::zusatzTitel(zusatzBereiche_, zusatz.anzahl()));
    zusatz_->setToolTip(Exportoptionen::zusatzHinweis(format, zusatzBereiche_, {von_->value(), bis_->value()}));
}

void ExportierenAls::aktualisieren()
{
    if (!sitzung_) {
        return;
    }
    optionenZeigen();
    zusatzZeigen();
    const Export::Ausgabe a = ausgabe();
    if (bereichOk()) {
        // The overview and the checks judge what this dialog writes.
        sitzung_->layoutCodesSetzen(a.codes);
        if (!stand_) {
            stand_ = std::make_shared<const MODUL_ALLGEMEIN::Zeichensatz>(sitzung_->satz());
        }
        flash_->berechnen(stand_, a, a.unicode.empty() ? 0 : sitzung_->satz().ZUSATZ.anzahl());
    }
    ordnerText_->setText(QDir::toNativeSeparators(ordner_));
    dateiText_->setText(Export::istCName(a.name) ? QString::fromStdString(Exportdatei::name(a)) : QString());
    hinweisZeigen();
    for (QSpinBox* s : {von_, bis_}) {
        s->setStyleSheet(bereichOk() ? QString() : QStringLiteral("QSpinBox { color: #b00000; }"));
    }
    vorschauZeigen();
}

void ExportierenAls::hinweisZeigen()
{
    // Until the chosen format's row is in, only what is plain without a writer is said; a
    // refusal that comes later closes "Schreiben" then, and "Schreiben" asks the writer anyway.
    const QString vorher = vorbedingung();
    const QString fehler = vorher.isEmpty() ? flash_->abgelehnt() : vorher;
    hinweis_->setText(fehler);
    schreibenKnopf_->setEnabled(fehler.isEmpty());
}

bool ExportierenAls::flashFertig() const
{
    return flash_->fertig();
}

void ExportierenAls::vorschauZeigen()
{
    if (!sitzung_) {
        return;
    }
    // What the file gets is the stored glyph; the grid is shown beside it, and where it
    // differs that is said: "Symbol speichern" first.
    const Export::Ausgabe a = ausgabe();
    const Glyphen::Bitmap imRaster = sitzung_->bild();
    // An extra glyph on the grid is in no table: the preview starts at code 0 then.
    const int code = Glyphschluessel::istCode(sitzung_->code()) ? sitzung_->code() : 0;
    const MODUL_ALLGEMEIN::Dimension& d = sitzung_->dimension();
    const Glyphen::Bitmap bild = Glyphen::Bitmap::ausBittext(sitzung_->satz().SYMBOLE[static_cast<std::size_t>(code)],
                                                             d.BREITE, d.HOEHE, Glyphen::Regel::Export);
    raster_->setzeBild(imRaster);
    const bool rasterAnders = imRaster != bild;
    // HD44780 without a range of its own takes its first codes, not the dialog's 0..255.
    // (An empty range holds nothing, and the hint says so already.)
    const auto inDerDatei = bereichOk() ? Export::gewaehlteCodes(a, d.HOEHE) : std::vector<int>{};
    const bool enthalten = !bereichOk() || std::find(inDerDatei.begin(), inDerDatei.end(), code) != inDerDatei.end();
    zeichen_->setText(QStringLiteral("Code %1, %2 x %3 Pixel").arg(code).arg(bild.breite()).arg(bild.hoehe()) +
                      (enthalten
                           ? QString()
                           : QStringLiteral(" – nicht unter den Codes der Datei, die Vorschau zeigt ihn trotzdem")) +
                      (rasterAnders ? QStringLiteral(" – das Raster weicht von der gespeicherten Glyphe ab; "
                                                     "geschrieben wird die gespeicherte (erst „Symbol speichern“)")
                                    : QString()));
    zeichen_->setWordWrap(true);
    bytes_->clear();
    // A name the compiler would refuse does not change the bytes: show them all the same.
    Export::Ausgabe fuerVorschau = a;
    fuerVorschau.name = std::string(Export::STANDARD_NAME);
    const auto v = Export::glyphVorschau(bild, fuerVorschau, code, sitzung_->satz().METRIK);
    if (!v) {
        // The format cannot hold this glyph: the writer's own words.
        zurueck_->setzeBild(Glyphen::Bitmap(bild.breite(), bild.hoehe()));
        vergleich_->setText(text(v.meldung()));
        return;
    }
    zurueck_->setzeBild(v->zurueck);
    vergleich_->setText(
        Exportoptionen::vergleichText(a, {v->zurueck.leer(), bild.leer(), v->zurueck != bild, rasterAnders}));
    for (std::size_t i = 0; i < v->bytes.size() && Exportoptionen::optionen(a.format).layout; ++i) {
        const std::uint8_t wert = v->bytes[i];
        const auto ort = Export::byteOrt(a.layout, bild.breite(), bild.hoehe(), static_cast<int>(i));
        const QString hex = QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper();
        bytes_->addItem(QStringLiteral("%1  0x%2  %3  %4").arg(i, 3).arg(hex, binaer(wert), text(ort)));
    }
}

// Equal ends are a valid range of one code, for example 65..65.
bool ExportierenAls::bereichOk() const
{
    return von_->value() <= bis_->value();
}

QString ExportierenAls::vorbedingung() const
{
    return Exportoptionen::vorbedingung(von_->value(), bis_->value(), name_->text());
}

void ExportierenAls::ordnerWaehlen()
{
    const QString start = sitzung_ && !sitzung_->dialogOrdner().isEmpty() ? sitzung_->dialogOrdner() : ordner_;
    const auto gewaehlt = plattform_.ordnerWaehlen(this, QStringLiteral("Ordner f\u00fcr den Export"), start);
    if (gewaehlt && !gewaehlt->isEmpty()) {
        if (sitzung_) {
            sitzung_->dialogOrdnerMerken(*gewaehlt, true);
        }
        ordner_ = *gewaehlt;
        aktualisieren();
    }
}

void ExportierenAls::schreiben()
{
    if (!sitzung_) {
        return;
    }
    if (const QString fehler = vorbedingung(); !fehler.isEmpty()) {
        plattform_.meldung(this, fehler);
        return;
    }
    const Export::Ausgabe a = ausgabe();
    const auto inhalt = [&] {
        // A large font compressed for the web takes seconds: the pointer says the editor works.
        struct Warten {
            Warten() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
            ~Warten() { QGuiApplication::restoreOverrideCursor(); }
            Warten(const Warten&) = delete;
            Warten& operator=(const Warten&) = delete;
        } warten;
        return Export::ausgabeText(sitzung_->satz(), a);
    }();
    if (!inhalt) {
        plattform_.meldung(this, text(inhalt.meldung()));
        return;
    }
    const QString pfad = zielPfad();
    // A file already there (an earlier export, or another program's) is replaced only when
    // the user says so.
    if (QFileInfo::exists(pfad) &&
        plattform_.frage(this, Exportdatei::ersetzenFrage(pfad), Exportdatei::ERSETZEN_KNOEPFE) != 0) {
        return;
    }
    if (const auto geschrieben = Datei::schreibenAtomar(Pfadtext::bytes(pfad), *inhalt); !geschrieben) {
        ergebnis_->clear();
        plattform_.meldung(this, text(geschrieben.meldung()));
        return;
    }
    const QString bericht = QStringLiteral("Erfolgreich gespeichert in: ") + QDir::toNativeSeparators(pfad);
    ergebnis_->setText(bericht);
    plattform_.meldung(this, bericht);
}
