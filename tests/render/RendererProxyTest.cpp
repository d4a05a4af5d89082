/*
 * Checks that a proxy changes how a model looks without touching the base material that the model
 * shares. Each test starts with one model registered with one proxy, makes its changes through the
 * proxy and reads them back from the renderer. SharedMaterial() is compared by pointer, which
 * tells a copy from the base even where both look alike.
 */
#include "render/materials/RendererProxy.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

constexpr Color Red{1, 0, 0};

class RendererProxyTest : public testing::Test {
protected:
    Renderer* AddModel(RendererProxy& proxy) {
        Renderer* renderer = Node::Create("Model")->Add<MeshRenderer>();
        renderer->SetSharedMaterial(_base);
        proxy.UpdateRenderers(*renderer->GetNode());
        return renderer;
    }

    const std::shared_ptr<Material> _base = Material::Create("Tarvish/Lit");
    RendererProxy _proxy;
    // Declared last because members are initialised in order and AddModel reads both _base and
    // _proxy.
    Renderer* _renderer = AddModel(_proxy);
};

TEST_F(RendererProxyTest, ChangesGoToACopyUntilAllAreUndone) {
    for (int round = 0; round < 2; ++round) {
        _proxy.SetColor(Red);
        _proxy.SetDamaged(0.5f);
        EXPECT_EQ(_renderer->SharedMaterial()->MainColor(), Red);
        EXPECT_TRUE(_renderer->SharedMaterial()->HasKeyword("_DAMAGED_ON"));
        EXPECT_EQ(_base->MainColor(), Colors::White);
        _proxy.SetColor(Colors::White);
        // The colour is white again but the damage is still 0.5, so the copy has to stay.
        EXPECT_NE(_renderer->SharedMaterial(), _base);
        _proxy.SetDamaged(0);
        EXPECT_EQ(_renderer->SharedMaterial(), _base);
    }
}

TEST_F(RendererProxyTest, AnOpaqueMaterialBlendsWhileItsTintIsTranslucent) {
    _proxy.SetColor(Red.WithAlpha(0.5f));
    const auto material = _renderer->SharedMaterial();
    EXPECT_EQ(BlendUtil::GetBlendMode(*material), BlendMode::Transparent);
    EXPECT_EQ(material->GetFloat("_DstBlend"), 10);
    EXPECT_EQ(material->GetFloat("_ZWrite"), 0);
    _proxy.SetColor(Red);
    // Reads the same copy as before: the proxy must turn its blending back in place, not swap in
    // another material.
    EXPECT_EQ(material->GetFloat("_DstBlend"), 0);
    EXPECT_FALSE(material->HasKeyword("ALLOW_ALPHA_ON"));
}

TEST_F(RendererProxyTest, AnOutlineIsOneSharedExtraMaterial) {
    RendererProxy other;
    const Renderer* twin = AddModel(other);
    _proxy.SetOutline(Colors::Clear);
    _proxy.SetOutline(Colors::White);
    _proxy.SetOutline(Red);
    other.SetOutline(Red);
    EXPECT_EQ(_renderer->Materials().size(), 2);
    // Vectors of shared pointers are equal only if they hold the same objects, so both proxies
    // must use one outline material.
    EXPECT_EQ(_renderer->Materials(), twin->Materials());
    _proxy.SetOutline(Colors::Clear);
    EXPECT_EQ(_renderer->Materials(), std::vector{_base});
}

TEST_F(RendererProxyTest, LookAlikesShareOneCopy) {
    RendererProxy other;
    const Renderer* twin = AddModel(other);
    RendererProxy::SharedMaterials shared;
    for (RendererProxy* proxy : {&_proxy, &other}) {
        proxy->SetColor(Red);
        proxy->SetMaterialsToBeShared(shared);
    }
    EXPECT_EQ(_renderer->SharedMaterial(), twin->SharedMaterial());
    EXPECT_EQ(twin->SharedMaterial()->MainColor(), Red);
}

TEST_F(RendererProxyTest, AdoptsAReplacedMaterialAndOutlivesItsRenderers) {
    const auto replacement = _base->Clone();
    // Swapped without a call to UpdateRenderers: the next change has to notice it, and writes to
    // the replacement itself.
    _renderer->SetSharedMaterial(replacement);
    _proxy.SetTransition(Texture::Plain(), 0.3f);
    EXPECT_EQ(replacement->GetFloat("_Transition"), 0.3f);
    _renderer->DestroyNow();
    // The renderer is gone by now, so this change must cope with having nothing to act on.
    _proxy.SetColor(Red);
    EXPECT_TRUE(_proxy.IsEmpty());
}

} // namespace
} // namespace Tarvish
