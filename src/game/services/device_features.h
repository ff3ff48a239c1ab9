#pragma once

#include "platform/services/native_bridge.h"

#include <string>

namespace fangrove {

/// The game's link to the device's native side, which opens our page and reports a like. The first
/// one lasts for the whole run.
class DeviceFeatures : public NativeMessageReceiver {
public:
    static constexpr int likeAward = 100;

    /// A like was begun and has not been confirmed.
    static inline bool attemptingLike = false;
    /// A like was confirmed since the main menu last started.
    static inline bool likedThisSession = false;

    /// The application's identifier.
    std::string packageName;

    static void ClickedShareButton();
    /// Pays for the first like only.
    static void LikedSuccessfully();

    void OnNativeMessage(const std::string& message, const std::string& argument) override;

private:
    void OnCreate() override;
    static void LikedOnFacebook();

    static inline Handle<DeviceFeatures> instance;
};

} // namespace fangrove
