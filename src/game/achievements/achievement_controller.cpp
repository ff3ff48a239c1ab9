/*
 * Compares each achievement's fresh ratio with its cached one to report changes, and with the set
 * of paid ones to find what was newly earned.
 */
#include "game/achievements/achievement_controller.h"

#include "game/achievements/achievement_table.h"
#include "game/game.h"
#include "platform/core/log.h"

namespace fangrove {

AchievementController::AchievementController(Game& game)
    : achievements(CreateAchievements(BuildSetup(game.build).GetSocialPrefix())), game(game) {
    Log::Info("Created {} achievements.", achievements.size());
    TakeStock();
}

void AchievementController::UpdateAchievements() {
    for (const auto& achievement : achievements) {
        // The cache starts at -1, so the first pass reports even a ratio of 0.
        const float reported = achievement->GetCachedRatio();
        if (achievement->UpdateCachedRatio() != reported)
            game.TryReportProgress(*achievement, achievement->GetCachedRatio());
    }
}

std::vector<const Achievement*> AchievementController::CheckAchievements() {
    UpdateAchievements();
    std::vector<const Achievement*> earned;
    for (const auto& achievement : achievements)
        if (achievement->GetCachedRatio() >= 1 && !paid.contains(achievement.get()))
            earned.push_back(achievement.get());
    // Must follow the loop above, or the new ones would already count as paid.
    TakeStock();
    return earned;
}

void AchievementController::TakeStock() {
    paid.clear();
    // Leaves the cached ratios alone, so the next update still reports a change.
    for (const auto& achievement : achievements)
        if (achievement->ComputeRatio() >= 1)
            paid.insert(achievement.get());
}

} // namespace fangrove
