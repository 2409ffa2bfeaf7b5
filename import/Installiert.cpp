/*
 * Resolves a font name to a file and lists the installed families, both through fontconfig's
 * current configuration. A name is parsed into a pattern, completed by substitution and matched;
 * the match counts only if its family is the one asked for. Strings read from a pattern are copied
 * before the pattern is destroyed.
 */
#include "import/Installiert.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace Import {
namespace {

struct MusterWeg {
    void operator()(FcPattern* m) const { FcPatternDestroy(m); }
};
using Muster = std::unique_ptr<FcPattern, MusterWeg>;

// Reads only the first family a pattern lists, and gives an empty string if it has none.
[[nodiscard]] std::string familie(FcPattern* muster)
{
    FcChar8* text = nullptr;
    if (FcPatternGetString(muster, FC_FAMILY, 0, &text) != FcResultMatch || text == nullptr) {
        return {};
    }
    return reinterpret_cast<const char*>(text);
}

// Family names compare as fontconfig compares them: without blanks, case ignored.
[[nodiscard]] std::string vergleichbar(const std::string& name)
{
    // "DejaVu Sans Mono" becomes "dejavusansmono"; only ASCII letters are folded, other bytes stay
    // as they are.
    std::string s;
    for (const char c : name) {
        if (c != ' ') {
            s += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return s;
}

} // namespace

Ergebnis<std::string> installierteSchrift(const std::string& name)
{
    using E = Ergebnis<std::string>;
    const std::string meldung = "Keine installierte Schrift namens „" + name + "“.";
    if (name.empty() || FcInit() == FcFalse) {
        return E::fehler(meldung);
    }
    const Muster gesucht(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!gesucht) {
        return E::fehler(meldung);
    }
    // The family has to be read before the substitution, which edits this same pattern and may put
    // other families into it.
    const std::string gewuenscht = familie(gesucht.get());
    FcConfigSubstitute(nullptr, gesucht.get(), FcMatchPattern);
    FcDefaultSubstitute(gesucht.get());
    FcResult ergebnis = FcResultNoMatch;
    const Muster gefunden(FcFontMatch(nullptr, gesucht.get(), &ergebnis));
    if (!gefunden || ergebnis != FcResultMatch) {
        return E::fehler(meldung);
    }
    const std::string gefundeneFamilie = familie(gefunden.get());
    if (vergleichbar(gewuenscht) != vergleichbar(gefundeneFamilie)) {
        return E::fehler(meldung + " Die nächste wäre „" + gefundeneFamilie + "“.");
    }
    FcChar8* datei = nullptr;
    if (FcPatternGetString(gefunden.get(), FC_FILE, 0, &datei) != FcResultMatch || datei == nullptr) {
        return E::fehler(meldung);
    }
    return std::string(reinterpret_cast<const char*>(datei));
}

std::vector<std::string> installierteFamilien()
{
    std::vector<std::string> namen;
    if (FcInit() == FcFalse) {
        return namen;
    }
    // An empty pattern sets no condition, so it matches each font in the configuration.
    const Muster alle(FcPatternCreate());
    FcObjectSet* felder = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* satz = FcFontList(nullptr, alle.get(), felder);
    FcObjectSetDestroy(felder);
    if (satz == nullptr) {
        return namen;
    }
    for (int i = 0; i < satz->nfont; ++i) {
        std::string f = familie(satz->fonts[i]);
        if (!f.empty()) {
            namen.push_back(std::move(f));
        }
    }
    FcFontSetDestroy(satz);
    // unique drops only neighbours that are equal, so sorting comes first; a family with regular
    // and bold files would otherwise appear twice.
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return namen;
}

} // namespace Import
