// The README's table of folders and the manual's formats follow the tree and the list of
// formats: a folder or a format added without its line fails here.
#include "export/formats/Formate.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path WURZEL = ZEICHENSATZ_WURZEL_ORDNER;

std::string lesen(const fs::path& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The folders of the tree: neither hidden nor a build folder (one holding a CMakeCache.txt).
std::set<std::string> ordner(const fs::path& wo)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(wo)) {
        const std::string name = e.path().filename().string();
        if (e.is_directory() && !name.starts_with(".") && !fs::exists(e.path() / "CMakeCache.txt")) {
            namen.insert(name);
        }
    }
    return namen;
}

// The rows of the README's "Layout" table: first column, second column.
std::vector<std::pair<std::string, std::string>> layoutZeilen()
{
    const std::string readme = lesen(WURZEL / "README.md");
    const auto anfang = readme.find("\n## Layout\n");
    EXPECT_NE(anfang, std::string::npos);
    std::vector<std::pair<std::string, std::string>> zeilen;
    std::istringstream s(readme.substr(anfang + 1));
    std::string zeile;
    std::getline(s, zeile); // the heading
    bool inTabelle = false;
    while (std::getline(s, zeile)) {
        if (!zeile.starts_with("|")) {
            if (inTabelle) {
                break;
            }
            continue;
        }
        inTabelle = true;
        const auto zweite = zeile.find('|', 1);
        if (zweite == std::string::npos || zeile.starts_with("|---") || zeile.starts_with("| folder")) {
            continue;
        }
        zeilen.emplace_back(zeile.substr(1, zweite - 1), zeile.substr(zweite + 1));
    }
    return zeilen;
}

} // namespace

TEST(Dokumentation, ReadmeLayoutNenntJedenOrdner)
{
    std::set<std::string> genannt;
    std::map<std::string, std::string> beschreibung;
    const std::regex ordnerName("`([a-z]+)/`");
    for (const auto& [spalte, text] : layoutZeilen()) {
        for (std::sregex_iterator i(spalte.begin(), spalte.end(), ordnerName), e; i != e; ++i) {
            genannt.insert((*i)[1]);
            beschreibung[(*i)[1]] = text;
        }
    }
    EXPECT_EQ(genannt, ordner(WURZEL));
    // The product's folders name their own subfolders too.
    for (const char* o : {"glyphs", "project", "export", "check", "import", "cli", "ui", "app"}) {
        for (const std::string& unter : ordner(WURZEL / o)) {
            EXPECT_NE(beschreibung[o].find("`" + unter + "/`"), std::string::npos)
                << "README, Layout: " << o << "/ nennt " << unter << "/ nicht";
        }
    }
}

TEST(Dokumentation, HandbuchNenntJedesFormat)
{
    const std::string seite = lesen(WURZEL / "packaging" / "sft.1");
    // The paragraph of --format, up to the next item.
    const auto anfang = seite.find(".BI \\-\\-format \" FORMAT\"");
    ASSERT_NE(anfang, std::string::npos);
    const auto ende = seite.find("\n.TP", anfang);
    const std::string absatz = seite.substr(anfang, ende - anfang);
    std::set<std::string> genannt;
    const std::regex format("\n\\.BR? ([a-z0-9\\\\-]+)");
    for (std::sregex_iterator i(absatz.begin(), absatz.end(), format), e; i != e; ++i) {
        genannt.insert(std::regex_replace((*i)[1].str(), std::regex("\\\\-"), "-"));
    }
    for (const Export::Formateintrag& f : Export::formate()) {
        EXPECT_TRUE(genannt.contains(std::string(f.name))) << "sft.1, --format: " << f.name << " fehlt";
    }
    // Wherever the manual or the README names a format by --format or --target, it is one
    // of the list.
    std::set<std::string> namen;
    for (const Export::Formateintrag& f : Export::formate()) {
        namen.insert(std::string(f.name));
    }
    const std::string readme = lesen(WURZEL / "README.md");
    const std::regex aufruf("--(?:format|target) ([a-z][a-z0-9-]*)");
    const std::string seiteOhneMaske =
        std::regex_replace(std::regex_replace(seite, std::regex("\\\\f[BIRP]"), ""), std::regex("\\\\-"), "-");
    for (const std::string* text : {&readme, &seiteOhneMaske}) {
        for (std::sregex_iterator i(text->begin(), text->end(), aufruf), e; i != e; ++i) {
            EXPECT_TRUE(namen.contains((*i)[1])) << (*i)[0];
        }
    }
}
