#include "runtime/Files.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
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

std::string readBakedFile(const fs::path& file)
{
    auto bytes = readFile(file);
    if (!bytes)
        throw std::runtime_error(file.string() + " is missing");
    return std::move(*bytes);
}

void requireChecksum(const fs::path& file, std::string_view bytes, std::string_view expected)
{
    if (checksum(bytes) != expected)
        throw std::runtime_error(file.string() + " is damaged");
}

} // namespace

std::optional<std::string> readFile(const fs::path& file)
{
    // Plain C files: textures are read by the hundred as they are first drawn, and a stream costs more to set up.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(file.c_str(), "rb"), std::fclose);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (!opened || error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, opened.get()) != size)
        return std::nullopt;
    return bytes;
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
