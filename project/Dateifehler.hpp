#pragma once

#include <string>
#include <string_view>

// The German messages of failed file operations, one wording for every caller.
namespace Dateifehler {

// The cause an error number stands for, in words.
[[nodiscard]] std::string grund(int fehlernummer);

// "Die Datei kann nicht WAS werden (GRUND): PFAD"; `grundText` names the cause where the
// error number alone would mislead.
[[nodiscard]] std::string text(std::string_view was, const std::string& pfad, int fehlernummer,
                               std::string_view grundText = {});

[[nodiscard]] inline std::string schreiben(const std::string& pfad, int fehlernummer)
{
    return text("geschrieben", pfad, fehlernummer);
}

[[nodiscard]] inline std::string lesen(const std::string& pfad, int fehlernummer)
{
    return text("gelesen", pfad, fehlernummer);
}

} // namespace Dateifehler
