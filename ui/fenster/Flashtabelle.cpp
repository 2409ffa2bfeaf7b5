#include "ui/fenster/Flashtabelle.hpp"

#include "glyphs/Bildvorrat.hpp"
#include "ui/fenster/Exportoptionen.hpp"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

[[nodiscard]] QString text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// One call's rows, in the order they are computed.
struct Auftrag {
    int nummer = 0;
    std::shared_ptr<const MODUL_ALLGEMEIN::Zeichensatz> satz;
    Export::Ausgabe vorlage;
    std::vector<std::pair<int, Export::Format>> zeilen; // the table's row, its format
};

} // namespace

// What the table and its workers share: a worker holds it as long as it runs, so the
// table may go at any time. Under its lock a worker hands a row over only while the table
// is there; Qt drops a row posted to a table that then goes.
struct Flashtabelle::Lauf {
    // A second worker takes the newest call while the first finishes a row of an older one
    // (a compressed font of a large set takes seconds); never more, so that quick changes
    // do not pile up such rows.
    static constexpr int HOECHSTENS = 2;

    std::mutex sperre;
    Flashtabelle* tabelle = nullptr;
    std::optional<Auftrag> naechster;
    int neueste = 0; // the number of the newest call; a worker on an older one stops
    int arbeiter = 0;
    // What each format's row took the last time, so that the cheap rows come first.
    std::map<Export::Format, std::int64_t> dauer;

    static void arbeiten(const std::shared_ptr<Lauf>& lauf)
    {
        for (;;) {
            Auftrag a;
            {
                const std::scoped_lock s(lauf->sperre);
                if (!lauf->naechster || lauf->tabelle == nullptr) {
                    --lauf->arbeiter;
                    return;
                }
                a = std::move(*lauf->naechster);
                lauf->naechster.reset();
            }
            // Every writer reads the same pictures: each read from its bit text once.
            const Glyphen::Bildvorrat bilder(*a.satz);
            for (const auto& [zeile, format] : a.zeilen) {
                {
                    const std::scoped_lock s(lauf->sperre);
                    if (lauf->neueste != a.nummer || lauf->tabelle == nullptr) {
                        break;
                    }
                }
                QElapsedTimer uhr;
                uhr.start();
                Export::Flashzeile z = Exportoptionen::flashZeile(*a.satz, a.vorlage, Export::formatEintrag(format));
                const std::scoped_lock s(lauf->sperre);
                lauf->dauer[format] = uhr.nsecsElapsed();
                if (lauf->tabelle == nullptr) {
                    break;
                }
                Flashtabelle* t = lauf->tabelle;
                QMetaObject::invokeMethod(
                    t, [t, nummer = a.nummer, zeile = zeile, z = std::move(z)] { t->zeileZeigen(nummer, zeile, z); },
                    Qt::QueuedConnection);
            }
        }
    }
};

Flashtabelle::Flashtabelle(QWidget* parent) : QTableWidget(0, 3, parent), lauf_(std::make_shared<Lauf>())
{
    lauf_->tabelle = this;
    setObjectName(QStringLiteral("tblFlash"));
    setHorizontalHeaderLabels({QStringLiteral("Format"), QStringLiteral("Bytes"), QStringLiteral("Anmerkung")});
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setCornerButtonEnabled(false);
    // One line a format, a long reason cut short (its tooltip holds it whole).
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // Its own parts carry names too, so a test finds every control by name.
    horizontalHeader()->setObjectName(QStringLiteral("tblFlashKopf"));
    verticalHeader()->setObjectName(QStringLiteral("tblFlashZeilen"));
    for (QAbstractButton* ecke : findChildren<QAbstractButton*>()) {
        ecke->setObjectName(QStringLiteral("tblFlashEcke"));
    }
    setToolTip(QStringLiteral("Bytes der Schriftdaten auf dem Gerät (nicht die Größe der Datei), "
                              "wie sft size sie nennt; GFX und LVGL auf einem 32-Bit-Ziel"));
}

Flashtabelle::~Flashtabelle()
{
    // The worker finishes the row it is on and stops; nobody waits for it.
    const std::scoped_lock s(lauf_->sperre);
    lauf_->tabelle = nullptr;
    lauf_->naechster.reset();
}

void Flashtabelle::zeilenAnlegen(const Satz& satz, Export::Format gewaehlt)
{
    std::vector<Export::Flashzeile> zeilen;
    if (auto tabelle = Export::tabellenZeile(satz)) {
        zeilen.push_back(std::move(*tabelle));
    }
    for (const Export::Formateintrag& e : Export::formate()) {
        zeilen.push_back({std::string(e.name), std::string(e.titel), std::nullopt, {}});
    }
    const std::string name(Export::name(gewaehlt));
    setRowCount(static_cast<int>(zeilen.size()));
    for (int i = 0; i < rowCount(); ++i) {
        const auto& z = zeilen[static_cast<std::size_t>(i)];
        auto* titel = new QTableWidgetItem(text(z.titel));
        auto* bytes = new QTableWidgetItem(z.bytes ? QString::number(*z.bytes) : QStringLiteral("…"));
        bytes->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* anmerkung = new QTableWidgetItem(z.bytes ? Exportoptionen::flashAnmerkung(z, zusatz_) : QString());
        anmerkung->setToolTip(anmerkung->text());
        // The format the dialog writes stands out.
        QFont schrift = titel->font();
        schrift.setBold(z.name == name);
        for (QTableWidgetItem* item : {titel, bytes, anmerkung}) {
            item->setFont(schrift);
            item->setData(Qt::UserRole, text(z.name));
        }
        setItem(i, 0, titel);
        setItem(i, 1, bytes);
        setItem(i, 2, anmerkung);
        if (z.name == name) {
            gewaehltZeile_ = i;
        }
    }
}

void Flashtabelle::berechnen(std::shared_ptr<const Satz> satz, const Export::Ausgabe& vorlage, std::size_t zusatz)
{
    ++nummer_;
    zusatz_ = zusatz;
    gewaehltZeile_ = -1;
    gewaehltDa_ = false;
    abgelehnt_.clear();
    zeilenAnlegen(*satz, vorlage.format);
    Auftrag a{nummer_, std::move(satz), vorlage, {}};
    for (int i = 0; i < rowCount(); ++i) {
        if (const auto format = Export::formatLesen(item(i, 0)->data(Qt::UserRole).toString().toStdString())) {
            a.zeilen.emplace_back(i, *format);
        }
    }
    offen_ = static_cast<int>(a.zeilen.size());
    // The titles as they are; the figures take what they need as they come.
    resizeColumnToContents(0);
    const std::scoped_lock s(lauf_->sperre);
    // The chosen format first: whether it takes the set decides whether "Schreiben" may;
    // then the rows that were quick the last time.
    const auto kosten = [this](const std::pair<int, Export::Format>& z) {
        const auto d = lauf_->dauer.find(z.second);
        return std::pair(z.first != gewaehltZeile_, d == lauf_->dauer.end() ? 0 : d->second);
    };
    std::ranges::stable_sort(a.zeilen, {}, kosten);
    lauf_->neueste = nummer_;
    lauf_->naechster = std::move(a);
    if (lauf_->arbeiter < Lauf::HOECHSTENS) {
        ++lauf_->arbeiter;
        QThreadPool::globalInstance()->start([lauf = lauf_] { Lauf::arbeiten(lauf); });
    }
}

void Flashtabelle::zeileZeigen(int nummer, int zeile, const Export::Flashzeile& z)
{
    if (nummer != nummer_ || zeile < 0 || zeile >= rowCount()) {
        return;
    }
    item(zeile, 1)->setText(z.bytes ? QString::number(*z.bytes) : QStringLiteral("–"));
    QTableWidgetItem* anmerkung = item(zeile, 2);
    anmerkung->setText(Exportoptionen::flashAnmerkung(z, zusatz_));
    anmerkung->setToolTip(anmerkung->text());
    --offen_;
    // Each figure whole as it comes, not cut short until the last one.
    resizeColumnToContents(1);
    if (zeile == gewaehltZeile_) {
        gewaehltDa_ = true;
        if (!z.bytes) {
            abgelehnt_ = item(zeile, 0)->text() + QStringLiteral(" nimmt die Auswahl nicht: ") + text(z.grund);
        }
        emit gewaehltBerechnet();
    }
    if (offen_ == 0) {
        emit berechnet();
    }
}
