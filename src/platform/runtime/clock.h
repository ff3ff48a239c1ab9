#pragma once

#include <chrono>
#include <utility>

namespace fangrove {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the last call.
    virtual double Lap() = 0;
};

class RealClock : public Clock {
public:
    double Lap() override {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

/// Every frame lasts as long as it is told to.
class SteppedClock : public Clock {
public:
    double frameTime = 1.0 / 60;

    double Lap() override { return frameTime; }
};

} // namespace fangrove
