#include "render/materials/Outline.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"

namespace Tarvish {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr auto OutlineColor = "_OutlineColor";
constexpr auto OutlineWidth = "_Outline";

} // namespace

DEFINE_COMPONENT(Outline, _material);

Outline::Outline() {
    SetVisible(false);
    _meshCloner.SetVisible(false);
}

const std::shared_ptr<Material>& Outline::OwnMaterial() {
    if (!_material) _material = Material::Load("shader: Tarvish/Custom/FigureOutline");
    if (!_ownMaterial) _ownMaterial = _material->Clone();
    return _ownMaterial;
}

void Outline::Add(MeshCloner::Renderers renderers) {
    _meshCloner.OverrideRenderLayer(LayerNamed("Outline"));
    _meshCloner.Add(*GetNode(), renderers, OwnMaterial());
}

void Outline::SetColor(Color color) {
    OwnMaterial()->SetColor(OutlineColor, color.WithAlpha(_currentAlpha));
}

void Outline::SetWidth(float width) {
    OwnMaterial()->SetFloat(OutlineWidth, width);
}

void Outline::SetRendererQueueOffset(int offset) {
    Material& own = *OwnMaterial();
    own.SetQueue(_material->Queue() + offset);
}

void Outline::SetCurrentAlpha(float alpha) {
    _currentAlpha = alpha;
    SetColor(OwnMaterial()->GetColor(OutlineColor));
    _meshCloner.SetVisible(alpha > 0);
}

void Outline::OnUpdate() {
    if (_currentAlpha != TargetAlpha)
        SetCurrentAlpha(MoveTowards(_currentAlpha, TargetAlpha, Time::Delta() / FadeSeconds));
}

} // namespace Tarvish
