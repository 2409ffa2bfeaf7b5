/*
 * Registers the raw binary format: writing encodes the set through kodieren and copies the bytes
 * out unchanged, reading copies them back, and the shared layout functions do the decoding.
 */
#include "export/formats/Format.hpp"
#include "export/formats/Layoutformat.hpp"

// The bytes themselves, as they stand in the device's flash.
namespace Export {
namespace {

[[nodiscard]] Ergebnis<std::string> binSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto k = kodieren(satz, ausgabe);
    if (!k) {
        return Ergebnis<std::string>::fehler(k.meldung());
    }
    return std::string(k->bytes.begin(), k->bytes.end());
}

// Any content is accepted, even an empty one; whether the bytes make sense is not judged here.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> binLesen(std::string_view inhalt)
{
    return std::vector<std::uint8_t>(inhalt.begin(), inhalt.end());
}

} // namespace

extern const Formateintrag EINTRAG_Bin = {
    .format = Format::Bin,
    .name = "bin",
    .endung = ".bin",
    .titel = "Bin\xC3\xA4r (.bin)",
    .beschreibung = "die Bytes selbst, wie sie im Flash stehen",
    .art = Art::Layout,
    .schreiben = binSchreiben,
    .bytesLesen = binLesen,
    .decodieren = layoutDecodieren,
    .geraeteBytes = layoutGeraeteBytes,
    .grosseZellen = true,
};

} // namespace Export
