/*
 * Lays a modular artifact's overrides over its blueprint's default display to get a preview, and
 * tells whether a shop entry gives anything at all.
 */
#include "data/shop/Contents.h"

#include "data/structures/Blueprints.h"
#include "net/messages/structures/ArtifactDisplay.h"

namespace Tarvish::Yaml {

Messages::ArtifactDisplay ModularArtifactContent::GetPreview() const {
    Messages::ArtifactDisplay display = BlueprintDict::GetDefaultDisplay(artifact_id);
    // Overrides are applied only to a known blueprint; for an unknown id the default display goes
    // back untouched.
    if (!BlueprintDict::Get(artifact_id)) return display;
    for (const auto& [slot, model] : overridden_parts) display.Parts[slot] = model;
    for (const auto& [slot, texture] : overridden_textures) display.Textures[slot] = texture;
    return display;
}

bool ShopContents::HasContents() const {
    return !Items.empty() || !Money.empty() || !StatusEffects.empty() || !Motions.empty() || !Modulars.empty() ||
           !Vouchers.empty() || !RefillVouchers.empty() || HasRandomContents();
}

} // namespace Tarvish::Yaml
