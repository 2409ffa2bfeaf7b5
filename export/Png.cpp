/*
 * Converts between grey pictures and PNG bytes held in memory. Writing maps the greys to a palette
 * in order of first appearance and lets libpng compress the indices; reading lets libpng parse the
 * header, checks the size, and only then allocates and unpacks the pixels.
 */
#include "export/Png.hpp"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace Export {

Ergebnis<std::string> pngSchreiben(const Graubild& bild)
{
    using E = Ergebnis<std::string>;
    if (bild.breite < 1 || bild.hoehe < 1) {
        return E::fehler("PNG nicht schreibbar: ein Bild ohne Pixel");
    }
    // A sheet has two or three greys: as a palette libpng packs them into 1 or 2 bits a
    // pixel, which makes a quarter of the data to compress and a smaller file.
    std::array<int, 256> index{};
    // -1 marks a grey not met yet, as 0 is a valid index. Pixels 255, 0, 255, 128 give the palette
    // 255, 0, 128 and the indices 0, 1, 0, 2.
    index.fill(-1);
    std::vector<std::uint8_t> palette;
    for (const std::uint8_t w : bild.pixel) {
        if (index[w] < 0) {
            index[w] = static_cast<int>(palette.size());
            palette.push_back(w);
        }
    }
    std::vector<std::uint8_t> indizes(bild.pixel.size());
    std::transform(bild.pixel.begin(), bild.pixel.end(), indizes.begin(),
                   [&index](std::uint8_t w) { return static_cast<std::uint8_t>(index[w]); });
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(bild.breite);
    png.height = static_cast<png_uint_32>(bild.hoehe);
    png.format = PNG_FORMAT_GRAY | PNG_FORMAT_FLAG_COLORMAP;
    png.colormap_entries = static_cast<png_uint_32>(palette.size());
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the worst case, so the picture is compressed once.
    png_alloc_size_t groesse = PNG_IMAGE_PNG_SIZE_MAX(png);
    // The size macro reads the dimensions, format and palette length, so those are set first. The
    // call below then lowers groesse to the bytes really written.
    std::string aus(groesse, '\0');
    if (png_image_write_to_memory(&png, aus.data(), &groesse, 0, indizes.data(), 0, palette.data()) == 0) {
        return E::fehler(std::string("PNG nicht schreibbar: ") + png.message);
    }
    aus.resize(groesse);
    return aus;
}

Ergebnis<Graubild> pngLesen(std::string_view inhalt)
{
    using E = Ergebnis<Graubild>;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, inhalt.data(), inhalt.size()) == 0) {
        return E::fehler(std::string("kein lesbares PNG: ") + png.message);
    }
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    if (static_cast<long long>(png.width) * png.height > BOGEN_MAX_PIXEL) {
        // The finishing read or a failed call frees libpng's state; leaving between them must do
        // it here.
        png_image_free(&png);
        return E::fehler("das PNG ist mit " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                         " Pixeln zu groß für einen Bogen");
    }
    png.format = PNG_FORMAT_GRAY;
    Graubild bild{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    bild.pixel.resize(PNG_IMAGE_SIZE(png));
    // Transparent parts are paper.
    const png_color weiss{0xFF, 0xFF, 0xFF};
    if (png_image_finish_read(&png, &weiss, bild.pixel.data(), 0, nullptr) == 0) {
        return E::fehler(std::string("beschädigtes PNG: ") + png.message);
    }
    return bild;
}

} // namespace Export
