#pragma once

#include "views/achievements/achievement_data.h"
#include "views/achievements/achievement_overview.h"
#include "views/engine/engine_facade.h"
#include "views/engine/view_resources.h"

namespace fangrove {

/// The rows of the achievement list, and the dialog that shows them.
class AchievementSystem final : public Tracked {
public:
    using Delegate = std::function<void()>;

    static constexpr std::string_view dialogLayout = "AchievementOverview-landscape.xib";
    /// What the dialog and its rows need of their layouts to be shown and closed; the dialog
    /// goes on without any outlet that is not named here.
    static constexpr std::array dialogOutlets{
        RequiredOutlet{"view"},
        RequiredOutlet{"headerCloseButton", EngineFacade::ViewTypes::Button, "view"}};
    static constexpr std::array layouts{
        RequiredLayout{.name = dialogLayout, .outlets = dialogOutlets},
        RequiredLayout{.name = AchievementOverview::cellLayout,
                       .rootClass = AchievementOverviewCell::simpleName}};

    void SetupData(Delegate onCloseButtonClicked, const std::vector<AchievementData>& data);
    /// A record whose id is known takes the place of the old one.
    void updateAchievementData(const std::vector<AchievementData>& records);
    int getTotalNumberOfAchievements() const { return static_cast<int>(rows.size()); }
    /// Null when there is no such row.
    const AchievementData* getDataForAchievementByIndex(int index) const;

    /// Makes the dialog unless it is there already.
    void ShowAchievementOverview();
    void CreateAchivementView();
    /// Null until the dialog is made.
    AchievementOverview* Overview() const { return achievementOverview.get(); }
    void OnCloseButtonClicked() const;

private:
    Delegate closeButtonClickedDelegate;
    std::vector<AchievementData> rows;
    std::unique_ptr<AchievementOverview> achievementOverview;
};

} // namespace fangrove
