// The least a save must do to leave the whole old file or the whole new one after a power
// cut: the content to a temporary file, flushed, renamed over the target, the folder
// flushed. Measured as a whole process beside `dd conv=fsync`, it shows what durability
// itself costs, apart from what the program does.
//
//   untergrenze QUELLE ZIEL
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: untergrenze QUELLE ZIEL\n");
        return 2;
    }
    const int quelle = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (quelle < 0 || ::fstat(quelle, &info) != 0) {
        return 1;
    }
    std::vector<char> inhalt(static_cast<std::size_t>(info.st_size));
    if (::read(quelle, inhalt.data(), inhalt.size()) != static_cast<ssize_t>(inhalt.size())) {
        return 1;
    }
    ::close(quelle);
    const std::string ziel = argv[2];
    const std::string temp = ziel + ".neu";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, inhalt.data(), inhalt.size()) != static_cast<ssize_t>(inhalt.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), ziel.c_str()) != 0) {
        return 1;
    }
    const auto schnitt = ziel.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? "." : ziel.substr(0, schnitt + 1);
    const int o = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return o >= 0 && ::fsync(o) == 0 && ::close(o) == 0 ? 0 : 1;
}
