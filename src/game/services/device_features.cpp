/*
 * Sends the player to the native side to like the page, and pays coins when a like is reported
 * back. ClickedShareButton passes on the name of the surviving instance, so OnCreate must have run
 * first. The answer arrives in OnNativeMessage and ends in LikedSuccessfully.
 */
#include "game/services/device_features.h"

#include "game/persistent.h"
#include "game/saturating.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/services/application.h"

namespace fangrove {

void DeviceFeatures::OnCreate() {
    // The first object survives scene changes, so a later one removes itself and must return
    // before it takes over `instance`.
    if (instance) {
        Log::Warning("Oh shit, there is only supposed to be one instance of DeviceFeatures");
        Object().Destroy();
        return;
    }
    instance = this;
    Log::Info("Assigning DeviceFeatures instance: {}", Name());
    Object().KeepAcrossScenes();
}

void DeviceFeatures::ClickedShareButton() {
    attemptingLike = true;
    const std::string method = "displayFacebookPage";
    const std::string className = instance->packageName + ".MainActivity";
    Log::Info("Calling static method {} for class {}", method, className);
    Application::CallNative(className, method, instance->Name());
}

void DeviceFeatures::OnNativeMessage(const std::string& message, const std::string& /*argument*/) {
    if (message == "LikedOnFacebook")
        LikedOnFacebook();
}

void DeviceFeatures::LikedOnFacebook() {
    Log::Info("Received LikedOnFacebook");
    LikedSuccessfully();
}

void DeviceFeatures::LikedSuccessfully() {
    attemptingLike = false;
    // The saved flag limits the award to one payment. The attempt is closed before this check, so
    // a repeated like ends it too.
    if (Persistent::HasFacebookLiked())
        return;
    Log::Info("Liked successfully");
    Persistent::SetMoney(SaturatingAdd(Persistent::GetMoney(), likeAward));
    Persistent::SetFacebookLiked();
    likedThisSession = true;
}

} // namespace fangrove
