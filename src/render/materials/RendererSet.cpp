/*
 * Changes the look of one renderer without touching the material it shares with others. The
 * setters write to the material from GetMaterial, which clones the base on first need and puts the
 * clone on the renderer; ResetMaterial undoes the values and puts the base back, keeping the clone
 * for the next change. The outline is separate: an extra material at the end of the renderer's
 * list.
 */
#include "render/materials/RendererSet.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "world/terrain/Terrain_Mobile.h"

namespace Tarvish {
namespace {

constexpr float DamageTextureSide = 128;

} // namespace

// One material for each colour, shared by all renderers outlined in it and kept until the program
// ends. Changing a returned material would change every outline of that colour.
std::shared_ptr<Material> RendererSet::GetOutlineMaterial(Color color) {
    static std::vector<std::pair<Color, std::shared_ptr<Material>>> materials;
    for (const auto& [known, material] : materials) {
        if (known == color) return material;
    }
    const auto material = materials.emplace_back(color, Material::Create("Tarvish/Custom/Outline")).second;
    material->SetColor("_OutlineColor", color);
    return material;
}

// The renderer must have a material, since its blend mode is read here.
RendererSet::RendererSet(Renderer& renderer, bool isAnimal)
    : _renderer(&renderer), _isAnimal(isAnimal), _baseMaterial(renderer.SharedMaterial()),
      _baseBlendMode(BlendUtil::GetBlendMode(*_baseMaterial)) {}

Material& RendererSet::GetMaterial() {
    const std::shared_ptr<Material> drawn = _renderer->SharedMaterial();
    if (drawn && drawn != _material && drawn != _baseMaterial) { // Other code has replaced it.
        // The newcomer serves as both base and own material, so it is written to directly and a
        // reset returns to it.
        _material = _baseMaterial = drawn;
        _baseBlendMode = BlendUtil::GetBlendMode(*drawn);
    }
    if (!_material) _material = _baseMaterial->Clone();
    _renderer->SetSharedMaterial(_material);
    return *_material;
}

void RendererSet::SetMaterialToBeShared(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // A renderer that draws with its base stays with it; the next change brings in the shared copy
    // through GetMaterial.
    if (_renderer->SharedMaterial() != _baseMaterial) _renderer->SetSharedMaterial(_material);
}

void RendererSet::SetMaterial(std::shared_ptr<Material> material) {
    // Neither _material nor _baseMaterial is updated here; the next GetMaterial finds a material
    // it does not know and adopts it.
    _renderer->SetSharedMaterial(std::move(material));
}

void RendererSet::SetColor(Color color) {
    Material& material = GetMaterial();
    const BlendMode wanted = color.a >= 1 ? BlendMode::Opaque : BlendMode::Transparent;
    // Only a material that began opaque switches: alpha 0.5 makes it transparent, alpha 1 opaque
    // again. One that was transparent or additive from the start, or has no "_BlendMode", keeps
    // its own state.
    if (_baseBlendMode == BlendMode::Opaque && BlendUtil::GetBlendMode(material) != wanted)
        BlendUtil::SetBlendMode(material, wanted);
    material.SetMainColor(color);
}

void RendererSet::SetSubColor(Color color) {
    if (Material& material = GetMaterial(); material.HasProperty("_SubColor")) material.SetColor("_SubColor", color);
}

void RendererSet::SetThreeColor(const ThreeColor& colors) {
    static const PropertyId dyes[] = {"_ThreeColor_1", "_ThreeColor_2", "_ThreeColor_3"};
    Material& material = GetMaterial();
    // The first dye stands for all three: a material that has it is taken to have the others.
    if (!material.HasProperty(dyes[0])) return;
    for (int channel = 0; channel < 3; ++channel) material.SetColor(dyes[channel], colors[channel]);
}

void RendererSet::SetTransition(std::shared_ptr<Texture> texture, float transition) {
    Material& material = GetMaterial();
    material.SetKeyword("TRANSITION_ON", transition > 0);
    // With the keyword off, the old texture and amount may stay in the material.
    if (transition <= 0) return;
    material.SetTexture("_TransTex", std::move(texture));
    material.SetFloat("_Transition", transition);
}

void RendererSet::SetPatternTex(std::shared_ptr<Texture> texture) {
    // No pattern is the plain one, which lets the model's own colours through; a pattern taken away must go.
    if (Material& material = GetMaterial(); material.HasProperty("_PatternTex"))
        material.SetTexture("_PatternTex", texture ? std::move(texture) : Texture::Plain("clear"));
}

void RendererSet::SetDamaged(float ratio) {
    Material& material = GetMaterial();
    material.SetKeyword(_isAnimal ? "_ANIMALAGING_ON" : "_DAMAGED_ON", ratio > 0);
    if (ratio <= 0) return;
    material.SetFloat("_DamageRatio", ratio);
    // HasInstance is asked first, so that Instance is not called without a terrain. Animals use no
    // damage texture.
    const Terrain_Mobile* terrain = _isAnimal || !TerrainBase::HasInstance() ? nullptr : Terrain_Mobile::Instance();
    if (!terrain) return;
    material.SetTexture("_DamageTex", terrain->GetDamagedPropTexture());
    const std::shared_ptr<Texture> main = material.MainTexture();
    // A main texture 512 wide gives 512 / 128 = 4; without one the scale is 1.
    material.SetFloat("_DamageTexScale", main ? static_cast<float>(main->Width()) / DamageTextureSide : 1);
}

void RendererSet::SetRimLight(Color color) {
    Material& material = GetMaterial();
    // Black stands for no rim light.
    material.SetKeyword("_RIMLIGHT_ON", color != Colors::Black);
    if (color != Colors::Black) material.SetColor("_RimLightColor", color);
}

void RendererSet::SetOutline(Color color) {
    std::vector<std::shared_ptr<Material>> materials = _renderer->Materials();
    // The outline is the last material, so going from red to blue first takes the red one off and
    // the list does not grow. Code that appends materials after it would have its own removed
    // instead.
    if (_hasOutline && !materials.empty()) materials.pop_back();
    _hasOutline = color != Colors::Clear;
    if (_hasOutline) materials.push_back(GetOutlineMaterial(color));
    _renderer->SetMaterials(std::move(materials));
}

void RendererSet::ResetMaterial(bool resetSubColor, bool resetThreeColor) {
    // The clone is kept, and a later change pushes only its own flag, so values left on it now
    // would show again then.
    SetColor(Colors::White);
    if (resetSubColor) SetSubColor(Colors::Gray);
    if (resetThreeColor) SetThreeColor({});
    SetTransition(nullptr, 0);
    SetDamaged(0);
    SetRimLight(Colors::Black);
    // Must come last: each setter above puts the clone on the renderer through GetMaterial.
    _renderer->SetSharedMaterial(_baseMaterial);
}

} // namespace Tarvish
