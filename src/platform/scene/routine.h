#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace fangrove {

/// What a routine awaits. It is asked once a frame, from the next frame on, whether to go on.
struct Wait {
    std::function<bool()> isOver;
};

Wait NextFrame();
Wait WaitSeconds(float seconds);

/// A coroutine that a component runs across frames; see Component::StartRoutine. It awaits
/// NextFrame() or WaitSeconds(), and should take its arguments by value.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait, if the present one is over.
    void Step();
    bool IsDone() const { return coroutine.done(); }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

} // namespace fangrove
