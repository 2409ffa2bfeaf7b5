/*
 * Gives the user German where CLI11 speaks English. deutsch tells a parse error's kind by its type
 * and rebuilds the sentence from the pieces of CLI11's message; for conversion, validation,
 * excludes and requires errors it leaves that to validatorDeutsch, which goes by the wording.
 * deutscheHilfe installs a formatter with German labels and its own order of sections. bereich
 * builds a range validator whose messages are German from the start. The translation depends on
 * CLI11's exact English phrases, and a message that matches none is passed on in English.
 */
#include "cli/Hilfe.hpp"

#include <memory>
#include <string_view>

namespace Sft {
namespace {

// The part of a CLI11 message after its last ": ", which names what was given.
[[nodiscard]] std::string nachDoppelpunkt(const std::string& text)
{
    // The last ": " counts, so an earlier colon in the message does no harm; a text without one
    // comes back whole.
    const auto p = text.rfind(": ");
    return p == std::string::npos ? text : text.substr(p + 2);
}

// CLI11's own validator and option messages, in German: the English pattern before the
// name or value, and what the user reads instead.
[[nodiscard]] std::string validatorDeutsch(const std::string& text)
{
    // "--pixel-size: Value 0 not in range [1 - 1000]"
    if (const auto p = text.find("Value ");
        p != std::string::npos && text.find(" not in range ", p) != std::string::npos) {
        // Cuts by the lengths of the phrases: 6 for "Value ", 14 for " not in range ". From the
        // example above, `wert` becomes "0" and `bereich` "[1 - 1000]".
        const auto q = text.find(" not in range ", p);
        const std::string wert = text.substr(p + 6, q - p - 6);
        std::string bereich = text.substr(q + 14);
        for (auto& c : bereich) {
            // Brackets become blanks rather than being removed, and trim takes them off the two
            // ends later: " 1" and "1000 " end up as "1" and "1000".
            c = (c == '[' || c == ']') ? ' ' : c;
        }
        // The bounds may be joined by " - " or " to ". The blanks around the hyphen belong to the
        // pattern, so the sign of a negative bound is not taken for the separator.
        auto strich = bereich.find(" - ");
        strich = strich == std::string::npos ? bereich.find(" to ") : strich;
        const std::size_t trenner = bereich.compare(strich, 4, " to ") == 0 ? 4 : 3;
        std::string von = bereich.substr(0, strich);
        std::string bis = strich == std::string::npos ? "" : bereich.substr(strich + trenner);
        const auto trim = [](std::string s) {
            while (!s.empty() && s.front() == ' ')
                s.erase(0, 1);
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            return s;
        };
        // What stood before "Value " is kept, so the option's name still leads: "--pixel-size: „0“
        // liegt nicht zwischen 1 und 1000".
        return text.substr(0, p) + "\xE2\x80\x9E" + wert + "\xE2\x80\x9C liegt nicht zwischen " + trim(von) + " und " +
               trim(bis);
    }
    // "Could not convert: --scale = abc", "The value x is not an allowed value for --y",
    // "--grid: too many inputs for a flag", "--grid: Should be true/false or a number".
    if (text.rfind("Could not convert: ", 0) == 0) {
        // 19 is the length of "Could not convert: ". The example gives the name "--scale" and the
        // value "abc"; without " = " the rest counts as the name and the value is empty.
        const auto gleich = text.find(" = ");
        const std::string name = text.substr(19, gleich == std::string::npos ? std::string::npos : gleich - 19);
        const std::string wert = gleich == std::string::npos ? std::string{} : text.substr(gleich + 3);
        return name + ": \xE2\x80\x9E" + wert + "\xE2\x80\x9C ist keine Zahl";
    }
    if (text.rfind("The value ", 0) == 0) {
        // CLI11 puts the value first and the option last; the German turns them round, so "The
        // value x is not an allowed value for --y" becomes "--y: „x“ ist nicht erlaubt". 10 and 29
        // are the lengths of the two fixed phrases.
        const auto p = text.find(" is not an allowed value for ");
        if (p != std::string::npos) {
            return text.substr(p + 29) + ": \xE2\x80\x9E" + text.substr(10, p - 10) + "\xE2\x80\x9C ist nicht erlaubt";
        }
    }
    if (const auto p = text.find(": too many inputs for a flag"); p != std::string::npos) {
        return text.substr(0, p) + " ist ein Schalter und nimmt keinen Wert";
    }
    if (const auto p = text.find(": Should be true/false or a number"); p != std::string::npos) {
        return text.substr(0, p) + ": nur true, false oder eine Zahl";
    }
    if (const auto p = text.find("Failed parsing "); p != std::string::npos) {
        return text.substr(0, text.find(':')) + ": keine Zahl";
    }
    // Both this phrase and " requires " below are 10 characters long, blanks included, so p + 10
    // is where the second option's name begins.
    if (const auto p = text.find(" excludes "); p != std::string::npos) {
        return text.substr(0, p) + " und " + text.substr(p + 10) +
               " schlie\xC3\x9F"
               "en einander aus";
    }
    if (const auto p = text.find(" requires "); p != std::string::npos) {
        return text.substr(0, p) + " braucht " + text.substr(p + 10);
    }
    // A text without a known pattern goes through unchanged. The messages of bereich take this
    // way, being German already.
    return text;
}

} // namespace

// CLI11 speaks English; the user gets German. (Its errors carry the subcommand's name, not
// their kind, so the kind is told by type.)
std::string deutsch(const CLI::ParseError& e)
{
    const std::string text = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        const std::string was = nachDoppelpunkt(text);
        // One word with a dash and something after it is an unknown option. A lone "-" is an
        // argument, and a blank means that several were left over, so both go to the wording
        // below.
        if (was.size() > 1 && was[0] == '-' && was.find(' ') == std::string::npos) {
            return "unbekannte Option: " + was;
        }
        return (text.find("arguments were") != std::string::npos ? "unerwartete Argumente: "
                                                                 : "unerwartetes Argument: ") +
               was;
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&e) != nullptr ||
        dynamic_cast<const CLI::RequiresError*>(&e) != nullptr) {
        return validatorDeutsch(text);
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        // A missing subcommand is the same error type as a missing option, so only the text tells
        // them apart.
        if (text.rfind("A subcommand", 0) == 0) {
            return "kein Befehl angegeben";
        }
        const auto p = text.find(" is required");
        return "Pflichtangabe fehlt: " + (p == std::string::npos ? text : text.substr(0, p));
    }
    // ArgumentMismatch covers several mistakes. The two special wordings are tested first, since
    // the branch for the bare type below would catch them too and say that a value is missing.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr &&
        text.find("disallowed flag override") != std::string::npos) {
        return text.substr(0, text.find(' ')) + " ist ein Schalter und nimmt keinen Wert";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr &&
        (text.find("At Most") != std::string::npos || text.find("Expected exactly") != std::string::npos)) {
        return "falsche Anzahl Werte: " + text.substr(0, text.find(':'));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        const auto p = text.find(':');
        return p == std::string::npos ? "falsche Anzahl Werte: " + text
                                      : "Option " + text.substr(0, p) + " braucht einen Wert";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr ||
        dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) {
        return "ung\xC3\xBCltiger Wert: " + validatorDeutsch(text);
    }
    return "ung\xC3\xBCltiger Aufruf: " + text;
}

namespace {

// CLI11's help with the usage line first, as sft2asm's help has it.
class Hilfeformat : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override
    {
        // In this mode CLI11 asks for a subcommand's block inside its parent's help, which gets no
        // usage line or footer of its own.
        if (mode == CLI::AppFormatMode::Sub) {
            return make_expanded(app);
        }
        std::string text = make_usage(app, std::move(name));
        const std::string beschreibung = make_description(app);
        if (!beschreibung.empty()) {
            text.append("\n").append(beschreibung);
        }
        return text.append(make_positionals(app))
            .append(make_groups(app, mode))
            .append(make_subcommands(app, mode))
            .append("\n")
            .append(make_footer(app));
    }
};

} // namespace

// German headings for CLI11's help; the subcommands copy the formatter when added.
void deutscheHilfe(CLI::App& sft)
{
    // The first argument of label is the English text CLI11 looks up, so it must match CLI11's
    // spelling; a label not set here appears in English.
    auto formatierer = std::make_shared<Hilfeformat>();
    formatierer->label("Usage", "Aufruf");
    formatierer->label("OPTIONS", "OPTIONEN");
    formatierer->label("Positionals", "Argumente");
    formatierer->label("SUBCOMMAND", "BEFEHL");
    formatierer->label("SUBCOMMANDS", "BEFEHLE");
    formatierer->label("REQUIRED", "(Pflicht)");
    formatierer->label("Needs", "Ben\xC3\xB6tigt");
    formatierer->label("Excludes", "Schlie\xC3\x9Ft aus");
    formatierer->column_width(24);
    sft.formatter(formatierer);
    // Defaults reach only options added afterwards. The help flag is therefore set after this
    // line, and the app's other options have to be added after deutscheHilfe to stand under this
    // heading.
    sft.option_defaults()->group("Optionen");
    sft.set_help_flag("-h,--help", "diese Hilfe");
}

CLI::Validator bereich(int von, int bis)
{
    // Both bounds are allowed: bereich(1, 1000) accepts 1 and 1000 and refuses 0 and 1001. To
    // CLI11 an empty string means valid, any other is the error message. The second argument is
    // the description shown in the help, here "1-1000".
    return CLI::Validator(
        [von, bis](std::string& text) -> std::string {
            int wert = 0;
            // Converts only to test the number; `text` stays as it was, and CLI11 converts it
            // again for the option's variable.
            const bool zahl = CLI::detail::lexical_cast(text, wert);
            if (!zahl) {
                return "\xE2\x80\x9E" + text + "\xE2\x80\x9C ist keine Zahl";
            }
            if (wert < von || wert > bis) {
                return "\xE2\x80\x9E" + text + "\xE2\x80\x9C liegt nicht zwischen " + std::to_string(von) + " und " +
                       std::to_string(bis);
            }
            return {};
        },
        std::to_string(von) + "-" + std::to_string(bis));
}

} // namespace Sft
