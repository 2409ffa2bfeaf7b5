// sft loads libpng only when a command reads a PNG (a sheet imported or verified): the three
// functions of its simple reading interface are defined here and hand on to the library,
// opened on first use, as FreeType's are. Writing a PNG needs only zlib.
#include <png.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

// The library, opened once, the first time a function is asked for; nullptr without it.
void* bibliothek()
{
    static void* const offen = ::dlopen("libpng16.so.16", RTLD_NOW | RTLD_LOCAL);
    return offen;
}

// The library's function of that name, of the declared type; nullptr without the library.
template <typename Funktion> Funktion* holen(const char* name)
{
    void* const b = bibliothek();
    return b != nullptr ? reinterpret_cast<Funktion*>(::dlsym(b, name)) : nullptr;
}

// A reading that cannot start says why in the picture's message, as libpng's own failures do.
int ohneBibliothek(png_imagep bild)
{
    std::snprintf(bild->message, sizeof bild->message, "%s", "libpng16.so.16 fehlt");
    return 0;
}

} // namespace

extern "C" {

int png_image_begin_read_from_memory(png_imagep bild, png_const_voidp daten, size_t laenge)
{
    static auto* const f = holen<decltype(png_image_begin_read_from_memory)>("png_image_begin_read_from_memory");
    return f != nullptr ? f(bild, daten, laenge) : ohneBibliothek(bild);
}

int png_image_finish_read(png_imagep bild, png_const_colorp hintergrund, void* puffer, png_int_32 zeilenabstand,
                          void* farbtabelle)
{
    static auto* const f = holen<decltype(png_image_finish_read)>("png_image_finish_read");
    return f != nullptr ? f(bild, hintergrund, puffer, zeilenabstand, farbtabelle) : ohneBibliothek(bild);
}

void png_image_free(png_imagep bild)
{
    static auto* const f = holen<decltype(png_image_free)>("png_image_free");
    if (f != nullptr) {
        f(bild);
    }
}

} // extern "C"
