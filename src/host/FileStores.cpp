#include "host/FileStores.h"

#include "runtime/Files.h"
#include "runtime/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <iostream>
#include <random>

namespace host {

namespace fs = std::filesystem;

namespace {

/// Hidden, and with a part that no one else will have chosen, for a file that sits among the player's own.
std::string temporaryNameBeside(const std::string& name)
{
    std::random_device chance;
    const std::uint64_t part = std::uint64_t{chance()} << 32U | chance();
    std::array<char, 16> digits{};
    auto* const end = std::to_chars(digits.begin(), digits.end(), part, 16).ptr;
    return '.' + name + '.' + std::string(digits.begin(), end) + ".tmp";
}

/// The new file takes the old one's permissions, and its owner and group where the game may give them away.
bool takesOverFrom(int folder, const std::string& name, int file)
{
    struct stat old {};
    if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode))
        return true; // nothing to take over, and whatever is wrong shows at the rename
    if (::fchown(file, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return false;
    return ::fchmod(file, old.st_mode & 07777U) == 0;
}

} // namespace

int Disk::create(int folder, const std::string& name)
{
    // Made anew, so that nothing put in its place beforehand, a link above all, is written through.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

std::ptrdiff_t Disk::write(int file, std::string_view bytes)
{
    return ::write(file, bytes.data(), bytes.size());
}

int Disk::sync(int file)
{
    return ::fsync(file);
}

int Disk::rename(int folder, const std::string& from, const std::string& to)
{
    return ::renameat(folder, from.c_str(), folder, to.c_str());
}

std::optional<fs::path> FileStores::fileOf(const std::string& store) const
{
    constexpr int mostLinks = 40; // as many as the system follows before it gives up
    fs::path file = folder / store;
    for (int links = 0; links <= mostLinks; ++links) {
        std::error_code notALink;
        const fs::path named = fs::read_symlink(file, notALink);
        if (notALink)
            return file;
        file = file.parent_path() / named; // a link's own folder is where a relative one starts
    }
    return std::nullopt;
}

FileStores::Content FileStores::read(const std::optional<fs::path>& name)
{
    // The game replaces a store by renaming a file of its own, so a pipe or a folder in its place is nothing it
    // wrote, and a store far beyond any save is not one either. Links that go round in a circle name no file.
    const auto file = name ? runtime::readRegularFile(*name, runtime::Links::refuse, largestStore)
                           : runtime::FileContents{{}, runtime::FileFault::notRegular};
    if (file.fault == runtime::FileFault::missing)
        return {};
    if (file.fault != runtime::FileFault::none)
        return {{}, false, file.fault};

    Content content;
    for (std::string_view line : runtime::split(file.bytes, "\n")) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            content.values[std::string(line.substr(0, equals))] = line.substr(equals + 1);
        else if (!line.empty())
            content.isIntelligible = false;
    }
    return content;
}

const FileStores::Content& FileStores::stored(const std::string& store, const std::optional<fs::path>& file)
{
    const auto known = onDisk.find(store);
    if (known != onDisk.end() && known->second.file == file)
        return known->second.content;
    return (onDisk[store] = {file, read(file)}).content;
}

std::optional<std::string> FileStores::get(const std::string& store, const std::string& key)
{
    Known& known = onDisk[store];
    const runtime::FileFault lastFault = known.content.fault;
    known.file = fileOf(store);
    known.content = read(known.file);
    const Content& content = known.content;
    if (content.fault != runtime::FileFault::none && content.fault != lastFault)
        std::cerr << "parvistok: " << (folder / store).string() << ' ' << runtime::describe(content.fault) << '\n';
    if (const auto found = content.values.find(key); found != content.values.end())
        return found->second;
    return content.isIntelligible ? std::nullopt : std::optional<std::string>("");
}

runtime::Stores::Outcome FileStores::set(const std::string& store, const std::string& key, std::string value)
{
    return replace(store, [&](Content& content) { content.values[key] = std::move(value); });
}

runtime::Stores::Outcome FileStores::clear(const std::string& store)
{
    return replace(store, [](Content& content) { content.values.clear(); });
}

runtime::Stores::Outcome FileStores::replace(const std::string& store, const std::function<void(Content&)>& change)
{
    // The links are followed once, here: everything after goes by the folder that they lead to now.
    const std::optional<fs::path> file = fileOf(store);
    const Content& before = stored(store, file);
    Content content{before.values};
    change(content);
    if (content == before)
        return Outcome::unchanged;
    std::string text;
    for (const auto& [key, value] : content.values)
        text.append(key).append("=").append(value).append("\n");

    if (const int error = file ? writeWhole(*file, *file == folder / store, text) : ELOOP; error != 0) {
        std::cerr << "parvistok: cannot write " << (folder / store).string() << ": "
                  << std::generic_category().message(error) << '\n';
        return Outcome::failed;
    }
    onDisk[store] = {file, std::move(content)};
    return Outcome::written;
}

int FileStores::writeWhole(const fs::path& file, bool isTheGamesOwn, std::string_view bytes)
{
    std::error_code ignored; // whatever is wrong shows again at the next step
    fs::create_directories(folder, ignored);
    // Beside the file itself, which a link may have put in another folder, so that the rename replaces it whole.
    const runtime::Descriptor directory(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        return errno;
    const std::string name = file.filename();
    // The game's own folder holds nothing but its own, so what a power cut left at the fixed name there can go.
    // Among the player's files, nothing is removed that this write did not make.
    const std::string temporary = isTheGamesOwn ? name + ".tmp" : temporaryNameBeside(name);
    if (isTheGamesOwn)
        ::unlinkat(directory.get(), temporary.c_str(), 0);
    const int descriptor = disk.create(directory.get(), temporary);
    if (descriptor < 0)
        return errno;

    int error = 0;
    const auto check = [&error](bool succeeded) {
        if (!succeeded && error == 0)
            error = errno != 0 ? errno : EIO;
        return error == 0;
    };
    check(takesOverFrom(directory.get(), name, descriptor));
    while (!bytes.empty() && error == 0)
        if (const std::ptrdiff_t written = disk.write(descriptor, bytes); check(written > 0))
            bytes.remove_prefix(static_cast<std::size_t>(written));
    check(error == 0 && disk.sync(descriptor) == 0);
    check(::close(descriptor) == 0);
    if (!check(error == 0 && disk.rename(directory.get(), temporary, name) == 0)) {
        ::unlinkat(directory.get(), temporary.c_str(), 0);
        return error;
    }

    // The new name has to reach the disk too. If it does not, a power cut brings back the old store, still whole.
    disk.sync(directory.get());
    return 0;
}

} // namespace host
