// A texture that holds many named pictures, as the content's bake describes it in JSON.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/widgets/Box2.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class Texture;

/// One picture, in texels; y counts from the top of the texture.
struct UISpriteData {
    std::string Name;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    /// Left, bottom, right, top: the margins that slicing leaves unstretched.
    std::array<int, 4> Border{};
    /// Left, bottom, right, top: empty margins that were trimmed off the picture.
    std::array<int, 4> Padding{};

    bool HasBorder() const { return Border != std::array<int, 4>{}; }
    Vector4 BorderVector() const { return {Border[0], Border[1], Border[2], Border[3]}; }
    Vector4 PaddingVector() const { return {Padding[0], Padding[1], Padding[2], Padding[3]}; }
    /// With the padding.
    glm::ivec2 FullSize() const { return {Padding[0] + Width + Padding[2], Padding[1] + Height + Padding[3]}; }
    /// In fractions of the full size.
    Box2 VisiblePart() const;

    SNAKE_FIELDS(Name, X, Y, Width, Height, Border, Padding)
};

struct SpriteAtlas {
    std::string TexturePath;
    /// Interface units to a texel.
    float PixelSize = 1;
    bool Premultiplied = false;
    /// What draws its sprites, unless it is the usual one.
    std::string ShaderName;
    std::vector<UISpriteData> Sprites;
    std::shared_ptr<Tarvish::Texture> Texture;

    /// Null, after logging why, when the description or its texture is missing.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path);

    /// Where one of its pictures lies in the texture.
    Box2 UvOf(const UISpriteData& sprite) const;

    SNAKE_FIELDS(Keyed("texture", TexturePath), PixelSize, Premultiplied, Keyed("shader", ShaderName), Sprites)
};

} // namespace Tarvish
