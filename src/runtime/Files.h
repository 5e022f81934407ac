#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Sixteen hexadecimal digits that tell one content from another. No defence against forgery.
std::string checksum(std::string_view bytes);

/// Lists every file of a folder with its checksum, in a file of that folder.
void writeManifest(const std::filesystem::path& folder);

/// Throws, naming the file, unless all that the folder's manifest lists is there and unchanged.
void verifyManifest(const std::filesystem::path& folder);

} // namespace runtime
