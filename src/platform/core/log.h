#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace fangrove {

/// Warnings and errors go to the standard error stream; everything goes to the log file, if there
/// is one, and to the listeners.
class Log {
public:
    enum class Level { Info, Warning, Error };

    /// Hears every line for as long as it lives.
    class Listener {
    public:
        using Callback = std::function<void(Level, std::string_view)>;

        explicit Listener(Callback callback);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener();

    private:
        Callback callback;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(Level level, std::string_view line);
    /// Starts the file afresh. The game runs on without it when it cannot be written.
    static void OpenFile(const std::filesystem::path& path);
};

inline constexpr std::size_t longestClip = 300;

/// A text from outside, such as a URL, a query or a reply, as a log line may hold it: at most
/// `longestClip` bytes, with malformed UTF-8 and control characters replaced, and the full length
/// given when it was cut.
std::string Clip(std::string_view text);

} // namespace fangrove
