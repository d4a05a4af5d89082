#include "ui/toolkit/widgets/SpriteAtlas.h"

#include "engine/render/Texture.h"
#include "ui/toolkit/ResourceSingleton.h"

namespace Tarvish {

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
