/*
 * Makes contact shadows from a template below its own node and keeps them in a list. A model that
 * can no longer follow raises its event, which leads back to the removal here, so both ways of
 * ending a shadow take it off the list and destroy its node.
 */
#include "render/shadows/ContactShadowManager.h"

#include "render/shadows/ContactShadowModel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ContactShadowManager, _shadowModelPrefab);

ContactShadowModel* ContactShadowManager::Create(Node* target, bool rapid, bool removeWhenHigh) {
    auto* model =
        _shadowModelPrefab ? Templates::Instantiate<ContactShadowModel>(_shadowModelPrefab.Name, GetNode()) : nullptr;
    if (!model) return nullptr;
    model->Target = target;
    model->IsRapidUpdateMode = rapid;
    model->DestroyIfInvisible = removeWhenHigh;
    model->OnRemove.Add(this, [this](ContactShadowModel* finished) { Remove(finished); });
    return _shadows.emplace_back(model);
}

void ContactShadowManager::Remove(const Node* target) {
    const auto newest = std::find_if(_shadows.rbegin(), _shadows.rend(), [&](const Ref<ContactShadowModel>& model) {
        return model && model->Target.Get() == target;
    });
    if (newest != _shadows.rend()) Remove(newest->Get());
}

void ContactShadowManager::Remove(ContactShadowModel* model) {
    // Destroying depends on the erase, so a second removal of the same model does nothing.
    if (std::erase(_shadows, model) > 0 && model) model->GetNode()->Destroy();
}

} // namespace Tarvish
