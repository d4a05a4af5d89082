// The parsed form of a .shader file; docs/rendering.md describes the format.
#pragma once

#include "engine/render/shading/PropertyId.h"
#include "engine/render/shading/RenderState.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

struct ShaderProperty {
    enum class Kind { Float, Vector, Color, Texture };

    PropertyId Id;
    Kind Type = Kind::Float;
    std::array<float, 4> Default{};
    std::string DefaultTexture = "white";
};

struct ShaderPass {
    RenderState State;
    std::string Common; ///< Code that both stages of this pass see.
    std::string Vertex;
    std::string Fragment;
};

struct ShaderSource {
    static constexpr int OpaqueQueue = 2000;
    static constexpr size_t MaxKeywords = 30;

    using IncludeReader = std::function<std::string(const std::string& path)>;

    /// Throws std::runtime_error, naming `file` and the line, when the text is malformed.
    static ShaderSource Parse(std::string_view text, const std::string& file, const IncludeReader& readInclude);

    std::string Name;
    int Queue = OpaqueQueue;
    bool Batching = false;
    /// While the material's texture of this property is clear, it draws with the shader of that name instead, which
    /// must read what it needs of the same values: a plainer one, which leaves out what such a texture would add.
    PropertyId PlainWhenClear;
    std::string PlainShader;
    /// A colour whose alpha bounds that of everything the shader draws: while it is 0, a pass that lays its colour
    /// over by its alpha changes nothing, and is not drawn.
    PropertyId AlphaOf;
    std::vector<ShaderProperty> Properties;
    std::vector<PropertyId> Keywords;
    std::string Common; ///< Code that every pass sees.
    std::vector<ShaderPass> Passes;
};

} // namespace Tarvish
