#pragma once

#include "host/RunningGame.h"
#include "runtime/Files.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace play {

/// A folder that lasts as long as a test, in which the programs of this build can be run.
class Sandbox {
public:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Sandbox() = default;
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox() { remove_all(folder); }

    std::string read(const std::filesystem::path& file) const { return runtime::readFile(folder / file).value_or(""); }

    void write(const std::filesystem::path& file, std::string_view text) const
    {
        create_directories((folder / file).parent_path());
        std::ofstream(folder / file, std::ios::binary) << text;
    }

    /// Runs a shell script here, with the build folder in `$BUILD` and the player's own saves out of reach.
    Outcome run(const std::string& script) const
    {
        write("script", "export XDG_DATA_HOME=\"$PWD\"\n" + script);
        const std::string command = "cd '" + folder.string() + "' && BUILD='" +
                                    host::findAssetFolder().parent_path().string() + "' sh script >output 2>errors";
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), read("output"), read("errors")};
    }

    const std::filesystem::path folder = makeFolder();

private:
    static std::filesystem::path makeFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "parvistok-XXXXXX";
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        return name;
    }
};

} // namespace play
