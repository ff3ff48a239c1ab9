#pragma once

#include <any>
#include <functional>
#include <memory>

namespace fangrove {
class Tracked;
}

namespace fangrove::ui {

class Timer;

/// A callback whose failure is logged and goes no further.
class Selector {
public:
    using SelectorDelegate = std::function<void(Timer& sender)>;

    static Selector selector(SelectorDelegate callback);
    void call(Timer& sender) const;

private:
    SelectorDelegate _selector;
};

/// Ticked every frame by the scene's engine.
class Timer {
public:
    std::any userInfo;

    /// The timer ends with its target, so the selector may safely refer to that. Null when the
    /// scene has no engine.
    static std::shared_ptr<Timer> scheduledTimerWithTimeInterval(float interval,
                                                                 const Tracked& target,
                                                                 Selector selector,
                                                                 std::any userInfo, bool repeat);

    float interval() const { return _interval; }
    /// Also starts the wait afresh.
    void setInterval(float seconds) { _interval = _count = seconds; }

    /// Fires at most once. True when the timer is finished.
    bool _update(float dt);

private:
    float _interval = 0;
    /// The time left until it fires.
    float _count = 0;
    Selector selector;
    std::weak_ptr<const void> target;
    bool repeat = false;
};

} // namespace fangrove::ui
