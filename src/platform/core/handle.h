#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace fangrove {

/// Base of anything that a Handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const void> Lifetime() const { return alive; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const char> alive = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that owns nothing and reads as empty once its target is gone. Following an empty
/// handle throws. `T` need only be complete where a handle is made from a target.
template <class T>
class Handle {
public:
    Handle() = default;
    // NOLINTBEGIN(google-explicit-constructor): a handle stands in for a pointer.
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target(target) {
        if (target)
            lifetime = target->Lifetime();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}
    // NOLINTEND(google-explicit-constructor)

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifetime.expired())
            ThrowEmptyHandle();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

} // namespace fangrove
