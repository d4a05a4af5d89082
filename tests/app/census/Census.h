// What the code and the content name, gathered for the checks that each name leads somewhere: the calls in the
// sources, the components that the templates place, and the values of one field type wherever a record holds it.
#pragma once

#include "engine/reflect/Type.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {
class Component;
}

namespace Tarvish::Testing::Census {

/// A name written in a source file, and where.
struct Written {
    std::string Name;
    /// "src/FILE.cpp:LINE".
    std::string Where;
};

/// The first group of the pattern on each line of the sources (`src/`) that holds `hint`.
std::vector<Written> InSources(std::string_view hint, const std::string& pattern);

/// Calls the function with every component of every template's original, and the template's name.
void ForEachTemplateComponent(const std::function<void(const std::string& name, const Component&)>& visit);

/// Calls the function with each value of the type inside the value, through records, lists, maps and optionals.
void ForEachValueOf(const Reflect::Type& wanted, const Reflect::Type& type, const void* value,
                    const std::function<void(const void*)>& visit);

} // namespace Tarvish::Testing::Census
