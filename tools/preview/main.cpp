// Draws one symbol as the game would, without the game. See docs/artwork.md.

#include "Bakery.h"
#include "game/database/DatabaseCustomerPathNodes.h"
#include "host/Offscreen.h"
#include "runtime/Files.h"
#include "runtime/Flipbook.h"
#include "runtime/Runtime.h"
#include "runtime/Scrim.h"
#include "runtime/Text.h"
#include "runtime/TextField.h"

#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace runtime;

// In pixels on the stage. Smaller text is reported on standard output, but the picture is still
// made.
constexpr double smallestReadableSize = 13;
constexpr Colour backdrop = 0x8fa3ad;
// The pictures are numbered from 1 to this; baking and placing the walkers both count by it.
constexpr int customerKinds = 20;
// The least gap between walkers on a way at least this long. A way of 200 gets int(200 / 64) = 3
// steps, so four walkers about 66.7 apart; one shorter than 128 gets a walker at each end.
constexpr double walkerSpacing = 64;
/// Where a customer's feet are in its picture.
constexpr Point customerFeet{69.9, 124.75};
/// Where a customer's feet may be while some of it shows.
constexpr Rect feetOfSomeoneInView{-20, 0, 840, 550};

using Paths = game::DatabaseCustomerPathNodes;

struct Option {
    std::string name;
    std::string value;

    std::string before(char separator) const { return value.substr(0, value.find(separator)); }
    // Splits at the first separator, so "a=b=c" gives "b=c". Without a separator, min() picks the
    // last index and adding 1 gives the length, so the result is empty, whereas before() gives the
    // whole value.
    std::string after(char separator) const
    {
        return value.substr(std::min(value.find(separator), value.size() - 1) + 1);
    }
};

// Follows a path of child names down from the symbol; "." stays where it is, so "." alone means
// the symbol itself. Each object that is stepped into must be a Clip, or the cast throws
// std::bad_cast, but the last one found may be of another kind.
DisplayObject& find(Clip& symbol, std::string_view path)
{
    DisplayObject* object = &symbol;
    for (const std::string_view step : split(path, "/"))
        if (step != ".")
            object = &dynamic_cast<Clip&>(*object).child<DisplayObject>(step);
    return *object;
}

// A text field takes the value as its text. Anything else must be a Clip, and the value the number
// of the frame to show.
void set(DisplayObject& object, std::string value)
{
    auto* field = dynamic_cast<TextField*>(&object);
    if (!field)
        return dynamic_cast<Clip&>(object).gotoFrame(std::stoi(value));
    // A backslash and an n typed on the command line become one line break. Each pass removes one
    // such pair, so the loop ends.
    for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n"))
        value.replace(at, 2, "\n");
    field->setText(value);
}

// Visits a parent before its children. A hidden object hides its whole branch, even children that
// are themselves visible.
void forEachVisible(DisplayObject& object, const std::function<void(DisplayObject&)>& visit)
{
    if (!object.isVisible())
        return;
    visit(object);
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        for (const auto& child : clip->children())
            forEachVisible(*child, visit);
}

// A share of 0 gives a and 1 gives b; 0.6 of the way from (0, 0) to (30, 40) is (18, 24).
Point between(Point a, Point b, double share)
{
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
}

/// Every way between two nodes of a floor, from the first to the second.
std::vector<std::pair<int, int>> roadsOf(int idEnviro)
{
    // Nodes are numbered from 1. Two nodes that name each other give two roads, one each way.
    std::vector<std::pair<int, int>> roads;
    for (int node = 1; node <= Paths::getNumberOfNodes(idEnviro); ++node)
        for (const int next : Paths::getIdsNextNode(idEnviro, node))
            if (next != Paths::none)
                roads.emplace_back(node, next);
    return roads;
}

// drawPaths() writes to this path and preview() finds the symbol by it again, so both must take it
// from here.
fs::path pathsPicture(const fs::path& folder, int idEnviro)
{
    return folder / ("paths" + std::to_string(idEnviro) + ".svg");
}

/// A picture of a floor's paths: each way with an arrow along it, each node with its number. Stand nodes are gold
/// and the nodes from which customers cross over to them teal.
fs::path drawPaths(int idEnviro, const fs::path& folder)
{
    // Slot 1 is settled before slot 2, so a node that is a neighbour for slot 1 and the stand of
    // slot 2 comes out teal.
    const auto colourOf = [idEnviro](int node) {
        for (int slot = 1; slot <= 2; ++slot) {
            if (node == Paths::getIdNodeOfStand(idEnviro, slot))
                return "#ffc531";
            if (node == Paths::getIdNeighbourOfIdNodeOfStand(idEnviro, slot))
                return "#1f9e93";
        }
        return "#fff";
    };
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480">)";
    const auto line = [](Point a, Point b) {
        return "M" + numberText(a.x) + ' ' + numberText(a.y) + 'L' + numberText(b.x) + ' ' + numberText(b.y);
    };
    for (const auto& [from, to] : roadsOf(idEnviro)) {
        const Point a = Paths::getPositionOfNode(idEnviro, from);
        const Point b = Paths::getPositionOfNode(idEnviro, to);
        // At least 1, so that two nodes in the same place do not divide by zero.
        const double length = std::max(1.0, std::hypot(b.x - a.x, b.y - a.y));
        const Point along{(b.x - a.x) / length, (b.y - a.y) / length};
        // Past the middle, so that on a two-way road the tips lie at 60 and 40 percent of the way
        // instead of on one spot.
        const Point tip = between(a, b, 0.6);
        // The arrow is 11 long and 10 wide, its base at right angles to the way. From (0, 0) to
        // (30, 40), along is (0.6, 0.8), the tip (18, 24), the back (11.4, 15.2) and the base
        // corners (7.4, 18.2) and (15.4, 12.2).
        const Point back{tip.x - along.x * 11, tip.y - along.y * 11};
        // SVG paints in order: the wide dark stroke must come before the thin white one to show as
        // its outline.
        svg += "<path d=\"" + line(a, b) + R"(" stroke="#4a2f22" stroke-width="4.5" stroke-opacity="0.6"/>)";
        svg += "<path d=\"" + line(a, b) + R"(" stroke="#fff" stroke-width="1.6"/>)";
        svg += "<path d=\"" + line(tip, {back.x - along.y * 5, back.y + along.x * 5}) + 'L' +
               numberText(back.x + along.y * 5) + ' ' + numberText(back.y - along.x * 5) +
               R"(z" fill="#e8743b" stroke="#4a2f22" stroke-width="1"/>)";
    }
    // After all roads, so that the circles cover the ends of the lines.
    for (int node = 1; node <= Paths::getNumberOfNodes(idEnviro); ++node) {
        const Point at = Paths::getPositionOfNode(idEnviro, node);
        svg += "<circle cx=\"" + numberText(at.x) + "\" cy=\"" + numberText(at.y) + R"(" r="8" fill=")" +
               colourOf(node) + R"(" stroke="#4a2f22" stroke-width="1.5"/>)";
        svg += "<text x=\"" + numberText(at.x) + "\" y=\"" + numberText(at.y + 4) +
               R"(" font-size="11" text-anchor="middle" fill="#4a2f22">)" + std::to_string(node) + "</text>";
    }
    fs::path file = pathsPicture(folder, idEnviro);
    // Flushed inside the test, so that a failure to write the buffered text is noticed too. The
    // temporary stream closes at the end of the condition, before the bakery is given the file.
    if (!(std::ofstream(file) << svg << "</svg>" << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

fs::path customerPicture(int kind)
{
    return fs::path(ART_FOLDER) / "gameplay/npcpvks" / ("NPCPVK" + std::to_string(kind) + ".svg");
}

/// Customers walking every way of a floor, a few steps apart, nearer ones in front, on the floor's customer layer.
void addWalkers(Clip& floor, int idEnviro, bake::Bakery& bakery)
{
    struct Walker {
        Point feet;
        int quadrant;
    };
    std::vector<Walker> walkers;
    for (const auto& [from, to] : roadsOf(idEnviro)) {
        const Point a = Paths::getPositionOfNode(idEnviro, from);
        const Point b = Paths::getPositionOfNode(idEnviro, to);
        // y grows downwards: 1 is right and up, 2 right and down, 3 left and down, 4 left and up.
        // The comparisons are strict, so straight down counts as 3 and level to the right as 1.
        const int quadrant = b.x > a.x ? (b.y > a.y ? 2 : 1) : (b.y > a.y ? 3 : 4);
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / walkerSpacing));
        // Both ends are included, so a node where several ways meet gets a walker for each of
        // them.
        for (int step = 0; step <= steps; ++step)
            walkers.push_back({between(a, b, static_cast<double>(step) / steps), quadrant});
    }
    std::ranges::sort(walkers, {}, [](const Walker& walker) { return walker.feet.y; });
    auto& layer = find(floor, "customerContainer_mc");
    int kind = 0;
    for (const Walker& walker : walkers) {
        // Skipped walkers do not advance kind, so the pictures take turns among those placed: the
        // 20th gets picture 20 and the 21st picture 1.
        if (!feetOfSomeoneInView.contains(walker.feet))
            continue;
        auto& customer =
            dynamic_cast<Clip&>(layer).addNew<Clip>(bakery.addSymbol(customerPicture(kind % customerKinds + 1)));
        // Shifts the picture so that its feet land on the path: feet at (100, 200) put its corner
        // at (30.1, 75.25).
        customer.setPosition({walker.feet.x - customerFeet.x, walker.feet.y - customerFeet.y});
        customer.gotoFrame(walker.quadrant);
        ++kind;
    }
}

/// Bakes every symbol that the options ask for.
void bakeEverythingAsked(bake::Bakery& bakery, const fs::path& source, const std::vector<Option>& options,
                         const fs::path& assets)
{
    // preview() calls addSymbol() again for the names it returns, after the assets are written.
    // Whatever an option will place must therefore be added here first.
    bakery.addSymbol(source);
    for (const Option& option : options) {
        if (option.name == "--add")
            bakery.addSymbol(option.before('@'));
        if (option.name == "--paths")
            bakery.addSymbol(drawPaths(std::stoi(option.value), assets));
        for (int kind = 1; option.name == "--walkers" && kind <= customerKinds; ++kind)
            bakery.addSymbol(customerPicture(kind));
    }
    bakery.write(assets);
}

void preview(const fs::path& source, const fs::path& output, const std::vector<Option>& options)
{
    // Named after the output's full path, so previews with different outputs work in different
    // folders, while a repeated one finds its old folder; hence skip_existing for the font.
    const fs::path assets = fs::temp_directory_path() / "parvistok-preview" / checksum(fs::absolute(output).string());
    fs::create_directories(assets);
    fs::copy(FONT_FILE, assets, fs::copy_options::skip_existing);
    bake::Bakery bakery(ART_FOLDER);
    bakeEverythingAsked(bakery, source, options, assets);

    // Opened after the baking, which fills the folder.
    const Library library(assets);
    Runtime runtime(library, 0);
    const Rect view = bakery.viewBoxOf(source);
    runtime.stage->addNew<Scrim>(backdrop);
    auto& sheet = runtime.stage->addNew<Clip>();
    // Brings the view box's top left corner to the stage's: a box that starts at (-10, -20) moves
    // the sheet by (10, 20). Symbols added later share the source's coordinates.
    sheet.setPosition({-view.x, -view.y});
    Clip* symbol = &sheet.addNew<Clip>(bakery.addSymbol(source));

    double scale = 1;
    Seconds time{};
    // Options apply in the order given. --set, --hide and --walkers act on the symbol added last
    // by --add, or on the source before that; for --scale and --time the last value counts.
    for (const Option& option : options) {
        if (option.name == "--scale") {
            scale = std::stod(option.value);
        } else if (option.name == "--time") {
            time = Seconds(std::stod(option.value));
        } else if (option.name == "--set") {
            set(find(*symbol, option.before('=')), option.after('='));
        } else if (option.name == "--hide") {
            find(*symbol, option.value).setVisible(false);
        } else if (option.name == "--paths") {
            sheet.addNew<Clip>(bakery.addSymbol(pathsPicture(assets, std::stoi(option.value))));
        } else if (option.name == "--walkers") {
            addWalkers(*symbol, std::stoi(option.value), bakery);
        } else if (option.name == "--add") {
            symbol = &sheet.addNew<Clip>(bakery.addSymbol(option.before('@')));
            auto place = bake::parseLengths(option.after('@'));
            // Missing coordinates become 0. A third number is the scale, which is otherwise 1.
            place.resize(std::max<std::size_t>(place.size(), 2));
            symbol->setPosition({place[0], place[1]});
            symbol->setScale(place.size() > 2 ? place[2] : 1);
        } else {
            throw std::runtime_error("unknown option " + option.name);
        }
    }

    host::Offscreen picture(assets, scale);
    // Runs after the options, so that what --hide has hidden is neither started nor measured.
    forEachVisible(sheet, [&](DisplayObject& object) {
        if (auto* flipbook = dynamic_cast<Flipbook*>(&object))
            flipbook->play();
        // The laid-out size times the vertical scale on the stage: text of 20 in a clip at half
        // size is reported as 10 px.
        if (const auto* field = dynamic_cast<TextField*>(&object))
            if (const double size = field->layout(picture.canvas()).size * field->toStage().placement().scaleY;
                size < smallestReadableSize)
                std::cout << "only " << size << " px: " << field->text() << '\n';
    });
    // The flipbooks must already be playing here, and the picture is rendered afterwards, so that
    // it shows them at the time asked for.
    runtime.advance(toTime(time));
    picture.render(*runtime.stage);
    // A view box larger than the stage is cut to the stage.
    picture.save(output, Rect{0, 0, view.width, view.height}.intersected(stageRect));
}

} // namespace

int main(int argc, char** argv)
{
    // The program's name, two paths and whole pairs make an odd count; an even one means an option
    // without its value.
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: preview SYMBOL.svg OUT.png [--OPTION VALUE]...\n";
        return 2;
    }
    try {
        std::vector<Option> options;
        for (int i = 3; i < argc; i += 2)
            options.push_back({argv[i], argv[i + 1]});
        preview(argv[1], argv[2], options);
    } catch (const std::exception& error) {
        std::cerr << "preview: " << error.what() << '\n';
        return 1;
    }
}
