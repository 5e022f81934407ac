#include "host/FileStores.h"
#include "Sandbox.h"
#include "Scenario.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace play {
namespace {

namespace fs = std::filesystem;

enum class Step { none, open, write, sync, rename };

/// Takes a few bytes at a time, and fails at one step of every write.
class FaultyDisk : public host::Disk {
public:
    int create(const fs::path& file) override
    {
        ++writesBegun;
        hasTakenBytes = false;
        return fails(Step::open) ? -1 : Disk::create(file);
    }

    std::ptrdiff_t write(int file, std::string_view bytes) override
    {
        return std::exchange(hasTakenBytes, true) && fails(Step::write) ? -1 : Disk::write(file, bytes.substr(0, 500));
    }

    int sync(int file) override { return fails(Step::sync) ? -1 : Disk::sync(file); }
    int rename(const fs::path& from, const fs::path& to) override
    {
        return fails(Step::rename) ? -1 : Disk::rename(from, to);
    }

    Step failing = Step::none;
    int writesBegun = 0;

private:
    bool fails(Step step) const
    {
        if (step == failing)
            errno = ENOSPC;
        return step == failing;
    }

    bool hasTakenBytes = false;
};

class StoreFiles : public testing::Test {
protected:
    Sandbox sandbox;
    FaultyDisk disk;
    host::FileStores stores{sandbox.folder, disk};
};

TEST_F(StoreFiles, HoldALineForEachKeyAndAreWrittenOnlyWhenTheyChange)
{
    sandbox.write("store", "a=1\nb=x==\n");
    stores.set("store", "b", "x==");
    stores.clear("absent");
    EXPECT_EQ(disk.writesBegun, 0);

    stores.set("store", "a", "2");
    stores.set("store", "a", "2");
    EXPECT_EQ(disk.writesBegun, 1);
    EXPECT_EQ(sandbox.read("store"), "a=2\nb=x==\n");

    stores.clear("store");
    EXPECT_EQ(stores.get("store", "a"), std::nullopt);
}

TEST_F(StoreFiles, FailedWriteSaysSoOnceKeepsTheOldStoreAndCanBeTriedAgain)
{
    const std::string value(2000, 'x');
    for (const Step step : {Step::open, Step::write, Step::sync, Step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        stores.set("store", "key", "old");
        disk.failing = step;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(stores.set("store", "key", value));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*/store: No space[^\n]*\n"));
        EXPECT_EQ(sandbox.read("store"), "key=old\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(sandbox.folder), {}), 1);

        disk.failing = Step::none;
        EXPECT_TRUE(stores.set("store", "key", value));
        EXPECT_EQ(sandbox.read("store"), "key=" + value + "\n");
    }
}

TEST_F(StoreFiles, PlayGoesOnAfterAFailedSaveAndTheNextStartContinuesFromTheLastGoodOne)
{
    for (const Step step : {Step::open, Step::write, Step::sync, Step::rename, Step::none}) {
        SCOPED_TRACE(static_cast<int>(step));
        sandbox.write(saveStore, saveKey + '=' + SavedGame().savedString());
        sandbox.write(saveStore + ".tmp", std::string(100'000, '?')); // as a power cut would leave it
        disk.failing = step;
        testing::internal::CaptureStderr();
        Shopkeeper player(stores, 1);
        player.continueGame();
        player.goTo(Shopkeeper::hill);
        player.buyStand(2);
        EXPECT_EQ(player.money(), 2500);

        player.restart();
        player.continueGame();
        player.goTo(Shopkeeper::hill);
        EXPECT_EQ(player.money(), step == Step::none ? 2500 : 4000);
        EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), step == Step::none);
    }
}

TEST_F(StoreFiles, OddFileInPlaceOfTheSaveIsADamagedSaveAndIsLeftAsItIs)
{
    const std::string elsewhere = saveKey + '=' + SavedGame().savedString() + '\n';
    sandbox.write("elsewhere", elsewhere);
    const fs::path save = sandbox.folder / saveStore;
    struct Case {
        std::string name;
        std::function<void()> make;
        std::string fault;
    };
    std::vector<Case> cases{
        {"pipe", [&save] { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }, "is not a regular file"},
        {"folder", [&save] { fs::create_directory(save); }, "is not a regular file"},
        {"link to a folder", [&] { fs::create_symlink(sandbox.folder, save); }, "is not a regular file"},
        {"links in a circle", [&save] { fs::create_symlink(save, save); }, "is not a regular file"},
        {"file larger than any save",
         [&save] {
             std::ofstream{save} << "savedString=";
             fs::resize_file(save, std::uintmax_t{1} << 36U);
         },
         "is too large"},
    };
    if (::geteuid() != 0) // nothing is unreadable to root
        cases.push_back({"unreadable file",
                         [&save, &elsewhere] {
                             std::ofstream{save} << elsewhere;
                             fs::permissions(save, fs::perms::none);
                         },
                         "cannot be read"});

    for (const auto& [name, make, fault] : cases) {
        SCOPED_TRACE(name);
        make();
        const fs::file_type type = fs::symlink_status(save).type();
        testing::internal::CaptureStderr();
        host::FileStores freshStores(sandbox.folder, disk);
        Shopkeeper player(freshStores, 1);
        player.continueGame();
        EXPECT_TRUE(player.sees("PopUp_ChoosePlayMode/damagedSave_txt"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "parvistok: " + save.string() + ' ' + fault + '\n');
        EXPECT_EQ(fs::symlink_status(save).type(), type);
        EXPECT_EQ(sandbox.read("elsewhere"), elsewhere);
        fs::remove_all(save);
    }
}

TEST_F(StoreFiles, SaveBehindALinkIsPlayedAndReplacedWholeAndTheLinkStays)
{
    const fs::path save = sandbox.folder / saveStore;
    const fs::path synced = sandbox.folder / "synced";
    fs::create_directory(synced);
    fs::create_symlink("synced/parvistok", sandbox.folder / "middle");
    const auto fileNumber = [](const fs::path& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    for (const fs::path& named : {synced / "parvistok", fs::path("synced/parvistok"), fs::path("middle")}) {
        SCOPED_TRACE(named);
        sandbox.write("synced/parvistok", saveKey + '=' + SavedGame().savedString() + '\n');
        const auto firstFile = fileNumber(synced / "parvistok");
        fs::create_symlink(named, save);
        Shopkeeper player(stores, 1);
        player.continueGame();
        player.goTo(Shopkeeper::hill);
        player.buyStand(2);
        EXPECT_NE(fileNumber(synced / "parvistok"), firstFile);

        player.restart();
        player.continueGame();
        player.goTo(Shopkeeper::hill);
        EXPECT_EQ(player.money(), 2500);
        EXPECT_TRUE(stores.clear(saveStore));
        EXPECT_EQ(sandbox.read("synced/parvistok"), "");
        EXPECT_EQ(fs::read_symlink(save), named);
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 1) << "nothing is left beside the save";
        fs::remove(save);
    }
}

TEST_F(StoreFiles, LinkThatNamesNothingIsNoSaveAndIsWrittenThroughOnlyToAFolderThatIsThere)
{
    const fs::path save = sandbox.folder / saveStore;
    fs::create_directory(sandbox.folder / "synced");
    for (const std::string target : {"synced/parvistok", "unplugged/parvistok"}) {
        SCOPED_TRACE(target);
        fs::create_symlink(target, save);
        testing::internal::CaptureStderr();
        host::FileStores freshStores(sandbox.folder, disk);
        Shopkeeper player(freshStores, 1);
        player.openPlayModes();
        EXPECT_FALSE(player.canTap("continue_btn"));
        player.startNewGame();
        player.goTo(Shopkeeper::hill);
        const bool isThere = target.starts_with("synced");
        EXPECT_EQ(!sandbox.read(target).empty(), isThere);
        const std::string complaints = testing::internal::GetCapturedStderr();
        EXPECT_EQ(complaints.empty(), isThere);
        EXPECT_THAT(complaints, testing::HasSubstr(isThere ? "" : save.string() + ": No such file or directory"));
        EXPECT_EQ(fs::read_symlink(save), target);
        fs::remove(save);
    }
}

TEST_F(StoreFiles, AreNeverWrittenThroughALinkInPlaceOfTheTemporaryFile)
{
    sandbox.write("victim", "kept\n");
    fs::create_symlink("elsewhere/store", sandbox.folder / "store");
    for (const fs::path& temporary : {sandbox.folder / "other.tmp", sandbox.folder / "elsewhere/store.tmp"}) {
        SCOPED_TRACE(temporary);
        fs::create_directories(temporary.parent_path());
        fs::create_symlink(sandbox.folder / "victim", temporary);
        const std::string store = temporary.stem() == "other" ? "other" : "store";
        EXPECT_TRUE(stores.set(store, "key", "value"));
        EXPECT_EQ(sandbox.read("victim"), "kept\n");
        EXPECT_EQ(sandbox.read(store), "key=value\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
    EXPECT_TRUE(fs::is_symlink(sandbox.folder / "store"));
}

} // namespace
} // namespace play
