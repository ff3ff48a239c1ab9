#pragma once

#include "platform/animation/animation.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

/// Loops a model's only clip, to try the model out.
class SpiderAnimTest : public Component {
private:
    void Start() override {
        constexpr std::string_view clip = "Take 001";
        auto& animation = Object().Get<Animation>();
        animation.Play(clip);
        animation.State(clip)->wrapMode = WrapMode::Loop;
    }
};

} // namespace fangrove
