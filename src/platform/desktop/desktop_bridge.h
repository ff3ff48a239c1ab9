#pragma once

#include "platform/services/native_bridge.h"

namespace fangrove {

/// The native side on a desktop. It opens the game's page in the browser, where it cannot see
/// what the player does, so it never reports a like.
class DesktopBridge : public NativeBridge {
public:
    explicit DesktopBridge(std::string pageAddress) : pageAddress(std::move(pageAddress)) {}

    void CallStatic(const std::string& className, const std::string& method,
                    const std::string& argument) override;

private:
    std::string pageAddress;
};

} // namespace fangrove
