/*
 * Keeps the list of enabled renderers and gives a renderer its own material copies on demand.
 * OnEnable appends to the list and records the slot, by which OnDisable leaves without a search,
 * so the two must run in pairs.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/render/CameraPass.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Tarvish {
namespace {

std::vector<Renderer*>& Enabled() {
    static auto* renderers = new std::vector<Renderer*>; // The scene may be torn down after this file's statics.
    return *renderers;
}

} // namespace

DEFINE_COMPONENT(Renderer, Keyed("material", _materials), SortingOrder, SortingBias, SortsByOrigin, CastsShadow);

const std::vector<Renderer*>& Renderer::All() {
    return Enabled();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _materials.resize(std::max<size_t>(_materials.size(), 1));
    _materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    if (!_materials.empty()) MakeOwn(_materials.front());
    return SharedMaterial();
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    for (std::shared_ptr<Material>& material : _materials) MakeOwn(material);
    return _materials;
}

void Renderer::MakeOwn(std::shared_ptr<Material>& material) {
    if (!material || std::ranges::count(_ownMaterials, material) > 0) return;
    // A use count of 1 means that only this list still holds the copy, as after SetMaterials has
    // replaced it.
    std::erase_if(_ownMaterials, [](const auto& forgotten) { return forgotten.use_count() == 1; });
    material = _ownMaterials.emplace_back(material->Clone());
}

void Renderer::OnEnable() {
    CameraPass::RenderersChanged();
    static unsigned enabledSoFar = 0;
    _serial = ++enabledSoFar;
    _slot = static_cast<int>(Enabled().size());
    Enabled().push_back(this);
}

void Renderer::OnDisable() {
    CameraPass::RenderersChanged();
    // The last entry fills the gap and learns its new slot: when A leaves A, B, C, then C moves to
    // slot 0. Clearing _slot must come after this, since the leaving renderer may itself be the
    // last.
    Enabled()[_slot] = Enabled().back();
    Enabled()[_slot]->_slot = _slot;
    Enabled().pop_back();
    _slot = -1;
    _seenThisFrame = false;
    // The flag is cleared before the event, so listeners already find IsVisible false.
    if (std::exchange(_visible, false)) VisibilityChanged.Raise(false);
}

} // namespace Tarvish
