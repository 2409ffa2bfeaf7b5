// sft loads zlib only when a command packs or unpacks with it (a PNG sheet written, a packed
// font read): the functions the core calls are defined here and hand on to the library,
// opened on first use, as FreeType's are. Every other command starts without mapping and
// binding it. Without the library the streams do not start and the callers say so.
#include <zlib.h>

#include "app/BibliothekBeiBedarf.hpp"

namespace {

void* bibliothek()
{
    static void* const offen = BeiBedarf::oeffnen("libz.so.1");
    return offen;
}

} // namespace

extern "C" {

int deflateInit2_(z_streamp strom, int stufe, int methode, int fenster, int speicher, int strategie,
                  const char* version, int groesse)
{
    static auto* const f = BeiBedarf::holen<decltype(deflateInit2_)>(bibliothek(), "deflateInit2_");
    return f != nullptr ? f(strom, stufe, methode, fenster, speicher, strategie, version, groesse) : Z_VERSION_ERROR;
}

int deflate(z_streamp strom, int abschluss)
{
    static auto* const f = BeiBedarf::holen<decltype(deflate)>(bibliothek(), "deflate");
    return f != nullptr ? f(strom, abschluss) : Z_STREAM_ERROR;
}

int deflateEnd(z_streamp strom)
{
    static auto* const f = BeiBedarf::holen<decltype(deflateEnd)>(bibliothek(), "deflateEnd");
    return f != nullptr ? f(strom) : Z_STREAM_ERROR;
}

int deflateReset(z_streamp strom)
{
    static auto* const f = BeiBedarf::holen<decltype(deflateReset)>(bibliothek(), "deflateReset");
    return f != nullptr ? f(strom) : Z_STREAM_ERROR;
}

int deflateParams(z_streamp strom, int stufe, int strategie)
{
    static auto* const f = BeiBedarf::holen<decltype(deflateParams)>(bibliothek(), "deflateParams");
    return f != nullptr ? f(strom, stufe, strategie) : Z_STREAM_ERROR;
}

uLong deflateBound(z_streamp strom, uLong laenge)
{
    static auto* const f = BeiBedarf::holen<decltype(deflateBound)>(bibliothek(), "deflateBound");
    return f != nullptr ? f(strom, laenge) : 0;
}

int inflateInit2_(z_streamp strom, int fenster, const char* version, int groesse)
{
    static auto* const f = BeiBedarf::holen<decltype(inflateInit2_)>(bibliothek(), "inflateInit2_");
    return f != nullptr ? f(strom, fenster, version, groesse) : Z_VERSION_ERROR;
}

int inflate(z_streamp strom, int abschluss)
{
    static auto* const f = BeiBedarf::holen<decltype(inflate)>(bibliothek(), "inflate");
    return f != nullptr ? f(strom, abschluss) : Z_STREAM_ERROR;
}

int inflateEnd(z_streamp strom)
{
    static auto* const f = BeiBedarf::holen<decltype(inflateEnd)>(bibliothek(), "inflateEnd");
    return f != nullptr ? f(strom) : Z_STREAM_ERROR;
}

// Without the library the sum is taken bit by bit: the same value, only slower.
uLong crc32(uLong crc, const Bytef* daten, uInt laenge)
{
    static auto* const f = BeiBedarf::holen<decltype(crc32)>(bibliothek(), "crc32");
    if (f != nullptr) {
        return f(crc, daten, laenge);
    }
    crc = ~crc & 0xFFFFFFFFUL;
    for (uInt i = 0; i < laenge; ++i) {
        crc ^= daten[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1U) ^ (0xEDB88320UL & (0UL - (crc & 1UL)));
        }
    }
    return ~crc & 0xFFFFFFFFUL;
}

} // extern "C"
