/*
 * Keeps interface markers over world nodes. Register adds an item and switches the component on,
 * OnLateUpdate moves or drops the items, and the component switches itself off once none are left.
 */
#include "ui/screens/structures/DecorationGroup.h"

#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/LinkedPrefabs.h"

namespace Tarvish {

DEFINE_COMPONENT(DecorationGroup);

Node* DecorationGroup::Register(Node* parent, std::string_view markerTemplate, Option option) {
    Node* marker = LinkedPrefabs::AddChild(markerTemplate, GetNode());
    if (!marker) return nullptr;
    _items.push_back({.Parent = parent, .Decoration = marker, .Option = option});
    SetEnabled(true);
    return marker;
}

void DecorationGroup::Stop(Node* marker) {
    if (!marker) return;
    const auto found =
        std::ranges::find_if(_items, [marker](const Item& item) { return item.Decoration.Get() == marker; });
    if (found == _items.end()) return;
    if (found->Decoration) found->Decoration->Destroy();
    _items.erase(found);
}

void DecorationGroup::OnLateUpdate() {
    for (auto item = _items.begin(); item != _items.end();) {
        // A parent that is merely inactive also loses its marker for good; it needs a new Register
        // once it is active again.
        if (!item->Parent || !item->Parent->IsActive() || !item->Decoration) {
            if (item->Decoration) item->Decoration->Destroy();
            item = _items.erase(item);
            continue;
        }
        const Vector3 world = item->Parent->Position() + item->Option.WorldOffset;
        // The world offset goes in before the projection and the interface offset after it, as
        // each is in its own units.
        item->Decoration->SetLocalPosition(MainCamera::WorldToTesselPos(world, GetNode()) + item->Option.UIOffset);
        ++item;
    }
    if (_items.empty()) SetEnabled(false);
}

} // namespace Tarvish
