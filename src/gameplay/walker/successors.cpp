/*
 * Draws at random the events that may come after a given one, from its snake links and its spider
 * links. Both selectors start from copies of the two lists, stripped of empty and unavailable
 * links. The single draw leaves its copies whole and repeats until an event fits. The multiple
 * draw takes each candidate out of its copy, so that its loop ends with enough events or with two
 * empty pools.
 */
#include "gameplay/walker/successors.h"

#include "platform/core/random.h"
#include "platform/core/text.h"

#include <algorithm>
#include <utility>

namespace fangrove {

namespace {

SnakeEvent::List Available(SnakeEvent::List links) {
    std::erase_if(links, [](const auto& event) { return !event || !event->IsAvailable(); });
    return links;
}

SnakeEvent& TakeAtRandom(SnakeEvent::List& pool) {
    const int index = Random::Range(0, static_cast<int>(pool.size()));
    // The last handle fills the gap, so nothing is shifted; the order is lost, which a random draw
    // does not mind. The pool must not be empty.
    SnakeEvent& taken = *std::exchange(pool[index], Handle(pool.back()));
    pool.pop_back();
    return taken;
}

} // namespace

SnakeEvent* SelectRandomSuccessor(const SnakeEvent& source, float snakeChance) {
    const SnakeEvent::List snakes = Available(source.snakeLinks);
    const SnakeEvent::List spiders = Available(source.spiderLinks);
    const auto canLead = [](const SnakeEvent::List& pool) {
        return std::ranges::any_of(pool, [](const auto& event) { return !event->hangPos; });
    };
    if (!canLead(snakes) && !canLead(spiders))
        return nullptr;
    // A hanging position is drawn again from the start, kind and all, so that it does not hand its
    // share to the other events of its kind.
    while (true) {
        const bool drawsSnake = Random::Value() < snakeChance;
        const SnakeEvent::List& drawn = drawsSnake ? snakes : spiders;
        // The test before the loop ensures that one of the pools can lead. At a chance of 0.5,
        // with half the snakes hanging and no spider hanging, a turn yields a snake 1/4 of the
        // time and a spider 1/2, and else repeats, so snakes end with 1/3.
        const SnakeEvent::List& pool = canLead(drawn) ? drawn : drawsSnake ? spiders : snakes;
        SnakeEvent& event = *Random::Pick(pool);
        if (!event.hangPos)
            return &event;
    }
}

SnakeEvent::List SelectRandomSuccessors(const SnakeEvent& source, int max, float snakeChance) {
    SnakeEvent::List snakes = Available(source.snakeLinks);
    SnakeEvent::List spiders = Available(source.spiderLinks);
    bool luck = Random::Value() < snakeChance;
    Log::Info("Snake luck: {}", FormatBool(luck));
    if (spiders.empty())
        Log::Info("Out of spiders, force snake selection");

    SnakeEvent::List chosen;
    while (std::ssize(chosen) < max) {
        if (snakes.empty() && spiders.empty()) {
            Log::Warning("No more snakes and spiders. Stopping successor search with: {}",
                         chosen.size());
            return chosen;
        }
        const bool picksSnake = spiders.empty() || (luck && !snakes.empty());
        SnakeEvent::List& pool = picksSnake ? snakes : spiders;
        SnakeEvent& candidate = TakeAtRandom(pool);
        // The first candidate passes, as there is nothing to compare it with. A refused one is
        // gone for good: the chosen list only grows, so it could not pass later. The luck is kept,
        // so the same kind is tried again while it lasts.
        if (IsLinkOfAll(candidate, chosen)) {
            chosen.emplace_back(candidate);
            luck = Random::Value() < snakeChance;
            Log::Info("Selected {}, new snake luck: {}", picksSnake ? "Snake" : "Spider",
                      FormatBool(luck));
        }
        if (pool.empty())
            Log::Info("Ran out of {}", picksSnake ? "snakes" : "spiders");
    }
    Log::Info("Found sufficient successors");
    return chosen;
}

bool IsLinkOf(const SnakeEvent& event, const SnakeEvent& source) {
    const auto isEvent = [&](const auto& link) { return link.Get() == &event; };
    return std::ranges::any_of(source.snakeLinks, isEvent) ||
           std::ranges::any_of(source.spiderLinks, isEvent);
}

bool IsLinkOfAll(const SnakeEvent& event, const SnakeEvent::List& sources) {
    return std::ranges::all_of(sources,
                               [&](const auto& source) { return IsLinkOf(event, *source); });
}

} // namespace fangrove
