// A trading day, with and without drawing, and its save.

#include "BusiestGame.h"
#include "Clocks.h"
#include "game/SaveLoadManager.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "host/FileStores.h"

#include <unistd.h>

#include <numeric>

namespace bench {

namespace {

using runtime::Paint;

constexpr runtime::Seconds frameTime(1.0 / 60);

/// Calls for frame after frame, from the opening of the shop to its report.
void trade(BusiestGame& player, const auto& playFrame)
{
    player.openShop();
    const runtime::DisplayObject& shownWhileOpen = player.get("speedUpGame_mc");
    while (shownWhileOpen.isVisible())
        playFrame();
}

/// Keeps the draw calls of one frame.
class Recording : public runtime::Canvas {
public:
    Recording(runtime::Stage& stage, host::SdlCanvas& target) : canvas(target) { stage.render(*this); }

    void replay() const
    {
        canvas.beginFrame();
        for (const auto& call : calls)
            call();
        canvas.endFrame();
    }

private:
    void drawImage(const runtime::Image& image, const Paint& paint) override
    {
        calls.emplace_back([this, &image, paint] { canvas.drawImage(image, paint); });
    }

    void drawText(std::string_view line, const runtime::TextStyle& style, runtime::Point anchor,
                  const Paint& paint) override
    {
        calls.emplace_back([=, this] { canvas.drawText(line, style, anchor, paint); });
    }

    void fillStage(runtime::Colour colour, double alpha) override
    {
        calls.emplace_back([=, this] { canvas.fillStage(colour, alpha); });
    }

    double textWidth(std::string_view line, double size) override { return canvas.textWidth(line, size); }

    host::SdlCanvas& canvas;
    std::vector<runtime::Callback> calls;
};

/// Notes how long the disk is waited for. Leaving the sync out would only make the rename wait instead.
struct TimedDisk : host::Disk {
    int sync(int file) override
    {
        int result = 0;
        syncing += timeOf<WallClock>([&] { result = Disk::sync(file); });
        return result;
    }

    int rename(int folder, const std::string& from, const std::string& to) override
    {
        int result = 0;
        renaming = timeOf<WallClock>([&] { result = Disk::rename(folder, from, to); });
        return result;
    }

    Milliseconds syncing{};
    Milliseconds renaming{};
};

} // namespace

double timesRealTime()
{
    runtime::Seconds played{};
    const Milliseconds spent = medianOf(5, [&played] {
        play::MemoryStores stores;
        BusiestGame player(stores);
        played = {};
        return timeOf<CpuClock>([&] {
            trade(player, [&] {
                player.wait(frameTime.count());
                played += frameTime;
            });
        });
    });
    return played / spent;
}

Frames drawTradingDay()
{
    play::MemoryStores stores;
    BusiestGame player(stores);
    // The calls are replayed on a picture of their own, which then changes from frame to frame as the real one does.
    host::Offscreen replayed(play::Player::library().folder(), 1);
    host::SdlCanvas& canvas = replayed.canvas();
    player.look();

    std::vector<Milliseconds> frames;
    Milliseconds replays{};
    trade(player, [&] {
        frames.push_back(timeOf<CpuClock>([&] {
            player.wait(frameTime.count());
            player.look();
            player.stage().showsHandCursor();
        }));
        const Recording recording(player.stage(), canvas);
        replays += timeOf<CpuClock>([&] { recording.replay(); });
    });
    return {std::reduce(frames.begin(), frames.end()) / replays, percentile(frames, 50), percentile(frames, 99),
            percentile(frames, 100)};
}

Save saveInMonth120()
{
    const auto folder = std::filesystem::temp_directory_path() / ("parvistok-bench-" + std::to_string(::getpid()));
    TimedDisk disk;
    host::FileStores stores(folder, disk);
    const BusiestGame player(stores, play::SavedGame::lateGame(120));

    std::vector<Milliseconds> renames;
    const Milliseconds time = medianOf(101, [&] {
        // A save that changes nothing is not written.
        game::runState().setUserMoney(game::runState().getUserMoney() + 1);
        disk.syncing = {};
        const Milliseconds whole = timeOf<WallClock>([] { game::SaveLoadManager::getInstance().saveGame(); });
        renames.push_back(disk.renaming);
        return whole - disk.syncing;
    });
    std::filesystem::remove_all(folder);
    return {time, percentile(renames, 50)};
}

} // namespace bench
