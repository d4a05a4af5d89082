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

const UISpriteData& UIMaskedSprite::Mask() const {
    const auto mask = UISpriteManager::Instance()->TryGet(_maskedSprite);
    return mask && mask->Atlas->Texture == GetMainTexture() ? *mask->Data : *GetAtlasSprite();
}

void UIMaskedSprite::OnFill(UIGeometry::Arguments& arguments) {
    if (!GetAtlasSprite()) return;
    const int offset = arguments.VertexCount();
    UISprite::OnFill(arguments);

    const Box2 mask = UvOf(Mask());
    // The mask covers the widget as its whole picture would, clear margins included.
    const Box2 box = LocalBox().Part(Mask().VisiblePart());
    std::vector<Vector2>& maskUvs = arguments.ExtentionUvs.GetVector2Uvs(MaskChannel);
    for (const Vector3& vertex : std::span(arguments.Verts).subspan(offset))
        maskUvs.push_back(mask.At(glm::clamp((Vector2(vertex) - box.Min) / box.Size(), 0.f, 1.f)));
    FinishFill(offset, arguments);
}

} // namespace Tarvish
