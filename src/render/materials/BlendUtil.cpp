/*
 * Keeps a material's blend mode as a number in "_BlendMode" and sets the rest of its drawing state
 * to match: blend factors, render queue, depth writing and the alpha keyword.
 */
#include "render/materials/BlendUtil.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

namespace Tarvish::BlendUtil {
namespace {

using enum BlendFactor;

constexpr auto BlendModeId = "_BlendMode";
constexpr std::array FactorNames{"_SrcBlend", "_DstBlend", "_SrcAlphaBlend", "_DstAlphaBlend"};
// Rows follow BlendMode from Opaque = 0, columns follow FactorNames; a new mode needs its row here
// and the upper bound in SetBlendMode raised.
constexpr BlendFactor FactorsOfMode[][FactorNames.size()] = {
    {One, Zero, One, Zero},
    {SrcAlpha, OneMinusSrcAlpha, One, One},
    {SrcAlpha, One, Zero, OneMinusSrcAlpha},
};

} // namespace

BlendMode GetBlendMode(const Material& material) {
    return material.HasProperty(BlendModeId) ? static_cast<BlendMode>(material.GetFloat(BlendModeId))
                                             : BlendMode::Invalid;
}

void SetBlendMode(Material& material, BlendMode mode) {
    material.SetFloat(BlendModeId, static_cast<float>(mode));
    // Invalid is -1 and has no row, so the range check keeps it from indexing the table; the
    // factors then stay as they were.
    for (size_t i = 0; i < FactorNames.size() && mode >= BlendMode::Opaque && mode <= BlendMode::Additive; ++i)
        material.SetFloat(FactorNames[i], static_cast<float>(FactorsOfMode[static_cast<int>(mode)][i]));

    const bool opaque = mode == BlendMode::Opaque;
    // The queue changes only when it lies on the wrong side of the transparent boundary, so going
    // from Transparent to Additive keeps a queue chosen by hand.
    const bool queuedAsTransparent = material.Queue() >= RenderQueue::Transparent;
    if (opaque && queuedAsTransparent)
        material.SetQueue(RenderQueue::OfShader);
    else if (!opaque && !queuedAsTransparent)
        // Drawn after everything solid and back to front, so that what stands behind shows through it.
        material.SetQueue(std::max(material.GetShader() ? material.GetShader()->Queue() : 0, RenderQueue::Transparent));
    material.SetFloat("_ZWrite", opaque ? 1 : 0);
    material.SetKeyword("ALLOW_ALPHA_ON", !opaque);
}

} // namespace Tarvish::BlendUtil
