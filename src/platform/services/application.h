#pragma once

#include "platform/core/service.h"
#include "platform/services/native_bridge.h"
#include "platform/services/social_service.h"
#include "platform/services/web_client.h"

#include <functional>
#include <memory>
#include <vector>

namespace fangrove {

/// The running program, and its links to the world outside.
class Application : Service<Application> {
public:
    struct Links {
        /// Without one, the local-only service is used.
        std::unique_ptr<SocialService> social;
        /// Needed only by a build that has a server address.
        std::unique_ptr<WebClient> web;
        /// Without one, calls to the native side go nowhere.
        std::unique_ptr<NativeBridge> native;
    };

    explicit Application(Links outside);

    static SocialService& Social() { return *Current().links.social; }
    /// Throws when there is none.
    static WebClient& Web();
    static void CallNative(const std::string& className, const std::string& method,
                           const std::string& argument);

    /// Runs a service's answer at the start of the next frame. For the main thread only.
    static void Post(std::function<void()> answer);
    /// Posts a message from the native side to the scene object of that name.
    static void SendMessage(std::string objectName, std::string message, std::string argument);

    /// Ends the program after this frame.
    static void Quit() { Current().quitting = true; }
    static bool IsQuitting() { return Current().quitting; }

    void DeliverAnswers();

private:
    friend Service;

    Links links;
    std::vector<std::function<void()>> answers;
    bool quitting = false;
};

} // namespace fangrove
