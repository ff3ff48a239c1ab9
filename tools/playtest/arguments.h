#pragma once

#include "platform/core/geometry.h"
#include "scenes/scene_settings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fangrove {

class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A command's words. Each is taken once: first the options, then the rest. All throw UsageError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    bool TakeFlag(std::string_view name);
    std::optional<std::string> TakeOption(std::string_view name);
    int TakeNumber(std::string_view name, int fallback);
    /// --size WxH
    PixelSize TakeSize();
    /// --release R and --immediate. No server is ever contacted.
    SceneSettings TakeSceneSettings();

    std::string TakeWord(std::string_view what);
    /// Refuses any word that is left.
    void Finish() const;

    static int ToNumber(std::string_view word, int min, int max);

private:
    std::vector<std::string> words;
};

} // namespace fangrove
