#pragma once

// Runs a program as a build system or a terminal does: a real process with an argument
// list (no shell), its exit status, its output streams.
#include "tests/support/Hilfen.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <pthread.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testhilfen {

struct ProzessLauf {
    int status = -1; // exit status; -1 when it did not end by itself
    std::string aus;
    std::string fehler;
};

struct ProzessOptionen {
    std::filesystem::path ordner{};            // working folder; empty: this one
    std::vector<std::string> ohne{};           // environment variables removed
    std::vector<std::string> dazu{};           // "NAME=wert" added
    std::optional<std::string> ausgabeDatei{}; // stdout goes there (e.g. /dev/full), not captured
    std::optional<std::string> eingabeDatei{}; // stdin comes from there; else the test's own
    std::function<void(int)> eingabeRohr{};    // else: stdin is a pipe this writes into (its write end)
    bool gewoehnlicherNutzer = false;          // run as no root (the run fails with 126 where it cannot)
    rlim_t adressraum = 0;                     // address space limit in bytes; 0: none
};

// The NULL-terminated pointer list execve and posix_spawn take; valid while `texte` lives.
[[nodiscard]] inline std::vector<char*> zeigerListe(std::vector<std::string>& texte)
{
    std::vector<char*> zeiger;
    for (auto& t : texte) {
        zeiger.push_back(t.data());
    }
    zeiger.push_back(nullptr);
    return zeiger;
}

// Starts `programm` with `argumente`. A run that does not end within 30 s is killed and
// reported as status -1, so a hang fails the test instead of stalling it.
[[nodiscard]] inline ProzessLauf prozessStarten(const std::string& programm, const std::vector<std::string>& argumente,
                                                const ProzessOptionen& optionen = {})
{
    TempOrdner ablage; // the captured streams, outside the program's folder
    const std::string ausDatei = ablage.datei("aus");
    const std::string fehlerDatei = ablage.datei("fehler");

    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view eintrag(*e);
        bool entfernen = false;
        for (const auto& name : optionen.ohne) {
            entfernen = entfernen || eintrag.rfind(name + "=", 0) == 0;
        }
        if (!entfernen) {
            umgebung.emplace_back(eintrag);
        }
    }
    umgebung.insert(umgebung.end(), optionen.dazu.begin(), optionen.dazu.end());
    std::vector<char*> envp = zeigerListe(umgebung);
    std::vector<std::string> args{programm};
    args.insert(args.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv = zeigerListe(args);
    const std::string ausZiel = optionen.ausgabeDatei.value_or(ausDatei);
    const int ausFlags = optionen.ausgabeDatei ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC;

    int rohr[2] = {-1, -1};
    if (optionen.eingabeRohr && ::pipe2(rohr, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (optionen.eingabeRohr && ::dup2(rohr[0], 0) < 0) {
            ::_exit(127);
        }
        const int aus = ::open(ausZiel.c_str(), ausFlags, 0600);
        const int fehler = ::open(fehlerDatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (optionen.eingabeDatei) {
            const int ein = ::open(optionen.eingabeDatei->c_str(), O_RDONLY);
            if (ein < 0 || ::dup2(ein, 0) < 0) {
                ::_exit(127);
            }
        }
        if (aus < 0 || fehler < 0 || ::dup2(aus, 1) < 0 || ::dup2(fehler, 2) < 0 ||
            (!optionen.ordner.empty() && ::chdir(optionen.ordner.c_str()) != 0)) {
            ::_exit(127);
        }
        if (optionen.gewoehnlicherNutzer && !gewoehnlicherNutzerWerden()) {
            ::_exit(126);
        }
        const rlimit grenze{optionen.adressraum, optionen.adressraum};
        if (optionen.adressraum != 0 && ::setrlimit(RLIMIT_AS, &grenze) != 0) {
            ::_exit(125);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    std::thread schreiber;
    if (optionen.eingabeRohr) {
        ::close(rohr[0]);
        // The program may stop reading early: a write then fails with EPIPE instead of
        // the signal ending the test.
        schreiber = std::thread([&optionen, fd = rohr[1]] {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            optionen.eingabeRohr(fd);
            ::close(fd);
        });
    }
    ProzessLauf lauf;
    if (kind < 0) {
        if (schreiber.joinable()) {
            schreiber.join();
        }
        return lauf;
    }
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    pid_t fertig = 0;
    while ((fertig = ::waitpid(kind, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < ende) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (fertig == 0) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, &status, 0);
    } else if (WIFEXITED(status)) {
        lauf.status = WEXITSTATUS(status);
    }
    if (schreiber.joinable()) {
        schreiber.join();
    }
    lauf.aus = optionen.ausgabeDatei ? std::string{} : dateiLesen(ausDatei);
    lauf.fehler = dateiLesen(fehlerDatei);
    return lauf;
}

// Writes all of `text` into `fd`; false when the reader went away first.
[[nodiscard]] inline bool allesSchreiben(int fd, std::string_view text)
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

// A program that keeps running while the test watches it: its standard output goes into
// a pipe whose read end the test gets; the test ends and reaps it.
struct Kind {
    pid_t pid = -1;   // -1 when it could not be started
    int ausgabe = -1; // read end of its standard output
};

[[nodiscard]] inline Kind mitRohrStarten(const std::string& programm, const std::vector<std::string>& argumente)
{
    int rohr[2];
    if (::pipe(rohr) != 0) {
        return {};
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    std::vector<std::string> args{programm};
    args.insert(args.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv = zeigerListe(args);
    Kind kind;
    if (::posix_spawn(&kind.pid, programm.c_str(), &aktionen, nullptr, argv.data(), environ) != 0) {
        kind.pid = -1;
    }
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    kind.ausgabe = rohr[0];
    return kind;
}

} // namespace testhilfen
