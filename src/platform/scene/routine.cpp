/*
 * Steps a coroutine once its wait is over, and destroys its frame along with the Routine.
 */
#include "platform/scene/routine.h"

#include "platform/core/time.h"

namespace fangrove {

Wait NextFrame() {
    // An empty isOver counts as over; the scene's single step per frame does the waiting.
    return {};
}

Wait WaitSeconds(float seconds) {
    // The end is fixed when this is called, not when it is awaited.
    return {[end = Time::Now() + seconds] { return Time::Now() >= end; }};
}

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

void Routine::Step() {
    const auto& isOver = coroutine.promise().wait.isOver;
    if (!IsDone() && (!isOver || isOver()))
        coroutine.resume();
}

} // namespace fangrove
