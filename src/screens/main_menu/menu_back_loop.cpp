/*
 * Keeps one music object alive from scene to scene, with Game::CurrentMenuLoop pointing at it. A
 * later copy destroys itself on creation, and StopLoop clears the pointer so that a new one can
 * take over.
 */
#include "screens/main_menu/menu_back_loop.h"

#include "game/game.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void MenuBackLoop::OnCreate() {
    if (Game::CurrentMenuLoop) {
        Object().Destroy();
        return;
    }
    Game::CurrentMenuLoop = this;
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void MenuBackLoop::Update() {
    fadeOutTimer += Time::Delta();
    loopSound->volume = 1 - Clamp01(fadeOutTimer / fadeOutDuration);
}

void MenuBackLoop::PlayLoop() {
    if (!loopSound->IsPlaying())
        loopSound->Play();
}

void MenuBackLoop::FadeLoop(float delay, float duration) {
    // The delay is a negative start: with 0.25 and 0.75 the volume stays at 1 for a quarter second
    // and reaches 0 after one second.
    fadeOutTimer = -delay;
    fadeOutDuration = duration;
}

void MenuBackLoop::StopLoop() {
    Game::CurrentMenuLoop = nullptr;
    Object().Destroy();
}

} // namespace fangrove
