#include "ui/toolkit/widgets/SpriteAtlas.h"

#include "engine/render/Texture.h"
#include "ui/toolkit/ResourceSingleton.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <cmath>

namespace Tarvish {
namespace {

/// Every atlas loaded, to be fitted again when the screen's density changes.
std::vector<std::weak_ptr<SpriteAtlas>> atlases;

/// The halvings of an atlas that the screen never shows: its sprites are drawn at their size in units or smaller, so
/// an atlas made for twice the screen's pixels to a unit is read from its first mip level at most.
void FitToScreen(const SpriteAtlas& atlas) {
    const float texelsPerPixel = 1 / (atlas.PixelSize * UIRoot::PixelDensity());
    atlas.Texture->LeaveOutLevels(texelsPerPixel >= 2 ? static_cast<int>(std::floor(std::log2(texelsPerPixel))) : 0);
}

void Remember(const std::shared_ptr<SpriteAtlas>& atlas) {
    static bool watching = false;
    if (!std::exchange(watching, true)) {
        UIRoot::PixelDensityChanged.Add(Forever(), [] {
            for (const auto& atlas : atlases)
                if (const auto living = atlas.lock()) FitToScreen(*living);
        });
    }
    std::erase_if(atlases, [](const std::weak_ptr<SpriteAtlas>& atlas) { return atlas.expired(); });
    FitToScreen(*atlas);
    atlases.push_back(atlas);
}

} // namespace

Box2 UISpriteData::VisiblePart() const {
    const Vector2 corner(Padding[0], Padding[1]);
    const Vector2 full = glm::max(FullSize(), 1);
    return {corner / full, (corner + Vector2(Width, Height)) / full};
}

Box2 SpriteAtlas::UvOf(const UISpriteData& sprite) const {
    const Vector2 size(Texture->Width(), Texture->Height());
    const Vector2 min(sprite.X, size.y - static_cast<float>(sprite.Y + sprite.Height));
    return {min / size, (min + Vector2(sprite.Width, sprite.Height)) / size};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    auto atlas = std::make_shared<SpriteAtlas>();
    if (!LoadResource(path.substr(0, path.rfind('.')), Reflect::TypeOf<SpriteAtlas>(), atlas.get())) return nullptr;
    atlas->Texture = Texture::Load(atlas->TexturePath);
    if (!atlas->Texture) return nullptr;
    // Icons are drawn at anything from their full size down to the height of a line of text.
    atlas->Texture->Sampling.Mipmaps = true;
    // A popup opened long after the start may be the first to draw a sheet, and its icons must show with it.
    atlas->Texture->DecodesAgainAtOnce = true;
    Remember(atlas);
    return atlas;
}

} // namespace Tarvish
