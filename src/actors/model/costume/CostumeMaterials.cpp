/*
 * Colours and dirties a renderer's materials, telling skin from cloth by the name of the main
 * picture and by the shader's properties. Colours and effects are written into the renderer's own
 * materials, whereas ReplaceSkin puts another material in the list. Materials that do not fit are
 * passed over.
 */
#include "actors/model/costume/CostumeMaterials.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish::CostumeMaterials {
namespace {

bool IsSkin(const std::shared_ptr<Material>& material) {
    return material && material->MainTexture() && Strings::Contains(material->MainTexture()->Name, "body_nude");
}

/// Clothes take the three dyes.
bool IsCloth(const std::shared_ptr<Material>& material) {
    static const PropertyId firstDye = "_ThreeColor_1";
    return material && material->HasProperty(firstDye);
}

} // namespace

// With No, a material with three dyes is left alone; with Yes, one without them is; Either colours
// each by its kind.
void ApplyColorToRenderer(const ItemColor& color, Renderer& renderer, ThreeColorChoice choice) {
    static const PropertyId threeColors[] = {"_ThreeColor_1", "_ThreeColor_2", "_ThreeColor_3"};
    static const PropertyId subColor = "_SubColor";
    for (const auto& material : renderer.OwnMaterials()) {
        if (!material || !material->GetShader()) continue;
        const bool takesThree = material->HasProperty(threeColors[0]);
        if (takesThree && choice != ThreeColorChoice::No) {
            // MaxCount must not exceed the three properties listed above.
            for (int index = 0; index < ItemColor::MaxCount; ++index)
                material->SetColor(threeColors[index], color[index]);
        } else if (!takesThree && choice != ThreeColorChoice::Yes) {
            material->SetColor(subColor, color[0]);
        }
    }
}

void ApplyFeatureColor(Feature feature, const ItemColor& color, Renderer& body) {
    static const PropertyId properties[] = {"_BrowColor", "_EyeColor", "_LipColor"};
    // The array has to keep the order of the Feature values, which index it.
    const PropertyId& property = properties[static_cast<int>(feature)];
    for (const auto& material : body.OwnMaterials()) {
        if (material && material->GetShader() && material->HasProperty(property))
            material->SetColor(property, color[0]);
    }
}

void ApplySkinEffect(Renderer& body, bool isMale, const std::string& effect) {
    // The effect is the server's word, and becomes part of a file name.
    if (effect.find_first_of("/\\.") != std::string::npos) return;
    // A man without an effect gets "Costume/m_body_nude01_clean". The "body_nude" in the name is
    // what IsSkin looks for, so pictures for this folder must keep it.
    const auto texture =
        Texture::TryLoad(Concat("Costume/", isMale ? "m" : "f", "_body_nude01_", effect.empty() ? "clean" : effect));
    // An effect without a picture changes nothing, not even the clothes.
    if (!texture) return;

    const auto& materials = body.OwnMaterials();
    if (const auto skin = std::ranges::find_if(materials, IsSkin); skin != materials.end()) {
        (*skin)->SetMainTexture(texture);
        // A clean body is its colours alone, and its shader reads no picture.
        (*skin)->SetKeyword("GRIME_ON", !effect.empty() && effect != "clean");
    }
    // At most one of the two keywords is on, and any effect other than these two turns both off,
    // which cleans clothes that were dirty before. Only the first cloth material is treated.
    if (const auto cloth = std::ranges::find_if(materials, IsCloth); cloth != materials.end()) {
        (*cloth)->SetKeyword("DIRTY_ON", effect == "dirty");
        (*cloth)->SetKeyword("VERY_DIRTY_ON", effect == "very_dirty");
        (*cloth)->SetTexture("_DirtyTex", Texture::Load("Costume/u_body_dirty"));
    }
}

void ReplaceSkin(Renderer& body, const std::shared_ptr<Material>& skin) {
    // Works on a copy of the list, which takes effect only when it is set again below. Later calls
    // find the skin only if the new material's picture has "body_nude" in its name too.
    auto materials = body.Materials();
    const auto found = std::ranges::find_if(materials, IsSkin);
    if (found == materials.end()) return;
    *found = skin;
    body.SetMaterials(std::move(materials));
}

} // namespace Tarvish::CostumeMaterials
