#include "ui/framework/effects/highlights/Glitter.h"

#include "engine/render/Shader.h"

namespace Tarvish {
namespace {

constexpr int PlaceChannel = 1;

} // namespace

DEFINE_COMPONENT(Glitter, _target);

void Glitter::On(UIWidget* widget, Color color) {
    if (!widget || !widget->GetMainTexture()) return;
    auto* glitter = widget->GetNode()->GetOrAdd<Glitter>();
    glitter->_target = widget;
    glitter->SetColor(color);
    glitter->SetDepth(widget->GetDepth() + 1);
    glitter->MarkAsChanged();
}

void Glitter::Off(UIWidget* widget) {
    // At once, so that an On in the same frame does not take one that is about to go.
    if (auto* glitter = widget ? widget->GetNode()->Get<Glitter>() : nullptr) glitter->DestroyNow();
}

std::shared_ptr<Texture> Glitter::GetMainTexture() const {
    return _target ? _target->GetMainTexture() : nullptr;
}

std::shared_ptr<Shader> Glitter::GetShader() const {
    return Shader::Find("Tarvish/Tessel/GlitterEffect");
}

void Glitter::OnLateUpdate() {
    if (!_target) return;
    // With the target's rectangle it is clipped away, and set on screen pixels, just as that is.
    SetRawPivot(_target->GetPivot());
    SetDimensions(_target->Width(), _target->Height());
    SetVisible(_target->IsEnabled());
    if (Geometry.Verts != _target->Geometry.Verts || Geometry.Uvs != _target->Geometry.Uvs) MarkAsChanged();
}

void Glitter::OnFill(UIGeometry::Arguments& arguments) {
    if (!_target) return;
    const int offset = arguments.VertexCount();
    const UIGeometry& shape = _target->Geometry;
    const Box2 box = _target->LocalBox();
    arguments.Verts.insert(arguments.Verts.end(), shape.Verts.begin(), shape.Verts.end());
    arguments.Uvs.insert(arguments.Uvs.end(), shape.Uvs.begin(), shape.Uvs.end());
    arguments.Cols.resize(arguments.Verts.size(), GetColor().WithAlpha(FinalAlpha()));
    std::vector<Vector2>& places = arguments.ExtentionUvs.GetVector2Uvs(PlaceChannel);
    for (const Vector3& vertex : shape.Verts) places.push_back((Vector2(vertex) - box.Min) / box.Size());
    FinishFill(offset, arguments);
}

} // namespace Tarvish
