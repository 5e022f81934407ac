#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct ZSTD_DCtx_s;

namespace runtime {

/// A baked texture: its width, its height and its ARGB texels, as 32-bit words packed by Zstandard. Flat colours come
/// out smaller that way than as PNG and unpack ten times as fast, which is what lets textures load when first drawn.
class TextureFile {
public:
    static void write(const std::filesystem::path& file, int width, std::span<const std::uint32_t> texels);

    /// Reading throws, naming the file, when it is missing or cut short.
    explicit TextureFile(std::filesystem::path file);

    int width() const { return static_cast<int>(columns); }
    int height() const { return static_cast<int>(rows); }
    /// The next texels, row after row from the top.
    void read(std::span<std::uint32_t> texels);

private:
    std::filesystem::path path;
    std::string packed;
    std::size_t bytesUsed = 0;
    std::shared_ptr<ZSTD_DCtx_s> unpacker;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
};

} // namespace runtime
