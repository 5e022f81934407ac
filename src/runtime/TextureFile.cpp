/*
 * Packs a texture's width, height and texels into one compressed stream, and unpacks it piece by
 * piece. The constructor takes the two sizes off the front; each later read goes on where the last
 * one stopped. Unpackers pass from a finished file to the next on the same thread through a single
 * spare place.
 */
#include "runtime/TextureFile.h"

#include "runtime/Files.h"

#include <zstd.h>

#include <fstream>
#include <vector>

namespace runtime {

void TextureFile::write(const std::filesystem::path& file, int width, std::span<const std::uint32_t> texels)
{
    const auto across = static_cast<std::uint32_t>(width);
    // The height follows from the count: 12 texels at width 4 make 3 rows. The width must not be
    // zero.
    std::vector<std::uint32_t> words{across, static_cast<std::uint32_t>(texels.size() / across)};
    words.insert(words.end(), texels.begin(), texels.end());
    const auto bytes = std::as_bytes(std::span(words));

    const std::shared_ptr<ZSTD_CCtx> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, 9);
    // A reader then needs to keep only the last 128 kB of what it has unpacked.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_windowLog, 17);
    std::string output(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress2(packer.get(), output.data(), output.size(), bytes.data(), bytes.size());
    // Without the flush, a write that fails only when the stream closes would go unnoticed.
    if (ZSTD_isError(size) != 0 || !(std::ofstream(file, std::ios::binary) << output.substr(0, size) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::string TextureFile::halfSize(const std::string& file)
{
    constexpr std::string_view extension = ".zst";
    // "a.zst" becomes "a.half.zst", and "a.png" becomes "a.png.half.zst".
    const bool isBaked = file.ends_with(extension);
    return file.substr(0, file.size() - (isBaked ? extension.size() : 0)) + ".half" + std::string(extension);
}

namespace {

/// The unpacker that the thread's last file was done with.
thread_local std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> spareUnpacker(nullptr, ZSTD_freeDCtx);

} // namespace

void TextureFile::FreeUnpacker::operator()(ZSTD_DCtx* done) const
{
    ZSTD_freeDCtx(done);
}

TextureFile::Unpacker TextureFile::takeUnpacker()
{
    // Taking the spare empties its place, so two files open at once on a thread never share an
    // unpacker.
    Unpacker taken(spareUnpacker.release());
    if (!taken)
        taken.reset(ZSTD_createDCtx());
    // The last file may have been left half read; the reset drops what remains of its stream.
    if (!taken || ZSTD_isError(ZSTD_DCtx_reset(taken.get(), ZSTD_reset_session_only)) != 0)
        throw std::runtime_error("cannot unpack textures");
    return taken;
}

TextureFile::TextureFile(std::filesystem::path file)
    : path(std::move(file)), packed(readBakedFile(path)), unpacker(takeUnpacker())
{
    read({&columns, 1});
    read({&rows, 1});
}

TextureFile::~TextureFile()
{
    // A file that was moved from has no unpacker to hand on. If the place is taken, this one is
    // freed as usual.
    if (unpacker && !spareUnpacker)
        spareUnpacker.reset(unpacker.release());
}

void TextureFile::read(std::span<std::uint32_t> texels)
{
    ZSTD_inBuffer in{packed.data(), packed.size(), bytesUsed};
    ZSTD_outBuffer out{texels.data(), texels.size_bytes(), 0};
    if (ZSTD_isError(ZSTD_decompressStream(unpacker.get(), &out, &in)) != 0 || out.pos < out.size)
        throw std::runtime_error("cannot read " + path.string());
    bytesUsed = in.pos;
}

} // namespace runtime
