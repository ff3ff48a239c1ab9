/*
 * Runs games on a real SQLite save in a temporary folder and checks what ends up in the save, in
 * Prefs, in the log and on the screen when things go well and when the disk or the file lets them
 * down. Most tests set values through Prefs, run frames so that they are committed, and read the
 * save back through a second connection. FullDisk and ReadOnlyFolder act for as long as they live,
 * so the scopes and the calls of reset() decide what the game meets and when.
 */
#include "platform/runtime/save_notice.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "support/full_disk.h"
#include "support/held_to_permissions.h"
#include "support/test_runtime.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace fangrove {
namespace {

using namespace testing;

namespace fs = std::filesystem;

/// While it lives, the folder and its files can be read but not changed, as on a read-only disk,
/// or with `Reach::None` nothing in the folder can be found at all.
class ReadOnlyFolder {
public:
    // Files takes away writing but still lets known names be opened. None takes away searching as
    // well, so that looking up a name fails too.
    enum class Reach { Files, None };

    explicit ReadOnlyFolder(fs::path folder, Reach reach = Reach::Files)
        : folder(std::move(folder)) {
        SetWritable(false, reach);
    }
    // A copy would give the permissions back when it died, while the other object still counted on
    // them.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Searching comes back too, whichever reach was set, since without it the files could be
    // neither reached nor removed.
    ~ReadOnlyFolder() { SetWritable(true, Reach::Files); }

    /// False where the system lets this process write whatever the permissions say.
    bool Holds() const {
        const fs::path probe = folder / "probe";
        // O_EXCL makes this fail if the name is taken, so an existing file is never opened by
        // mistake. A failure of any kind counts as holding.
        const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (file < 0)
            return true;
        close(file);
        // The probe must not stay behind, as a test counts the files in the folder.
        unlink(probe.c_str());
        return false;
    }

private:
    void SetWritable(bool writable, Reach reach) const {
        using enum fs::perms;
        // Replaces the whole set of permissions, so the group and others are left with none. When
        // writing is given back, it is added to whatever reading bits are passed in.
        const auto permit = [writable](const fs::path& path, fs::perms reading) {
            fs::permissions(path, reading | (writable ? owner_write : none));
        };
        // The folder is searched last, since it would not let its files be found.
        if (writable)
            permit(folder, owner_read | owner_exec);
        // Changing permissions follows links, and one test puts a link here that leads to itself,
        // which would end in an error.
        for (const auto& file : fs::directory_iterator(folder))
            if (!file.is_symlink())
                permit(file, owner_read);
        permit(folder, owner_read | (reach == Reach::Files ? owner_exec : none));
    }

    fs::path folder;
    // As a member it is made before the constructor's body and destroyed after the destructor's,
    // so it spans both changes of permission.
    HeldToPermissions held;
};

constexpr const char* cannotLock =
    "This system lets the tests write to a folder that permits no writing, so they checked";

class StorageTest : public Test {
protected:
    // Opens the same folder anew at each call, so a second game in a test stands for the next
    // start.
    Devices WithSave() const { return {.storage = std::make_unique<SqliteStorage>(folder.path)}; }
    // Reads through a connection of its own, so it shows what has been committed and not what a
    // running game still holds in memory.
    PrefValues Stored() const { return SqliteStorage(folder.path).ReadIfChanged().value(); }

    void Store(const std::string& key, const PrefValue& value) const {
        ASSERT_TRUE(SqliteStorage(folder.path).Commit({.values = {{key, value}}}));
    }

    /// Writes over part of the save: its header at 0, its table at 4096.
    void Spoil(int at) const {
        // Opened for both reading and writing, the file keeps its length and its other bytes.
        // Opened for writing alone, it would be emptied.
        std::fstream(folder.path / "prefs.db", std::ios::in | std::ios::out).seekp(at)
            << std::string(200, 'x');
    }

    TemporaryFolder folder;
};

TEST_F(StorageTest, ValuesComeBackAsStoredAndAnotherTypeReadsAsTheFallback) {
    {
        TestRuntime game(WithSave());
        Prefs::SetInt("gone", 1);
        game.RunFrames();
        // The frames before this have put "gone" in the save, so a stored value has to be deleted
        // here and not just a waiting one.
        Prefs::DeleteAll();
        Prefs::SetInt("int", -5);
        Prefs::SetFloat("whole", 2);
        Prefs::SetFloat("infinite", infinity);
        Prefs::SetString("text", "12");
        Prefs::SetInt("deleted", 1);
        Prefs::Delete("deleted");
    }
    // No frame ran after the last changes, so they were saved by the end of the game.
    EXPECT_EQ(Stored(),
              (PrefValues{{"int", -5}, {"whole", 2.0F}, {"infinite", infinity}, {"text", "12"}}));
    const TestRuntime game(WithSave());
    // The text "12" is not turned into a number, nor is the whole float 2 below, or the int -5
    // when a float is asked for.
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("int", 7), 7);
}

TEST_F(StorageTest, AFramesWritesLandTogetherAndAnotherCopysAreTakenUp) {
    TestRuntime game(WithSave());
    Prefs::SetInt("coins", 1);
    Prefs::SetInt("unlocked", 1);
    // No frame has run since the two writes, so neither may be in the save yet.
    EXPECT_THAT(Stored(), IsEmpty());
    game.RunFrames();
    EXPECT_THAT(Stored(), SizeIs(2));
    Store("coins", 9);
    game.RunFrames();
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
}

TEST_F(StorageTest, EachDamagedSaveIsSetAsideUnderANameOfItsOwn) {
    // The second round finds the file kept by the first still there, so it has to move on to the
    // next number.
    for (const std::string number : {"1", "2"}) {
        Store("coins", 5);
        // First the header is spoilt, then the table.
        Spoil(number == "1" ? 0 : 4096);
        {
            const TestRuntime game(WithSave());
            EXPECT_FALSE(Prefs::Has("coins"));
            EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("damaged-" + number)));
            Prefs::SetInt("fresh", 1);
        }
        EXPECT_TRUE(exists(folder.path / ("prefs.damaged-" + number + ".db")));
        // Neither the old coins nor, in the second round, the "fresh" of the first is carried over
        // from the damaged save.
        EXPECT_EQ(Stored(), (PrefValues{{"fresh", 1}}));
    }
}

TEST_F(StorageTest, OnAFullDiskItReadsWhatACrashLeftInTheLog) {
    const TemporaryFolder crashed;
    SqliteStorage running(crashed.path);
    ASSERT_TRUE(running.Commit({.values = {{"coins", 7}}}));
    // Copied while running is still open, since SQLite folds the log into the database and removes
    // it when the last connection closes. The copy is what a crash would leave.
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
    // Makes a database that has no prefs table yet.
    SqliteDatabase(folder.path / "prefs.db", SqliteDatabase::Access::ReadWrite)
        .Run("PRAGMA journal_mode = WAL");
    std::optional<FullDisk> full(std::in_place);
    TestRuntime game(WithSave());
    Prefs::SetInt("coins", 6);
    game.RunSeconds(3);
    full.reset();
    game.RunSeconds(3);
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 6}}));
    // Exactly one warning, so the save without a table was not reported as damaged.
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(StorageTest, OnAFullDiskItReadsTheSaveWarnsOnceAndSavesWhenItCan) {
    Store("coins", 5);
    // Optional, so that the disk can get room again in the middle of the test while the game lives
    // on.
    std::optional<FullDisk> full(std::in_place);
    TestRuntime game(WithSave());
    Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
    game.RunSeconds(10);
    full.reset();
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("cannot be saved")));
    // The disk has room again, but no frame has run since, so the new value is still in memory
    // alone.
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 5}}));
    game.RunSeconds(3);
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 6}}));
}

TEST_F(StorageTest, ADamagedSaveOnAReadOnlyDiskIsSetAsideOnceTheDiskCanBeWritten) {
    bool everHeld = true;
    // First the header is spoilt, then the table.
    for (const int spoilt : {0, 4096}) {
        Store("coins", 5);
        Spoil(spoilt);
        // The game's own files are found before the folder is locked.
        Devices devices = WithSave();
        std::optional<ReadOnlyFolder> readOnly(std::in_place, folder.path);
        const bool held = readOnly->Holds();
        TestRuntime game(std::move(devices));
        EXPECT_FALSE(Prefs::Has("coins")) << spoilt;
        Prefs::SetInt("coins", 1);
        game.RunSeconds(5);
        readOnly.reset();
        // Where permissions do not hold, the save may be set aside at once, so these checks would
        // not apply.
        if (held) {
            // Just the damaged save itself: nothing was added while the folder was locked, and no
            // frame has run since.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1) << spoilt;
            EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("once the old one can be kept as"),
                                                       HasSubstr("cannot be saved")))
                << spoilt;
        }

        game.RunSeconds(3);
        EXPECT_TRUE(exists(folder.path / "prefs.damaged-1.db")) << spoilt;
        EXPECT_EQ(Stored(), (PrefValues{{"coins", 1}})) << spoilt;
        EXPECT_THAT(game.log.warnings, Contains(HasSubstr("has been kept as"))) << spoilt;
        // Frees the name, so that the second round can expect damaged-1 again.
        for (const auto& file : fs::directory_iterator(folder.path))
            if (file.path().filename().string().starts_with("prefs.damaged"))
                fs::remove(file);
        everHeld = everHeld && held;
    }
    // Comes last, so that the checks that need no lock have been made in both rounds. One round
    // that did not hold is enough to skip.
    if (!everHeld)
        GTEST_SKIP() << cannotLock << " only the setting aside once the disk can be written.";
}

TEST_F(StorageTest, ASaveFoundDamagedWhileTheGameRunsIsSetAsideAndBegunAgainWithEverything) {
    struct Way {
        const char* name;
        std::function<void(TestRuntime&)> damage;
        /// The first bytes of the damaged save that is kept.
        std::string keptStart;
        // What the game last set: the first way raises it to 3 during the damage, the second
        // leaves the 2 from before.
        int stars;
    };
    const Way ways[] = {
        {"spoilt while a full disk has closed the connection",
         [this](TestRuntime& game) {
             {
                 // The 3 cannot reach the disk here, so after the header is spoilt it exists in
                 // the game's memory alone.
                 const FullDisk full;
                 Prefs::SetInt("stars", 3);
                 game.RunFrames();
             }
             Spoil(0);
         },
         std::string(200, 'x'), 3},
        {"its table dropped by another program, and seen in a read",
         [this](TestRuntime& /*game*/) {
             // The file stays a valid database, which is why the kept copy must start with
             // SQLite's own header text.
             SqliteDatabase(folder.path / "prefs.db", SqliteDatabase::Access::ReadWrite)
                 .Run("DROP TABLE prefs");
         },
         "SQLite format 3", 2},
    };
    for (const Way& way : ways) {
        Store("coins", 5);
        {
            TestRuntime game(WithSave());
            Prefs::SetInt("stars", 2);
            game.RunFrames();
            way.damage(game);
            Prefs::SetInt("maps", 1);
            // The new save holds everything as soon as the damaged one is set aside.
            EXPECT_TRUE(game.RunUntil([&] { return exists(folder.path / "prefs.damaged-1.db"); }))
                << way.name;
            // This game never set coins but read them at its start, so they must come from the
            // values it holds and not just from its own writes.
            EXPECT_EQ(Stored(), (PrefValues{{"coins", 5}, {"stars", way.stars}, {"maps", 1}}))
                << way.name;
            EXPECT_EQ(Prefs::GetInt("coins"), 5) << way.name;
            EXPECT_THAT(game.log.warnings, Contains(HasSubstr("has been kept as"))) << way.name;
        }
        std::string kept(way.keptStart.size(), '\0');
        std::ifstream(folder.path / "prefs.damaged-1.db").read(kept.data(), std::ssize(kept));
        EXPECT_EQ(kept, way.keptStart) << way.name;
        // Clears the whole folder, with any log files of the database, so that nothing of this way
        // reaches the next.
        fs::remove_all(folder.path);
        fs::create_directory(folder.path);
    }
}

TEST_F(StorageTest, TheGameEndsQuietlyWhenNoNameCanBeFoundToKeepADamagedSaveAs) {
    Store("coins", 5);
    Spoil(0);
    // A link that leads to itself has the first name, although nothing is there.
    fs::create_symlink("prefs.damaged-1.db", folder.path / "prefs.damaged-1.db");
    Devices devices = WithSave();
    // Optional, so that the game outlives the first lock and can be ended inside the second.
    std::optional<TestRuntime> game;
    bool held = false;
    {
        const ReadOnlyFolder readOnly(folder.path);
        held = readOnly.Holds();
        game.emplace(std::move(devices));
        Prefs::SetInt("coins", 1);
        game->RunSeconds(3);
    }
    // Without a lock the save was set aside during the run, under the second name because the link
    // has the first.
    if (!held) {
        EXPECT_TRUE(exists(folder.path / "prefs.damaged-2.db"));
        GTEST_SKIP() << cannotLock << " only that a link in the way is passed over.";
    }
    {
        // The game must end without an exception leaving its destructor, which would stop the
        // whole process.
        const ReadOnlyFolder unsearchable(folder.path, ReadOnlyFolder::Reach::None);
        // Its last commit looks for a name in a folder that cannot be searched.
        game.reset();
    }
    // The damaged save was still in place, so the next start sets it aside, passing over the link.
    const TestRuntime again(WithSave());
    EXPECT_THAT(again.log.warnings, ElementsAre(HasSubstr("prefs.damaged-2.db")));
}

TEST_F(StorageTest, ThePlayerIsToldForAFewSecondsWhenSavingStopsAndWhenItWorksAgain) {
    struct Written {
        std::string line;
        double at;
        Vec2 centre;
        float height;
    };
    std::vector<Written> written;
    // Made after written, so it is destroyed first: the callback below holds a reference to that
    // list.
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
            // Checks the top and bottom edges of the line, half its height from the centre. On a
            // screen 1000 high, the line must also be more than 20 high.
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
    // Four writes fail over twelve seconds, yet the notice may be shown for one spell.
    for (int coins = 2; coins < 6; ++coins) {
        Prefs::SetInt("coins", coins);
        game.RunSeconds(3);
    }
    EXPECT_NEAR(shown("cannot"), SaveNotice::shownSeconds, 0.1);
    EXPECT_EQ(shown("again"), 0);
    full.reset();
    game.RunSeconds(10);
    EXPECT_NEAR(shown("again"), SaveNotice::shownSeconds, 0.1);
    // The last value set while the disk was full is the one that is saved.
    EXPECT_EQ(Stored(), (PrefValues{{"coins", 5}}));
    // Saving that has not failed again says nothing more.
    written.clear();
    Prefs::SetInt("coins", 6);
    game.RunSeconds(3);
    EXPECT_THAT(written, IsEmpty());
}

} // namespace
} // namespace fangrove
