#pragma once

#include "ui/grund/Plattform.hpp"

class QFileDialog;

// The desktop as it is: Qt's dialogs, QProcess, the system locale.
class QtPlattform : public Plattform {
public:
    void meldung(QWidget* fenster, const QString& text) override;
    [[nodiscard]] int frage(QWidget* fenster, const QString& text, const QStringList& knoepfe) override;
    [[nodiscard]] QString eingabe(QWidget* fenster, const QString& aufforderung, const QString& titel,
                                  const QString& vorgabe) override;
    [[nodiscard]] std::optional<DateiWahl> dateiWaehlen(QWidget* fenster, const DateiDialog& dialog) override;
    [[nodiscard]] std::optional<QString> ordnerWaehlen(QWidget* fenster, const QString& titel,
                                                       const QString& ordner) override;
    bool starten(const QString& programm, const QStringList& argumente) override;
    bool mitStandardprogrammOeffnen(const QString& pfad) override;
    [[nodiscard]] QString programmSuchen(const QString& nameOderPfad) override;
    [[nodiscard]] QString kurzesDatum() override;
    [[nodiscard]] QString programmOrdner() override;
    void beenden() override;

    // The open dialog set up as the load command wants it, not yet shown. Qt's own
    // dialog, so that "alle (*.*)" can list names without a dot, which its filter "*" does.
    [[nodiscard]] static QFileDialog* dateiDialogErstellen(QWidget* fenster, const DateiDialog& dialog);
};

inline constexpr const char* ANWENDUNGS_TITEL = "Zeichensatz-Editor";
