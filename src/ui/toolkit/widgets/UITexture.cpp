/*
 * Hands the inherited Fill two boxes in UV space, the outer one from the UV rectangle and the
 * inner one inset by the border, and resolves which texture and shader apply when some are unset.
 */
#include "ui/toolkit/widgets/UITexture.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Tarvish {

DEFINE_COMPONENT(UITexture, _texture, _material, _shader, _uvRect, _border);

std::shared_ptr<Texture> UITexture::GetMainTexture() const {
    return _texture ? _texture : UIBasicSprite::GetMainTexture();
}

bool UITexture::PremultipliedAlpha() const {
    // A shader set on the widget wins over the material's; with neither shader nor material the
    // result is null, and the answer false.
    const auto shader = _shader || !_material ? _shader : _material->GetShader();
    return shader && shader->Name().find("Premultiplied") != std::string::npos;
}

void UITexture::MakePixelPerfect() {
    UIBasicSprite::MakePixelPerfect();
    if (const auto texture = GetMainTexture()) TakePictureSize({texture->Width(), texture->Height()});
}

void UITexture::OnFill(UIGeometry::Arguments& arguments) {
    const auto texture = GetMainTexture();
    if (!texture && !_material) return;
    // A material without a texture gets size 1, which keeps the border division below defined.
    const Vector2 size = texture ? Vector2(texture->Width(), texture->Height()) : Vector2(1);
    const Box2 outer{_uvRect.Min(), _uvRect.Max()};
    // Taken before Fill appends anything, so that FinishFill passes on the index of this widget's
    // first vertex.
    const int offset = arguments.VertexCount();
    Fill(arguments, outer,
         {outer.Min + Vector2(_border.x, _border.y) / size, outer.Max - Vector2(_border.z, _border.w) / size});
    FinishFill(offset, arguments);
}

} // namespace Tarvish
