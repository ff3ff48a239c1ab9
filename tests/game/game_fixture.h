/*
 * Gives game tests a running controller with fake social and web services in place of the real
 * ones. The constructor hands the fakes to the runtime and registers empty scenes, so scene
 * changes can be followed by name. StartGame then builds a controller with the wanted settings,
 * and the test steers the services through social and web.
 */
#pragma once

#include "game/game.h"
#include "game/text/text_language.h"
#include "support/fake_social_service.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

namespace fangrove {

/// Answers every request with what the test has put here, once the test says so.
class FakeWeb : public WebClient {
public:
    struct Answer {
        std::string text;
        std::optional<std::string> error;
    };

    std::vector<std::string> urls;
    std::optional<Answer> answer;

    std::unique_ptr<WebRequest> Get(const std::string& url) override {
        urls.push_back(url);
        return std::make_unique<Request>(answer);
    }
    void Poll() override {}

private:
    struct Request : WebRequest {
        explicit Request(const std::optional<Answer>& answer) : answer(answer) {}
        bool IsDone() const override { return answer.has_value(); }
        std::optional<std::string> Error() const override { return answer->error; }
        std::string Text() const override { return answer->text; }

        // Refers to the answer held by FakeWeb instead of copying it, so a request made earlier
        // completes once the test fills that in. Error and Text may be read only after IsDone is
        // true, as they dereference the optional.
        const std::optional<Answer>& answer;
    };
};

/// A controller among empty scenes. Each text is its own key, followed by its placeholders.
class GameFixture : public testing::Test, public TestRuntime {
public:
    GameFixture() : TestRuntime(FakeDevices()) {
        for (const char* name : {"MainMenu", "LevelSelect", "Intro", "BlackScene", "Level"})
            Scene::Register(name, [] {});
        for (int continent = 0; continent < Game::continentCount; ++continent)
            Scene::Register(Game::GetLoadingLevelName(continent), [] {});
    }

    FakeSocialService& social = dynamic_cast<FakeSocialService&>(Application::Social());
    FakeWeb& web = dynamic_cast<FakeWeb&>(Application::Web());

    /// Creates the controller, and runs no frame.
    Game& StartGame(const BuildSettings& build = BuildSettings::Offline()) {
        Build([&] {
            SceneObject& object = Scene::AddObject("Controller");
            auto& game = object.Add<Game>();
            game.build = build;
            game.textLocalization = object.Add<TextLocalization>();
            game.textLocalization->textLanguageTemplate = AddLanguage;
        });
        // With a controller already running, this is the first one and not the one just built.
        return *Game::GetInstance();
    }

private:
    static Devices FakeDevices() {
        Devices devices;
        devices.links.social = std::make_unique<FakeSocialService>();
        devices.links.web = std::make_unique<FakeWeb>();
        return devices;
    }

    static TextLanguage& AddLanguage() {
        auto& language = Scene::AddObject("Language").Add<TextLanguage>();
        // The braces in the argument are not formatted again, so a key ending in FORMAT keeps {0}
        // and {1} as placeholders in its text.
        for (const std::string_view key : textKeyNames)
            language.languageFile +=
                fmt::format("{0} {0}{1}\n", key, key.ends_with("FORMAT") ? " {0} {1}" : "");
        return language;
    }
};

} // namespace fangrove
