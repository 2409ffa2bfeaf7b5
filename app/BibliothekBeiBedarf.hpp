#pragma once

#include <dlfcn.h>

// What sft's stand-ins for FreeType, Brotli, libpng and zlib share: a library opened on first
// use and its functions looked up by name. Each stand-in keeps its library in a static of
// its own, so a command that calls none of them never maps it.
namespace BeiBedarf {

// The library of that file name; nullptr without it.
[[nodiscard]] inline void* oeffnen(const char* datei)
{
    return ::dlopen(datei, RTLD_NOW | RTLD_LOCAL);
}

// The function of that name in `bibliothek`, of the declared type; nullptr without either.
template <typename Funktion> [[nodiscard]] Funktion* holen(void* bibliothek, const char* name)
{
    return bibliothek != nullptr ? reinterpret_cast<Funktion*>(::dlsym(bibliothek, name)) : nullptr;
}

} // namespace BeiBedarf
