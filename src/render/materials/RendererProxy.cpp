/*
 * Keeps the wanted look in _look and one RendererSet for each renderer it was given. A setter
 * stores its value and, if it differs from the old one, calls UpdateMaterials with the matching
 * flag; that either pushes the flagged values to each live set or, when the whole look is back at
 * its defaults, resets the sets to their base materials. Outline and SetMaterial go straight to
 * the sets and are not remembered.
 */
#include "render/materials/RendererProxy.h"

#include "core/scene/LayerHelper.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

#include <algorithm>

namespace Tarvish {

// TransitionTex is left out, since a texture without an amount above 0 shows nothing.
bool RendererProxy::Look::IsDefault() const {
    return Tint == Colors::White && SubColor == Colors::Gray && Dyes == ThreeColor() && Transition <= 0 &&
           !PatternTex && DamagedRatio <= 0 && RimLight == Colors::Black;
}

// A renderer that passes has a material, which the constructor of RendererSet relies on when it
// reads the blend mode.
bool RendererProxy::IsColorable(const Renderer* renderer, bool skipDefaultLayer) {
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->HasProperty("_Color") &&
           !(skipDefaultLayer && renderer->GetNode()->Layer == LayerHelper::DefaultLayer());
}

void RendererProxy::UpdateRenderers(Node& target, bool isAnimal, bool isProp) {
    Clear();
    Add(target.GetAllInChildren<Renderer>(), isAnimal, isProp || target.Layer == LayerHelper::PropLayer());
}

void RendererProxy::Add(std::span<Renderer* const> renderers, bool isAnimal, bool skipDefaultLayer) {
    for (Renderer* renderer : renderers) {
        if (IsColorable(renderer, skipDefaultLayer)) _rendererSets.emplace_back(*renderer, isAnimal);
    }
    // Only an animal's renderers take on the remembered look at once. For others, a caller who
    // wants it passed on calls UpdateMaterials with All.
    if (isAnimal) UpdateMaterials(UpdateFlag::All);
}

void RendererProxy::Remove(std::span<Renderer* const> renderers) {
    std::erase_if(_rendererSets,
                  [&](const RendererSet& set) { return std::ranges::count(renderers, set.GetRenderer()) > 0; });
}

// Returns the member itself, not a copy, so renderers must not be added or removed while a caller
// loops over it.
std::vector<RendererSet>& RendererProxy::LiveSets() {
    std::erase_if(_rendererSets, [](const RendererSet& set) { return !set.GetRenderer(); });
    return _rendererSets;
}

template <class T>
void RendererProxy::Change(T& value, const T& wanted, UpdateFlag flag) {
    // The new value is stored before the comparison with the old one, because UpdateMaterials
    // reads it from _look.
    if (std::exchange(value, wanted) != wanted) UpdateMaterials(flag);
}

void RendererProxy::SetColor(Color color) {
    Change(_look.Tint, color, UpdateFlag::Color);
}

void RendererProxy::SetSubColor(Color color) {
    // Must come before Change, as Push skips the sub colour while this is false. Until someone
    // asks for a colour other than the grey default, each material thus keeps the sub colour it
    // came with. Once set, the flag stays, so that a return to grey is passed on too. The three
    // dyes work the same way.
    _subColorModified |= color != _look.SubColor;
    Change(_look.SubColor, color, UpdateFlag::SubColor);
}

void RendererProxy::SetThreeColor(const ThreeColor& colors) {
    _threeColorModified |= colors != _look.Dyes;
    Change(_look.Dyes, colors, UpdateFlag::ThreeColor);
}

void RendererProxy::SetTransition(std::shared_ptr<Texture> texture, float amount) {
    // Texture and amount are compared together, so that changing both costs one update.
    if (texture == _look.TransitionTex && amount == _look.Transition) return;
    _look.TransitionTex = std::move(texture);
    _look.Transition = amount;
    UpdateMaterials(UpdateFlag::Transition);
}

void RendererProxy::SetPatternTex(std::shared_ptr<Texture> texture) {
    Change(_look.PatternTex, texture, UpdateFlag::PatternTex);
}

bool RendererProxy::HasPatternTex() const {
    return std::ranges::any_of(_rendererSets,
                               [](const RendererSet& set) { return set.BaseMaterial()->HasProperty("_PatternTex"); });
}

void RendererProxy::SetDamaged(float ratio) {
    Change(_look.DamagedRatio, ratio, UpdateFlag::Damaged);
}

void RendererProxy::SetRimLight(Color color) {
    Change(_look.RimLight, color, UpdateFlag::RimLight);
}

// A renderer added later has no outline until this is called again.
void RendererProxy::SetOutline(Color color) {
    for (RendererSet& set : LiveSets()) set.SetOutline(color);
}

void RendererProxy::SetMaterial(const std::shared_ptr<Material>& material) {
    for (RendererSet& set : LiveSets()) set.SetMaterial(material);
}

void RendererProxy::SetMaterialsToBeShared(SharedMaterials& shared) {
    for (RendererSet& set : LiveSets()) {
        // A base material seen for the first time gets an empty entry, which the next line fills
        // with a clone. Other models that pass the same map then draw with that clone, so a colour
        // set through one of them shows on all.
        std::shared_ptr<Material>& copy = shared[set.BaseMaterial()];
        if (!copy) copy = set.BaseMaterial()->Clone();
        set.SetMaterialToBeShared(copy);
    }
    UpdateMaterials(UpdateFlag::All);
}

void RendererProxy::UpdateMaterials(UpdateFlag flags) {
    for (RendererSet& set : LiveSets()) {
        // The flags do not matter here: after a red tint, setting white makes the look default,
        // and the renderers go back to their base materials.
        if (_look.IsDefault())
            set.ResetMaterial(_subColorModified, _threeColorModified);
        else
            Push(set, flags);
    }
}

void RendererProxy::Push(RendererSet& set, UpdateFlag flags) const {
    if (HasFlag(flags, UpdateFlag::Color)) set.SetColor(_look.Tint);
    if (HasFlag(flags, UpdateFlag::SubColor) && _subColorModified) set.SetSubColor(_look.SubColor);
    if (HasFlag(flags, UpdateFlag::ThreeColor) && _threeColorModified) set.SetThreeColor(_look.Dyes);
    if (HasFlag(flags, UpdateFlag::Transition)) set.SetTransition(_look.TransitionTex, _look.Transition);
    if (HasFlag(flags, UpdateFlag::PatternTex) && _look.PatternTex) set.SetPatternTex(_look.PatternTex);
    if (HasFlag(flags, UpdateFlag::Damaged)) set.SetDamaged(_look.DamagedRatio);
    if (HasFlag(flags, UpdateFlag::RimLight)) set.SetRimLight(_look.RimLight);
}

} // namespace Tarvish
