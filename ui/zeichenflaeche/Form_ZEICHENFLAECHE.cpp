#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"

#include "glyphs/Transformationen.hpp"
#include "import/Installiert.hpp"
#include "import/Schrift.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Sitzungsfenster.hpp"
#include "ui/zeichenflaeche/Form_BEREICH.hpp"
#include "ui/zeichenflaeche/Vorlage.hpp"

#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>

Form_ZEICHENFLAECHE::Form_ZEICHENFLAECHE(Sitzung& sitzung, Plattform& plattform, QWidget* parent)
    : QMainWindow(parent), sitzung_(&sitzung), plattform_(plattform)
{
    setObjectName(QStringLiteral("Form_ZEICHENFLAECHE"));
    Bereich_FLAECHE = new QScrollArea(this);
    Bereich_FLAECHE->setObjectName(QStringLiteral("Bereich_FLAECHE"));
    Bereich_FLAECHE->setAlignment(Qt::AlignCenter);
    Bereich_FLAECHE->setWidgetResizable(false);
    Flaeche = new Zeichenflaeche(sitzung);
    Bereich_FLAECHE->setWidget(Flaeche);
    setCentralWidget(Bereich_FLAECHE);

    Text_STATUS = new QLabel;
    Text_STATUS->setObjectName(QStringLiteral("Text_STATUS"));
    Text_MELDUNG = new QLabel;
    Text_MELDUNG->setObjectName(QStringLiteral("Text_MELDUNG"));
    statusBar()->setObjectName(QStringLiteral("Statuszeile"));
    statusBar()->setSizeGripEnabled(false);
    menuBar()->setObjectName(QStringLiteral("Menueleiste"));
    statusBar()->addWidget(Text_STATUS, 1);
    statusBar()->addPermanentWidget(Text_MELDUNG);

    menuesAnlegen();
    connect(Flaeche, &Zeichenflaeche::zustandGeaendert, this, &Form_ZEICHENFLAECHE::statusZeigen);
    connect(Flaeche, &Zeichenflaeche::zoomGewuenscht, this, &Form_ZEICHENFLAECHE::zoomWaehlen);
    connect(&sitzung, &Sitzung::codeGeaendert, this, [this] {
        titelZeigen();
        vorlageAktualisieren();
    });
    connect(&sitzung, &Sitzung::glyphGeaendert, this, [this](int code) {
        if (vorlagenart_ == Vorlagenart::Code && code == vorlagenCode_) {
            vorlageAktualisieren();
        }
    });
    connect(&sitzung, &Sitzung::satzGeaendert, this, &Form_ZEICHENFLAECHE::vorlageAktualisieren);
    connect(&sitzung, &Sitzung::dimensionGeaendert, this, [this] {
        // A font's glyphs were placed for the old dimension.
        if (vorlagenart_ == Vorlagenart::Schrift) {
            vorlageKeine();
        }
        zoomAnpassen();
    });
    Sitzungsfenster::binden(this, sitzung, [this] { sitzung_ = nullptr; });

    titelZeigen();
    statusZeigen();
    resize(900, 760);
    Flaeche->setFocus();
}

Form_ZEICHENFLAECHE::~Form_ZEICHENFLAECHE() = default;

void Form_ZEICHENFLAECHE::menuesAnlegen()
{
    const auto eintrag = [this](QMenu* menue, const char* name, const QString& text, QKeySequence taste = {}) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
        }
        return a;
    };

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("MENUE_FLAECHE_BEARBEITEN"));
    QAction* rueckgaengig = eintrag(bearbeiten, "MENUE_FLAECHE_RUECKGAENGIG", QStringLiteral("Rückgängig"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* wiederholen = eintrag(bearbeiten, "MENUE_FLAECHE_WIEDERHOLEN", QStringLiteral("Wiederholen"));
    wiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(rueckgaengig, &QAction::triggered, this, [this] {
        if (sitzung_) {
            sitzung_->rueckgaengig();
        }
    });
    connect(wiederholen, &QAction::triggered, this, [this] {
        if (sitzung_) {
            sitzung_->wiederholen();
        }
    });
    bearbeiten->addSeparator();
    connect(
        eintrag(bearbeiten, "MENUE_FLAECHE_KOPIEREN", QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C)),
        &QAction::triggered, Flaeche, &Zeichenflaeche::kopieren);
    connect(eintrag(bearbeiten, "MENUE_FLAECHE_AUSSCHNEIDEN", QStringLiteral("Ausschneiden"),
                    QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, Flaeche, &Zeichenflaeche::ausschneiden);
    connect(
        eintrag(bearbeiten, "MENUE_FLAECHE_EINFUEGEN", QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V)),
        &QAction::triggered, Flaeche, &Zeichenflaeche::einfuegen);
    connect(
        eintrag(bearbeiten, "MENUE_FLAECHE_LOESCHEN", QStringLiteral("Auswahl löschen"), QKeySequence(Qt::Key_Delete)),
        &QAction::triggered, Flaeche, &Zeichenflaeche::loeschen);
    connect(eintrag(bearbeiten, "MENUE_FLAECHE_ALLES", QStringLiteral("Alles auswählen"),
                    QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, [this] {
                const auto& d = sitzung_->dimension();
                Flaeche->auswahlSetzen({0, 0, d.HOEHE, d.BREITE});
            });

    // The main window's edits with its keys, here on the selection when there is one.
    bearbeiten->addSeparator();
    struct Umformung {
        const char* name;
        const char* text;
        QKeySequence taste;
        Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&);
    };
    const Umformung umformungen[] = {
        {"MENUE_FLAECHE_NACH_LINKS", "Nach links schieben", QKeySequence(Qt::CTRL | Qt::Key_Left), &Glyphen::nachLinks},
        {"MENUE_FLAECHE_NACH_RECHTS", "Nach rechts schieben", QKeySequence(Qt::CTRL | Qt::Key_Right),
         &Glyphen::nachRechts},
        {"MENUE_FLAECHE_NACH_OBEN", "Nach oben schieben", QKeySequence(Qt::CTRL | Qt::Key_Up), &Glyphen::nachOben},
        {"MENUE_FLAECHE_NACH_UNTEN", "Nach unten schieben", QKeySequence(Qt::CTRL | Qt::Key_Down), &Glyphen::nachUnten},
        {"MENUE_FLAECHE_WAAGERECHT", "Waagerecht spiegeln", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
         &Glyphen::waagerechtSpiegeln},
        {"MENUE_FLAECHE_SENKRECHT", "Senkrecht spiegeln", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
         &Glyphen::senkrechtSpiegeln},
        {"MENUE_FLAECHE_INVERTIEREN", "Invertieren", QKeySequence(Qt::CTRL | Qt::Key_I), &Glyphen::invertieren},
    };
    for (const Umformung& u : umformungen) {
        connect(eintrag(bearbeiten, u.name, QString::fromUtf8(u.text), u.taste), &QAction::triggered, this,
                [this, u] { Flaeche->umformen(u.umformen, QString::fromUtf8(u.text)); });
    }
    bearbeiten->addSeparator();
    connect(eintrag(bearbeiten, "MENUE_FLAECHE_BEREICH", QStringLiteral("Auf Bereich anwenden..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)),
            &QAction::triggered, this, [this] {
                auto* dialog = new Form_BEREICH(sitzung_ ? sitzung_->code() : 0, this);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                connect(dialog, &QDialog::accepted, this,
                        [this, dialog] { bereichAnwenden(dialog->von(), dialog->bis(), dialog->aenderung()); });
                dialog->open();
            });
    connect(eintrag(bearbeiten, "MENUE_FLAECHE_KOPIEREN_NACH", QStringLiteral("Zeichen kopieren nach..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)),
            &QAction::triggered, this, [this] {
                if (const auto ziel =
                        codeFragen(QStringLiteral("Code (0 bis 255), unter dem das Zeichen gespeichert wird:"),
                                   QStringLiteral("Zeichen kopieren"), QString())) {
                    zeichenKopieren(*ziel);
                }
            });

    QMenu* werkzeug = menuBar()->addMenu(QStringLiteral("&Werkzeug"));
    werkzeug->setObjectName(QStringLiteral("MENUE_WERKZEUG"));
    werkzeuge_ = new QActionGroup(this);
    werkzeuge_->setObjectName(QStringLiteral("Werkzeuge"));
    struct Wahl {
        const char* name;
        const char* text;
        Qt::Key taste;
        Zeichenflaeche::Werkzeug werkzeug;
    };
    const Wahl wahlen[] = {
        {"MENUE_STIFT", "Stift", Qt::Key_P, Zeichenflaeche::Werkzeug::Stift},
        {"MENUE_LINIE", "Linie", Qt::Key_L, Zeichenflaeche::Werkzeug::Linie},
        {"MENUE_RECHTECK", "Rechteck", Qt::Key_R, Zeichenflaeche::Werkzeug::Rechteck},
        {"MENUE_FUELLEN", "Füllen", Qt::Key_F, Zeichenflaeche::Werkzeug::Fuellen},
        {"MENUE_AUSWAHL", "Auswahl", Qt::Key_S, Zeichenflaeche::Werkzeug::Auswahl},
    };
    for (const Wahl& w : wahlen) {
        QAction* a = eintrag(werkzeug, w.name, QString::fromUtf8(w.text), QKeySequence(w.taste));
        a->setCheckable(true);
        a->setChecked(w.werkzeug == Flaeche->werkzeug());
        werkzeuge_->addAction(a);
        connect(a, &QAction::triggered, this, [this, w] { Flaeche->werkzeugSetzen(w.werkzeug); });
    }
    werkzeug->addSeparator();
    QAction* gefuellt =
        eintrag(werkzeug, "MENUE_GEFUELLT", QStringLiteral("Rechteck gefüllt"), QKeySequence(Qt::Key_G));
    gefuellt->setCheckable(true);
    connect(gefuellt, &QAction::toggled, Flaeche, &Zeichenflaeche::gefuelltSetzen);

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("MENUE_ANSICHT"));
    QAction* groesser = eintrag(ansicht, "MENUE_VERGROESSERN", QStringLiteral("Vergrößern"));
    groesser->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(groesser, &QAction::triggered, this,
            [this] { zoomWaehlen(Flaeche->zoom() + std::max(1, Flaeche->zoom() / 4)); });
    connect(
        eintrag(ansicht, "MENUE_VERKLEINERN", QStringLiteral("Verkleinern"), QKeySequence(Qt::CTRL | Qt::Key_Minus)),
        &QAction::triggered, this, [this] { zoomWaehlen(Flaeche->zoom() - std::max(1, Flaeche->zoom() / 5)); });
    connect(eintrag(ansicht, "MENUE_EINPASSEN", QStringLiteral("Einpassen"), QKeySequence(Qt::CTRL | Qt::Key_0)),
            &QAction::triggered, this, [this] {
                zoomPasstSich_ = true;
                zoomAnpassen();
            });
    ansicht->addSeparator();
    struct Linie {
        const char* name;
        const char* text;
        bool Zeichenflaeche::Hilfslinien::*feld;
    };
    const Linie linien[] = {
        {"MENUE_ZELLRAND", "Zellrand", &Zeichenflaeche::Hilfslinien::zellrand},
        {"MENUE_GRUNDLINIE", "Grundlinie und Oberlänge", &Zeichenflaeche::Hilfslinien::grundlinie},
        {"MENUE_VORSCHUB", "Vorschub", &Zeichenflaeche::Hilfslinien::vorschub},
        {"MENUE_FLAECHE_BYTEGRENZEN", "Bytegrenzen", &Zeichenflaeche::Hilfslinien::bytegrenzen},
        {"MENUE_MITTELLINIE", "Mittellinie", &Zeichenflaeche::Hilfslinien::mitte},
    };
    for (const Linie& l : linien) {
        QAction* a = eintrag(ansicht, l.name, QString::fromUtf8(l.text));
        a->setCheckable(true);
        a->setChecked(Flaeche->hilfslinien().*l.feld);
        connect(a, &QAction::toggled, this, [this, l](bool an) {
            auto h = Flaeche->hilfslinien();
            h.*l.feld = an;
            Flaeche->hilfslinienSetzen(h);
        });
    }

    QMenu* vorlage = menuBar()->addMenu(QStringLiteral("&Vorlage"));
    vorlage->setObjectName(QStringLiteral("MENUE_VORLAGE"));
    connect(eintrag(vorlage, "MENUE_VORLAGE_KEINE", QStringLiteral("Keine")), &QAction::triggered, this,
            &Form_ZEICHENFLAECHE::vorlageKeine);
    connect(eintrag(vorlage, "MENUE_VORLAGE_CODE", QStringLiteral("Zeichen eines Codes...")), &QAction::triggered, this,
            [this] {
                if (const auto code = codeFragen(QStringLiteral("Code (0 bis 255) der Vorlage:"),
                                                 QStringLiteral("Vorlage"), QString::number(vorlagenCode_))) {
                    vorlageVonCode(*code);
                }
            });
    connect(eintrag(vorlage, "MENUE_VORLAGE_SCHRIFT", QStringLiteral("Zeichen einer Schrift...")), &QAction::triggered,
            this, [this] {
                const QString antwort = plattform_.eingabe(
                    this, QStringLiteral("Familie einer installierten Schrift oder Pfad einer Schriftdatei:"),
                    QStringLiteral("Vorlage"), QStringLiteral("DejaVu Sans Mono"));
                if (!antwort.isEmpty()) {
                    vorlageVonSchrift(antwort);
                }
            });
}

// ---- State shown --------------------------------------------------------------------------

void Form_ZEICHENFLAECHE::titelZeigen()
{
    const int code = sitzung_ ? sitzung_->code() : -1;
    setWindowTitle(code < 0 ? QStringLiteral("Zeichenfläche") : QStringLiteral("Zeichenfläche – Code %1").arg(code));
}

void Form_ZEICHENFLAECHE::statusZeigen()
{
    QStringList teile;
    if (const auto z = Flaeche->zeigerZelle()) {
        teile << QStringLiteral("Zeile %1, Spalte %2").arg(z->zeile).arg(z->spalte);
    } else {
        teile
            << QStringLiteral("Cursor: Zeile %1, Spalte %2").arg(Flaeche->cursor().zeile).arg(Flaeche->cursor().spalte);
    }
    const Glyphen::Bereich& a = Flaeche->auswahl();
    if (!a.leer()) {
        teile << QStringLiteral("Auswahl %1 × %2").arg(a.breite).arg(a.hoehe);
    }
    teile << QStringLiteral("Zoom %1").arg(Flaeche->zoom());
    Text_STATUS->setText(teile.join(QStringLiteral("  |  ")));
}

std::optional<int> Form_ZEICHENFLAECHE::codeFragen(const QString& aufforderung, const QString& titel,
                                                   const QString& vorgabe)
{
    const QString antwort = plattform_.eingabe(this, aufforderung, titel, vorgabe);
    if (antwort.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const int code = antwort.trimmed().toInt(&ok);
    if (!ok || code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        melden(QStringLiteral("„%1“ ist kein Code von 0 bis 255.").arg(antwort));
        return std::nullopt;
    }
    return code;
}

void Form_ZEICHENFLAECHE::melden(const QString& text)
{
    plattform_.meldung(this, text);
}

// ---- Zoom ---------------------------------------------------------------------------------

void Form_ZEICHENFLAECHE::zoomAnpassen()
{
    if (!zoomPasstSich_ || !sitzung_) {
        return;
    }
    const auto& d = sitzung_->dimension();
    Flaeche->zoomSetzen(Zeichenflaeche::passenderZoom(Bereich_FLAECHE->viewport()->size(), d.BREITE, d.HOEHE));
}

void Form_ZEICHENFLAECHE::zoomWaehlen(int zoom)
{
    zoomPasstSich_ = false;
    Flaeche->zoomSetzen(zoom);
}

void Form_ZEICHENFLAECHE::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    zoomAnpassen();
}

void Form_ZEICHENFLAECHE::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The menu bar makes its overflow menu when first laid out; it is named too.
    for (QMenu* m : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (m->objectName().isEmpty()) {
            m->setObjectName(QStringLiteral("MENUE_UEBERLAUF"));
        }
    }
    zoomAnpassen();
}

// ---- Across glyphs ------------------------------------------------------------------------

int Form_ZEICHENFLAECHE::bereichAnwenden(int von, int bis, Glyphen::Bereichsaenderung art)
{
    if (!sitzung_) {
        return 0;
    }
    MODUL_ALLGEMEIN::Zeichensatz neu = sitzung_->satz();
    // "Fett" stops at each glyph's advance.
    const int breite = neu.DIMENSION2.BREITE;
    const Glyphen::Metrik& metrik = neu.METRIK;
    const int geaendert = Glyphen::aufBereichAnwenden(
        neu, von, bis, art, [&metrik, breite](int code) { return metrik.vorschubBei(code, breite); });
    QString name;
    for (const auto& e : Glyphen::bereichsaenderungen()) {
        if (e.art == art) {
            name = QString::fromUtf8(e.text);
        }
    }
    Text_MELDUNG->setText(
        QStringLiteral("%1, Codes %2 bis %3: %4 Zeichen geändert").arg(name).arg(von).arg(bis).arg(geaendert));
    if (geaendert == 0) {
        return 0;
    }
    // The code on the grid shows its new glyph, unless the grid holds work not yet stored.
    const int code = sitzung_->code();
    const bool neuZeigen = code >= von && code <= bis && !sitzung_->ungespeichert();
    const QString text = QStringLiteral("Auf Bereich anwenden: %1 (%2 Zeichen)").arg(name).arg(geaendert);
    // Only the changed glyphs go into the step.
    std::vector<std::pair<int, std::string>> glyphen;
    const auto& alt = sitzung_->satz().SYMBOLE;
    for (int c = std::max(von, 0); c <= std::min(bis, MODUL_ALLGEMEIN::ANZAHL_CODES - 1); ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (neu.SYMBOLE[i] != alt[i]) {
            glyphen.emplace_back(c, std::move(neu.SYMBOLE[i]));
        }
    }
    {
        const Schrittgruppe schritt(*sitzung_, text);
        sitzung_->glyphenSpeichern(glyphen, text);
        if (neuZeigen) {
            sitzung_->codeZeigen(code);
        }
    }
    return geaendert;
}

void Form_ZEICHENFLAECHE::zeichenKopieren(int ziel)
{
    if (!sitzung_ || ziel < 0 || ziel >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return;
    }
    sitzung_->glyphenSpeichern({{ziel, sitzung_->bild().alsBittext()}},
                               QStringLiteral("Zeichen nach %1 kopieren").arg(ziel));
    Text_MELDUNG->setText(QStringLiteral("Zeichen unter Code %1 gespeichert").arg(ziel));
}

// ---- The reference ------------------------------------------------------------------------

void Form_ZEICHENFLAECHE::vorlageKeine()
{
    vorlagenart_ = Vorlagenart::Keine;
    schriftGlyphen_.reset();
    vorlageAktualisieren();
}

void Form_ZEICHENFLAECHE::vorlageVonCode(int code)
{
    vorlagenart_ = Vorlagenart::Code;
    vorlagenCode_ = code;
    schriftGlyphen_.reset();
    vorlageAktualisieren();
}

void Form_ZEICHENFLAECHE::vorlageVonSchrift(const QString& dateiOderFamilie)
{
    if (!sitzung_) {
        return;
    }
    std::string pfad;
    if (QFileInfo(dateiOderFamilie).isFile()) {
        pfad = dateiOderFamilie.toStdString();
    } else {
        const auto gefunden = Import::installierteSchrift(dateiOderFamilie.toStdString());
        if (!gefunden) {
            melden(QString::fromStdString(gefunden.meldung()));
            return;
        }
        pfad = *gefunden;
    }
    auto schrift = Import::Schrift::laden(pfad);
    if (!schrift) {
        melden(QString::fromStdString(schrift.meldung()));
        return;
    }
    auto glyphen = Vorlage::ausSchrift(*schrift, sitzung_->dimension());
    if (!glyphen) {
        melden(QString::fromStdString(glyphen.meldung()));
        return;
    }
    vorlagenart_ = Vorlagenart::Schrift;
    schriftGlyphen_ = std::move(*glyphen);
    vorlageAktualisieren();
}

void Form_ZEICHENFLAECHE::vorlageAktualisieren()
{
    if (!sitzung_) {
        return;
    }
    switch (vorlagenart_) {
    case Vorlagenart::Keine:
        Flaeche->vorlageSetzen(std::nullopt);
        return;
    case Vorlagenart::Code:
        Flaeche->vorlageSetzen(Vorlage::ausCode(sitzung_->satz(), vorlagenCode_));
        return;
    case Vorlagenart::Schrift:
        Flaeche->vorlageSetzen(Vorlage::ausCode(*schriftGlyphen_, sitzung_->code()));
        return;
    }
}
