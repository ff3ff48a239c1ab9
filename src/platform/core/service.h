#pragma once

#include <stdexcept>

namespace fangrove {

/// Base of the platform's services. The Runtime owns one of each, and game code reaches it through
/// the service's static functions.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current)
            throw std::logic_error("Only one Runtime can exist at a time");
        current = this;
    }
    ~Service() { current = nullptr; }

    static T& Current() {
        if (!current)
            throw std::logic_error("The platform was used with no Runtime");
        return *static_cast<T*>(current);
    }

private:
    static inline Service* current = nullptr;
};

} // namespace fangrove
