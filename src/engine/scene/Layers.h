// The 32 layers by which cameras and physics queries choose nodes. Their names are the lines of content/layers.txt.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Tarvish {

struct LayerMask {
    std::uint32_t Bits = ~0u;

    static LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    /// Names separated by "|", or "all"; "!Name" takes one out. Throws on an unknown name.
    static LayerMask FromText(std::string_view text);

    bool Contains(int layer) const { return Bits >> layer & 1; }
    LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// Throws on an unknown name.
int LayerNamed(std::string_view name);

} // namespace Tarvish
