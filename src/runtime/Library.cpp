/*
 * Loads the baked layout into a map of images and a map of artwork trees, and hands out symbols by
 * name. The constructor checks the folder on a second thread while it parses the layout, and the
 * check must pass before Reader fills the maps. Artwork nodes keep plain pointers into both maps,
 * which hold because a std::map never moves its elements when others are added.
 */
#include "runtime/Library.h"

#include "runtime/Base64.h"
#include "runtime/Files.h"

#include <nlohmann/json.hpp>

#include <future>

namespace runtime {

using nlohmann::json;

class Library::Reader {
public:
    explicit Reader(Library& target) : library(target) {}

    // Images come first because node() looks them up with at(), which throws for a file not yet in
    // the map.
    void read(const json& layout)
    {
        for (const auto& [file, image] : layout.at("images").items())
            library.images[file] = {file, rect(image.at("box")), Base64::decode(image.value("mask", "")).value()};
        for (const auto& [name, symbol] : layout.at("symbols").items())
            library.symbols[name] = node(symbol);
    }

private:
    // Each at() throws when the array is too short, so a box with three numbers fails the load.
    static Rect rect(const json& r) { return {r.at(0), r.at(1), r.at(2), r.at(3)}; }

    // Builds one node and, by recursion, its children. A placed symbol is linked and not copied,
    // so every place that uses it shares one Artwork. Fields read with value() have a default;
    // those read with at() are required.
    Artwork node(const json& source)
    {
        static const std::map<std::string, Artwork::Kind> kinds{
            {"clip", Artwork::Kind::clip},   {"picture", Artwork::Kind::picture},
            {"hit", Artwork::Kind::hitArea}, {"flipbook", Artwork::Kind::flipbook},
            {"text", Artwork::Kind::text},   {"scrim", Artwork::Kind::scrim}};

        Artwork art;
        art.kind = kinds.at(source.at("kind"));
        art.name = source.value("name", "");
        art.frames = source.value("frames", Artwork::everyFrame);
        art.alpha = source.value("alpha", 1.0);
        art.takesPointer = source.value("pointer", true);
        art.className = source.value("class", "");
        art.frameCount = source.value("frameCount", 1);
        art.framesPerSecond = source.value("fps", 0.0);
        art.loops = source.value("loops", true);
        art.style.colour = source.value("colour", Colour{});
        if (const auto place = source.find("place"); place != source.end())
            art.placement = {place->at(0), place->at(1), place->at(2), place->at(3), place->at(4)};
        // operator[] makes an empty entry when the symbol has not been read yet. read() later
        // assigns into that same entry, so the pointer stays good whichever symbol comes first.
        if (source.contains("symbol"))
            art.symbol = &library.symbols[source.at("symbol")];
        if (source.contains("children"))
            for (const json& child : source.at("children"))
                art.children.push_back(node(child));
        if (source.contains("images"))
            for (const json& file : source.at("images"))
                art.images.push_back(&library.images.at(file));
        if (art.kind == Artwork::Kind::text)
            readText(source, art);
        return art;
    }

    static void readText(const json& source, Artwork& art)
    {
        art.box = rect(source.at("box"));
        art.text = source.at("text");
        art.style.size = source.at("size");
        art.style.align = source.at("align");
        art.style.outline = source.value("outline", 0.0);
        art.style.outlineColour = source.value("outlineColour", Colour{});
        art.lineHeight = source.at("lineHeight");
        art.alignsToTop = source.at("top");
    }

    Library& library;
};

Library::Library(std::filesystem::path assetFolder) : root(std::move(assetFolder))
{
    // Checking every file and parsing this one are the two long steps of a start, so they go side by side.
    auto verdict = std::async(std::launch::async, verifyManifest, root);
    const std::string text = readBakedFile(root / layoutFile);
    // Without exceptions, malformed text gives a discarded value, so the outcome of the check can
    // be heard first.
    const json layout = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Waits for the check and rethrows what it threw, so that its error comes before any complaint
    // about the layout.
    verdict.get();
    layoutSize = text.size();
    // A layout that checks out against a manifest made afresh can still be anything at all.
    const std::string damaged = (root / layoutFile).string() + " is damaged";
    if (layout.is_discarded())
        throw std::runtime_error(damaged);
    try {
        Reader(*this).read(layout);
    } catch (const std::exception& error) { // a value of the wrong kind, a name it lists but lacks, a bad mask
        throw std::runtime_error(damaged + ": " + error.what());
    }
}

const Artwork& Library::symbol(std::string_view name) const
{
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto found = symbols.find(name);
    if (found == symbols.end())
        throw std::logic_error("there is no symbol " + std::string(name));
    return found->second;
}

} // namespace runtime
