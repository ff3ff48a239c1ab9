#pragma once

#include "platform/scene/component.h"

#include <string>

namespace fangrove {

/// The device's own side of the application. It answers, if at all, by Application::SendMessage.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::string& argument) = 0;
};

/// A component that hears the messages sent to its object's name.
class NativeMessageReceiver : public Component {
public:
    virtual void OnNativeMessage(const std::string& message, const std::string& argument) = 0;
};

} // namespace fangrove
