/*
 * Turns an expanded symbol into nested JSON nodes, handing the shapes to draw to `addPiece` and
 * placed symbols to `addSymbol`, so both callbacks must be set before `build` needs them. `build`
 * calls `clip`, which feeds its children to `add` in paint order. Plain shapes gather there in a
 * run of markup, which `endRun` turns into one picture node. Anything with a placement of its own
 * goes to `object`, which may lead back to `clip`. Frames are bit masks throughout, one bit to a
 * frame.
 */
#include "LayoutBuilder.h"

#include "runtime/Text.h"

#include <bit>
#include <set>

namespace bake {

using nlohmann::json;
using runtime::Artwork;

namespace {

bool hasAny(const Element& element, std::initializer_list<std::string_view> names)
{
    return std::ranges::any_of(names, [&](std::string_view name) { return element.has(name); });
}

bool isObject(const Element& element)
{
    return hasAny(element,
                  {"data-name", "data-class", "data-symbol", "data-pointer", "data-fps", "data-box", "data-scrim"});
}

// Looks below the element but not at its own attributes, which callers test first. A nested
// `data-frame` counts against it, since a picture has a single set of frames.
bool holdsOnlyShapes(const Element& element)
{
    return std::ranges::all_of(element.children, [](const Element& child) {
        return !isObject(child) && !hasAny(child, {"data-frame", "data-hit", "data-piece"}) && holdsOnlyShapes(child);
    });
}

std::uint64_t framesOf(const Element& element)
{
    return element.has("data-frame") ? parseFrames(element.get("data-frame")) : Artwork::everyFrame;
}

void refuse(const Element& element, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        if (element.has(name))
            throw std::runtime_error("'" + std::string(name) + "' on a group that is or holds more than plain shapes");
}

json withFrames(json node, std::uint64_t frames)
{
    if (frames != Artwork::everyFrame)
        node["frames"] = frames;
    return node;
}

// Newlines in the source vanish and a row of spaces shrinks to one, so "one", a newline and an
// indented "two" give "one two". A real line break is written as a backslash and an n.
std::string wordsOf(const Element& field)
{
    std::string text;
    for (const Element& child : field.children) {
        if (!child.tag.empty())
            throw std::runtime_error("a text field holds only words, not <" + child.tag + ">");
        for (const char c : child.words)
            if (c != '\n' && (c != ' ' || !(text.empty() || text.ends_with(' '))))
                text += c;
    }
    std::vector<std::string> lines;
    for (const std::string_view line : runtime::split(text, "\\n"))
        lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return runtime::join(lines, "\n");
}

json textField(const Element& field, const Properties& inherited)
{
    constexpr double usualLeading = 1.2;
    const Element style{"", inherited, {}, {}};
    const auto box = parseLengths(field.get("data-box"));
    if (box.size() != 2)
        throw std::runtime_error("data-box wants a width and a height, not '" + field.get("data-box") + "'");
    const std::string anchor = style.get("text-anchor", "start");
    // `align` also counts the half widths from the box's left edge to the anchor. With x at 100
    // and a box 80 wide, "middle" puts the left edge at 100 - 40 = 60 and "end" at 100 - 80 = 20.
    const int align = anchor == "middle" ? 1 : anchor == "end" ? 2 : 0;
    const double size = parseLength(style.get("font-size", "16"));

    json node{{"kind", "text"},
              {"box",
               {parseLength(field.get("x", "0")) - align * box[0] / 2, parseLength(field.get("y", "0")) - box[1] / 2,
                box[0], box[1]}},
              {"text", wordsOf(field)},
              {"size", size},
              {"align", align},
              {"colour", parseColour(style.get("fill", "black"))},
              {"lineHeight", parseLength(field.get("data-line-height", runtime::numberText(size * usualLeading)))},
              {"top", field.get("data-valign") == "top"}};
    if (style.get("stroke") != "none") {
        // A stroke straddles the edge of a letter, so half its width lies outside: 3 gives 1.5.
        node["outline"] = parseLength(style.get("stroke-width", "1")) / 2;
        node["outlineColour"] = parseColour(style.get("stroke"));
    }
    return node;
}

} // namespace

LayoutBuilder::Context LayoutBuilder::Context::within(const Element& group) const
{
    // A name passes whole or by the part before its first hyphen: "font" lets "font-size" through,
    // while "paint-order" must be listed in full. `opacity` stays out, as it belongs to a group as
    // a whole.
    static const std::set<std::string_view> passedDown{"fill",        "stroke",         "font", "text",
                                                       "paint-order", "letter-spacing", "color"};
    // A group can narrow its parent's frames but not widen them: 0b0110 within 0b0011 leaves
    // 0b0010.
    Context inner{matrix * parseTransform(group.get("transform")), inherited, frames & framesOf(group)};
    for (const auto& [name, value] : group.attributes)
        if (passedDown.contains(name) || passedDown.contains(std::string_view(name).substr(0, name.find('-'))))
            inner.inherited[name] = value;
    return inner;
}

// The shape keeps its own transform in its markup, so call this on the context around it. On
// `within(shape)` the transform would count twice.
std::string LayoutBuilder::Context::wrap(const Element& shape) const
{
    std::vector<std::string> coefficients;
    for (const double value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty})
        coefficients.push_back(runtime::numberText(value));
    Element group{"g", inherited, {shape}, {}};
    group.attributes["transform"] = "matrix(" + runtime::join(coefficients, " ") + ')';
    return group.markup();
}

json LayoutBuilder::build(const Element& root) const
{
    const bool fillsStage = parseLengths(root.get("viewBox")) == std::vector<double>{0, 0, 800, 480};
    // The limit is in the root's coordinates, so clips nested in it, which have places of their
    // own, get none.
    json symbol =
        clip(root, Context().within(root).inherited, fillsStage ? std::optional(runtime::stageRect) : std::nullopt);
    if (root.has("data-class"))
        symbol["class"] = root.get("data-class");
    return symbol;
}

json LayoutBuilder::clip(const Element& group, const Properties& inherited, std::optional<runtime::Rect> limit) const
{
    Contents contents;
    contents.limit = limit;
    for (const Element& child : group.children)
        add(child, {{}, inherited}, contents);
    // Shapes after the last object still wait in the run and would be lost without this.
    endRun(contents);
    // The highest named frame sets the count: bits 0 and 3 make 0b1001, four bits wide, hence 4
    // frames. `framesNamed` starts at 1, so a clip has at least one.
    return {{"kind", "clip"}, {"frameCount", std::bit_width(contents.framesNamed)}, {"children", contents.children}};
}

json LayoutBuilder::flipbook(const Element& group, const Properties& inherited) const
{
    // Every frame works out which picture is due from the time a picture lasts.
    const double framesPerSecond = parseLength(group.get("data-fps"));
    if (!(framesPerSecond > 0))
        throw std::runtime_error("a flipbook needs a data-fps above 0");
    std::vector<std::pair<std::uint64_t, std::string>> shapes;
    std::uint64_t framesNamed = 1;
    const std::function<void(const Element&, const Context&)> collect = [&](const Element& element,
                                                                            const Context& context) {
        if (isObject(element))
            throw std::runtime_error("a flipbook holds only plain shapes");
        const Context inner = context.within(element);
        framesNamed |= element.has("data-frame") ? inner.frames : 0;
        if (holdsOnlyShapes(element))
            shapes.emplace_back(inner.frames, context.wrap(element));
        else
            for (const Element& child : element.children)
                collect(child, inner);
    };
    for (const Element& child : group.children)
        collect(child, {{}, inherited});

    json images;
    // Each frame up to the highest named gets an image, even an empty one, so that an image's
    // index is its frame. With 0b101 named there are three. The test for 0 ends the loop once bit
    // 63 has been shifted out.
    for (std::uint64_t frame = 1; frame != 0 && frame <= framesNamed; frame <<= 1U) {
        std::string markup;
        for (const auto& [frames, shape] : shapes)
            markup += (frames & frame) != 0 ? shape : "";
        images.push_back(addPiece({markup, std::nullopt}));
    }
    return {{"kind", "flipbook"}, {"fps", framesPerSecond}, {"loops", !group.has("data-once")}, {"images", images}};
}

json LayoutBuilder::object(const Element& element, const Context& context) const
{
    // The object's parts may become separate nodes, to which these effects could not apply as a
    // whole. `opacity` is allowed, because it becomes `alpha` below.
    refuse(element, {"clip-path", "mask", "filter"});
    const Context inner = context.within(element);
    json node;
    if (element.has("data-box"))
        node = textField(element, inner.inherited);
    else if (element.has("data-scrim"))
        node = {{"kind", "scrim"}, {"colour", parseColour(element.get("fill"))}};
    else if (element.has("data-symbol"))
        node = {{"kind", "clip"}, {"symbol", addSymbol(element.get("data-symbol"))}};
    else if (element.has("data-fps"))
        node = flipbook(element, inner.inherited);
    else
        node = clip(element, inner.inherited, std::nullopt);

    const runtime::Matrix& m = inner.matrix;
    // (a, b) and (c, d) are where the x and y axes point, and their dot product is 0 at right
    // angles. A rotation keeps that; skewX(45) gives 1 * 1 + 0 * 1 = 1, which scales and a
    // rotation cannot express.
    if (std::abs(m.a * m.c + m.b * m.d) > 1e-3)
        throw std::runtime_error("the object '" + element.get("data-name") + "' is skewed; only plain shapes can be");
    const runtime::Placement at = m.placement();
    node["place"] = {at.x, at.y, at.scaleX, at.scaleY, at.rotation};
    if (element.has("data-name"))
        node["name"] = element.get("data-name");
    if (element.has("data-class"))
        node["class"] = element.get("data-class");
    if (element.has("opacity"))
        node["alpha"] = parseLength(element.get("opacity"));
    if (element.get("data-pointer") == "none")
        node["pointer"] = false;
    return withFrames(node, inner.frames);
}

void LayoutBuilder::add(const Element& element, const Context& context, Contents& contents) const
{
    const std::uint64_t frames = context.frames & framesOf(element);
    // Must precede the return below, so that an empty group can still lengthen the clip.
    if (element.has("data-frame"))
        contents.framesNamed |= frames;
    if (element.tag == "g" && element.children.empty() && !isObject(element))
        return; // it only names a frame on which nothing is drawn
    if (element.has("data-piece"))
        endRun(contents);

    if (isObject(element)) {
        // The shapes gathered so far lie beneath the object, so their picture has to come first.
        endRun(contents);
        contents.children.push_back(object(element, context));
    } else if (element.has("data-hit")) {
        // `insert` keeps keys that are already there, so the element's own fill and stroke cannot
        // replace these. Inherited paint is dropped as well, so that a shape with no fill still
        // gives solid ink for the pointer mask.
        Element solid{element.tag, {{"fill", "#000"}, {"fill-opacity", "1"}, {"stroke", "none"}}, element.children, {}};
        solid.attributes.insert(element.attributes.begin(), element.attributes.end());
        solid.attributes.erase("opacity");
        const std::string image = addPiece({Context{context.matrix, {}}.wrap(solid), std::nullopt});
        contents.children.push_back(withFrames({{"kind", "hit"}, {"images", json::array({image})}}, frames));
    } else if (holdsOnlyShapes(element)) {
        // Shapes on frames 1, 2 and 1 make three pictures, since joining the first and third would
        // change the paint order.
        if (frames != contents.runFrames)
            endRun(contents);
        contents.run += context.wrap(element);
        contents.runFrames = frames;
    } else {
        // The children may end up in several nodes, so nothing could apply these to the group as a
        // whole.
        refuse(element, {"clip-path", "mask", "filter", "opacity"});
        const Context inner = context.within(element);
        for (const Element& child : element.children)
            add(child, inner, contents);
    }

    if (element.has("data-piece"))
        endRun(contents);
}

void LayoutBuilder::endRun(Contents& contents) const
{
    if (contents.run.empty())
        return;
    const std::string image = addPiece({std::exchange(contents.run, ""), contents.limit});
    contents.children.push_back(
        withFrames({{"kind", "picture"}, {"images", json::array({image})}}, contents.runFrames));
}

} // namespace bake
