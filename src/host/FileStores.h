#pragma once

#include "runtime/Files.h"
#include "runtime/Platform.h"

#include <filesystem>
#include <functional>
#include <map>

namespace host {

/// The system calls that write a store, each within a folder held open. They answer as their namesakes do, and are
/// apart so that they can be made to fail.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int create(int folder, const std::string& name);
    virtual std::ptrdiff_t write(int file, std::string_view bytes);
    virtual int sync(int file);
    virtual int rename(int folder, const std::string& from, const std::string& to);
};

/// Each store is a file of its name, with a `key=value` line for each key. It is replaced whole, by way of a
/// temporary file, so whatever interrupts a write leaves the old store or the new. A link in its place is the
/// player's way of keeping it elsewhere: the file that the link names is read and replaced, keeping its permissions,
/// and the link stays. Nothing but the game's own temporary files is ever removed.
class FileStores : public runtime::Stores {
public:
    FileStores(std::filesystem::path storeFolder, Disk& device) : folder(std::move(storeFolder)), disk(device) {}

    std::optional<std::string> get(const std::string& store, const std::string& key) override;
    Outcome set(const std::string& store, const std::string& key, std::string value) override;
    Outcome clear(const std::string& store) override;

private:
    /// Some thirty times a game saved after ten years of play.
    static constexpr std::size_t largestStore = std::size_t{16} << 20U;

    struct Content {
        std::map<std::string, std::string> values;
        bool isIntelligible = true;
        /// Why the file in the store's place could not be read.
        runtime::FileFault fault = runtime::FileFault::none;

        bool operator==(const Content&) const = default;
    };

    /// What a file held when it was last read or written, and where the store's links led then.
    struct Known {
        std::optional<std::filesystem::path> file;
        Content content;
    };

    /// Where the store's links lead, whether or not a file is there; nothing when they go round in a circle.
    std::optional<std::filesystem::path> fileOf(const std::string& store) const;
    static Content read(const std::optional<std::filesystem::path>& name);
    /// What the file holds, read again if the links have come to lead to another since.
    const Content& stored(const std::string& store, const std::optional<std::filesystem::path>& file);
    Outcome replace(const std::string& store, const std::function<void(Content&)>& change);
    /// 0, or the `errno` of the step that failed.
    int writeWhole(const std::filesystem::path& file, bool isTheGamesOwn, std::string_view bytes);

    std::filesystem::path folder;
    Disk& disk;
    std::map<std::string, Known> onDisk;
};

} // namespace host
