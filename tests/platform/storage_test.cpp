#include "platform/runtime/save_notice.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "support/full_disk.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <fstream>

namespace fangrove {
namespace {

using namespace testing;

namespace fs = std::filesystem;

/// While it lives, the folder and its files can be read but not changed, as on a read-only disk.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) {
        SetWritable(false);
        // The superuser may change anything, unless it looks at files as another user would.
        if (geteuid() == 0)
            setfsuid(nobody);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (geteuid() == 0)
            setfsuid(0);
        SetWritable(true);
    }

private:
    static constexpr uid_t nobody = 65534;

    void SetWritable(bool writable) const {
        using enum fs::perms;
        const auto permit = [writable](const fs::path& path, fs::perms reading) {
            fs::permissions(path, reading | (writable ? owner_write : none));
        };
        permit(folder,
               owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
        for (const auto& file : fs::directory_iterator(folder))
            permit(file, owner_read | group_read | others_read);
    }

    fs::path folder;
};

class StorageTest : public Test {
protected:
    Devices WithSave() const { return {.storage = std::make_unique<SqliteStorage>(folder.path)}; }
    PrefValues Stored() const { return SqliteStorage(folder.path).ReadIfChanged().value(); }

    void Store(const std::string& key, const PrefValue& value) const {
        ASSERT_TRUE(SqliteStorage(folder.path).Commit({.values = {{key, value}}}));
    }

    TemporaryFolder folder;
};

TEST_F(StorageTest, ValuesComeBackAsStoredAndAnotherTypeReadsAsTheFallback) {
    {
        TestRuntime game(WithSave());
        Prefs::SetInt("gone", 1);
        game.RunFrames();
        Prefs::DeleteAll();
        Prefs::SetInt("int", -5);
        Prefs::SetFloat("whole", 2);
        Prefs::SetFloat("infinite", infinity);
        Prefs::SetString("text", "12");
        Prefs::SetInt("deleted", 1);
        Prefs::Delete("deleted");
    }
    EXPECT_EQ(Stored(),
              (PrefValues{{"int", -5}, {"whole", 2.0F}, {"infinite", infinity}, {"text", "12"}}));
    const TestRuntime game(WithSave());
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("int", 7), 7);
}

TEST_F(StorageTest, AFramesWritesLandTogetherAndAnotherCopysAreTakenUp) {
    TestRuntime game(WithSave());
    Prefs::SetInt("coins", 1);
    Prefs::SetInt("unlocked", 1);
    EXPECT_THAT(Stored(), IsEmpty());
    game.RunFrames();
    EXPECT_THAT(Stored(), SizeIs(2));
    Store("coins", 9);
    game.RunFrames();
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
}

TEST_F(StorageTest, EachDamagedSaveIsSetAsideUnderANameOfItsOwn) {
    const auto save = folder.path / "prefs.db";
    for (const std::string number : {"1", "2"}) {
        Store("coins", 5);
        // First the header is spoilt, then the table.
        std::fstream(save, std::ios::in | std::ios::out).seekp(number == "1" ? 0 : 4096)
            << std::string(200, 'x');
        {
            const TestRuntime game(WithSave());
            EXPECT_FALSE(Prefs::Has("coins"));
            EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("damaged-" + number)));
            Prefs::SetInt("fresh", 1);
        }
        EXPECT_TRUE(exists(folder.path / ("prefs.damaged-" + number + ".db")));
        EXPECT_EQ(Stored(), (PrefValues{{"fresh", 1}}));
    }
}

TEST_F(StorageTest, OnAFullDiskItReadsWhatACrashLeftInTheLog) {
    const TemporaryFolder crashed;
    SqliteStorage running(crashed.path);
    ASSERT_TRUE(running.Commit({.values = {{"coins", 7}}}));
    for (const char* file : {"prefs.db", "prefs.db-wal"})
        copy(crashed.path / file, folder.path / file);
    {
        const FullDisk full;
        const TestRuntime game(WithSave());
        EXPECT_EQ(Prefs::GetInt("coins"), 7);
    }
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 7}}));
}

TEST_F(StorageTest, ASaveThatAFullDiskCutShortBeforeItsTableIsBegunAgainWhenTheDiskHasRoom) {
    SqliteDatabase(folder.path / "prefs.db", SqliteDatabase::Access::ReadWrite)
        .Run("PRAGMA journal_mode = WAL");
    std::optional<FullDisk> full(std::in_place);
    TestRuntime game(WithSave());
    Prefs::SetInt("coins", 6);
    game.RunSeconds(3);
    full.reset();
    game.RunSeconds(3);
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 6}}));
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(StorageTest, OnAFullDiskItReadsTheSaveWarnsOnceAndSavesWhenItCan) {
    Store("coins", 5);
    std::optional<FullDisk> full(std::in_place);
    TestRuntime game(WithSave());
    Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
    game.RunSeconds(10);
    full.reset();
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 5}}));
    game.RunSeconds(3);
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 6}}));
}

TEST_F(StorageTest, ADamagedSaveOnAReadOnlyDiskIsSetAsideOnceTheDiskCanBeWritten) {
    const auto save = folder.path / "prefs.db";
    // First the header is spoilt, then the table.
    for (const int spoilt : {0, 4096}) {
        Store("coins", 5);
        std::fstream(save, std::ios::in | std::ios::out).seekp(spoilt) << std::string(200, 'x');
        std::optional<ReadOnlyFolder> readOnly(std::in_place, folder.path);
        TestRuntime game(WithSave());
        EXPECT_FALSE(Prefs::Has("coins")) << spoilt;
        Prefs::SetInt("coins", 1);
        game.RunSeconds(5);
        readOnly.reset();
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1) << spoilt;

        game.RunSeconds(3);
        EXPECT_TRUE(exists(folder.path / "prefs.damaged-1.db")) << spoilt;
        EXPECT_EQ(Stored(), (PrefValues{{"coins", 1}})) << spoilt;
        EXPECT_THAT(game.log.warnings,
                    ElementsAre(HasSubstr("once the old one can be kept as"),
                                HasSubstr("cannot be saved"), HasSubstr("has been kept as")))
            << spoilt;
        for (const auto& file : fs::directory_iterator(folder.path))
            if (file.path().filename().string().starts_with("prefs.damaged"))
                fs::remove(file);
    }
}

TEST_F(StorageTest, ThePlayerIsToldForAFewSecondsWhenSavingStopsAndWhenItWorksAgain) {
    struct Written {
        std::string line;
        double at;
        Vec2 centre;
        float height;
    };
    std::vector<Written> written;
    TestRuntime game(WithSave());
    SaveNotice::SetWording(
        {.cannotSave = "cannot",
         .savedAgain = "again",
         .write = [&](std::string_view line, Vec2 centre, float height, float opacity) {
             EXPECT_GT(opacity, 0);
             written.push_back({std::string(line), Time::Now(), centre, height});
             return Rect::Centered(centre, {height * 10, height});
         }});
    // How long each line was shown, and whether it was always on the screen.
    const auto shown = [&](std::string_view line) {
        std::vector<double> times;
        for (const Written& each : written) {
            if (each.line == line)
                times.push_back(each.at);
            const Rect screen{0, 0, Screen::Width(), Screen::Height()};
            EXPECT_TRUE(screen.Contains(each.centre - Vec2(0, each.height / 2)));
            EXPECT_TRUE(screen.Contains(each.centre + Vec2(0, each.height / 2)));
            EXPECT_GT(each.height, screen.height / 50);
        }
        return times.empty() ? 0 : times.back() - times.front();
    };

    Prefs::SetInt("coins", 1);
    game.RunSeconds(3);
    EXPECT_THAT(written, IsEmpty());

    std::optional<FullDisk> full(std::in_place);
    for (int coins = 2; coins < 6; ++coins) {
        Prefs::SetInt("coins", coins);
        game.RunSeconds(3);
    }
    EXPECT_NEAR(shown("cannot"), SaveNotice::shownSeconds, 0.1);
    EXPECT_EQ(shown("again"), 0);
    full.reset();
    game.RunSeconds(10);
    EXPECT_NEAR(shown("again"), SaveNotice::shownSeconds, 0.1);
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 5}}));
    // Saving that has not failed again says nothing more.
    written.clear();
    Prefs::SetInt("coins", 6);
    game.RunSeconds(3);
    EXPECT_THAT(written, IsEmpty());
}

} // namespace
} // namespace fangrove
