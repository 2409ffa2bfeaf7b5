/*
 * Pins down where the program keeps its files: in the program folder if a write check passes,
 * otherwise in a "Zeichensatz" folder created below the documents folder, or below the home folder
 * when no documents path is given. The check is passed in as a function, so the first three tests
 * dictate its answer and need no read-only folder; the last test runs the real probe on disk. Each
 * test works inside its own temporary directory.
 */
#include "ui/grund/Programmordner.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Programmordner, BeschreibbarerProgrammordnerWirdGenommen)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString programm = tmp.filePath(QStringLiteral("bin"));
    const QString dokumente = tmp.filePath(QStringLiteral("Dokumente"));
    EXPECT_EQ(Programmordner::waehlen(programm, dokumente, [](const QString&) { return true; }), programm);
    EXPECT_FALSE(QDir(dokumente).exists()); // nothing made that is not used
}

TEST(Programmordner, SonstDerOrdnerInDenDokumentenAngelegt)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString programm = tmp.filePath(QStringLiteral("usr/bin"));
    const QString dokumente = tmp.filePath(QStringLiteral("Dokumente"));
    // Keeps the path the check was asked about, to prove that the program folder is tried before
    // the fallback is made.
    QString gefragt;
    const QString ordner = Programmordner::waehlen(programm, dokumente, [&](const QString& o) {
        gefragt = o;
        return false;
    });
    EXPECT_EQ(gefragt, programm);
    EXPECT_EQ(ordner, dokumente + QStringLiteral("/Zeichensatz"));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    // A second call finds it there.
    EXPECT_EQ(Programmordner::waehlen(programm, dokumente, [](const QString&) { return false; }), ordner);
}

TEST(Programmordner, OhneDokumenteOrdnerDerHeimordner)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray altesHome = qgetenv("HOME");
    // HOME points into the temporary directory only during the call, so the folder is not made in
    // the real home. It is put back before the checks.
    qputenv("HOME", QFile::encodeName(tmp.path()));
    const QString ordner =
        Programmordner::waehlen(QStringLiteral("/usr/bin"), QString(), [](const QString&) { return false; });
    qputenv("HOME", altesHome);
    EXPECT_EQ(ordner, QDir(tmp.path()).filePath(QStringLiteral("Zeichensatz")));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
}

TEST(Programmordner, BeschreibbarProbiertEsAus)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    EXPECT_TRUE(Programmordner::beschreibbar(tmp.path()));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)); // probe removed

    // A "folder" below a regular file cannot be written, not even by root.
    const QString datei = tmp.filePath(QStringLiteral("datei"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(Programmordner::beschreibbar(datei));
    EXPECT_FALSE(Programmordner::beschreibbar(datei + QStringLiteral("/unter")));
    EXPECT_FALSE(Programmordner::beschreibbar(QString()));
}

} // namespace
