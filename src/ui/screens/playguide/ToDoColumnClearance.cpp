#include "ui/screens/playguide/ToDoColumnClearance.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"

namespace Tarvish {

void ToDoColumnClearance::Follow(Component& owner, Node& part, Resting resting) {
    _part = &part;
    _resting = std::move(resting);
    if (auto* column = UIManager::FindScript<ToDoListGroupBase>())
        column->AddWidthOnChanged({&owner, [this](float widthRatio) { Place(widthRatio); }});
}

void ToDoColumnClearance::Place(float widthRatio) {
    Node* part = _part.Get();
    const auto* column = UIManager::FindScript<ToDoListGroupBase>();
    if (!part || !column) return;
    Vector3 at = _resting ? _resting(*part) : _rest.value_or(part->LocalPosition());
    if (!_resting) _rest = at;
    at.x -= (1 - widthRatio) * static_cast<float>(column->ColumnWidth());
    if (part->LocalPosition() != at) part->SetLocalPosition(at);
}

} // namespace Tarvish
