#include "views/achievements/achievement_overview.h"

#include "views/achievements/achievement_system.h"
#include "views/ui/ui_system.h"

#include <fmt/core.h>

#include <algorithm>

namespace fangrove {

int AchievementOverview::numberOfCells(EngineFacade::TableView& /*table*/) {
    return achievementSystem.getTotalNumberOfAchievements();
}

std::shared_ptr<ui::TableViewCell> AchievementOverview::cellForRow(EngineFacade::TableView& table,
                                                                   int row) {
    const AchievementData* data = achievementSystem.getDataForAchievementByIndex(row);
    if (!data)
        return nullptr;
    // Every row gets a fresh cell. Taking a dropped one and not using it has the table release it.
    table.getReuseableTableViewCell("");
    auto cell = ui::UISystem::loadFirstView<AchievementOverviewCell>("AchievementOverviewCell.xib");
    cell->unclipLabels();
    FillCellWithData(*cell, *data);
    cell->setVisible(false);
    return cell;
}

void AchievementOverview::FillCellWithData(AchievementOverviewCell& cell,
                                           const AchievementData& data) {
    constexpr float complete = 100;
    if (!data.background.empty())
        cell.background->setBackgroundImage(data.background);
    cell.name->setText(data.name);
    cell.icon->setBackgroundImage(data.icon);

    const std::string& description =
        data.percentComplete >= complete ? data.post_desc : data.pre_desc;
    cell.desc->setVisible(!description.empty());
    cell.desc->setText(description);

    // Some ratios go on counting after they are met.
    cell.progress->setText(fmt::format("{:.7g}%", std::min(data.percentComplete, complete)));
    cell.progress->setTextAlignment("right");
}

} // namespace fangrove
