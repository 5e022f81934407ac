// The real game with no window. It reads one command a line and answers each with one line; see docs/drive.md.

#include "Player.h"
#include "host/FileStores.h"
#include "host/Heap.h"
#include "host/Signals.h"
#include "runtime/Text.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <iterator>
#include <random>
#include <sstream>

namespace {

using nlohmann::json;
using play::Impossible;
using play::Player;

/// The words of a command after its name.
class Arguments {
public:
    // Keeps the words in the order they were typed; index 0 is the first word after the command's
    // name.
    explicit Arguments(std::vector<std::string> all) : words(std::move(all)) {}

    std::size_t size() const { return words.size(); }
    // at() throws std::out_of_range past the end. That is a logic error, which answer() does not
    // catch, so a command that reads word(n) needs a fewestArguments above n.
    const std::string& word(std::size_t index) const { return words.at(index); }
    double seconds(std::size_t index) const { return number(index, 0, 1e6); }
    play::Point point() const { return {number(0, -1e6, 1e6), number(1, -1e6, 1e6)}; }

    // A missing word gives the fallback, which is not itself held to the range; a word that does
    // not parse or lies outside it throws. For wait, "wait 2" yields 60 as its second number,
    // while "wait 2 0" throws because 0 is below 0.001.
    double number(std::size_t index, double least, double most, double fallback = 0) const
    {
        if (index >= size())
            return fallback;
        const auto value = runtime::parseNumber<double>(words[index]);
        if (value && *value >= least && *value <= most)
            return *value;
        throw Impossible(words[index] + " is not a number from " + runtime::numberText(least) + " to " +
                         runtime::numberText(most));
    }

private:
    std::vector<std::string> words;
};

json describe(const runtime::DisplayObject& object)
{
    const runtime::Rect box = object.stageBounds();
    return {{"class", Player::classOf(object)},
            {"name", object.name()},
            {"x", object.x()},
            {"y", object.y()},
            {"frame", object.currentFrame()},
            {"text", Player::textOf(object)},
            {"bounds", {box.x, box.y, box.width, box.height}}};
}

// Goes down depth first. A child that is not shown is left out together with everything below it,
// while the object first asked for is described without that check.
json describeTree(const runtime::DisplayObject& object)
{
    json node = describe(object);
    // Set before the cast, so that an object without children, or one that is no Clip, still has
    // the field as an empty array.
    node["children"] = json::array();
    if (const auto* clip = dynamic_cast<const runtime::Clip*>(&object))
        for (const auto& child : clip->children())
            if (Player::isShown(*child))
                node["children"].push_back(describeTree(*child));
    return node;
}

// Both counts are inclusive, and answer() checks them before it calls run. A null result from run
// becomes a bare "ok".
struct Command {
    std::size_t fewestArguments;
    std::size_t mostArguments;
    std::function<json(Player&, const Arguments&)> run;
};

/// A command that has nothing to tell.
Command action(std::size_t fewest, std::size_t most, void (*act)(Player&, const Arguments&))
{
    // act is a plain function pointer, so the lambdas given to action() cannot capture anything;
    // their auto parameters are deduced from its type.
    return {fewest, most, [act](Player& player, const Arguments& arguments) {
                act(player, arguments);
                return json();
            }};
}

std::map<std::string, Command> makeCommands()
{
    return {
        {"wait",
         action(1, 2,
                [](auto& player, auto& given) { player.wait(given.seconds(0), given.number(1, 0.001, 10000, 60)); })},
        {"tap", action(1, 1, [](auto& player, auto& given) { player.tap(given.word(0)); })},
        {"hold", action(2, 2, [](auto& player, auto& given) { player.hold(given.word(0), given.seconds(1)); })},
        {"down", action(2, 2, [](auto& player, auto& given) { player.stage().pointerDown(given.point()); })},
        {"move", action(2, 2, [](auto& player, auto& given) { player.stage().pointerMove(given.point()); })},
        {"up", action(2, 2, [](auto& player, auto& given) { player.stage().pointerUp(given.point()); })},
        {"back", action(0, 0, [](auto& player, auto&) { player.back(); })},
        {"exit", action(0, 0, [](auto& player, auto&) { player.requestExit(); })},
        {"deactivate", action(0, 0, [](auto& player, auto&) { player.deactivate(); })},
        {"activate", action(0, 0, [](auto& player, auto&) { player.activate(); })},
        {"shot",
         action(1, 2, [](auto& player, auto& given) { player.shot(given.word(0), given.number(1, 0.1, 8, 1)); })},
        {"get", {1, 1, [](auto& player, auto& given) { return describe(player.get(given.word(0))); }}},
        {"tree", {0, 0, [](auto& player, auto&) { return describeTree(player.stage()); }}},
        {"sounds", {0, 0, [](auto& player, auto&) { return json(player.sounds()); }}},
    };
}

std::string answer(Player& player, const std::string& line)
{
    // Built when the first command arrives and kept for the rest of the run.
    static const auto commands = makeCommands();
    std::istringstream words(line);
    std::string name;
    words >> name;
    // Takes what the stream still holds, so it must come after the name is read. Words are split
    // at whitespace, so an argument cannot contain a space. An empty line leaves the name empty
    // and is answered as an unknown command.
    const Arguments arguments({std::istream_iterator<std::string>(words), {}});

    const auto command = commands.find(name);
    if (command == commands.end())
        return "error unknown command '" + name + "'";
    if (arguments.size() < command->second.fewestArguments || arguments.size() > command->second.mostArguments)
        return "error wrong number of arguments for " + name;
    try {
        const json result = command->second.run(player, arguments);
        // Without an indent, dump() writes no line breaks and escapes those inside strings, which
        // keeps the answer to one line.
        return result.is_null() ? "ok" : "ok " + result.dump();
    } catch (const std::runtime_error& error) { // a mistake in the game is a logic error, and ends the run
        return std::string("error ") + error.what();
    }
}

int drive(std::span<char*> options)
{
    std::string dataFolder;
    // Random unless --seed is given. A seed that does not parse empties the optional, which leads
    // to the usage message below.
    std::optional<std::uint64_t> seed = std::random_device()();
    // Takes the options in pairs. An unknown name or a last name without a value stays in the
    // span, and the check after the loop refuses it.
    for (; options.size() >= 2; options = options.subspan(2)) {
        if (options[0] == std::string_view("--data-dir"))
            dataFolder = options[1];
        else if (options[0] == std::string_view("--seed"))
            seed = runtime::parseNumber<std::uint64_t>(options[1]);
        else
            break;
    }
    if (!options.empty() || dataFolder.empty() || !seed) {
        std::cerr << "usage: drive --data-dir DIR [--seed N]\n";
        return 2;
    }

    // Destroyed in reverse order: the player goes first, then the stores, then the disk.
    host::Disk disk;
    host::FileStores stores(dataFolder, disk);
    Player player(stores, *seed);
    // hasExited() is asked before the next line is read, so nothing more is taken from the input
    // once the game has exited. std::endl flushes, so that a program at the other end of a pipe
    // gets each answer before it sends its next command.
    for (std::string line; !player.hasExited() && std::getline(std::cin, line);)
        std::cout << answer(player, line) << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    host::setUpHeap();
    host::setUpSignals();
    try {
        return drive({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
