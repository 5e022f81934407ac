/*
 * Builds a tree of display objects from artwork and keeps it in step with the current frame. The
 * child list runs from back to front, so drawing walks it forwards and hit testing backwards. A
 * child is first put in the list and told whether it is on stage, and only later initialised, so
 * that its siblings are already there by then. Children are shared, while each one's link back to
 * its container has to be kept right by the code that inserts, detaches and destroys.
 */
#include "runtime/Clip.h"

#include "runtime/Flipbook.h"
#include "runtime/Picture.h"
#include "runtime/Runtime.h"
#include "runtime/Scrim.h"
#include "runtime/TextField.h"

#include <utility>

namespace runtime {

Clip::Clip(std::string_view symbol)
{
    setArtwork(Runtime::getInstance().library.symbol(symbol));
}

Clip::~Clip()
{
    // A child that someone else still holds outlives the clip, and would otherwise point back at a
    // container that is gone.
    for (const auto& object : childList)
        object->container = nullptr;
}

std::shared_ptr<DisplayObject> Clip::instantiate(const Artwork& node)
{
    auto object = [&node]() -> std::shared_ptr<DisplayObject> {
        switch (node.kind) {
        case Artwork::Kind::picture:
        case Artwork::Kind::hitArea:
            return std::make_shared<Picture>(node);
        case Artwork::Kind::flipbook:
            return std::make_shared<Flipbook>(node);
        case Artwork::Kind::text:
            return std::make_shared<TextField>(node);
        case Artwork::Kind::scrim:
            return std::make_shared<Scrim>(node.style.colour);
        case Artwork::Kind::clip:
            break;
        }
        // Where the node stands for another symbol, children and frames come from that symbol, but
        // a class name on the node itself wins, and the placement below is the node's own.
        const Artwork& content = node.symbol ? *node.symbol : node;
        auto clip = Runtime::getInstance().makeClipOfClass(node.className.empty() ? content.className : node.className);
        clip->setArtwork(content);
        return clip;
    }();
    object->placeAs(node);
    return object;
}

void Clip::setArtwork(const Artwork& content)
{
    // Only the address is kept, so the artwork must outlive the clip. Nothing is initialised here,
    // merely inserted.
    artwork = &content;
    for (const Artwork& node : content.children)
        if (node.isOnFrame(frame))
            insert(instantiate(node), childList.size());
}

bool Clip::isFromArtwork(const DisplayObject& object) const
{
    // An object belongs to the artwork if its origin points into this array of nodes. std::less is
    // used because plain comparison of pointers into different arrays has no specified result.
    const Artwork* first = artwork->children.data();
    return !std::less{}(object.origin, first) && std::less{}(object.origin, first + artwork->children.size());
}

// Frames count from 1. A node that is on both the old and the new frame keeps its object, state
// and all: going from 2 to 3, frame bits 0b110 stay, 0b011 are removed and 0b100 are made anew.
void Clip::gotoFrame(int number)
{
    if (number < 1 || number > totalFrames())
        throw std::logic_error("the clip '" + std::string(name()) + "' has no frame " + std::to_string(number));
    const int before = std::exchange(frame, number);
    if (before == number)
        return;

    // Loops over a copy, since removeChild takes entries out of the list itself.
    for (const auto& object : std::vector(childList))
        if (isFromArtwork(*object) && !object->origin->isOnFrame(number))
            removeChild(*object);
    for (const Artwork& node : artwork->children) {
        if (!node.isOnFrame(number) || node.isOnFrame(before))
            continue;
        // New objects keep the artwork's order and stay behind whatever was added by other means:
        // with nodes A, B and C and a list of A, C and an added object, B goes in at index 1.
        const auto inFront = std::ranges::find_if(
            childList, [&](const auto& object) { return !isFromArtwork(*object) || object->origin > &node; });
        insert(instantiate(node), static_cast<std::size_t>(inFront - childList.begin()));
    }
    initChildren();
}

DisplayObject* Clip::findByName(std::string_view childName) const
{
    // Where several children share a name, the rearmost is found.
    const auto found = std::ranges::find(childList, childName, &DisplayObject::name);
    return found == childList.end() ? nullptr : found->get();
}

void Clip::failForLackOf(std::string_view childName) const
{
    throw std::logic_error("the clip '" + std::string(name()) + "' (" + classNameOf(typeid(*this)) +
                           ") has no child '" + std::string(childName) + "' of the kind asked for");
}

void Clip::setText(std::string_view fieldName, std::string_view text) const
{
    child<TextField>(fieldName).setText(text);
}

void Clip::setChildVisible(std::string_view childName, bool isVisible) const
{
    child<DisplayObject>(childName).setVisible(isVisible);
}

void Clip::insert(const std::shared_ptr<DisplayObject>& object, std::size_t index)
{
    // An index beyond the end puts the object in front of all others.
    childList.insert(childList.begin() + static_cast<std::ptrdiff_t>(std::min(index, childList.size())), object);
    object->container = this;
    if (object->onStage != onStage)
        object->markOnStage(onStage);
    object->invalidate();
}

// Leaves the object's on-stage mark alone, so that a move between two clips on stage does not take
// it off and on again; removeChild clears the mark itself.
std::shared_ptr<DisplayObject> Clip::detach(DisplayObject& object)
{
    if (object.container != this)
        throw std::logic_error("'" + std::string(object.name()) + "' is not a child of this clip");
    object.invalidate();
    object.container = nullptr;
    // Holds the object while its entry is erased, which may have been the last other owner.
    auto kept = object.shared_from_this();
    std::erase(childList, kept);
    return kept;
}

void Clip::addChildAt(const std::shared_ptr<DisplayObject>& object, std::size_t index)
{
    // Detaching comes first, so the index counts without the object: moving A to 2 in A, B, C
    // gives B, C, A.
    const auto kept = object->container ? object->container->detach(*object) : object;
    insert(kept, index);
    kept->initOnce();
}

void Clip::removeChild(DisplayObject& object)
{
    detach(object)->markOnStage(false);
}

void Clip::markOnStage(bool isOn)
{
    DisplayObject::markOnStage(isOn);
    for (const auto& object : childList)
        object->markOnStage(isOn);
}

void Clip::initChildren()
{
    if (!onStage)
        return;
    // Searched afresh each time, since an `init` may add and remove anything.
    const auto isNew = [](const auto& object) { return object->onStage && !object->initialised; };
    for (auto next = std::ranges::find_if(childList, isNew); next != childList.end();
         next = std::ranges::find_if(childList, isNew)) {
        // A pointer of its own, not a reference into the list, keeps the object alive if its init
        // removes it.
        const auto object = *next;
        object->initOnce();
    }
}

void Clip::initOnce()
{
    // Children come before the clip, so that its own initialisation finds them ready.
    initChildren();
    DisplayObject::initOnce();
}

void Clip::drawContent(Drawing& drawing, const Paint& paint) const
{
    for (const auto& object : childList)
        object->draw(drawing, paint);
}

Rect Clip::boundsUnder(const Matrix& matrix, When when) const
{
    // With no visible child that has any extent, the answer is an empty box at the clip's own
    // origin.
    Rect all{matrix.tx, matrix.ty, 0, 0};
    for (const auto& object : childList)
        if (object->visible)
            if (const Rect box = object->boundsUnder(matrix * object->toParent(when), when); !box.empty())
                all = all.united(box);
    return all;
}

DisplayObject* Clip::hitContent(Point point, When when)
{
    // The frontmost child that is hit wins, and those behind it are not asked.
    for (auto object = childList.rbegin(); object != childList.rend(); ++object)
        if (DisplayObject* found = (*object)->hit(point, when))
            return found;
    return nullptr;
}

} // namespace runtime
