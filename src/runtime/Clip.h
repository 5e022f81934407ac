#pragma once

#include "runtime/DisplayObject.h"

namespace runtime {

/// A container with numbered frames. Its artwork says which children exist on which frame: going to a frame makes
/// the ones that come and drops the ones that go. What the code adds stays on every frame.
class Clip : public DisplayObject {
public:
    Clip() = default;
    /// An instance of a library symbol.
    explicit Clip(std::string_view symbol);
    ~Clip() override;

    int currentFrame() const override { return frame; }
    int totalFrames() const { return artwork ? artwork->frameCount : 1; }
    void gotoFrame(int number);

    /// From the back to the front.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return childList; }

    template <class T = Clip>
    T* findChild(std::string_view childName) const
    {
        return dynamic_cast<T*>(findByName(childName));
    }

    /// A child that has to be there.
    template <class T = Clip>
    T& child(std::string_view childName) const
    {
        T* found = findChild<T>(childName);
        if (!found)
            failForLackOf(childName);
        return *found;
    }

    void setText(std::string_view fieldName, std::string_view text) const;
    void setChildVisible(std::string_view childName, bool isVisible) const;

    /// Puts an object in front of the other children, taking it from wherever it was.
    void addChild(const std::shared_ptr<DisplayObject>& object) { addChildAt(object, childList.size()); }
    void addChildAt(const std::shared_ptr<DisplayObject>& object, std::size_t index);
    void removeChild(DisplayObject& object);
    void bringToFront(DisplayObject& object) { addChild(object.shared_from_this()); }

    template <class T, class... Arguments>
    T& addNew(Arguments&&... arguments)
    {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(object);
        return *object;
    }

    /// Stacks the children with the lowest rank at the back. Equals keep their order.
    void sortChildren(const auto& rankOf)
    {
        const auto rank = [&](const auto& object) { return rankOf(*object); };
        if (std::ranges::is_sorted(childList, {}, rank))
            return;
        std::ranges::stable_sort(childList, {}, rank);
        invalidate();
    }

protected:
    void drawContent(Drawing& drawing, const Paint& paint) const override;
    Rect boundsUnder(const Matrix& matrix, When when) const override;
    DisplayObject* hitContent(Point point, When when) override;

private:
    static std::shared_ptr<DisplayObject> instantiate(const Artwork& node);

    DisplayObject* findByName(std::string_view childName) const;
    [[noreturn]] void failForLackOf(std::string_view childName) const;
    void setArtwork(const Artwork& content);
    bool isFromArtwork(const DisplayObject& object) const;
    std::shared_ptr<DisplayObject> detach(DisplayObject& object);
    void insert(const std::shared_ptr<DisplayObject>& object, std::size_t index);
    void initChildren();

    void markOnStage(bool isOn) override;
    void initOnce() override;

    const Artwork* artwork = nullptr;
    int frame = 1;
    std::vector<std::shared_ptr<DisplayObject>> childList;
};

} // namespace runtime
