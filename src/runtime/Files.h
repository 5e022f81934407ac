#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// Why a file gave no bytes.
enum class FileFault { none, missing, notRegular, unreadable, tooLarge };

struct FileContents {
    std::string bytes;
    FileFault fault = FileFault::none;
};

enum class Links { follow, refuse };

/// An open file or folder, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int opened) : descriptor(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return descriptor; }

private:
    int descriptor;
};

/// Far more than any file of the game, and little enough to hold in memory.
constexpr std::size_t largestFile = std::size_t{256} << 20U;

/// Reads a regular file whole. Anything else in its place, a pipe, a device or a folder, is refused at once rather
/// than waited on, and so is a link when links are refused.
FileContents readRegularFile(const std::filesystem::path& file, Links links = Links::follow,
                             std::size_t sizeLimit = largestFile);

/// What follows the file's name in a message: "is missing", "is not a regular file", ...
std::string_view describe(FileFault fault);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// The whole file of the game's own. Throws, naming the file and what is wrong with it, when it cannot be read.
std::string readBakedFile(const std::filesystem::path& file);

/// Sixteen hexadecimal digits that tell one content from another. No defence against forgery.
std::string checksum(std::string_view bytes);

/// Lists every file of a folder with its checksum, in a file of that folder.
void writeManifest(const std::filesystem::path& folder);

/// Throws, naming the file, unless all that the folder's manifest lists is there and unchanged.
void verifyManifest(const std::filesystem::path& folder);

} // namespace runtime
