#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace fangrove {

/// How a log line writes a control character or a byte that is not UTF-8: as a visible escape,
/// such as \x1B or \xFF, so that no text can move the console's cursor or forge a line.
enum class LineBreaks { Keep, Escape };
std::string EscapeForLog(std::string_view text, LineBreaks lineBreaks);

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
        Write(Level::Info, Compose(format, args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, Compose(format, args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, Compose(format, args...));
    }

    /// Every line passes here. Its own line breaks and tabs are kept, and other control characters
    /// and bytes that are not UTF-8 escaped, so that the console, the file and the listeners all
    /// get the same line.
    static void Write(Level level, std::string_view line);
    /// Starts the file afresh, in place of any other. The game runs on without it when it cannot
    /// be written.
    static void OpenFile(const std::filesystem::path& path);
    /// Writes no more lines to the file, if one is open.
    static void CloseFile();

private:
    /// A text put into a message has its line breaks and tabs escaped as well: they are not the
    /// message's own.
    template <class T>
    static decltype(auto) Quote(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return EscapeForLog(value, LineBreaks::Escape);
        else
            return value;
    }

    template <class... Args>
    static std::string Compose(fmt::string_view format, const Args&... args) {
        const std::tuple<decltype(Quote(args))...> quoted{Quote(args)...};
        return std::apply(
            [&](const auto&... each) {
                return fmt::vformat(format, fmt::make_format_args(each...));
            },
            quoted);
    }
};

inline constexpr std::size_t longestClip = 300;

/// A text from outside, such as a URL, a query or a reply, as a log line may hold it: at most
/// `longestClip` bytes, with malformed UTF-8 and control characters replaced, and the full length
/// given when it was cut.
std::string Clip(std::string_view text);

} // namespace fangrove
