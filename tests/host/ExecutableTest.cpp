#include "Sandbox.h"
#include "Scenario.h"
#include "runtime/Files.h"
#include "runtime/TextureFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace play {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

class Executable : public Scenario {
protected:
    void install() const { ASSERT_EQ(sandbox.run(R"(cmake --install "$BUILD" --prefix installed)").status, 0); }

    std::string clickOn(std::string_view button) const
    {
        const Point point = player.pointOn(player.get(button)).value();
        return "xdotool mousemove " + std::to_string(std::lround(point.x)) + ' ' +
               std::to_string(std::lround(point.y)) + " click 1 sleep 0.3\n";
    }

    static void expectRefusal(const Sandbox::Outcome& outcome, const std::string& reason)
    {
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, MatchesRegex("parvistok: [^\n]*" + reason + "[^\n]*\n"));
    }

    Sandbox sandbox;
};

TEST_F(Executable, InstalledCopyWithoutSoundIsClickedThroughTheQuitQuestion)
{
    install();
    player.wait(3.5);
    std::string clicks = clickOn("quit_btn");
    player.press("quit_btn");
    clicks += clickOn("yes_btn");

    // Neither click does anything out of its turn, so they are repeated for as long as the game needs.
    sandbox.write("clicker", "while [ ! -e ended ]; do\n" + clicks + "done");
    sandbox.write("desktop", R"(
        sh clicker &
        timeout 300 installed/bin/parvistok 2>complaints
        status=$?
        touch ended
        wait
        exit $status)");
    // The desktop's message bus keeps a table to the end, which is no leak of the game's.
    sandbox.write("leaks", "leak:libdbus-1\n");
    const auto outcome = sandbox.run(R"(
        export LSAN_OPTIONS=suppressions=leaks:print_suppressions=0
        export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
        xvfb-run --auto-servernum --server-args='-screen 0 800x480x24 -noreset' sh desktop)");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(sandbox.read("complaints"), "");
}

TEST_F(Executable, LoadsNoOpenGlWhereItDrawsWithoutItEvenWithAThreadStartedBeforeIt)
{
    // Once the window is open, the libraries of OpenGL and of Mesa's imitation of a card that are mapped, and the
    // threads that run.
    sandbox.write("start", R"(
        $1 "$BUILD/parvistok" &
        game=$!
        while [ ! -d TavrelinGames ] && kill -0 $game; do sleep 0.05; done
        grep -oE 'lib(GL|GLX|EGL|LLVM)[^/]*$' /proc/$game/maps | sort -u
        echo $(ls /proc/$game/task | wc -l) threads
        kill $game
        wait $game
        rm -rf TavrelinGames)");
    const auto outcome = sandbox.run(R"(
        unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
        export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
        # The sanitizers' library would have to come first of all.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
        xvfb-run --auto-servernum --server-args='-screen 0 800x480x24' sh -c '
            sh start >plain
            sh start "env LD_PRELOAD=$BUILD/libidle_thread.so" >preloaded')");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string plain = sandbox.read("plain");
    const std::string preloaded = sandbox.read("preloaded");
    ASSERT_THAT(plain, MatchesRegex("[0-9]+ threads\n"));
    EXPECT_EQ(preloaded, std::to_string(std::stoi(plain) + 1) + " threads\n");
}

TEST_F(Executable, InterruptAndTerminateEndIt)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        // The save folder is made last, once the window and the sound are open.
        const auto outcome = sandbox.run("signal=" + std::to_string(signal) + R"(
            rm -rf TavrelinGames
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 120 "$BUILD/parvistok" &
            while [ ! -d TavrelinGames ] && kill -0 $!; do sleep 0.05; done
            kill -$signal $!
            wait $!)");
        EXPECT_EQ(outcome.status, 128 + signal);
    }
}

TEST_F(Executable, WithoutADisplayItSaysSo)
{
    expectRefusal(sandbox.run(R"(SDL_VIDEODRIVER=x11 DISPLAY= "$BUILD/parvistok")"), "no display");
    expectRefusal(sandbox.run(R"(env -i timeout 120 "$BUILD/parvistok")"), "no display");
}

TEST_F(Executable, MissingOrDamagedFileIsNamed)
{
    const std::string texture = Player::library().symbol("Icon").children.at(0).images.at(0)->file;
    install();
    for (const std::string& file :
         std::vector<std::string>{texture, runtime::TextureFile::halfSize(texture), "sounds/SFX_Drip.ogg",
                                  "Quicksand-Bold.ttf", "library.json", "manifest.txt"}) {
        const std::string path = "installed/share/parvistok/" + file;
        const std::string start = "SDL_VIDEODRIVER=none installed/bin/parvistok";
        const std::string whole = sandbox.read(path);
        sandbox.write(path, whole.substr(0, whole.size() / 2));
        expectRefusal(sandbox.run(start), file + " is damaged");
        remove(sandbox.folder / path);
        expectRefusal(sandbox.run(start), file + " is missing");
        sandbox.write(path, whole);
    }
}

TEST_F(Executable, OddFileInPlaceOfAnInstalledOneIsNamedAtOnce)
{
    namespace fs = std::filesystem;
    const std::string texture = Player::library().symbol("Icon").children.at(0).images.at(0)->file;
    const std::string layout(runtime::Library::layoutFile);
    install();
    const fs::path folder = sandbox.folder / "installed/share/parvistok";
    struct Case {
        std::string name;
        std::string file;
        std::function<void(const fs::path&)> replace;
        std::string complaint;
    };
    std::vector<Case> cases{
        {"pipe", texture, [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is not a regular file"},
        {"folder", texture, [](const fs::path& file) { create_directory(file); }, "is not a regular file"},
        {"link to a device", texture, [](const fs::path& file) { create_symlink("/dev/zero", file); },
         "is not a regular file"},
        {"file larger than any of the game's", texture,
         [](const fs::path& file) {
             std::ofstream{file};
             resize_file(file, std::uintmax_t{1} << 36U);
         },
         "is too large"},
        {"layout of the wrong shape under a manifest made to match", layout,
         [](const fs::path& file) {
             std::ofstream(file) << R"({"images": 5})";
             runtime::writeManifest(file.parent_path());
         },
         "is damaged"},
    };
    if (::geteuid() != 0) // nothing is unreadable to root
        cases.push_back({"unreadable picture", texture,
                         [](const fs::path& file) {
                             std::ofstream{file};
                             permissions(file, fs::perms::none);
                         },
                         "cannot be read"});

    std::map<fs::path, std::string> originals;
    for (const fs::path& file : {folder / texture, folder / layout, folder / "manifest.txt"})
        originals[file] = runtime::readFile(file).value();
    for (const auto& [name, file, replace, complaint] : cases) {
        SCOPED_TRACE(name);
        remove(folder / file);
        replace(folder / file);
        expectRefusal(sandbox.run("SDL_VIDEODRIVER=none timeout 60 installed/bin/parvistok"),
                      std::string(file).append(" ").append(complaint));
        for (const auto& [original, bytes] : originals) {
            remove_all(original);
            std::ofstream(original, std::ios::binary) << bytes;
        }
    }
}

TEST_F(Executable, DriveAnswersEveryLineAndGoesOnAfterAnError)
{
    const std::vector<std::pair<std::string, std::string>> dialogue{
        {"tap play_btn", "error .+"},
        {"dance", "error .+"},
        {"", "error .+"},
        {"wait", "error .+"},
        {"wait soon", "error .+"},
        {"wait 1 0", "error .+"},
        {"shot nowhere/menu.png", "error .+"},
        {"wait 3.5 20", "ok"},
        {"hold MainMenu/settings_btn 0.1", "ok"},
        {"tap play_btn", "error .*covered"},
        {"sounds", R"(ok \["BGM_MainMenu","SFX_Drip"\])"},
        {"sounds", R"(ok \[\])"},
        {"deactivate", "ok"},
        {"activate", "ok"},
        {"down 1 1", "ok"},
        {"move 2 2", "ok"},
        {"up 2 2", "ok"},
        {"back", "ok"},
        {"exit", "ok"},
        {"wait 1", "ok"},
        {"get yes_btn", R"(ok \{"bounds":\[.+\],"class":"Clip","frame":1,"name":"yes_btn","text":"","x":.+,"y":.+\})"},
        {"tree", R"(ok \{.*"children":.*"PopUp_QuitConfirmation".*\})"},
        {"shot menu.png 0.5", "ok"},
        {"tap PopUp_QuitConfirmation[0]/yes_btn", "ok"},
    };
    std::string commands;
    for (const auto& line : dialogue)
        commands += line.first + '\n';
    sandbox.write("commands", commands);

    const auto outcome = sandbox.run(R"("$BUILD/drive" --data-dir saves --seed 1 <commands)");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::istringstream answers(outcome.output);
    for (const auto& [command, expected] : dialogue) {
        std::string answer;
        std::getline(answers, answer);
        EXPECT_THAT(answer, MatchesRegex(expected)) << command;
    }
    EXPECT_THAT(sandbox.read("menu.png"), StartsWith("\x89PNG"));
}

} // namespace
} // namespace play
