/*
 * Draws the rim through copies of the character's meshes, all sharing one material that belongs to
 * this outline. The setters write to that material, which OwnMaterial makes on first use, so they
 * may be called before Add. Showing or hiding only sets TargetAlpha; OnUpdate then moves the
 * current alpha towards it, and the copies are hidden once it reaches 0.
 */
#include "render/materials/Outline.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Layers.h"

namespace Tarvish {
namespace {

void DrawWith(Material& material, std::shared_ptr<Shader> shader, std::string_view name) {
    material.SetShader(std::move(shader));
    material.Name = name;
}

constexpr float FadeSeconds = 0.5f;
constexpr auto OutlineColor = "_OutlineColor";
constexpr auto OutlineWidth = "_Outline";
constexpr auto RimShader = "Tarvish/Custom/Outline";
constexpr auto SeenThroughShader = "Tarvish/Custom/FigureOutline";

} // namespace

DEFINE_COMPONENT(Outline, _material);

Outline::Outline() {
    SetVisible(false);
    _meshCloner.SetVisible(false);
}

// Works on a clone, so that colour, width and queue never alter the template, which other outlines
// may share.
const std::shared_ptr<Material>& Outline::OwnMaterial() {
    if (!_material) _material = Material::Load(Concat("shader: ", RimShader));
    if (!_ownMaterial) {
        _ownMaterial = _material->Clone();
        if (_seenThrough) DrawWith(*_ownMaterial, Shader::Find(SeenThroughShader), SeenThroughShader);
    }
    return _ownMaterial;
}

void Outline::SetSeenThrough(bool seenThrough) {
    if (seenThrough == _seenThrough) return;
    _seenThrough = seenThrough;
    // Nothing to change yet: OwnMaterial reads the flag when it makes the material.
    if (!_ownMaterial) return;
    // A material of its own, with the colour, width and queue of the one before, which the copies draw with from now.
    _ownMaterial = _ownMaterial->Clone();
    if (seenThrough)
        DrawWith(*_ownMaterial, Shader::Find(SeenThroughShader), SeenThroughShader);
    else
        DrawWith(*_ownMaterial, _material->GetShader(), _material->Name);
    // The empty list adds no copies, but gives the new material to all those there are.
    _meshCloner.Add(*GetNode(), {}, _ownMaterial);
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
    // Counted from the template's queue, not the current one, so repeated calls do not add up.
    own.SetQueue(_material->Queue() + offset);
}

void Outline::SetCurrentAlpha(float alpha) {
    _currentAlpha = alpha;
    // Writes the same colour back for its alpha, which SetColor takes from _currentAlpha; that
    // must be set first.
    SetColor(OwnMaterial()->GetColor(OutlineColor));
    _meshCloner.SetVisible(alpha > 0);
}

void Outline::OnUpdate() {
    // A full fade takes FadeSeconds: a frame of 0.05 s moves the alpha by 0.1.
    if (_currentAlpha != TargetAlpha)
        SetCurrentAlpha(MoveTowards(_currentAlpha, TargetAlpha, Time::Delta() / FadeSeconds));
}

} // namespace Tarvish
