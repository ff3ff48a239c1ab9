/*
 * Checks how the log escapes awkward text and which file a line goes to. Both tests write through
 * static Log calls, so where a line ends up depends on which LogCapture or LogFile is alive when
 * it is written.
 */
#include "platform/core/log.h"
#include "platform/storage/temporary_folder.h"
#include "support/log_capture.h"
#include "support/log_file.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace fangrove {
namespace {

using testing::ElementsAre;

TEST(Log, WritesControlCharactersAndBytesThatAreNotUtf8AsEscapes) {
    struct Case {
        std::function<void()> write;
        const char* line;
    };
    // The 8 in the second case counts the NUL: "nul", the NUL, "del" and 7F. Without a length, the
    // string would end at the NUL.
    const Case cases[] = {
        {[] { Log::Error("path={}", "a\x1B[2Jb\x07"); }, R"(path=a\x1B[2Jb\x07)"},
        {[] { Log::Error("{}", std::string("nul\0del\x7F", 8)); }, R"(nul\x00del\x7F)"},
        // A control character of the second set, written as UTF-8.
        {[] {
             // The literal is split because a hex escape takes in all the hex digits after it, so
             // the 31 would become part of the number.
             Log::Error("{}", "\xC2\x9B"
                              "31m");
         },
         R"(\u009B31m)"},
        {[] { Log::Error("{}", "stray\xFF, cut\xE6\x88, overlong\xC0\xAF"); },
         R"(stray\xFF, cut\xE6\x88, overlong\xC0\xAF)"},
        {[] { Log::Error("{}", "成就 ✓"); }, "成就 ✓"},
        // The message's own line breaks and tabs stay; those of a text put into it do not.
        {[] { Log::Error("two\tcolumns\nname={} at {}", "a\nb\tc\r", 3); },
         "two\tcolumns\nname=a\\nb\\tc\\x0D at 3"},
        {[] { Log::Write(Log::Level::Error, "own\nline\x1B"); }, "own\nline\\x1B"},
    };
    for (const Case& test : cases) {
        // A new capture for each case keeps the errors of the cases before it out of the
        // comparison.
        const LogCapture log;
        test.write();
        EXPECT_THAT(log.errors, ElementsAre(test.line));
    }
}

TEST(Log, WritesToOneFileAtATimeAndToNoneOnceItIsClosed) {
    const TemporaryFolder folder;
    const auto read = [&](const char* name) {
        std::ifstream file(folder.path / name);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    };
    {
        const LogFile first(folder.path / "first.log");
        Log::Info("one");
        // Opened while the first file is still alive, so "two" must go to the second alone.
        const LogFile second(folder.path / "second.log");
        Log::Info("two");
    }
    Log::Info("three");
    using testing::HasSubstr;
    using testing::Not;
    EXPECT_THAT(read("first.log"),
                testing::AllOf(HasSubstr(" info: one\n"), Not(HasSubstr("two"))));
    EXPECT_THAT(read("second.log"),
                testing::AllOf(HasSubstr(" info: two\n"), Not(HasSubstr("three"))));
}

} // namespace
} // namespace fangrove
