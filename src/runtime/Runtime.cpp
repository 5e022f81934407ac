#include "runtime/Runtime.h"

namespace runtime {

void Runtime::advance(Time span)
{
    stage->raise(EVENT_ENTER_FRAME);
    scheduler.advance(span);
}

std::shared_ptr<Clip> Runtime::makeClipOfClass(const std::string& name) const
{
    // With no classes at all, the artwork is only being looked at.
    if (name.empty() || classes.empty())
        return std::make_shared<Clip>();
    const auto found = classes.find(name);
    if (found == classes.end())
        throw std::logic_error("the artwork places the unknown class " + name);
    return found->second();
}

} // namespace runtime
