#pragma once

#include "export/Flashbedarf.hpp"
#include "export/formats/Formate.hpp"

#include <QString>
#include <QTableWidget>

#include <cstddef>
#include <memory>

// The table of "Exportieren als..." that says what the font costs in the device's flash in
// every format, for the codes and characters chosen (`sft size` in the dialog). A format's
// figure can cost seconds for a large set (a compressed font of thousands of glyphs, cells
// of 255 x 255), so the rows are computed off the GUI thread, one after the other, the
// chosen format's first, then those that were quick the last time; a row not yet in shows
// "…". A new choice drops what the last one still computes (a row begun is finished beside
// the new choice's), and the table going away never waits for a computation.
class Flashtabelle : public QTableWidget {
    Q_OBJECT

public:
    using Satz = MODUL_ALLGEMEIN::Zeichensatz;

    explicit Flashtabelle(QWidget* parent = nullptr);
    ~Flashtabelle() override;
    Flashtabelle(const Flashtabelle&) = delete;
    Flashtabelle& operator=(const Flashtabelle&) = delete;

    // The rows for `satz` with the options of `vorlage`, its format's row marked. `satz` is
    // read from another thread: nobody may change it while it is held. `zusatz`: how many
    // extra glyphs `vorlage.unicode` names, for the rows of the formats that leave them out.
    void berechnen(std::shared_ptr<const Satz> satz, const Export::Ausgabe& vorlage, std::size_t zusatz);

    // Every row of the last `berechnen` is in.
    [[nodiscard]] bool fertig() const { return offen_ == 0; }
    // The chosen format's row is in, and with it whether its writer takes the set.
    [[nodiscard]] bool gewaehltFertig() const { return gewaehltDa_; }
    // What the chosen format's writer refuses of the set, in its words; empty where it takes
    // it or its row is not yet in.
    [[nodiscard]] const QString& abgelehnt() const { return abgelehnt_; }

signals:
    // The chosen format's row came in.
    void gewaehltBerechnet();
    // The last row came in.
    void berechnet();

private:
    struct Lauf;

    void zeileZeigen(int nummer, int zeile, const Export::Flashzeile& z);
    // The table's rows with their names, the figures still to come.
    void zeilenAnlegen(const Satz& satz, Export::Format gewaehlt);

    std::shared_ptr<Lauf> lauf_;
    // Counts the calls of `berechnen`: a row of an earlier one is dropped.
    int nummer_ = 0;
    int offen_ = 0;
    int gewaehltZeile_ = -1;
    bool gewaehltDa_ = false;
    std::size_t zusatz_ = 0;
    QString abgelehnt_;
};
