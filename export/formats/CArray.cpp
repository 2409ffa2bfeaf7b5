/*
 * Turns C source into byte arrays and number macros, and byte arrays back into string literals.
 * For reading, Zerleger walks the text once and yields a flat token list in which a directive
 * carries the rest of its line. lesen then cuts that list into declarations at each semicolon
 * outside braces, gives the part before the equals sign to kopfLesen and the part after it to
 * initialisiererLesen, and collects the results. The first refusal ends the whole read, and its
 * message is passed up unchanged or with the array's name in front. textLiteral goes the other way
 * and shares nothing with the reader.
 */
#include "export/formats/CArray.hpp"

#include <cctype>
#include <limits>

namespace CArray {
namespace {

using Tokens = std::vector<Token>;

std::string zeileText(int zeile)
{
    return "Zeile " + std::to_string(zeile);
}

// The cast matters: std::isalpha is undefined for negative values, which a plain char above 0x7F
// can have.
bool istNameAnfang(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool istNameZeichen(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

int ziffernWert(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Larger than any base in use, so the single test ziffernWert(c) < basis rejects both
    // non-digits and digits too big for the base, such as 9 in an octal number.
    return 99;
}

// Walks the text once; a directive line's tokens go into the directive's own list.
class Zerleger {
public:
    // Keeps a view, not a copy, so the text must outlive the object. alle() uses up the position,
    // so one object serves for one pass.
    explicit Zerleger(std::string_view t) : t_(t) {}

    Ergebnis<Tokens> alle()
    {
        Tokens tokens;
        // A font's C text is mostly numbers of a few characters each: room for them at once.
        tokens.reserve(std::min(t_.size() / 4, MAX_TOKENS));
        // Points at the last element of tokens while a directive's line is being read. It stays
        // valid because tokens gets no new element during that time; the line break clears it
        // before the next push_back could move the list.
        Token* direktive = nullptr;
        bool zeilenAnfang = true;
        while (p_ < t_.size()) {
            const char c = t_[p_];
            if (c == '\n') {
                ++zeile_;
                ++p_;
                direktive = nullptr;
                zeilenAnfang = true;
                continue;
            }
            // Backslash, CR, LF takes three characters, backslash and LF two. The line number
            // still advances, so messages name the physical line.
            if (c == '\\' && p_ + 1 < t_.size() && (t_[p_ + 1] == '\n' || t_[p_ + 1] == '\r')) {
                // A continued line stays the same logical line for a directive.
                p_ += t_[p_ + 1] == '\r' && p_ + 2 < t_.size() && t_[p_ + 2] == '\n' ? 3 : 2;
                ++zeile_;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++p_;
                continue;
            }
            if (c == '/' && p_ + 1 < t_.size() && (t_[p_ + 1] == '*' || t_[p_ + 1] == '/')) {
                // Line breaks inside a block comment are counted by kommentar and do not reach the
                // branch above, so a directive goes on behind such a comment, as in C, where a
                // comment counts as one blank.
                if (auto ok = kommentar(); !ok) {
                    return Ergebnis<Tokens>::fehler(ok.meldung());
                }
                continue;
            }
            // Blanks and comments leave zeilenAnfang alone, so a # behind them still starts a
            // directive; a # after another token is plain punctuation.
            auto token = einToken(zeilenAnfang && c == '#');
            if (!token) {
                return Ergebnis<Tokens>::fehler(token.meldung());
            }
            zeilenAnfang = false;
            // Counts tokens inside directives as well, otherwise one long #define could grow past
            // the bound.
            if (++anzahl_ > MAX_TOKENS) {
                return Ergebnis<Tokens>::fehler(zeileText(zeile_) + ": mehr als " + std::to_string(MAX_TOKENS) +
                                                " Tokens, zu groß für eine Schriftdatei");
            }
            if (direktive != nullptr) {
                direktive->teile.push_back(std::move(*token));
            } else {
                tokens.push_back(std::move(*token));
                if (tokens.back().art == Art::Direktive) {
                    direktive = &tokens.back();
                }
            }
        }
        return tokens;
    }

private:
    Status kommentar()
    {
        // Kept because zeile_ has moved to the last line by the time a missing end is noticed.
        const int anfang = zeile_;
        if (t_[p_ + 1] == '/') {
            while (p_ < t_.size() && t_[p_] != '\n') {
                ++p_;
            }
            // The line break is left unread: alle() needs it to end a directive and count the
            // line.
            return erledigt();
        }
        p_ += 2;
        while (p_ + 1 < t_.size() && !(t_[p_] == '*' && t_[p_ + 1] == '/')) {
            zeile_ += t_[p_] == '\n' ? 1 : 0;
            ++p_;
        }
        if (p_ + 1 >= t_.size()) {
            return Status::fehler(zeileText(anfang) + ": der Kommentar endet nicht");
        }
        p_ += 2;
        return erledigt();
    }

    // Dispatches on the first character and leaves p_ behind the token. The line is noted before
    // anything is consumed, since a literal with a continued line moves zeile_ on.
    Ergebnis<Token> einToken(bool direktive)
    {
        Token k;
        k.zeile = zeile_;
        const char c = t_[p_];
        if (direktive) {
            ++p_;
            while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) {
                ++p_;
            }
            k.art = Art::Direktive;
            // May be empty, for a lone # or one followed by a number; makroLesen then passes over
            // the directive.
            k.text = name();
            return k;
        }
        if (istNameAnfang(c)) {
            k.art = Art::Name;
            k.text = name();
            return k;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            return zahl(k);
        }
        if (c == '"' || c == '\'') {
            return literal(k, c);
        }
        if (static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F) {
            k.art = Art::Zeichen;
            k.text = std::string(1, c);
            ++p_;
            return k;
        }
        return Ergebnis<Token>::fehler(zeileText(zeile_) + ": Byte " + std::to_string(static_cast<unsigned char>(c)) +
                                       " gehört in C nur in einen Text oder Kommentar");
    }

    std::string name()
    {
        const std::size_t a = p_;
        while (p_ < t_.size() && istNameZeichen(t_[p_])) {
            ++p_;
        }
        return std::string(t_.substr(a, p_ - a));
    }

    // Reads digits, then suffixes, then insists that the word is over. 0x1Fu gives 31 and 017
    // gives 15, while 089 is refused: 8 is no octal digit and is left over. A sign is not part of
    // the number, so the value is never negative.
    Ergebnis<Token> zahl(Token& k)
    {
        const std::size_t a = p_;
        int basis = 10;
        if (t_[p_] == '0' && p_ + 1 < t_.size() && (t_[p_ + 1] == 'x' || t_[p_ + 1] == 'X')) {
            basis = 16;
            p_ += 2;
        } else if (t_[p_] == '0') {
            basis = 8;
        }
        std::uint64_t wert = 0;
        // After 0x a digit must still follow; in the other bases the character that led here is
        // already one.
        bool ziffer = basis != 16;
        while (p_ < t_.size() && ziffernWert(t_[p_]) < basis) {
            const auto d = static_cast<std::uint64_t>(ziffernWert(t_[p_]));
            // Tested before multiplying, so wert cannot wrap. The limit is the largest int64: for
            // 9223372036854775807 the last step compares 922337203685477580 with (max - 7) / 10,
            // which is equal and passes; with a final 8 the quotient is one less and the number is
            // refused.
            if (wert > (static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - d) /
                           static_cast<std::uint64_t>(basis)) {
                return Ergebnis<Token>::fehler(zeileText(zeile_) + ": Zahl über 64 Bit");
            }
            wert = wert * static_cast<std::uint64_t>(basis) + d;
            ziffer = true;
            ++p_;
        }
        while (p_ < t_.size() && (t_[p_] == 'u' || t_[p_] == 'U' || t_[p_] == 'l' || t_[p_] == 'L')) {
            ++p_;
        }
        if (!ziffer || (p_ < t_.size() && istNameZeichen(t_[p_]))) {
            // Takes in the rest of the word so that the message quotes 12ab and not just 12.
            while (p_ < t_.size() && istNameZeichen(t_[p_])) {
                ++p_;
            }
            return Ergebnis<Token>::fehler(zeileText(zeile_) + ": „" + std::string(t_.substr(a, p_ - a)) +
                                           "“ ist keine ganze Zahl");
        }
        k.art = Art::Zahl;
        k.zahl = static_cast<std::int64_t>(wert);
        k.text = std::string(t_.substr(a, p_ - a));
        return k;
    }

    // One escape after the backslash at p_; p_ ends after it.
    Ergebnis<std::uint8_t> escape()
    {
        ++p_;
        if (p_ >= t_.size()) {
            return Ergebnis<std::uint8_t>::fehler(zeileText(zeile_) + ": der Text endet nicht");
        }
        const char c = t_[p_];
        if (c >= '0' && c <= '7') {
            unsigned wert = 0;
            // At most three digits, as in C: \1234 is the byte \123 followed by the character 4.
            // Three digits reach 511, hence the check below.
            for (int i = 0; i < 3 && p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '7'; ++i) {
                wert = wert * 8 + static_cast<unsigned>(t_[p_] - '0');
                ++p_;
            }
            if (wert > 0xFF) {
                return Ergebnis<std::uint8_t>::fehler(zeileText(zeile_) + ": \\" + std::to_string(wert) +
                                                      " (oktal) liegt über einem Byte");
            }
            return static_cast<std::uint8_t>(wert);
        }
        if (c == 'x') {
            ++p_;
            unsigned wert = 0;
            int ziffern = 0;
            // Hex escapes have no fixed length in C, so \x0041 is 65 and \x41B is one value above
            // a byte, not 0x41 and a B. The break inside stops a long run of digits before wert
            // could overflow.
            while (p_ < t_.size() && ziffernWert(t_[p_]) < 16) {
                wert = wert * 16 + static_cast<unsigned>(ziffernWert(t_[p_]));
                ++p_;
                if (++ziffern > 2 && wert > 0xFF) {
                    break;
                }
            }
            if (ziffern == 0 || wert > 0xFF) {
                return Ergebnis<std::uint8_t>::fehler(zeileText(zeile_) +
                                                      ": \\x ohne Ziffer oder mit einem Wert über einem Byte");
            }
            return static_cast<std::uint8_t>(wert);
        }
        static constexpr std::string_view EINFACH = "ntrabfv\\'\"?";
        // Paired with EINFACH by position: t is at index 1 and so is the tab. A new escape needs
        // its entry at the same place in both.
        static constexpr std::string_view WERTE = "\n\t\r\a\b\f\v\\'\"?";
        const auto i = EINFACH.find(c);
        if (i == std::string_view::npos) {
            return Ergebnis<std::uint8_t>::fehler(zeileText(zeile_) + ": unbekannte Escape-Folge \\" +
                                                  std::string(1, c));
        }
        ++p_;
        return static_cast<std::uint8_t>(WERTE[i]);
    }

    // Collects bytes up to the matching quote. An escaped quote is consumed by escape(), so it
    // does not end the literal, and bytes outside ASCII are taken as they stand.
    Ergebnis<Token> literal(Token& k, char ende)
    {
        ++p_;
        std::vector<std::uint8_t> bytes;
        while (p_ < t_.size() && t_[p_] != ende) {
            if (t_[p_] == '\n') {
                break;
            }
            if (t_[p_] == '\\') {
                if (p_ + 1 < t_.size() && t_[p_ + 1] == '\n') {
                    // A continued line adds no byte to the literal, it just moves the line count.
                    p_ += 2;
                    ++zeile_;
                    continue;
                }
                const auto b = escape();
                if (!b) {
                    return Ergebnis<Token>::fehler(b.meldung());
                }
                bytes.push_back(*b);
                continue;
            }
            bytes.push_back(static_cast<std::uint8_t>(t_[p_]));
            ++p_;
        }
        if (p_ >= t_.size() || t_[p_] != ende) {
            return Ergebnis<Token>::fehler(zeileText(k.zeile) + (ende == '"' ? ": der Text" : ": das Zeichen") +
                                           " endet nicht in seiner Zeile");
        }
        ++p_;
        if (ende == '\'') {
            // Bytes are counted, not characters: a letter that takes two bytes in UTF-8 is
            // refused.
            if (bytes.size() != 1) {
                return Ergebnis<Token>::fehler(zeileText(k.zeile) + ": ein Zeichen in '' hält genau ein Byte");
            }
            k.art = Art::Zahl;
            // Taken from an unsigned byte, so '\377' is 255 and never -1; the byte list can take
            // it like any other number.
            k.zahl = bytes.front();
            return k;
        }
        k.art = Art::Text;
        k.bytes = std::move(bytes);
        return k;
    }

    std::string_view t_;
    // The next unread byte. The helpers begin at it and leave it behind what they consumed, which
    // keeps the loop in alle() moving.
    std::size_t p_ = 0;
    int zeile_ = 1;
    std::size_t anzahl_ = 0;
};

// Compares the kind too, so a string literal holding a semicolon does not pass for the end of a
// declaration.
bool istZeichen(const Token& t, char c)
{
    return t.art == Art::Zeichen && t.text.size() == 1 && t.text[0] == c;
}

std::string fehlerBei(const Token& t, const std::string& was)
{
    return zeileText(t.zeile) + ": " + was;
}

// The head of a declaration, the tokens before "=" or ";": specifiers, the name, one [N],
// attributes with balanced parentheses. Anything else is refused.
Status kopfLesen(const Tokens& t, std::size_t von, std::size_t bis, Array& a, bool& istArray)
{
    istArray = false;
    int klammer = 0;
    for (std::size_t i = von; i < bis; ++i) {
        const Token& k = t[i];
        if (istZeichen(k, '(')) {
            // Applies to the outermost parenthesis alone, so the doubled ones of
            // __attribute__((...)) pass. So does a prototype like int f(void); which lesen drops
            // for want of an initializer.
            if (klammer == 0 && (i == von || t[i - 1].art != Art::Name)) {
                return Status::fehler(fehlerBei(k, "„(“ ohne Namen davor: kein Datum, das sich lesen lässt"));
            }
            ++klammer;
            continue;
        }
        if (istZeichen(k, ')')) {
            if (--klammer < 0) {
                return Status::fehler(fehlerBei(k, "„)“ ohne „(“"));
            }
            continue;
        }
        if (klammer > 0) {
            if (k.art == Art::Name || k.art == Art::Text || k.art == Art::Zahl || istZeichen(k, ',')) {
                continue;
            }
            return Status::fehler(fehlerBei(k, "„" + k.text + "“ in einem Attribut"));
        }
        if (istZeichen(k, '[')) {
            // The name is whatever stands directly before the bracket. A second bracket finds
            // istArray set and is refused, so [2][8] does not get through.
            if (istArray || i == von || t[i - 1].art != Art::Name) {
                return Status::fehler(fehlerBei(k, "nur ein Array mit einer Dimension wird gelesen"));
            }
            a.name = t[i - 1].text;
            istArray = true;
            if (i + 1 < bis && t[i + 1].art == Art::Zahl) {
                // A number token is never negative, so the cast keeps its value. The size is not
                // yet held against MAX_ARRAY; lesen does that before it allocates.
                a.groesse = static_cast<std::size_t>(t[i + 1].zahl);
                ++i;
            }
            // Macros are not expanded, so a size such as [N] or [2 * 8] ends here.
            if (i + 1 >= bis || !istZeichen(t[i + 1], ']')) {
                return Status::fehler(fehlerBei(k, "nach „[“ steht keine Zahl und „]“"));
            }
            ++i;
            continue;
        }
        if (k.art == Art::Name) {
            if (istArray) {
                // Names before the bracket are type and specifiers and are passed over. Names
                // inside parentheses were skipped above, so __attribute__((section("x"))) leaves
                // just __attribute__.
                a.attribute.push_back(k.text);
            }
            continue;
        }
        if (!istZeichen(k, '*')) {
            return Status::fehler(fehlerBei(k, "„" + (k.art == Art::Text ? std::string("\"…\"") : k.text) +
                                                   "“ gehört in keine Deklaration von Daten"));
        }
    }
    // Such an error is noticed at the end of the head, so the message names the line where the
    // declaration starts.
    if (klammer != 0) {
        return Status::fehler(fehlerBei(t[von], "eine Klammer der Deklaration schließt nicht"));
    }
    return erledigt();
}

// The initializer after "=": string literals one after the other, or { numbers }.
Status initialisiererLesen(const Tokens& t, std::size_t von, std::size_t bis, Array& a)
{
    // Relies on von being one past the equals sign, so that t[von - 1] exists and gives the line.
    if (von >= bis) {
        return Status::fehler(fehlerBei(t[von - 1], "nach „=“ fehlt der Wert"));
    }
    if (t[von].art == Art::Text) {
        bool text = false;
        for (std::size_t i = von; i < bis; ++i) {
            if (t[i].art != Art::Text) {
                return Status::fehler(fehlerBei(t[i], "nach einem Text steht „" + t[i].text + "“"));
            }
            a.bytes.insert(a.bytes.end(), t[i].bytes.begin(), t[i].bytes.end());
            text = true;
        }
        // The literal's final 0, where the size leaves room for it (none given: always).
        if (text && (!a.groesse || *a.groesse > a.bytes.size())) {
            // "abc" becomes four bytes for [] and [4], but three for [3]. For [8] one 0 is added
            // here and lesen pads the rest.
            a.bytes.push_back(0);
        }
        return erledigt();
    }
    // Braces are expected as first and last token; a nested pair is met in the loop and refused as
    // no number.
    if (!istZeichen(t[von], '{') || !istZeichen(t[bis - 1], '}')) {
        return Status::fehler(fehlerBei(t[von], "der Wert ist weder Text noch eine Liste von Zahlen in {}"));
    }
    // Alternates between value and comma: {1 2} and {1,,2} are refused, {1, 2,} passes because the
    // state is not checked at the end, and {} gives no bytes.
    bool wertErwartet = true;
    for (std::size_t i = von + 1; i + 1 < bis; ++i) {
        const Token& k = t[i];
        if (istZeichen(k, ',')) {
            if (wertErwartet) {
                return Status::fehler(fehlerBei(k, "„,“ ohne Wert davor"));
            }
            wertErwartet = true;
            continue;
        }
        if (k.art != Art::Zahl || !wertErwartet) {
            return Status::fehler(fehlerBei(k, "„" + k.text + "“ ist kein Byte der Liste"));
        }
        // There is no lower check, since the minus of -1 is a token of its own and has already
        // been refused.
        if (k.zahl > 0xFF) {
            return Status::fehler(fehlerBei(k, k.text + " liegt über einem Byte"));
        }
        a.bytes.push_back(static_cast<std::uint8_t>(k.zahl));
        wertErwartet = false;
    }
    return erledigt();
}

// Exactly two tokens after define, so #define N 12 is kept while #define N (12) or -1 is passed
// over without an error. A name defined twice is listed twice, in file order.
void makroLesen(const Token& d, std::vector<Makro>& makros)
{
    if (d.text != "define" || d.teile.size() != 2 || d.teile[0].art != Art::Name) {
        return;
    }
    if (d.teile[1].art == Art::Zahl) {
        makros.push_back({d.teile[0].text, d.teile[1].zahl});
    }
}

} // namespace

Ergebnis<std::vector<Token>> zerlegen(std::string_view text)
{
    // Checked before the first token is built, since each token takes far more memory than its
    // characters.
    if (text.size() > MAX_TEXT) {
        return Ergebnis<std::vector<Token>>::fehler("die Datei ist " + std::to_string(text.size()) +
                                                    " Bytes groß, gelesen werden höchstens " +
                                                    std::to_string(MAX_TEXT));
    }
    return Zerleger(text).alle();
}

// Each round consumes one directive, one stray semicolon or one declaration. Conditions are not
// evaluated: arrays in both branches of an #if are collected.
Ergebnis<Quelle> lesen(std::string_view text)
{
    using E = Ergebnis<Quelle>;
    auto tokens = zerlegen(text);
    if (!tokens) {
        return E::fehler(tokens.meldung());
    }
    const Tokens& t = *tokens;
    Quelle q;
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i].art == Art::Direktive) {
            makroLesen(t[i], q.makros);
            ++i;
            continue;
        }
        if (istZeichen(t[i], ';')) {
            ++i;
            continue;
        }
        // One declaration up to its ";" (outside braces), its "=" the first at depth 0.
        std::size_t gleich = 0;
        std::size_t ende = i;
        int tiefe = 0;
        for (; ende < t.size() && !(tiefe == 0 && istZeichen(t[ende], ';')); ++ende) {
            if (t[ende].art == Art::Direktive) {
                // An #if inside a table would leave open which values count, so it is refused
                // instead of being skipped as between declarations.
                return E::fehler(fehlerBei(t[ende], "eine Präprozessorzeile mitten in einer Deklaration"));
            }
            tiefe += istZeichen(t[ende], '{') ? 1 : istZeichen(t[ende], '}') ? -1 : 0;
            // Index 0 can stand for none found: an equals sign there has no name before it, and
            // kopfLesen refuses it as part of the head.
            if (tiefe == 0 && gleich == 0 && istZeichen(t[ende], '=')) {
                gleich = ende;
            }
            if (gleich == 0 && istZeichen(t[ende], '{')) {
                // Function bodies, struct definitions and extern "C" blocks end here.
                return E::fehler(fehlerBei(t[ende], "„{“ ohne „=“: Code, keine Daten"));
            }
        }
        if (ende >= t.size()) {
            return E::fehler(fehlerBei(t[i], "die Deklaration endet nicht mit „;“"));
        }
        Array a;
        a.zeile = t[i].zeile;
        bool istArray = false;
        if (auto ok = kopfLesen(t, i, gleich == 0 ? ende : gleich, a, istArray); !ok) {
            return E::fehler(ok.meldung());
        }
        // Without an initializer the declaration is dropped once its head has been accepted, such
        // as an extern array.
        if (gleich != 0) {
            if (!istArray) {
                return E::fehler(fehlerBei(t[i], "gelesen werden nur Arrays von Bytes"));
            }
            if (auto ok = initialisiererLesen(t, gleich + 1, ende, a); !ok) {
                return E::fehler(a.name + ": " + ok.meldung());
            }
            if (a.groesse) {
                // A size alone would make the reader allocate it: no font needs more.
                if (*a.groesse > MAX_ARRAY) {
                    return E::fehler(fehlerBei(t[i], a.name + ": Array der Größe " + std::to_string(*a.groesse) +
                                                         ", gelesen werden höchstens " + std::to_string(MAX_ARRAY) +
                                                         " Bytes"));
                }
                if (a.bytes.size() > *a.groesse) {
                    return E::fehler(fehlerBei(t[i], a.name + ": " + std::to_string(a.bytes.size()) +
                                                         " Bytes für ein Array der Größe " +
                                                         std::to_string(*a.groesse)));
                }
                // Missing values are 0 in C: [8] = {1, 2} gives 1, 2 and six zeros. An array
                // without a size keeps the length of its initializer.
                a.bytes.resize(*a.groesse, 0);
            }
            q.arrays.push_back(std::move(a));
        }
        i = ende + 1;
    }
    return q;
}

void textLiteral(std::string& ziel, const std::vector<std::uint8_t>& bytes, bool ohneLetzteNull, std::size_t spalten)
{
    std::size_t n = bytes.size();
    // Takes off a single 0, however many there are at the end, because the literal supplies just
    // one.
    if (ohneLetzteNull && n > 0 && bytes[n - 1] == 0) {
        --n;
    }
    static constexpr char OKTAL[] = "01234567";
    std::size_t zeile = 0;
    ziel += "    \"";
    for (std::size_t i = 0; i < n; ++i) {
        // Closes the literal and opens the next; C joins adjacent ones. The check comes before a
        // byte is written, so a line can run a little past spalten but no escape is split.
        if (zeile >= spalten) {
            ziel += "\"\n    \"";
            zeile = 0;
        }
        const std::uint8_t b = bytes[i];
        const bool roh = b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?';
        if (roh) {
            ziel.push_back(static_cast<char>(b));
            ++zeile;
            continue;
        }
        // A following digit 0-7 would continue a short escape: then three digits.
        const bool ziffer = i + 1 < n && bytes[i + 1] >= '0' && bytes[i + 1] <= '7';
        ziel.push_back('\\');
        // Without a digit behind it the shortest form is used: 10 becomes \12. Before the
        // character 5 it must be \012, since \125 would be read as one byte. Values from 64 need
        // three digits anyway, so 200 is \310.
        if (ziffer || b >= 0100) {
            ziel.push_back(OKTAL[b >> 6]);
        }
        if (ziffer || b >= 010) {
            ziel.push_back(OKTAL[(b >> 3) & 7]);
        }
        ziel.push_back(OKTAL[b & 7]);
        // Counts the longest form even for a shorter escape, so lines with many escapes may come
        // out shorter than spalten.
        zeile += 4;
    }
    // Neither a semicolon nor a line break follows; the caller adds what its declaration needs. An
    // empty list gives an empty literal.
    ziel += "\"";
}

} // namespace CArray
