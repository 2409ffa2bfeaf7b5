#pragma once

#include "ui/grund/Plattform.hpp"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <vector>

// The desktop as a test plays it: each dialog takes the next queued answer, and a dialog
// nobody queued an answer for fails the test, as does an answer left over at the end.
class TestPlattform : public Plattform {
public:
    struct Eingabe {
        QString aufforderung, titel, vorgabe;
    };
    struct Start {
        QString programm;
        QStringList argumente;
    };
    // A message as it must read, or only a part of it (for texts of the core that name a file).
    struct Erwartung {
        Erwartung(const QString& t) : text(t) {}
        static Erwartung mit(const QString& teil)
        {
            Erwartung e(teil);
            e.teil = true;
            return e;
        }
        QString text;
        bool teil = false;
    };

    // Set by the test.
    QString ordner{};
    QString datum = QStringLiteral("21.12.2026");
    std::deque<Erwartung> erwarteteMeldungen{};
    std::deque<QString> eingabeAntworten{};
    std::deque<int> frageAntworten{}; // the index of the button to press
    std::deque<std::optional<DateiWahl>> dateiAntworten{};
    std::deque<std::optional<QString>> ordnerAntworten{};
    std::map<QString, QString> programme{}; // what programmSuchen finds
    bool startGelingt = true;

    // Seen by the test.
    QStringList meldungen{};
    std::vector<Eingabe> eingaben{};
    QStringList fragen{};
    std::vector<QStringList> frageKnoepfe{};
    std::vector<DateiDialog> dateiDialoge{};
    std::vector<DateiDialog> ordnerDialoge{}; // title and starting folder
    std::vector<Start> starts{};
    QStringList geoeffnet{};
    int beendet = 0;

    void meldung(QWidget*, const QString& text) override
    {
        meldungen << text;
        if (erwarteteMeldungen.empty()) {
            ADD_FAILURE() << "unerwartete Meldung: " << text.toStdString();
            return;
        }
        const Erwartung& e = erwarteteMeldungen.front();
        if (e.teil) {
            EXPECT_TRUE(text.contains(e.text)) << text.toStdString() << " enthält nicht " << e.text.toStdString();
        } else {
            EXPECT_EQ(text.toStdString(), e.text.toStdString());
        }
        erwarteteMeldungen.pop_front();
    }

    int frage(QWidget*, const QString& text, const QStringList& knoepfe) override
    {
        fragen << text;
        frageKnoepfe.push_back(knoepfe);
        if (frageAntworten.empty()) {
            ADD_FAILURE() << "unerwartete Frage: " << text.toStdString();
            return static_cast<int>(knoepfe.size()) - 1;
        }
        const int antwort = frageAntworten.front();
        frageAntworten.pop_front();
        return antwort;
    }

    QString eingabe(QWidget*, const QString& aufforderung, const QString& titel, const QString& vorgabe) override
    {
        eingaben.push_back({aufforderung, titel, vorgabe});
        if (eingabeAntworten.empty()) {
            ADD_FAILURE() << "unerwartete Eingabe: " << aufforderung.toStdString();
            return {};
        }
        QString antwort = eingabeAntworten.front();
        eingabeAntworten.pop_front();
        return antwort;
    }

    std::optional<DateiWahl> dateiWaehlen(QWidget*, const DateiDialog& dialog) override
    {
        dateiDialoge.push_back(dialog);
        if (dateiAntworten.empty()) {
            ADD_FAILURE() << "unerwarteter Dateidialog: " << dialog.titel.toStdString();
            return std::nullopt;
        }
        auto antwort = dateiAntworten.front();
        dateiAntworten.pop_front();
        return antwort;
    }

    std::optional<QString> ordnerWaehlen(QWidget*, const QString& titel, const QString& start) override
    {
        ordnerDialoge.push_back({titel, start, {}});
        if (ordnerAntworten.empty()) {
            ADD_FAILURE() << "unerwarteter Ordnerdialog: " << titel.toStdString();
            return std::nullopt;
        }
        auto antwort = ordnerAntworten.front();
        ordnerAntworten.pop_front();
        return antwort;
    }

    bool starten(const QString& programm, const QStringList& argumente) override
    {
        starts.push_back({programm, argumente});
        return startGelingt;
    }

    bool mitStandardprogrammOeffnen(const QString& pfad) override
    {
        geoeffnet << pfad;
        return true;
    }

    QString programmSuchen(const QString& name) override
    {
        const auto it = programme.find(name);
        return it == programme.end() ? QString() : it->second;
    }

    QString kurzesDatum() override { return datum; }
    QString programmOrdner() override { return ordner; }
    void beenden() override { ++beendet; }

    // Every queued answer and expected message was used.
    void allesGefragt() const
    {
        EXPECT_TRUE(erwarteteMeldungen.empty()) << "nicht gezeigt: " << erwarteteMeldungen.front().text.toStdString();
        EXPECT_TRUE(eingabeAntworten.empty()) << "Eingabe nicht gefragt";
        EXPECT_TRUE(frageAntworten.empty()) << "Frage nicht gestellt";
        EXPECT_TRUE(dateiAntworten.empty()) << "Dateidialog nicht gezeigt";
        EXPECT_TRUE(ordnerAntworten.empty()) << "Ordnerdialog nicht gezeigt";
    }
};

// The title as the desktop shows it: Qt's "[*]" becomes "*" while the window is modified
// and disappears otherwise.
[[nodiscard]] inline QString sichtbarerTitel(const QWidget& fenster)
{
    QString t = fenster.windowTitle();
    return t.replace(QStringLiteral("[*]"), fenster.isWindowModified() ? QStringLiteral("*") : QString());
}
