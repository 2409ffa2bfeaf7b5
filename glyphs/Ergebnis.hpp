#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// A value, or the German message that says why there is none. Core functions return it
// instead of showing anything; the editor shows the message in its one place for
// messages, the command-line tools print it to standard error.
template <typename T> class [[nodiscard]] Ergebnis {
public:
    Ergebnis(T wert) : inhalt_(std::move(wert)) {} // NOLINT: a value converts implicitly
    [[nodiscard]] static Ergebnis fehler(std::string meldung) { return Ergebnis(Meldung{std::move(meldung)}); }

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(inhalt_); }
    explicit operator bool() const { return ok(); }

    [[nodiscard]] T& wert() { return std::get<T>(inhalt_); }
    [[nodiscard]] const T& wert() const { return std::get<T>(inhalt_); }
    [[nodiscard]] T* operator->() { return &wert(); }
    [[nodiscard]] const T* operator->() const { return &wert(); }
    [[nodiscard]] T& operator*() { return wert(); }
    [[nodiscard]] const T& operator*() const { return wert(); }

    // The message; empty on success.
    [[nodiscard]] const std::string& meldung() const
    {
        static const std::string keine;
        return ok() ? keine : std::get<Meldung>(inhalt_).text;
    }

private:
    struct Meldung {
        std::string text;
    };
    explicit Ergebnis(Meldung m) : inhalt_(std::move(m)) {}
    std::variant<T, Meldung> inhalt_;
};

// For work that gives nothing back but may fail.
struct Erledigt {};
using Status = Ergebnis<Erledigt>;

[[nodiscard]] inline Status erledigt()
{
    return Erledigt{};
}
