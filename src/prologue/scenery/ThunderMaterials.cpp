/*
 * Gathers the given renderers and those of their materials whose name contains "thunder" in any
 * case, then drives both from one intensity. Init empties the lists first, so a second call
 * replaces the earlier set.
 */
#include "prologue/scenery/ThunderMaterials.h"

#include "core/text/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

void ThunderMaterials::Init(std::span<const Link<Renderer>> meshes) {
    _meshes.clear();
    _materials.clear();
    for (const Link<Renderer>& renderer : meshes) {
        if (!renderer) continue;
        _meshes.emplace_back(renderer.Get());
        for (const auto& material : renderer->OwnMaterials())
            if (material && Strings::ToLower(material->Name).find("thunder") != std::string::npos)
                _materials.push_back(material);
    }
}

void ThunderMaterials::SetIntensity(float intensity) {
    for (const auto& material : _materials) material->SetFloat("_Intensity", intensity);
    // A listed mesh is switched even if none of its materials matched.
    for (const Ref<Renderer>& renderer : _meshes)
        if (renderer) renderer->SetEnabled(intensity > 0);
}

} // namespace Tarvish
