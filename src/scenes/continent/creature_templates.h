#pragma once

#include "gameplay/creatures/creature.h"
#include "gameplay/creatures/creature_media.h"

#include <array>
#include <string>

// Each of these loads all that its template needs at once, so that a spawn reads no file.
namespace fangrove {

/// The type ids of a continent's two snakes, and of its spider.
std::array<int, 2> SnakesOf(int continentIndex);
int SpiderOf(int continentIndex);
std::string SpeciesModelPath(int typeId);

/// A snake has no media of its own: it takes the player's default.
Template<Creature> SnakeTemplate(int typeId);
Template<SnakeMedia> SnakeMediaTemplate(int continentIndex);
Template<Creature> SpiderTemplate(int continentIndex);

} // namespace fangrove
