#include "export/seed/Sft2Asm.hpp"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace {

// All of `text` to the descriptor; false when it cannot be written.
bool schreiben(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Standard output and error without iostreams: setting them up (the C++ locale with all its
// facets) took a tenth of each start, and a build starts sft2asm once per table.
class Deskriptoren final : public Sft2Asm::Ausgaben {
public:
    bool aus(std::string_view text) override { return schreiben(STDOUT_FILENO, text); }
    void fehler(std::string_view text) override { (void)schreiben(STDERR_FILENO, text); }
};

} // namespace

int main(int argc, char** argv)
{
    Deskriptoren ausgaben;
    return Sft2Asm::programm(std::vector<std::string>(argv + 1, argv + argc), ausgaben, "sft2asm", ZEICHENSATZ_VERSION);
}
