#include "ui/screens/playguide/ToDoColumnClearance.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"

namespace Tarvish {

void ToDoColumnClearance::Follow(Component& owner, Node& part) {
    _part = &part;
    if (auto* column = UIManager::FindScript<ToDoListGroupBase>())
        column->AddWidthOnChanged({&owner, [this](float widthRatio) { Place(widthRatio); }});
}

void ToDoColumnClearance::Place(float widthRatio) {
    Node* part = _part.Get();
    const auto* column = UIManager::FindScript<ToDoListGroupBase>();
    if (!part || !column) return;
    if (!_rest) _rest = part->LocalPosition();
    Vector3 at = *_rest;
    at.x -= (1 - widthRatio) * static_cast<float>(column->ColumnWidth());
    if (part->LocalPosition() != at) part->SetLocalPosition(at);
}

} // namespace Tarvish
