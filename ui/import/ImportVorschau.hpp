#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QWidget>

#include <set>

// The glyph set as an import would leave it: all 256 glyphs in 16 rows of 16, codes
// without a glyph from the font greyed, cut ones framed red. Painted in one pass.
class ImportVorschau : public QWidget {
    Q_OBJECT

public:
    explicit ImportVorschau(QWidget* parent = nullptr);

    void zeigen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::set<int> ohneGlyph, std::set<int> beschnitten);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    [[nodiscard]] QSize zelle() const;

    MODUL_ALLGEMEIN::Zeichensatz satz_{};
    std::set<int> ohneGlyph_{};
    std::set<int> beschnitten_{};
};
