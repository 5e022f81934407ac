#pragma once

#include "runtime/Event.h"

#include <tuple>

namespace game {

/// The type of a bubbling event that carries these values. A sender and a listener that disagree do not compile.
template <class... Values>
struct ZBEventType {
    std::string_view name;
};

template <class... Values>
struct ZBEvent : runtime::Event {
    explicit ZBEvent(ZBEventType<Values...> eventType, Values... values)
        : Event({eventType.name}), arrayOfSentValue(std::forward<Values>(values)...)
    {
    }

    std::tuple<Values...> arrayOfSentValue;
};

} // namespace game
