#pragma once

#include "game/roles.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"

namespace fangrove {

/// The menu music. The first one lasts from menu to menu, until a continent begins.
class MenuBackLoop : public Component, public MenuMusic {
public:
    Handle<AudioSource> loopSound;

    /// Does not restart music that is playing.
    void PlayLoop() override;
    /// Both are in seconds.
    void FadeLoop(float delay, float duration) override;
    void StopLoop() override;

private:
    void OnCreate() override;
    void Update() override;

    float fadeOutTimer = -infinity;
    float fadeOutDuration = 0.5F;
};

} // namespace fangrove
