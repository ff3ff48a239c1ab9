/*
 * Checks sound in two ways. Synthetic tones go straight into CutFinder to settle which endings
 * count as a cut. A whole run of Listen writes into a temporary folder, and the second test reads
 * back mix.wav's header and the rows of sounds.tsv and holds them against the Heard that Listen
 * returned. The plays counted from those rows then serve the checks on the course of the game and
 * on the variants found among the assets.
 */
#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/listening/listening.h"
#include "playtest/listening/recorder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>

namespace fangrove {
namespace {

using namespace testing;

constexpr int rate = AudioSource::sampleRate;

/// A second of a 440 Hz tone at `level` dBFS that is shaped from its half-way mark on, then a
/// second of silence.
std::vector<float> ToneThatEnds(double level, const std::function<double(double)>& shape) {
    // Samples are interleaved, left then right with the same value, so the two seconds come to 4 *
    // rate floats.
    std::vector<float> stereo;
    for (int frame = 0; frame < 2 * rate; ++frame) {
        const double seconds = static_cast<double>(frame) / rate;
        // The shape is given the time since the half-way mark. The clamp matters for shapes that
        // cross zero: `linear` is -1 at 1.5 seconds, which without it would bring the tone back at
        // full level with its phase turned over.
        const double gain = seconds < 0.5 ? 1 : std::max(shape(seconds - 0.5), 0.0);
        const double wave = std::sin(2 * std::numbers::pi * 440 * seconds);
        // Decibels become an amplitude: -12 gives about 0.25 and -40 gives 0.01.
        const auto sample = static_cast<float>(std::pow(10, level / 20) * gain * wave);
        stereo.insert(stereo.end(), {sample, sample});
    }
    return stereo;
}

TEST(CutFinderTest, FindsASoundStoppedDeadButNotOneThatFades) {
    const auto stops = [](double) { return 0.0; };
    const auto linear = [](double seconds) { return 1 - seconds / 0.5; };
    // Falls to an eighth after 0.05 seconds and to zero at 0.1, so it is quick and starts from
    // full level, yet has no step in it.
    const auto cube = [](double seconds) { return std::pow(1 - seconds / 0.1, 3); };
    const auto ringsOn = [](double seconds) { return std::exp(-seconds / 0.05); };
    struct Case {
        double level;
        std::function<double(double)> shape;
        bool cut;
    };
    // The same dead stop is a cut at -28 dBFS but not at -40, so the finder's threshold must lie
    // between the two.
    for (const auto& [level, shape, cut] : std::vector<Case>{{-12, stops, true},
                                                             {-28, stops, true},
                                                             {-40, stops, false},
                                                             {-6, linear, false},
                                                             {0, cube, false},
                                                             {-12, ringsOn, false}}) {
        CutFinder finder(rate);
        finder.Hear(ToneThatEnds(level, shape));
        if (cut) {
            // An assertion rather than an expectation, because front() on an empty list is
            // undefined.
            ASSERT_THAT(finder.Cuts(), SizeIs(1)) << level;
            EXPECT_NEAR(finder.Cuts().front().seconds, 0.5, 0.002);
            EXPECT_NEAR(finder.Cuts().front().from, level, 1);
        } else {
            EXPECT_THAT(finder.Cuts(), IsEmpty()) << level;
        }
    }
}

struct Row {
    double time;
    std::string name;
    float volume;
    float pitch;
};

std::vector<Row> ReadSounds(const std::filesystem::path& path, std::string& header) {
    std::ifstream in(path);
    std::getline(in, header);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        const auto fields = Split(line, "\t");
        EXPECT_THAT(fields, SizeIs(4)) << line;
        // The expectation above has already failed the test but does not leave the function.
        // Skipping the row keeps the unchecked fields[1] from reading past a short one.
        if (fields.size() != 4)
            continue;
        const auto number = [&](int column) { return std::stod(std::string(fields.at(column))); };
        rows.push_back({number(0), std::string(fields[1]), static_cast<float>(number(2)),
                        static_cast<float>(number(3))});
    }
    return rows;
}

/// The variants that the assets hold of each family, such as sounds/coin_tick.
std::map<std::string, std::set<std::string>> VariantsOnDisk() {
    // The part before the last number is the family: sounds/rattlesnake_wake_1 belongs to
    // sounds/rattlesnake_wake. A name without a number at its end, such as sounds/level_won, has
    // no family and is left out.
    const std::regex variant(R"((.*)_\d+)");
    std::map<std::string, std::set<std::string>> families;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Locate() / "sounds")) {
        const std::string name = "sounds/" + entry.path().stem().string();
        if (std::smatch match; std::regex_match(name, match, variant))
            families[match[1]].insert(name);
    }
    return families;
}

/// A continent, as `playtest listen --continent 1` plays it.
TEST(ListenTest, WritesTheMixAndEverySoundThatStartedAndEveryVariantIsHeard) {
    const TemporaryFolder folder;
    const Heard heard = Listen({.folder = folder.path / "mix", .continents = {0}}, [](auto&) {});
    EXPECT_GT(heard.seconds, 60);
    EXPECT_THAT(heard.cuts, IsEmpty());

    std::ifstream wav(folder.path / "mix" / "mix.wav", std::ios::binary);
    std::array<char, 44> header{};
    wav.read(header.data(), header.size());
    // Reads a little-endian number from the header. The value starts at zero, so a field of two
    // bytes fills just the low half, which holds on a little-endian machine.
    const auto field = [&](int at, int bytes) {
        std::uint32_t value = 0;
        std::memcpy(&value, header.data() + at, bytes);
        return value;
    };
    EXPECT_EQ(std::string_view(header.data(), 4), "RIFF");
    EXPECT_EQ(std::string_view(header.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(field(20, 2), 1U) << "PCM";
    EXPECT_EQ(field(22, 2), 2U) << "channels";
    EXPECT_EQ(field(24, 4), static_cast<std::uint32_t>(rate));
    EXPECT_EQ(field(34, 2), 16U) << "bits";
    EXPECT_EQ(std::string_view(header.data() + 36, 4), "data");
    EXPECT_EQ(field(40, 4), std::filesystem::file_size(folder.path / "mix" / "mix.wav") - 44);
    // A frame takes four bytes, two channels of 16 bits, so the size of the data divided by 4 and
    // by the rate is the length in seconds.
    EXPECT_NEAR(field(40, 4) / 4.0 / rate, heard.seconds, 1e-3);

    std::string columns;
    const auto rows = ReadSounds(folder.path / "mix" / "sounds.tsv", columns);
    EXPECT_EQ(columns, Recorder::soundsHeader);
    ASSERT_THAT(rows, SizeIs(heard.sounds));
    double last = 0;
    std::map<std::string, int> plays;
    for (const Row& row : rows) {
        EXPECT_GE(row.time, last) << row.name;
        last = row.time;
        EXPECT_TRUE(std::filesystem::exists(Assets::Locate() / (row.name + ".ogg"))) << row.name;
        EXPECT_THAT(row.volume, AllOf(Ge(0), Le(1))) << row.name;
        EXPECT_THAT(row.pitch, AllOf(Gt(0.5F), Lt(2))) << row.name;
        ++plays[row.name];
    }
    EXPECT_LE(last, heard.seconds);
    // It fled once, was bitten once, won and went back to the map, whose music came last.
    for (const std::string name : {"sounds/outcome_fled", "sounds/outcome_bitten"})
        EXPECT_EQ(plays[name], 1) << name;
    EXPECT_EQ(plays["sounds/level_won"], 1);
    // Rows are in order of time, so the last match is the latest. A sound that was not played
    // gives -1, which makes the comparison below fail if the menu music is missing.
    const auto lastOf = [&](std::string_view name) {
        double time = -1;
        for (const Row& row : rows)
            time = row.name == name ? row.time : time;
        return time;
    };
    EXPECT_GT(lastOf("sounds/menu_music"), lastOf("sounds/level_won"));

    for (const auto& [family, variants] : VariantsOnDisk()) {
        int familyPlays = 0;
        for (const std::string& variant : variants)
            familyPlays += plays[variant];
        // A family played fewer than eight times is passed over, since a variant missing from so
        // few plays proves little.
        if (familyPlays < 8)
            continue;
        for (const std::string& variant : variants)
            EXPECT_GT(plays[variant], 0) << variant << " of " << familyPlays;
    }
    // A creature wakes but once, with either sound.
    EXPECT_GT(plays["sounds/rattlesnake_wake_1"], 0);
    EXPECT_GT(plays["sounds/rattlesnake_wake_2"], 0);

    // The mouth hisses at each strike and whenever it opens in between, always alike.
    std::set<std::pair<float, float>> hisses;
    // The set keeps distinct pairs of volume and pitch, so a single element at the end means that
    // all the hisses were alike, at pitch 1 and whatever volume.
    for (const Row& row : rows)
        if (row.name == "sounds/rattlesnake_mouth")
            hisses.emplace(row.volume, row.pitch);
    EXPECT_GT(plays["sounds/rattlesnake_mouth"], plays["sounds/rattlesnake_strike_start"]);
    EXPECT_THAT(hisses, ElementsAre(Pair(_, 1)));
}

} // namespace
} // namespace fangrove
