/*
 * Colours a pooled model through a proxy made on first use, and hands the node back to its pool.
 */
#include "actors/naturals/NaturalPrefabObject.h"

#include "render/materials/RendererProxy.h"
#include "world/terrain/StaticObjectPool.h"

namespace Tarvish {

DEFINE_COMPONENT(NaturalPrefabObject);

void NaturalPrefabObject::SetThreeColor(const ThreeColor& colors) {
    Proxy().SetThreeColor(colors);
}

void NaturalPrefabObject::SetColor(Color color) {
    Proxy().SetColor(color);
}

void NaturalPrefabObject::ReturnToPoolAndDeactive() {
    // The exchange empties PoolName, so it has to be set again before the next return.
    StaticObjectPool::Instance()->ReturnObject(std::exchange(PoolName, {}), GetNode());
    GetNode()->SetActive(false);
}

RendererProxy& NaturalPrefabObject::Proxy() {
    if (!_rendererProxy) {
        _rendererProxy = std::make_shared<RendererProxy>();
        _rendererProxy->UpdateRenderers(*GetNode());
    }
    return *_rendererProxy;
}

} // namespace Tarvish
