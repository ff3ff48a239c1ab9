#pragma once

#include "gameplay/creatures/creature.h"

#include <vector>

namespace fangrove {

/// A place on the path where a snake or a spider can appear.
class SnakeEvent : public Component {
public:
    using List = std::vector<Handle<SnakeEvent>>;

    /// One is drawn at each spawn. Without any, `snake` is a creature placed in the scene, which is
    /// hidden between encounters instead of being destroyed.
    std::vector<Template<Creature>> creatureTemplates;
    Handle<Creature> snake;
    /// Along the walk, from 0 to 1.
    float location = 0;
    /// The events that may follow this one.
    List snakeLinks;
    List spiderLinks;
    /// Never the first of a level that starts past its first event.
    bool hangPos = false;
    bool isSpiderEvent = false;

    void Spawn();
    /// Fades the creature out, and says so.
    void Remove();
    /// Fades the creature out without a word, as when another event's encounter begins.
    void FadeOut();

    void LinkTo(SnakeEvent& successor);
    bool HasLinks() const { return !snakeLinks.empty() || !spiderLinks.empty(); }
    /// Whether it is switched on, and so may be chosen.
    bool IsAvailable() const;
};

} // namespace fangrove
