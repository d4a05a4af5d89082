#include "render/screen/PostProcessVolume.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace Tarvish {

DEFINE_COMPONENT(PostProcessVolume, ChromaticAberration, _chromaticAberrationMaterial);

void PostProcessVolume::OnPostRender() {
    const auto& picture = GetNode()->Get<Camera>()->Target;
    if (ChromaticAberration && _chromaticAberrationMaterial && picture)
        Graphics::Filter(*picture, *_chromaticAberrationMaterial);
}

} // namespace Tarvish
