#pragma once

#include <sys/resource.h>

#include <csignal>

namespace fangrove {

/// While it lives, no file can be written to, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit none{0, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal); }

private:
    rlimit normal{};
};

} // namespace fangrove
