#pragma once

#include "gameplay/creatures/creature.h"
#include "gameplay/creatures/creature_media.h"
#include "gameplay/creatures/reshade.h"
#include "gameplay/creatures/spider_movement.h"

namespace fangrove {

/// A spider, with its web and its tree. It hunts the finger across the web, and its feints pass
/// unseen.
class SpiderControl : public Creature {
public:
    Template<SpiderMedia> mediaTemplate;
    Handle<SpiderMovement> movement;
    Renderers treeRenders;
    Renderers webRenders;
    Color webTint;

    void Wakeup() override;
    const std::string& GetCreatureBaseTypeName() const override;

private:
    void PrepareBody() override;
    void SetTransparent(Color color) override;
    void SetOpaque() override;
    AudioSource* GetFightLoop() const override;
    void BeginCombat() override;
    void Attack() override;
    void Scare() override;
    void StopScare() override;
    void ReturnCreatureState() override;

    Handle<SpiderMedia> mediaInstance;
    Renderers spiderRenders;
};

} // namespace fangrove
