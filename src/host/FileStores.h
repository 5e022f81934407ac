#pragma once

#include "runtime/Files.h"
#include "runtime/Platform.h"

#include <filesystem>
#include <map>

namespace host {

/// The system calls that write a store. They answer as their namesakes do, and are apart so that they can be made
/// to fail.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int create(const std::filesystem::path& file);
    virtual std::ptrdiff_t write(int file, std::string_view bytes);
    virtual int sync(int file);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// Each store is a file of its name, with a `key=value` line for each key. It is replaced whole, by way of a
/// temporary file, so whatever interrupts a write leaves the old store or the new. A link in its place is the
/// player's way of keeping it elsewhere: the file that the link names is read and replaced, and the link stays.
class FileStores : public runtime::Stores {
public:
    FileStores(std::filesystem::path storeFolder, Disk& device) : folder(std::move(storeFolder)), disk(device) {}

    std::optional<std::string> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, std::string value) override;
    bool clear(const std::string& store) override;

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

    /// Where the store's links lead, whether or not a file is there; nothing when they go round in a circle.
    std::optional<std::filesystem::path> fileOf(const std::string& store) const;
    Content read(const std::string& store) const;
    const Content& stored(const std::string& store);
    bool replace(const std::string& store, Content content);
    /// 0, or the `errno` of the step that failed.
    int writeWhole(const std::filesystem::path& file, std::string_view bytes);

    std::filesystem::path folder;
    Disk& disk;
    /// What each file held when it was last read or written.
    std::map<std::string, Content> onDisk;
};

} // namespace host
