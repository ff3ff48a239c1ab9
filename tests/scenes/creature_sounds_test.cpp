#include "scenes/continent/creature_templates.h"
#include "scenes/continent/sound_sources.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace fangrove {
namespace {

using namespace testing;

class CreatureSoundsTest : public Test, public TestRuntime {};

TEST_F(CreatureSoundsTest, ADeckDealsEveryVariantOnceBeforeAnyTwice) {
    for (const int variants : {1, 2, 4}) {
        VariantDeck deck(variants);
        std::vector<int> dealt;
        for (int deal = 0; deal < 3 * variants; ++deal)
            dealt.push_back(deck.Deal());
        for (int round = 0; round < 3; ++round) {
            const auto first = dealt.begin() + round * variants;
            EXPECT_THAT(std::set(first, first + variants), SizeIs(variants)) << variants;
        }
        EXPECT_THAT(dealt, Each(AllOf(Ge(0), Lt(variants))));
    }
}

/// A creature has a fresh copy of its sounds each time that it spawns, and wakes only once.
TEST_F(CreatureSoundsTest, FreshCopiesWakeWithBothVariants) {
    Build([] {});
    const Template<SnakeMedia> media = SnakeMediaTemplate(0);
    std::vector<SnakeMedia*> copies;
    for (int copy = 0; copy < 8; ++copy)
        copies.push_back(&Scene::Instantiate(media));
    RunFrames();

    std::map<std::string, int> wakes;
    for (SnakeMedia* copy : copies)
        ++wakes[copy->wakeupSound->PlayAudio()->clip->Name()];
    EXPECT_THAT(wakes,
                ElementsAre(Pair(EndsWith("wake_1.ogg"), 4), Pair(EndsWith("wake_2.ogg"), 4)));
}

} // namespace
} // namespace fangrove
