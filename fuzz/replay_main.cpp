// Runs a fuzz target over the files and folders named on the command line, so the
// normal build replays the seed corpus and every kept finding under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

int einspielen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "replay: kann %s nicht lesen\n", datei.c_str());
        return 1;
    }
    const std::vector<char> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size, so reading past its end is caught.
    std::vector<std::uint8_t> puffer(inhalt.begin(), inhalt.end());
    LLVMFuzzerTestOneInput(puffer.data(), puffer.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int fehler = 0;
    std::size_t anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
                if (eintrag.is_regular_file()) {
                    fehler += einspielen(eintrag.path());
                    ++anzahl;
                }
            }
        } else {
            fehler += einspielen(pfad);
            ++anzahl;
        }
    }
    std::printf("replay: %zu Eingaben\n", anzahl);
    if (anzahl == 0) {
        std::fprintf(stderr, "replay: keine Eingaben gefunden\n");
        return 1;
    }
    return fehler == 0 ? 0 : 1;
}
