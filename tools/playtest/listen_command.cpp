/*
 * Turns the command line into a Listening, prints each step as the recording reports it, then sums
 * up the length of the mix, the number of sounds and each cut to silence.
 */
#include "playtest/commands.h"
#include "playtest/listening/listening.h"

namespace fangrove {

void RunListen(Arguments& arguments) {
    Listening listening{.seed = static_cast<std::uint32_t>(arguments.TakeNumber("--seed", 1))};
    if (const auto continent = arguments.TakeOption("--continent")) {
        // Continents count from 1 on the command line and from 0 in the list, so --continent 3
        // plays index 2.
        listening.continents = {Arguments::ToNumber(*continent, 1, Levels::continentCount) - 1};
    } else {
        for (int index = 0; index < Levels::continentCount; ++index)
            listening.continents.push_back(index);
    }
    listening.folder = arguments.TakeWord("a folder");
    arguments.Finish();

    const Heard heard =
        Listen(listening, [](const std::string& step) { fmt::print("{}\n", step); });
    fmt::print("Wrote {:.0f} s of mix and {} sounds to {}\n", heard.seconds, heard.sounds,
               listening.folder.string());
    if (heard.cuts.empty())
        fmt::print("It never cuts to silence\n");
    for (const CutFinder::Cut& cut : heard.cuts)
        fmt::print("It cuts to silence at {:.3f} s, from {:.0f} dBFS\n", cut.seconds, cut.from);
}

} // namespace fangrove
