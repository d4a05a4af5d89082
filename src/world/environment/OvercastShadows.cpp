/*
 * Lowers the alpha of shadow colours as the effect's cloudiness rises, through the sprite manager
 * and through the shared materials that it looks up itself. Each late update compares the clamped
 * cloudiness with the one last applied and does nothing while they are equal; without the effect
 * it counts as 0.
 */
#include "world/environment/OvercastShadows.h"

#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "render/shadows/PlaneShadowManager.h"
#include "world/sprites/SpriteManager.h"

namespace Tarvish {
namespace {

constexpr const char* ShadowColor = "_ShadowColor";
/// As the props' templates name it, so that this is the material that they share.
constexpr const char* PropShadow = "shader: Tarvish/World/PropShadow";

} // namespace

DEFINE_COMPONENT(OvercastShadows, _softening);

void OvercastShadows::OnLateUpdate() {
    const float cloudiness =
        CustomColorCorrectionEffect::HasInstance() ? Clamp01(CustomColorCorrectionEffect::Instance()->Cloudiness) : 0;
    if (cloudiness == _appliedCloudiness) return;
    // The applied value starts at -1, which no clamped cloudiness equals, so the first late update
    // gets here and reads the clear-sky colours before Apply changes them.
    if (_materials.empty()) FindShadowMaterials();
    Apply(cloudiness);
}

void OvercastShadows::Apply(float cloudiness) {
    _appliedCloudiness = cloudiness;
    // A softening of 0.65 at a cloudiness of 0.5 gives 0.675, which turns a shadow alpha of 0.4
    // into 0.27.
    const float strength = 1 - _softening * cloudiness;
    if (SpriteManager::HasInstance()) SpriteManager::Instance()->SetShadowStrength(strength);
    // Reckoned from the stored clear colour, so repeated calls do not compound and Apply(0)
    // restores it.
    for (const auto& [material, clear] : _materials)
        material->SetColor(ShadowColor, clear.WithAlpha(clear.a * strength));
}

void OvercastShadows::FindShadowMaterials() {
    std::vector<std::shared_ptr<Material>> found{Material::Load(PropShadow)};
    if (PlaneShadowManager::HasInstance()) found.push_back(PlaneShadowManager::Instance()->GetMaterial());
    for (std::shared_ptr<Material>& material : found) {
        if (material && material->HasProperty(ShadowColor))
            _materials.emplace_back(material, material->GetColor(ShadowColor));
    }
}

} // namespace Tarvish
