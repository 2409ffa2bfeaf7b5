#pragma once

#include <QLineEdit>
#include <QPointer>

#include <optional>

class Sitzung;

// The drawing surface's own field for the glyph shown: it shows the session's code
// ("65") or extra glyph ("U+0416"), and Return shows the glyph typed: a code 0..255, a
// character or "U+XXXX" (a character the code page has is its code). Anything else is
// refused with the reason (`abgelehnt`) and nothing changes.
class Glyphfeld : public QLineEdit {
    Q_OBJECT

public:
    explicit Glyphfeld(Sitzung& sitzung, QWidget* parent = nullptr);

    // The key the text names, or nothing (with the reason in `grund`).
    [[nodiscard]] std::optional<int> schluessel(QString* grund = nullptr) const;

signals:
    void abgelehnt(const QString& grund);

private:
    void zeigen();
    void uebernehmen();

    QPointer<Sitzung> sitzung_;
};
