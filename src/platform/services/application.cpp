/*
 * Holds the links to the outside and a queue of answers. Post and SendMessage only add to that
 * queue; DeliverAnswers lets the web client move on, then runs what is queued, so a callback does
 * not run inside the call that posted it.
 */
#include "platform/services/application.h"

#include "platform/core/guard.h"
#include "platform/scene/scene.h"
#include "platform/services/local_social_service.h"

namespace fangrove {

Application::Application(Links outside) : links(std::move(outside)) {
    if (!links.social)
        links.social = std::make_unique<LocalSocialService>();
}

WebClient& Application::Web() {
    if (!Current().links.web)
        throw std::logic_error("There is no web client");
    return *Current().links.web;
}

void Application::CallNative(const std::string& className, const std::string& method,
                             const std::string& argument) {
    if (const auto& native = Current().links.native)
        native->CallStatic(className, method, argument);
}

void Application::Post(std::function<void()> answer) {
    Current().answers.push_back(std::move(answer));
}

void Application::SendMessage(std::string objectName, std::string message, std::string argument) {
    Post([objectName = std::move(objectName), message = std::move(message),
          argument = std::move(argument)] {
        // The name is looked up on delivery, so no pointer to an object is held while the message
        // waits.
        const SceneObject* object = Scene::FindObject(objectName);
        if (auto* receiver = object ? object->Find<NativeMessageReceiver>() : nullptr)
            receiver->OnNativeMessage(message, argument);
        else
            Log::Warning("Nothing named {} takes the message {}", objectName, message);
    });
}

void Application::DeliverAnswers() {
    if (links.web)
        links.web->Poll();
    // Taking the queue out first lets an answer call Post without upsetting this loop; what it
    // posts waits for the next call.
    for (const auto& answer : std::exchange(answers, {}))
        Guard("A service's answer", answer);
}

} // namespace fangrove
