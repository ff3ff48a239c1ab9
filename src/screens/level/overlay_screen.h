#pragma once

#include "gameplay/level_overlays.h"
#include "screens/level/achievement_overlay.h"
#include "screens/level/level_sounds.h"
#include "screens/level/mesh_hud.h"
#include "screens/menu_screen.h"

#include <optional>

namespace fangrove {

class Camera;
class CameraControl;
class Creature;
class ImmediateHud;
class ProlongedLoadingScreen;

/// The screen of a level: the display over the walk and the fight, and the overlays that follow an
/// outcome, the level's end or a dig. It runs their logic and keeps a LevelState; from that, a
/// HudFrame is composed for MeshHud or ImmediateHud to draw. Its buttons are in
/// overlay_screen_buttons.cpp.
class OverlayScreen : public MenuScreen, public LevelOverlays {
public:
    using OverlayType = fangrove::OverlayType;
    enum class TargetScene { Menu, Next, Same, Unset };

    Handle<PlayerControl> player;
    Handle<CameraControl> camControl;
    Handle<ProlongedLoadingScreen> loadingScreen;
    bool useMeshGUI = true;
    Handle<InGameContainer> meshGUI;
    Handle<InGameOnGUIElements> onGUIElements;
    LevelSounds sounds;
    /// Their field of view narrows from `fovBase` to `fovDanger` as the danger grows.
    std::vector<Handle<Camera>> cameras;
    float fovBase = 28.5F;
    float fovDanger = 24;
    /// Names the current path event, for tuning.
    bool drawEventName = false;

    void SnakeWon() override;
    void SnakeEscaped() override;
    void SnakeBitten() override;
    void SnakeChicken() override { Show(OverlayType::ChickenPaused); }
    void LevelWon() override { Show(OverlayType::LevelWon); }
    void LevelLost() override { Show(OverlayType::LevelLost); }
    /// Throws when the amount is negative.
    void AddMoneyAward(int amount) override;
    void CheckAchievements() override;
    void TryCheckButtons() override { CheckDefaultButtons(); }
    bool IsPressingButton() const override { return MenuScreen::IsPressingButton(); }
    bool IsModal() const override { return hasGoneBack || IsFadingOut(); }
    void FadeToMainMenu() override { FadeTo(TargetScene::Menu); }
    void FadeToNextLevel() override { FadeTo(TargetScene::Next); }

    /// Replaces the current overlay. `delay` is the length of the shout-out.
    void Show(OverlayType type, float delay = OverlayTimeline::overlayDefaultDelay);

    const LevelState& State() const { return state; }
    OverlayType CurrentOverlay() const { return state.overlay.curOverlay; }
    /// The opacity of the current overlay's box and items.
    float OverlayAlpha() const { return state.overlay.OverlayAlpha(); }
    /// What the latest frame showed.
    const HudFrame& Frame() const { return frame; }
    bool IsAnnouncing() const { return achievements && achievements->DisplayingItems(); }
    /// Of the current encounter, or null.
    const Creature* GetCreature() const;
    /// A quest is running and its treasure lies on this level.
    bool IsQuestButtonsAvailable() const;

    /// The whole screen: a tap hurries the overlay along.
    const Button& OverlayButton() const { return overlayBtn; }
    const Button& BackButton() const { return backBtn; }
    const Button& DigButton() const { return digBtn; }
    const Button& MapButton() const { return mapBtn; }
    const Button& ContinueButton() const { return continueBtn; }
    const Button& RetryButton() const { return retryBtn; }

private:
    void Start() override;
    void Update() override;
    void MenuUpdate() override {}
    void LateUpdate() override;
    void OnGUI() override;

    void AdvanceTimers();
    void AdvanceCompletion();
    void PlayDueSounds();
    void PlayOpeningSound();
    void RemoveOverlay();
    void FinishWonLevel();
    void FadeTo(TargetScene target);
    void LeaveScene();
    void UpdateFieldOfView();
    void CheckSchedule();
    void DrawImmediateHud(const ImmediateHud& hud) const;

    void BuildButtons();
    void ButtonClicked(const Button& btn) override;
    bool IsBackButtonEnabled() const { return !state.overlay.HasBox() && !hasGoneBack; }
    bool AreQuestButtonsEnabled() const;
    bool AreOverlayButtonsEnabled() const;
    /// Whether there was anything to hurry.
    bool HurryOverlay();
    void GoBack();
    void Continue();
    void Retry();
    void ShowMap();
    void Dig();
    /// Without the coins it spends nothing, and makes the balance flash.
    bool TrySpend(int price);

    LevelState state;
    HudFrame frame;
    /// These three are made at the start.
    std::optional<AchievementOverlay> achievements;
    std::optional<CoinWaterfall> coins;
    std::optional<MeshHud> meshHud;

    /// Plays when the shout-out ends.
    std::optional<Handle<AudioSource>> overlayDelayedAudio;
    TargetScene fadeToScene = TargetScene::Unset;
    bool hasGoneBack = false;
    float lastFovDanger = 0;

    BasicButton overlayBtn;
    BasicButton backBtn;
    BasicButton digBtn;
    BasicButton mapBtn;
    BasicButton continueBtn;
    BasicButton retryBtn;
};

} // namespace fangrove
