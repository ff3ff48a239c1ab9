/*
 * Sends each message to the console, to a log file while one is open, and to the listeners in the
 * program. Write escapes the text first, so that all of them receive the same line without control
 * characters or broken UTF-8. One set of outputs, created on first use, is shared by everything
 * here and guarded by one mutex. EscapeForLog and Clip only work on text and touch none of that
 * state.
 */
#include "platform/core/log.h"

#include "platform/core/text.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace fangrove {

namespace {

/// The character that begins at `at`, or -1 when the bytes there are not UTF-8. Moves `at` past
/// what it read: one character, or the bytes that cannot begin one.
int32_t NextCharacter(std::string_view text, std::size_t& at) {
    int32_t character = 0;
    // U8_NEXT works on 32-bit offsets and moves on by at least one byte, so a caller's loop always
    // ends.
    auto offset = static_cast<int32_t>(at);
    U8_NEXT(text.data(), offset, static_cast<int32_t>(text.size()), character);
    at = static_cast<std::size_t>(offset);
    return character;
}

// A negative character, which marks bad UTF-8, also counts as control.
bool IsControl(int32_t character) {
    constexpr int32_t space = 0x20;
    constexpr int32_t erase = 0x7F;
    constexpr int32_t lastC1 = 0x9F;
    return character < space || (character >= erase && character <= lastC1);
}

struct Outputs {
    Outputs() {
        // Sinks without locks of their own are enough, since the mutex is held around their use.
        // This one passes warnings and errors only; the file also gets information.
        auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        logger.sinks().push_back(console);
        logger.flush_on(spdlog::level::info);
        // A full disk must not fill the console with complaints about the log itself.
        logger.set_error_handler([](const std::string&) {});
    }

    // Recursive because OpenFile holds it while it calls CloseFile, which locks it again.
    std::recursive_mutex mutex;
    spdlog::logger logger{"fangrove"};
    /// Also among the logger's sinks while it is open.
    std::shared_ptr<spdlog::sinks::sink> file;
    // These point into the Listener objects, each of which removes its own address when it is
    // destroyed.
    std::vector<const Log::Listener::Callback*> listeners;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

} // namespace

Log::Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().listeners.push_back(&this->callback);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().listeners, &callback);
}

void Log::Write(Level level, std::string_view text) {
    const std::string line = EscapeForLog(text, LineBreaks::Keep);
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.log(level == Level::Info      ? spdlog::level::info
                       : level == Level::Warning ? spdlog::level::warn
                                                 : spdlog::level::err,
                       line);
    // Callbacks run under the lock, so a listener cannot be removed by another thread in the
    // middle of a call. A callback must not add or remove listeners itself, as that would upset
    // this loop.
    for (const auto* listener : outputs.listeners)
        (*listener)(level, line);
}

void Log::OpenFile(const std::filesystem::path& path) {
    const std::scoped_lock lock(TheOutputs().mutex);
    // The old file is closed first, so if the new one fails to open there is no log file at all.
    CloseFile();
    try {
        // `true` empties a file that already exists.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_st>(path.string(), true);
        file->set_pattern("%T.%e %l: %v");
        TheOutputs().logger.sinks().push_back(file);
        TheOutputs().file = std::move(file);
    } catch (const spdlog::spdlog_ex& failure) {
        Info("No log file: {}", failure.what());
    }
}

void Log::CloseFile() {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    // Does nothing when no file is open, so it may be called twice.
    if (const std::shared_ptr<spdlog::sinks::sink> file = std::exchange(outputs.file, nullptr))
        std::erase(outputs.logger.sinks(), file);
}

std::string EscapeForLog(std::string_view text, LineBreaks lineBreaks) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const int32_t character = NextCharacter(text, at);
        // Line breaks and tabs survive only if the caller keeps them; otherwise they are written
        // as \n and \t.
        const bool layout = character == '\n' || character == '\t';
        if (character >= 0 && (!IsControl(character) || (layout && lineBreaks == LineBreaks::Keep)))
            escaped += text.substr(start, at - start);
        else if (character == '\n')
            escaped += "\\n";
        else if (character == '\t')
            escaped += "\\t";
        else if (character >= 0x80)
            escaped += fmt::format("\\u{:04X}", character);
        else
            for (const char byte : text.substr(start, at - start))
                escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

// Limits the text to `longestClip` bytes and puts a question mark for each ASCII control
// character, line breaks included. The note about the full size comes on top of that limit.
std::string Clip(std::string_view text) {
    // The index of the first byte left out. If that byte continues a character, the loop steps
    // back to where the character begins and drops it whole: a three-byte character cut after two
    // bytes loses both.
    std::size_t kept = std::min(text.size(), longestClip);
    // Never end in the middle of a character.
    while (kept > 0 && kept < text.size() &&
           (static_cast<unsigned char>(text[kept]) & 0xC0U) == 0x80)
        --kept;
    std::u32string characters = DecodeUtf8(text.substr(0, kept));
    for (char32_t& character : characters)
        if (character < U' ' || character == U'\x7F')
            character = U'?';
    std::string clipped = EncodeUtf8(characters);
    if (kept < text.size())
        clipped += fmt::format("... ({} bytes in all)", text.size());
    return clipped;
}

} // namespace fangrove
