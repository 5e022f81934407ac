/*
 * Plays the game through its stage, as a person with a pointer would. A path is followed step by
 * step to an object that is shown, and a press goes to a point where the stage's own hit test
 * lands on that object, so what is wholly covered cannot be pressed. Time moves only through
 * `wait`, one frame after another, and a restart puts a new game on the same stores.
 */
#include "Player.h"

#include "runtime/Text.h"
#include "runtime/TextField.h"

#include <unordered_map>

namespace play {

namespace {

/// From the back to the front, and each clip after what it holds.
void forEachVisibleWithin(const DisplayObject& object, const auto& visit)
{
    const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
    if (!clip)
        return;
    for (const auto& child : clip->children()) {
        // A hidden child takes everything inside it out of view, so its whole branch is skipped.
        if (child->isVisible()) {
            forEachVisibleWithin(*child, visit);
            visit(*child);
        }
    }
}

DisplayObject* findStep(const DisplayObject& within, std::string_view step)
{
    std::optional<std::size_t> index;
    if (const std::size_t bracket = step.find('['); bracket != std::string_view::npos && step.ends_with(']')) {
        index = runtime::parseNumber<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
        // "Stand[0]" becomes the step "Stand" with index 0. Brackets without a number, as in
        // "Stand[x]", empty the step, and so find nothing.
        step = index ? step.substr(0, bracket) : "";
    }
    if (step.empty())
        return nullptr;

    std::vector<DisplayObject*> matches;
    forEachVisibleWithin(within, [&](DisplayObject& object) {
        if ((object.name() == step || Player::classOf(object) == step) && Player::isShown(object))
            matches.push_back(&object);
    });
    // With no index the last match is taken, which is the frontmost. With no matches either, the
    // subtraction wraps round to the largest value, which the next line turns down.
    const std::size_t wanted = index.value_or(matches.size() - 1);
    return wanted < matches.size() ? matches[wanted] : nullptr;
}

} // namespace

void Ears::playMusic(std::string_view symbol, double volume)
{
    music = started.emplace_back(symbol);
    musicVolume = volume;
}

void Ears::playEffect(std::string_view symbol, double volume)
{
    started.emplace_back(symbol);
    lastEffectVolume = volume;
}

const runtime::Library& Player::library()
{
    static const runtime::Library loaded(host::findAssetFolder());
    return loaded;
}

Player::Player(runtime::Stores& storage, std::uint64_t seed) : stores(storage), nextSeed(seed)
{
    restart();
}

void Player::restart()
{
    // The old game goes first, so that any sound it makes while ending is wiped along with the
    // ears.
    game.reset();
    ears = {};
    // Each start takes the next seed, so the same first seed gives the same row of seeds over
    // several restarts.
    game.emplace(library(), nextSeed++, ears, stores, static_cast<runtime::Browser&>(*this));
}

void Player::wait(double seconds, double framesPerSecond)
{
    // The last frame is cut to the time left: 0.04 seconds at 60 frames a second run as two whole
    // frames and one of about 0.007. Zero seconds run no frame at all.
    const runtime::Time frame = runtime::toTime(runtime::Seconds(1 / framesPerSecond));
    for (runtime::Time left = runtime::toTime(runtime::Seconds(seconds)); left > runtime::Time::zero(); left -= frame) {
        game->runtime.advance(std::min(frame, left));
        if (afterEachFrame)
            afterEachFrame();
    }
}

void Player::tapAt(Point point) const
{
    stage().pointerDown(point);
    stage().pointerUp(point);
}

void Player::hold(std::string_view path, double seconds)
{
    // The point is chosen once. The pointer lifts there even if the object has moved or gone in
    // the meantime.
    const auto point = pointOn(get(path));
    if (!point)
        throw Impossible(std::string(path) + " is wholly covered");
    stage().pointerDown(*point);
    wait(seconds);
    stage().pointerUp(*point);
}

DisplayObject* Player::find(std::string_view path) const
{
    DisplayObject* object = &stage();
    // Once a step finds nothing, the rest are passed over. An empty path is one empty step, and
    // finds nothing.
    for (const std::string_view step : runtime::split(path, "/"))
        object = object ? findStep(*object, step) : nullptr;
    return object;
}

DisplayObject& Player::get(std::string_view path) const
{
    DisplayObject* object = find(path);
    if (!object)
        throw Impossible(std::string(path) + " is not shown");
    return *object;
}

bool Player::canTap(std::string_view path) const
{
    const DisplayObject* object = find(path);
    return object && pointOn(*object);
}

std::vector<DisplayObject*> Player::shownWithin(const DisplayObject& object)
{
    std::vector<DisplayObject*> shown;
    forEachVisibleWithin(object, [&](DisplayObject& each) {
        if (isShown(each))
            shown.push_back(&each);
    });
    return shown;
}

std::optional<Point> Player::pointOn(const DisplayObject& object) const
{
    const runtime::Rect box = object.stageBounds().intersected(runtime::stageRect);
    const Point middle = box.centre();
    const auto distance = [middle](Point point) { return std::hypot(point.x - middle.x, point.y - middle.y); };
    // The grids grow finer until one has a hit, so an uncovered middle costs few tests. A box of
    // 100 by 40 is tried at 1 point, then 7 by 3, then 33 by 13.
    for (const double spacing : {1000, 16, 3}) {
        const int across = static_cast<int>(box.width / 2 / spacing);
        const int down = static_cast<int>(box.height / 2 / spacing);
        std::optional<Point> best;
        for (int row = -down; row <= down; ++row) {
            for (int column = -across; column <= across; ++column) {
                const Point point{middle.x + column * spacing, middle.y + row * spacing};
                // Distance comes first, so the stage is asked only about points that would beat
                // the best so far.
                if ((!best || distance(point) < distance(*best)) && object.contains(stage().objectAt(point)))
                    best = point;
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

host::Offscreen& Player::look(double scale)
{
    // Only the picture at the scale last asked for is kept. A change of scale destroys the other,
    // and with it any reference that an earlier call returned.
    std::erase_if(pictures, [scale](const auto& picture) { return picture.first != scale; });
    host::Offscreen& picture = pictures.try_emplace(scale, library().folder(), scale).first->second;
    picture.render(stage());
    return picture;
}

Point Player::besideFarEdge(const runtime::Picture& picture, double along)
{
    const runtime::Rect box = picture.box();
    const Point corner{std::nextafter(box.right(), box.x), std::nextafter(box.bottom(), box.y)};
    // For a box 200 high, 0.25 lies 50 below its top on the right edge; 1.5 lies halfway across
    // the bottom one.
    const Point edge = along < 1 ? Point{corner.x, box.y + along * box.height}
                                 : Point{box.x + std::min(along - 1, 1.0) * box.width, corner.y};
    // At 2 the sum reaches the right edge itself, and the smaller value pulls it back inside.
    return picture.toStage() * Point{std::min(edge.x, corner.x), std::min(edge.y, corner.y)};
}

bool Player::isShown(const DisplayObject& object)
{
    // An object's own flag is not enough, as any hidden parent hides it too.
    for (const DisplayObject* step = &object; step; step = step->parent())
        if (!step->isVisible())
            return false;
    return !object.stageBounds().intersected(runtime::stageRect).empty();
}

const std::string& Player::classOf(const DisplayObject& object)
{
    static std::unordered_map<const std::type_info*, std::string> names;
    // References into this map stay good as it grows, so the name returned lasts as long as the
    // program.
    std::string& name = names[&typeid(object)];
    if (name.empty())
        name = runtime::classNameOf(typeid(object));
    return name;
}

std::string Player::textOf(const DisplayObject& object)
{
    const auto* field = dynamic_cast<const runtime::TextField*>(&object);
    return field ? field->text() : "";
}

} // namespace play
