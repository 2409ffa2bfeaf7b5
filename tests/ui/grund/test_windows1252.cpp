#include "glyphs/Windows1252.hpp"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// The core's table against Qt's own codec, byte for byte. Qt maps the five undefined
// bytes to the C1 controls of the same value (as Windows does); the core gives them no
// character, so no font glyph is taken for them.
TEST(Windows1252, JedesByteWieQtsCodec)
{
    for (int b = 0; b < 256; ++b) {
        QStringDecoder qt("windows-1252");
        ASSERT_TRUE(qt.isValid());
        const char byte = static_cast<char>(b);
        const QString zeichen = qt(QByteArrayView(&byte, 1));
        ASSERT_EQ(zeichen.size(), 1) << "Byte " << b;
        const auto kern = Glyphen::windows1252(static_cast<std::uint8_t>(b));
        const bool undefiniert = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (undefiniert) {
            EXPECT_EQ(kern, std::nullopt) << "Byte " << b;
            EXPECT_EQ(zeichen.at(0).unicode(), b) << "Byte " << b;
        } else {
            ASSERT_TRUE(kern.has_value()) << "Byte " << b;
            EXPECT_EQ(static_cast<char32_t>(zeichen.at(0).unicode()), *kern) << "Byte " << b;
        }
    }
}

} // namespace
