/*
 * Copies the start colour's alpha into "_Cutoff" on each update, so later changes to that colour
 * reach the material too.
 */
#include "render/effects/ParticleAlphaDeliverer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

namespace Tarvish {

DEFINE_COMPONENT(ParticleAlphaDeliverer);

void ParticleAlphaDeliverer::OnUpdate() {
    auto* particles = GetNode()->Get<ParticleSystem>();
    if (const auto material = particles ? particles->OwnMaterial() : nullptr)
        material->SetFloat("_Cutoff", particles->StartColor.a);
}

} // namespace Tarvish
