/*
 * Turns layer names into numbers, by their position in a list read once, and combines them into
 * bit masks.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

int LayerNamed(std::string_view name) {
    static const std::string text = Content::Read("layers.txt").value_or("Default");
    static const auto names = Words(text, "\n");
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(Concat("there is no layer \"", name, "\""));
    return static_cast<int>(found - names.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const auto name : names) mask = mask | Of(LayerNamed(name));
    return mask;
}

LayerMask LayerMask::FromText(std::string_view text) {
    LayerMask mask{0};
    for (const auto name : Words(text, "|")) {
        // Terms apply from left to right, starting with no layers: "all|!Water" leaves out Water,
        // "!Water|all" contains it, and "!Water" alone stays empty.
        if (name == "all")
            mask = {};
        else if (name.starts_with('!'))
            mask = mask & ~Of({name.substr(1)});
        else
            mask = mask | Of({name});
    }
    return mask;
}

} // namespace Tarvish
