#include "runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace runtime {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view manifestName = "manifest.txt";
constexpr std::size_t checksumLength = 16;

void requireChecksum(const fs::path& file, std::string_view bytes, std::string_view expected)
{
    if (checksum(bytes) != expected)
        throw std::runtime_error(file.string() + " is damaged");
}

FileFault faultOfOpening(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFault::missing;
    case ELOOP: // a link where links are refused
    case ENXIO: // a socket
        return FileFault::notRegular;
    default:
        return FileFault::unreadable;
    }
}

} // namespace

Descriptor::~Descriptor()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// System calls rather than streams: textures are read by the hundred as they are first drawn. Opening does not wait
// for a pipe's writer, and what is opened is asked what it is, so that nothing can take its place in between.
FileContents readRegularFile(const fs::path& file, Links links, std::size_t sizeLimit)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::refuse ? O_NOFOLLOW : 0);
    const Descriptor opened(::open(file.c_str(), flags)); // NOLINT(cppcoreguidelines-pro-type-vararg)
    if (opened.get() < 0)
        return {{}, faultOfOpening(errno)};
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0)
        return {{}, FileFault::unreadable};
    if (!S_ISREG(status.st_mode))
        return {{}, FileFault::notRegular};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > sizeLimit)
        return {{}, FileFault::tooLarge};

    // One byte more than its size, to see its end in the same call; a file may grow, or say it is empty and not be.
    FileContents contents{std::string(static_cast<std::size_t>(size) + 1, '\0')};
    std::size_t used = 0;
    for (;;) {
        if (used == contents.bytes.size()) {
            if (used > sizeLimit)
                return {{}, FileFault::tooLarge};
            contents.bytes.resize(std::min(2 * used, sizeLimit + 1));
        }
        const ::ssize_t got = ::read(opened.get(), contents.bytes.data() + used, contents.bytes.size() - used);
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return {{}, FileFault::unreadable};
        used += static_cast<std::size_t>(std::max<::ssize_t>(got, 0));
    }
    contents.bytes.resize(used);
    return contents;
}

std::string_view describe(FileFault fault)
{
    switch (fault) {
    case FileFault::none:
        break;
    case FileFault::missing:
        return "is missing";
    case FileFault::notRegular:
        return "is not a regular file";
    case FileFault::unreadable:
        return "cannot be read";
    case FileFault::tooLarge:
        return "is too large";
    }
    return "";
}

std::optional<std::string> readFile(const fs::path& file)
{
    FileContents contents = readRegularFile(file);
    if (contents.fault != FileFault::none)
        return std::nullopt;
    return std::move(contents.bytes);
}

std::string readBakedFile(const fs::path& file)
{
    FileContents contents = readRegularFile(file);
    if (contents.fault != FileFault::none)
        throw std::runtime_error(file.string() + ' ' + std::string(describe(contents.fault)));
    return std::move(contents.bytes);
}

std::string checksum(std::string_view bytes)
{
    std::uint64_t sum = bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += sizeof sum) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        sum = std::rotl((sum ^ word) * 0x9e3779b97f4a7c15U, 29) * 0xbf58476d1ce4e5b9U;
    }
    std::string digits;
    for (; digits.size() < checksumLength; sum >>= 4U)
        digits += std::string_view("0123456789abcdef")[sum & 15U];
    return digits;
}

// The first line is the checksum of the others, so that damage to the manifest is not blamed on a sound file.
void writeManifest(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != manifestName)
            names.insert(entry.path().lexically_relative(folder).generic_string());

    std::string lines = "\n";
    for (const auto& name : names)
        lines += checksum(readBakedFile(folder / name)) + ' ' + name + '\n';
    if (!(std::ofstream(folder / manifestName, std::ios::binary) << checksum(lines) << lines << std::flush))
        throw std::runtime_error("cannot write " + (folder / manifestName).string());
}

void verifyManifest(const fs::path& folder)
{
    const std::string manifest = readBakedFile(folder / manifestName);
    const std::string listing = manifest.substr(std::min(checksumLength, manifest.size()));
    requireChecksum(folder / manifestName, listing, manifest.substr(0, checksumLength));

    std::vector<std::pair<std::string, std::string>> files;
    std::istringstream lines(listing);
    for (std::string sum, name; lines >> sum >> std::ws && std::getline(lines, name);)
        files.emplace_back(std::move(sum), std::move(name));
    // Each thread takes every so many files; the start waits for all of them.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::future<void>> checks;
    for (std::size_t first = 0; first < threads; ++first)
        checks.push_back(std::async(std::launch::async, [&files, &folder, first, threads] {
            for (std::size_t at = first; at < files.size(); at += threads)
                requireChecksum(folder / files[at].second, readBakedFile(folder / files[at].second), files[at].first);
        }));
    for (auto& check : checks)
        check.get();
}

} // namespace runtime
