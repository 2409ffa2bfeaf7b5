/*
 * Keeps a line edit and the session's shown glyph in step: a code change rewrites the text, and
 * Return parses the text and passes the key on, or emits the reason for refusing it.
 */
#include "ui/zeichenflaeche/Glyphfeld.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "ui/sitzung/Sitzung.hpp"

Glyphfeld::Glyphfeld(Sitzung& sitzung, QWidget* parent) : QLineEdit(parent), sitzung_(&sitzung)
{
    setObjectName(QStringLiteral("Text_GLYPHE"));
    setToolTip(QStringLiteral("Zeichen zeigen: Code (0 bis 255), Zeichen oder U+XXXX, dann Eingabe"));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("U+10FFFF__")));
    connect(&sitzung, &Sitzung::codeGeaendert, this, &Glyphfeld::zeigen);
    connect(this, &QLineEdit::returnPressed, this, &Glyphfeld::uebernehmen);
    zeigen();
}

void Glyphfeld::zeigen()
{
    // A negative code means no glyph is shown; the old text then stays.
    if (sitzung_ && sitzung_->code() >= 0) {
        setText(QString::fromStdString(Glyphschluessel::text(sitzung_->code())));
    }
}

std::optional<int> Glyphfeld::schluessel(QString* grund) const
{
    if (!sitzung_) {
        return std::nullopt;
    }
    const QString t = text().trimmed();
    // The character reading goes first; only text it declines is tried as a decimal code.
    if (const auto k = Glyphschluessel::zeichenEingabe(sitzung_->satz(), t.toStdU32String())) {
        return k;
    }
    bool zahl = false;
    const int code = t.toInt(&zahl);
    if (zahl && Glyphschluessel::istCode(code)) {
        return code;
    }
    if (grund != nullptr) {
        *grund = QStringLiteral("„%1“ ist kein Code von 0 bis 255, kein Zeichen und kein U+XXXX.").arg(t);
    }
    return std::nullopt;
}

void Glyphfeld::uebernehmen()
{
    QString grund;
    const auto k = schluessel(&grund);
    if (!k) {
        emit abgelehnt(grund);
        return;
    }
    // A key is returned only while the session lives, so the pointer needs no second check.
    sitzung_->codeZeigen(*k);
}
