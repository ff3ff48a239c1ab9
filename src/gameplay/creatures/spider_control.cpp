/*
 * Turns the phases of a creature's life into work for the spider's movement, clips and materials.
 * The overrides that change phase call the base class first, then set the movement hunting,
 * striking or walking. PrepareBody has to come before waking and shading, since these use the
 * media instance it makes.
 */
#include "gameplay/creatures/spider_control.h"

#include "game/game.h"

namespace fangrove {

namespace {

/// The share of a strike over which it takes over from the walk.
constexpr float strikeFadeShare = 0.15F;

} // namespace

void SpiderControl::PrepareBody() {
    // The media is made once and kept when the body is prepared again; the renderers are gathered
    // afresh and the movement reset each time.
    if (!mediaInstance)
        mediaInstance = InstantiateMedia(mediaTemplate, Object());
    spiderRenders = RenderersUnder(movement->Object());
    movement->Reset();
}

void SpiderControl::Wakeup() {
    Creature::Wakeup();
    mediaInstance->PlayWakeup();
}

void SpiderControl::BeginCombat() {
    Creature::BeginCombat();
    movement->StartHunting();
}

void SpiderControl::Attack() {
    Creature::Attack();
    const float duration = GetAttackDuration();
    AnimationState* strike =
        AnimationUtil::ScaledAnimation(*snakeAni, movement->GetActionAnimationNames(), duration);
    // A strike of 2 seconds fades in over 0.3 of a second.
    const float fade = strikeFadeShare * duration;
    Debug("AnimationDuration: {}", duration);
    Debug("CrossfadeDuration: {}", fade);
    WaitForAnimation(strike);
    if (strike) {
        snakeAni->CrossFade(strike->Name(), fade);
        // From here the movement reads the strike's weight to stop the walk and turn to the
        // camera.
        movement->BeginAction(*strike);
    }
    Debug("Action: {}", duration);
}

void SpiderControl::Scare() {
    Creature::Scare();
    WaitForAnimation(nullptr);
}

void SpiderControl::StopScare() {
    Creature::StopScare();
    movement->ReturnToIdle();
    movement->StartHunting();
}

void SpiderControl::ReturnCreatureState() {
    Creature::ReturnCreatureState();
    movement->ReturnToIdle();
    movement->StopHunting();
}

void SpiderControl::SetTransparent(Color color) {
    Reshade(spiderRenders, mediaInstance->transparentSpiderShader, color);
    Reshade(treeRenders, mediaInstance->transparentTreeShader, color);
    Reshade(webRenders, mediaInstance->transparentWebShader, webTint * color);
}

void SpiderControl::SetOpaque() {
    Reshade(spiderRenders, mediaInstance->opaqueSpiderShader, Color::White());
    Reshade(treeRenders, mediaInstance->opaqueTreeShader, Color::White());
    // The web keeps its transparent shader here and only returns to its own tint.
    Reshade(webRenders, mediaInstance->transparentWebShader, webTint);
}

AudioSource* SpiderControl::GetFightLoop() const {
    return mediaInstance ? mediaInstance->fightLoop.Get() : nullptr;
}

const std::string& SpiderControl::GetCreatureBaseTypeName() const {
    return Game::LocalizedText(TextKey::CREATURE_BASETYPE_SPIDER);
}

} // namespace fangrove
