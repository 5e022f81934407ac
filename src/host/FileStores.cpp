#include "host/FileStores.h"

#include "runtime/Files.h"
#include "runtime/Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace host {

namespace fs = std::filesystem;

int Disk::create(const fs::path& file)
{
    // Made anew, so that nothing put in its place beforehand, a link above all, is written through.
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

std::ptrdiff_t Disk::write(int file, std::string_view bytes)
{
    return ::write(file, bytes.data(), bytes.size());
}

int Disk::sync(int file)
{
    return ::fsync(file);
}

int Disk::rename(const fs::path& from, const fs::path& to)
{
    return ::rename(from.c_str(), to.c_str());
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

FileStores::Content FileStores::read(const std::string& store) const
{
    // The game replaces a store by renaming a file of its own, so a pipe or a folder in its place is nothing it
    // wrote, and a store far beyond any save is not one either. Links that go round in a circle name no file.
    const std::optional<fs::path> name = fileOf(store);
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

const FileStores::Content& FileStores::stored(const std::string& store)
{
    if (!onDisk.contains(store))
        onDisk[store] = read(store);
    return onDisk[store];
}

std::optional<std::string> FileStores::get(const std::string& store, const std::string& key)
{
    Content& content = onDisk[store];
    const runtime::FileFault lastFault = content.fault;
    content = read(store);
    if (content.fault != runtime::FileFault::none && content.fault != lastFault)
        std::cerr << "parvistok: " << (folder / store).string() << ' ' << runtime::describe(content.fault) << '\n';
    if (const auto found = content.values.find(key); found != content.values.end())
        return found->second;
    return content.isIntelligible ? std::nullopt : std::optional<std::string>("");
}

bool FileStores::set(const std::string& store, const std::string& key, std::string value)
{
    Content content{{{key, std::move(value)}}};
    for (const auto& [otherKey, otherValue] : stored(store).values)
        content.values.try_emplace(otherKey, otherValue);
    return replace(store, std::move(content));
}

bool FileStores::clear(const std::string& store)
{
    return replace(store, {});
}

bool FileStores::replace(const std::string& store, Content content)
{
    if (content == stored(store))
        return true;
    std::string text;
    for (const auto& [key, value] : content.values)
        text.append(key).append("=").append(value).append("\n");

    const std::optional<fs::path> file = fileOf(store);
    if (const int error = file ? writeWhole(*file, text) : ELOOP; error != 0) {
        std::cerr << "parvistok: cannot write " << (folder / store).string() << ": "
                  << std::generic_category().message(error) << '\n';
        return false;
    }
    onDisk[store] = std::move(content);
    return true;
}

int FileStores::writeWhole(const fs::path& file, std::string_view bytes)
{
    std::error_code ignored; // whatever is wrong shows again at the next step
    fs::create_directories(folder, ignored);
    // Beside the file itself, which a link may have put in another folder, so that the rename replaces it whole.
    const fs::path temporary = fs::path(file).concat(".tmp");
    ::unlink(temporary.c_str()); // what a power cut left, or anything else in its way
    const int descriptor = disk.create(temporary);
    if (descriptor < 0)
        return errno;

    int error = 0;
    const auto check = [&error](bool succeeded) {
        if (!succeeded && error == 0)
            error = errno != 0 ? errno : EIO;
        return error == 0;
    };
    while (!bytes.empty() && error == 0)
        if (const std::ptrdiff_t written = disk.write(descriptor, bytes); check(written > 0))
            bytes.remove_prefix(static_cast<std::size_t>(written));
    check(error == 0 && disk.sync(descriptor) == 0);
    check(::close(descriptor) == 0);
    if (!check(error == 0 && disk.rename(temporary, file) == 0)) {
        ::unlink(temporary.c_str());
        return error;
    }

    // The new name has to reach the disk too. If it does not, a power cut brings back the old store, still whole.
    if (const int directory = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        disk.sync(directory);
        ::close(directory);
    }
    return 0;
}

} // namespace host
