/*
 * Converts between QString and Windows-1252 bytes, tells which characters do not fit, and turns
 * codes into characters and localized numbers into ASCII. Each conversion makes its own encoder or
 * decoder, so no error state passes from one call to the next.
 */
#include "ui/grund/Ansi.hpp"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Ansi {
namespace {

constexpr const char* CODEPAGE = "windows-1252";

} // namespace

QString alsText(const std::string& bytes)
{
    QStringDecoder decoder(CODEPAGE);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string alsBytes(const QString& text)
{
    QStringEncoder encoder(CODEPAGE);
    const QByteArray ganz = encoder.encode(text);
    if (!encoder.hasError()) {
        return ganz.toStdString();
    }
    // Character by character, so that one that cannot be held becomes "?" instead of the
    // codec's substitute control byte.
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one character and so yields one "?", not two. A high
        // surrogate at the very end is taken alone.
        const qsizetype laenge = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // A fresh encoder for each character keeps one failure from marking those after it as
        // failed.
        QStringEncoder einzeln(CODEPAGE);
        const QByteArray teil = einzeln.encode(QStringView(text).mid(i, laenge));
        bytes += einzeln.hasError() || teil.size() != 1 ? '?' : teil[0];
        i += laenge - 1;
    }
    return bytes;
}

bool darstellbar(const QString& text)
{
    QStringEncoder encoder(CODEPAGE);
    // The encoding has to run first: hasError() reports on what has been encoded so far.
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

QString ersteNichtDarstellbare(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString eins = text.mid(i, n);
        if (!darstellbar(eins)) {
            return eins;
        }
        i += n - 1;
    }
    return {};
}

QString zeichen(int code)
{
    return alsText(std::string(1, static_cast<char>(static_cast<unsigned char>(code))));
}

QString zeichen(int code, Glyphen::Codeseite seite)
{
    if (seite == Glyphen::Codeseite::Windows1252) {
        return zeichen(code);
    }
    // Checked before the cast, which would otherwise turn 256 into code 0.
    if (code < 0 || code > 255) {
        return {};
    }
    const auto z = Glyphen::zeichen(seite, static_cast<std::uint8_t>(code));
    return z ? QString::fromUcs4(&*z, 1) : QString();
}

// Works through the text one UTF-16 unit at a time: U+2212 followed by the Arabic-Indic digit
// three (U+0663) becomes "-3".
std::string zahlText(const QString& text)
{
    std::string aus;
    aus.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            aus += static_cast<char>(u);
        } else if (u == 0x2212 || u == 0xFE63 || u == 0xFF0D) {
            aus += '-';
        } else if (c.category() == QChar::Other_Format) {
            // Direction marks the locale puts around numbers.
        } else if (c.digitValue() >= 0) {
            aus += static_cast<char>('0' + c.digitValue());
        } else {
            // Ends the number for the lenient reading as any non-number character does.
            aus += '?';
        }
    }
    return aus;
}

} // namespace Ansi
