#pragma once

#include <string_view>

namespace runtime {

class DisplayObject;

enum class Bubbles : bool { no, yes };

struct EventType {
    std::string_view name;
    Bubbles bubbles = Bubbles::yes;

    bool operator==(const EventType&) const = default;
};

/// Listeners of the capture phase hear an event on its way down to the target, before anything beneath them does.
enum class Phase { capture, bubble };

struct Event {
    explicit Event(EventType eventType) : type(eventType) {}

    EventType type;
    DisplayObject* target = nullptr;
};

inline constexpr EventType EVENT_POINTER_DOWN{"EVENT_POINTER_DOWN"};
inline constexpr EventType EVENT_POINTER_MOVE{"EVENT_POINTER_MOVE"};
inline constexpr EventType EVENT_POINTER_UP{"EVENT_POINTER_UP"};
/// Follows the release, on the innermost object that lay under both the press and the release.
inline constexpr EventType EVENT_CLICK{"EVENT_CLICK"};
inline constexpr EventType EVENT_POINTER_OVER{"EVENT_POINTER_OVER", Bubbles::no};
inline constexpr EventType EVENT_POINTER_OUT{"EVENT_POINTER_OUT", Bubbles::no};

// These are raised on the stage.
inline constexpr EventType EVENT_ENTER_FRAME{"EVENT_ENTER_FRAME"};
inline constexpr EventType EVENT_BACK_KEY{"EVENT_BACK_KEY"};
/// The platform asks the application to exit. It ends only if it then says so itself.
inline constexpr EventType EVENT_EXITING{"EVENT_EXITING"};
inline constexpr EventType EVENT_ACTIVATE{"EVENT_ACTIVATE"};
inline constexpr EventType EVENT_DEACTIVATE{"EVENT_DEACTIVATE"};

} // namespace runtime
