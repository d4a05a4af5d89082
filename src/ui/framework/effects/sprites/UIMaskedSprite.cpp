/*
 * Lets the base class fill the sprite, then gives each new vertex a second texture coordinate that
 * points into the mask. The mask's place is looked up while filling and kept until the mask's name
 * or the atlas changes.
 */
#include "ui/framework/effects/sprites/UIMaskedSprite.h"

#include "engine/render/Shader.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

namespace Tarvish {
namespace {

constexpr int MaskChannel = 1;

} // namespace

DEFINE_COMPONENT(UIMaskedSprite, _maskedSprite);

std::shared_ptr<Shader> UIMaskedSprite::GetShader() const {
    return Shader::Find("Tarvish/Tessel/MaskedTransparent");
}

void UIMaskedSprite::SetMaskedSprite(const std::string& name) {
    if (name == _maskedSprite) return;
    _maskedSprite = name;
    _maskRect.reset();
    MarkAsChanged();
}

void UIMaskedSprite::RefreshAtlasSprite() {
    _maskRect.reset();
    UISprite::RefreshAtlasSprite();
}

UIMaskedSprite::MaskPlace UIMaskedSprite::FindMask() const {
    const auto found = _maskedSprite.empty() ? std::nullopt : UISpriteManager::Instance()->TryGet(_maskedSprite);
    // Coordinates from another texture would hit the wrong picture in the main one, so the
    // widget's own sprite steps in. It must exist here, which OnFill checks first.
    const UISpriteData& mask = found && found->Atlas->Texture == GetMainTexture() ? *found->Data : *GetAtlasSprite();
    return {.Uv = UvOf(mask), .VisiblePart = mask.VisiblePart()};
}

void UIMaskedSprite::OnFill(UIGeometry::Arguments& arguments) {
    if (!GetAtlasSprite()) return;
    const int offset = arguments.VertexCount();
    UISprite::OnFill(arguments);

    if (!_maskRect) _maskRect = FindMask();
    // The mask covers the widget as its whole picture would, clear margins included.
    const Box2 box = LocalBox().Part(_maskRect->VisiblePart);
    std::vector<Vector2>& maskUvs = arguments.ExtentionUvs.GetVector2Uvs(MaskChannel);
    // Starts at offset, as earlier vertices are not this fill's. A vertex a quarter of the way
    // across the box gets the point a quarter of the way across the mask.
    for (const Vector3& vertex : std::span(arguments.Verts).subspan(offset))
        maskUvs.push_back(_maskRect->Uv.At(glm::clamp((Vector2(vertex) - box.Min) / box.Size(), 0.f, 1.f)));
    FinishFill(offset, arguments);
}

} // namespace Tarvish
