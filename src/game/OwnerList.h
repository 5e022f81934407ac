#pragma once

#include "game/View.h"

namespace game {

/// The children of one kind that a view has made, oldest first. A child leaves the list and the display when it
/// raises `EVENT_REMOVE`.
template <class T>
class OwnerList {
public:
    /// `afterRemoval` follows a child's own leaving, but not `removeAll`.
    explicit OwnerList(View& view, Callback afterRemoval = nullptr) : owner(view), followUp(std::move(afterRemoval)) {}
    OwnerList(const OwnerList&) = delete;
    OwnerList& operator=(const OwnerList&) = delete;

    /// The child is in the list by the time that its `init` runs.
    template <class Made = T, class... Arguments>
    T& attachTo(Clip& layer, Arguments&&... arguments)
    {
        const auto child = std::make_shared<Made>(std::forward<Arguments>(arguments)...);
        owner.listen(*child, View::EVENT_REMOVE, [this](const runtime::Event& event) {
            if (drop(*event.target) && followUp)
                followUp();
        });
        items.push_back(child);
        layer.addChild(child);
        return *child;
    }

    template <class Made = T, class... Arguments>
    T& attach(Arguments&&... arguments)
    {
        return attachTo<Made>(owner, std::forward<Arguments>(arguments)...);
    }

    /// The one child of a kind that is reused, made now if there is none.
    T& reuse(Clip& layer) { return items.empty() ? attachTo(layer) : *items.front(); }

    /// The same, in front of all else in the layer.
    T& reuseInFront(Clip& layer)
    {
        T& child = reuse(layer);
        layer.bringToFront(child);
        return child;
    }

    T& reuseInFront() { return reuseInFront(owner); }

    T* get(int index = 0) const { return index < size() ? items[static_cast<std::size_t>(index)].get() : nullptr; }
    int size() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    /// Adds up a figure of every child.
    auto sum(auto figure) const
    {
        std::invoke_result_t<decltype(figure), const T&> total{};
        for (const auto& item : items)
            total += std::invoke(figure, *item);
        return total;
    }

    void removeAll()
    {
        while (!items.empty())
            drop(*items.back());
    }

private:
    bool drop(DisplayObject& child)
    {
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.get() == &child; });
        if (found == items.end())
            return false;
        child.parent()->removeChild(child);
        items.erase(found);
        return true;
    }

    View& owner;
    Callback followUp;
    std::vector<std::shared_ptr<T>> items;
};

} // namespace game
