// Draws one symbol as the game would, without the game. See docs/artwork.md.

#include "Bakery.h"
#include "host/Offscreen.h"
#include "runtime/Files.h"
#include "runtime/Flipbook.h"
#include "runtime/Runtime.h"
#include "runtime/Scrim.h"
#include "runtime/Text.h"
#include "runtime/TextField.h"

#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace runtime;

constexpr double smallestReadableSize = 13;
constexpr Colour backdrop = 0x8fa3ad;

struct Option {
    std::string name;
    std::string value;

    std::string before(char separator) const { return value.substr(0, value.find(separator)); }
    std::string after(char separator) const
    {
        return value.substr(std::min(value.find(separator), value.size() - 1) + 1);
    }
};

DisplayObject& find(Clip& symbol, std::string_view path)
{
    DisplayObject* object = &symbol;
    for (const std::string_view step : split(path, "/"))
        if (step != ".")
            object = &dynamic_cast<Clip&>(*object).child<DisplayObject>(step);
    return *object;
}

void set(DisplayObject& object, std::string value)
{
    auto* field = dynamic_cast<TextField*>(&object);
    if (!field)
        return dynamic_cast<Clip&>(object).gotoFrame(std::stoi(value));
    for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n"))
        value.replace(at, 2, "\n");
    field->setText(value);
}

void forEachVisible(DisplayObject& object, const std::function<void(DisplayObject&)>& visit)
{
    if (!object.isVisible())
        return;
    visit(object);
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        for (const auto& child : clip->children())
            forEachVisible(*child, visit);
}

void preview(const fs::path& source, const fs::path& output, const std::vector<Option>& options)
{
    const fs::path assets = fs::temp_directory_path() / "parvistok-preview" / checksum(fs::absolute(output).string());
    fs::create_directories(assets);
    fs::copy(FONT_FILE, assets, fs::copy_options::skip_existing);
    bake::Bakery bakery(ART_FOLDER);
    bakery.addSymbol(source);
    for (const Option& option : options)
        if (option.name == "--add")
            bakery.addSymbol(option.before('@'));
    bakery.write(assets);

    const Library library(assets);
    Runtime runtime(library, 0);
    const Rect view = bakery.viewBoxOf(source);
    runtime.stage->addNew<Scrim>(backdrop);
    auto& sheet = runtime.stage->addNew<Clip>();
    sheet.setPosition({-view.x, -view.y});
    Clip* symbol = &sheet.addNew<Clip>(bakery.addSymbol(source));

    double scale = 1;
    Seconds time{};
    for (const Option& option : options) {
        if (option.name == "--scale") {
            scale = std::stod(option.value);
        } else if (option.name == "--time") {
            time = Seconds(std::stod(option.value));
        } else if (option.name == "--set") {
            set(find(*symbol, option.before('=')), option.after('='));
        } else if (option.name == "--hide") {
            find(*symbol, option.value).setVisible(false);
        } else if (option.name == "--add") {
            symbol = &sheet.addNew<Clip>(bakery.addSymbol(option.before('@')));
            auto place = bake::parseLengths(option.after('@'));
            place.resize(std::max<std::size_t>(place.size(), 2));
            symbol->setPosition({place[0], place[1]});
            symbol->setScale(place.size() > 2 ? place[2] : 1);
        } else {
            throw std::runtime_error("unknown option " + option.name);
        }
    }

    host::Offscreen picture(assets, scale);
    forEachVisible(sheet, [&](DisplayObject& object) {
        if (auto* flipbook = dynamic_cast<Flipbook*>(&object))
            flipbook->play();
        if (const auto* field = dynamic_cast<TextField*>(&object))
            if (const double size = field->layout(picture.canvas()).size * field->toStage().placement().scaleY;
                size < smallestReadableSize)
                std::cout << "only " << size << " px: " << field->text() << '\n';
    });
    runtime.advance(toTime(time));
    picture.render(*runtime.stage);
    picture.save(output, Rect{0, 0, view.width, view.height}.intersected(stageRect));
}

} // namespace

int main(int argc, char** argv)
{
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
