#include "render/materials/BlendUtil.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <array>
#include <gtest/gtest.h>

namespace Tarvish {
namespace {

struct Factors {
    BlendMode Mode;
    std::array<float, 4> SrcDstSrcAlphaDstAlpha;
};

TEST(BlendUtil, EachModeWritesItsFactorsDepthAndKeyword) {
    // The engine's codes: 0 Zero, 1 One, 5 SrcAlpha, 10 OneMinusSrcAlpha.
    const Factors modes[] = {
        {BlendMode::Transparent, {5, 10, 1, 1}},
        {BlendMode::Additive, {5, 1, 0, 10}},
        {BlendMode::Opaque, {1, 0, 1, 0}},
    };
    const auto material = Material::Create("Tarvish/Lit");
    for (const auto& [mode, factors] : modes) {
        BlendUtil::SetBlendMode(*material, mode);
        EXPECT_EQ(BlendUtil::GetBlendMode(*material), mode);
        const char* names[] = {"_SrcBlend", "_DstBlend", "_SrcAlphaBlend", "_DstAlphaBlend"};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(material->GetFloat(names[i]), factors[i]) << names[i] << " " << static_cast<int>(mode);
        const bool opaque = mode == BlendMode::Opaque;
        EXPECT_EQ(material->GetFloat("_ZWrite"), opaque ? 1 : 0) << static_cast<int>(mode);
        EXPECT_EQ(material->HasKeyword("ALLOW_ALPHA_ON"), !opaque) << static_cast<int>(mode);
    }

    // A mode without factors of its own keeps those it had, yet blends.
    BlendUtil::SetBlendMode(*material, BlendMode::Additive);
    BlendUtil::SetBlendMode(*material, BlendMode::Invalid);
    EXPECT_EQ(material->GetFloat("_DstBlend"), 1);
    EXPECT_TRUE(material->HasKeyword("ALLOW_ALPHA_ON"));

    EXPECT_EQ(BlendUtil::GetBlendMode(*Material::Create("Tarvish/Unlit")), BlendMode::Invalid);
}

TEST(BlendUtil, WhatBlendsIsDrawnAfterTheSolidAndGoesBackToItsShadersQueue) {
    const auto material = Material::Create("Tarvish/Lit");
    ASSERT_LE(material->Queue(), RenderQueue::LastOpaque);
    // Among the solid things, drawn front to back without depth, it would be painted over by what stands behind it.
    BlendUtil::SetBlendMode(*material, BlendMode::Transparent);
    EXPECT_EQ(material->Queue(), RenderQueue::Transparent);
    BlendUtil::SetBlendMode(*material, BlendMode::Opaque);
    EXPECT_EQ(material->Queue(), material->GetShader()->Queue());

    // A material queued later already keeps its own place.
    material->SetQueue(3100);
    BlendUtil::SetBlendMode(*material, BlendMode::Additive);
    EXPECT_EQ(material->Queue(), 3100);
}

} // namespace
} // namespace Tarvish
