/*
 * Turns SVG symbols into layout data and textures in an asset folder. Adding a symbol expands its
 * file, builds its layout and, on the way, adds the symbols it places and orders a texture for
 * each piece. Nothing is drawn until `write`, which keeps the textures that are still intact,
 * draws the others in parallel and then writes the layout and the manifest. So all symbols have to
 * be added before `write` is called.
 */
#include "Bakery.h"

#include "Rasteriser.h"
#include "runtime/Files.h"
#include "runtime/Library.h"
#include "runtime/Shrink.h"
#include "runtime/TextureFile.h"

#include <atomic>
#include <fstream>
#include <future>
#include <set>

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path textureFolder = "textures";

// Rethrows as a runtime_error with the file in front. When a placed symbol fails during the build
// of another, the message names both, the outer one first.
auto blamingErrorsOn(const fs::path& file, const auto& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Runs `work` once for each index below `count`, and returns when all workers are done. An
// exception in one worker ends only that worker; the others go on with the remaining indices.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0 when it does not know, and without a worker nothing
    // would be done.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands each index to just one worker, so a slow piece does not
            // hold up the rest.
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    // `get` passes on a worker's exception. The other futures still wait for their threads when
    // they are destroyed, before `next` goes away.
    for (auto& worker : workers)
        worker.get();
}

/// The same texture at half the size, for a stage drawn at its own size, so that it is not read whole and shrunk.
void writeHalfSize(const fs::path& whole, const fs::path& half)
{
    runtime::TextureFile source(whole);
    // Rounds up, so a width of 5 becomes 3 and a width of 1 stays 1 rather than 0.
    const int width = (source.width() + 1) / 2;
    const int height = (source.height() + 1) / 2;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    runtime::shrink(source, width, height, [&texels, width](int y) {
        return std::span(texels).subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                                         static_cast<std::size_t>(width));
    });
    runtime::TextureFile::write(half, width, texels);
}

} // namespace

// `expander` uses `root`, so `root` has to stay declared before it. The canonical form also lets
// `addSymbol` cut it off the paths of symbols.
Bakery::Bakery(const fs::path& artFolder) : root(fs::canonical(artFolder)), expander(root / "kit/style.css") {}

std::string Bakery::addSymbol(const fs::path& file)
{
    const fs::path source = fs::weakly_canonical(file);
    // Below the art folder, `town/House.svg` becomes `town.House`. The canonical source gives one
    // file the same name whichever way it is reached.
    std::string name = source.lexically_relative(root).replace_extension().generic_string();
    std::ranges::replace(name, '/', '.');
    if (symbols.contains(name)) {
        // Null marks a symbol whose build is still running. Meeting it again means that it
        // contains itself, which would otherwise recurse without end.
        if (symbols[name].is_null())
            throw std::runtime_error("the symbol " + name + " places itself");
        return name;
    }

    LayoutBuilder builder;
    builder.addSymbol = [this](const fs::path& placed) { return addSymbol(placed); };
    builder.addPiece = [&](Piece piece) {
        // The definitions go in before the checksum is taken, so a changed gradient changes the
        // texture's name too.
        piece.markup = "<defs>" + expander.definitionsFor(piece.markup) + "</defs>" + piece.markup;
        // The limit is not part of the markup but has to tell two otherwise equal pieces apart.
        const std::string sum = runtime::checksum(piece.markup + (piece.limit ? "limited" : ""));
        const std::string texture = (textureFolder / (sum + ".zst")).generic_string();
        // For an equal piece the first order stays, and both users get the same texture name.
        return orders.try_emplace(texture, Order{std::move(piece), source}).first->first;
    };
    symbols[name] = nullptr;
    json symbol = blamingErrorsOn(source, [&] { return builder.build(expander.expandFile(source)); });
    symbols[name] = std::move(symbol);
    return name;
}

void Bakery::addEverySymbol()
{
    // Only files with a capital first letter count as symbols of their own; others come in when
    // something refers to them.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".svg" && std::isupper(entry.path().filename().string().front()))
            addSymbol(entry.path());
}

runtime::Rect Bakery::viewBoxOf(const fs::path& file)
{
    const auto box = parseLengths(expander.expandFile(fs::weakly_canonical(file)).get("viewBox"));
    // A file without a view box gives no numbers and falls back to the stage's rectangle.
    return box.size() == 4 ? runtime::Rect{box[0], box[1], box[2], box[3]} : runtime::stageRect;
}

// Returns the old layout's entries for ordered textures that can stay, and deletes every other
// file in the texture folder. That folder must exist already.
json Bakery::reusableImages(const fs::path& assetFolder) const
{
    // With exceptions off, a missing or broken layout parses to a discarded value that contains
    // nothing, so everything is drawn anew.
    const json before =
        json::parse(runtime::readFile(assetFolder / runtime::Library::layoutFile).value_or(""), nullptr, false);
    const auto isIntact = [&](const std::string& texture, const json& image, const char* key) {
        return image.value(key, "") == runtime::checksum(runtime::readFile(assetFolder / texture).value_or(""));
    };
    json images = json::object();
    std::set<std::string> kept;
    for (const auto& entry : orders) {
        const std::string& texture = entry.first;
        const std::string half = runtime::TextureFile::halfSize(texture);
        // The keys are tested first, because `[]` on a const json must not be used with a missing
        // key. Both sizes must still match their recorded checksums.
        if (before.contains("images") && before["images"].contains(texture) &&
            isIntact(texture, before["images"][texture], "checksum") &&
            isIntact(half, before["images"][texture], "halfChecksum")) {
            images[texture] = before["images"][texture];
            kept.insert({texture, half});
        }
    }
    // The listing is copied first, since files are removed while going through it.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(assetFolder / textureFolder), {}))
        if (!kept.contains((textureFolder / file.filename()).generic_string()))
            fs::remove(file);
    return images;
}

std::size_t Bakery::write(const fs::path& assetFolder) const
{
    fs::create_directories(assetFolder / textureFolder);
    json images = reusableImages(assetFolder);

    // Filled completely before the workers start. Each worker then writes only its own element and
    // merely reads `orders`, so no lock is needed.
    std::vector<std::pair<std::string, json>> fresh;
    for (const auto& [texture, order] : orders)
        if (!images.contains(texture))
            fresh.emplace_back(texture, nullptr);
    inParallel(fresh.size(), [&](std::size_t index) {
        const fs::path file = assetFolder / fresh[index].first;
        const Order& order = orders.at(fresh[index].first);
        json& image = fresh[index].second;
        image = blamingErrorsOn(order.source, [&] { return rasterise(order.piece, file); });
        // Taken from the file as it lies on disk, which is what the next run compares with.
        image["checksum"] = runtime::checksum(runtime::readFile(file).value());
        const fs::path half = assetFolder / runtime::TextureFile::halfSize(fresh[index].first);
        writeHalfSize(file, half);
        image["halfChecksum"] = runtime::checksum(runtime::readFile(half).value());
    });
    for (auto& [texture, image] : fresh)
        images[texture] = std::move(image);

    const fs::path layout = assetFolder / runtime::Library::layoutFile;
    // Flushing inside the condition makes a failed write show up in the stream's state before it
    // is destroyed.
    if (!(std::ofstream(layout) << json{{"images", images}, {"symbols", symbols}} << std::flush))
        throw std::runtime_error("cannot write " + layout.string());
    runtime::writeManifest(assetFolder);
    return fresh.size();
}

} // namespace bake
