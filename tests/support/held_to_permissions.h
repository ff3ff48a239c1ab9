#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace fangrove {

/// While it lives, this thread meets the permissions of files and folders as their owner does,
/// even as the superuser, which otherwise passes over them. No other user is needed for that, so
/// it works wherever the program and its files are.
class HeldToPermissions {
public:
    HeldToPermissions() {
        if (syscall(SYS_capget, &header, usual.data()) != 0)
            return;
        Capabilities held = usual;
        held[0].effective &= ~overriding;
        // Setting aside what is in effect needs no privilege.
        restore = syscall(SYS_capset, &header, held.data()) == 0;
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    ~HeldToPermissions() {
        if (restore)
            syscall(SYS_capset, &header, usual.data());
    }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    static constexpr __u32 overriding =
        1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER;

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities usual{};
    bool restore = false;
};

} // namespace fangrove
