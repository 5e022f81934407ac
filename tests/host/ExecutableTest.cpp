/*
 * Runs the game and its drive program as real processes in a sandbox folder and judges them by
 * exit status, error output, files left behind and system calls. Most tests write small shell
 * scripts into that folder, run them, and read the results back by name, so scripts and checks
 * must agree on the file names. A player inside the test process finds where buttons lie and which
 * picture files to spoil. For the graphics card question, a trace goes through callsIn, which
 * joins split calls, and then answererIn, which boils them down to what became of the process that
 * answered.
 */
#include "Sandbox.h"
#include "Scenario.h"
#include "runtime/Files.h"
#include "runtime/TextureFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace play {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

// Each test gets a fixture of its own, and with it a sandbox of its own, so files such as
// installed or answer need to be cleared only between the cases of one test.
class Executable : public Scenario {
protected:
    // Copies the build into installed under the sandbox's folder, so that a test can spoil or
    // remove files there and leave the build as it was.
    void install() const { ASSERT_EQ(sandbox.run(R"(cmake --install "$BUILD" --prefix installed)").status, 0); }

    // Gives the shell line that clicks on the button in the real window, at the place where the
    // player in this process has it now. The player must therefore already show the button. A
    // point at 399.6, 120.2 gives "xdotool mousemove 400 120 click 1 sleep 0.3".
    std::string clickOn(std::string_view button) const
    {
        const Point point = player.pointOn(player.get(button)).value();
        return "xdotool mousemove " + std::to_string(std::lround(point.x)) + ' ' +
               std::to_string(std::lround(point.y)) + " click 1 sleep 0.3\n";
    }

    // The pattern has to match the whole error output, so a second line, such as a sanitizer's
    // report, fails it as surely as a wrong reason. The reason goes into the pattern as it is: a
    // dot in a file name matches any character there.
    static void expectRefusal(const Sandbox::Outcome& outcome, const std::string& reason)
    {
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, MatchesRegex("parvistok: [^\n]*" + reason + "[^\n]*\n"));
    }

    /// Runs `script` where /dev is the system's, but for an empty dri and no nodes of NVIDIA's, in a mount namespace
    /// of its own; nothing where none can be made here.
    std::optional<Sandbox::Outcome> withGraphicsNodes(const std::string& script) const
    {
        // Root may make a mount namespace directly; another user needs -r, which maps them to root
        // in a user namespace of their own and so lets them mount. The trial with "true" tells a
        // system that forbids this from a script that fails.
        const std::string unshare = ::geteuid() == 0 ? "unshare -m" : "unshare -rm";
        if (sandbox.run(unshare + " true").status != 0)
            return std::nullopt;
        sandbox.write("inside", script);
        // The mounts are made private first, so that none of them reaches the system outside. The
        // real /dev is bound to system before the tmpfs covers it, as the entries are then taken
        // from there. Links are tested first because -d and -e follow them. A glob that matches
        // nothing stays as it is written and passes none of the three tests. The last command runs
        // the caller's script, whose status becomes the outcome's.
        sandbox.write("devices", R"sh(
            set -e
            mount --make-rprivate /
            mkdir system
            mount --rbind /dev system
            mount -t tmpfs -o mode=755 devices /dev
            for entry in system/* system/.[!.]*; do
                name=${entry#system/}
                if [ -L "$entry" ]; then
                    ln -s "$(readlink "$entry")" "/dev/$name"
                elif [ -d "$entry" ]; then
                    mkdir "/dev/$name"
                    case $name in dri) continue ;; esac
                    mount --rbind "$entry" "/dev/$name"
                elif [ -e "$entry" ]; then
                    case $name in nvidia*) continue ;; esac
                    touch "/dev/$name"
                    mount --bind "$entry" "/dev/$name"
                fi
            done
            mkdir -p /dev/dri
            set +e
            sh inside)sh");
        return sandbox.run(unshare + " sh devices");
    }

    Sandbox sandbox;
};

/// What a trace of a start shows of the run that answered the graphics card question.
struct Answerer {
    // Stays false for a run that was stopped before it gave an answer.
    bool killedAfterAnswering;
    /// Its parent was told that it had no such child, as where the kernel reaps it unseen.
    bool lost;
    // A wait for it returned its id; one that returned 0, with the child still running, does not
    // count.
    bool reaped;
};

/// One system call of a trace that `strace -f` wrote: the process that made it, and the call with its outcome.
struct Call {
    // Kept as text, since it is only compared with ids written out in other calls.
    std::string process;
    std::string call;
};

/// The calls of such a trace in order, each made whole again where others came between its start and its end.
std::vector<Call> callsIn(const std::string& trace)
{
    constexpr std::string_view cut = " <unfinished ...>";
    // Keyed by process, since each can be in the middle of one call while the others go on.
    std::map<std::string, std::string> unfinished;
    std::vector<Call> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        // The process's id, then spaces that line the calls up.
        const std::size_t gap = line.find(' ');
        const std::size_t start = line.find_first_not_of(' ', gap);
        // Skips an empty line or one without a space: the gap is then npos, and a search from
        // there finds nothing.
        if (start == std::string::npos)
            continue;
        const std::string process = line.substr(0, gap);
        const std::string call = line.substr(start);
        // A joined call takes its place where it ended. With "12 wait4(15, <unfinished ...>", then
        // "15 write(3, ...) = 1", then "12 <... wait4 resumed>NULL, 0, NULL) = 15", the write
        // comes first and "wait4(15, NULL, 0, NULL) = 15" second.
        if (call.ends_with(cut))
            unfinished[process] = call.substr(0, call.size() - cut.size());
        else if (call.starts_with("<... "))
            calls.push_back({process, unfinished[process] + call.substr(call.find('>') + 1)});
        else
            calls.push_back({process, call});
    }
    return calls;
}

/// Read from the system calls that a start made; nothing where no answerer was started.
std::optional<Answerer> answererIn(const std::string& trace)
{
    const std::vector<Call> calls = callsIn(trace);
    // The quotes make the option a whole argument of its own, and the ending "= 0" passes over
    // attempts to start a program that failed.
    const auto started = std::ranges::find_if(calls, [](const Call& made) {
        return made.call.starts_with("execve(") && made.call.find(R"("--ask-renderer")") != std::string::npos &&
               made.call.ends_with("= 0");
    });
    if (started == calls.end())
        return std::nullopt;
    const std::string id = started->process;
    // The answer goes to descriptor 3. Where none was written this is the end of the calls, and
    // the search for a kill below then runs over nothing and finds none.
    const auto answer = std::find_if(started, calls.end(), [&id](const Call& made) {
        return made.process == id && made.call.starts_with(R"(write(3, ")");
    });
    // The comma after the id keeps 12 from matching a wait for 123.
    const auto waitsFor = [&id](const Call& made) { return made.call.starts_with("wait4(" + id + ','); };
    return Answerer{
        .killedAfterAnswering = std::any_of(answer, calls.end(),
                                            [&id](const Call& made) {
                                                // This call names its target by a descriptor rather
                                                // than an id, so any such call after the answer
                                                // counts.
                                                return made.call.starts_with("kill(" + id + ',') ||
                                                       made.call.starts_with("pidfd_send_signal(");
                                            }),
        .lost = std::ranges::any_of(
            calls, [&](const Call& made) { return waitsFor(made) && made.call.find("ECHILD") != std::string::npos; }),
        .reaped = std::ranges::any_of(
            calls, [&](const Call& made) { return waitsFor(made) && made.call.ends_with("= " + id); }),
    };
}

TEST_F(Executable, InstalledCopyWithoutSoundIsClickedThroughTheQuitQuestion)
{
    install();
    player.wait(3.5);
    // The order matters: the place of quit_btn is taken while the menu shows, and only the press
    // brings up the question that holds yes_btn.
    std::string clicks = clickOn("quit_btn");
    player.press("quit_btn");
    clicks += clickOn("yes_btn");

    // Neither click does anything out of its turn, so they are repeated for as long as the game needs.
    sandbox.write("clicker", "while [ ! -e ended ]; do\n" + clicks + "done");
    // The file ended stops the clicker, without which the wait would never return. The status
    // passed on is the game's, or 124 if timeout had to stop it, so 0 means that the clicks ended
    // the game.
    sandbox.write("desktop", R"(
        sh clicker &
        timeout 300 installed/bin/parvistok 2>complaints
        status=$?
        touch ended
        wait
        exit $status)");
    // The desktop's message bus keeps a table to the end, which is no leak of the game's.
    sandbox.write("leaks", "leak:libdbus-1\n");
    // Without -noreset the X server would start afresh whenever its last client left, as each
    // xdotool does while the game has not yet connected. The list of suppressed leaks is turned
    // off because it would land among the complaints, which must stay empty.
    const auto outcome = sandbox.run(R"(
        export LSAN_OPTIONS=suppressions=leaks:print_suppressions=0
        export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
        xvfb-run --auto-servernum --server-args='-screen 0 800x480x24 -noreset' sh desktop)");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(sandbox.read("complaints"), "");
}

TEST_F(Executable, AsksOnlyWhereARenderNodeShowsAndLoadsNoOpenGlWhereItDrawsWithoutIt)
{
    struct Start {
        std::string name;
        /// Under /dev/dri.
        std::string nodes;
        // Put before the program unquoted, so the shell splits it at spaces: the perl code has
        // none and quotes with q(). It also passes through double quotes in the script starts,
        // which is why its dollar sign is escaped while $BUILD is filled in there.
        std::string launcher;
        bool asks;
    };
    // The first start gives the thread count that the second, known by its index, is measured
    // against, so both must keep their places.
    const std::vector<Start> starts{
        {"render node", "renderD128", "", true},
        {"render node, with a thread started before the game", "renderD128", "env LD_PRELOAD=$BUILD/libidle_thread.so",
         true},
        {"render node, from a launcher that leaves the kernel to reap its children", "card0 renderD128",
         R"(perl -e \$SIG{CHLD}=q(IGNORE);exec(@ARGV))", true},
        // As an upgrade leaves it, which the path to it no longer leads to.
        {"render node, from a file deleted since", "renderD128", "sh deleted", true},
        // As a virtual machine's simple screen gives, which cannot draw OpenGL but by imitation.
        {"display node alone", "card0", "", false},
    };
    if (sandbox.run("strace -V").status != 0)
        GTEST_SKIP() << "There is no strace here to watch the start with";

    // Once the window is open, the libraries of OpenGL and of Mesa's imitation of a card that are mapped, and the
    // threads that run; and the system calls of the start that show the question.
    sandbox.write("deleted", R"(
        cp "$1" game
        ln -sfn "$BUILD/assets" assets
        exec 3<game
        rm game
        exec /proc/self/fd/3)");
    // Each node is /dev/null under another name. The save folder tells that the window is open,
    // and kill -0 ends the wait if the game dies before that. The launchers all end in an exec, so
    // $! is still the game when its maps and threads are read. Unmounting and removing the folder
    // leaves the next start a clean beginning.
    sandbox.write("start", R"(
        mount -t tmpfs nodes /dev/dri
        for node in $1; do
            touch /dev/dri/$node
            mount --bind /dev/null /dev/dri/$node
        done
        $2 "$BUILD/parvistok" &
        game=$!
        while [ ! -d TavrelinGames ] && kill -0 $game; do sleep 0.05; done
        grep -oE 'lib(GL|GLX|EGL|LLVM)[^/]*$' /proc/$game/maps | sort -u
        echo $(ls /proc/$game/task | wc -l) threads
        kill $game
        wait $game
        rm -rf TavrelinGames
        umount /dev/dri/* /dev/dri)");
    std::string starting;
    for (std::size_t start = 0; start < starts.size(); ++start)
        starting += "strace -f --seccomp-bpf -qq -e trace=execve,write,kill,pidfd_send_signal,wait4 -o trace" +
                    std::to_string(start) + " sh start \"" + starts[start].nodes + "\" \"" + starts[start].launcher +
                    "\" >shown" + std::to_string(start) + '\n';
    sandbox.write("starts", starting);
    const std::optional<Sandbox::Outcome> outcome = withGraphicsNodes(R"(
        unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
        export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
        # The sanitizers' library would have to come first of all.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
        xvfb-run --auto-servernum --server-args='-screen 0 800x480x24' sh starts)");
    if (!outcome)
        GTEST_SKIP() << "No mount namespace can be made here, in which to show the game graphics nodes";
    ASSERT_EQ(outcome->status, 0) << outcome->errors;

    const std::string plain = sandbox.read("shown0");
    // The pattern leaves no room for a library's name before the count, and makes sure that the
    // text begins with a number for stoi below.
    ASSERT_THAT(plain, MatchesRegex("[0-9]+ threads\n"));
    for (std::size_t start = 0; start < starts.size(); ++start) {
        SCOPED_TRACE(starts[start].name);
        const std::string shown = sandbox.read("shown" + std::to_string(start));
        // The preloaded library adds one thread and nothing else may differ: after "5 threads"
        // this start must show "6 threads".
        if (start == 1) {
            EXPECT_EQ(shown, std::to_string(std::stoi(plain) + 1) + " threads\n");
        } else {
            EXPECT_THAT(shown, MatchesRegex("[0-9]+ threads\n"));
        }
        const std::optional<Answerer> answerer = answererIn(sandbox.read("trace" + std::to_string(start)));
        EXPECT_EQ(answerer.has_value(), starts[start].asks);
        if (!answerer)
            continue;
        // A run that gave no answer in time, as on a machine busy enough, is stopped.
        EXPECT_FALSE(answerer->killedAfterAnswering);
        // An ignored SIGCHLD outlives an exec, and a wait for a child then fails with ECHILD. The
        // perl launcher hands the game just that state.
        EXPECT_FALSE(answerer->lost);
        EXPECT_TRUE(answerer->reaped);
    }
}

TEST_F(Executable, InterruptAndTerminateEndItWhateverTheLauncherLeft)
{
    // A shell leaves a job in the background deaf to interrupts; a launcher, or a library that it loads, may leave
    // both blocked.
    const std::vector<std::string> launchers{
        "", R"(perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGINT, SIGTERM)); exec @ARGV')"};
    // In the script $! is timeout, and the game is its child, whose id is read before the signal
    // is sent. The shell can wait only for its own children, so tail --pid watches for the game's
    // end instead.
    for (const std::string& launcher : launchers)
        for (const int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(launcher + ' ' + std::to_string(signal));
            // The save folder is made last, once the window and the sound are open. A game that goes on after the
            // signal is stopped ten seconds later.
            const auto outcome = sandbox.run("signal=" + std::to_string(signal) + R"(
                rm -rf TavrelinGames
                SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 120 )" +
                                             launcher + R"( "$BUILD/parvistok" &
                while [ ! -d TavrelinGames ] && kill -0 $!; do sleep 0.05; done
                game=$(cat /proc/$!/task/$!/children)
                kill -$signal $!
                timeout 10 tail --pid=$game -f /dev/null || kill -KILL $game
                wait $!)");
            // That is 130 for SIGINT and 143 for SIGTERM; a game that had to be killed gives 137
            // and fails here.
            EXPECT_EQ(outcome.status, 128 + signal);
        }
}

TEST_F(Executable, AnswersTheRendererQuestionOnlyAsTheGameAsksIt)
{
    // With no display, where the game would say so as it opened its window.
    const std::vector<std::pair<std::string, std::string>> misuses{
        {"no id", R"(answer=$("$BUILD/parvistok" --ask-renderer 3>&1 >/dev/null))"},
        {"an argument more", R"(answer=$("$BUILD/parvistok" --ask-renderer $$ more 3>&1 >/dev/null))"},
        {"an id not its parent's", R"(answer=$("$BUILD/parvistok" --ask-renderer 1 3>&1 >/dev/null))"},
        {"a file to answer in", R"("$BUILD/parvistok" --ask-renderer $$ 3>answer)"},
    };
    for (const auto& [name, misuse] : misuses) {
        SCOPED_TRACE(name);
        // In the misuses 3>&1 comes before >/dev/null, so the answer's descriptor gets the
        // captured pipe and ordinary output is dropped. The status is saved before printf replaces
        // it.
        const auto outcome = sandbox.run("export SDL_VIDEODRIVER=x11 DISPLAY=\n" + misuse + R"(
            status=$?
            printf %s "$answer" >>answer
            exit $status)");
        // A missing display gives status 1, so 2 shows that the question was turned down before
        // any window was tried.
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.errors, MatchesRegex("parvistok: --ask-renderer [^\n]+\n"));
        EXPECT_EQ(sandbox.read("answer"), "");
        // The script appends to this file, so one left over would carry over into the next case.
        remove(sandbox.folder / "answer");
    }
}

TEST_F(Executable, WithoutADisplayItSaysSo)
{
    expectRefusal(sandbox.run(R"(SDL_VIDEODRIVER=x11 DISPLAY= "$BUILD/parvistok")"), "no display");
    // The shell fills in $BUILD before env -i empties the environment.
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
        // Half of a file differs from the whole only if there is something in it, so the files
        // listed must not be empty.
        sandbox.write(path, whole.substr(0, whole.size() / 2));
        expectRefusal(sandbox.run(start), file + " is damaged");
        remove(sandbox.folder / path);
        expectRefusal(sandbox.run(start), file + " is missing");
        // Put back before the next turn, or the game could name this file instead of the one under
        // test.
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
        // Called once the installed file is gone, since neither a pipe nor a link can be made over
        // an existing file.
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
             // The file must exist before it can be resized. The 64 GiB are a hole that takes up
             // hardly any disk where the file system supports sparse files.
             std::ofstream{file};
             resize_file(file, std::uintmax_t{1} << 36U);
         },
         "is too large"},
        {"layout of the wrong shape under a manifest made to match", layout,
         [](const fs::path& file) {
             std::ofstream(file) << R"({"images": 5})";
             // Done after the layout is written, so that the manifest agrees with it and only its
             // shape is left to refuse.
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
    // The manifest is kept as well, because the case with the misshapen layout rewrites it.
    for (const fs::path& file : {folder / texture, folder / layout, folder / "manifest.txt"})
        originals[file] = runtime::readFile(file).value();
    for (const auto& [name, file, replace, complaint] : cases) {
        SCOPED_TRACE(name);
        remove(folder / file);
        replace(folder / file);
        // A game that hung on the pipe or read the device without end would be stopped with status
        // 124 instead of the expected 1.
        expectRefusal(sandbox.run("SDL_VIDEODRIVER=none timeout 60 installed/bin/parvistok"),
                      std::string(file).append(" ").append(complaint));
        for (const auto& [original, bytes] : originals) {
            // Removed before it is written: opening the pipe would block, the link would lead the
            // bytes to the device, and a folder cannot be opened for writing. remove_all takes
            // away the link itself, not what it points to.
            remove_all(original);
            std::ofstream(original, std::ios::binary) << bytes;
        }
    }
}

TEST_F(Executable, DriveAnswersEveryLineAndGoesOnAfterAnError)
{
    // The order is part of the test, as each command meets the state that those before it left.
    // play_btn fails at first, and after settings_btn is held it is there but covered; the second
    // "sounds" is empty because the first has already handed them over.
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
        // Fresh for each command, so if the program stops early the rest are compared with an
        // empty text, which none of the patterns match.
        std::string answer;
        std::getline(answers, answer);
        EXPECT_THAT(answer, MatchesRegex(expected)) << command;
    }
    EXPECT_THAT(sandbox.read("menu.png"), StartsWith("\x89PNG"));
}

} // namespace
} // namespace play
