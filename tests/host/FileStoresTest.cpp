/*
 * Runs the file-backed stores against a real sandbox folder and checks what is left on disk after
 * good writes, failed writes, odd files and symbolic links. A disk that passes its calls on, but
 * can refuse one chosen step of a write, stands between the stores and the folder. Some tests call
 * the stores directly; others play through a Shopkeeper and judge the save by what a restarted
 * game finds. The fixture's disk and stores last through all rounds of a test's loop, so what one
 * round leaves in them is still there in the next.
 */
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
using Outcome = runtime::Stores::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Step { none, open, write, sync, rename };

/// Takes a few bytes at a time, and fails at one step of every write.
class FaultyDisk : public host::Disk {
public:
    int create(int folder, const std::string& name) override
    {
        ++writesBegun;
        hasTakenBytes = false;
        // Runs when the caller has already chosen its folder but the file is not yet in it, the
        // gap in which a moved link could lead a save astray.
        if (whileCreating)
            whileCreating();
        return fails(Step::open) ? -1 : Disk::create(folder, name);
    }

    std::ptrdiff_t write(int file, std::string_view bytes) override
    {
        // exchange() hands back the old flag, so the first call after create() gets through and a
        // later one fails, leaving a half-written file to deal with. At most 500 bytes go down per
        // call, so the caller has to go on from the count returned: 1200 bytes need at least three
        // calls.
        return std::exchange(hasTakenBytes, true) && fails(Step::write) ? -1 : Disk::write(file, bytes.substr(0, 500));
    }

    int sync(int file) override { return fails(Step::sync) ? -1 : Disk::sync(file); }
    int rename(int folder, const std::string& from, const std::string& to) override
    {
        return fails(Step::rename) ? -1 : Disk::rename(folder, from, to);
    }

    Step failing = Step::none;
    int writesBegun = 0;
    /// Whatever else happens to the folders while a write begins.
    std::function<void()> whileCreating;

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
    // The stores are built from the other two members and so must stay declared after them:
    // members are made in this order and destroyed in reverse.
    Sandbox sandbox;
    FaultyDisk disk;
    host::FileStores stores{sandbox.folder, disk};
};

TEST_F(StoreFiles, HoldALineForEachKeyAndAreWrittenOnlyWhenTheyChange)
{
    sandbox.write("store", "a=1\nb=x==\n");
    // The value itself ends in '=' signs, so it is seen as unchanged only if a line is split at
    // its first '='.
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
    // With its key the line is 2005 bytes, at least five calls of write(), so the fault that
    // spares the first call is reached.
    const std::string value(2000, 'x');
    for (const Step step : {Step::open, Step::write, Step::sync, Step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        stores.set("store", "key", "old");
        disk.failing = step;
        testing::internal::CaptureStderr();
        EXPECT_EQ(stores.set("store", "key", value), Outcome::failed);
        // The pattern has to match the whole output and allows no line break but the last, so a
        // second message would fail it.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*/store: No space[^\n]*\n"));
        EXPECT_EQ(sandbox.read("store"), "key=old\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(sandbox.folder), {}), 1);

        disk.failing = Step::none;
        // The same value as in the failed call: had the stores taken it for stored, this would
        // come back as unchanged.
        EXPECT_EQ(stores.set("store", "key", value), Outcome::written);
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
        // The stand costs 1500 of the 4000 in the save, and the running game keeps the purchase
        // whether or not it reached the disk.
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
             // 2 to the 36th is 64 GiB, but the file grows without data being written, so a file
             // system that supports holes spends next to nothing on it.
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
        // symlink_status looks at the link and not at what it names, so a link swapped for a plain
        // file would be noticed, and the circle has a type to compare.
        const fs::file_type type = fs::symlink_status(save).type();
        testing::internal::CaptureStderr();
        // New for each case, so nothing read in an earlier one can answer for this file.
        host::FileStores freshStores(sandbox.folder, disk);
        Shopkeeper player(freshStores, 1);
        player.continueGame();
        EXPECT_TRUE(player.sees("PopUp_ChoosePlayMode/damagedSave_txt"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "parvistok: " + save.string() + ' ' + fault + '\n');
        EXPECT_EQ(fs::symlink_status(save).type(), type);
        EXPECT_EQ(sandbox.read("elsewhere"), elsewhere);
        // Removes a link without following it, so the sandbox survives the case whose link points
        // to it.
        fs::remove_all(save);
    }
}

TEST_F(StoreFiles, SaveBehindALinkIsPlayedAndReplacedWholeAndTheLinkStays)
{
    const fs::path save = sandbox.folder / saveStore;
    const fs::path synced = sandbox.folder / "synced";
    fs::create_directory(synced);
    fs::create_symlink("synced/parvistok", sandbox.folder / "middle");
    // A file overwritten in place keeps its inode number, so a different one shows that a new file
    // took its place.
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
        EXPECT_EQ(stores.clear(saveStore), Outcome::written);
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
    // Neither file exists, but the first has its folder, so a write can create it there; the
    // second lacks even the folder.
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
        // Every string contains the empty one, so for the folder that is there only the check
        // above has any force.
        EXPECT_THAT(complaints, testing::HasSubstr(isThere ? "" : save.string() + ": No such file or directory"));
        EXPECT_EQ(fs::read_symlink(save), target);
        fs::remove(save);
    }
}

TEST_F(StoreFiles, AreNeverWrittenThroughALinkInPlaceOfTheTemporaryFile)
{
    // The game's own name in its own folder is cleared for the write; beside a linked save, the name is the player's.
    sandbox.write("victim", "kept\n");
    fs::create_symlink("elsewhere/store", sandbox.folder / "store");
    for (const fs::path& temporary : {sandbox.folder / "other.tmp", sandbox.folder / "elsewhere/store.tmp"}) {
        SCOPED_TRACE(temporary);
        fs::create_directories(temporary.parent_path());
        // Opening this name for writing in the usual way would follow the link and overwrite the
        // victim.
        fs::create_symlink(sandbox.folder / "victim", temporary);
        const std::string store = temporary.stem() == "other" ? "other" : "store";
        EXPECT_EQ(stores.set(store, "key", "value"), Outcome::written);
        EXPECT_EQ(sandbox.read("victim"), "kept\n");
        EXPECT_EQ(sandbox.read(store), "key=value\n");
        // In the first round the link has been cleared away; in the second, beside the linked
        // store, it must still be there.
        EXPECT_EQ(fs::is_symlink(temporary), store == "store");
    }
    EXPECT_TRUE(fs::is_symlink(sandbox.folder / "store"));
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST_F(StoreFiles, LeaveEveryFileBesideALinkedStoreAsItWasWhateverStepFails)
{
    fs::create_symlink("synced/mysave", sandbox.folder / "store");
    sandbox.write("synced/mysave.tmp", "the player's own\n");
    // The good write has to come first: it creates mysave, and the failing rounds are measured
    // against what it left.
    for (const Step step : {Step::none, Step::open, Step::write, Step::sync, Step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        disk.failing = step;
        // The leading digit differs in each round, so no call is passed over as unchanged, and the
        // line of 1006 bytes needs more than one write().
        const std::string value = std::to_string(static_cast<int>(step)) + std::string(1000, 'x');
        testing::internal::CaptureStderr();
        EXPECT_EQ(stores.set("store", "key", value), step == Step::none ? Outcome::written : Outcome::failed);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(sandbox.read("synced/mysave.tmp"), "the player's own\n");
        EXPECT_THAT(namesIn(sandbox.folder / "synced"), ElementsAre("mysave", "mysave.tmp"));
        EXPECT_EQ(sandbox.read("synced/mysave"), "key=0" + std::string(1000, 'x') + "\n");
    }
}

TEST_F(StoreFiles, LinkedStoreKeepsItsPermissions)
{
    fs::create_symlink("synced/mysave", sandbox.folder / "store");
    sandbox.write("synced/mysave", "key=old\n");
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        fs::permissions(sandbox.folder / "synced/mysave", mode);
        // The mode doubles as the value, 0640 giving "416", so every round has something new to
        // write. A write puts a new file in place, so the mode has to be carried over to it.
        EXPECT_EQ(stores.set("store", "key", std::to_string(static_cast<int>(mode))), Outcome::written);
        EXPECT_EQ(fs::status(sandbox.folder / "synced/mysave").permissions(), mode);
    }
}

TEST_F(StoreFiles, FollowALinkThatIsMovedToTheFileItNamesNow)
{
    // Moved between two saves, the next one goes to the new file, even with nothing new to say.
    const fs::path store = sandbox.folder / "store";
    fs::create_directory(sandbox.folder / "a");
    fs::create_symlink("a/store", store);
    sandbox.write("b/store", "other=kept\n");
    EXPECT_EQ(stores.set("store", "key", "value"), Outcome::written);
    fs::remove(store);
    fs::create_symlink("b/store", store);
    // The value is the one just stored, but in the other file. The line that b already has must
    // survive, so the content cannot simply be what was last written to a.
    EXPECT_EQ(stores.set("store", "key", "value"), Outcome::written);
    EXPECT_EQ(sandbox.read("b/store"), "key=value\nother=kept\n");
    EXPECT_EQ(stores.set("store", "key", "value"), Outcome::unchanged);

    // Moved while a save is under way, the save is finished where it was begun, and nothing strays into the other.
    fs::create_directory(sandbox.folder / "c");
    // This time a folder on the way moves: store names sync/store, and sync turns from a to c just
    // before the new file is created.
    fs::create_symlink("a", sandbox.folder / "sync");
    fs::remove(store);
    fs::create_symlink("sync/store", store);
    disk.whileCreating = [this] {
        fs::remove(sandbox.folder / "sync");
        fs::create_symlink("c", sandbox.folder / "sync");
    };
    EXPECT_EQ(stores.set("store", "key", "new"), Outcome::written);
    EXPECT_EQ(sandbox.read("a/store"), "key=new\n");
    EXPECT_THAT(namesIn(sandbox.folder / "a"), ElementsAre("store"));
    EXPECT_THAT(namesIn(sandbox.folder / "c"), IsEmpty());
}

TEST_F(StoreFiles, DiskThatStopsTakingSavesIsToldOnceHoweverThePlayerMovesAndItsReturnOnlyOnceItTakesOne)
{
    sandbox.write(saveStore, saveKey + '=' + SavedGame::smallShop().savedString());
    Shopkeeper player(stores, 1);
    player.continueGame();
    player.goTo(Shopkeeper::hill);
    std::vector<std::string> told;
    std::string onShow;
    // Notes a message when it appears, not for each frame it stays. A frame without one resets
    // onShow, so the same text shown again later would be noted twice.
    player.afterEachFrame = [&] {
        const auto* news = player.find("PopUp_SavingNotice/news_txt");
        const std::string now = news ? Player::textOf(*news) : "";
        if (!now.empty() && now != onShow)
            told.push_back(now);
        onShow = now;
    };

    // Each move back to the Hill saves a record that the disk already holds.
    const std::string onDisk = sandbox.read(saveStore);
    disk.failing = Step::open;
    testing::internal::CaptureStderr();
    for (int moves = 0; moves < 4; ++moves) {
        player.goTo(Shopkeeper::school);
        player.goTo(Shopkeeper::hill);
    }
    player.wait(6);
    EXPECT_THAT(told, ElementsAre("Your progress could not be saved."));
    EXPECT_EQ(sandbox.read(saveStore), onDisk);

    disk.failing = Step::none;
    // The file already holds this record, so nothing needs writing and the disk has not yet shown
    // that it works.
    player.goTo(Shopkeeper::hill);
    player.wait(6);
    EXPECT_THAT(told, ElementsAre("Your progress could not be saved."));
    // This record differs from the file, so it is really written, and that success brings the
    // second message.
    player.goTo(Shopkeeper::school);
    player.wait(6);
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, ElementsAre("Your progress could not be saved.", "Saving works again."));
    EXPECT_NE(sandbox.read(saveStore), onDisk);
}

} // namespace
} // namespace play
