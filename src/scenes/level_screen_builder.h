#pragma once

namespace fangrove {

class Camera;
class CameraControl;
class OverlayScreen;
class PlayerControl;

struct LevelScreenSettings {
    /// Chooses the loading picture.
    int continentIndex = 0;
    bool useMeshGUI = true;
};

/// Adds a continent's level screen, with its camera, meshes, sounds and loading picture, and makes
/// it the player's. Call it once the world's camera exists, so that it draws on top.
OverlayScreen& AddLevelScreen(const LevelScreenSettings& settings, PlayerControl& player,
                              CameraControl& walker, Camera& worldCamera);

} // namespace fangrove
