// sft loads Brotli only when a command writes or reads a WOFF2 font: the three functions the
// WOFF2 code calls are defined here and hand on to the libraries, opened on first use, as
// FreeType's are. Without them the WOFF2 writer and reader say that packing failed.
#include <brotli/decode.h>
#include <brotli/encode.h>

#include "app/BibliothekBeiBedarf.hpp"

namespace {

void* packer()
{
    static void* const offen = BeiBedarf::oeffnen("libbrotlienc.so.1");
    return offen;
}

void* entpacker()
{
    static void* const offen = BeiBedarf::oeffnen("libbrotlidec.so.1");
    return offen;
}

} // namespace

extern "C" {

size_t BrotliEncoderMaxCompressedSize(size_t laenge)
{
    static auto* const f =
        BeiBedarf::holen<decltype(BrotliEncoderMaxCompressedSize)>(packer(), "BrotliEncoderMaxCompressedSize");
    return f != nullptr ? f(laenge) : 0;
}

BROTLI_BOOL BrotliEncoderCompress(int qualitaet, int fenster, BrotliEncoderMode art, size_t laenge,
                                  const uint8_t* eingabe, size_t* ausgabeLaenge, uint8_t* ausgabe)
{
    static auto* const f = BeiBedarf::holen<decltype(BrotliEncoderCompress)>(packer(), "BrotliEncoderCompress");
    return f != nullptr ? f(qualitaet, fenster, art, laenge, eingabe, ausgabeLaenge, ausgabe) : BROTLI_FALSE;
}

BrotliDecoderResult BrotliDecoderDecompress(size_t laenge, const uint8_t* eingabe, size_t* ausgabeLaenge,
                                            uint8_t* ausgabe)
{
    static auto* const f = BeiBedarf::holen<decltype(BrotliDecoderDecompress)>(entpacker(), "BrotliDecoderDecompress");
    return f != nullptr ? f(laenge, eingabe, ausgabeLaenge, ausgabe) : BROTLI_DECODER_RESULT_ERROR;
}

} // extern "C"
