// What a costume does to the materials of its parts: dyes, dirt and a replacement for the skin.
#pragma once

#include "core/values/ItemColor.h"

#include <memory>

namespace Tarvish {

class Material;
class Renderer;

/// Cloth materials take three colours; all others, such as skin and hair, take one.
enum class ThreeColorChoice { Yes, No, Either };

namespace CostumeMaterials {

void ApplyColorToRenderer(const ItemColor& color, Renderer& renderer, ThreeColorChoice choice);
/// What is painted on the body's skin and takes a colour of its own: the brows (the hair's), the eyes and the lips.
enum class Feature { Brows, Eyes, Lips };

void ApplyFeatureColor(Feature feature, const ItemColor& color, Renderer& body);
void ApplySkinEffect(Renderer& body, bool isMale, const std::string& effect);
void ReplaceSkin(Renderer& body, const std::shared_ptr<Material>& skin);

} // namespace CostumeMaterials
} // namespace Tarvish
