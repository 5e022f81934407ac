#pragma once

#include <string>
#include <typeinfo>

namespace runtime {

/// The name of a class as it is written in the code, without its namespace.
std::string classNameOf(const std::type_info& type);

} // namespace runtime
