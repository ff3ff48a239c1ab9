/*
 * Sets up the one lasting controller and answers for the services behind it. OnCreate registers
 * the instance, then builds the texts, leaderboards and achievements in that order. Most static
 * accessors go through GetInstance and use the result unchecked, so they need a controller to
 * exist. Progress flows from the achievement controller back through TryReportProgress to the
 * leaderboards.
 */
#include "game/game.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/application.h"

namespace fangrove {

void Game::OnCreate() {
    Object().name += " " + Scene::Name();
    // A scene that brings its own controller finds the first one still registered; the newcomer
    // leaves before it builds anything.
    if (instance) {
        Log::Info("Destroying redundant GameController: {}", Name());
        Object().Destroy();
        return;
    }
    // Must come before the steps below: the achievement titles and the price request reach the
    // texts and the build through this handle.
    instance = this;
    Log::Info("Assigning GameController instance: {}", Name());
    Object().KeepAcrossScenes();

    // The achievements look up their titles while they are constructed, so the texts come first.
    textLocalization->Initialize();
    leaderboards.emplace(BuildSetup(build));
    achievementsController.emplace(*this);
    // Both optionals are filled by now, since ProcessAuthentication calls value() on them and
    // would throw if either were empty.
    Application::Social().Authenticate(
        [](bool success) { instance->ProcessAuthentication(success); });
    AsyncTryFetchContinentPrices();
}

Handle<Game> Game::GetInstance() {
    if (!instance)
        Log::Error("No GameController found!");
    return instance;
}

bool Game::IsProVersion() {
    return BuildSetup(GetInstance()->build).IsProVersion();
}

const std::string& Game::GetVersionName() {
    return GetInstance()->build.versionName;
}

bool Game::IsFacebookLiteEnabled() {
    return BuildSetup(GetInstance()->build).GetLanguage() != BuildSetup::Languages::Chinese;
}

const std::string& Game::LocalizedText(TextKey key) {
    return GetInstance()->textLocalization->LookupText(key);
}

std::string Game::LocalizedText(std::string_view key, std::string_view fallback) {
    return GetInstance()->textLocalization->LookupText(key, fallback);
}

Handle<BitmapFont> Game::LocalizedFont() {
    return GetInstance()->textLocalization->GetFont();
}

const std::string& Game::GetLevelName(int levelId) {
    return LocalizedText(TextKey::COMMON_LEVEL0_NAME + levelId);
}

const std::string& Game::GetCreatureTypeNameSingular(int typeId) {
    // The keys start at type -1, so type 0 reads the second one.
    return LocalizedText(TextKey::CREATURE_NAMES_SINGULAR0 + (typeId + 1));
}

const std::string& Game::GetCreatureTypeNamePlural(int typeId) {
    return LocalizedText(TextKey::CREATURE_NAMES_PLURAL0 + (typeId + 1));
}

bool Game::IsTouched() {
    return Input::AnyHeld();
}

Vec2 Game::TouchPosition() {
    return Input::PointerPosition();
}

void Game::PlayButtonPress() const {
    if (buttonPress)
        buttonPress->Play();
}

void Game::PlayButtonRelease() const {
    if (buttonRelease)
        buttonRelease->Play();
}

void Game::ProcessAuthentication(bool success) {
    // The leaderboards learn the result first, because the update sends its reports through them.
    leaderboards.value().ProcessAuthentication(success);
    Achievements().UpdateAchievements();
}

void Game::TryReportProgress(const Achievement& achievement, float ratio) const {
    leaderboards.value().TryReportProgress(achievement.internalName, ratio);
}

std::string Game::GetLeaderboardName(int levelId) const {
    return BuildSetup(build).GetLeaderboardName(levelId);
}

const std::optional<FriendScore>& Game::GetFriendScore(int levelId) const {
    return leaderboards.value().BestFriend(levelId);
}

void Game::ShowHighscores() {
    Application::Social().ShowLeaderboards();
}

void Game::ShowAchievements() {
    Application::Social().ShowAchievements();
}

void Game::AsyncTryFetchContinentPrices() {
    StartRoutine(prices.Fetch(build.priceServer, IsProVersion()));
}

} // namespace fangrove
