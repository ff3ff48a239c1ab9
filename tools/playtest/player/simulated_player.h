#pragma once

#include "playtest/player/level_player.h"
#include "scenes/scene_settings.h"

namespace fangrove {

/// Plays the whole game, by the pointer alone.
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(Runtime& runtime, Skill skill = {})
        : hand(runtime), level(hand, skill) {}

    Hand hand;
    LevelPlayer level;

    /// From any screen, until the map takes touches. A level under way is played to its end.
    void GoToMap();
    /// Opens a locked level's preview, buys it if the coins allow, and closes the preview again.
    bool TryBuy(int levelId);
    /// From the map, through whatever comes first, to the first frame of an unlocked level.
    void StartLevel(int levelId);
    /// A continent or the whole World Tour, and back to the map. Says whether it was won.
    bool PlayLevel(int levelId);

private:
    void PassInterlude();
};

/// Registers the scenes and opens one that holds little but the controller.
void OpenBlackScene(Runtime& runtime, const SceneSettings& settings);
/// The same, and then straight to a continent, as though it had been chosen on the map.
/// The scene is built but has not started, so its settings can still be changed.
void OpenContinent(Runtime& runtime, const SceneSettings& settings, int continentIndex);

} // namespace fangrove
