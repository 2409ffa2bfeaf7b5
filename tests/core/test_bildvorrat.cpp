#include "export/Flashbedarf.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "glyphs/Glyphbox.hpp"

#include <gtest/gtest.h>

#include <random>

using Glyphen::Bildvorrat;
using Glyphen::Bitmap;

namespace {

// 8 x 12, random pixels, and a "2" here and there that the exports do not count as set.
MODUL_ALLGEMEIN::Zeichensatz zufallsSatz(unsigned saat)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 12};
    std::mt19937 zufall(saat);
    for (auto& text : satz.SYMBOLE) {
        text.assign(96, '0');
        for (auto& c : text) {
            c = "0112"[zufall() % 4];
        }
    }
    return satz;
}

Bitmap ausText(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    return Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], 8, 12, Glyphen::Regel::Export);
}

// While a store stands, each code's picture is the one its bit text gives, for every code
// and when asked again; a set it does not stand for is read as ever.
TEST(Bildvorrat, GibtDieBilderDerBittexteUndNurFuerSeinenSatz)
{
    const auto satz = zufallsSatz(1);
    auto anderer = zufallsSatz(2);
    const Bildvorrat bilder(satz);
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        EXPECT_EQ(Glyphen::exportBild(satz, code), ausText(satz, code)) << code;
        EXPECT_EQ(Glyphen::exportBild(satz, code), ausText(satz, code)) << code;
        EXPECT_EQ(Glyphen::exportBild(anderer, code), ausText(anderer, code)) << code;
    }
    anderer.SYMBOLE[65].assign(96, '1');
    EXPECT_EQ(Glyphen::exportBild(anderer, 65).gesetztAnzahl(), 96);
    EXPECT_EQ(Bildvorrat::bild(anderer, 65), nullptr);
    EXPECT_EQ(Bildvorrat::bild(satz, -1), nullptr);
    EXPECT_EQ(Bildvorrat::bild(satz, 256), nullptr);
}

// Once the store is gone, the set is read from its texts again, so a later change shows;
// an inner store for another set leaves the outer one in place.
TEST(Bildvorrat, EndetMitSeinemBereichUndLaesstDenAeusserenStehen)
{
    auto satz = zufallsSatz(3);
    const auto anderer = zufallsSatz(4);
    {
        const Bildvorrat aussen(satz);
        const Bitmap vorher = Glyphen::exportBild(satz, 7);
        {
            const Bildvorrat innen(anderer);
            EXPECT_NE(Bildvorrat::bild(satz, 7), nullptr);
            EXPECT_EQ(Glyphen::exportBild(satz, 7), vorher);
        }
        EXPECT_NE(Bildvorrat::bild(satz, 7), nullptr);
        EXPECT_EQ(Bildvorrat::bild(anderer, 7), nullptr);
    }
    EXPECT_EQ(Bildvorrat::bild(satz, 7), nullptr);
    satz.SYMBOLE[7].assign(96, '0');
    EXPECT_TRUE(Glyphen::exportBild(satz, 7).leer());
}

// The size over every format, which reads the pictures once for all writers, gives every
// format the figure its own writer gives without a store.
TEST(Bildvorrat, GroesseJedesFormatsWieOhneVorrat)
{
    const auto satz = zufallsSatz(5);
    Export::Ausgabe vorlage;
    const auto zeilen = Export::flashbedarf(satz, vorlage);
    for (const auto& z : zeilen) {
        for (const Export::Formateintrag& e : Export::formate()) {
            if (e.name != z.name) {
                continue;
            }
            Export::Ausgabe a = vorlage;
            a.format = e.format;
            const bool nimmt = static_cast<bool>(Export::nimmtAn(e, satz, a));
            ASSERT_EQ(nimmt, z.bytes.has_value()) << z.name;
            if (nimmt) {
                EXPECT_EQ(*z.bytes, e.geraeteBytes(satz, a)) << z.name;
            }
        }
    }
}

} // namespace
