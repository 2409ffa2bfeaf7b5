/*
 * Takes C source text apart far enough to get at arrays and records without a compiler, and has
 * the helpers for writing such text: hex bytes, guards, comments and checked names. For reading,
 * comments and the contents of literals go first, then the later branches of conditionals; after
 * that a declaration is searched by name or type and the text in its braces is split into
 * elements, fields and numbers. The search counts braces and commas blindly, so it depends on that
 * clean-up. Many results are views into the text passed in, which must outlive them.
 */
#include "export/CQuelltext.hpp"

#include "export/Modul_ZAHLEN.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>

namespace CQuelltext {
namespace {

// The cast is needed because the <cctype> functions are undefined for negative values, which a
// plain char above 0x7F may have.
bool istNamenszeichen(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string_view getrimmt(std::string_view t)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())) != 0) {
        t.remove_prefix(1);
    }
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())) != 0) {
        t.remove_suffix(1);
    }
    return t;
}

std::size_t leerUeberspringen(std::string_view code, std::size_t i)
{
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])) != 0) {
        ++i;
    }
    return i;
}

// From the position after a declared name: `[...]`, attributes such as PROGMEM, then
// "= {"; the position of the "{" or npos.
std::size_t nachDeklaration(std::string_view code, std::size_t i)
{
    // Each round skips one pair of brackets or one word. After the name in "daten[] PROGMEM = {"
    // it passes "[]", then "PROGMEM", and stops at "=". Any other character, such as ';', ',' or
    // '(', shows that this is a use or a declaration without a value.
    for (;;) {
        i = leerUeberspringen(code, i);
        if (i >= code.size()) {
            return std::string_view::npos;
        }
        if (code[i] == '[') {
            const auto ende = code.find(']', i);
            if (ende == std::string_view::npos) {
                return ende;
            }
            i = ende + 1;
        } else if (istNamenszeichen(code[i])) {
            while (i < code.size() && istNamenszeichen(code[i])) {
                ++i;
            }
        } else if (code[i] == '=') {
            i = leerUeberspringen(code, i + 1);
            return i < code.size() && code[i] == '{' ? i : std::string_view::npos;
        } else {
            return std::string_view::npos;
        }
    }
}

// The text inside the braces opened at `auf`, or nothing when they do not close.
std::optional<std::string_view> inKlammern(std::string_view code, std::size_t auf)
{
    // `auf` must stand on the "{" itself, which raises the depth to 1. For "{1, {2}}" the inner
    // "}" brings it back to 1 and the last one to 0, giving "1, {2}".
    int tiefe = 0;
    for (std::size_t i = auf; i < code.size(); ++i) {
        if (code[i] == '{') {
            ++tiefe;
        } else if (code[i] == '}' && --tiefe == 0) {
            return code.substr(auf + 1, i - auf - 1);
        }
    }
    return std::nullopt;
}

// Each whole-word occurrence of `wort` that is not a designator (".wort").
template <class Tun> void jedesWort(std::string_view code, std::string_view wort, Tun tun)
{
    // `tun` gets the position after the word and answers whether the search is over; on false the
    // next occurrence is tried.
    for (std::size_t i = code.find(wort); i != std::string_view::npos; i = code.find(wort, i + 1)) {
        const bool anfang = i == 0 || (!istNamenszeichen(code[i - 1]) && code[i - 1] != '.');
        const std::size_t ende = i + wort.size();
        if (anfang && (ende >= code.size() || !istNamenszeichen(code[ende])) && tun(ende)) {
            return;
        }
    }
}

// "0xHH" of every byte, so a value is one copy of four characters (a whole set is 12288).
constexpr auto HEX_WERTE = [] {
    // Computed at compile time. The entries have no terminating zero, so they must be copied by
    // their length of 4.
    std::array<std::array<char, 4>, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i] = {'0', 'x', Modul_ZAHLEN::HEX_ZIFFERN[i >> 4U], Modul_ZAHLEN::HEX_ZIFFERN[i & 0x0FU]};
    }
    return t;
}();

// Keywords of C (up to C23) and C++ (up to C++20) and the types of <stdint.h>: an array of
// such a name would not compile.
// clang-format off
constexpr std::string_view SCHLUESSELWOERTER[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "atomic_cancel", "atomic_commit",
    "atomic_noexcept", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval",
    "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield",
    "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "reflexpr", "register", "reinterpret_cast",
    "requires", "restrict", "return", "short", "signed", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "synchronized", "template", "this", "thread_local", "throw",
    "true", "try", "typedef", "typeid", "typename", "typeof", "typeof_unqual", "union", "unsigned",
    "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "_Bool",
    "_Complex", "_Generic", "_Noreturn",
    // what the header's own <stdint.h> defines
    "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t",
    "intptr_t", "uintptr_t", "intmax_t", "uintmax_t",
};
// clang-format on

} // namespace

// Puts a blank in place of each comment and empties string and character literals down to their
// two quotes. A comment or literal that does not end is an error, because the rest of the text
// could not be told apart.
Ergebnis<std::string> ohneKommentare(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const auto ende = text.find("*/", i + 2);
            if (ende == std::string_view::npos) {
                return Ergebnis<std::string>::fehler("ein Kommentar /* endet nicht");
            }
            aus.push_back(' ');
            i = ende + 1;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            const auto ende = text.find('\n', i);
            aus.push_back(' ');
            if (ende == std::string_view::npos) {
                break;
            }
            // One back, so that the loop's ++i lands on the line break and copies it;
            // ersteZweige() needs the lines intact.
            i = ende - 1;
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != '\n') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. This can carry j past the end, hence the >= below.
                j += text[j] == '\\' ? 2 : 1;
            }
            if (j >= text.size() || text[j] != c) {
                return Ergebnis<std::string>::fehler(std::string("ein Literal mit ") + c + " endet nicht");
            }
            // The content is dropped because a brace, comma or "//" inside a literal would mislead
            // the later steps.
            aus.push_back(c);
            aus.push_back(c);
            i = j;
        } else {
            aus.push_back(c);
        }
    }
    return aus;
}

// Keeps the first branch of each conditional without evaluating its condition, so the body of an
// include guard stays. Directives and dropped lines leave an empty line behind. Comments must be
// gone already, or a "#" line inside one would count.
std::string ersteZweige(std::string_view code)
{
    std::string aus;
    aus.reserve(code.size());
    std::vector<bool> aktiv; // per open conditional: still in its first branch
    std::size_t anfang = 0;
    while (anfang < code.size()) {
        std::size_t ende = code.find('\n', anfang);
        ende = ende == std::string_view::npos ? code.size() : ende + 1;
        const std::string_view zeile = code.substr(anfang, ende - anfang);
        anfang = ende;
        const std::string_view kern = getrimmt(zeile);
        if (kern.starts_with("#")) {
            const std::string_view direktive = getrimmt(kern.substr(1));
            // The prefix covers "ifdef" and "ifndef" as well; the trimming before it allows "#
            // if".
            if (direktive.starts_with("if")) {
                aktiv.push_back(true);
            } else if ((direktive.starts_with("else") || direktive.starts_with("elif")) && !aktiv.empty()) {
                // Stays false until "endif", so of several "elif" branches none is taken.
                aktiv.back() = false;
            } else if (direktive.starts_with("endif") && !aktiv.empty()) {
                aktiv.pop_back();
            }
            aus.push_back('\n');
            continue;
        }
        // One false at any depth drops the line: an "if" nested in a dropped branch starts out
        // true itself, but the outer entry still holds it back.
        if (std::find(aktiv.begin(), aktiv.end(), false) == aktiv.end()) {
            aus.append(zeile);
        } else {
            aus.push_back('\n');
        }
    }
    return aus;
}

// The first occurrence of the name that is followed by "= {" decides; uses and extern declarations
// before it are passed over. The result is the text between the braces, as a view into `code`.
std::optional<std::string_view> initialisierer(std::string_view code, std::string_view name)
{
    std::optional<std::string_view> gefunden;
    jedesWort(code, name, [&](std::size_t ende) {
        const auto auf = nachDeklaration(code, ende);
        if (auf == std::string_view::npos) {
            return false;
        }
        // The search ends here even if the braces do not close; the result is then empty.
        gefunden = inKlammern(code, auf);
        return true;
    });
    return gefunden;
}

// For the type "T", "const T satz PROGMEM = {" gives "satz". The name is copied, so it does not
// depend on the life of `code`.
std::optional<std::string> variableVomTyp(std::string_view code, std::string_view typ)
{
    std::optional<std::string> gefunden;
    jedesWort(code, typ, [&](std::size_t ende) {
        std::size_t i = leerUeberspringen(code, ende);
        const std::size_t anfang = i;
        while (i < code.size() && istNamenszeichen(code[i])) {
            ++i;
        }
        // In "T *p" or a cast "(T *)" no name follows the type directly, so the search goes on.
        if (i == anfang || nachDeklaration(code, i) == std::string_view::npos) {
            return false;
        }
        gefunden = std::string(code.substr(anfang, i - anfang));
        return true;
    });
    return gefunden;
}

// Splits at the commas outside of any braces or parentheses: "1, {2, 3}, 4," gives "1", "{2, 3}"
// and "4".
std::vector<std::string_view> elemente(std::string_view inhalt)
{
    std::vector<std::string_view> aus;
    int tiefe = 0;
    std::size_t anfang = 0;
    // Runs one step past the end and takes that for a comma, which closes the last element without
    // a special case.
    for (std::size_t i = 0; i <= inhalt.size(); ++i) {
        const char c = i < inhalt.size() ? inhalt[i] : ',';
        if (c == '{' || c == '(') {
            ++tiefe;
        } else if (c == '}' || c == ')') {
            --tiefe;
        } else if (c == ',' && tiefe <= 0) {
            aus.push_back(getrimmt(inhalt.substr(anfang, i - anfang)));
            anfang = i + 1;
        }
    }
    // Drops the empty element after a trailing comma, and the single one that empty input yields.
    // An empty element in the middle stays.
    if (!aus.empty() && aus.back().empty()) {
        aus.pop_back();
    }
    return aus;
}

// ".x = 5" gives the name "x" and the value "5". Without a designator the name is empty and the
// whole element is the value.
Feld feld(std::string_view element)
{
    element = getrimmt(element);
    if (!element.empty() && element.front() == '.') {
        const auto gleich = element.find('=');
        if (gleich != std::string_view::npos) {
            return {getrimmt(element.substr(1, gleich - 1)), getrimmt(element.substr(gleich + 1))};
        }
    }
    return {{}, element};
}

std::optional<std::vector<Feld>> datensatz(std::string_view element)
{
    element = getrimmt(element);
    // Just the two ends are tested. The size test keeps a lone "{" from reaching the substr below,
    // where size() - 2 would wrap around.
    if (element.size() < 2 || element.front() != '{' || element.back() != '}') {
        return std::nullopt;
    }
    std::vector<Feld> felder;
    for (const auto e : elemente(element.substr(1, element.size() - 2))) {
        felder.push_back(feld(e));
    }
    return felder;
}

// With a name given twice the first field counts. Fields without a designator have an empty name
// and have to be found by their position.
std::optional<std::string_view> wert(const std::vector<Feld>& felder, std::string_view name)
{
    for (const auto& f : felder) {
        if (f.name == name) {
            return f.wert;
        }
    }
    return std::nullopt;
}

// Reads an integer literal of C. "-0x1Fu" loses its sign and its suffix, is read as 1F in base 16
// and gives -31; "010" is octal and gives 8. A plain "0" is too short for the octal case and stays
// decimal.
std::optional<std::int64_t> zahl(std::string_view text)
{
    text = getrimmt(text);
    bool negativ = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negativ = text.front() == '-';
        text = getrimmt(text.substr(1));
    }
    while (!text.empty() && (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L')) {
        text.remove_suffix(1);
    }
    int basis = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        basis = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        basis = 8;
        text.remove_prefix(1);
    }
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, basis);
    // The number must use up the whole text: "12abc", "1.5" and "1+2" give nothing, as does a
    // value too large for 64 bits.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

// Both limits belong to the range. One bad element fails the whole list, and the message counts
// from 1; empty content gives an empty list.
Ergebnis<std::vector<std::int64_t>> zahlen(std::string_view inhalt, std::int64_t min, std::int64_t max)
{
    std::vector<std::int64_t> aus;
    const auto teile = elemente(inhalt);
    aus.reserve(teile.size());
    for (const auto t : teile) {
        const auto z = zahl(t);
        if (!z || *z < min || *z > max) {
            return Ergebnis<std::vector<std::int64_t>>::fehler("Wert " + std::to_string(aus.size() + 1) + " „" +
                                                               std::string(t) + "“ ist keine Zahl von " +
                                                               std::to_string(min) + " bis " + std::to_string(max));
        }
        aus.push_back(*z);
    }
    return aus;
}

// Gets the bare name out of an initializer: "(const uint8_t *)&daten" loses the cast up to the
// first ")" and then the "&", leaving "daten". A "(" that does not close gives an empty name.
std::string_view name(std::string_view wert)
{
    wert = getrimmt(wert);
    if (!wert.empty() && wert.front() == '(') {
        const auto zu = wert.find(')');
        wert = zu == std::string_view::npos ? std::string_view{} : getrimmt(wert.substr(zu + 1));
    }
    if (!wert.empty() && wert.front() == '&') {
        wert = getrimmt(wert.substr(1));
    }
    return wert;
}

void hexZeilen(std::string& ziel, std::span<const std::uint8_t> werte, std::size_t jeZeile)
{
    static constexpr char ZIFFERN[] = "0123456789abcdef";
    // With 0 per line the loop below would not advance.
    jeZeile = std::max<std::size_t>(jeZeile, 1);
    std::string zeile;
    for (std::size_t anfang = 0; anfang < werte.size(); anfang += jeZeile) {
        // A line at a time into a buffer: the bitmaps are most of a font file.
        const std::size_t ende = std::min(werte.size(), anfang + jeZeile);
        // Four blanks of indent and six characters per value, "0x1f, ". Two values make 16
        // characters, the last of which is overwritten by the line break. The blanks are already
        // in place, so the loop just steps over them.
        zeile.assign(4 + 6 * (ende - anfang), ' ');
        char* z = zeile.data() + 4;
        for (std::size_t i = anfang; i < ende; ++i) {
            const std::uint8_t w = werte[i];
            *z++ = '0';
            *z++ = 'x';
            *z++ = ZIFFERN[w >> 4U];
            *z++ = ZIFFERN[w & 0x0FU];
            *z++ = ',';
            ++z; // the blank between values; the last becomes the line break
        }
        zeile.back() = '\n';
        ziel += zeile;
    }
}

std::string kommentarSicher(std::string_view text)
{
    std::string s;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        s.push_back(u < 0x20 || u == 0x7F ? '?' : c);
        if (c == '/' && s.size() >= 2 && s[s.size() - 2] == '*') {
            s.insert(s.size() - 1, 1, ' ');
        }
    }
    return s;
}

// A '\0' for `vor` or `nach` means no such character. With ' ' and ',' a value takes 6 characters,
// so three values lengthen the string by 18.
void werteAnhaengen(std::string& s, std::span<const std::uint8_t> werte, char vor, char nach)
{
    const std::size_t breite = 4 + (vor != '\0' ? 1 : 0) + (nach != '\0' ? 1 : 0);
    const std::size_t alt = s.size();
    // Grows the string once and then writes through a pointer; the loop must write exactly
    // `breite` characters per value or it would leave the string's bounds.
    s.resize(alt + werte.size() * breite);
    char* p = s.data() + alt;
    for (const std::uint8_t w : werte) {
        if (vor != '\0') {
            *p++ = vor;
        }
        std::memcpy(p, HEX_WERTE[w].data(), 4);
        p += 4;
        if (nach != '\0') {
            *p++ = nach;
        }
    }
}

std::string grossbuchstaben(std::string_view name)
{
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The three parts are joined before they are put in capitals: "", "schrift" and "_h" give
// SCHRIFT_H. The guard is just opened here; its "#endif" is left to the caller.
void waechterAnfang(std::string& ziel, std::string_view vor, std::string_view name, std::string_view nach)
{
    std::string g(vor);
    g.append(name).append(nach);
    g = grossbuchstaben(g);
    ziel.append("#ifndef ").append(g).append("\n#define ").append(g).append("\n\n");
}

// The number, followed by the character in quotes where it can be seen. A code outside of 0 to 255
// belongs to no code page and gets the number alone, tested before the cast could cut it down to a
// byte.
std::string zeichenKommentar(int code, Glyphen::Codeseite seite)
{
    std::string s = std::to_string(code);
    if (code < 0 || code > 0xFF) {
        return s;
    }
    const auto z = Glyphen::zeichen(seite, static_cast<std::uint8_t>(code));
    // Neither a control character nor a blank that cannot be told from another.
    const bool sichtbar = z && *z >= 0x20 && !(*z >= 0x7F && *z <= 0xA0) && *z != 0xAD;
    if (sichtbar) {
        s += " '";
        Glyphen::utf8Anhaengen(s, *z);
        s += "'";
    }
    return s;
}

} // namespace CQuelltext

namespace Export {

bool istCName(std::string_view name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return false;
    }
    // The ranges are written out because isalnum depends on the locale and could let other letters
    // through.
    const bool zeichenOk = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    // "__x" and "_X" belong to the compiler and its library.
    const bool reserviert = name.size() > 1 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
    // The comparison with the keywords minds the case: "int" is refused, "Int" is allowed. So are
    // "_" and "_x", which the test for reserved names lets pass.
    return zeichenOk && !reserviert &&
           std::find(std::begin(CQuelltext::SCHLUESSELWOERTER), std::end(CQuelltext::SCHLUESSELWOERTER), name) ==
               std::end(CQuelltext::SCHLUESSELWOERTER);
}

} // namespace Export
