#include "Bakery.h"

#include "Rasteriser.h"
#include "runtime/Files.h"
#include "runtime/Library.h"

#include <atomic>
#include <fstream>
#include <future>

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path textureFolder = "textures";

auto blamingErrorsOn(const fs::path& file, const auto& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    for (auto& worker : workers)
        worker.get();
}

} // namespace

Bakery::Bakery(const fs::path& artFolder) : root(fs::canonical(artFolder)), expander(root / "kit/style.css") {}

std::string Bakery::addSymbol(const fs::path& file)
{
    const fs::path source = fs::weakly_canonical(file);
    std::string name = source.lexically_relative(root).replace_extension().generic_string();
    std::ranges::replace(name, '/', '.');
    if (symbols.contains(name)) {
        if (symbols[name].is_null())
            throw std::runtime_error("the symbol " + name + " places itself");
        return name;
    }

    LayoutBuilder builder;
    builder.addSymbol = [this](const fs::path& placed) { return addSymbol(placed); };
    builder.addPiece = [&](Piece piece) {
        piece.markup = "<defs>" + expander.definitionsFor(piece.markup) + "</defs>" + piece.markup;
        const std::string sum = runtime::checksum(piece.markup + (piece.limit ? "limited" : ""));
        const std::string texture = (textureFolder / (sum + ".zst")).generic_string();
        return orders.try_emplace(texture, Order{std::move(piece), source}).first->first;
    };
    symbols[name] = nullptr;
    json symbol = blamingErrorsOn(source, [&] { return builder.build(expander.expandFile(source)); });
    symbols[name] = std::move(symbol);
    return name;
}

void Bakery::addEverySymbol()
{
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".svg" && std::isupper(entry.path().filename().string().front()))
            addSymbol(entry.path());
}

runtime::Rect Bakery::viewBoxOf(const fs::path& file)
{
    const auto box = parseLengths(expander.expandFile(fs::weakly_canonical(file)).get("viewBox"));
    return box.size() == 4 ? runtime::Rect{box[0], box[1], box[2], box[3]} : runtime::stageRect;
}

json Bakery::reusableImages(const fs::path& assetFolder) const
{
    const json before =
        json::parse(runtime::readFile(assetFolder / runtime::Library::layoutFile).value_or(""), nullptr, false);
    json images = json::object();
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(assetFolder / textureFolder), {})) {
        const std::string texture = (textureFolder / file.filename()).generic_string();
        if (orders.contains(texture) && before.contains("images") && before["images"].contains(texture) &&
            before["images"][texture].value("checksum", "") == runtime::checksum(runtime::readFile(file).value_or("")))
            images[texture] = before["images"][texture];
        else
            fs::remove(file);
    }
    return images;
}

std::size_t Bakery::write(const fs::path& assetFolder) const
{
    fs::create_directories(assetFolder / textureFolder);
    json images = reusableImages(assetFolder);

    std::vector<std::pair<std::string, json>> fresh;
    for (const auto& [texture, order] : orders)
        if (!images.contains(texture))
            fresh.emplace_back(texture, nullptr);
    inParallel(fresh.size(), [&](std::size_t index) {
        const fs::path file = assetFolder / fresh[index].first;
        const Order& order = orders.at(fresh[index].first);
        json& image = fresh[index].second;
        image = blamingErrorsOn(order.source, [&] { return rasterise(order.piece, file); });
        image["checksum"] = runtime::checksum(runtime::readFile(file).value());
    });
    for (auto& [texture, image] : fresh)
        images[texture] = std::move(image);

    const fs::path layout = assetFolder / runtime::Library::layoutFile;
    if (!(std::ofstream(layout) << json{{"images", images}, {"symbols", symbols}} << std::flush))
        throw std::runtime_error("cannot write " + layout.string());
    runtime::writeManifest(assetFolder);
    return fresh.size();
}

} // namespace bake
