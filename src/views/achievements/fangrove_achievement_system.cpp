/*
 * Opens the achievement list when its scene starts and loads the next scene when the list is
 * closed. Start sets up the view engine, registers the row class, hands over the game's
 * achievements and then shows the dialog. The layouts are loaded in that showing step, so the
 * others must precede it.
 */
#include "views/achievements/fangrove_achievement_system.h"

#include "game/game.h"
#include "platform/scene/scene.h"
#include "views/engine/engine.h"
#include "views/engine/view_impl.h"

namespace fangrove {
namespace {

// Engine keeps a view of this list and knows it by its address, so it must be static; it is then
// added once, however often the scene starts.
constexpr std::array achievementClasses{ui::ViewClass::of<AchievementOverviewCell>()};

std::vector<AchievementData> ListAchievements() {
    std::vector<AchievementData> records;
    // No descriptions are set, so the rows hide that label. A ratio of 0.5 becomes 50 percent.
    for (const auto& achievement : Game::GetInstance()->Achievements().achievements)
        records.push_back({.id = achievement->internalName,
                           .name = achievement->title,
                           .icon = achievement->badgePath,
                           .background = "AchievementCellBack",
                           .percentComplete = achievement->ComputeRatio() * 100,
                           .award = achievement->coinAward});
    return records;
}

} // namespace

void FangroveAchievementSystem::Start() {
    engineImpl->InitialSetup(false);
    Engine::AddAssembly(achievementClasses);
    system.SetupData([this] { OnCloseButtonClicked(); }, ListAchievements());
    system.ShowAchievementOverview();
    if (const Handle<ui::Label>& title = Overview().headerTitle)
        title->setText(Game::LocalizedText(TextKey::STATS_ACHIEVEMENTS_BUTTON));
}

Rect FangroveAchievementSystem::CloseButtonRect() const {
    const auto& button = dynamic_cast<const ViewImpl&>(*Overview().headerCloseButton->getImpl());
    const Rect area = button.newGuiComponent->AbsoluteBounds();
    const Vec2 corner = engineImpl->input->ToPixels({area.x, area.y});
    // Both corners are converted and then subtracted, so the size is scaled as the position is.
    const Vec2 size = engineImpl->input->ToPixels({area.XMax(), area.YMax()}) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

void FangroveAchievementSystem::OnCloseButtonClicked() const {
    Scene::Load(nextSceneName);
}

} // namespace fangrove
