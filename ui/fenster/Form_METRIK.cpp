/*
 * Shows the font's metrics and the current glyph's advance in number fields and turns each edit
 * into a change of the session. Data runs in a circle: a field's signal calls a slot, the slot
 * asks the session for the change and shows its answer, and the session's signals call `zeigen`,
 * which writes the state back into the fields. `zeigen` blocks the fields' signals while it does
 * so, which keeps the circle from starting again. Once the session is gone, `sitzung_` is null and
 * the slots do nothing.
 */
#include "ui/fenster/Form_METRIK.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "ui/sitzung/Zusatzvorschub.hpp"

#include "glyphs/Glyphbox.hpp"
#include "glyphs/Metrikaenderung.hpp"
#include "ui/fenster/Kernpaarliste.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Sitzungsfenster.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <numeric>

namespace {

// Builds a number field owned by `eltern`. The range given here may be provisional, as with those
// that depend on the cell's height and get their real limits in `zeigen`.
[[nodiscard]] QSpinBox* zahl(QWidget* eltern, const char* name, int von, int bis)
{
    auto* z = new QSpinBox(eltern);
    z->setObjectName(QString::fromLatin1(name));
    z->setRange(von, bis);
    // A typed number is one change when it is finished, not one per digit.
    z->setKeyboardTracking(false);
    return z;
}

[[nodiscard]] QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

Form_METRIK::Form_METRIK(Sitzung& sitzung, QWidget* parent) : QMainWindow(parent), sitzung_(&sitzung)
{
    setObjectName(QStringLiteral("Form_METRIK"));
    setWindowTitle(QStringLiteral("Metrik"));
    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(innen);

    // The range 0..0 only holds until `zeigen` runs at the end of the constructor and sets the
    // upper limit to the cell's height.
    Zahl_AUFSTIEG = zahl(innen, "Zahl_AUFSTIEG", 0, 0);
    Zahl_AUFSTIEG->setToolTip(QStringLiteral("Zeilen über der Grundlinie; die übrigen sind die Unterlänge"));
    Zahl_ABSTAND = zahl(innen, "Zahl_ABSTAND", 0, Glyphen::MAX_VORSCHUB);
    Zahl_ABSTAND->setToolTip(QStringLiteral("Was „Breiten automatisch“ nach der letzten gesetzten Spalte dazugibt"));
    Label_BREITE = beschriftung(innen, "Label_BREITE", QString());
    Zahl_BREITE = zahl(innen, "Zahl_BREITE", 0, Glyphen::MAX_VORSCHUB);
    Zahl_BREITE->setToolTip(QStringLiteral("Wie weit der Stift nach dem Zeichen rückt, ab Spalte 0"));
    // -1 shows as "nicht gesetzt": no guide is drawn then.
    const auto hilfslinie = [innen](const char* name, const QString& tipp) {
        auto* z = zahl(innen, name, -1, 0);
        z->setSpecialValueText(QStringLiteral("nicht gesetzt"));
        z->setToolTip(tipp);
        return z;
    };
    Zahl_XHOEHE = hilfslinie("Zahl_XHOEHE", QStringLiteral("Hilfslinie der Zeichenfläche: Zeilen über der Grundlinie"));
    Zahl_VERSALHOEHE =
        hilfslinie("Zahl_VERSALHOEHE", QStringLiteral("Hilfslinie der Zeichenfläche: Zeilen über der Grundlinie"));
    Zahl_UNTERLAENGE =
        hilfslinie("Zahl_UNTERLAENGE", QStringLiteral("Hilfslinie der Zeichenfläche: Zeilen unter der Grundlinie"));
    Zahl_VON = zahl(innen, "Zahl_VON", 0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    Zahl_BIS = zahl(innen, "Zahl_BIS", 0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    // 33 to 126 are the visible ASCII characters without the space. These two fields are connected
    // to nothing; their values are read when the button is pressed.
    Zahl_VON->setValue(33);
    Zahl_BIS->setValue(126);
    Command_BREITEN_AUTOMATISCH = new QPushButton(QStringLiteral("Breiten automatisch"), innen);
    Command_BREITEN_AUTOMATISCH->setObjectName(QStringLiteral("Command_BREITEN_AUTOMATISCH"));
    Command_BREITEN_AUTOMATISCH->setToolTip(
        QStringLiteral("Breite = letzte gesetzte Spalte + 1 + Abstand; leere Zeichen behalten ihre Breite"));
    Text_METRIK_MELDUNG = beschriftung(innen, "Text_METRIK_MELDUNG", QString());
    Text_METRIK_MELDUNG->setWordWrap(true);

    auto* formular = new QFormLayout;
    formular->addRow(beschriftung(innen, "Label_AUFSTIEG", QStringLiteral("Aufstieg:")), Zahl_AUFSTIEG);
    formular->addRow(beschriftung(innen, "Label_ABSTAND", QStringLiteral("Abstand:")), Zahl_ABSTAND);
    formular->addRow(Label_BREITE, Zahl_BREITE);
    formular->addRow(beschriftung(innen, "Label_XHOEHE", QStringLiteral("x-Höhe:")), Zahl_XHOEHE);
    formular->addRow(beschriftung(innen, "Label_VERSALHOEHE", QStringLiteral("Versalhöhe:")), Zahl_VERSALHOEHE);
    formular->addRow(beschriftung(innen, "Label_UNTERLAENGE", QStringLiteral("Unterlänge:")), Zahl_UNTERLAENGE);
    auto* bereich = new QHBoxLayout;
    bereich->addWidget(beschriftung(innen, "Label_VON", QStringLiteral("Codes")));
    bereich->addWidget(Zahl_VON);
    bereich->addWidget(beschriftung(innen, "Label_BIS", QStringLiteral("bis")));
    bereich->addWidget(Zahl_BIS);
    bereich->addWidget(Command_BREITEN_AUTOMATISCH, 1);
    auto* spalte = new QVBoxLayout(innen);
    spalte->addLayout(formular);
    spalte->addLayout(bereich);
    spalte->addWidget(Text_METRIK_MELDUNG);
    auto* kerning = new Kernpaarliste(sitzung, innen);
    kerning->setObjectName(QStringLiteral("Kernpaarliste"));
    // The stretch of 1 gives the kerning list the extra height when the window grows, while the
    // fields above keep theirs.
    spalte->addWidget(kerning, 1);

    // Connected only after the fields have been built and given their first values, so that
    // setting them up does not reach the session as a change.
    connect(Zahl_AUFSTIEG, &QSpinBox::valueChanged, this, &Form_METRIK::aufstiegGeaendert);
    connect(Zahl_ABSTAND, &QSpinBox::valueChanged, this, &Form_METRIK::abstandGeaendert);
    connect(Zahl_BREITE, &QSpinBox::valueChanged, this, &Form_METRIK::breiteGeaendert);
    for (QSpinBox* feld : {Zahl_XHOEHE, Zahl_VERSALHOEHE, Zahl_UNTERLAENGE}) {
        connect(feld, &QSpinBox::valueChanged, this, [this, feld](int wert) { hilfslinieGeaendert(feld, wert); });
    }
    connect(Command_BREITEN_AUTOMATISCH, &QPushButton::clicked, this, &Form_METRIK::breitenAutomatisch);
    // Font, cell size and metrics each alter what the fields show or their limits, so all three
    // signals refill the whole window instead of single fields.
    for (auto signal : {&Sitzung::satzGeaendert, &Sitzung::dimensionGeaendert, &Sitzung::metrikGeaendert}) {
        connect(&sitzung, signal, this, &Form_METRIK::zeigen);
    }
    connect(&sitzung, &Sitzung::codeGeaendert, this, &Form_METRIK::zeigen);
    // The callback clears `sitzung_`, the pointer that `zeigen` and the slots test before they
    // touch the session.
    Sitzungsfenster::binden(this, sitzung, [this] { sitzung_ = nullptr; });
    zeigen();
}

// Refills the fields from the session, for the current code. It may run at any time, also in the
// middle of a change that one of the slots here has started.
void Form_METRIK::zeigen()
{
    if (!sitzung_) {
        return;
    }
    const auto& satz = sitzung_->satz();
    const int code = sitzung_->code();
    // Both setRange and setValue can emit valueChanged. Without the blockers, showing another
    // glyph would send its width back to the session as if the user had typed it.
    const QSignalBlocker a(Zahl_AUFSTIEG);
    const QSignalBlocker b(Zahl_ABSTAND);
    const QSignalBlocker c(Zahl_BREITE);
    // The range comes before the value, because a spin box clamps to the limits it has: with the
    // starting range 0..0 every ascent would show as 0.
    Zahl_AUFSTIEG->setRange(0, std::max<int>(satz.DIMENSION2.HOEHE, 0));
    Zahl_AUFSTIEG->setValue(Glyphen::aufstieg(satz));
    Zahl_ABSTAND->setValue(satz.METRIK.abstand);
    // A code, or an extra glyph the set has.
    const bool mitCode =
        Glyphschluessel::istCode(code) ||
        (Glyphschluessel::istZusatz(code) && satz.ZUSATZ.finden(Glyphschluessel::zeichen(code)) != nullptr);
    // Without a glyph to set, the field is disabled and shows 0. That 0 is not written anywhere,
    // since the signals are still blocked.
    Zahl_BREITE->setEnabled(mitCode);
    Label_BREITE->setText(
        mitCode ? QStringLiteral("Breite von Code %1:").arg(QString::fromStdString(Glyphschluessel::text(code)))
                : QStringLiteral("Breite:"));
    // An advance above the field's limit is shown as the limit; the set keeps its own number until
    // the user edits the field.
    Zahl_BREITE->setValue(mitCode ? std::min(Glyphschluessel::vorschub(satz, code), Glyphen::MAX_VORSCHUB) : 0);
    const struct {
        QSpinBox* feld;
        const std::optional<int>& wert;
    } hilfslinien[] = {{Zahl_XHOEHE, satz.METRIK.xhoehe},
                       {Zahl_VERSALHOEHE, satz.METRIK.versalhoehe},
                       {Zahl_UNTERLAENGE, satz.METRIK.unterlaenge}};
    // An unset guide shows as -1, the minimum, for which the field displays its special text. In a
    // cell 16 rows high the range is -1..16.
    for (const auto& h : hilfslinien) {
        const QSignalBlocker sperre(h.feld);
        h.feld->setRange(-1, std::max<int>(satz.DIMENSION2.HOEHE, 0));
        h.feld->setValue(h.wert.value_or(-1));
    }
}

// Serves all three guide fields; `feld` tells which member of the change to fill. A field that is
// neither of the first two is taken for the descender, so a fourth guide needs a branch of its
// own.
void Form_METRIK::hilfslinieGeaendert(QSpinBox* feld, int wert)
{
    if (!sitzung_) {
        return;
    }
    Glyphen::Metrikaenderung a;
    QString name;
    if (feld == Zahl_XHOEHE) {
        a.xhoehe = wert;
        name = QStringLiteral("x-Höhe");
    } else if (feld == Zahl_VERSALHOEHE) {
        a.versalhoehe = wert;
        name = QStringLiteral("Versalhöhe");
    } else {
        a.unterlaenge = wert;
        name = QStringLiteral("Unterlänge");
    }
    // -1 goes into the change unaltered, and the step's text then says the guide was removed:
    // "x-Höhe entfernt" for -1, "x-Höhe 7" for 7.
    const QString text = wert < 0 ? name + QStringLiteral(" entfernt") : QStringLiteral("%1 %2").arg(name).arg(wert);
    // The answer is shown even when it is empty, which clears the message of an earlier attempt.
    Text_METRIK_MELDUNG->setText(sitzung_->metrikAendern(a, text));
}

// The value is already within 0 and the cell's height, by the range `zeigen` gave the field.
void Form_METRIK::aufstiegGeaendert(int wert)
{
    Glyphen::Metrikaenderung a;
    a.aufstieg = wert;
    if (sitzung_) {
        Text_METRIK_MELDUNG->setText(sitzung_->metrikAendern(a, QStringLiteral("Aufstieg %1").arg(wert)));
    }
}

void Form_METRIK::abstandGeaendert(int wert)
{
    Glyphen::Metrikaenderung a;
    a.abstand = wert;
    if (sitzung_) {
        Text_METRIK_MELDUNG->setText(sitzung_->metrikAendern(a, QStringLiteral("Abstand %1").arg(wert)));
    }
}

// The width belongs to the session's current code at the moment the signal arrives. A negative
// code means there is no glyph to set, and nothing happens.
void Form_METRIK::breiteGeaendert(int wert)
{
    if (!sitzung_ || sitzung_->code() < 0) {
        return;
    }
    const int code = sitzung_->code();
    const QString text =
        QStringLiteral("Breite von Code %1: %2").arg(QString::fromStdString(Glyphschluessel::text(code))).arg(wert);
    // Extra glyphs take their advance through a separate function, because they are not among the
    // codes that the list in `vorschuebe` names. Both ways get the same text for the step and
    // answer with a message.
    if (Glyphschluessel::istZusatz(code)) {
        Text_METRIK_MELDUNG->setText(Zusatzvorschub::setzen(*sitzung_, code, wert, text));
        return;
    }
    Glyphen::Metrikaenderung a;
    // One entry pairs a list of codes with the width they all get; here the list holds the single
    // current code.
    a.vorschuebe.push_back({{code}, wert});
    Text_METRIK_MELDUNG->setText(sitzung_->metrikAendern(a, text));
}

// Gives the whole range to the session as one change, so the widths of all its codes are handled
// in one step with one message.
void Form_METRIK::breitenAutomatisch()
{
    if (!sitzung_) {
        return;
    }
    // The two ends may be entered either way round: 126 to 33 is taken as 33 to 126.
    const int von = std::min(Zahl_VON->value(), Zahl_BIS->value());
    const int bis = std::max(Zahl_VON->value(), Zahl_BIS->value());
    // Both ends count, hence the + 1: 33 to 126 makes 94 codes, and equal ends make one. After the
    // ordering above the size cannot drop below 1.
    std::vector<int> codes(static_cast<std::size_t>(bis - von + 1));
    std::iota(codes.begin(), codes.end(), von);
    Glyphen::Metrikaenderung a;
    // `codes` is moved from here and must not be read afterwards; the text below uses `von` and
    // `bis`.
    a.proportional = std::move(codes);
    Text_METRIK_MELDUNG->setText(
        sitzung_->metrikAendern(a, QStringLiteral("Breiten automatisch %1 bis %2").arg(von).arg(bis)));
}
