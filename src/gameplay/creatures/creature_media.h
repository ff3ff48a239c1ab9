#pragma once

#include "game/sound_source.h"
#include "platform/draw/shader.h"
#include "platform/scene/scene.h"

namespace fangrove {

/// The sounds that every kind of creature has. Any but `scareEffectSoundWakeup` may be absent.
class CreatureMedia : public Component {
public:
    Handle<SoundSource> wakeupSound;
    Handle<AudioSource> scareEffectSoundWakeup;
    Handle<AudioSource> fightLoop;

    void PlayWakeup() const {
        constexpr int halfASecond = AudioSource::sampleRate / 2;
        SoundSource::TryPlay(wakeupSound);
        scareEffectSoundWakeup->Play(halfASecond);
    }
};

class SnakeMedia : public CreatureMedia {
public:
    Shader opaqueShader = Shader::Lit;
    Shader transparentShader = Shader::LitFading;
    Handle<AudioSource> attackStartSound;
    Handle<AudioSource> attackEndSound;
    Handle<AudioSource> scareEffectSoundBite;
    Handle<AudioSource> openMouth;
};

class SpiderMedia : public CreatureMedia {
public:
    Shader opaqueSpiderShader = Shader::Lit;
    Shader transparentSpiderShader = Shader::LitFading;
    Shader opaqueTreeShader = Shader::Lit;
    Shader transparentTreeShader = Shader::LitFading;
    /// A web is never opaque.
    Shader transparentWebShader = Shader::Blend;
};

/// A creature's own copy of its media, as a child of its body.
template <class Media>
Media& InstantiateMedia(const Template<Media>& mediaTemplate, SceneObject& body) {
    Media& media = Scene::Instantiate(mediaTemplate);
    media.Object().SetLocalPosition(Vec3(0));
    media.Object().SetParent(&body);
    return media;
}

} // namespace fangrove
