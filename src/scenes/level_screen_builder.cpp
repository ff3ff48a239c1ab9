/*
 * Assembles the level screen over a continent: its HUD camera, sounds, pictures, mesh interface
 * and loading screen. AddLevelScreen creates the OverlayScreen, fills it from the helpers above
 * it, and joins it to the player and walker that the caller has already made. The setting
 * useMeshGUI is passed down to the pictures and the loading screen, but the mesh HUD is built in
 * either case. Pictures come before the mesh HUD, which is given them.
 */
#include "scenes/level_screen_builder.h"

#include "gameplay/player_control.h"
#include "gameplay/walker/camera_control.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "scenes/menus/loading_scenes.h"
#include "scenes/mesh_hud_builder.h"
#include "screens/level/overlay_screen.h"
#include "screens/loading/prolonged_loading_screen.h"

#include <fmt/core.h>

namespace fangrove {
namespace {

// These counts must match the numbered files in the assets. Coin frames are numbered from 0, so 16
// means coin_0 to coin_15, while the sounds are numbered from 1, so 6 ticks mean coin_tick_1 to
// coin_tick_6.
constexpr int coinFrames = 16;
constexpr int coinTicks = 6;
constexpr int catchSounds = 3;
/// A little under full volume: the ribbon comes in half a second after the coin shower, and on a
/// treasure dug up on the walk the music plays on at full beneath them both, and their sum must
/// stay under the mix's peak ceiling.
constexpr float ribbonVolume = 0.85F;

/// A level shows only a few of these, and never during a fight.
TexturePtr BoxPicture(const std::string& name) {
    // LoadOverlayPictures asks for all thirteen boxes at once while the level is being built, so
    // decoding them ahead would add work for boxes that may never be drawn.
    return Assets::LoadTexture("interface/overlay_" + name, Assets::Decode::WhenDrawn);
}

TexturePtr Picture(std::string_view name) {
    return Assets::LoadTexture(fmt::format("interface/{}", name));
}

void LoadOverlayPictures(InGameOnGUIElements& pictures) {
    pictures.levelLostOverlay = BoxPicture("level_lost");
    pictures.levelWonOverlay = BoxPicture("level_won");
    pictures.outcomeEscapedOverlay = BoxPicture("snake_escaped");
    pictures.outcomeWonOverlay = BoxPicture("snake_caught");
    pictures.outcomeBittenOverlay = BoxPicture("snake_bitten");
    pictures.outcomeSpiderEscapedOverlay = BoxPicture("spider_escaped");
    pictures.outcomeSpiderWonOverlay = BoxPicture("spider_caught");
    pictures.outcomeSpiderBittenOverlay = BoxPicture("spider_bitten");
    pictures.treasureFoundBasicAfricaOverlay = BoxPicture("treasure_africa");
    pictures.treasureFoundBasicAustraliaOverlay = BoxPicture("treasure_australia");
    pictures.treasureFoundRandomOverlay = BoxPicture("treasure_random");
    pictures.treasureElsewhereOverlay = BoxPicture("treasure_elsewhere");
    pictures.treasureMapOverlay = BoxPicture("treasure_map");
    // The cross is no box: its file name lacks the overlay_ prefix, and it keeps the default
    // decoding.
    pictures.treasureMarkingCross = Picture("map_cross");
}

// Loads the pictures whichever interface is in use, since the mesh HUD is built from this same
// object. The setting only changes when the continue, retry, dig and map buttons are decoded.
InGameOnGUIElements& AddPictures(SceneObject& object, bool useMeshGUI) {
    auto& pictures = object.Add<InGameOnGUIElements>();
    // The mesh interface draws these buttons from sheets of its own.
    const auto drawnOnlyImmediately =
        useMeshGUI ? Assets::Decode::WhenDrawn : Assets::Decode::Ahead;
    LoadOverlayPictures(pictures);

    pictures.snakeIconTextureEmpty = Picture("encounter_empty");
    pictures.snakeIconTextureSuccess = Picture("encounter_success");
    pictures.snakeIconTextureFail = Picture("encounter_fail");
    pictures.serumTex = Picture("serum");
    pictures.coinTex = Picture("coin");
    // The order of the list is the order of the frames, so a frame's number is also its index
    // here.
    for (int frame = 0; frame < coinFrames; ++frame)
        pictures.coinTexes.push_back(Picture(fmt::format("coin_{}", frame)));
    pictures.placeFingerArrowsTexture = Picture("finger_arrows");
    pictures.dangerTex = Picture("danger");
    pictures.dangerOverlayTint = {0.75F, 0.04F, 0.02F};
    pictures.achievementsBackgroundColor = Color::Black(0.94F);

    // Without a decoding mode of its own, the back button is loaded alike for both interfaces.
    pictures.backButton = ButtonPictures::Load("interface/button_back");
    pictures.continueButton =
        ButtonPictures::Load("interface/button_continue", drawnOnlyImmediately);
    pictures.retryButton = ButtonPictures::Load("interface/button_retry", drawnOnlyImmediately);
    pictures.digButton = ButtonPictures::Load("interface/button_dig", drawnOnlyImmediately);
    pictures.mapButton = ButtonPictures::Load("interface/button_map", drawnOnlyImmediately);
    return pictures;
}

// Adds one source for each file and returns them in order, the file ending in _1 at index 0. A
// count of 0 gives an empty list.
std::vector<Handle<AudioSource>> AddNumberedSounds(SceneObject& parent, std::string_view name,
                                                   int count) {
    std::vector<Handle<AudioSource>> sources;
    for (int number = 1; number <= count; ++number)
        sources.emplace_back(AddSound(parent, fmt::format("{}_{}", name, number)));
    return sources;
}

LevelSounds AddSounds(SceneObject& parent) {
    AudioSource& ribbon = AddSound(parent, "achievement_ribbon");
    ribbon.volume = ribbonVolume;
    // Built by hand and not by AddVariedSound, so its first variant and its pitch range stay at
    // SoundSource's defaults.
    auto& caught = parent.Add<SoundSource>();
    caught.cycleAutomaticly = false;
    // One less than catchSounds, as in AddVariedSound, so the two must change together.
    caught.maxIndexStep = 2;
    caught.sources = AddNumberedSounds(parent, "outcome_caught", catchSounds);

    // The initialisers must keep the order in which LevelSounds declares its members, and they run
    // in that order. The ribbon and the catch sounds are prepared above because they need settings
    // beyond their clips.
    return {.audioChickenPaused = AddSound(parent, "outcome_fled"),
            .audioLevelWon = AddSound(parent, "level_won"),
            .audioLevelLost = AddSound(parent, "level_lost"),
            .audioOutcomeWon = caught,
            .audioOutcomeBitten = AddSound(parent, "outcome_bitten"),
            .audioOutcomeChicken = AddSound(parent, "outcome_escaped"),
            .audioMapFound = AddSound(parent, "map_found"),
            .audioTreasureFound = AddSound(parent, "treasure_found"),
            .audioTreasureElsewhere = AddSound(parent, "treasure_elsewhere"),
            .audioPreCounts = AddNumberedSounds(parent, "coin_tick", coinTicks),
            .audioPostCountSmall = AddSound(parent, "coins_small"),
            .audioPostCountMedium = AddSound(parent, "coins_medium"),
            .audioPostCountBig = AddSound(parent, "coins_big"),
            .audioCoinShower = AddSound(parent, "coin_shower"),
            .audioAchievementAnnounce1 = ribbon,
            .audioAchievementAnnounce2 = AddSound(parent, "achievement_fanfare")};
}

} // namespace

OverlayScreen& AddLevelScreen(const LevelScreenSettings& settings, PlayerControl& player,
                              CameraControl& walker, Camera& worldCamera) {
    hudCanvas.AddCamera(false);
    SceneObject& object = Scene::AddObject("LevelScreen");
    auto& screen = object.Add<OverlayScreen>();
    screen.player = player;
    screen.camControl = walker;
    // Only the world's camera goes in this list; the HUD's own, added above, is left out.
    screen.cameras = {worldCamera};
    screen.useMeshGUI = settings.useMeshGUI;
    screen.sounds = AddSounds(object.AddChild("Sounds"));
    screen.onGUIElements = AddPictures(object, settings.useMeshGUI);
    // The mesh HUD takes the pictures by reference from the screen, so onGUIElements must be set
    // before this line.
    screen.meshGUI = AddMeshHud(object, *screen.onGUIElements);
    // The card's meshes hang from an anchor at the centre of the canvas. The anchor is made even
    // without the mesh interface, in which case the loading screen does not use it.
    screen.loadingScreen = AddProlongedLoadingScreen(
        hudCanvas, AddHudAnchor(object, "LoadingPicture", Canvas::whole.Center()),
        settings.continentIndex, settings.useMeshGUI);
    // Completes the link in both directions: the screen has known the player since its creation,
    // and the player now knows the screen.
    player.overlays = screen;
    return screen;
}

} // namespace fangrove
