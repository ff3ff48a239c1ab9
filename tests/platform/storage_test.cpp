#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace fangrove {
namespace {

using namespace testing;

/// While it lives, no file can be written to, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit none{0, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal); }

private:
    rlimit normal{};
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

} // namespace
} // namespace fangrove
