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
    /// Where a baked texture is kept again at half its size, each side rounded up.
    static std::string halfSize(const std::string& file);

    /// Reading throws, naming the file, when it is missing, cut short or no file at all.
    explicit TextureFile(std::filesystem::path file);
    TextureFile(const TextureFile&) = delete;
    TextureFile& operator=(const TextureFile&) = delete;
    TextureFile(TextureFile&&) = default;
    TextureFile& operator=(TextureFile&&) = default;
    ~TextureFile();

    int width() const { return static_cast<int>(columns); }
    int height() const { return static_cast<int>(rows); }
    /// The next texels, row after row from the top.
    void read(std::span<std::uint32_t> texels);

private:
    std::filesystem::path path;
    std::string packed;
    std::size_t bytesUsed = 0;
    struct FreeUnpacker {
        void operator()(ZSTD_DCtx_s* done) const;
    };
    using Unpacker = std::unique_ptr<ZSTD_DCtx_s, FreeUnpacker>;
    static Unpacker takeUnpacker();

    /// Handed on to the thread's next file when this one is done with: made anew, it costs more than unpacking a
    /// small texture.
    Unpacker unpacker;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
};

} // namespace runtime
