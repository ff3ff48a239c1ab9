/*
 * Keeps the achievement records, one to an id, and builds the dialog that reads them back by
 * index. SetupData comes first, since the dialog asks for its first rows while its layout is being
 * loaded. The close button's click runs through OnCloseButtonClicked to the delegate that
 * SetupData stored. The dialog is made once and kept, so showing it again does nothing.
 */
#include "views/achievements/achievement_system.h"

#include "platform/core/log.h"
#include "views/ui/window.h"

#include <algorithm>

namespace fangrove {
namespace {

/// The close button is there: the scene does not open without it. The others may not be.
void Dress(const AchievementOverview& dialog) {
    if (dialog.viewBackground)
        dialog.viewBackground->setColor(0, 0, 0, 1);
    if (dialog.headerTitle) {
        dialog.headerTitle->setColor(0, 0, 0, 0);
        dialog.headerTitle->setTextAlignment("center");
    }

    ui::Button& close = *dialog.headerCloseButton;
    close.setBackgroundImageForState("SharedExitButton-pressed.png", ui::Button::State::Pressed);
    close.setBackgroundImageForState("SharedExitButton.png", ui::Button::State::Normal);
    // The float divisors matter: 228 / 255 in integers is 0.
    close.setColor(1, 228.0F / 255, 136.0F / 255, 1);
}

} // namespace

void AchievementSystem::SetupData(Delegate onCloseButtonClicked,
                                  const std::vector<AchievementData>& data) {
    closeButtonClickedDelegate = std::move(onCloseButtonClicked);
    updateAchievementData(data);
}

void AchievementSystem::updateAchievementData(const std::vector<AchievementData>& records) {
    for (const AchievementData& record : records) {
        // Records of one call are merged too: starting from no rows, the ids a, b, a leave two,
        // with the last record's content in the first place. New ids go to the end, so known rows
        // keep their index.
        const auto known = std::ranges::find(rows, record.id, &AchievementData::id);
        if (known == rows.end())
            rows.push_back(record);
        else
            *known = record;
    }
}

const AchievementData* AchievementSystem::getDataForAchievementByIndex(int index) const {
    // The pointer leads into the vector, so it must not be kept across an update that adds rows.
    return index >= 0 && index < getTotalNumberOfAchievements() ? &rows[index] : nullptr;
}

void AchievementSystem::ShowAchievementOverview() {
    if (!achievementOverview)
        CreateAchivementView();
}

void AchievementSystem::CreateAchivementView() {
    if (achievementOverview) {
        Log::Error("Error achievement overview allready created");
        return;
    }
    achievementOverview = std::make_unique<AchievementOverview>(*this);
    AchievementOverview& dialog = *achievementOverview;
    try {
        dialog.initWithNibName(dialogLayout);
    } catch (const std::exception& failure) {
        // The first rows are made once the outlets are set. Without them the list is still
        // finished, so that it can be closed.
        if (!dialog.headerCloseButton)
            throw;
        Log::Error("Error, the achievement list's rows could not be made: {}", failure.what());
    }
    Dress(dialog);

    if (!dialog.view())
        Log::Error("Error, viewcontroller view was null");
    const std::shared_ptr<ui::Window> root = ui::Window::GetRoot();
    root->addSubview(dialog.view(), true);
    root->setVisible(true);

    // The handle reads as empty once the system is gone, so a click that comes later does nothing.
    dialog.headerCloseButton->AddClickAction([self = Handle<AchievementSystem>(this)] {
        if (self)
            self->OnCloseButtonClicked();
    });
}

void AchievementSystem::OnCloseButtonClicked() const {
    // Calling an empty std::function would throw.
    if (closeButtonClickedDelegate)
        closeButtonClickedDelegate();
}

} // namespace fangrove
