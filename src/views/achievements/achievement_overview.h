/*
 * Feeds a table with the rows of an AchievementSystem: the table asks for a count and a height,
 * then for a cell by row, and each cell is loaded from a layout and filled from that row's record.
 */
#pragma once

#include "views/achievements/achievement_data.h"
#include "views/ui/table_dialog.h"

namespace fangrove {

// Declared rather than included, because achievement_system.h includes this header.
class AchievementSystem;

class AchievementOverviewCell : public ui::TableDialogCell {
public:
    // The row layout's required root class is given by this name.
    static constexpr std::string_view simpleName = "AchievementOverviewCell";
    std::string_view className() const override { return simpleName; }
};

/// The achievement list's controller.
class AchievementOverview : public ui::TableDialog {
public:
    static constexpr int rowHeight = 60;
    static constexpr std::string_view cellLayout = "AchievementOverviewCell.xib";

    explicit AchievementOverview(const AchievementSystem& system) : achievementSystem(system) {}

    static void FillCellWithData(AchievementOverviewCell& cell, const AchievementData& data);

    std::string_view className() const override { return "AchievementOverview"; }
    int numberOfCells(EngineFacade::TableView& table) override;
    int getHeightForCellAtIndex(EngineFacade::TableView&, int) override { return rowHeight; }
    std::shared_ptr<ui::TableViewCell> cellForRow(EngineFacade::TableView& table, int row) override;

private:
    /// Owns this.
    const AchievementSystem& achievementSystem;
};

} // namespace fangrove
