#include "views/achievements/achievement_overview.h"

#include "views/achievements/achievement_system.h"
#include "views/ui/ui_system.h"

#include <fmt/format.h>

namespace fangrove {
namespace {

constexpr float complete = 100;

/// In general format, with at most seven significant digits: "50%", "33.33334%". Ratios that go on
/// counting after they are met read past a hundred.
std::string PercentText(float percent) {
    return fmt::format("{:.7g}%", percent);
}

} // namespace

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
    auto cell = ui::UISystem::loadFirstView<AchievementOverviewCell>(cellLayout);
    cell->unclipLabels();
    for (const Handle<ui::Label>& label : {cell->desc, cell->name, cell->progress})
        if (label)
            label->setColor(0, 0, 0, 0);
    FillCellWithData(*cell, *data);
    cell->setVisible(false);
    return cell;
}

void AchievementOverview::FillCellWithData(AchievementOverviewCell& cell,
                                           const AchievementData& data) {
    // A row goes without any part that its layout does not connect.
    if (cell.background && !data.background.empty())
        cell.background->setBackgroundImage(data.background);
    if (cell.name)
        cell.name->setText(data.name);
    if (cell.icon)
        cell.icon->setBackgroundImage(data.icon);

    const std::string& description =
        data.percentComplete >= complete ? data.post_desc : data.pre_desc;
    if (cell.desc) {
        cell.desc->setVisible(!description.empty());
        cell.desc->setText(description);
    }

    if (cell.progress) {
        cell.progress->setText(PercentText(data.percentComplete));
        cell.progress->setTextAlignment("right");
    }
    cell.setColor(0, 0, 0, 0);
}

} // namespace fangrove
