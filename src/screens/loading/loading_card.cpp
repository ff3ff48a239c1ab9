/*
 * Lays out a continent's name and facts from one table and draws them over a picture and a shaded
 * panel. The panel's bottom edge is fixed and its height follows the number of facts, so it grows
 * upward. Lines takes its first fact's place from PanelArea, which keeps text and panel together.
 */
#include "screens/loading/loading_card.h"

#include "game/game.h"

namespace fangrove {
namespace {

/// The facts' keys follow the header's.
struct ContinentTexts {
    TextKey header;
    int factCount;
};

constexpr std::array<ContinentTexts, Levels::continentCount> continentTexts{{
    {TextKey::LOADING_NORTHAMERICA_HEADER, 6},
    {TextKey::LOADING_SOUTHAMERICA_HEADER, 3},
    {TextKey::LOADING_AFRICA_HEADER, 7},
    {TextKey::LOADING_ASIA_HEADER, 5},
    {TextKey::LOADING_AUSTRALIA_HEADER, 6},
}};

constexpr Label header{240, 36, TextAnchor::MiddleCenter, 30, 0.24F, 440};
constexpr Label fact{240, 0, TextAnchor::MiddleCenter, 13, 0.098F, 412};
constexpr float factStep = 16;
constexpr float panelWidth = 440;
constexpr float panelBottom = 312;
constexpr float panelPadding = 11;

} // namespace

Rect LoadingCard::PanelArea() const {
    const auto facts = static_cast<float>(continentTexts.at(continentIndex).factCount);
    // Seven facts give 7 * 16 + 2 * 11 = 134, so that panel runs from y 178 down to 312.
    const float height = facts * factStep + 2 * panelPadding;
    return {fact.x - panelWidth / 2, panelBottom - height, panelWidth, height};
}

std::vector<LoadingCard::Line> LoadingCard::Lines() const {
    const ContinentTexts& texts = continentTexts.at(continentIndex);
    std::vector<Line> lines{{texts.header, header}};
    // Labels are anchored at their middle, hence the half step: with seven facts the first stands
    // at 178 + 11 + 8 = 197 and the last at 293.
    Label place = fact.Moved(0, PanelArea().y + panelPadding + factStep / 2);
    // Counts from 1 because header + 0 is the name itself.
    for (int number = 1; number <= texts.factCount; ++number) {
        lines.push_back({texts.header + number, place});
        place.y += factStep;
    }
    return lines;
}

void LoadingCard::Draw(float opacity) const {
    DrawCanvasPicture(picture, opacity);
    DrawPicture(PanelArea(), shade, opacity);
    for (const auto& [text, label] : Lines())
        DrawLabel(label, Game::LocalizedText(text), opacity);
}

} // namespace fangrove
