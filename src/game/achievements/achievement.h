#pragma once

#include <string>

namespace fangrove {

/// A goal, measured against the saved statistics. Completion itself is never saved.
class Achievement {
public:
    virtual ~Achievement() = default;

    /// Its id at the social service.
    std::string internalName;
    std::string title;
    /// The name of its picture.
    std::string badgePath;
    int coinAward = 0;

    /// Complete at 1.
    virtual float ComputeRatio() const = 0;

    float UpdateCachedRatio() { return cachedRatio = ComputeRatio(); }
    float GetCachedRatio() const { return cachedRatio; }
    void Reset() { cachedRatio = notComputed; }

private:
    static constexpr float notComputed = -1;

    float cachedRatio = notComputed;
};

} // namespace fangrove
