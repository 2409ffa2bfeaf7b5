// sft loads libpng only when a command reads a PNG sheet (sft import --sheet, sft verify
// --format png): the functions the reader calls are defined here and hand on to the library,
// opened on first use, as FreeType's are. Every other command starts without mapping and
// binding it. Without the library no reader is made, and the callers say the sheet cannot be
// read.
#include <png.h>

#include "app/BibliothekBeiBedarf.hpp"

#include <cstdlib>

namespace {

void* bibliothek()
{
    static void* const offen = BeiBedarf::oeffnen("libpng16.so.16");
    return offen;
}

} // namespace

extern "C" {

// A result of 0 means the bytes match the PNG signature, so the 1 given without the library reads
// as "not a PNG" and the caller stops before any reader is asked for.
int png_sig_cmp(png_const_bytep signatur, size_t anfang, size_t anzahl)
{
    // The pointer is looked up on the first call and kept, nullptr included; later calls cost one
    // test and one indirect call. decltype takes the type from png.h, so arguments and result
    // follow the header. The lookup goes through the library's handle, so it finds libpng's
    // function and not this one of the same name.
    static auto* const f = BeiBedarf::holen<decltype(png_sig_cmp)>(bibliothek(), "png_sig_cmp");
    return f != nullptr ? f(signatur, anfang, anzahl) : 1;
}

// libpng itself returns a null pointer when `version`, the one of the caller's header, does not
// fit the library. Without the library the result is the same, so one null test in the caller
// covers both cases.
png_structp png_create_read_struct(png_const_charp version, png_voidp fehlerZeiger, png_error_ptr fehler,
                                   png_error_ptr warnung)
{
    static auto* const f = BeiBedarf::holen<decltype(png_create_read_struct)>(bibliothek(), "png_create_read_struct");
    return f != nullptr ? f(version, fehlerZeiger, fehler, warnung) : nullptr;
}

// Every function below takes a reader, which only the library can have made.

png_infop png_create_info_struct(png_const_structrp png)
{
    static auto* const f = BeiBedarf::holen<decltype(png_create_info_struct)>(bibliothek(), "png_create_info_struct");
    return f != nullptr ? f(png) : nullptr;
}

// The library frees through the pointers' addresses and sets the caller's pointers to null.
// Without it there is nothing to free and they stay as they are.
void png_destroy_read_struct(png_structpp png, png_infopp info, png_infopp endInfo)
{
    static auto* const f = BeiBedarf::holen<decltype(png_destroy_read_struct)>(bibliothek(), "png_destroy_read_struct");
    if (f != nullptr) {
        f(png, info, endInfo);
    }
}

// The header's png_jmpbuf macro expands to this call, so it is needed even where no caller writes
// its name. The buffer lies in the reader and the caller runs setjmp on it in its own frame; this
// function only passes the address on, so no jump ever leads back into it.
jmp_buf* png_set_longjmp_fn(png_structrp png, png_longjmp_ptr sprung, size_t groesse)
{
    static auto* const f = BeiBedarf::holen<decltype(png_set_longjmp_fn)>(bibliothek(), "png_set_longjmp_fn");
    return f != nullptr ? f(png, sprung, groesse) : nullptr;
}

// The header declares this function as not returning, so control must not run off its end: abort
// closes the path without the library. With it, the error handler leaves by a jump across this
// frame, which holds no object whose destructor would be skipped.
void png_error(png_const_structrp png, png_const_charp text)
{
    static auto* const f = BeiBedarf::holen<decltype(png_error)>(bibliothek(), "png_error");
    if (f != nullptr) {
        f(png, text);
    }
    std::abort(); // the library's never returns
}

// Jumps to the buffer handed out by png_set_longjmp_fn, where `wert` becomes the result of setjmp.
// It must not return either, hence the same ending as png_error.
void png_longjmp(png_const_structrp png, int wert)
{
    static auto* const f = BeiBedarf::holen<decltype(png_longjmp)>(bibliothek(), "png_longjmp");
    if (f != nullptr) {
        f(png, wert);
    }
    std::abort(); // the library's never returns
}

// The reader keeps both values: `lesen` is called whenever it needs bytes, and gets `ein` back
// through png_get_io_ptr. It has to be set before png_read_info, which already reads.
void png_set_read_fn(png_structrp png, png_voidp ein, png_rw_ptr lesen)
{
    static auto* const f = BeiBedarf::holen<decltype(png_set_read_fn)>(bibliothek(), "png_set_read_fn");
    if (f != nullptr) {
        f(png, ein, lesen);
    }
}

png_voidp png_get_io_ptr(png_const_structrp png)
{
    static auto* const f = BeiBedarf::holen<decltype(png_get_io_ptr)>(bibliothek(), "png_get_io_ptr");
    return f != nullptr ? f(png) : nullptr;
}

// Gives back the `fehlerZeiger` that png_create_read_struct was given, so an error handler can
// reach its caller's data.
png_voidp png_get_error_ptr(png_const_structrp png)
{
    static auto* const f = BeiBedarf::holen<decltype(png_get_error_ptr)>(bibliothek(), "png_get_error_ptr");
    return f != nullptr ? f(png) : nullptr;
}

// The reader's steps, which do nothing without the library.
#define PNG_SCHRITT(NAME)                                                                                              \
    void NAME(png_structrp png, png_inforp info)                                                                       \
    {                                                                                                                  \
        static auto* const f = BeiBedarf::holen<decltype(NAME)>(bibliothek(), #NAME);                                  \
        if (f != nullptr) {                                                                                            \
            f(png, info);                                                                                              \
        }                                                                                                              \
    }
// Each use defines one function with its own static pointer, and the looked-up name is made from
// the same word as the function's, so the two cannot differ. libpng wants them in order:
// png_read_info, then the settings below, then png_read_update_info, which works them into the
// info, then the rows, and png_read_end last.
PNG_SCHRITT(png_read_info)
PNG_SCHRITT(png_read_update_info)
PNG_SCHRITT(png_read_end)
#undef PNG_SCHRITT

#define PNG_EINSTELLUNG(NAME)                                                                                          \
    void NAME(png_structrp png)                                                                                        \
    {                                                                                                                  \
        static auto* const f = BeiBedarf::holen<decltype(NAME)>(bibliothek(), #NAME);                                  \
        if (f != nullptr) {                                                                                            \
            f(png);                                                                                                    \
        }                                                                                                              \
    }
PNG_EINSTELLUNG(png_set_expand)
PNG_EINSTELLUNG(png_set_strip_16)
#undef PNG_EINSTELLUNG

int png_set_interlace_handling(png_structrp png)
{
    static auto* const f =
        BeiBedarf::holen<decltype(png_set_interlace_handling)>(bibliothek(), "png_set_interlace_handling");
    // The result is the number of passes over the rows: 7 for an interlaced picture, 1 for a plain
    // one, which is also the answer without the library.
    return f != nullptr ? f(png) : 1;
}

// Only the weights of red and green are passed, blue takes the rest: 0.3 and 0.59 leave 0.11. Like
// the other settings it must come before png_read_update_info to count.
void png_set_rgb_to_gray(png_structrp png, int fehlerAktion, double rot, double gruen)
{
    static auto* const f = BeiBedarf::holen<decltype(png_set_rgb_to_gray)>(bibliothek(), "png_set_rgb_to_gray");
    if (f != nullptr) {
        f(png, fehlerAktion, rot, gruen);
    }
}

// `zeilen` holds one pointer per row, each to at least png_get_rowbytes bytes as reported after
// png_read_update_info; an earlier figure may not fit the converted pixels. Without the library
// the rows stay untouched.
void png_read_image(png_structrp png, png_bytepp zeilen)
{
    static auto* const f = BeiBedarf::holen<decltype(png_read_image)>(bibliothek(), "png_read_image");
    if (f != nullptr) {
        f(png, zeilen);
    }
}

// What the reader found, nothing without the library.
#define PNG_ANGABE(TYP, NAME)                                                                                          \
    TYP NAME(png_const_structrp png, png_const_inforp info)                                                            \
    {                                                                                                                  \
        static auto* const f = BeiBedarf::holen<decltype(NAME)>(bibliothek(), #NAME);                                  \
        return f != nullptr ? f(png, info) : 0;                                                                        \
    }
// TYP has to be the return type png.h declares, or the definition clashes with the declaration and
// does not compile. The 0 given without the library converts to each of these types and describes
// an empty picture.
PNG_ANGABE(png_uint_32, png_get_image_width)
PNG_ANGABE(png_uint_32, png_get_image_height)
PNG_ANGABE(png_byte, png_get_color_type)
PNG_ANGABE(png_byte, png_get_channels)
PNG_ANGABE(size_t, png_get_rowbytes)
#undef PNG_ANGABE

png_uint_32 png_get_valid(png_const_structrp png, png_const_inforp info, png_uint_32 merkmal)
{
    static auto* const f = BeiBedarf::holen<decltype(png_get_valid)>(bibliothek(), "png_get_valid");
    // The library returns the asked bits of `merkmal` that are set in the info, so 0 means that
    // the chunk is absent.
    return f != nullptr ? f(png, info, merkmal) : 0;
}

} // extern "C"
