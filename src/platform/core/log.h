#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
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

} // namespace fangrove
