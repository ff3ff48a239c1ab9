/*
 * Picks a playtest command by the first word of the command line and runs it with the remaining
 * arguments. Run turns the outcome into the exit status: 2 for a mistake in the arguments, failure
 * when any error was logged, and success otherwise. Commands report trouble by throwing or by
 * logging an error, and both end up in the same count.
 */
#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "playtest/commands.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace fangrove {
namespace {

struct Command {
    std::string_view name;
    void (*run)(Arguments&);
    std::string_view usage;
};

// Serves both the lookup and the usage text, so an entry here is all that a new command needs in
// this table to be found and listed.
constexpr std::array commands{
    Command{"level", RunLevel,
            "N [--fast] [--once]\n"
            "    Plays continent N (1 to 5) over and over in a window, with no frame cap. --fast\n"
            "    picks that quality level; --once plays it once and prints the frame times."},
    Command{"shots", RunShots,
            "DIR [--size WxH] [--release R] [--immediate] [--only GROUP]\n"
            "    Writes a picture of every screen, overlay, continent and creature."},
    Command{"tour", RunTour,
            "[--seed N] [--release R] [--immediate]\n"
            "    Plays from an empty save until the World Tour is won, drawing nothing. Fails\n"
            "    when it loses five levels in a row."},
    Command{"monkey", RunMonkey,
            "[--seed N] [--frames N]\n"
            "    Feeds random input, starting from empty, rich and nonsensical saves."},
    Command{"kill", RunKill,
            "[--times N]\n"
            "    Kills the game at random moments, and checks each save that it leaves."},
    Command{"memory", RunMemory,
            "[--leak MiB]\n"
            "    Checks that memory stays flat over 100 scene changes once it has stopped rising.\n"
            "    --leak keeps that much more at every change, which the check must catch."},
    Command{"balance", RunBalance,
            "[--seeds N]\n"
            "    Prints the win rates and the stars by reaction time and continent."},
    Command{"listen", RunListen,
            "DIR [--continent N] [--seed N]\n"
            "    Plays the continents, or one, fleeing once and bitten once in each, and writes\n"
            "    the mix to DIR/mix.wav and each sound that starts to DIR/sounds.tsv."},
    Command{"layout", RunLayout,
            "FILE [--trace]\n"
            "    Prints a layout file's records as a tree, with their frames and colours."},
};

constexpr int usageStatus = 2;

// Takes the arguments by value because they are used up along the way: for "listen out", the name
// is taken here and "out" is left for RunListen.
int Run(Arguments arguments) {
    int errors = 0;
    // Stands outside the try block so that it still listens while a failure is logged below. A
    // command that logs an error but returns normally fails as well.
    const Log::Listener listener(
        [&](Log::Level level, std::string_view) { errors += level == Log::Level::Error ? 1 : 0; });
    try {
        const std::string name = arguments.TakeWord("a command");
        const auto* command = std::ranges::find(commands, name, &Command::name);
        if (command == commands.end())
            throw UsageError("There is no command " + name);
        command->run(arguments);
    } catch (const UsageError& mistake) {
        fmt::print(stderr, "{}\n\n", mistake.what());
        for (const Command& command : commands)
            fmt::print(stderr, "playtest {} {}\n", command.name, command.usage);
        return usageStatus;
    } catch (const std::exception& failure) {
        // Logging is what makes the run fail: the listener counts this error, and the status below
        // follows from the count.
        Log::Error("{}", failure.what());
    }
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace fangrove

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): only printing can throw.
    // Comes first, before the arguments are copied and any command allocates.
    fangrove::KeepHeapSmall();
    // Skips the program's own name, so the first word is the command.
    return fangrove::Run(fangrove::Arguments({argv + 1, argv + argc}));
}
