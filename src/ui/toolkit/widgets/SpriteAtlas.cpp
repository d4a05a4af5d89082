#include "ui/toolkit/widgets/SpriteAtlas.h"

#include "engine/render/Texture.h"
#include "ui/toolkit/ResourceSingleton.h"

namespace Tarvish {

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
    return atlas;
}

} // namespace Tarvish
