/*
 * Answers the editor's desktop requests with Qt: messages, questions, file and folder choice,
 * starting programs, date and shutdown. The dialogs run modally, so a call returns only once the
 * user has answered. Backing out is reported through the result: the last button's index for a
 * question, a null string for an input, nullopt for a file or folder. The methods keep nothing
 * between calls, and the window passed in becomes the dialog's parent.
 */
#include "ui/start/QtPlattform.hpp"

#include "ui/grund/Programmordner.hpp"
#include "ui/grund/Programmwahl.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

void QtPlattform::meldung(QWidget* fenster, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ANWENDUNGS_TITEL), text, QMessageBox::Ok, fenster);
    box.exec();
}

int QtPlattform::frage(QWidget* fenster, const QString& text, const QStringList& knoepfe)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(ANWENDUNGS_TITEL), text, QMessageBox::NoButton, fenster);
    box.setObjectName(QStringLiteral("FRAGE"));
    std::vector<QAbstractButton*> tasten;
    for (int i = 0; i < knoepfe.size(); ++i) {
        // The last answer is the one that declines. A single answer is therefore both the default
        // and the escape button.
        const bool letzter = i == knoepfe.size() - 1;
        // Each answer of a question starts with its own letter: that is its access key.
        auto* t =
            box.addButton(QLatin1Char('&') + knoepfe[i], letzter ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        // The number in the name is the index that frage returns for this button.
        t->setObjectName(QStringLiteral("FRAGE_%1").arg(i));
        tasten.push_back(t);
    }
    if (!tasten.empty()) {
        // The cast holds because addButton with a text creates a QPushButton; the vector keeps the
        // base type that clickedButton() returns.
        box.setDefaultButton(static_cast<QPushButton*>(tasten.front()));
        box.setEscapeButton(tasten.back());
    }
    box.exec();
    const auto gewaehlt = std::find(tasten.begin(), tasten.end(), box.clickedButton());
    // A clicked button not in the list counts as the last answer: with three answers that is 2.
    // With no answers at all the result is -1.
    return gewaehlt == tasten.end() ? static_cast<int>(tasten.size()) - 1 : static_cast<int>(gewaehlt - tasten.begin());
}

QString QtPlattform::eingabe(QWidget* fenster, const QString& aufforderung, const QString& titel,
                             const QString& vorgabe)
{
    bool ok = false;
    const QString text = QInputDialog::getText(fenster, titel, aufforderung, QLineEdit::Normal, vorgabe, &ok);
    // Cancel gives a null string, which isEmpty() cannot tell from an accepted empty entry.
    return ok ? text : QString();
}

QFileDialog* QtPlattform::dateiDialogErstellen(QWidget* fenster, const DateiDialog& dialog)
{
    auto* d = new QFileDialog(fenster, dialog.titel, dialog.ordner);
    d->setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile also accepts a name that does not exist yet, although the dialog is in open mode.
    d->setFileMode(QFileDialog::AnyFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setDefaultSuffix(QString());
    const QStringList filter = dialog.filter.isEmpty() ? QStringList{QStringLiteral("sft (*.sft)")} : dialog.filter;
    d->setNameFilters(filter + QStringList{QStringLiteral("alle (*)")});
    d->selectNameFilter(filter.constFirst());
    // The dialog filters by its own list; only the caption of the last choice reads
    // as users know it. "*.*" itself would hide names without a dot.
    if (auto* typen = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        typen && typen->count() == filter.size() + 1) {
        // With the default filter the box holds two entries, so index 1 is renamed. If Qt's inner
        // box is missing or filled differently, the caption stays "alle (*)".
        typen->setItemText(typen->count() - 1, QStringLiteral("alle (*.*)"));
    }
    d->selectFile(dialog.name);
    return d;
}

std::optional<Plattform::DateiWahl> QtPlattform::dateiWaehlen(QWidget* fenster, const DateiDialog& dialog)
{
    // The window is the dialog's parent, so without the unique_ptr each call would leave a dialog
    // behind until the window goes.
    std::unique_ptr<QFileDialog> d(dateiDialogErstellen(fenster, dialog));
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString pfad = d->selectedFiles().constFirst();
    return DateiWahl{pfad, QFileInfo(pfad).fileName()};
}

std::optional<QString> QtPlattform::ordnerWaehlen(QWidget* fenster, const QString& titel, const QString& ordner)
{
    // Qt's own dialog, as for files, so it speaks German everywhere.
    QFileDialog d(fenster, titel, ordner);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return d.selectedFiles().constFirst();
}

bool QtPlattform::starten(const QString& programm, const QStringList& argumente)
{
    // True means only that the program was started; it runs on independently of the editor.
    return QProcess::startDetached(programm, argumente);
}

bool QtPlattform::mitStandardprogrammOeffnen(const QString& pfad)
{
    // fromLocalFile keeps characters such as # in a path from being read as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

QString QtPlattform::programmSuchen(const QString& nameOderPfad)
{
    // An absolute path is only checked, not searched for; other names go through the system's
    // search path. Either way an empty string means nothing runnable was found.
    if (QDir::isAbsolutePath(nameOderPfad)) {
        const QFileInfo datei(nameOderPfad);
        return datei.isFile() && datei.isExecutable() ? nameOderPfad : QString();
    }
    return QStandardPaths::findExecutable(nameOderPfad);
}

QString QtPlattform::kurzesDatum()
{
    return Programmwahl::kurzesDatum(QLocale::system(), QDate::currentDate());
}

QString QtPlattform::programmOrdner()
{
    return Programmordner::ordner();
}

void QtPlattform::beenden()
{
    // The windows get their close events first; exit(1) then ends the event loop even if one of
    // them refuses to close.
    QApplication::closeAllWindows();
    QCoreApplication::exit(1);
}
