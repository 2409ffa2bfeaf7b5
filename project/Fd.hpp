#pragma once

#include <unistd.h>

// A file descriptor that is closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { schliessen(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& anderer) noexcept : fd_(anderer.fd_) { anderer.fd_ = -1; }
    Fd& operator=(Fd&& anderer) noexcept
    {
        if (this != &anderer) {
            schliessen();
            fd_ = anderer.fd_;
            anderer.fd_ = -1;
        }
        return *this;
    }
    Fd& operator=(int fd)
    {
        schliessen();
        fd_ = fd;
        return *this;
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool offen() const { return fd_ >= 0; }
    // Hands the descriptor on; it is no longer closed here.
    void loslassen() { fd_ = -1; }
    // Closes now, so the caller sees whether the close itself failed.
    [[nodiscard]] bool schliessenMitPruefung()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    void schliessen()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }
    int fd_;
};
