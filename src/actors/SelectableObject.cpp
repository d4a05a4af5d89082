#include "actors/SelectableObject.h"

namespace Tarvish {

DEFINE_COMPONENT(SelectableObject, Selectable, EntityId, InteractableDistance);

Node* SelectableObject::FindSelectable(const Node* node) {
    const SelectableObject* prop = node ? node->GetInParents<SelectableObject>() : nullptr;
    return prop && prop->Selectable ? prop->GetNode() : nullptr;
}

} // namespace Tarvish
