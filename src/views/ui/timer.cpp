#include "views/ui/timer.h"

#include "platform/core/log.h"
#include "views/engine/engine.h"

namespace fangrove::ui {

Selector Selector::selector(SelectorDelegate callback) {
    Selector made;
    made._selector = std::move(callback);
    return made;
}

void Selector::call(Timer& sender) const {
    try {
        _selector(sender);
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
}

std::shared_ptr<Timer> Timer::scheduledTimerWithTimeInterval(float interval, const Tracked& target,
                                                             Selector selector, std::any userInfo,
                                                             bool repeat) {
    std::shared_ptr<Timer> timer = Engine::createTimer();
    if (timer) {
        timer->setInterval(interval);
        timer->target = target.Lifetime();
        timer->selector = std::move(selector);
        timer->userInfo = std::move(userInfo);
        timer->repeat = repeat;
    }
    return timer;
}

bool Timer::_update(float dt) {
    if (target.expired() || (_count < 0 && !repeat))
        return true;
    _count -= dt;
    if (_count > 0)
        return false;
    selector.call(*this);
    if (repeat)
        _count = _interval - _count;
    return !repeat;
}

} // namespace fangrove::ui
