/*
 * Keeps the node tree, the components waiting to start and the objects waiting to be destroyed.
 * What is to be run is moved out of its queue before any of it is called, since that code may add
 * to the queue again, and the work repeats until nothing is left.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Cloner.h"

#include <algorithm>

namespace Tarvish {

Stage::Stage() {
    // Set for the roots only: the shelf stays inactive, so that the originals on it sleep.
    _roots._active = true;
}

Stage& Stage::Get() {
    static Stage& stage = *new Stage; // Never destroyed: components must not be torn down among static destructors.
    return stage;
}

void Stage::DestroySceneRoots() {
    for (Node* root : _roots.Children()) {
        if (!root->_kept) root->Destroy();
    }
    RunDestruction();
}

void Stage::DestroyEverything() {
    // Objects may create new roots while they are destroyed, hence the loop. Kept roots go after
    // the scene's own.
    while (_roots.ChildCount() > 0) {
        DestroySceneRoots();
        for (Node* root : _roots.Children()) root->Destroy();
        RunDestruction();
    }
    RunDestruction();
}

void Stage::AddRoots(const Node& scene) {
    Node* copy = Cloner::CopyAsleep(scene, _shelf);
    std::vector<Component*> components;
    for (Node* root : copy->Children()) {
        _roots._children.push_back(root->Detach());
        root->_parent = &_roots;
        root->MarkMoved();
        root->PropagateActive(components);
    }
    copy->DestroyNow();
    std::ranges::stable_sort(components, {}, &Component::UpdateOrder);
    // Components wake only when all roots are in place, by update order across the whole scene and
    // not root by root.
    for (Component* component : components) component->RefreshState();
}

void Stage::Schedule(Component& component) {
    if (!component._started) return _unstarted.push_back(&component);
    for (UpdateList* list : {&FixedUpdates, &Updates, &LateUpdates}) list->Add(component);
}

void Stage::RunStarts() {
    while (!_unstarted.empty()) {
        auto batch = std::exchange(_unstarted, {});
        // Nulls are components destroyed meanwhile or taken by RunStartsBelow; the sort would
        // dereference them.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->UpdateOrder(); });
        for (const auto& component : batch) {
            // An earlier start in the batch may have destroyed this one.
            if (component) component->Start();
        }
    }
}

void Stage::RunStartsBelow(const Node& root) {
    for (;;) {
        std::vector<Ref<Component>> batch;
        for (Ref<Component>& component : _unstarted) {
            if (component && component->GetNode()->IsUnder(&root)) batch.push_back(std::exchange(component, nullptr));
        }
        if (batch.empty()) return;
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->UpdateOrder(); });
        for (const auto& component : batch) {
            if (component) component->Start();
        }
    }
}

void Stage::QueueDestruction(Object& object) {
    _doomed.push_back(&object);
}

void Stage::Bury(std::unique_ptr<Object> object) {
    _buried.push_back(std::move(object));
}

void Stage::RunDestruction() {
    // Destroying can doom or bury further objects, so both lists are emptied until neither
    // refills.
    while (!_doomed.empty() || !_buried.empty()) {
        for (const auto& object : std::exchange(_doomed, {})) {
            if (object) object->DestroyNow();
        }
        std::exchange(_buried, {});
    }
}

} // namespace Tarvish
