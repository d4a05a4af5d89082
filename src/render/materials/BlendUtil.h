// Switches a material between opaque, transparent and additive drawing, for shaders that read their state from
// "_SrcBlend", "_DstBlend", "_SrcAlphaBlend", "_DstAlphaBlend" and "_ZWrite".
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

class Material;

ENUM(BlendMode, Invalid = -1, Opaque, Transparent, Additive);

namespace BlendUtil {

/// Invalid for a material without "_BlendMode".
BlendMode GetBlendMode(const Material& material);
void SetBlendMode(Material& material, BlendMode mode);

} // namespace BlendUtil
} // namespace Tarvish
