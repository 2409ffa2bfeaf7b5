#pragma once

#include "glyphs/Modul_ZEICHNEN.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "tests/ui/TestPlattform.hpp"
#include "ui/haupt/Form_HAUPT.hpp"
#include "ui/haupt/Pixelzelle.hpp"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A main window in its working state (glyphs preset, grid laid out, code 65 shown) on
// its own glyph set, with a test platform and a fresh program folder.
class FensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            vorher.emplace_back(w);
        }
        plattform.ordner = ordner.path();
        MODUL_ALLGEMEIN::STARTWERTE_SETZEN(satz, {2026, 12, 21}, bytes(ordner.path()));
        fenster = std::make_unique<Form_HAUPT>(satz, plattform);
        fenster->Timer_START_Timer();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        const auto alle = fenster->findChildren<Pixelzelle*>(QStringLiteral("PIX2"));
        ASSERT_EQ(alle.size(), 512);
        for (Pixelzelle* z : alle) {
            zellen[static_cast<std::size_t>(z->property("Index").toInt())] = z;
        }
    }

    void TearDown() override
    {
        fenster.reset();
        plattform.allesGefragt();
        // What the session's end closed goes now; a window that lives on by design (the
        // character table) goes with its test, so the next test starts on the desktop
        // as this one found it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (std::find(vorher.begin(), vorher.end(), w) == vorher.end() && w->parent() == nullptr) {
                delete w;
            }
        }
    }

    static std::string bytes(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

    template <class T> T* kind(const char* name)
    {
        T* w = fenster->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* feld(const char* name) { return kind<QLineEdit>(name); }
    QPushButton* knopf(const char* name) { return kind<QPushButton>(name); }

    void klick(const char* name) { QTest::mouseClick(knopf(name), Qt::LeftButton); }
    void klickZelle(int i) { QTest::mouseClick(zellen[static_cast<std::size_t>(i)], Qt::LeftButton); }
    void tippen(const char* name, const QString& text)
    {
        QLineEdit* f = feld(name);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        // One key event per character, also for characters no key of the test's keymap has.
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void zeigeCode(const QString& code)
    {
        tippen("Text_ASCII_ZAHL", code);
        klick("Command_ASCII_OK");
    }

    // The centre of a cell, in the inner area's coordinates.
    QPoint mitte(int zelle) { return zellen[static_cast<std::size_t>(zelle)]->geometry().center(); }

    // A stroke as the mouse makes it: press on `start`, moves to each place (in the inner
    // area's coordinates, delivered to the pressed cell, which keeps the mouse), release.
    void ziehen(int start, const std::vector<QPoint>& orte, Qt::MouseButton knopf = Qt::LeftButton)
    {
        Pixelzelle* z = zellen[static_cast<std::size_t>(start)];
        QTest::mousePress(z, knopf, {}, z->rect().center());
        QPoint lokal = z->rect().center();
        for (const QPoint ort : orte) {
            lokal = z->mapFromParent(ort);
            QMouseEvent bewegung(QEvent::MouseMove, lokal, z->mapToGlobal(lokal), Qt::NoButton, knopf, {});
            QCoreApplication::sendEvent(z, &bewegung);
        }
        QTest::mouseRelease(z, knopf, {}, lokal);
    }

    [[nodiscard]] std::string bild() const { return Modul_ZEICHNEN::erfassen(fenster->raster(), satz.DIMENSION2); }
    [[nodiscard]] QString pfad(const QString& name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    TestPlattform plattform;
    std::unique_ptr<Form_HAUPT> fenster;
    std::array<Pixelzelle*, 512> zellen{};
    std::vector<QPointer<QWidget>> vorher{};
};
