/*
 * Lends out models by asset path and takes them back for reuse. Obtain tries the kept models
 * first, then loads and instantiates the asset. ReturnObject must get the same path, or the model
 * lands where no request for it looks.
 */
#include "world/terrain/StaticObjectPool.h"

#include "actors/animals/ClientAnimalActor.h"
#include "actors/animals/ClientAnimalGroup.h"

#include "app/assets/AssetBundleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(StaticObjectPool);

Node* StaticObjectPool::RequestObject(const std::string& poolName) {
    for (auto& kept = _poolDict[poolName]; !kept.empty();) {
        Node* model = kept.front();
        kept.pop_front();
        // A kept reference can be null by now, so it is dropped and the next one tried.
        if (!model) continue;
        model->SetActive(true);
        return model;
    }
    return nullptr;
}

void StaticObjectPool::Obtain(const std::string& path, Callback<void(Node*)> receive) {
    if (Node* model = RequestObject(path)) return receive(model);
    const auto arrived = [receive](std::shared_ptr<Prefab> prefab) {
        // The receiver is tested before Instantiate, so that no model is made with nobody to take
        // it.
        if (Node* model = prefab && receive ? prefab->Instantiate() : nullptr) receive(model);
    };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(path, {this, arrived});
}

void StaticObjectPool::ReturnObject(const std::string& poolName, Node* model) {
    if (poolName.empty() || !model) return;
    // An animal that walks about would come back from the pool wherever it had wandered to.
    if (model->Get<ClientAnimalActor>() || model->Get<ClientAnimalGroup>()) return model->Destroy();
    model->SetActive(false);
    _poolDict[poolName].push_back(model);
}

} // namespace Tarvish
