#include "actors/naturals/NaturalPrefabObject.h"

#include "world/terrain/StaticObjectPool.h"

namespace Tarvish {

DEFINE_COMPONENT(NaturalPrefabObject);

void NaturalPrefabObject::SetColor(Color color) {
    // TODO(camera): tint through a RendererProxy.
}

void NaturalPrefabObject::ReturnToPoolAndDeactive() {
    StaticObjectPool::Instance()->ReturnObject(std::exchange(PoolName, {}), GetNode());
    GetNode()->SetActive(false);
}

} // namespace Tarvish
